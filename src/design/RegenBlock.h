#pragma once
// The regeneration result block as written to the regeneration records: each value with its record.
#include <cstdint>
#include <span>
#include <vector>

namespace plz::design {

struct RegenDesign;

// One value of the regeneration result block and its record.
struct RegenValue {
  std::int16_t Record;
  double Value;
};

// The values of records 1 to N in record order, N the number of values; every record of the block
// is given once (a record outside the block or given twice is a fault of the caller).
std::vector<double> RegenBlock(std::span<const RegenValue> values);

// The values a new design and given vessels write alike from their regeneration record: the
// waters, the amounts, the steps and their flows, displacement, rinse and compaction; each adds
// the records it fills its own way.
std::vector<RegenValue> CommonRegenValues(const RegenDesign& r);

}  // namespace plz::design
