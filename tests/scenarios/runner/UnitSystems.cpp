#include "UnitSystems.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

#include "BoxRanges.h"
#include "ResultWindows.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Text.h"
#include "ui/Ui.h"

namespace plz::scenario {

namespace {

constexpr std::size_t kMaxFaults = 6;
// The figures typed in the other system are converted to four digits (440.3 gpm for 100 m3/h), and
// the vessels each system offers come in its own steps (2,650 mm or 9 ft): the figures that follow
// from them may differ by that much.
constexpr double kTypedRounding = 0.05;

// A metric unit in its US counterpart, as the program converts them: one metric unit in US units.
constexpr double kFactors[] = {
    264.172,     // m3 in US gallons
    35.3147,     // m3 in cubic feet
    0.264172,    // litres in US gallons
    0.0353147,   // litres in cubic feet
    4.40287,     // m3/h in gpm
    0.408734,    // m/h in gpm/ft2
    2.20462,     // kg in lbs
    0.00220462,  // g in lbs
    0.0624280,   // g/l in lbs/ft3
    3.28084,     // m in ft
    0.0393701,   // mm in inches
    0.00328084,  // mm in ft
    14.5038,     // bar in psi
    0.145038,    // kPa in psi
    10.7639,     // m2 in ft2
    50.0,        // meq/l in ppm as CaCO3
    21.8,        // eq/l in kgr/ft3 as CaCO3
    0.0584178,   // mg/l in grains per gallon
    2.92,        // meq/l in grains per gallon as CaCO3
};

struct FigureAndDecimals {
  double Value = 0;
  int Decimals = 0;
};

std::optional<FigureAndDecimals> ReadFigure(const std::string& text) {
  static const core::NumberSeparators seps = core::SeparatorsFor('.');
  const std::string t = core::TrimText(text);
  if (t.empty()) return std::nullopt;
  for (const char c : t) {
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ',' || c == '-' || c == '+'))
      return std::nullopt;
  }
  const auto v = core::ReadNumber(t, seps);
  if (!v) return std::nullopt;
  const std::size_t point = t.find('.');
  return FigureAndDecimals{*v, point == std::string::npos ? 0 : static_cast<int>(t.size() - point - 1)};
}

