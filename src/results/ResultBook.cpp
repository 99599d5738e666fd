#include "results/ResultBook.h"

namespace plz::results {

namespace {

// The polishing regeneration flow sheet without its window: no text at all.
PolishRegenSheet NoPolishRegenText() {
  PolishRegenSheet s;
  s.TotalHours.clear();
  s.TotalWater.clear();
  s.ExcessUnit.clear();
  s.ChemicalUnit.clear();
  s.StockUnit.clear();
  return s;
}

}  // namespace

ResultBook::ResultBook() : PolishRegen(NoPolishRegenText()) {}

}  // namespace plz::results
