/*
 * Converts a typed value between the units of one quantity. Choosing a quantity runs SetUp, which
 * shows its reference values and then sets SetUpDone to 1; from then on a change in an entry box
 * goes through Convert, which writes the result captions, and DisplayPass, which rounds them for
 * reading unless the quantity formats its own. The captions are the only place where this window
 * keeps the results. When all boxes are empty or a set-up is still under way, a change leads back
 * to the set-up.
 */
#include "tools/converter/Frm_UnitConverTer.h"

#include <cmath>

#include "core/CalcError.h"
#include "core/GuardedStep.h"
#include "shell/FormNames.h"
#include "tools/ToolLook.h"
#include "tools/converter/NumberPatterns.h"
#include "ui/Ui.h"

namespace plz::tools {
namespace {

constexpr const char* kConvertedBelow = "Converted values are displayed below";
constexpr const char* kNotANumber = "Not a number that can be converted";
constexpr const char* kTooLarge = "too large";
constexpr double kLongestPlainValue = 999999;  // the largest figure a value cell shows in full

// Rows are 450 apart, but 500 from the third to the fourth: the third box ends at 1550 + 390 =
// 1940 and the fourth begins at 2050, which leaves room for the separator lines at 2000 and 2015.
constexpr int kEntryTops[kUnitRows] = {650, 1100, 1550, 2050, 2500, 2950};
constexpr int kCaptionTops[kUnitRows] = {705, 1155, 1605, 2100, 2550, 3000};

// The result is a view into s, so the text behind it must live longer; a text of nothing but
// blanks gives an empty view.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

Frm_UnitConverTer::Frm_UnitConverTer(ui::Ui& ui, const core::DesignState& state)
    : Form(ui, shell::form::Frm_UnitConverTer), state_(state) {
  SetCaption("PLENZO Tool - Unit Converter");
  SetBorderStyle(1);
  SetClientSize(6510, 5250);
  SetBackColor(kBackground);

  Label3.Move(420, 105, 855, 240);
  Label3.SetCaption("Unit type");
  Label3.SetBackColor(kBackground);
  Label3.SetFontName(kFont);

  // A drop-down list: the window has no room for a list of all types, and a list one row high
  // hides the others.
  List1.SetStyle(2);
  List1.Move(180, 400, 3015, 315);
  List1.SetFontName(kFont);
  for (const QuantityTable& q : Quantities()) List1.AddItem(std::string(q.Name));

  // A small drawing of a balance: base, column, beam and two pans.
  Picture1.Move(4650, 120, 1100, 800);
  Picture1.SetBackColor(kBackground);
  Picture1.SetBorderStyle(0);
  Picture1.SetAutoRedraw(true);
  Picture1.DrawBox(350, 680, 750, 760, kDarkBlue, true);
  Picture1.DrawBox(520, 180, 580, 680, kDarkBlue, true);
  Picture1.DrawBox(120, 150, 980, 210, kDarkBlue, true);
  Picture1.DrawCircle(550, 150, 60, kBlue);
  Picture1.DrawBox(60, 420, 360, 470, kDarkGreen, true);
  Picture1.DrawBox(740, 420, 1040, 470, kDarkGreen, true);
  Picture1.DrawLine(150, 210, 70, 420, kGrey);
  Picture1.DrawLine(150, 210, 350, 420, kGrey);
  Picture1.DrawLine(950, 210, 750, 420, kGrey);
  Picture1.DrawLine(950, 210, 1030, 420, kGrey);

  Frame1.Move(185, 1100, 1300, 3500);
  Frame1.SetBackColor(kBackground);
  Frame2.Move(1525, 1100, 4800, 3500);
  Frame2.SetBackColor(kBackground);

  Label4.SetContainer(&Frame1);
  Label4.Move(105, 120, 1035, 450);
  Label4.SetCaption("Enter value here");
  Label4.SetForeColor(kDarkGreen);
  Label4.SetBackColor(kBackground);
  Label4.SetWordWrap(true);
  Label4.SetFontName(kFont);

  Label5.SetContainer(&Frame2);
  Label5.Move(75, 240, 3780, 240);
  Label5.SetCaption(kConvertedBelow);
  Label5.SetForeColor(kDarkBlue);
  Label5.SetBackColor(kBackground);
  Label5.SetFontName(kFont);

  for (int i = 0; i < kUnitRows; ++i) {
    ui::TextBox& box = Text1(i);
    box.SetContainer(&Frame1);
    box.Move(150, kEntryTops[i], 950, 390);
    box.SetFontName(kFont);
    box.SetTabIndex(i);

    ui::Label& value = Label2(i);
    value.SetContainer(&Frame2);
    value.Move(120, kEntryTops[i], 1450, 390);
    value.SetForeColor(kYellow);
    value.SetBackColor(kBlue);
    value.SetFontName(kFont);

    ui::Label& unit = Label1(i);
    unit.SetContainer(&Frame2);
    unit.Move(1650, kCaptionTops[i], 3000, 240);
    unit.SetForeColor(kDarkBlue);
    unit.SetBackColor(kBackground);
    unit.SetFontName(kFont);
  }

  Line2.SetContainer(&Frame1);
  Line2.SetEnds(0, 2015, 1285, 2015);
  Line2.SetBorderColor(kWhite);
  Line4.SetContainer(&Frame1);
  Line4.SetEnds(0, 2000, 1285, 2000);
  Line4.SetBorderColor(kGrey);
  Line1.SetContainer(&Frame2);
  Line1.SetEnds(0, 2015, 4800, 2015);
  Line1.SetBorderColor(kWhite);
  Line3.SetContainer(&Frame2);
  Line3.SetEnds(0, 2000, 4800, 2000);
  Line3.SetBorderColor(kGrey);

  // The window's own way out; Escape too.
  CmdClose.Move(5025, 4710, 1300, 420);
  CmdClose.SetCaption("&Close");
  CmdClose.SetCancel(true);
  CmdClose.SetFontName(kFont);
  CmdClose.On().Click = [this](int) { Unload(); };

  // SetUpDone is cleared before the first quantity is selected, so a change arriving in between
  // goes to the set-up and not to a conversion.
  On().Load = [this] {
    SetUpDone = 0;
    List1.SetListIndex(0);
  };
  List1.On().Click = [this](int) { List1_Click(); };
  Text1.On().Change = [this](int index) { Text1_Change(index); };
  Text1.On().GotFocus = [this](int index) { SelectAll(index); };
  Text1.On().Click = [this](int index) { Text1_Click(index); };
}

core::NumberSeparators Frm_UnitConverTer::Separators() const {
  return core::SeparatorsFor(state_.RunState.DecimalSeparator);
}

double Frm_UnitConverTer::Value(int row) const { return core::ParseNumber(Text1(row).Text(), Separators()); }

const QuantityTable* Frm_UnitConverTer::SelectedQuantity() const { return FindQuantity(Trimmed(List1.Text())); }

void Frm_UnitConverTer::ShowAllUnitRows() {
  for (int i = 0; i < kUnitRows; ++i) {
    Label1(i).SetVisible(true);
    Text1(i).SetVisible(true);
    Label2(i).SetVisible(true);
    Text1(i).SetText("");
  }
  Line1.SetVisible(false);
  Line3.SetVisible(false);
  Line2.SetVisible(false);
  Line4.SetVisible(false);
}

void Frm_UnitConverTer::List1_Click() {
  ShowAllUnitRows();
  if (const QuantityTable* q = SelectedQuantity()) SetUp(*q);
}

void Frm_UnitConverTer::SetUp(std::string_view name) {
  if (const QuantityTable* q = FindQuantity(name)) SetUp(*q);
}

// SetUpDone stays 0 until the last caption is written, because emptying the boxes can raise Change
// and no conversion may start from a half-built display.
void Frm_UnitConverTer::SetUp(const QuantityTable& q) {
  SetUpDone = 0;
  Label5.SetCaption(kConvertedBelow);
  ShowAllUnitRows();
  for (int i = q.Rows; i < kUnitRows; ++i) {
    Label2(i).SetVisible(false);
    Label1(i).SetVisible(false);
    Text1(i).SetVisible(false);
  }
  if (q.GroupSize < kUnitRows) {
    Line1.SetVisible(true);
    Line2.SetVisible(true);
    Line3.SetVisible(true);
    Line4.SetVisible(true);
  }
  const core::NumberSeparators seps = Separators();
  for (int i = 0; i < q.Rows; ++i) {
    const UnitRow& u = q.Units[static_cast<std::size_t>(i)];
    Label2(i).SetCaption(FormatNumber(u.Reference, u.Pattern, seps));
  }
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  for (int i = 0; i < q.Rows; ++i) Label1(i).SetCaption(std::string(UnitCaption(q, i, metric)));
  SetUpDone = 1;
}

// A change ends in one of three ways: back to the reference display, a message with emptied rows,
// or a conversion. The reference display is tested first, so deleting the last entry brings the
// reference values back instead of converting an empty text.
void Frm_UnitConverTer::Text1_Change(int index) {
  bool allEmpty = true;
  for (int k = 0; k < kUnitRows; ++k)
    if (!Text1(k).Text().empty()) allEmpty = false;
  if (allEmpty || SetUpDone < 1) {
    List1_Click();
    return;
  }
  // A text that is not a number in the program's number format ("abc", NaN, "1,5" with the point
  // as decimal separator) converts to nothing: the rows are emptied and the window says why,
  // instead of showing the conversion of 0 or of a figure the engineer did not type.
  const std::string& text = Text1(index).Text();
  // A decimal separator alone is how an entry such as .5 begins, so it is not reported as a wrong
  // text while the engineer is still typing.
  const bool separatorAlone = text.size() == 1 && text[0] == state_.RunState.DecimalSeparator;
  if (const QuantityTable* q = SelectedQuantity(); q != nullptr && HandledRow(*q, index) >= 0 && !text.empty() &&
                                                   !separatorAlone && !core::ReadFormattedNumber(text, Separators())) {
    for (int k = 0; k < q->Rows; ++k) Label2(k).SetCaption("");
    Label5.SetCaption(kNotANumber);
    return;
  }
  Label5.SetCaption(kConvertedBelow);
  // A calculation error ends the handling here, without a word and without the display pass.
  core::SkipOn<core::CalcError>(Skips(), [&] {
    bool skipReformat = false;
    if (const QuantityTable* q = SelectedQuantity()) Convert(*q, index, skipReformat);
    if (!skipReformat) DisplayPass();
  });
}

// Values are written as plain text when DisplayPass is to follow, and with the table's patterns
// when the quantity formats its own; skipReformat then keeps DisplayPass from replacing those
// patterns.
void Frm_UnitConverTer::Convert(const QuantityTable& q, int index, bool& skipReformat) {
  if (q.FormatsOwnValues) skipReformat = true;
  const int row = HandledRow(q, index);
  if (row < 0) return;
  // Temperatures branch off before the test for negative entries, because -40 is a valid
  // temperature and must not become 1.
  if (q.Temperature) {
    ConvertTemperature(row);
    return;
  }
  const core::NumberSeparators seps = Separators();
  // A negative entry becomes 1; that change runs the handling anew before this one goes on.
  if (Value(row) < 0) Text1(row).SetText("1");
  // Read only after the replacement: for an entry of -5 the box now holds 1, and v has to be 1
  // too.
  const double v = Value(row);
  Label2(row).SetCaption(PlainNumberText(v, seps));
  for (int j = 0; j < kUnitRows; ++j) {
    if (!Writes(q, row, j)) continue;
    // A result beyond any number says so: the row never keeps the result of another figure.
    double r = 0;
    // The error is caught per row, so one overflowing result does not stop the rows after it; if
    // it escaped, Text1_Change would end the whole handling.
    try {
      r = tools::Convert(q, row, j, v);
    } catch (const core::CalcError&) {
      Label2(j).SetCaption(kTooLarge);
      continue;
    }
    const std::string_view pattern = q.Patterns[static_cast<std::size_t>(row)][static_cast<std::size_t>(j)];
    Label2(j).SetCaption(q.FormatsOwnValues ? FormatNumber(r, pattern, seps) : PlainNumberText(r, seps));
  }
}

// Row 0 is Celsius and row 1 Fahrenheit: 20 in row 0 writes 68.0 into row 1.
void Frm_UnitConverTer::ConvertTemperature(int row) {
  const core::NumberSeparators seps = Separators();
  const double v = Value(row);
  Label2(row).SetCaption(PlainNumberText(v, seps));
  const int other = row == 0 ? 1 : 0;
  try {
    const double r = row == 0 ? CelsiusToFahrenheit(v) : FahrenheitToCelsius(v);
    // One long figure is enough to switch both: 600000 Celsius is short enough itself but gives
    // 1080032 Fahrenheit, so the cells get 6.000e+5 and 1.080e+6.
    if (std::abs(v) > kLongestPlainValue || std::abs(r) > kLongestPlainValue) {
      // Figures longer than their cells: both in the scientific form of the other quantities.
      Label2(row).SetCaption(FormatNumber(v, "0.000e+", seps));
      Label2(other).SetCaption(FormatNumber(r, "0.000e+", seps));
    } else {
      Label2(other).SetCaption(FormatNumber(r, "##0.0", seps));
    }
  } catch (const core::CalcError&) {
    Label2(other).SetCaption(kTooLarge);
  }
}

// Reads each caption back and formats it by size, so it needs the separators the caption was
// written with: 1234.6 becomes 1,235 with a comma for thousands. A row not written by this change
// is formatted again from its displayed, already rounded text.
void Frm_UnitConverTer::DisplayPass() {
  const core::NumberSeparators seps = Separators();
  for (int k = 0; k < kUnitRows; ++k) {
    const auto v = core::ReadNumber(Label2(k).Caption(), seps);
    if (!v) continue;  // an empty caption stays empty
    Label2(k).SetCaption(FormatNumber(*v, ChooseConvertedValueFormat(*v), seps));
  }
}

void Frm_UnitConverTer::SelectAll(int index) {
  ui::TextBox& box = Text1(index);
  // With the whole text selected, the next key typed replaces the old entry.
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int>(box.Text().size()));
}

// Prepares the clicked box for a new entry and empties the others. If the clicked box is empty
// itself, emptying the last filled one leaves all six empty, and Text1_Change restores the
// reference display.
void Frm_UnitConverTer::Text1_Click(int index) {
  // Each step that fails is skipped.
  core::SkipOn<ui::UiError>(Skips(), [&] { Text1(index).SetFocus(); });
  SelectAll(index);
  for (int k = 0; k < kUnitRows; ++k) {
    if (k == index) continue;
    core::SkipOn<ui::UiError>(Skips(), [&] { Text1(k).SetText(""); });
  }
}

}  // namespace plz::tools