// A unit as a window writes it, without blanks and brackets, in lower case.
std::string Spelt(const std::string& unit) {
  std::string out;
  for (const char c : unit) {
    if (c == ' ' || c == '(' || c == ')' || c == '[' || c == ']') continue;
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

struct Conversion {
  const char* Metric;
  const char* Us;
  double Factor;  // one metric unit in US units
  double Offset = 0;
};

// The units of the boxes the roads type, as the windows show them in each system. A level in g/l
// is in lbs/ft3 as the program converts levels and their limits (0.062, not 0.0624): 150 g/l is
// 9.3 lbs/ft3 there, and 9.364 lies beyond the 150 g/l the metric limits take.
const Conversion kConversions[] = {
    {"m3/h", "gpm", 4.40287},     {"m³/h", "gpm", 4.40287},      {"°c", "°f", 1.8, 32},
    {"c", "f", 1.8, 32},          {"m3", "gals", 264.172},       {"m3", "gal", 264.172},
    {"m3", "ft3", 35.3147},       {"l", "ft3", 0.0353147},       {"l", "gals", 0.264172},
    {"mm", "inch", 0.0393701},    {"mm", "in", 0.0393701},       {"mm", "ft", 0.00328084},
    {"m", "ft", 3.28084},         {"bar", "psi", 14.5038},       {"m/h", "gpm/ft2", 0.408734},
    {"g/l", "lbs/ft3", 0.062000}, {"g/lr", "lbs/ft3", 0.062000}, {"kg", "lbs", 2.20462},
    {"g/h", "lbs/h", 0.00220462}, {"kg/h", "lbs/h", 2.20462},    {"meq/l", "ppmcaco3", 50},
    {"meq/l", "ppmascaco3", 50},  {"m3/d", "gpd", 264.172},      {"m2", "ft2", 10.7639},
    {"mg/l", "ppm", 1},           {"liters", "gals", 0.264172},  {"liters", "gal", 0.264172},
    {"l", "gal", 0.264172},       {"m3/h", "gph", 264.172},      {"m/h", "gpm/ft\xC2\xB2", 0.408734},
};

// Whether a unit, as spelt, is one the conversions know or one the same in both systems.
bool Known(const std::string& n) {
  // Every name, gathered once: each caption beside a box is asked about after each step.
  static const std::unordered_set<std::string_view> kKnown = [] {
    std::unordered_set<std::string_view> known = {
        "%",   "min", "minutes", "h",     "hrs",   "hours", "d",     "days",       "bv",      "bv/h",
        "ppm", "ppb", "mg/l",    "µs/cm", "us/cm", "ms/cm", "meq/l", "ppmascaco3", "ppmcaco3"};
    for (const Conversion& c : kConversions) {
      known.insert(c.Metric);
      known.insert(c.Us);
    }
    return known;
  }();
  return kKnown.contains(n);
}

// The unit of a caption: the whole caption, or its first word ("g/l as 100%, based on Na-form"),
// where that is a unit; empty otherwise.
std::string Normal(const std::string& caption) {
  if (const std::string whole = Spelt(caption); Known(whole)) return whole;
  const std::string trimmed = core::TrimText(caption);
  if (const std::string first = Spelt(trimmed.substr(0, trimmed.find(' '))); Known(first)) return first;
  return {};
}

bool IsUnit(const std::string& caption) { return !Normal(caption).empty(); }

// The factor and offset from a metric unit to a US one; 1 and 0 for the same unit.
std::optional<std::pair<double, double>> Between(const std::string& metric, const std::string& us) {
  const std::string m = Normal(metric);
  const std::string u = Normal(us);
  if (m == u) return std::pair{1.0, 0.0};
  for (const Conversion& c : kConversions) {
    if (m == c.Metric && u == c.Us) return std::pair{c.Factor, c.Offset};
  }
  return std::nullopt;
}

}  // namespace

namespace {

// A label of a window that shows a text, read once for the units of all the window's cells.
struct ShownLabel {
  const ui::Label* Label;
  const ui::Control* Container;
  int Left, Top, Width, Height;
  std::string Trimmed;  // never empty
  // For the headers (ShownLabels with `headers`): the place on the form, and whether it reads as a figure.
  int FormLeft = 0, FormTop = 0;
  bool Figure = false;
};

std::pair<int, int> OnForm(const ui::Control& c);

std::vector<ShownLabel> ShownLabels(const ui::Form& form, bool headers) {
  std::vector<ShownLabel> labels;
  for (const ui::Control* c : form.Controls()) {
    const auto* label = dynamic_cast<const ui::Label*>(c);
    if (label == nullptr || !c->Showing()) continue;
    std::string trimmed = core::TrimText(label->Caption());
    if (trimmed.empty()) continue;
    ShownLabel& l = labels.emplace_back(
        ShownLabel{label, c->Container(), c->Left(), c->Top(), c->Width(), c->Height(), std::move(trimmed)});
    if (headers) {
      std::tie(l.FormLeft, l.FormTop) = OnForm(*c);
      l.Figure = ReadFigure(l.Trimmed).has_value();
    }
  }
  return labels;
}

std::string UnitBesideAmong(const std::vector<ShownLabel>& labels, const ui::Control& box) {
  const ShownLabel* best = nullptr;
  const ui::Control* container = box.Container();
  const int left = box.Left();
  const int width = box.Width();
  const int top = box.Top();
  const int height = box.Height();
  for (const ShownLabel& l : labels) {
    if (l.Container != container) continue;
    if (l.Left < left + width / 2 || std::abs((l.Top + l.Height / 2) - (top + height / 2)) > height / 2 + 30) continue;
    if (best == nullptr || l.Left < best->Left) best = &l;
  }
  // The nearest text right of the box is its unit only where it reads as one (not a figure or the
  // word of the next column).
  return best == nullptr || !IsUnit(best->Label->Caption()) ? std::string() : best->Trimmed;
}

}  // namespace

std::string UnitBeside(const ui::Form& form, const ui::Control& box) {
  return UnitBesideAmong(ShownLabels(form, false), box);
}

std::optional<std::string> ConvertedFigure(const std::string& figure, const std::string& unitFrom,
                                           const std::string& unitTo, bool toUs) {
  const std::string from = Normal(unitFrom);
  const std::string to = Normal(unitTo);
  if (from == to) return figure;
  const auto v = ReadFigure(figure);
  if (!v) return std::nullopt;
  for (const Conversion& c : kConversions) {
    if (from != (toUs ? c.Metric : c.Us) || to != (toUs ? c.Us : c.Metric)) continue;
    const double out = toUs ? v->Value * c.Factor + c.Offset : (v->Value - c.Offset) / c.Factor;
    // Four significant digits, as an engineer types a converted figure.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4g", out);
    std::string s = buffer;
    if (s.find('e') != std::string::npos) {
      std::snprintf(buffer, sizeof buffer, "%.0f", out);
      s = buffer;
    }
    return s;
  }
  return std::nullopt;
}

std::string ConvertedWalk(const std::string& from, const std::map<std::string, std::string>& fromUnits,
                          const std::string& to, const std::map<std::string, std::string>& toUnits, bool toUs,
                          std::vector<std::string>& notes) {
  const std::vector<TypedBox> a = TypedBoxes(from);
  const std::vector<TypedBox> b = TypedBoxes(to);
  std::string out = to;
  std::map<std::string, int> turns;
  std::vector<std::pair<const TypedBox*, std::string>> replace;
  for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
    if (!ui::text::EqualNoCase(a[k].Box, b[k].Box)) break;
    const std::string key = ui::text::Lower(a[k].Box) + "#" + std::to_string(++turns[ui::text::Lower(a[k].Box)]);
    if (a[k].Figure != b[k].Figure) continue;
    const auto uf = fromUnits.find(key);
    const auto ut = toUnits.find(key);
    if (uf == fromUnits.end() || ut == toUnits.end()) continue;
    const auto figure = ConvertedFigure(a[k].Figure, uf->second, ut->second, toUs);
    if (!figure) {
      notes.push_back("no conversion from \"" + uf->second + "\" to \"" + ut->second + "\" for " + a[k].Box);
      continue;
    }
    if (*figure == b[k].Figure) continue;
    notes.push_back("typed " + *figure + " " + ut->second + " into " + b[k].Box + " for " + a[k].Figure + " " +
                    uf->second);
    replace.emplace_back(&b[k], *figure);
  }
  for (auto it = replace.rbegin(); it != replace.rend(); ++it)
    out.replace(it->first->At, it->first->Length, it->second);
  return out;
}

