#pragma once
#include <array>
#include <string>

namespace plz::results {

// One slot of the row of vessels of the layout overview, as the window shows it.
struct OverviewSlot {
  // The slot is part of the row (its picture box is shown, with or without a picture).
  bool Shown = false;
  // The picture file drawn; empty: none.
  std::string Picture;
  // The kind of unit whose vessel sheet a click opens ("SAC", "DEG", "MB" ...); empty: none.
  std::string Kind;
  // The hidden code of the unit and its slot number ("SAC3", "PSC4"); a slot without a unit
  // keeps the caption its label is designed with.
  std::string Code = "Label6";
  // The number above the picture (the last character of the code) and whether it is shown.
  std::string Number;
  bool NumberShown = true;

  bool operator==(const OverviewSlot&) const = default;
};

// The layout overview as the window shows it: the slots left to right, the caption of the feed
// tank and the hidden caption of the vessel behind which the sample point stands. A fresh sheet
// is the window's design state.
struct OverviewSheet {
  static constexpr int kSlots = 8;

  std::array<OverviewSlot, kSlots> Slots{};
  std::string FeedTank = "FEED WATER TANK";
  std::string SampleVessel = "Vessel 5";
  bool SamplePoint = true;

  // Slot k, counted from 1 as the window numbers them.
  OverviewSlot& Slot(int k) { return Slots[static_cast<std::size_t>(k - 1)]; }
  const OverviewSlot& Slot(int k) const { return Slots[static_cast<std::size_t>(k - 1)]; }
  bool operator==(const OverviewSheet&) const = default;
};

}  // namespace plz::results
