#pragma once
#include <map>
#include <string>
#include <vector>

#include "ui/Controls.h"
#include "ui/Form.h"

namespace plz::scenario {

// What a scan of a result window reads of it: its name, and of each label and text box in the
// window's order, the control, what it shows and where. Only a window that reads otherwise than
// at its last scan can give other findings.
class WindowScans {
 public:
  // Whether the window reads as at its last scan; keeps what it reads now.
  bool Unchanged(const ui::Form& form) {
    Seen& seen = seen_[&form];
    bool same = seen.Name == form.Name();
    if (!same) seen.Name = form.Name();
    std::size_t n = 0;
    for (const ui::Control* c : form.Controls()) {
      const std::string* text = nullptr;
      bool label = false;
      if (const auto* l = dynamic_cast<const ui::Label*>(c)) {
        text = &l->Caption();
        label = true;
      } else if (const auto* box = dynamic_cast<const ui::TextBox*>(c)) {
        text = &box->Text();
      } else {
        continue;
      }
      const Cell now{c, label, c->Index(), c->Showing(), c->Visible(), c->Left(), c->Top(), c->Container()};
      if (n == seen.Cells.size()) {
        seen.Cells.push_back({now, c->Name(), *text});
        same = false;
      } else {
        Entry& was = seen.Cells[n];
        if (!(was.At == now) || was.Name != c->Name() || was.Text != *text) {
          was.At = now;
          was.Name = c->Name();
          was.Text = *text;
          same = false;
        }
      }
      ++n;
    }
    if (n != seen.Cells.size()) {
      seen.Cells.resize(n);
      same = false;
    }
    return same;
  }

 private:
  struct Cell {
    const ui::Control* Control;
    bool Label;
    int Index;
    bool Showing;
    bool Visible;
    int Left;
    int Top;
    const ui::Control* Container;
    bool operator==(const Cell&) const = default;
  };
  struct Entry {
    Cell At;
    std::string Name;
    std::string Text;
  };
  struct Seen {
    std::string Name;
    std::vector<Entry> Cells;
  };
  std::map<const ui::Form*, Seen> seen_;
};

}  // namespace plz::scenario