std::map<std::string, ResultCell> BoxFigures(const ui::Form& form) {
  std::map<std::string, ResultCell> boxes;
  const std::vector<ShownLabel> labels = ShownLabels(form, false);
  for (const ui::Control* c : form.Controls()) {
    const auto* box = dynamic_cast<const ui::TextBox*>(c);
    if (box == nullptr || !c->Usable() || !ReadFigure(box->Text())) continue;
    boxes[form.Name() + "." + c->FullName()] = {core::TrimText(box->Text()), UnitBesideAmong(labels, *c)};
  }
  return boxes;
}

void TypeConverted(ui::Form& form, const std::map<std::string, ResultCell>& from, bool toUs,
                   std::vector<std::string>& notes) {
  for (ui::Control* c : form.Controls()) {
    auto* box = dynamic_cast<ui::TextBox*>(c);
    if (box == nullptr || !c->Usable()) continue;
    const std::string name = form.Name() + "." + c->FullName();
    const auto it = from.find(name);
    if (it == from.end()) continue;
    const std::string unit = UnitBeside(form, *c);
    // A box whose unit the window does not show beside it keeps the figure it offers.
    if (unit.empty() || it->second.Unit.empty()) continue;
    const auto figure = ConvertedFigure(it->second.Text, it->second.Unit, unit, toUs);
    if (!figure) {
      const std::string note = "no conversion from \"" + it->second.Unit + "\" to \"" + unit + "\" for " + name;
      if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
      continue;
    }
    const auto now = ReadFigure(box->Text());
    const auto want = ReadFigure(*figure);
    if (now && want && now->Value == want->Value) continue;
    if (form.ActiveControl() != box && !box->SetFocus()) continue;
    const std::string note =
        "typed " + *figure + " " + unit + " into " + name + " for " + it->second.Text + " " + it->second.Unit;
    if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
    box->UserType(*figure);
  }
}

std::string HeaderUnit(const std::string& caption) {
  if (const std::string whole = Normal(caption); !whole.empty()) return core::TrimText(caption);
  // A bracketed part ("Flow (m3/h)", "[min]"), else a word of its own ("Volume m3").
  for (const auto& [open, close] : {std::pair{'(', ')'}, std::pair{'[', ']'}}) {
    const std::size_t from = caption.find(open);
    const std::size_t to = from == std::string::npos ? std::string::npos : caption.find(close, from);
    if (to != std::string::npos && IsUnit(caption.substr(from + 1, to - from - 1)))
      return core::TrimText(caption.substr(from + 1, to - from - 1));
  }
  std::string word;
  for (std::size_t k = 0; k <= caption.size(); ++k) {
    const char c = k < caption.size() ? caption[k] : ' ';
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
      if (IsUnit(word)) return word;
      word.clear();
    } else {
      word += c;
    }
  }
  return {};
}

namespace {

// A control's place on the form: its own, plus that of each frame it stands in.
std::pair<int, int> OnForm(const ui::Control& c) {
  int left = c.Left();
  int top = c.Top();
  int depth = 0;
  for (const ui::Control* in = c.Container(); in != nullptr && depth < 16; in = in->Container(), ++depth) {
    left += in->Left();
    top += in->Top();
  }
  return {left, top};
}

// Whether `outer` is the container of `c` or one that holds it (the form: none).
bool Encloses(const ui::Control* outer, const ui::Control& c) {
  int depth = 0;
  for (const ui::Control* in = c.Container(); depth < 16; in = in == nullptr ? nullptr : in->Container(), ++depth) {
    if (in == outer) return true;
    if (in == nullptr) return false;
  }
  return false;
}

}  // namespace

