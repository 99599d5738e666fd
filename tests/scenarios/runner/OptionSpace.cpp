#include "OptionSpace.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Balances.h"
#include "BoxRanges.h"
#include "EditsAfterDesign.h"
#include "MoreBalances.h"
#include "OptionLimits.h"
#include "OptionOrders.h"
#include "PlenzoProgram.h"
#include "ResultWindows.h"
#include "Scenario.h"
#include "UnitSystems.h"
#include "WindowScans.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/HeadlessBackend.h"
#include "ui/Printer.h"
#include "ui/Text.h"

namespace plz::scenario {

namespace {

using ui::text::EqualNoCase;
using ui::text::Lower;

// The buttons that go on from a window, in the order a generic answer tries them.
const char* const kGoOnButtons[] = {"cmdcontinue", "cmdnext", "cmdok", "command1", "cmdcalc", "cmdstart"};
const char* const kWindowAnswers[] = {"CmdOK", "CmdOk", "Command1", "CmdContinue", "CmdNext", "CmdYes", "CmdClose"};
// A window's request for its empty boxes, and the figure typed into each.
constexpr std::string_view kFillBoxes = "Please, fill in the boxes";
constexpr std::string_view kGenericFigure = "1";
// The most windows the walk goes on from by a generic answer before the one it expects shows.
constexpr int kMaxGenericWindows = 6;
constexpr std::size_t kMaxDetails = 6;

// One option of a window as the walk meets it: its values as the window shows them, and the one
// it holds (-1: none of them).
struct Point {
  std::string Name;
  std::vector<std::string> Values;
  int Current = -1;
};

// Picks the value of each option as the walk meets it.
class Chooser {
 public:
  virtual ~Chooser() = default;
  // An index of point.Values.
  virtual int Choose(const Point& point, const std::vector<std::pair<std::string, std::string>>& chosen) = 0;
};

// A window of the chain that an option takes away: not shown where the record reads the value
// (resins delivered ready to use: no regeneration flow sheet of the polishing stage).
struct TakenWindow {
  std::string Window;
  std::string Record;
  std::string Value;
};

// What one play of a configuration met.
struct Play {
  std::vector<std::pair<std::string, std::string>> Choices;  // option, value text
  std::vector<Point> Points;                                 // as met, with the value chosen as Current
  std::map<int, std::vector<std::string>> Failures;          // property, what failed
  std::vector<std::string> Answers;                          // the generic answers given
  std::string Outcome = "design complete";
  int Property = 1;
  std::string Section = "calculation";
  bool Walking = true;
  bool AnsweredAfterWalk = false;  // a box of the calculation was answered by the table
  std::string LastAnswered;
  std::string WalkMessage;  // the message answered by the table since the walk last went on
  bool Stopped = false;
  bool WalkOnly = false;  // the play ends with the walk
  bool Walked = false;
  // The texts the walk typed, by window and box array ("frm_feeddatarvp.txtdia"), by index.
  std::map<std::string, std::map<int, std::string>> Typed;
  int Process = -1;                     // the record RunState.ProcessCode as the walk last went on
  std::string LastGoOn;                 // the button the walk last went on with ("Frm_X.CmdNext")
  std::string FilledAt;                 // the same, once its window's empty boxes were filled from the walk's texts
  std::set<std::string> OptionsAtGoOn;  // the option buttons its window showed as the walk went on
  std::string AgainAt;                  // the same, once pressed again for the options it showed
  // The options the road sets itself on the walk (its entries that follow are those of that value).
  std::set<std::string> RoadSet;
  // The value each option of a window held when the walk last went on from it, by window (lower
  // case) and option; forgotten when the window is unloaded and when the walk starts again.
  std::map<std::string, std::map<std::string, std::string>> Left;
  // The first window of the road that the program went on past, to one the road meets further on.
  std::string PassedBy;
  // An option of those whose value took its window back a step: the button the road goes on with
  // was enabled before it was set and is disabled after.
  std::pair<std::string, std::string> BackAStep;
  // The walk after another project (options again), as against the first.
  bool Again = false;
  // Whether the design is changed after it is complete (EditsAfterDesign.h): not in the sample
  // of every run, but for the configurations it plays first.
  bool Edits = true;
  // Each value the first walk set, in its order: the window, how often the walk had set the
  // window's options by then, the option, the value's index and text. The walk after another
  // project sets them again in the same order, so that a control the window shows only after a
  // certain order of clicks (a check box a list click shows) is met again.
  struct Set {
    std::string Window;
    int Visit = 0;
    std::string Option;
    int Index = -1;
    std::string Value;
  };
  std::vector<Set> Sets;
  std::map<std::string, int> Visits;  // by window (lower case), on the current walk
  // The windows of the chain the road marks as taken away where a record reads a value.
  std::vector<TakenWindow> Taken;
  // Property 7: each window's options also set through their other values and back.
  bool Orders = false;
  // The options of the design-parameter dialogs the road acknowledges are set too.
  bool DialogOptions = false;
  // The play ends after the first calculation's chain (the other unit system's, for property 8).
  bool FirstOnly = false;
  // The cells of the result windows after the first calculation's chain, and the messages shown
  // before them (property 8).
  bool FiguresTaken = false;
  std::map<std::string, ResultCell> Figures;
  std::vector<int> Messages;
  std::vector<int> CalcMessages;  // those shown after the walk (property 7)
  // The control a window that refused the walk's button gave the focus to, and the message it
  // refused with.
  std::string RefusedFocus;
  std::string RefusedMessage;
  // The unit each number box the walk types shows beside it, by box (lower case) and turn
  // ("frm_plantparam.valplant(0)#1"), and the text played.
  std::map<std::string, std::string> TypedUnits;
  std::map<std::string, int> TypedTurns;
  // The figures of the windows the walk went on from (the first visit of each), and those the
  // play types converted into them (the other play's, for property 8).
  std::map<std::string, ResultCell> DialogFigures;
  const std::map<std::string, ResultCell>* TwinDialog = nullptr;
  bool TwinToUs = false;
  std::string Text;
  void Fail(int property, std::string what) {
    auto& list = Failures[property];
    if (list.size() < kMaxDetails && std::find(list.begin(), list.end(), what) == list.end())
      list.push_back(std::move(what));
  }
  // A failure shown before those of the property met so far (the design that differs, before
  // the window's looks that may have caused it), the last of them left off where the list is full.
  void FailFirst(int property, std::string what, std::size_t& at) {
    auto& list = Failures[property];
    if (std::find(list.begin(), list.end(), what) != list.end() || at >= kMaxDetails) return;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(at++, list.size())), std::move(what));
    if (list.size() > kMaxDetails) list.pop_back();
  }
};

std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::replace(text.begin(), text.end(), '\r', ' ');
  if (text.size() > 240) text = text.substr(0, 240) + "...";
  return text;
}

bool IsNumberText(std::string_view text) {
  static const core::NumberSeparators seps = core::SeparatorsFor('.');
  const std::string t = core::TrimText(std::string(text));
  return !t.empty() && core::ReadFormattedNumber(t, seps).has_value();
}

bool HasLetter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// A text that shows a figure no calculation means: NaN, an infinity, a negative zero, standing
// alone: after the text's start, a space or one of "|(=:", and before its end, a space or one of
// "|)%,;". Read by hand rather than by a regular expression: every shown text of every window is
// read after each step of each configuration played, and the library's expressions took a third
// of the option sample's time. The leftmost such figure, with the characters around it, trimmed.
std::optional<std::string> BadFigure(std::string_view text) {
  const std::size_t n = text.size();
  auto lower = [&](std::size_t i) { return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i]))); };
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; };
  auto word = [&](std::size_t at, std::string_view w) {
    if (at + w.size() > n) return false;
    for (std::size_t k = 0; k < w.size(); ++k) {
      if (lower(at + k) != w[k]) return false;
    }
    return true;
  };
  // The end of the match when a closing character (or the text's end) follows at `at`.
  auto closes = [&](std::size_t at) -> std::optional<std::size_t> {
    if (at == n) return at;
    const char c = text[at];
    if (isSpace(c) || c == '|' || c == ')' || c == '%' || c == ',' || c == ';') return at + 1;
    return std::nullopt;
  };
  // The end of a figure that begins at `at`, tried in the order of its kinds.
  auto figure = [&](std::size_t at) -> std::optional<std::size_t> {
    // NaN, with its sign or without.
    if (at < n && text[at] == '-' && word(at + 1, "nan")) {
      if (auto end = closes(at + 4)) return end;
    }
    if (word(at, "nan")) {
      if (auto end = closes(at + 3)) return end;
    }
    // An infinity, with its sign or without, short or spelt out.
    for (std::size_t from : {at, at + 1}) {
      if (from == at + 1 && !(at < n && (text[at] == '-' || text[at] == '+'))) continue;
      if (!word(from, "inf")) continue;
      if (word(from + 3, "inity")) {
        if (auto end = closes(from + 8)) return end;
      }
      if (auto end = closes(from + 3)) return end;
    }
    if (at + 2 <= n && text[at] == '1' && text[at + 1] == '.' && at + 2 < n && text[at + 2] == '#' &&
        word(at + 3, "inf")) {
      if (auto end = closes(at + 6)) return end;
    }
    // A negative zero, with zero decimals or without.
    if (at + 1 < n && text[at] == '-' && text[at + 1] == '0') {
      std::size_t k = at + 2;
      if (k < n && (text[k] == '.' || text[k] == ',') && k + 1 < n && text[k + 1] == '0') {
        std::size_t zeros = k + 1;
        while (zeros < n && text[zeros] == '0') ++zeros;
        if (auto end = closes(zeros)) return end;
      }
      if (auto end = closes(at + 2)) return end;
    }
    return std::nullopt;
  };
  auto opens = [&](char c) { return isSpace(c) || c == '|' || c == '(' || c == '=' || c == ':'; };
  for (std::size_t start = 0; start < n || start == 0; ++start) {
    std::optional<std::size_t> end;
    if (start == 0) end = figure(0);
    if (!end && start < n && opens(text[start])) end = figure(start + 1);
    if (end) return core::TrimText(text.substr(start, *end - start));
    if (n == 0) break;
  }
  return std::nullopt;
}

}  // namespace

bool QuotesEmptyFigure(std::string_view prompt) {
  const auto blanksFrom = [&](std::size_t i) {
    while (i < prompt.size() && (prompt[i] == ' ' || prompt[i] == '\t')) ++i;
    return i;
  };
  // "=", blanks, then the end, a line end, a letter or the first byte of a unit ("\xC2\xB5", "%").
  for (std::size_t at = prompt.find('='); at != std::string_view::npos; at = prompt.find('=', at + 1)) {
    const std::size_t next = blanksFrom(at + 1);
    if (next == prompt.size()) return true;
    const char c = prompt[next];
    if (c == '\r' || c == '\n' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '\xC2' || c == '\xB5' ||
        c == '%')
      return true;
  }
  // "is" at a line's end where the next line begins a sentence (a wrapped line goes on in small letters).
  for (std::size_t at = prompt.find(" is"); at != std::string_view::npos; at = prompt.find(" is", at + 1)) {
    std::size_t next = blanksFrom(at + 3);
    if (next == prompt.size()) return true;
    if (prompt[next] == '\r') ++next;
    if (next + 1 < prompt.size() && prompt[next] == '\n' && prompt[next + 1] >= 'A' && prompt[next + 1] <= 'Z')
      return true;
  }
  return false;
}

