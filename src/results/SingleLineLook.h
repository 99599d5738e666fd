#pragma once
#include "core/DesignState.h"
#include "core/NumberText.h"
#include "ui/Controls.h"

// The look the two single-line result windows share: their colours and how a caption or a cell
// is placed.
namespace plz::results::single_line {

inline const ui::Colour kBackground = ui::Rgb(233, 226, 199);
inline const ui::Colour kCell = ui::Rgb(243, 239, 226);
inline const ui::Colour kBlack = ui::Rgb(0, 0, 0);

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

inline core::NumberSeparators Seps(const core::DesignState& s) {
  return core::SeparatorsFor(s.RunState.DecimalSeparator);
}

}  // namespace plz::results::single_line