namespace {

std::string UnitAboveAmong(const std::vector<ShownLabel>& labels, const ui::Control& cell) {
  const ShownLabel* best = nullptr;
  const auto [cellLeft, cellTop] = OnForm(cell);
  const int middle = cellLeft + cell.Width() / 2;
  for (const ShownLabel& l : labels) {
    // The figures of the rows above it in its column are no header.
    if (l.Label == &cell || l.Figure || !Encloses(l.Container, cell)) continue;
    if (l.FormTop + l.Height / 2 >= cellTop || l.FormLeft > middle || l.FormLeft + l.Width < middle) continue;
    if (best == nullptr || l.FormTop > best->FormTop) best = &l;
  }
  return best == nullptr ? std::string() : HeaderUnit(best->Label->Caption());
}

}  // namespace

std::string UnitAbove(const ui::Form& form, const ui::Control& cell) {
  return UnitAboveAmong(ShownLabels(form, true), cell);
}

std::map<std::string, ResultCell> ResultFigures(ui::Ui& ui) {
  std::map<std::string, ResultCell> cells;
  for (ui::Form* form : ui.Forms()) {
    if (!form->Loaded() || !IsResultWindow(*form)) continue;
    const std::vector<ShownLabel> labels = ShownLabels(*form, true);
    for (const ui::Control* c : form->Controls()) {
      if (!c->Showing()) continue;
      std::string text;
      if (const auto* label = dynamic_cast<const ui::Label*>(c)) {
        text = label->Caption();
      } else if (const auto* box = dynamic_cast<const ui::TextBox*>(c)) {
        text = box->Text();
      } else {
        continue;
      }
      std::string unit = UnitBesideAmong(labels, *c);
      // A column of a table under one header: the unit the header names.
      if (unit.empty() && ReadFigure(text)) unit = UnitAboveAmong(labels, *c);
      cells[form->Name() + "." + c->FullName()] = {std::move(text), std::move(unit)};
    }
  }
  return cells;
}

namespace {

// Half the step a figure is shown in: of its last digit, or of a quarter where a figure of two
// decimals falls on one (the regeneration times, rounded to the quarter hour).
double HalfStep(double v, int decimals) {
  const double quarters = v * 4;
  if (decimals == 2 && std::abs(quarters - std::round(quarters)) < 1e-9) return 0.125;
  return 0.5 * std::pow(10.0, -decimals);
}

bool Near(double a, int decimalsA, double b, int decimalsB, double f, double offset) {
  const double ua = HalfStep(a, decimalsA);
  const double ub = HalfStep(b, decimalsB);
  const double want = a * f + offset;
  return std::abs(b - want) <= ub + std::abs(f) * ua + kTypedRounding * std::max(std::abs(b), std::abs(want));
}

}  // namespace

bool FiguresAgree(double a, int decimalsA, double b, int decimalsB) {
  auto near = [&](double f, double offset) { return Near(a, decimalsA, b, decimalsB, f, offset); };
  if (near(1, 0)) return true;
  // Degrees Celsius in Fahrenheit.
  if (near(1.8, 32)) return true;
  for (const double f : kFactors) {
    if (near(f, 0) || near(1 / f, 0)) return true;
  }
  return false;
}

std::vector<std::string> UnitSystemFaults(const std::map<std::string, ResultCell>& metric,
                                          const std::map<std::string, ResultCell>& us) {
  std::vector<std::string> faults;
  for (const auto& [cell, m] : metric) {
    if (faults.size() >= kMaxFaults) break;
    const auto it = us.find(cell);
    const ResultCell u = it == us.end() ? ResultCell{} : it->second;
    const auto fm = ReadFigure(m.Text);
    const auto fu = ReadFigure(u.Text);
    if (!fm && !fu) continue;
    const std::string what = cell + " shows \"" + core::TrimText(m.Text) + (m.Unit.empty() ? "" : " " + m.Unit) +
                             "\" in metric units, \"" + core::TrimText(u.Text) + (u.Unit.empty() ? "" : " " + u.Unit) +
                             "\" in US units";
    if (fm && fu) {
      bool agree = false;
      // A figure with no unit beside it or over its column is passed over.
      if (m.Unit.empty() || u.Unit.empty()) continue;
      if (const auto c = Between(m.Unit, u.Unit)) {
        agree = Near(fm->Value, fm->Decimals, fu->Value, fu->Decimals, c->first, c->second);
      } else {
        continue;
      }
      if (!agree) faults.push_back(what);
      continue;
    }
    // A figure in one system, nothing in the other.
    if (!m.Unit.empty() && !u.Unit.empty() && core::TrimText(fm ? u.Text : m.Text).empty()) faults.push_back(what);
  }
  return faults;
}

}  // namespace plz::scenario