namespace {

// The text a label or text box shows, when it shows.
std::optional<std::string> ShownText(const ui::Control& c) {
  if (!c.Showing()) return std::nullopt;
  if (const auto* label = dynamic_cast<const ui::Label*>(&c)) return label->Caption();
  if (const auto* box = dynamic_cast<const ui::TextBox*>(&c)) return box->Text();
  return std::nullopt;
}

// The text of a label or text box that is visible itself, also in a frame that a button of its
// window shows (the scavenger's steps of the flow sheet).
std::optional<std::string> OwnText(const ui::Control& c) {
  if (!c.Visible()) return std::nullopt;
  if (const auto* label = dynamic_cast<const ui::Label*>(&c)) return label->Caption();
  if (const auto* box = dynamic_cast<const ui::TextBox*>(&c)) return box->Text();
  return std::nullopt;
}

// The rows of a result window whose figures have no name. A column of names is a control array
// whose elements begin the lines of another array's figures, and show a word on most of them; an element of it left
// empty on the line of a figure is a row without its name.
void UnnamedWindowRows(const ui::Form& form, Play& play) {
  // Each element's text read once: the window is scanned after every step of every configuration.
  struct Cell {
    const ui::Control* Control;
    std::string Text;  // trimmed
    bool Number;
    bool Word;  // a name: letters, not a figure
    const ui::Control* Container;
    int Left;
    int Top;
  };
  std::vector<Cell> cells;
  for (const ui::Control* c : form.Controls()) {
    if (c->Index() < 0) continue;
    if (const auto text = OwnText(*c)) {
      std::string trimmed = core::TrimText(*text);
      const bool number = IsNumberText(trimmed);
      const bool word = HasLetter(trimmed) && !number;
      cells.push_back({c, std::move(trimmed), number, word, c->Container(), c->Left(), c->Top()});
    }
  }
  // The cells by frame and height: those on a cell's line (60 twips up or down) lie together.
  std::vector<std::size_t> byLine(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) byLine[i] = i;
  const auto lineOrder = [&](std::size_t a, std::size_t b) {
    const Cell& x = cells[a];
    const Cell& y = cells[b];
    if (x.Container != y.Container) return std::less<const ui::Control*>()(x.Container, y.Container);
    return x.Top < y.Top;
  };
  std::sort(byLine.begin(), byLine.end(), lineOrder);
  // Calls f(index) for every other cell of the frame of cell i standing left of it on its line.
  const auto forLeftOnLine = [&](std::size_t i, auto&& f) {
    const Cell& cell = cells[i];
    auto it = std::lower_bound(byLine.begin(), byLine.end(), i, [&](std::size_t a, std::size_t) {
      const Cell& x = cells[a];
      if (x.Container != cell.Container) return std::less<const ui::Control*>()(x.Container, cell.Container);
      return x.Top < cell.Top - 60;
    });
    for (; it != byLine.end(); ++it) {
      const Cell& other = cells[*it];
      if (other.Container != cell.Container || other.Top > cell.Top + 60) break;
      if (*it != i && other.Control != cell.Control && other.Left < cell.Left) f(*it);
    }
  };
  // Whether an element begins its line: nothing of another array stands left of it on it.
  std::vector<signed char> begins(cells.size(), -1);
  const auto beginsLine = [&](std::size_t i) {
    if (begins[i] < 0) {
      bool any = false;
      forLeftOnLine(i, [&](std::size_t) { any = true; });
      begins[i] = any ? 0 : 1;
    }
    return begins[i] == 1;
  };
  // A column of names against a column of figures: rows counted, rows named, and the rows whose
  // name is empty, in the order of the figures.
  struct Pairing {
    int Rows = 0;
    int Named = 0;
    std::vector<std::pair<std::size_t, std::size_t>> Empty;  // name, figure
  };
  std::map<std::pair<std::string, std::string>, Pairing> pairings;
  std::map<std::string, std::size_t> nearest;  // array -> its element nearest left of the figure
  for (std::size_t f = 0; f < cells.size(); ++f) {
    if (!cells[f].Number) continue;
    const std::string& figures = cells[f].Control->Name();
    nearest.clear();
    forLeftOnLine(f, [&](std::size_t n) {
      const std::string& names = cells[n].Control->Name();
      if (names == figures) return;
      auto [it, fresh] = nearest.emplace(names, n);
      // The nearest left; of two as near, the first of the array.
      if (!fresh &&
          (cells[n].Left > cells[it->second].Left || (cells[n].Left == cells[it->second].Left && n < it->second)))
        it->second = n;
    });
    for (const auto& [names, n] : nearest) {
      if (!beginsLine(n)) continue;
      Pairing& pairing = pairings[{names, figures}];
      ++pairing.Rows;
      if (cells[n].Text.empty()) {
        pairing.Empty.emplace_back(n, f);
      } else if (cells[n].Word) {
        ++pairing.Named;
      }
    }
  }
  for (const auto& [arrays, pairing] : pairings) {
    if (pairing.Named < 3 || pairing.Named * 2 <= pairing.Rows) continue;
    for (const auto& [name, figure] : pairing.Empty) {
      play.Fail(5, form.Name() + "." + cells[name].Control->FullName() + " is empty beside the figure of " +
                       form.Name() + "." + cells[figure].Control->FullName() + " \"" + cells[figure].Text + "\"");
    }
  }
}

void ScanWindows(Runner& run, Play& play, WindowScans& scans, const ui::Form* only = nullptr) {
  for (ui::Form* form : run.TheUi().Forms()) {
    if (!form->Loaded() || !IsResultWindow(*form) || (only != nullptr && only != form)) continue;
    // The same window gives the same failures, and Fail takes none of them again: each was put
    // on its list then or the list was full, and a list never shrinks below full.
    if (scans.Unchanged(*form)) continue;
    for (const ui::Control* c : form->Controls()) {
      const auto text = ShownText(*c);
      if (!text) continue;
      if (const auto bad = BadFigure(*text)) {
        play.Fail(5, form->Name() + "." + c->FullName() + " shows \"" + OneLine(*text) + "\"");
      }
    }
    UnnamedWindowRows(*form, play);
  }
}

// The print lines of the last document whose figures have no name: a line that begins with a
// figure where another line of the page has a name before a figure in the same column.
void ScanLastPrint(Runner& run, Play& play) {
  const auto& documents = run.TheProgram().Backend().PrintRecorder().Documents();
  if (documents.empty()) return;
  const ui::PrintedDocument& document = documents.back();
  // PLZ_OPTION_PRINTS=FILE: the lines of every document scanned, for a look at what was found.
  if (const char* keep = std::getenv("PLZ_OPTION_PRINTS"); keep != nullptr && *keep != 0) {
    std::ofstream kept(keep, std::ios::app);
    kept << "==== " << document.Title << "\n";
    for (const ui::PrintedPage& page : document.Pages) {
      std::map<int, std::string> text;
      for (const ui::PrintedItem& item : page.Items) text[item.Line] += " | " + item.Text;
      kept << "-- page\n";
      for (const auto& [line, items] : text) kept << line << items << "\n";
    }
  }
  int pageNumber = 0;
  for (const ui::PrintedPage& page : document.Pages) {
    ++pageNumber;
    std::map<int, std::vector<const ui::PrintedItem*>> lines;
    for (const ui::PrintedItem& item : page.Items) {
      if (item.Type != ui::PrintedItem::Kind::Text || core::TrimText(item.Text).empty()) continue;
      lines[item.Line].push_back(&item);
      if (const auto bad = BadFigure(item.Text)) {
        play.Fail(5, document.Title + " page " + std::to_string(pageNumber) + " line " + std::to_string(item.Line) +
                         " prints \"" + OneLine(item.Text) + "\"");
      }
    }
    // The columns where a figure follows a name, by the name's column.
    struct Named {
      double NameColumn, FigureColumn;
      int Line;
    };
    std::vector<Named> named;
    auto lineText = [&](int number) {
      std::string shown;
      for (const auto* item : lines[number]) shown += (shown.empty() ? "" : " | ") + core::TrimText(item->Text);
      return OneLine(shown);
    };
    for (auto& [number, items] : lines) {
      std::sort(items.begin(), items.end(), [](auto* a, auto* b) { return a->Column < b->Column; });
      for (std::size_t k = 0; k + 1 < items.size(); ++k) {
        if (HasLetter(items[k]->Text) && !IsNumberText(items[k]->Text) && IsNumberText(items[k + 1]->Text)) {
          named.push_back({items[k]->Column, items[k + 1]->Column, number});
        }
      }
    }
    for (const auto& [number, items] : lines) {
      if (items.size() < 2 || !IsNumberText(items[0]->Text) || !IsNumberText(items[1]->Text)) continue;
      const double at = items[0]->Column;
      int siblings = 0;
      int sibling = 0;
      for (const Named& n : named) {
        if (n.NameColumn < at - 1 && std::abs(n.FigureColumn - at) < 0.5 && ++siblings == 1) sibling = n.Line;
      }
      if (siblings < 2) continue;
      // The figures of a step whose name stands on the line above, with its remark.
      if (const auto above = lines.find(number - 1);
          above != lines.end() && !above->second.empty() && HasLetter(above->second[0]->Text) &&
          !IsNumberText(above->second[0]->Text) && above->second[0]->Column < at - 1)
        continue;
      play.Fail(5, document.Title + " page " + std::to_string(pageNumber) + " line " + std::to_string(number) +
                       " prints figures without a name: \"" + lineText(number) + "\" (line " + std::to_string(sibling) +
                       ": \"" + lineText(sibling) + "\")");
    }
  }
}

// The control of a reference's part after the form: "CmdNext", "Option4(2)".
ui::Control* FindControl(const ui::Form& form, std::string_view ref) {
  const std::size_t open = ref.find('(');
  if (open == std::string_view::npos || ref.back() != ')') return form.Find(ref);
  return form.Find(ref.substr(0, open), ui::text::ToInt(std::string(ref.substr(open + 1, ref.size() - open - 2))));
}

// The name the walk gives the option of a control: its list, or its group of option buttons.
std::optional<std::string> OptionName(const ui::Form& form, const ui::Control& c) {
  if (c.Type() == ui::ControlType::ListBox || c.Type() == ui::ControlType::ComboBox)
    return form.Name() + "." + c.FullName();
  if (c.Type() == ui::ControlType::OptionButton) return form.Name() + "." + c.Name();
  return std::nullopt;
}

bool IsGoOn(std::string_view control) {
  const std::string lower = Lower(std::string(control));
  return std::any_of(std::begin(kGoOnButtons), std::end(kGoOnButtons), [&](const char* go) { return lower == go; });
}

// One option of a window as it stands, and how the walk sets it to the value of an index.
struct WindowOption {
  Point Now;
  std::function<void(int)> Set;
};

// The option of a shown and usable control of the window (the first button of a group stands for
// it; `groups` keeps the groups met); none for other controls and for options of a single value.
std::optional<WindowOption> ReadOption(const ui::Form& form, ui::Control* c, const std::vector<ui::Control*>& controls,
                                       std::set<std::string>& groups) {
  if (!c->Showing() || !c->Usable()) return std::nullopt;
  WindowOption option;
  Point& point = option.Now;
  if (auto* list = dynamic_cast<ui::ListControl*>(c);
      list != nullptr && (c->Type() == ui::ControlType::ListBox || c->Type() == ui::ControlType::ComboBox)) {
    if (list->ListCount() < 2) return std::nullopt;
    point.Name = form.Name() + "." + c->FullName();
    for (int k = 0; k < list->ListCount(); ++k) point.Values.push_back(core::TrimText(list->List(k)));
    point.Current = list->ListIndex();
    option.Set = [list](int k) {
      if (list->ListIndex() != k && list->Usable()) list->UserSelect(k);
    };
  } else if (c->Type() == ui::ControlType::OptionButton) {
    if (groups.contains(c->Name())) return std::nullopt;
    groups.insert(c->Name());
    std::vector<ui::OptionButton*> members;
    for (ui::Control* m : controls) {
      if (m->Type() == ui::ControlType::OptionButton && m->Name() == c->Name() && m->Showing() && m->Usable())
        members.push_back(static_cast<ui::OptionButton*>(m));
    }
    if (members.size() < 2) return std::nullopt;
    point.Name = form.Name() + "." + c->Name();
    for (std::size_t k = 0; k < members.size(); ++k) {
      point.Values.push_back(members[k]->FullName() + " " + core::TrimText(members[k]->Caption()));
      if (members[k]->Value()) point.Current = static_cast<int>(k);
    }
    option.Set = [members](int k) {
      if (!members[k]->Value() && members[k]->Usable()) members[k]->UserClick();
    };
  } else if (c->Type() == ui::ControlType::CheckBox) {
    auto* box = static_cast<ui::CheckBox*>(c);
    point.Name = form.Name() + "." + c->FullName();
    point.Values = {"off", "on"};
    point.Current = box->Value() == 1 ? 1 : box->Value() == 0 ? 0 : -1;
    option.Set = [box](int k) {
      if (box->Value() != k && box->Usable()) box->UserClick();
    };
  } else {
    return std::nullopt;
  }
  return option;
}

// The values the window's options hold as the walk goes on from it.
void KeepLeft(const ui::Form& form, Play& play) {
  auto& left = play.Left[Lower(form.Name())];
  std::set<std::string> groups;
  const std::vector<ui::Control*> controls = form.Controls();
  for (ui::Control* c : controls) {
    const auto option = ReadOption(form, c, controls, groups);
    if (!option || option->Now.Current < 0) continue;
    left[option->Now.Name] = option->Now.Values[static_cast<std::size_t>(option->Now.Current)];
  }
}

// A window unloaded since the walk went on from it starts again from its own values.
void ForgetUnloaded(Runner& run, Play& play) {
  for (auto it = play.Left.begin(); it != play.Left.end();) {
    const ui::Form* form = run.TheUi().FindForm(it->first);
    it = form == nullptr || !form->Loaded() ? play.Left.erase(it) : std::next(it);
  }
}

// Sets every option the window shows to the configuration's value, in the window's order; an
// option already met on the walk keeps its value, unless the program changed it since the walk
// went on from the window (an answer to one of its questions chose another layout): then the walk
// takes the program's value as the option's. Returns whether an option met before was set back
// to its value. A value of an option the road sets itself that disables `goOn` (the button
// the road goes on with) ends the setting: the window went back to a step whose entries the
// road makes for its own value only (the plating window's entry mode empties the loads and asks
// for its O&k again). A value set back that the window at once replaces with one of its own joins
// `replaced` and is not set back again on this visit.
bool SetOptionsOnce(ui::Form& form, Chooser& chooser, Play& play, const ui::Control* goOn,
                    std::set<std::string>& replaced) {
  bool setAgain = false;
  std::set<std::string> groups;
  const std::vector<ui::Control*> controls = form.Controls();
  auto& left = play.Left[Lower(form.Name())];
  const int visit = play.Visits[Lower(form.Name())];
  auto record = [&](const Point& point, int k) {
    if (!play.Again)
      play.Sets.push_back({Lower(form.Name()), visit, point.Name, k, point.Values[static_cast<std::size_t>(k)]});
  };
  for (ui::Control* c : controls) {
    if (!form.IsShown()) return setAgain;
    const auto option = ReadOption(form, c, controls, groups);
    if (!option) continue;
    const Point& point = option->Now;
    const auto& set = option->Set;
    // An option met before keeps the value it took.
    const auto met =
        std::find_if(play.Points.begin(), play.Points.end(), [&](const Point& p) { return p.Name == point.Name; });
    if (met != play.Points.end()) {
      if (const auto was = left.find(point.Name);
          was != left.end() && point.Current >= 0 &&
          was->second != point.Values[static_cast<std::size_t>(point.Current)]) {
        const std::string& now = point.Values[static_cast<std::size_t>(point.Current)];
        play.Answers.push_back("the program changed " + point.Name + " from " + was->second + " to " + now +
                               ": the walk takes it");
        auto at = std::find(met->Values.begin(), met->Values.end(), now);
        if (at == met->Values.end()) at = met->Values.insert(met->Values.end(), now);
        met->Current = static_cast<int>(at - met->Values.begin());
        was->second = now;
        continue;
      }
      if (replaced.contains(point.Name)) continue;
      const std::string& value = met->Values[static_cast<std::size_t>(met->Current)];
      const auto at = std::find(point.Values.begin(), point.Values.end(), value);
      if (at != point.Values.end() && static_cast<int>(at - point.Values.begin()) != point.Current) {
        const std::string name = point.Name;
        record(point, static_cast<int>(at - point.Values.begin()));
        set(static_cast<int>(at - point.Values.begin()));
        setAgain = true;
        // A rule of the window puts another value in its place (a retrofit turns the plated cation
        // bed into two vessels): set back again on every pass, it would each time reset the options
        // it governs (the WAC vessel's system) after the walk had set them.
        if (!form.IsShown()) return setAgain;
        std::set<std::string> own;
        const auto after = ReadOption(form, c, controls, own);
        if (after && after->Now.Current >= 0 &&
            after->Now.Values[static_cast<std::size_t>(after->Now.Current)] != value) {
          play.Answers.push_back("the program set " + name + " to " +
                                 after->Now.Values[static_cast<std::size_t>(after->Now.Current)] + " in place of " +
                                 value + ": the walk leaves it on this visit");
          replaced.insert(name);
        }
      }
      continue;
    }
    const int k = chooser.Choose(point, play.Choices);
    play.Choices.emplace_back(point.Name, point.Values[k]);
    Point chosen = point;
    chosen.Current = k;
    play.Points.push_back(chosen);
    const bool couldGoOn = goOn != nullptr && goOn->Usable();
    record(point, k);
    set(k);
    if (couldGoOn && !goOn->Usable() && play.RoadSet.contains(point.Name)) {
      play.BackAStep = {point.Name, point.Values[k]};
      return setAgain;
    }
  }
  return setAgain;
}

// The walk after another project: the values the first walk set at the same visit of the window,
// in its order (by the same index where the entry reads the same: a list may name two entries
// alike); an option the window does not show or enable at that point is passed over.
void SetAsFirstWalk(ui::Form& form, Play& play) {
  const std::string window = Lower(form.Name());
  const int visit = play.Visits[window];
  for (const Play::Set& was : play.Sets) {
    if (was.Window != window || was.Visit != visit) continue;
    if (!form.IsShown()) return;
    std::set<std::string> groups;
    const std::vector<ui::Control*> controls = form.Controls();
    for (ui::Control* c : controls) {
      const auto option = ReadOption(form, c, controls, groups);
      if (!option || option->Now.Name != was.Option) continue;
      const auto& values = option->Now.Values;
      int k = was.Index >= 0 && static_cast<std::size_t>(was.Index) < values.size() &&
                      values[static_cast<std::size_t>(was.Index)] == was.Value
                  ? was.Index
                  : -1;
      if (k < 0) {
        const auto at = std::find(values.begin(), values.end(), was.Value);
        if (at != values.end()) k = static_cast<int>(at - values.begin());
      }
      if (k >= 0) option->Set(k);
      break;
    }
  }
}

// The options of the window, once more while a value chosen or set back shows or enables another
// (a walk after another project meets every option again, and the options a list shows only once
// it is set back would keep the window's own values).
void SetOptions(ui::Form& form, Chooser& chooser, Play& play, const ui::Control* goOn = nullptr) {
  // The project's reference (names, salutation) and the feed's analysis (its units, the ions
  // typed) are no options of the plant: the walk types them.
  for (const char* notPlant : {"frm_ProjReFerenCe", "Frm_FeedWaTer"}) {
    if (EqualNoCase(form.Name(), notPlant)) return;
  }
  if (play.Again) SetAsFirstWalk(form, play);
  std::set<std::string> replaced;
  for (int pass = 0; pass < 4; ++pass) {
    const std::size_t met = play.Points.size();
    const bool setAgain = SetOptionsOnce(form, chooser, play, goOn, replaced);
    if (!play.BackAStep.first.empty() || (play.Points.size() == met && !setAgain)) break;
  }
  if (play.Orders && !play.Again && form.IsShown()) {
    for (std::string& fault : OrderFaults(form)) play.Fail(7, std::move(fault));
  }
  if (form.IsShown()) KeepLeft(form, play);
  ++play.Visits[Lower(form.Name())];
}

// After the walk, a window the road acknowledges (a design-parameter dialog of the calculation
// through the dialogs, whose bulb puts its defaults back) has each option the walk set take that
// value again before its OK, as an engineer keeping the same design sets them again; no option
// takes a new value here. Again while a value set shows or enables another (bounded).
void SetAsWalked(ui::Form& form, Play& play, const std::string& button) {
  for (int pass = 0; pass < 4 && form.IsShown(); ++pass) {
    bool setAgain = false;
    std::set<std::string> groups;
    const std::vector<ui::Control*> controls = form.Controls();
    for (ui::Control* c : controls) {
      if (!form.IsShown()) return;
      const auto option = ReadOption(form, c, controls, groups);
      if (!option) continue;
      const Point& now = option->Now;
      const auto met =
          std::find_if(play.Points.begin(), play.Points.end(), [&](const Point& p) { return p.Name == now.Name; });
      if (met == play.Points.end() || met->Current < 0) continue;
      const std::string& value = met->Values[static_cast<std::size_t>(met->Current)];
      const auto at = std::find(now.Values.begin(), now.Values.end(), value);
      if (at == now.Values.end() || static_cast<int>(at - now.Values.begin()) == now.Current) continue;
      const std::string note = "set " + now.Name + " to " + value + " again before " + form.Name() + "." + button;
      if (std::find(play.Answers.begin(), play.Answers.end(), note) == play.Answers.end()) play.Answers.push_back(note);
      option->Set(static_cast<int>(at - now.Values.begin()));
      setAgain = true;
    }
    if (!setAgain) return;
  }
}

// The texts the walk types, kept by window and box array for FillFromWalk.
void KeepTyped(const std::vector<Token>& words, Play& play) {
  if (words.size() < 3 || !EqualNoCase(words[0].Text, "type")) return;
  const std::string& ref = words[1].Text;
  const std::size_t dot = ref.find('.');
  const std::size_t open = ref.find('(', dot == std::string::npos ? 0 : dot);
  if (dot == std::string::npos || open == std::string::npos || ref.back() != ')') return;
  const std::string index = ref.substr(open + 1, ref.size() - open - 2);
  if (index.empty() || !std::all_of(index.begin(), index.end(), ::isdigit)) return;
  play.Typed[Lower(ref.substr(0, open))][std::stoi(index)] = words[2].Text;
}

// A window that asked for its empty boxes (the options showed columns the road does not type:
// the vessels in place of a layout with more vessels) gets in each empty box of an array the text
// the walk typed into the nearest box of the same array; the number of boxes filled.
int FillFromWalk(ui::Form& form, Play& play) {
  int filled = 0;
  for (ui::Control* c : form.Controls()) {
    auto* box = dynamic_cast<ui::TextBox*>(c);
    if (box == nullptr || c->Index() < 0 || !box->Usable() || !core::TrimText(box->Text()).empty()) continue;
    const auto typed = play.Typed.find(Lower(form.Name() + "." + c->Name()));
    if (typed == play.Typed.end() || typed->second.empty()) continue;
    const std::string* text = nullptr;
    int distance = 0;
    for (const auto& [index, t] : typed->second) {
      const int d = std::abs(index - c->Index());
      if (text == nullptr || d < distance) {
        text = &t;
        distance = d;
      }
    }
    if (form.ActiveControl() != box && !box->SetFocus()) continue;
    play.Answers.push_back("typed " + *text + " into " + form.Name() + "." + box->FullName() + " as the walk typed " +
                           c->Name() + "(" + std::to_string(c->Index() - distance) + "...)");
    box->UserType(*text);
    ++filled;
  }
  return filled;
}

void KeepOrTypeFigures(ui::Form& form, Play& play);

// After a button of the walk that left its window asking for its boxes: the boxes filled from the
// walk's texts and the button pressed again, once.
void GoOnAgainFilled(Runner& run, Play& play) {
  if (play.LastGoOn.empty() || play.FilledAt == play.LastGoOn || play.WalkMessage.find(kFillBoxes) == std::string::npos)
    return;
  const std::size_t dot = play.LastGoOn.find('.');
  ui::Form* form = run.TheUi().FindForm(play.LastGoOn.substr(0, dot));
  ui::Control* goOn = form == nullptr ? nullptr : form->Find(play.LastGoOn.substr(dot + 1));
  if (form == nullptr || !form->IsShown() || goOn == nullptr || !goOn->Usable() ||
      (run.TheUi().ModalForm() != nullptr && run.TheUi().ModalForm() != form))
    return;
  play.FilledAt = play.LastGoOn;
  if (FillFromWalk(*form, play) == 0) return;
  play.WalkMessage.clear();
  play.Answers.push_back("the window " + form->Name() + " went on again with " + goOn->FullName());
  KeepOrTypeFigures(*form, play);
  goOn->UserClick();
}

// The option buttons a window shows, by name.
std::set<std::string> ShownOptions(const ui::Form& form) {
  std::set<std::string> names;
  for (const ui::Control* c : form.Controls()) {
    if (dynamic_cast<const ui::OptionButton*>(c) != nullptr && c->Usable()) names.insert(c->FullName());
  }
  return names;
}

// After a button of the walk that left its window without a word but with options it did not
// show before (the feed-water window's choices for an unbalanced analysis), where the walk's next
// line acts on a control the window does not show: the button pressed again, once, with the
// choice the window offers.
void GoOnAgainWithShownOptions(Runner& run, Play& play, const std::vector<Token>& words) {
  if (play.LastGoOn.empty() || play.AgainAt == play.LastGoOn || !play.WalkMessage.empty() || words.size() < 2 ||
      run.TheUi().ModalForm() != nullptr)
    return;
  const std::size_t dot = play.LastGoOn.find('.');
  const std::string window = play.LastGoOn.substr(0, dot);
  const std::string& ref = words[1].Text;
  const std::size_t at = ref.find('.');
  if (at == std::string::npos || !EqualNoCase(ref.substr(0, at), window)) return;
  ui::Form* form = run.TheUi().FindForm(window);
  ui::Control* goOn = form == nullptr ? nullptr : form->Find(play.LastGoOn.substr(dot + 1));
  if (form == nullptr || !form->IsShown() || goOn == nullptr || !goOn->Usable()) return;
  const ui::Control* next = FindControl(*form, ref.substr(at + 1));
  if (next == nullptr || next->Showing()) return;
  std::string shown;
  for (const std::string& name : ShownOptions(*form)) {
    if (!play.OptionsAtGoOn.contains(name)) shown += (shown.empty() ? "" : ", ") + name;
  }
  if (shown.empty()) return;
  play.AgainAt = play.LastGoOn;
  play.Answers.push_back("the window " + form->Name() + " showed " + shown + " and went on again with " +
                         goOn->FullName());
  goOn->UserClick();
}

// A generic answer for a box the road does not answer: go on where the box asks, take note where
// it tells; a box with no such answer waits, and the play fails on it.
std::optional<int> GenericAnswer(const ui::MessageBoxRequest& box) {
  const std::vector<int> possible = ui::PossibleAnswers(box);
  // The boxes where going on means No: results not saved first (closing a project that was
  // calculated again after its save).
  constexpr int kSaveResultsFirst = 233;
  if (box.Number == kSaveResultsFirst && std::find(possible.begin(), possible.end(), ui::mb::No) != possible.end())
    return ui::mb::No;
  for (const int pick : {ui::mb::Yes, ui::mb::OK}) {
    if (std::find(possible.begin(), possible.end(), pick) != possible.end()) return pick;
  }
  return std::nullopt;
}

const char* AnswerName(int answer) {
  return answer == ui::mb::Yes ? "Yes" : answer == ui::mb::OK ? "OK" : answer == ui::mb::No ? "No" : "?";
}

// Whether a line after the current one, before the next property checked, acts on the window
// (the walk further on, or the first calculation's chain after it).
bool MetFurtherOn(Runner& run, const ui::Form& window) {
  bool met = false;
  run.VisitLaterLines([&](const std::vector<Token>& later) {
    if (!later.empty() && EqualNoCase(later[0].Text, "property")) return false;
    if (later.size() < 2) return true;
    const std::string& ref = later[1].Text;
    met = ref.find('.') != std::string::npos && EqualNoCase(ref.substr(0, ref.find('.')), window.Name());
    return !met;
  });
  return met;
}

// A line of the walk on a window the program does not show, because the options took it on to a
// window the road meets further on (no polishing stage chosen: no polishing page, no polishing
// resin, the regeneration step and the calculation next): that window's name; empty for any
// other failure. A window the road met before (a question sent the walk back), a box left open
// and a window off the road do not count.
std::string WindowAheadInstead(Runner& run, const std::vector<Token>& words, const std::string& failure) {
  if (words.size() < 2) return {};
  const std::string& verb = words[0].Text;
  if (!EqualNoCase(verb, "type") && !EqualNoCase(verb, "select") && !EqualNoCase(verb, "click") &&
      !EqualNoCase(verb, "expect"))
    return {};
  const std::string& ref = words[1].Text;
  const std::size_t dot = ref.find('.');
  if (dot == std::string::npos) return {};
  const ui::Form* form = run.TheUi().FindForm(ref.substr(0, dot));
  if (form == nullptr || form->IsShown() || run.TheUi().ModalForm() != nullptr) return {};
  const bool expectsShown = EqualNoCase(verb, "expect") && EqualNoCase(ref.substr(dot), ".Shown") &&
                            failure.find(form->Name() + ".Shown differs") != std::string::npos;
  if (!expectsShown && failure.find(form->Name() + " is not shown") == std::string::npos &&
      failure.find(form->Name() + " is not loaded") == std::string::npos)
    return {};
  const ui::Form* front = run.TheUi().ActiveForm();
  if (front == nullptr || front == form || !front->IsShown() || EqualNoCase(front->Name(), "Frm_MaiN")) return {};
  return MetFurtherOn(run, *front) ? front->Name() : std::string();
}

// The window of the chain the line acts on, where the road marks it taken away and its record
// reads the value now; null otherwise.
const TakenWindow* TakenHere(Runner& run, const Play& play, const std::vector<Token>& words) {
  if (words.size() < 2 || play.Taken.empty()) return nullptr;
  const std::string& ref = words[1].Text;
  const std::size_t dot = ref.find('.');
  if (dot == std::string::npos) return nullptr;
  static const core::NumberSeparators seps = core::SeparatorsFor('.');
  for (const TakenWindow& taken : play.Taken) {
    if (!EqualNoCase(ref.substr(0, dot), taken.Window)) continue;
    const std::optional<std::string> now = run.TheProgram().ReadRecord(taken.Record);
    if (!now) continue;
    const auto number = core::ReadNumber(*now, seps);
    const auto wanted = core::ReadNumber(taken.Value, seps);
    if (number && wanted ? *number == *wanted : EqualNoCase(*now, taken.Value)) return &taken;
  }
  return nullptr;
}

// The failure of a line on the window says the window is not shown.
bool SaysNotShown(const std::string& failure, const std::string& window) {
  const std::string f = Lower(failure);
  const std::string w = Lower(window);
  return f.find(w + " is not shown") != std::string::npos || f.find(w + " is not loaded") != std::string::npos ||
         f.find(w + ".shown differs") != std::string::npos;
}

// The failure of a line says the window it names is not there: not loaded, or not shown where the
// line expects it shown (a window not loaded reads Shown False without being loaded).
bool NamesAWindowNotThere(const std::string& failure) {
  return failure.find(" is not loaded") != std::string::npos ||
         (failure.find(".Shown differs") != std::string::npos &&
          failure.find("expected: \"True\"") != std::string::npos);
}

bool IsComparison(const std::vector<Token>& words) {
  if (words.empty()) return false;
  if (EqualNoCase(words[0].Text, "expect") && !words.back().Quoted && EqualNoCase(words.back().Text, "remembered"))
    return true;
  if (words.size() >= 2 && (EqualNoCase(words[0].Text, "results") || EqualNoCase(words[0].Text, "printed")) &&
      EqualNoCase(words[1].Text, "same"))
    return true;
  return false;
}

// balances: the balances of the result windows as they stand, each that does not hold a failure
// of the property the line stands under.
void AddBalanceCommand(Runner& runner, Play& play) {
  runner.AddCommand("balances", [&play](Runner& run, const std::vector<Token>&) {
    for (const std::string& fault : BalanceFaults(run.TheUi())) play.Fail(play.Property, play.Section + ": " + fault);
    for (const std::string& fault : RecordBalanceFaults(run.TheUi(), run.TheProgram()))
      play.Fail(play.Property, play.Section + ": " + fault);
    if (!play.FiguresTaken) {
      play.FiguresTaken = true;
      play.Figures = ResultFigures(run.TheUi());
    }
    if (play.FirstOnly) {
      play.Walked = true;
      run.Fail("the first calculation is done");
    }
  });
}

// The figures of the boxes of a window the walk goes on from: kept on the first walk, or, in the
// play of the same plant in the other unit system, typed as the first play's, converted.
void KeepOrTypeFigures(ui::Form& form, Play& play) {
  if (!form.IsShown()) return;
  if (play.TwinDialog != nullptr) {
    TypeConverted(form, *play.TwinDialog, play.TwinToUs, play.Answers);
  } else if (!play.Again) {
    for (auto& [box, cell] : BoxFigures(form)) play.DialogFigures.emplace(box, cell);
  }
}

void AddOptionHooks(Runner& runner, Chooser& chooser, Play& play) {
  // property N what: the lines that follow check property N.
  runner.AddCommand("property", [&play](Runner& run, const std::vector<Token>& args) {
    if (args.empty()) run.Fail("write: property N what");
    play.Property = ui::text::ToInt(args[0].Text);
    play.Section.clear();
    for (std::size_t k = 1; k < args.size(); ++k) play.Section += (k > 1 ? " " : "") + args[k].Text;
  });
  runner.AddCommand("options", [&play](Runner& run, const std::vector<Token>& args) {
    if (args.size() != 1 || (!EqualNoCase(args[0].Text, "done") && !EqualNoCase(args[0].Text, "again")))
      run.Fail("write: options done | options again");
    // options again: the walk once more, the values set again as the first walk set them.
    play.Walking = EqualNoCase(args[0].Text, "again");
    play.Left.clear();
    if (play.Walking) {
      play.Again = true;
      play.Visits.clear();
      // The walk again answers the windows it acknowledges itself, as the first time: a window
      // the calculations between acknowledged (the design-parameter dialog's OK, where the walk
      // fills the dialog first) would be gone on from before the walk's own lines.
      run.ForgetAcknowledgedWindows();
      return;
    }
    if (play.WalkOnly) {
      play.Walked = true;
      run.Fail("the walk is done");
    }
  });
  // taken away Frm_X when Store.Name = value: the window of the chain that the record's value
  // takes away; its lines are passed over where the record reads the value, and it must not show.
  runner.AddCommand("taken", [&play](Runner& run, const std::vector<Token>& args) {
    if (args.size() != 6 || !EqualNoCase(args[0].Text, "away") || !EqualNoCase(args[2].Text, "when") ||
        args[4].Text != "=")
      run.Fail("write: taken away Frm_X when Store.Name = value");
    play.Taken.push_back({args[1].Text, args[3].Text, args[5].Text});
  });
  AddBalanceCommand(runner, play);
  // The change after the design, an option picked as the others (only "none" where the play
  // makes no changes).
  AddEditCommands(runner,
                  {[&chooser, &play](const std::vector<std::string>& values) {
                     Point point{kEditOption, play.Edits ? values : std::vector<std::string>{values.front()}, 0};
                     point.Current = chooser.Choose(point, play.Choices);
                     play.Choices.emplace_back(point.Name, point.Values[static_cast<std::size_t>(point.Current)]);
                     play.Points.push_back(point);
                     return point.Current;
                   },
                   [&play](const std::string& note) { play.Answers.push_back(note); }});
  auto scans = std::make_shared<WindowScans>();
  runner.BeforeEachLine([&chooser, &play, scans](Runner& run, const std::vector<Token>& words) {
    if (play.Walking) GoOnAgainFilled(run, play);
    if (play.Walking) GoOnAgainWithShownOptions(run, play, words);
    if (words.size() >= 2 && EqualNoCase(words[0].Text, "results")) ScanWindows(run, play, *scans);
    if (words.size() >= 2 && EqualNoCase(words[0].Text, "printed")) ScanLastPrint(run, play);
    if (words.size() < 2) return;
    const std::string& ref = words[1].Text;
    const std::size_t dot = ref.find('.');
    if (dot == std::string::npos) return;
    ui::Form* form = run.TheUi().FindForm(ref.substr(0, dot));
    if (play.Walking && !play.Again && words.size() >= 3 && EqualNoCase(words[0].Text, "type") &&
        IsNumberText(words[2].Text)) {
      const std::string key = Lower(ref) + "#" + std::to_string(++play.TypedTurns[Lower(ref)]);
      const ui::Control* box = form == nullptr ? nullptr : FindControl(*form, ref.substr(dot + 1));
      if (box != nullptr && form->IsShown()) play.TypedUnits[key] = UnitBeside(*form, *box);
    }
    if (const TakenWindow* taken = TakenHere(run, play, words);
        taken != nullptr && form != nullptr && form->IsShown()) {
      play.Fail(play.Property, play.Section + ": " + form->Name() + " is shown, though " + taken->Record + " = " +
                                   taken->Value + " takes it away");
    }
    // A result window as it stands when the engineer goes on from it.
    if (EqualNoCase(words[0].Text, "click") && form != nullptr && form->IsShown() && IsResultWindow(*form)) {
      ScanWindows(run, play, *scans, form);
    }
    if (!play.Walking) return;
    ForgetUnloaded(run, play);
    KeepTyped(words, play);
    // (A button the window hides or disables after a message leaves the message as the reason.)
    const ui::Control* button = form == nullptr ? nullptr : form->Find(ref.substr(dot + 1));
    if (EqualNoCase(words[0].Text, "click") && form != nullptr && form->IsShown() &&
        (run.TheUi().ModalForm() == nullptr || run.TheUi().ModalForm() == form) && IsGoOn(ref.substr(dot + 1)) &&
        (button == nullptr || button->Usable())) {
      play.WalkMessage.clear();
      play.LastGoOn = form->Name() + "." + ref.substr(dot + 1);
      if (const auto process = run.TheProgram().ReadRecord("RunState.ProcessCode")) {
        play.Process = static_cast<int>(core::ReadNumber(*process, core::SeparatorsFor('.')).value_or(-1));
      }
      play.FilledAt.clear();
      play.AgainAt.clear();
      SetOptions(*form, chooser, play, FindControl(*form, ref.substr(dot + 1)));
      KeepOrTypeFigures(*form, play);
      play.OptionsAtGoOn = ShownOptions(*form);
      return;
    }
    // An option the road sets itself: the entries it makes next are those of its value.
    if ((EqualNoCase(words[0].Text, "click") || EqualNoCase(words[0].Text, "select")) && form != nullptr) {
      if (const ui::Control* c = FindControl(*form, ref.substr(dot + 1)); c != nullptr) {
        if (const auto option = OptionName(*form, *c)) play.RoadSet.insert(*option);
      }
    }
    // A window the road does not know stands where it expects another: its options are set and
    // it is gone on from with its own button.
    const bool expectsShown = EqualNoCase(words[0].Text, "expect") && words.size() >= 4 &&
                              EqualNoCase(ref.substr(dot + 1), "Shown") && EqualNoCase(words[3].Text, "True");
    if (!expectsShown || form == nullptr) return;
    for (int round = 0; round < kMaxGenericWindows && !form->IsShown(); ++round) {
      ui::Form* front = run.TheUi().ModalForm() ? run.TheUi().ModalForm() : run.TheUi().ActiveForm();
      if (front == nullptr || front == form || !front->IsShown() || EqualNoCase(front->Name(), "Frm_MaiN")) return;
      // The program went on past the window to one the road meets further on: the walk goes there.
      if (MetFurtherOn(run, *front)) return;
      ForgetUnloaded(run, play);
      SetOptions(*front, chooser, play);
      ui::Control* goOn = nullptr;
      for (const char* name : kGoOnButtons) {
        ui::Control* c = front->Find(name);
        if (c != nullptr && c->Usable()) {
          goOn = c;
          break;
        }
      }
      if (goOn == nullptr || !front->IsShown()) return;
      // A window that asks for its boxes to be filled (boxes its options show, that the road
      // does not type) gets the generic figure in each empty one.
      if (play.WalkMessage.find(kFillBoxes) != std::string::npos) {
        FillFromWalk(*front, play);
        for (ui::Control* c : front->Controls()) {
          auto* box = dynamic_cast<ui::TextBox*>(c);
          if (box == nullptr || !box->Usable() || !core::TrimText(box->Text()).empty()) continue;
          if (front->ActiveControl() != box && !box->SetFocus()) continue;
          play.Answers.push_back("typed " + std::string(kGenericFigure) + " into " + front->Name() + "." +
                                 box->FullName());
          box->UserType(std::string(kGenericFigure));
        }
      }
      play.WalkMessage.clear();
      play.Answers.push_back("the window " + front->Name() + " went on with " + goOn->FullName());
      goOn->UserClick();
    }
  });
  // A design-parameter dialog the road acknowledges has its options set before its OK, as the
  // windows of the walk before their buttons; after the walk, to the values the walk set.
  runner.BeforeEachAcknowledgedClick([&chooser, &play](Runner&, ui::Form& form, const std::string& button) {
    if (!IsGoOn(button) || !form.IsShown()) return;
    if (!play.Walking) {
      SetAsWalked(form, play, button);
      return;
    }
    if (play.DialogOptions) SetOptions(form, chooser, play, form.Find(button));
    KeepOrTypeFigures(form, play);
  });
  runner.OnEachMessageBox([&play](Runner&, const ui::MessageBoxRequest& box) {
    if (!play.FiguresTaken) play.Messages.push_back(box.Number);
    if (!play.FiguresTaken && !play.Walking) play.CalcMessages.push_back(box.Number);
    if (box.Prompt.starts_with(kStoppedText)) {
      play.Stopped = true;
      play.Fail(1, "the calculation stopped (" + play.Section + "): " + OneLine(box.Prompt));
    }
    if (QuotesEmptyFigure(box.Prompt)) {
      play.Fail(5,
                "message " + std::to_string(box.Number) + " quotes an empty figure: \"" + OneLine(box.Prompt) + "\"");
    }
    if (const auto bad = BadFigure(box.Prompt)) {
      play.Fail(5, "message " + std::to_string(box.Number) + " shows \"" + *bad + "\": " + OneLine(box.Prompt));
    }
  });
  runner.AnswerUnexpectedBoxes([&play](Runner&, const ui::MessageBoxRequest& box) -> std::optional<int> {
    const std::optional<int> answer = GenericAnswer(box);
    if (!answer) return std::nullopt;
    play.Answers.push_back("message " + std::to_string(box.Number) + " answered " + AnswerName(*answer) + ": " +
                           OneLine(box.Prompt));
    if (play.Walking) {
      play.WalkMessage = "message " + std::to_string(box.Number) + ": " + OneLine(box.Prompt);
      play.LastAnswered = play.WalkMessage;
    }
    if (!play.Walking && !box.Prompt.starts_with(kStoppedText)) {
      play.AnsweredAfterWalk = true;
      play.LastAnswered = "message " + std::to_string(box.Number) + ": " + OneLine(box.Prompt);
    }
    return answer;
  });
  runner.AnswerUnexpectedWindows([&play](Runner& run, ui::Form& form) {
    for (const char* name : kWindowAnswers) {
      ui::Control* c = form.Find(name);
      if (c == nullptr || !c->Usable()) continue;
      play.Answers.push_back("the window " + form.Name() + " answered " + c->FullName());
      c->UserClick();
      return true;
    }
    (void)run;
    return false;
  });
  runner.KeepGoingAfter([&play](Runner& run, const std::vector<Token>& words, const std::string& failure) {
    if (play.Walking && !play.WalkMessage.empty() && play.RefusedFocus.empty()) {
      if (const ui::Form* front = run.TheUi().ActiveForm(); front != nullptr && front->ActiveControl() != nullptr)
        play.RefusedFocus = front->Name() + "." + front->ActiveControl()->FullName();
      play.RefusedMessage = play.WalkMessage;
    }
    // On the walk, a box or list that this configuration hides or disables is passed over, and
    // so is what the road expects of a control that the options change.
    if (play.Walking && words.size() >= 2) {
      const bool passedOver =
          (EqualNoCase(words[0].Text, "type") || EqualNoCase(words[0].Text, "select")) &&
          (failure.find(" is disabled") != std::string::npos || failure.find(" is hidden") != std::string::npos);
      const std::string& ref = words[1].Text;
      const bool aboutControl = EqualNoCase(words[0].Text, "expect") && std::count(ref.begin(), ref.end(), '.') >= 2;
      if (passedOver || aboutControl) {
        play.Answers.push_back("the walk passed over: " + OneLine(failure));
        return true;
      }
      if (const std::string ahead = WindowAheadInstead(run, words, failure); !ahead.empty()) {
        play.Answers.push_back("the walk passed over: " + OneLine(failure) + " (the program went on to " + ahead +
                               ", which the road meets further on)");
        if (play.PassedBy.empty()) play.PassedBy = words[1].Text.substr(0, words[1].Text.find('.'));
        return true;
      }
    }
    // A window of the chain that the configuration takes away, as the road marks it.
    if (const TakenWindow* taken = TakenHere(run, play, words);
        taken != nullptr && SaysNotShown(failure, taken->Window)) {
      const std::string note =
          "the chain passed over " + taken->Window + ": " + taken->Record + " = " + taken->Value + " takes it away";
      if (std::find(play.Answers.begin(), play.Answers.end(), note) == play.Answers.end()) play.Answers.push_back(note);
      return true;
    }
    if (!IsComparison(words)) return false;
    play.Fail(play.Property, play.Section + ": " + OneLine(failure));
    return true;
  });
}

// The first window the walk went on through that the road never names; empty when none.
std::string WindowOffTheRoad(const Play& play, const std::string& road) {
  constexpr std::string_view kWent = "the window ";
  const std::string lowerRoad = Lower(road);
  for (const std::string& a : play.Answers) {
    if (!a.starts_with(kWent)) continue;
    const std::size_t end = a.find(' ', kWent.size());
    if (end == std::string::npos) continue;
    const std::string window = a.substr(kWent.size(), end - kWent.size());
    if (lowerRoad.find(Lower(window) + ".") == std::string::npos) return window;
  }
  return {};
}

std::string ShortOption(const std::string& option) {
  std::string s = option;
  if (s.rfind("Frm_", 0) == 0 || s.rfind("frm_", 0) == 0) s = s.substr(4);
  return s;
}

// Plays one configuration of the road in the unit system.
Play PlayOne(const std::string& name, const std::string& text, Chooser& chooser,
             std::vector<std::pair<std::string, std::string>> before, bool walkOnly, bool edits,
             const std::function<void(Play&)>& setUp = {}) {
  Play play;
  play.WalkOnly = walkOnly;
  play.Edits = edits;
  if (setUp) setUp(play);
  play.Choices = std::move(before);
  PlenzoProgram program;
  Runner runner(program, name, text);
  AddPlenzoCommands(runner);
  AddOptionHooks(runner, chooser, play);
  const Result r = runner.Run();
  if (r.Passed || play.Walked) return play;
  if (play.Stopped) {
    play.Outcome = "the calculation stopped";
    return play;
  }
  if (!play.BackAStep.first.empty() && r.Message.find(" is disabled") != std::string::npos) {
    // The value sent the window back to a step of another road (the plating loads by species
    // where the road types the three equivalents): the engineer makes that step's entries
    // first, which the road does not.
    play.Outcome = "took " + ShortOption(play.BackAStep.first) + " back a step with " + play.BackAStep.second +
                   ": a configuration the road cannot play";
    return play;
  }
  if (play.Walking && !play.WalkMessage.empty()) {
    // A window of the walk did not go on, and said why.
    play.Outcome = "refused by the window at " + play.WalkMessage;
    return play;
  }
  const bool unanswered = r.Message.find("waits for an answer") != std::string::npos ||
                          r.Message.find("behind the modal form") != std::string::npos ||
                          r.Message.find("was still open") != std::string::npos;
  if (play.Property == 1 && play.Section == "calculation" && (play.AnsweredAfterWalk || !play.WalkMessage.empty()) &&
      !unanswered) {
    // The calculation ended at a message that says what to change.
    play.Outcome = "ended at " + play.LastAnswered;
    return play;
  }
  if (const std::string other = WindowOffTheRoad(play, text); play.Property == 1 && play.Section == "calculation" &&
                                                              !unanswered && !other.empty() &&
                                                              NamesAWindowNotThere(r.Message)) {
    // An option sent the walk down a chain of windows the road does not know (the working mixed
    // bed's polisher window in place of the resin choice): the road cannot play it.
    play.Outcome = "left the road through " + other + ": a configuration the road cannot play";
    return play;
  }
  if (!play.PassedBy.empty() && play.Property == 1 && play.Section == "calculation" && !unanswered &&
      NamesAWindowNotThere(r.Message)) {
    // The options took the program past a window of the road (no polishing stage on the road of a
    // mixed bed), and the chain lacks a window the road expects: the road cannot play it.
    play.Outcome = "went on past " + play.PassedBy + ": a configuration the road cannot play";
    return play;
  }
  play.Outcome = "stopped in " + play.Section;
  play.Fail(play.Property, (unanswered ? "stopped on a box nobody answers (" : "stopped (") + play.Section +
                               "): " + OneLine(r.Message));
  return play;
}

// The treated-water requirements the walk types.
constexpr std::string_view kQualityBox = "type Frm_ExWaterQuality.Text1(";

std::string Scaled(const std::string& value, double factor) {
  static const core::NumberSeparators seps = core::SeparatorsFor('.');
  const auto v = core::ReadNumber(value, seps);
  if (!v) return value;
  std::ostringstream out;
  out << *v * factor;
  return out.str();
}

// The feeds at the window's limit of salts, and the step above it of the one to be refused.
constexpr std::string_view kSaltsAtMost = "salts at the most the window takes";
constexpr std::string_view kSaltsAbove = "salts just above the most";
constexpr double kAboveLimit = 0.01;

// A feed above the most salts is refused by the feed-water window, with its message; the most
// it takes is not.
void ExpectSaltsLimit(Play& play, bool above) {
  if (play.WalkOnly || play.Process < 0 || !FeedSaltsLimited(static_cast<std::int16_t>(play.Process))) return;
  const std::string told = "message " + std::to_string(SaltsRefusedMessage()) + ":";
  const bool refused = play.Outcome.starts_with("refused by the window at " + told);
  if (above && !refused) {
    play.Fail(1, "the feed-water window took salts above the most it takes (" + play.Outcome + ")");
  } else if (!above && refused) {
    play.Fail(1, "the feed-water window refused the most salts it takes (" + play.Outcome + ")");
  }
}

// The options of the configuration besides the windows', and the values that leave its id as it
// was before they were offered.
constexpr std::string_view kOrdersPoint = "Order of choices";
constexpr std::string_view kOrdersAsSet = "as set";
constexpr std::string_view kUnitsPoint = "Other unit system";
constexpr std::string_view kUnitsNotCompared = "not compared";
constexpr std::string_view kEdgesPoint = "Figures";
constexpr std::string_view kEdgesAsTyped = "as typed";
constexpr std::string_view kRunTimePoint = "Run time";
constexpr std::string_view kRunTimeAsTyped = "as typed";
// The other times between regenerations, in hours, and their names.
constexpr std::pair<const char*, const char*> kRunTimes[] = {{"24", "24 hours"}, {"4", "4 hours"}};
// The options of the design-parameter dialog, as given.txt names them.
constexpr std::string_view kDialogPrefix = "InPutParam.";

bool IsDefaultOfLaterPoint(const std::pair<std::string, std::string>& choice) {
  return (choice.first == kOrdersPoint && choice.second == kOrdersAsSet) ||
         (choice.first == kUnitsPoint && choice.second == kUnitsNotCompared) ||
         (choice.first == kEdgesPoint && choice.second == kEdgesAsTyped) ||
         (choice.first == kRunTimePoint && choice.second == kRunTimeAsTyped) ||
         (choice.first == kEditOption && choice.second == "none");
}

// A box typed beyond its range is refused by its window; inside its range the design ends as
// property 1 asks of every play. (Where the refusal leaves the focus is noted: a window that
// checks its boxes together names them in its message and may leave it on its button.) A box
// beyond a limit of its window's own is refused with a message that names the box; at the limit
// and just inside it, the window takes the figure.
void ExpectEdge(Play& play, const TypedBox& box, std::size_t edge, const std::optional<WindowLimits>& limits) {
  if (play.WalkOnly || play.FirstOnly) return;
  // A box the options disable or hide is passed over by the walk: its figure was never typed.
  for (const std::string& answer : play.Answers) {
    if (answer.starts_with("the walk passed over: ") && Lower(answer).find(Lower(box.Box)) != std::string::npos) return;
  }
  const std::string figure = EdgeFigure(box.Figure, edge, limits);
  const bool refused = play.Outcome.starts_with("refused by the window at ") || play.Outcome.starts_with("ended at ");
  if (WindowEdge(edge) && limits) {
    const bool named = Lower(play.RefusedMessage).find(limits->Named) != std::string::npos;
    const bool atTheBox = EqualNoCase(play.RefusedFocus, box.Box);
    if (BeyondWindowLimit(edge) && !refused) {
      play.Fail(1, box.Box + " took " + figure + ", beyond what its window takes (" + play.Outcome + ")");
    } else if (BeyondWindowLimit(edge) && !named) {
      play.Fail(1, box.Box + " was refused " + figure + " with a message that does not name its " + limits->Named +
                       " (" + OneLine(play.RefusedMessage) + ")");
    } else if (!BeyondWindowLimit(edge) && play.Outcome.starts_with("refused by the window at ") && named && atTheBox) {
      play.Fail(1, box.Box + " was refused " + figure + ", within what its window takes (" + play.Outcome + ")");
    }
    return;
  }
  if (!BeyondRange(edge)) return;
  if (!refused) {
    play.Fail(1, box.Box + " took " + figure + ", beyond what a box takes (" + play.Outcome + ")");
  } else if (!EqualNoCase(play.RefusedFocus, box.Box)) {
    play.Answers.push_back(box.Box + " was refused " + figure + " with the focus on " +
                           (play.RefusedFocus.empty() ? std::string("nothing") : play.RefusedFocus));
  }
}

// The play and the same plant in the other unit system: designed alike, to the same messages and
// the same figures of the first calculation's results.
void CompareUnitSystems(Play& play, bool metric, const Play& other) {
  const Play& m = metric ? play : other;
  const Play& u = metric ? other : play;
  if (m.FiguresTaken != u.FiguresTaken) {
    play.Fail(8, "designed in one unit system only: metric " + m.Outcome + ", US " + u.Outcome);
    return;
  }
  if (!m.FiguresTaken) return;
  auto numbers = [](const Play& p) {
    std::set<int> n(p.Messages.begin(), p.Messages.end());
    std::string s;
    for (const int k : n) s += (s.empty() ? "" : " ") + std::to_string(k);
    return s;
  };
  if (numbers(m) != numbers(u)) {
    play.Fail(8, "messages [" + numbers(m) + "] in metric units, [" + numbers(u) + "] in US units");
  }
  for (std::string& fault : UnitSystemFaults(m.Figures, u.Figures))
    play.Fail(8, "first calculation: " + std::move(fault));
}

// The play whose windows had their options set through other values and back, against the same
// plant with them set directly: the same messages and the same figures of the first calculation.
void CompareOrderDesigns(Play& play, const Play& direct) {
  std::size_t at = 0;
  if (!direct.FiguresTaken) {
    play.FailFirst(7, "designed only with the options set through other values: set directly, " + direct.Outcome, at);
    return;
  }
  // (The messages of the walk are not compared: a value set on the way may ask a question.)
  if (play.CalcMessages != direct.CalcMessages) {
    auto numbers = [](const std::vector<int>& n) {
      std::string s;
      for (const int k : n) s += (s.empty() ? "" : " ") + std::to_string(k);
      return s;
    };
    play.FailFirst(7,
                   "messages of the calculation [" + numbers(play.CalcMessages) +
                       "] with the options set through other values, [" + numbers(direct.CalcMessages) +
                       "] set directly",
                   at);
  }
  for (std::string& fault : OrderDesignFaults(direct.Figures, play.Figures))
    play.FailFirst(7, "first calculation: " + std::move(fault), at);
}

// Every requirement typed into the treated-water window, a quarter of it.
std::string QuarterQuality(const std::string& text) {
  // type Frm_ExWaterQuality.Text1(N) "F", F of digits and points: read by hand, as the walk's
  // text is read so for every configuration played.
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = text.find(kQualityBox); at != std::string::npos; at = text.find(kQualityBox, at + 1)) {
    std::size_t k = at + kQualityBox.size();
    const std::size_t index = k;
    while (k < text.size() && isDigit(text[k])) ++k;
    if (k == index || text.compare(k, 3, ") \"") != 0) continue;
    k += 3;
    const std::size_t figure = k;
    while (k < text.size() && (isDigit(text[k]) || text[k] == '.')) ++k;
    if (k == figure || k == text.size() || text[k] != '"') continue;
    out.append(text, from, figure - from);
    out += Scaled(text.substr(figure, k - figure), 0.25);
    out += '"';
    from = k + 1;
    at = k;
  }
  out.append(text, from, std::string::npos);
  return out;
}

