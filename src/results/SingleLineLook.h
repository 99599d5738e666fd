#pragma once
#include "core/DesignState.h"
#include "core/NumberText.h"
#include "results/DesignStateReadings.h"
#include "results/ResultColours.h"
#include "ui/Controls.h"

// The look the two single-line result windows share: their colours and how a caption or a cell
// is placed.
namespace plz::results::single_line {

using results::kBackground;
using results::kBlack;
using results::kCell;

inline void SetText(ui::Label& l, const char* text, int left, int top, int width) {
  l.SetCaption(text);
  l.Move(left, top, width, 240);
  l.SetBackColor(kBackground);
}

inline void PlaceCell(ui::Label& l, int left, int top, int width) {
  l.SetCaption("");
  l.Move(left, top, width, 240);
  l.SetAlignment(2);
  l.SetBackColor(kCell);
  l.SetForeColor(ui::sys::WindowText);
}

using results::Seps;

}  // namespace plz::results::single_line
