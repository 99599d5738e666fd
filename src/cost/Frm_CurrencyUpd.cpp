/*
 * Keeps the currency table of the start folder: shows its rows, lets the engineer change them and
 * writes them back. Loading copies the file into the label captions, the click handlers change
 * those captions through input boxes, and saving checks the captions before it writes them.
 * Between load and save the labels are the working copy, so a cancel drops the changes with the
 * window. The two show methods leave their mark in Lblstarted and Label6, and these decide which
 * window follows on closing.
 */
#include "cost/Frm_CurrencyUpd.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/Cp1252.h"
#include "core/Currency.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "shell/Folders.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace plz::cost {

namespace {

constexpr const char* kInputTitle = "Plenzo - Currency update";
// Caption of the invisible Lblstarted when the quick selection opened the window. SaveAndClose
// compares against it to choose what comes next.
constexpr const char* kStartUpMark = "yes";

}  // namespace

Frm_CurrencyUpd::Frm_CurrencyUpd(ui::Ui& ui, const shell::WindowContext& context, CostHooks& hooks)
    : Form(ui, shell::form::Frm_CurrencyUpd),
      state_(context.State),
      messages_(context.Messages),
      services_(context.Services),
      hooks_(hooks) {
  SetCaption("Currency list update and selection");
  SetClientSize(8400, 6600);
  SetBorderStyle(3);
  constexpr const char* headings[4] = {"Use this", "Currency", "Symbol", "Rate to 1 USD"};
  constexpr int columns[4] = {240, 1340, 4040, 5540};
  for (int c = 0; c < 4; ++c) {
    Label1(c).SetCaption(headings[c]);
    // A column runs to the start of the next one less a gap of 60: the first is 1340 - 240 - 60 =
    // 1040 wide. The last has no neighbour and takes 2000.
    Label1(c).Move(columns[c], 1200, c < 3 ? columns[c + 1] - columns[c] - 60 : 2000, 255);
  }
  // The last row, k = 10, lies at 1500 + 3000 = 4500 and ends at 4755, just above the caution at
  // 4950. One more row would run into it.
  for (int k = 0; k < Rows; ++k) {
    const int top = 1500 + k * 300;
    Option1(k).SetCaption("");
    Option1(k).Move(480, top, 300, 255);
    LblCurrency(k).Move(columns[1], top, 2600, 255);
    LblCurrency(k).SetBorderStyle(1);
    LblSymbol(k).Move(columns[2], top, 1400, 255);
    LblSymbol(k).SetBorderStyle(1);
    LblRate(k).Move(columns[3], top, 1400, 255);
    LblRate(k).SetBorderStyle(1);
    LblRate(k).SetAlignment(1);
  }
  // Rows 0 and 1 get their text here and not from the file, so a selectable currency is there even
  // when the table cannot be read.
  LblCurrency(0).SetCaption("US Dollar");
  LblSymbol(0).SetCaption("USD");
  LblRate(0).SetCaption("1.00");
  Option1(0).SetValue(true);
  LblCurrency(1).SetCaption("European Currency");
  LblSymbol(1).SetCaption("Euro");
  Label5.SetCaption(
      "Add your currency, its symbol and rate to one US Dollar if not on the list. Select the corresponding  "
      "'Use this'  box for the Plenzo design.");
  Label5.SetWordWrap(true);
  Label5.Move(240, 120, 5600, 900);
  Label6.SetCaption(
      "CAUTION ! Clicking [Save && close] will close the current program step. Please select this at start-up.");
  Label6.SetWordWrap(true);
  Label6.SetForeColor(ui::Rgb(255, 0, 0));
  Label6.Move(240, 4950, 7900, 500);
  Lblstarted.SetVisible(false);
  Picture1.Move(7000, 1500, 1100, 1100);
  Picture1.SetBorderStyle(0);
  PicPlenzo.Move(6100, 120, 2000, 900);
  PicPlenzo.SetBorderStyle(0);
  CmdClose.SetCaption("&Save && Close");
  CmdClose.Move(4400, 5700, 1800, 420);
  CmdClose.SetDefault(true);
  CmdCancel.SetCaption("&Cancel ");
  CmdCancel.Move(6400, 5700, 1500, 420);
  CmdCancel.SetCancel(true);

  On().Load = [this] { FormLoad(); };
  On().Activate = [this] { state_.RunState.ActiveForm = Name(); };
  Option1.On().Click = [this](int row) { RowSelected(row); };
  LblCurrency.On().Click = [this](int row) { EditName(row); };
  LblSymbol.On().Click = [this](int row) { EditSymbol(row); };
  LblRate.On().Click = [this](int row) { EditRate(row); };
  CmdClose.On().Click = [this](int) { SaveAndClose(); };
  CmdCancel.On().Click = [this](int) { CancelClose(); };
  PicPlenzo.On().Click = [this](int) { services_.ShowAbout(); };
}

// A window still loaded is unloaded first, so that showing it reads the file again and drops
// captions changed earlier.
void Frm_CurrencyUpd::ShowInMainContext() {
  if (Loaded()) Unload();
  Show();
}