std::string Hex(std::uint32_t v) {
  static const char* digits = "0123456789abcdef";
  std::string s(8, '0');
  for (int k = 7; k >= 0; --k, v >>= 4) s[static_cast<std::size_t>(k)] = digits[v & 15];
  return s;
}

// The configuration's id: the road, the unit system and a hash of its choices by option and text.
std::string ConfigurationId(const std::string& road, const std::string& units,
                            const std::vector<std::pair<std::string, std::string>>& choices) {
  std::uint32_t h = 2166136261u;
  for (const auto& [option, value] : choices) {
    for (const char c : option + "=" + value + ";") {
      h ^= static_cast<unsigned char>(c);
      h *= 16777619u;
    }
  }
  return road + "." + units + "-" + Hex(h);
}

// Every value once and every pair of values of two options: each option's value is picked, as the
// walk meets it, to cover what no earlier play covered, first a value never played, then the most
// pairs with the values chosen before it on this walk; ties go by a fixed-seed sequence.
class PairwiseChooser : public Chooser {
 public:
  int Choose(const Point& point, const std::vector<std::pair<std::string, std::string>>& chosen) override {
    auto& known = known_[point.Name];
    std::vector<int> ids;
    ids.reserve(point.Values.size());
    for (const auto& v : point.Values) ids.push_back(known.emplace(v, Id(point.Name, v)).first->second);
    std::vector<std::pair<const std::string*, int>> before;
    before.reserve(chosen.size());
    for (const auto& [option, value] : chosen) before.emplace_back(&option, Id(option, value));
    double best = -1;
    int pick = 0;
    const std::uint32_t salt = random_();
    for (std::size_t k = 0; k < point.Values.size(); ++k) {
      const std::string& v = point.Values[k];
      const int id = ids[k];
      double score = singles_.contains({point.Name, v}) ? 0 : 1e6;
      for (const auto& [option, other] : before) {
        if (!pairs_.contains(Pair(*option, other, point.Name, id))) score += 1e3;
      }
      // Later options: the value with more pairs still open with the options met after it.
      const auto reached = reach_.find(id);
      for (const auto& [option, values] : known_) {
        if (option == point.Name || reached == reach_.end() || !reached->second.contains(option)) continue;
        for (const auto& [w, other] : values) {
          if (!pairs_.contains(Pair(option, other, point.Name, id))) score += 1;
        }
      }
      score += static_cast<double>((salt + k * 2654435761u) % 1000) / 1e4;
      if (score > best) {
        best = score;
        pick = static_cast<int>(k);
      }
    }
    return pick;
  }
  // The values of a play that no play covered before it.
  std::size_t NewValues(const std::vector<std::pair<std::string, std::string>>& choices) const {
    std::size_t fresh = 0;
    for (const auto& choice : choices) fresh += singles_.contains(choice) ? 0 : 1;
    return fresh;
  }
  std::size_t OpenValues() const {
    std::size_t open = 0;
    for (const auto& [option, values] : known_) {
      for (const auto& [v, id] : values) open += singles_.contains({option, v}) ? 0 : 1;
    }
    return open;
  }
  // Takes the choices of a play; the number of values and pairs it covered first.
  std::size_t Cover(const std::vector<std::pair<std::string, std::string>>& choices) {
    std::size_t fresh = 0;
    std::vector<int> ids;
    ids.reserve(choices.size());
    for (const auto& [option, value] : choices) ids.push_back(Id(option, value));
    for (std::size_t a = 0; a < choices.size(); ++a) {
      known_[choices[a].first].emplace(choices[a].second, ids[a]);
      if (singles_.insert(choices[a]).second) ++fresh;
      for (std::size_t b = a + 1; b < choices.size(); ++b) {
        reach_[ids[a]].insert(choices[b].first);
        if (pairs_.insert(Pair(choices[a].first, ids[a], choices[b].first, ids[b])).second) ++fresh;
      }
    }
    return fresh;
  }
  std::size_t OpenPairs() const {
    std::size_t open = 0;
    for (auto a = known_.begin(); a != known_.end(); ++a) {
      for (auto b = std::next(a); b != known_.end(); ++b) {
        for (const auto& [v, x] : a->second) {
          for (const auto& [w, y] : b->second) open += pairs_.contains(Pair(a->first, x, b->first, y)) ? 0 : 1;
        }
      }
    }
    return open;
  }

