#include "design/RegenBlock.h"

#include <stdexcept>
#include <string>

namespace plz::design {

std::vector<double> RegenBlock(std::span<const RegenValue> values) {
  std::vector<double> block(values.size(), 0.0);
  std::vector<bool> given(values.size(), false);
  for (const RegenValue& v : values) {
    const auto at = static_cast<std::size_t>(v.Record - 1);
    if (v.Record < 1 || at >= block.size() || given[at]) {
      throw std::logic_error("regeneration record " + std::to_string(v.Record) + " out of the block or given twice");
    }
    block[at] = v.Value;
    given[at] = true;
  }
  return block;
}

}  // namespace plz::design