void Frm_CurrencyUpd::ShowInStartUpContext() {
  if (Loaded()) Unload();
  Lblstarted.SetCaption(kStartUpMark);  // loads the window
  // The hidden caution is more than looks: CancelClose takes it as the sign of a start-up opening.
  Label6.SetVisible(false);
  Show();
}

void Frm_CurrencyUpd::FormLoad() {
  const std::filesystem::path& folder = state_.RunState.StartFolder;
  // Rows 0 and 1 keep their built-in text. The others are blanked, so that a row the file does not
  // fill shows empty.
  for (int k = 2; k < Rows; ++k) {
    LblCurrency(k).SetCaption("");
    LblSymbol(k).SetCaption("");
    LblRate(k).SetCaption("");
  }
  core::StepGuard steps(Skips());
  steps.Run([&] { services_.CenterOnMainForm(*this); });
  steps.Run([&] { PicPlenzo.SetPicture((folder / "plenzoZovova.bmp").string()); });
  // An unreadable table leaves the rows as designed, US Dollar selected.
  steps.Run([&] {
    const std::filesystem::path path = core::ResolveFileNoCase(folder, core::CurrencyFileName);
    // A missing table is created empty, so that the read below has a file to open.
    if (!std::filesystem::exists(path)) core::SaveFileAtomically(path, "");
    const core::CurrencyTable table = core::ReadCurrencyFile(path);
    const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
    for (int k = 0; k < Rows; ++k) {
      const core::CurrencyState& e = table[static_cast<std::size_t>(k)];
      // The first blank name ends the table. If that blank row is the selected one, the selection
      // goes to US Dollar.
      if (core::WithoutBlanks(e.Name).empty()) {
        if (e.Selected == 1) Option1(0).SetValue(true);
        break;
      }
      LblCurrency(k).SetCaption(core::TrimRight(e.Name));
      LblSymbol(k).SetCaption(core::TrimRight(e.Unit));
      // A rate of 0 stands for no rate and shows as blank. CheckRows then refuses the save while
      // the row has a name.
      LblRate(k).SetCaption(e.Rate == 0 ? std::string() : core::DoubleText(e.Rate, seps));
      if (e.Selected == 1) {
        Option1(k).SetValue(true);
        // Comes after the captions are set, because RowSelected reads the name and the symbol from
        // them.
        RowSelected(k);
      }
    }
  });
}

// Brings the selection and the picture into line after a click or a load. A row without a name
// cannot stay selected: a click on an empty row 7 moves the choice to row 0. The picture is
// therefore chosen from SelectedRow and not from the row passed in.
void Frm_CurrencyUpd::RowSelected(int row) {
  const std::filesystem::path& folder = state_.RunState.StartFolder;
  core::StepGuard steps(Skips());
  steps.Run([&] { Picture1.SetVisible(true); });
  steps.Run([&] {
    if (Option1(row).Value() && core::WithoutBlanks(LblCurrency(row).Caption()).empty()) Option1(0).SetValue(true);
  });
  steps.Run([&] {
    const int selected = SelectedRow();
    const std::string symbol = core::UpperText(core::WithoutBlanks(LblSymbol(selected).Caption()));
    std::string file;
    // Row and symbol must both fit: "Euro" in row 1 is compared as "EURO" and gets its picture,
    // while the same symbol in row 5 clears the picture.
    if (selected == 1 && symbol == "EURO") file = "euro2.bmp";
    else if (selected == 0 && symbol == "USD") file = "3dlrsign.wmf";
    else if (selected == 2 && symbol == "£UK") file = "Pound.wmf";
    else if (selected == 3 && symbol == "YEN") file = "Yen.wmf";
    Picture1.SetPicture(file.empty() ? std::string() : (folder / file).string());
  });
}

// Gives row 0 when no option is set, so callers have a valid index.
int Frm_CurrencyUpd::SelectedRow() const {
  for (int k = 0; k < Rows; ++k)
    if (Option1(k).Value()) return k;
  return 0;
}

// Asks until the answer fits the file's field of `width` characters or the engineer gives none.
std::string Frm_CurrencyUpd::AskText(const std::string& prompt, const std::string& what, int width,
                                     const std::string& def) {
  std::string answer = TheUi().InputBox(prompt, kInputTitle, def);
  // The length is counted in Cp1252 bytes, as in the file, and not in UTF-8: "£UK" counts as 3,
  // though it takes 4 bytes in UTF-8. A refused answer is offered again for shortening.
  while (!answer.empty() && core::Utf8ToCp1252(answer).size() > static_cast<std::size_t>(width)) {
    TheUi().MsgBox("The " + what + " may hold at most " + std::to_string(width) + " characters.",
                   ui::mb::OKOnly + ui::mb::Exclamation, kInputTitle);
    answer = TheUi().InputBox(prompt, kInputTitle, answer);
  }
  return answer;
}

void Frm_CurrencyUpd::EditName(int row) {
  // Names and symbols of rows 0 and 1 are fixed. EditRate starts at row 1, because the dollar is
  // the base of the rates.
  if (row < 2) return;
  const std::string answer =
      AskText("Enter your new currency into this box. Be careful, Plenzo can't check your input!", "currency name",
              core::CurrencyNameWidth, LblCurrency(row).Caption());
  if (!answer.empty()) LblCurrency(row).SetCaption(answer);
}