 private:
  // Each option's value by a number, given at its first meeting.
  int Id(const std::string& option, const std::string& value) {
    return ids_.emplace(std::pair{option, value}, static_cast<int>(ids_.size())).first->second;
  }
  // Two values of two options, the option first in the order of their names first (of one
  // option twice, the second value first).
  static std::pair<int, int> Pair(const std::string& a, int v, const std::string& b, int w) {
    return a < b ? std::pair{v, w} : std::pair{w, v};
  }
  std::map<std::pair<std::string, std::string>, int> ids_;
  std::map<std::string, std::map<std::string, int>> known_;  // by option, its values met
  std::set<std::pair<std::string, std::string>> singles_;
  std::set<std::pair<int, int>> pairs_;
  // The options met after a value in some play.
  std::map<int, std::set<std::string>> reach_;
  std::mt19937 random_{20261229u};
};

// One configuration by the values of some options (by their texts); every other option as the
// window holds it.
class GivenChooser : public Chooser {
 public:
  explicit GivenChooser(std::map<std::string, std::string> given) : given_(std::move(given)) {}
  int Choose(const Point& point, const std::vector<std::pair<std::string, std::string>>&) override {
    if (const auto it = given_.find(ShortOption(point.Name)); it != given_.end()) {
      const std::string& want = it->second;
      // "#2": the third value as the window lists it.
      if (want.size() > 1 && want[0] == '#' && std::all_of(want.begin() + 1, want.end(), ::isdigit)) {
        const int k = std::stoi(want.substr(1));
        if (k < static_cast<int>(point.Values.size())) return k;
      }
      // The value's text, or its beginning up to a blank ("Option8(0)" for "Option8(0) External ...").
      for (std::size_t k = 0; k < point.Values.size(); ++k) {
        if (point.Values[k] == want || point.Values[k].starts_with(want + " ")) return static_cast<int>(k);
      }
    }
    return point.Current >= 0 ? point.Current : 0;
  }

