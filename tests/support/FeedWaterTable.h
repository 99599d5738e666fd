#pragma once
#include <map>
#include <string>

#include "core/NumberText.h"
#include "water/FeedWaterReading.h"

namespace plz::test {

// The feed-water values of a window under test, given by hand: a value not in the table reads
// as an empty cell.
struct FeedWaterTable : water::FeedWaterReading {
  double Value(water::FeedValue value) const override { return core::ParseNumber(Text(value), Separators); }
  std::string Text(water::FeedValue value) const override {
    const auto it = Values.find(value);
    return it == Values.end() ? std::string() : it->second;
  }
  bool IsMixture() const override { return Mixture; }

  std::map<water::FeedValue, std::string> Values;
  bool Mixture = false;
  core::NumberSeparators Separators{};
};

}  // namespace plz::test
