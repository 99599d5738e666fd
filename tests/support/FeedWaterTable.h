#pragma once
#include <map>
#include <string>

#include "water/FeedWaterReading.h"

namespace plz::test {

// The feed-water values of a window under test, given by hand: a value not in the table reads
// as an empty cell.
struct FeedWaterTable : water::FeedWaterReading {
  std::string Text(water::FeedValue value) const override {
    const auto it = Values.find(value);
    return it == Values.end() ? std::string() : it->second;
  }
  bool IsMixture() const override { return Mixture; }

  std::map<water::FeedValue, std::string> Values;
  bool Mixture = false;
};

}  // namespace plz::test