 private:
  std::map<std::string, std::string> given_;
};

// Any value, by a fixed-seed sequence (PLZ_OPTION_SEED=N: another fixed sequence, for a sample
// that replays none of the usual one's configurations).
class RandomChooser : public Chooser {
 public:
  RandomChooser() {
    if (const char* seed = std::getenv("PLZ_OPTION_SEED"); seed != nullptr && *seed != 0) {
      random_.seed(static_cast<std::mt19937::result_type>(std::strtoul(seed, nullptr, 10)));
    }
  }
  int Choose(const Point& point, const std::vector<std::pair<std::string, std::string>>&) override {
    return static_cast<int>(random_() % point.Values.size());
  }

 private:
  std::mt19937 random_{20261229u};
};

// Every configuration: the first play takes each option as the window holds it; each play then
// gives, for every option it met beyond the choices it was given, a play for each other value of
// that option with the options before it as they were.
class TreeChooser : public Chooser {
 public:
  explicit TreeChooser(std::vector<int> prefix) : prefix_(std::move(prefix)) {}
  int Choose(const Point& point, const std::vector<std::pair<std::string, std::string>>&) override {
    const std::size_t at = met_++;
    if (at < prefix_.size() && prefix_[at] < static_cast<int>(point.Values.size())) return prefix_[at];
    return point.Current >= 0 ? point.Current : 0;
  }

