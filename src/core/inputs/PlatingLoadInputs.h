#pragma once
#include <array>
#include <string>
#include <vector>

// The plating load's selection reminder: the entered items and their count.
namespace plz::core {

struct PlatingLoadItem {
  std::string Species;
  std::string Amount;
  std::string Cations;
  std::string WeakAnions;
  std::string StrongAnions;
};

// The item's fields in the order of the reminder's lists.
inline constexpr std::array<std::string PlatingLoadItem::*, 5> kPlatingLoadColumns = {
    &PlatingLoadItem::Species, &PlatingLoadItem::Amount, &PlatingLoadItem::Cations, &PlatingLoadItem::WeakAnions,
    &PlatingLoadItem::StrongAnions};

// What a Put shows: the count caption, then the items, added to the lists' entries field by
// field (a reader fills the lists of a window loaded afresh).
struct PlatingLoadPuts {
  bool Count = false;
  bool Items = false;
};

struct PlatingLoadInputs {
  std::string Count;  // the count caption as shown
  // One per row of the lists; a list shorter than the longest gives empty fields.
  std::vector<PlatingLoadItem> Items;

  PlatingLoadPuts Puts;  // what Put shows; nothing for a record read from the window
};

}  // namespace plz::core
