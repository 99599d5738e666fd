#pragma once
#include "ui/Types.h"

// What the design and sizing result grids share: the font of their cells and how a row's
// captions are listed.
namespace plz::results {

inline ui::Font CellFont(double size, bool bold) {
  ui::Font f;
  f.Name = "Century Gothic";
  f.Size = size;
  f.Bold = bold;
  return f;
}

// A row's caption with its Label14 index and its unit caption with its Label15 index (-1 none).
struct RowText {
  int Caption;
  const char* Text;
  int Unit;
  const char* UnitText;
};

}  // namespace plz::results