 private:
  std::vector<int> prefix_;
  std::size_t met_ = 0;
};

// Another chooser's picks over the values the road can play: a value once seen to take its window
// back a step (Play::BackAStep) is not offered again.
class PlayableChooser : public Chooser {
 public:
  PlayableChooser(Chooser& inner, const std::set<std::pair<std::string, std::string>>& cannot)
      : inner_(inner), cannot_(cannot) {}
  int Choose(const Point& point, const std::vector<std::pair<std::string, std::string>>& chosen) override {
    Point offered{point.Name, {}, -1};
    std::vector<int> from;
    for (std::size_t k = 0; k < point.Values.size(); ++k) {
      if (cannot_.contains({point.Name, point.Values[k]})) continue;
      if (static_cast<int>(k) == point.Current) offered.Current = static_cast<int>(from.size());
      offered.Values.push_back(point.Values[k]);
      from.push_back(static_cast<int>(k));
    }
    if (offered.Values.empty()) return inner_.Choose(point, chosen);
    return from[static_cast<std::size_t>(inner_.Choose(offered, chosen))];
  }

 private:
  Chooser& inner_;
  const std::set<std::pair<std::string, std::string>>& cannot_;
};

struct Outcome {
  std::string Id;
  Play Played;
};

}  // namespace

