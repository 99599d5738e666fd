#pragma once
#include <cstdint>
#include <string_view>

#include "core/StoreRecords.h"

// The meaning of the records of the default-parameter tables: the row label and unit
// captions that the default-parameter editor shows, and the fixed standard values of the
// expert limits. Two tables, "DefoMetr.plz" and "DefoUSA.plz", of 114 records each.
namespace plz::core {

struct DefaultRecordInfo {
  std::int16_t Record;
  std::string_view Label;       // row label in metric units
  std::string_view UsLabel;     // row label in US units
  std::string_view Unit;        // unit caption in metric units; empty for none
  std::string_view UsUnit;      // unit caption in US units; empty for none
  std::string_view Standard;    // standard value of an expert limit in metric units; else empty
  std::string_view UsStandard;  // the same in US units
};

// The row of a record: the parameter rows, and the rows labelled "N.A." (85 and 98 spell it
// "N.A") for 85, 91 to 98 and 108 to 111. Nothing for records 99 and 112 to 114, which have
// no row, and for numbers outside 1 to 114.
const DefaultRecordInfo* DefaultRecordInfoOf(std::int16_t record);

}  // namespace plz::core