void Frm_CurrencyUpd::EditSymbol(int row) {
  if (row < 2) return;
  const std::string answer = AskText(
      "Enter now the symbol of the " + LblCurrency(row).Caption() + ". Be careful, Plenzo can't check your input!",
      "symbol", core::CurrencyUnitWidth);
  if (!answer.empty()) LblSymbol(row).SetCaption(answer);
}

void Frm_CurrencyUpd::EditRate(int row) {
  if (row < 1) return;
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  // Asks until the rate is valid or the answer is empty, which keeps the old rate. The text is
  // stored as typed and parsed with the same separators on saving.
  while (true) {
    const std::string answer = TheUi().InputBox(
        "Enter now the rate of the " + LblCurrency(row).Caption() + ". Be careful, Plenzo can't check your input!",
        kInputTitle);
    if (answer.empty()) return;
    // A rate is a positive number.
    if (core::IsPlainNumber(answer, seps) && core::ParseNumber(answer, seps) > 0) {
      LblRate(row).SetCaption(answer);
      return;
    }
    messages_.TheMessage().Number = core::Msg::InvalidNumber;
    messages_.ShowMessage();
  }
}

// Three passes set the order of the messages: a bad rate in row 6 is reported before a missing
// symbol in row 3, and that before a missing rate. Row 0 is not checked, as it cannot be edited.
int Frm_CurrencyUpd::CheckRows() const {
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  const char decimal = state_.RunState.DecimalSeparator;
  for (int k = 1; k < Rows; ++k) {
    const std::string& rate = LblRate(k).Caption();
    if (rate.empty() || rate == std::string(1, decimal)) continue;
    if (!core::IsPlainNumber(rate, seps) || core::FindWrongDecimalSeparator(rate, decimal) != 0 ||
        !(core::ParseNumber(rate, seps) > 0)) {
      return core::Msg::InvalidNumber;
    }
  }
  for (int k = 1; k < Rows; ++k) {
    if (!core::WithoutBlanks(LblCurrency(k).Caption()).empty() && core::WithoutBlanks(LblSymbol(k).Caption()).empty()) {
      return core::Msg::InputNotAccepted;
    }
  }
  for (int k = 1; k < Rows; ++k) {
    if (!core::WithoutBlanks(LblCurrency(k).Caption()).empty() && LblRate(k).Caption().empty()) {
      return core::Msg::InputNotAccepted;
    }
  }
  return 0;
}

// Writes blank rows too, with exactly one row marked as selected. A failed write is not caught
// here but goes up to SaveAndClose.
void Frm_CurrencyUpd::WriteTable() const {
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  const int selected = SelectedRow();
  core::CurrencyTable table;
  for (int k = 0; k < Rows; ++k) {
    core::CurrencyState& e = table[static_cast<std::size_t>(k)];
    e.Selected = static_cast<std::int16_t>(k == selected ? 1 : 0);
    e.Name = LblCurrency(k).Caption();
    e.Unit = LblSymbol(k).Caption();
    e.Rate = core::ParseNumber(LblRate(k).Caption(), seps);
  }
  const std::filesystem::path path = core::ResolveFileNoCase(state_.RunState.StartFolder, core::CurrencyFileName);
  core::SaveFileAtomically(path, core::EncodeCurrencyFile(table));
}

void Frm_CurrencyUpd::SaveAndClose() {
  if (const int bad = CheckRows(); bad != 0) {
    messages_.TheMessage().Number = bad;
    messages_.ShowMessage();
    return;
  }
  // A table that is not written keeps the window open with the rows as typed.
  std::string failure;
  bool written = false;
  core::SkipOnFailure(Skips(), [&] {
    try {
      WriteTable();
      // Reached only when WriteTable returns. A FileError is caught inside the step to keep its
      // text for the report; other failures are left to SkipOnFailure.
      written = true;
    } catch (const core::FileError& e) {
      failure = e.what();
    }
  });
  if (!written) {
    if (!failure.empty())
      shell::ReportSaveFailure(TheUi(), std::string("The currency table \"") + core::CurrencyFileName + "\"", failure);
    return;
  }
  core::StepGuard steps(Skips());
  // The symbol and the start-up mark are read before the Unload at the end, while the labels still
  // hold them.
  steps.Run([&] { services_.SetStatusPanel("SelCur", LblSymbol(SelectedRow()).Caption()); });
  const bool startUp = Lblstarted.Caption() == kStartUpMark;
  steps.Run([&] {
    if (startUp) {
      services_.ShowQuickSelection();
    } else {
      // Opened from the main window, a save closes the current project, as the caution in Label6
      // announces.
      services_.CloseProject();
    }
  });
  Unload();
}

void Frm_CurrencyUpd::CancelClose() {
  Hide();
  // Read before the Unload, while Label6 still shows how the window was opened. Nothing is written
  // on this way out.
  if (!Label6.Visible()) services_.ShowQuickSelection();
  Unload();
}

}  // namespace plz::cost