std::vector<std::map<std::string, std::string>> ReadGivenConfigurations(const std::filesystem::path& file,
                                                                        const std::string& road) {
  std::vector<std::map<std::string, std::string>> given;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    line = core::TrimText(line);
    if (line.empty() || line[0] == '#') continue;
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos || line.substr(0, blank) != road) continue;
    std::map<std::string, std::string> values;
    std::string rest = line.substr(blank + 1);
    for (std::size_t from = 0; from <= rest.size();) {
      std::size_t to = rest.find(';', from);
      if (to == std::string::npos) to = rest.size();
      const std::string pair = core::TrimText(rest.substr(from, to - from));
      if (const std::size_t eq = pair.find('='); eq != std::string::npos) {
        values[core::TrimText(pair.substr(0, eq))] = core::TrimText(pair.substr(eq + 1));
      }
      from = to + 1;
    }
    given.push_back(std::move(values));
  }
  return given;
}

std::vector<KnownFailure> ReadKnownFailures(const std::filesystem::path& file) {
  std::vector<KnownFailure> known;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    line = core::TrimText(line);
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    KnownFailure k;
    words >> k.Property >> k.Id;
    std::getline(words, k.Reason);
    k.Reason = core::TrimText(k.Reason);
    if (k.Property > 0 && !k.Id.empty()) known.push_back(k);
  }
  return known;
}

