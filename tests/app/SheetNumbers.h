#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>

#include "ui/Spreadsheet.h"

namespace plz::app {

// The number a cell of a written sheet holds; a failure of the test where it holds none.
inline double SheetNumber(const ui::Worksheet& sheet, const std::string& cell) {
  const ui::CellValue v = sheet.Value(cell);
  if (const double* d = std::get_if<double>(&v)) return *d;
  if (const std::int64_t* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
  ADD_FAILURE() << cell << " holds no number";
  return 0;
}

}  // namespace plz::app
