/*
 * Puts the options of an open form through other values and back, reports the controls that then
 * look different, and separately compares two maps of result cells. Choices turns lists, option
 * groups and check boxes into one index-based shape, which Values reads and SetBack writes;
 * OrderFaults drives them and compares WindowLook snapshots taken before and after. Choices are
 * built anew for each round and each pass, because setting one option can change which others
 * show. A value set can also close the form, so IsShown is asked again after changes.
 */
#include "OptionOrders.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Text.h"
#include "ui/Controls.h"

namespace plz::scenario {

namespace {

// The most rounds of one window, so that a window of long lists stays quick.
constexpr int kMaxRounds = 80;
// Caps the differences of one comparison, not of the window: each round counts from zero again.
constexpr int kMaxDifferences = 4;
constexpr std::size_t kMaxDesignDifferences = 6;

// One option of the window: its values and how to set one.
struct Choice {
  // The key that finds the same option again in a newly built list: the full name of a list or
  // check box, the shared name of an option group.
  std::string Name;
  int Count = 0;
  // Gives an index from 0 to Count - 1, or a negative number when nothing is chosen, which callers
  // take as no value to go back to.
  std::function<int()> Now;
  // Looks at the control again when called and does nothing if it is no longer usable or already
  // holds the value.
  std::function<void(int)> Set;
};

// The functions returned hold plain pointers to the form's controls, so they must not outlive
// those controls.
std::vector<Choice> Choices(const ui::Form& form) {
  std::vector<Choice> out;
  std::set<std::string> groups;
  const std::vector<ui::Control*>& controls = form.Controls();
  for (ui::Control* c : controls) {
    if (!c->Showing() || !c->Usable()) continue;
    if (auto* list = dynamic_cast<ui::ListControl*>(c);
        list != nullptr && (c->Type() == ui::ControlType::ListBox || c->Type() == ui::ControlType::ComboBox)) {
      if (list->ListCount() < 2) continue;
      out.push_back({c->FullName(), list->ListCount(), [list] { return list->ListIndex(); },
                     [list](int k) {
                       if (list->Usable() && k >= 0 && k < list->ListCount() && list->ListIndex() != k)
                         list->UserSelect(k);
                     }});
    } else if (c->Type() == ui::ControlType::OptionButton) {
      // The first usable button of a name stands for the whole group; the later ones are skipped
      // here.
      if (!groups.insert(c->Name()).second) continue;
      std::vector<ui::OptionButton*> members;
      for (ui::Control* m : controls) {
        // An index counts only the showing, usable buttons: of three with the middle one hidden,
        // index 1 is the third.
        if (m->Type() == ui::ControlType::OptionButton && m->Name() == c->Name() && m->Showing() && m->Usable())
          members.push_back(static_cast<ui::OptionButton*>(m));
      }
      if (members.size() < 2) continue;
      out.push_back({c->Name(), static_cast<int>(members.size()),
                     [members] {
                       for (std::size_t k = 0; k < members.size(); ++k) {
                         if (members[k]->Value()) return static_cast<int>(k);
                       }
                       return -1;
                     },
                     [members](int k) {
                       if (k < 0 || static_cast<std::size_t>(k) >= members.size()) return;
                       auto* m = members[static_cast<std::size_t>(k)];
                       if (m->Usable() && !m->Value()) m->UserClick();
                     }});
    } else if (c->Type() == ui::ControlType::CheckBox) {
      auto* box = static_cast<ui::CheckBox*>(c);
      out.push_back({c->FullName(), 2, [box] { return box->Value() == 1 ? 1 : 0; },
                     [box](int k) {
                       if (box->Usable() && box->Value() != k) box->UserClick();
                     }});
    }
  }
  return out;
}

// Sets every option the window shows back to its value, in the window's order (or the reverse),
// a few passes while a value set shows or enables another.
void SetBack(ui::Form& form, const std::map<std::string, int>& values, bool reverse) {
  // With B showing only while A is 1, the first pass sets A and the second finds B. An option that
  // does not take its value counts as changed in each pass, so the limit of four ends the loop.
  for (int pass = 0; pass < 4 && form.IsShown(); ++pass) {
    std::vector<Choice> now = Choices(form);
    if (reverse) std::reverse(now.begin(), now.end());
    bool changed = false;
    for (Choice& c : now) {
      if (!form.IsShown()) return;
      const auto it = values.find(c.Name);
      // Leaves alone an option that had no recorded value, such as one that shows only because of
      // another's present value.
      if (it == values.end() || it->second < 0 || c.Now() == it->second) continue;
      c.Set(it->second);
      changed = true;
    }
    if (!changed) return;
  }
}

std::map<std::string, int> Values(const ui::Form& form) {
  std::map<std::string, int> v;
  for (Choice& c : Choices(form)) v[c.Name] = c.Now();
  return v;
}

}  // namespace

// Lines follow the order of form.Controls(), which lets two looks be compared by position. A
// hidden control gives only "hidden", so a change of its text or value while hidden makes no
// difference.
std::vector<std::pair<std::string, std::string>> WindowLook(const ui::Form& form) {
  std::vector<std::pair<std::string, std::string>> look;
  for (const ui::Control* c : form.Controls()) {
    std::string line = c->Showing() ? (c->Usable() ? "shown" : "shown, disabled") : "hidden";
    if (c->Showing()) {
      if (const auto* list = dynamic_cast<const ui::ListControl*>(c);
          list != nullptr && (c->Type() == ui::ControlType::ListBox || c->Type() == ui::ControlType::ComboBox)) {
        line += ", entries";
        for (int k = 0; k < list->ListCount(); ++k) line += " [" + core::TrimText(list->List(k)) + "]";
        line += ", at " + std::to_string(list->ListIndex());
      } else if (c->Type() == ui::ControlType::OptionButton) {
        line += static_cast<const ui::OptionButton*>(c)->Value() ? ", chosen" : ", not chosen";
      } else if (c->Type() == ui::ControlType::CheckBox) {
        line += ", value " + std::to_string(static_cast<const ui::CheckBox*>(c)->Value());
      } else if (const auto* label = dynamic_cast<const ui::Label*>(c)) {
        line += " \"" + label->Caption() + "\"";
      } else if (const auto* box = dynamic_cast<const ui::TextBox*>(c)) {
        line += " \"" + box->Text() + "\"";
      }
    }
    look.emplace_back(c->FullName(), line);
  }
  return look;
}

std::vector<std::string> OrderFaults(ui::Form& form) {
  std::vector<std::string> faults;
  if (!form.IsShown()) return faults;
  const auto before = WindowLook(form);
  const std::map<std::string, int> values = Values(form);
  auto compare = [&](const std::string& how) {
    if (!form.IsShown()) return;
    const auto after = WindowLook(form);
    int shown = 0;
    // Pairs the controls by position; a fault already listed is not added twice but still counts
    // towards the cap.
    for (std::size_t k = 0; k < before.size() && k < after.size(); ++k) {
      if (before[k] == after[k]) continue;
      const std::string fault = form.Name() + "." + before[k].first + " " + how + ": " + after[k].second +
                                ", set directly " + before[k].second;
      if (std::find(faults.begin(), faults.end(), fault) == faults.end()) faults.push_back(fault);
      if (++shown >= kMaxDifferences) break;
    }
  };
  int rounds = 0;
  // Each option through every other value and back.
  for (const Choice& c : Choices(form)) {
    const auto was = values.find(c.Name);
    if (was == values.end() || was->second < 0) continue;
    // A list of 3 at index 1 takes two rounds, 0 and 2. The count of rounds is shared by all
    // options, so once it reaches the cap the later ones get none.
    for (int other = 0; other < c.Count && rounds < kMaxRounds; ++other) {
      if (other == was->second) continue;
      ++rounds;
      std::vector<Choice> now = Choices(form);
      const auto it = std::find_if(now.begin(), now.end(), [&](const Choice& n) { return n.Name == c.Name; });
      // The option may be hidden or its list shorter by now; the loop then goes on to the next
      // option.
      if (it == now.end() || other >= it->Count) break;
      it->Set(other);
      if (!form.IsShown()) return faults;
      SetBack(form, values, false);
      if (!form.IsShown()) return faults;
      compare("set to value " + std::to_string(other) + " of " + c.Name + " and back");
      // The next round starts from the window as set directly.
      SetBack(form, values, false);
    }
  }
  // The options set in the reverse order: each to another value, then back from the last to the first.
  if (form.IsShown()) {
    std::vector<Choice> now = Choices(form);
    for (Choice& c : now) {
      if (!form.IsShown()) return faults;
      const int v = c.Now();
      // Steps to the next value and wraps round: of 3 values, 2 goes to 0.
      if (v >= 0 && c.Count > 1) c.Set((v + 1) % c.Count);
    }
    if (!form.IsShown()) return faults;
    SetBack(form, values, true);
    compare("set after the options below it");
    // Runs after the comparison, in the window's order, so that the caller gets the window back
    // with its first values.
    SetBack(form, values, false);
  }
  return faults;
}

std::vector<std::string> OrderDesignFaults(const std::map<std::string, ResultCell>& direct,
                                           const std::map<std::string, ResultCell>& rounds) {
  std::vector<std::string> faults;
  auto text = [](const std::map<std::string, ResultCell>& cells, const std::string& cell) {
    const auto it = cells.find(cell);
    // A missing cell reads as empty text, so it equals a blank one. Only the trimmed text is
    // compared, not the unit.
    return it == cells.end() ? std::string() : core::TrimText(it->second.Text);
  };
  // The names of both maps together, so a cell in only one is compared too; being sorted, they
  // decide which differences come before the cap.
  std::set<std::string> cells;
  for (const auto& [cell, shown] : direct) cells.insert(cell);
  for (const auto& [cell, shown] : rounds) cells.insert(cell);
  for (const std::string& cell : cells) {
    const std::string was = text(direct, cell);
    const std::string now = text(rounds, cell);
    if (was == now) continue;
    faults.push_back(cell + " shows \"" + now + "\" with the options set through other values, \"" + was +
                     "\" set directly");
    if (faults.size() >= kMaxDesignDifferences) break;
  }
  return faults;
}

}  // namespace plz::scenario