int PlayOptionSpace(const OptionRoad& road, Sampling sampling, const std::vector<KnownFailure>& known,
                    std::size_t limit, std::ostream& out) {
  std::vector<Outcome> outcomes;
  std::set<std::string> played;
  // The values that took their window back a step: the road cannot play them.
  std::set<std::pair<std::string, std::string>> cannotPlay;
  // One configuration: the unit system picked as the first option, then the walk's.
  // The number boxes at the edges of their range: in the random and whole samples, and where a
  // given configuration names them (each a play of its own: the sample of every run would grow by
  // a play a box).
  bool offerEdges = sampling == Sampling::Random || sampling == Sampling::All || sampling == Sampling::Estimate;
  // The orders of choices and the other unit system: in every sample but that of every run (each
  // value once), where a given configuration names them.
  bool offerOrders = sampling != Sampling::Each;
  // The options of the design-parameter dialogs likewise (their optimisations each cost many
  // calculations).
  bool offerDialogs = sampling != Sampling::Each;
  // The time between regenerations likewise (a value of its own would change the sample of every
  // run: its configurations are those whose failures are listed).
  bool offerRunTime = sampling != Sampling::Each;
  // twinOf: the play whose plant this one designs again to the first results, typed in the other
  // unit system (otherUnits) or with its options set directly.
  std::function<Outcome(Chooser&, const Play*, bool, bool)> playWith;
  playWith = [&](Chooser& picks, const Play* twinOf, bool otherUnits, bool edits) -> Outcome {
    const bool firstOnly = twinOf != nullptr;
    PlayableChooser chooser(picks, cannotPlay);
    Point units{"Units", {}, 0};
    for (const auto& [system, values] : road.Units) units.Values.push_back(system);
    const int u = chooser.Choose(units, {});
    const auto& [system, values] = road.Units[static_cast<std::size_t>(u)];
    int feedAtLimit = 0;  // 1 at the most salts the feed window takes, 2 above it
    std::vector<std::pair<std::string, std::string>> before{{"Units", system}};
    units.Current = u;
    std::vector<Point> points{units};
    // The feed as typed, softer or harder: calcium and chloride scaled alike, so that it stays balanced.
    std::map<std::string, std::string> typed = values;
    // Or salted up to the most the feed-water window takes, or just above it (to be refused).
    const bool metric = system == "metric";
    const std::string asTyped = SubstituteValues(road.Text, values);
    std::optional<std::string> atMost = FeedWithSalts(asTyped, MostFeedSalts(metric), metric);
    std::optional<std::string> aboveMost = FeedWithSalts(asTyped, MostFeedSalts(metric) * (1 + kAboveLimit), metric);
    const bool scaled = values.contains("CA") && values.contains("CL");
    if (scaled || (atMost && aboveMost)) {
      Point feed{"Feed", {"as typed"}, 0};
      if (scaled) feed.Values.insert(feed.Values.end(), {"Ca and Cl less a third", "Ca and Cl doubled"});
      if (atMost && aboveMost)
        feed.Values.insert(feed.Values.end(), {std::string(kSaltsAtMost), std::string(kSaltsAbove)});
      feed.Current = chooser.Choose(feed, before);
      static const core::NumberSeparators seps = core::SeparatorsFor('.');
      const double ca = scaled ? core::ReadNumber(values.at("CA"), seps).value_or(0) : 0.0;
      const double cl = scaled ? core::ReadNumber(values.at("CL"), seps).value_or(0) : 0.0;
      // The same equivalents off or on both sides.
      const std::string& chosen = feed.Values[static_cast<std::size_t>(feed.Current)];
      const double step = chosen == "Ca and Cl less a third" ? -std::min(ca, cl) / 3
                          : chosen == "Ca and Cl doubled"    ? std::min(ca, cl)
                                                             : 0.0;
      if (scaled) {
        typed["CA"] = Scaled(values.at("CA"), (ca + step) / (ca == 0 ? 1 : ca));
        typed["CL"] = Scaled(values.at("CL"), (cl + step) / (cl == 0 ? 1 : cl));
      }
      feedAtLimit = chosen == kSaltsAtMost ? 1 : chosen == kSaltsAbove ? 2 : 0;
      before.emplace_back(feed.Name, chosen);
      points.push_back(feed);
    }
    std::string text = feedAtLimit == 1 ? *atMost : feedAtLimit == 2 ? *aboveMost : SubstituteValues(road.Text, typed);
    // The treated water asked as typed, or four times purer.
    if (text.find(kQualityBox) != std::string::npos) {
      Point quality{"Treated water", {"as typed", "a quarter"}, 0};
      quality.Current = chooser.Choose(quality, before);
      if (quality.Current == 1) text = QuarterQuality(text);
      before.emplace_back(quality.Name, quality.Values[static_cast<std::size_t>(quality.Current)]);
      points.push_back(quality);
    }
    // The time between regenerations as typed, or a day or four hours: a longer run raises the
    // resin the load needs, a shorter one leaves more of it to the flow check's own volume.
    if (const std::optional<std::string> typedRun = TypedRunTime(text); offerRunTime && typedRun) {
      Point run{std::string(kRunTimePoint), {std::string(kRunTimeAsTyped)}, 0};
      for (const auto& [hours, name] : kRunTimes) {
        if (Scaled(*typedRun, 1) != hours) run.Values.push_back(name);
      }
      run.Current = chooser.Choose(run, before);
      if (run.Current > 0) {
        const std::string& name = run.Values[static_cast<std::size_t>(run.Current)];
        const auto hours =
            std::find_if(std::begin(kRunTimes), std::end(kRunTimes), [&](const auto& r) { return name == r.second; });
        text = WithRunTime(text, hours->first);
      }
      before.emplace_back(run.Name, run.Values[static_cast<std::size_t>(run.Current)]);
      points.push_back(run);
    }
    // Property 7: the options of every window also set through their other values and back.
    Point orders{std::string(kOrdersPoint), {std::string(kOrdersAsSet), "each through its other values and back"}, 0};
    if (offerOrders && !firstOnly) {
      orders.Current = chooser.Choose(orders, before);
      before.emplace_back(orders.Name, orders.Values[static_cast<std::size_t>(orders.Current)]);
      points.push_back(orders);
    }
    // Property 8: the same plant in the other unit system, to its first calculation's results.
    bool compareUnits = false;
    if (offerOrders && road.Units.size() == 2 && !firstOnly && sampling != Sampling::Estimate) {
      Point twin{std::string(kUnitsPoint), {std::string(kUnitsNotCompared), "compared"}, 0};
      twin.Current = chooser.Choose(twin, before);
      compareUnits = twin.Current == 1;
      before.emplace_back(twin.Name, twin.Values[static_cast<std::size_t>(twin.Current)]);
      points.push_back(twin);
    }
    struct BoxEdge {
      TypedBox Box;
      std::size_t Edge = 0;
      std::optional<WindowLimits> Limits;
    };
    std::optional<BoxEdge> edge;
    // (Not with a feed at the window's limit of salts: a box of the analysis beyond it would be
    // refused for the salts.)
    if (offerEdges && feedAtLimit == 0) {
      const std::vector<TypedBox> boxes = TypedBoxes(text);
      if (!boxes.empty()) {
        Point figures{std::string(kEdgesPoint), {std::string(kEdgesAsTyped), "one box at an edge of its range"}, 0};
        figures.Current = chooser.Choose(figures, before);
        before.emplace_back(figures.Name, figures.Values[static_cast<std::size_t>(figures.Current)]);
        points.push_back(figures);
        if (figures.Current == 1) {
          Point box{"Box", {}, 0};
          for (const TypedBox& b : boxes) box.Values.push_back(b.Name);
          box.Current = chooser.Choose(box, before);
          before.emplace_back(box.Name, box.Values[static_cast<std::size_t>(box.Current)]);
          points.push_back(box);
          const TypedBox& edgeBox = boxes[static_cast<std::size_t>(box.Current)];
          std::optional<WindowLimits> limits = WindowLimitsOf(edgeBox.Box, road.Name, metric);
          Point figure{"Figure", EdgeFiguresOf(limits), 0};
          figure.Current = chooser.Choose(figure, before);
          const std::string& chosen = figure.Values[static_cast<std::size_t>(figure.Current)];
          before.emplace_back(figure.Name, chosen);
          points.push_back(figure);
          edge = BoxEdge{edgeBox, EdgeOf(chosen), std::move(limits)};
          text = WithEdgeFigure(text, edge->Box, edge->Edge, edge->Limits);
        }
      }
    }
    std::vector<std::string> converted;
    if (twinOf != nullptr && otherUnits) {
      // The figures of the other play converted to the units the windows show beside their boxes
      // in this system (a walk reads them first).
      const Play unitsWalk = PlayOne(road.Name + "." + system, text, chooser, before, true, false);
      text = ConvertedWalk(twinOf->Text, twinOf->TypedUnits, text, unitsWalk.TypedUnits, system != "metric", converted);
    }
    Play play = PlayOne(road.Name + "." + system, text, chooser, before, sampling == Sampling::Estimate,
                        edits && !firstOnly, [&](Play& p) {
                          p.Orders = orders.Current == 1;
                          p.DialogOptions = offerDialogs;
                          p.FirstOnly = firstOnly;
                          if (twinOf != nullptr && otherUnits) {
                            p.TwinDialog = &twinOf->DialogFigures;
                            p.TwinToUs = system != "metric";
                          }
                        });
    play.Text = text;
    for (std::string& c : converted) play.Answers.push_back(std::move(c));
    if (feedAtLimit > 0) ExpectSaltsLimit(play, feedAtLimit == 2);
    if (edge) ExpectEdge(play, edge->Box, edge->Edge, edge->Limits);
    if (!play.BackAStep.first.empty()) cannotPlay.insert(play.BackAStep);
    play.Points.insert(play.Points.begin(), points.begin(), points.end());
    std::vector<std::pair<std::string, std::string>> walk;
    for (auto it = play.Choices.begin() + 1; it != play.Choices.end(); ++it) {
      if (!IsDefaultOfLaterPoint(*it)) walk.push_back(*it);
    }
    if (compareUnits && !play.WalkOnly) {
      // The same values, by their place in each option, in the other system.
      std::map<std::string, std::string> same;
      for (const Point& p : play.Points) {
        if (p.Current >= 0) same[ShortOption(p.Name)] = "#" + std::to_string(p.Current);
      }
      same["Units"] = "#" + std::to_string(1 - u);
      same[std::string(kOrdersPoint)] = "#0";
      GivenChooser twinChooser(same);
      const Outcome other = playWith(twinChooser, &play, true, false);
      play.Answers.push_back("the same plant in the other unit system (" + other.Id + "): " + other.Played.Outcome);
      for (const std::string& a : other.Played.Answers) {
        if (a.starts_with("typed ") || a.starts_with("no conversion ")) play.Answers.push_back("  " + a);
      }
      CompareUnitSystems(play, system == "metric", other.Played);
    }
    if (orders.Current == 1 && !play.WalkOnly && play.FiguresTaken) {
      // The same plant with each window's options set directly: the same design.
      std::map<std::string, std::string> same;
      for (const Point& p : play.Points) {
        if (p.Current >= 0) same[ShortOption(p.Name)] = "#" + std::to_string(p.Current);
      }
      GivenChooser directChooser(same);
      const Outcome direct = playWith(directChooser, &play, false, false);
      play.Answers.push_back("the same plant with its options set directly (" + direct.Id +
                             "): " + direct.Played.Outcome);
      CompareOrderDesigns(play, direct.Played);
    }
    return {ConfigurationId(road.Name, system, walk), std::move(play)};
  };
  // The configurations that found a fault, played first in every sample.
  for (const auto& given : sampling == Sampling::Estimate ? decltype(road.Given){} : road.Given) {
    GivenChooser chooser(given);
    struct Back {
      bool& flag;
      bool was;
      ~Back() { flag = was; }
    } backEdges{offerEdges, offerEdges}, backOrders{offerOrders, offerOrders}, backDialogs{offerDialogs, offerDialogs},
        backRunTime{offerRunTime, offerRunTime};
    offerRunTime = offerRunTime || given.contains(std::string(kRunTimePoint));
    offerEdges = offerEdges || given.contains(std::string(kEdgesPoint));
    offerOrders = offerOrders || given.contains(std::string(kOrdersPoint)) || given.contains(std::string(kUnitsPoint));
    offerDialogs = offerDialogs || std::any_of(given.begin(), given.end(), [](const auto& option) {
                     return option.first.starts_with(kDialogPrefix);
                   });
    Outcome o = playWith(chooser, nullptr, false, true);
    if (played.insert(o.Id).second) outcomes.push_back(std::move(o));
  }
  if (sampling == Sampling::Estimate) {
    // The mean over random walks of the product of the number of values of each option met: the
    // expected number of configurations (each walk's product weighs it by how likely it is).
    RandomChooser chooser;
    double sum = 0;
    std::size_t walks = 0;
    for (; walks < limit; ++walks) {
      Outcome o = playWith(chooser, nullptr, false, true);
      double product = 1;
      for (const Point& p : o.Played.Points) product *= static_cast<double>(p.Values.size());
      sum += product;
    }
    // (A space beyond what a whole number holds is written with its exponent.)
    const double mean = sum / static_cast<double>(walks ? walks : 1);
    std::ostringstream about;
    if (mean < 1e15) {
      about << static_cast<long long>(mean);
    } else {
      about.precision(2);
      about << mean;
    }
    out << road.Name << ": about " << about.str() << " configurations (estimated from " << walks << " random walks)\n";
    return 0;
  }
  if (sampling == Sampling::Pairwise || sampling == Sampling::Each) {
    PairwiseChooser chooser;
    for (const Outcome& o : outcomes) chooser.Cover(o.Played.Choices);
    int idle = 0;
    // Until three plays running cover nothing new: no pair, or with Each no value.
    while (outcomes.size() < limit && idle < 3) {
      Outcome o = playWith(chooser, nullptr, false, sampling != Sampling::Each);
      const std::size_t values = chooser.NewValues(o.Played.Choices);
      const std::size_t fresh = chooser.Cover(o.Played.Choices);
      const bool gained = sampling == Sampling::Each ? values > 0 : fresh > 0;
      idle = gained ? 0 : idle + 1;
      if (!gained || !played.insert(o.Id).second) continue;
      outcomes.push_back(std::move(o));
    }
    out << "values of an option met in no play: " << chooser.OpenValues() << "\n";
    out << "pairs of two options' values met in no play (values never offered together): " << chooser.OpenPairs()
        << "\n";
  } else if (sampling == Sampling::Random) {
    RandomChooser chooser;
    // A bound on the plays: values drawn again give a configuration played already.
    for (std::size_t plays = 0; outcomes.size() < limit && plays < 4 * limit; ++plays) {
      Outcome o = playWith(chooser, nullptr, false, true);
      if (played.insert(o.Id).second) outcomes.push_back(std::move(o));
    }
  } else {
    std::vector<std::vector<int>> todo{{}};
    while (!todo.empty() && outcomes.size() < limit) {
      std::vector<int> prefix = std::move(todo.back());
      todo.pop_back();
      TreeChooser chooser(prefix);
      Outcome o = playWith(chooser, nullptr, false, true);
      const auto& points = o.Played.Points;
      for (std::size_t at = points.size(); at-- > prefix.size();) {
        for (int v = static_cast<int>(points[at].Values.size()) - 1; v >= 0; --v) {
          if (v == points[at].Current) continue;
          std::vector<int> next;
          for (std::size_t k = 0; k < at; ++k) next.push_back(points[k].Current);
          next.push_back(v);
          todo.push_back(std::move(next));
        }
      }
      if (!played.insert(o.Id).second) continue;
      outcomes.push_back(std::move(o));
    }
    if (!todo.empty()) out << "stopped at " << limit << " configurations with " << todo.size() << " more to play\n";
  }
  // The report: each configuration, then the counts per property.
  std::map<int, int> failedBy;
  std::vector<std::string> fresh;
  std::set<std::pair<int, std::string>> failing;
  for (const Outcome& o : outcomes) {
    std::string choices;
    for (const auto& [option, value] : o.Played.Choices) {
      choices += (choices.empty() ? "" : ", ") + ShortOption(option) + "=" + value;
    }
    out << o.Id << ": " << o.Played.Outcome << "\n  " << choices << "\n";
    for (const std::string& a : o.Played.Answers) out << "  answered: " << a << "\n";
    for (const auto& [property, details] : o.Played.Failures) {
      ++failedBy[property];
      failing.insert({property, o.Id});
      const bool isKnown = std::any_of(known.begin(), known.end(),
                                       [&](const KnownFailure& k) { return k.Property == property && k.Id == o.Id; });
      for (const std::string& d : details) {
        out << "  property " << property << (isKnown ? " (known)" : "") << ": " << d << "\n";
      }
      if (!isKnown) fresh.push_back("property " + std::to_string(property) + " " + o.Id);
    }
  }
  std::vector<std::string> mended;
  for (const KnownFailure& k : known) {
    if (played.contains(k.Id) && !failing.contains({k.Property, k.Id})) {
      mended.push_back(std::to_string(k.Property) + " " + k.Id + " " + k.Reason);
    }
  }
  out << "\n" << road.Name << ": " << outcomes.size() << " configurations played\n";
  for (const int property : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
    out << "  property " << property << ": " << failedBy[property] << " failed\n";
  }
  for (const std::string& m : mended) out << "known to fail, passes now (take it off the list): " << m << "\n";
  for (const std::string& f : fresh) out << "new failure: " << f << "\n";
  return fresh.empty() ? 0 : 1;
}

}  // namespace plz::scenario
