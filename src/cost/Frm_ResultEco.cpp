/*
 * Builds and runs a grid of design columns on two pages, where page 2 is a frame laid over the
 * rows of page 1 and the header row stays in view. The constructor places the labels, and loading
 * the window empties the sheet and sets captions and units. The setters load the window first and
 * then write the sheet and the matching label together, so that the two agree. Turning to page 2
 * marks the evaluation as complete and starts the blinking of one column. Unloading stops the
 * timer, closes the project and leaves a fresh sheet.
 */
#include "cost/Frm_ResultEco.h"

#include <stdexcept>
#include <string>

#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/ProgramUnloadGuard.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "cost/CostColours.h"
#include "cost/Frm_CostEco.h"
#include "shell/FormNames.h"
#include "shell/Frm_CalcOver.h"
#include "shell/MenuNames.h"
#include "shell/Message.h"

namespace plz::cost {

namespace {

constexpr int kRowHeight = 300;
constexpr int kFirstRowTop = 450;
// The first row inside the frame stands at 25, so page 2 starts at 425 + 25 = 450, level with
// kFirstRowTop on page 1.
constexpr int kPage2Top = 425;
constexpr const char* kPage1Caption = "Comparative cost evaluation - Page 1";

// Page 1: caption and metric unit of value arrays 3 to 20.
struct RowText {
  const char* caption;
  const char* unit;
};
// Value array n takes entry n - 3, while its caption and unit labels are element n - 1: array 5
// reads entry 2 and writes Label23(4) and Label22(4). FormLoad replaces the units that differ in
// US units.
constexpr RowText kPage1[18] = {
    {"Regeneration system", ""},
    {"Number of demin. lines", ""},
    {"Total volume of Cation resin", "liters"},
    {"Total volume of Anion  resin", "liters"},
    {"Time between 2 regenerations", "hours"},
    {"Duration of one regeneration", "hours"},
    {"Net flow rate per line", "m3/h"},
    {"Net useful throughput", "m3"},
    {"Acid chemical", ""},
    {"Amount per regen. as 100%", "kg"},
    {"Caustic chemical", ""},
    {"Amount per regen. as 100%", "kg"},
    {"DI Service water per regen.", "m3"},
    {"DC Service water per regen.", "m3"},
    {"FR Service water per regen.", "m3"},
    {"Acid consumption, net", "g/m3 DI"},
    {"NaOH consumption, net", "g/m3 DI"},
    {"Number of regen. per day (potential)", ""},
};
// Page 2: captions and metric units of value arrays 32 to 50 (index n - 31), and the order of
// the rows from the top.
constexpr RowText kPage2[20] = {
    {"", ""},
    {"Number of regenerations", ""},
    {"Total acid  as 100%", "tons"},
    {"Total NaOH as 100%", "tons"},
    {"DI service water", "m3"},
    {"DC service water", "m3"},
    {"FR service water", "m3"},
    {"Ion Exchange resin cost", ""},
    {"Relative IX resin cost", "%"},
    {"Total acid cost", ""},
    {"Total NaOH cost", ""},
    {"Service water cost", ""},
    {"Total regen.cost", ""},
    {"Regeneration cost to 1 m3 DI", ""},
    {"10 year operating cost", ""},
    {"Process cost FR to DI", ""},
    {"Relative process cost FR to DI", "%"},
    {"Relative saving per year", ""},
    {"DI water produced a year (net)", "m3"},
    {"One m3 DI water cost (net)", ""},
};
// Rows 38 and 39, the resin costs, are shown after row 44, so a row's place on the page can't be
// worked out from its number. Row 40 is the seventh, at 25 + 6 * 300 = 1825 within the frame.
constexpr int kPage2Order[19] = {32, 33, 34, 35, 36, 37, 40, 41, 42, 43, 44, 38, 39, 45, 46, 47, 48, 49, 50};

constexpr ui::Colour kBlue = ui::Rgb(0, 0, 255);
constexpr ui::Colour kLightYellow = ui::Rgb(255, 255, 192);
// The caption and unit of the saving row on page 2.
constexpr int kSavingLine = row::RelativeSaving - 31;

}  // namespace

// The page 1 arrays exist before this body runs, because a member initializer made them. The page
// 2 arrays are made here, since they need FrPage2 as their container.
Frm_ResultEco::Frm_ResultEco(ui::Ui& ui, const shell::WindowContext& context, CostEvaluation& eval, Frm_CostEco& input)
    : Form(ui, shell::form::Frm_ResultEco),
      state_(context.State),
      stores_(context.Stores),
      messages_(context.Messages),
      services_(context.Services),
      eval_(eval),
      input_(input) {
  SetCaption(kPage1Caption);
  SetBorderStyle(3);
  SetClientSize(11310, 6660);
  // Column 4 starts at 4150 + 4 * 1450 = 9950 and ends at 11300 with its width of 1350, just
  // inside the client width of 11310. A wider column or step needs a wider window.
  auto column = [](int k) { return FirstColumnLeft + ColumnStep * k; };
  for (int k = 0; k < CostColumns; ++k) {
    ui::Label& h = Label1(k);
    h.Move(column(k), 100, 1350, 285);
    h.SetAlignment(2);
    h.SetBorderStyle(1);
    h.SetBackStyle(1);
    h.SetBackColor(kWhite);
    h.SetForeColor(ui::Rgb(128, 0, 0));
    h.SetFontBold(true);
    // These labels stay hidden below the last row of page 1 and receive the project path of their
    // column from SetFile.
    LblSyst(k).Move(column(k), kFirstRowTop + 18 * kRowHeight, 1350, 255);
    LblSyst(k).SetVisible(false);
  }
  auto valueCell = [&](ui::Label& cell, int k, int top) {
    cell.Move(column(k), top, 1350, 255);
    cell.SetAlignment(2);
  };
  for (int n = 3; n <= 20; ++n) {
    ui::ControlArray<ui::Label>& values = Row(n);
    const int top = kFirstRowTop + (n - 3) * kRowHeight;
    for (int k = 0; k < CostColumns; ++k) valueCell(values(k), k, top);
    Label23(n - 1).SetCaption(kPage1[n - 3].caption);
    Label23(n - 1).Move(120, top, 2600, 255);
    Label22(n - 1).SetCaption(kPage1[n - 3].unit);
    Label22(n - 1).Move(2750, top, 1350, 255);
  }
  FrPage2.Move(0, kPage2Top, 11310, 5700);
  FrPage2.SetBorderStyle(0);
  FrPage2.SetVisible(false);
  for (int i = 0; i < 19; ++i) {
    const int n = kPage2Order[i];
    const int top = 25 + i * kRowHeight;
    ui::ControlArray<ui::Label>& values = AddArray<ui::Label>("Label" + std::to_string(n), 0, CostColumns - 1);
    // Row finds an array through this table, so a page 2 row can't be written before its pointer
    // is stored here.
    rows_[static_cast<std::size_t>(n)] = &values;
    for (int k = 0; k < CostColumns; ++k) {
      values(k).SetContainer(&FrPage2);
      valueCell(values(k), k, top);
    }
    // LblPage2 is declared without an element 10, which is the one array 41 would need (41 - 31),
    // so that row borrows Label23(0).
    ui::Label& caption = n == row::NaohCost ? Label23(0) : LblPage2(n - 31);
    caption.SetContainer(&FrPage2);
    caption.SetCaption(kPage2[n - 31].caption);
    caption.Move(120, top, 2600, 255);
    ui::Label& unit = LblUnit(n - 31);
    unit.SetContainer(&FrPage2);
    unit.SetCaption(kPage2[n - 31].unit);
    unit.Move(2750, top, 1350, 255);
  }
  CmdAbout.SetCaption("&About cost");
  CmdAbout.Move(120, 6150, 1500, 400);
  // CmdPage_Click tells the pages apart by the last character of this caption. A new wording must
  // still end in the digit of the page it leads to.
  CmdPage.SetCaption("&Page 2");
  CmdPage.Move(1800, 6150, 1400, 400);
  CmdClose.SetCaption("&Close");
  CmdClose.Move(3380, 6150, 1300, 400);
  CmdClose.SetVisible(false);
  // The blinking waits for CmdPage_Click, which sets the interval to 600.
  Timer1.SetInterval(0);

  On().Load = [this] { FormLoad(); };
  On().Activate = [this] { state_.RunState.ActiveForm = Name(); };
  On().Unload = [this](bool&) { FormUnload(); };
  CmdPage.On().Click = [this](int) { CmdPage_Click(); };
  CmdClose.On().Click = [this](int) { Unload(); };
  CmdAbout.On().Click = [this](int) { CmdAbout_Click(); };
  Timer1.On().Timer = [this](int) { Timer1_Timer(); };
  Label1.On().Click = [this](int k) { Label1_Click(k); };
}

// Runs from the initializer of page1Made_, and the result exists just to make that possible. The
// table rows_ must be declared before that member, otherwise its own initialization would come
// later and wipe the pointers stored here.
bool Frm_ResultEco::MakePage1Rows() {
  for (int n = 3; n <= 20; ++n) {
    rows_[static_cast<std::size_t>(n)] = &AddArray<ui::Label>("Label" + std::to_string(n), 0, CostColumns - 1);
  }
  return true;
}

core::NumberSeparators Frm_ResultEco::Separators() const {
  return core::SeparatorsFor(state_.RunState.DecimalSeparator);
}

// The table has slots 0 to 50. A number outside them fails in at(), and a slot without an array,
// such as 0 to 2 or 21 to 31, fails in the test below, both with std::out_of_range.
ui::ControlArray<ui::Label>& Frm_ResultEco::Row(int row) {
  ui::ControlArray<ui::Label>* values = rows_.at(static_cast<std::size_t>(row));
  if (values == nullptr) throw std::out_of_range("no row " + std::to_string(row) + " in the cost comparison");
  return *values;
}

std::string Frm_ResultEco::Cell(int row, int column) const { return sheet_(row, column); }

// Load comes first because FormLoad replaces the sheet and blanks the labels, which would lose a
// value written before it. The label is looked up before the sheet is changed, so a row that
// doesn't exist throws and leaves the sheet as it was.
void Frm_ResultEco::SetCell(int row, int column, const std::string& text) {
  Load();
  ui::Label& cell = Row(row)(column);
  sheet_(row, column) = text;
  cell.SetCaption(text);
}

void Frm_ResultEco::SetHead(int column, const std::string& text) {
  Load();
  ui::Label& head = Label1(column);
  sheet_.Heads.at(static_cast<std::size_t>(column)) = text;
  head.SetCaption(text);
}

void Frm_ResultEco::SetFile(int column, const std::string& path) {
  Load();
  ui::Label& file = LblSyst(column);
  sheet_.Files.at(static_cast<std::size_t>(column)) = path;
  file.SetCaption(path);
}

// The flag in the sheet records whether the cell is framed, and a call that changes nothing
// returns before touching the label. Taking the frame away restores the button face colour instead
// of the light yellow.
void Frm_ResultEco::SetLargestProduction(int column, bool largest) {
  Load();
  ui::Label& cell = Row(row::Production)(column);
  bool& framed = sheet_.LargestProduction.at(static_cast<std::size_t>(column));
  if (framed == largest) return;
  framed = largest;
  cell.SetBorderStyle(largest ? 1 : 0);
  cell.SetBackStyle(1);
  cell.SetBackColor(largest ? kLightYellow : ui::sys::ButtonFace);
}

// Dropping the row blanks its caption and unit as well as hiding it. A later call with another
// state must put the texts back, and this is detected from the old state, so sheet_.Saving may be
// overwritten only after that test.
void Frm_ResultEco::SetSavingRow(SavingRow saving) {
  Load();
  if (saving == SavingRow::Dropped) {
    LblUnit(kSavingLine).SetCaption("");
    LblPage2(kSavingLine).SetCaption("");
  } else if (sheet_.Saving == SavingRow::Dropped) {
    CaptionSavingRow();
  }
  sheet_.Saving = saving;
  // A state other than Shown hides the caption, the unit and the value cells alike, but the cell
  // values stay in the sheet.
  const bool shown = saving == SavingRow::Shown;
  LblPage2(kSavingLine).SetVisible(shown);
  LblUnit(kSavingLine).SetVisible(shown);
  for (int k = 0; k < CostColumns; ++k) Row(row::RelativeSaving)(k).SetVisible(shown);
}

void Frm_ResultEco::CaptionSavingRow() {
  LblPage2(kSavingLine).SetCaption(kPage2[kSavingLine].caption);
  LblUnit(kSavingLine).SetCaption(symbol_);
}

// Each load starts from an empty sheet and empty cells, then sets the units for the current
// currency and unit system. The symbol must be fetched before CaptionSavingRow, which uses it as
// the unit of the saving row.
void Frm_ResultEco::FormLoad() {
  detailsShown_ = false;
  sheet_ = CostResultsSheet{};
  core::StepGuard steps(Skips());
  steps.Run([&] { services_.CenterOnMainForm(*this); });
  for (int k = 0; k < CostColumns; ++k) {
    Label1(k).SetCaption("");
    // Slots without an array are null and have to be passed over.
    for (ui::ControlArray<ui::Label>* values : rows_) {
      if (values != nullptr) (*values)(k).SetCaption("");
    }
  }
  // Without a loaded input window there is no symbol to take, and the cost units stay blank or
  // begin with the slash.
  symbol_ = input_.Loaded() ? input_.CurrencySymbol() : std::string();
  const std::string& symbol = symbol_;
  for (int i : {7, 9, 10, 11, 12, 13, 14, 19}) LblUnit(i).SetCaption(symbol);
  CaptionSavingRow();
  if (core::IsSet(state_.UnitSystem.Metric)) {
    LblUnit(15).SetCaption(symbol + "/m3");
  } else {
    // The keys are label elements, one less than the array number: 4 is the unit of array 5, the
    // total cation resin volume.
    const std::pair<int, const char*> page1[] = {{4, "ft3"},
                                                 {5, "ft3"},
                                                 {8, "gpm"},
                                                 {9, "gals"},
                                                 {11, "lbs"},
                                                 {13, "lbs"},
                                                 {14, "gals"},
                                                 {15, "gals"},
                                                 {16, "gals"},
                                                 {17, "lbs/thd.gals DI"},
                                                 {18, "lbs/thd.gals DI"}};
    for (const auto& [i, text] : page1) Label22(i).SetCaption(text);
    LblPage2(19).SetCaption("1,000 gals DI water cost");
    LblPage2(13).SetCaption("Regen.cost to 1,000 gals DI");
    for (int i : {2, 3}) LblUnit(i).SetCaption("Thd.lbs");
    for (int i : {4, 5, 6, 18}) LblUnit(i).SetCaption("Thd.gals");
    LblUnit(15).SetCaption(symbol + "/Thd.gals");
  }
  // Two designs are assumed when no counter was connected.
  const int n = CompareCount ? CompareCount() : 2;
  if (n == 1) SetCaption("Cost Evaluation - Page 1");
  const int e = core::IsSet(eval_.ExistingInfoGiven) ? 1 : 0;
  // Headers from this column on are hidden. Two designs with the plant in place give 2 + 1 = 3, so
  // columns 0 to 2 keep their headers and 3 and 4 lose them. Four designs plus the plant in place
  // fill all five columns and hide none.
  int firstHidden = CostColumns;
  if (n == 2) firstHidden = 2 + e;
  else if (n == 3) firstHidden = 3 + e;
  else if (n == 4 && e == 0) firstHidden = 4;
  for (int k = firstHidden; k < CostColumns; ++k) Label1(k).SetVisible(false);
}

// The button caption is the page state: a final 2 means that page 1 is showing and page 2 is asked
// for. The steps that complete the evaluation run each time page 2 is opened, not just the first
// time.
void Frm_ResultEco::CmdPage_Click() {
  const std::string caption = CmdPage.Caption();
  if (!caption.empty() && caption.back() == '2') {
    SetCaption("Comparative cost evaluation - Page 2");
    CmdPage.SetCaption("Page 1");
    Timer1.SetInterval(600);
    // One step is made at once, so the column is marked without waiting for the first interval.
    Timer1_Timer();
    FrPage2.SetVisible(true);
    messages_.TheMessage().Number = core::Msg::CostEvaluationComplete;
    messages_.ShowMessage();
    services_.SetMenuEnabled(shell::menu::Mnu_CloseProject, true);
    eval_.Picking = core::FlagFalse;
    state_.RunState.ProjectSaved = core::FlagTrue;
    stores_.WriteWarnFlag(core::StoWarn::CostEvaluationDone, 1);
    CmdClose.SetVisible(true);
  } else {
    // The timer keeps running on page 1, where the header row still shows the blinking.
    SetCaption(kPage1Caption);
    CmdPage.SetCaption("Page 2");
    FrPage2.SetVisible(false);
    CmdClose.SetVisible(false);
  }
}

void Frm_ResultEco::Timer1_Timer() {
  // Here the vessel selection holds the column of the cheapest design, not a selection code.
  const auto k = static_cast<int>(state_.RunState.VesselSelect);
  // The same variable serves as a selection code elsewhere, so a value that is no column number
  // makes this step do nothing.
  if (k < 0 || k >= CostColumns) return;
  ui::Label& header = Label1(k);
  ui::Label& cost = Row(row::DiWaterCost)(k);
  // The header's own text colour holds the blink phase. It starts as dark red, so the first step
  // takes the second branch and gives blue on white, and the next one gives white on red.
  if (header.ForeColor() == kBlue) {
    header.SetForeColor(kWhite);
    header.SetBackColor(kRed);
    cost.SetForeColor(kRed);
  } else {
    header.SetForeColor(kBlue);
    header.SetBackColor(kWhite);
    cost.SetForeColor(kBlue);
  }
}

// Fills the information window from three sources: the project file of the column, the lists in
// the evaluation and the input window's price boxes. The plant in place has no project file to
// read, so its resin labels are not filled here.
void Frm_ResultEco::Label1_Click(int column) {
  // A header over no design opens nothing.
  if (sheet_.Heads.at(static_cast<std::size_t>(column)).empty()) return;
  auto* info = dynamic_cast<shell::Frm_ShowInfo*>(services_.FindForm(shell::form::Frm_ShowInfo));
  if (info == nullptr) return;
  const std::size_t k = static_cast<std::size_t>(column);
  // A window filled by an earlier click is unloaded first, so that texts this column does not set
  // can't remain from the other one.
  if (detailsShown_ && info->Loaded()) info->Unload();
  info->Load();
  info->SetHeight(4800);
  info->SetWidth(4980);
  info->Frame1.Move(60, 0, 4740, 4300);
  info->Label4(0).SetCaption(input_.Label3(0).Caption());
  info->Label4(1).SetCaption(input_.Label3(0).Caption());
  const bool existing = sheet_.Heads[k] == "Existing";
  if (!existing) {
    // A file that vanished or ends early leaves the systems it did not reach empty.
    core::SkipOnFailure(Skips(), [&] {
      core::TextFileReader in(sheet_.Files[k]);
      auto next = [&] { return core::TrimText(in.ReadLine()); };
      while (next() != "ECODATA") {
      }
      for (int i = 0; i < 10; ++i) next();
      info->Label7(1).SetCaption(next());
      if (const std::string wac = next(); wac != "Nothing") info->Label7(0).SetCaption(wac);
      info->Label7(3).SetCaption(next());
      if (const std::string wba = next(); wba != "Nothing") info->Label7(2).SetCaption(wba);
    });
  }
  detailsShown_ = true;
  core::StepGuard steps(Skips());
  info->Label1(2).SetCaption(core::IsSet(eval_.ExistingInfoGiven) ? "" : "Retained Layout");
  info->Label4(2).SetCaption(LblUnit(15).Caption());
  steps.Run([&] {
    info->Label1(0).SetCaption(core::TrimText(eval_.ProjectFiles.at(k)));
    info->Label1(1).SetCaption(core::TrimText(eval_.ProcessDescriptions.at(k)));
    info->Label1(3).SetCaption(existing ? eval_.ProjectLines.at(ExistingLineSlot)
                                        : core::TrimText(eval_.ProjectLines.at(k)));
    info->Label3(2).SetCaption(
        core::Format(core::ParseNumber(eval_.WaterCosts.at(k), Separators()), "##0.00", Separators()));
  });
  // The cell is compared including its trailing blank, so whatever writes the acid row has to keep
  // that exact text. Any other text selects the second price box.
  info->Label3(0).SetCaption(Cell(row::Acid, column) == "HCl " ? input_.Text1(0).Text() : input_.Text1(1).Text());
  info->Label3(1).SetCaption(input_.Text1(2).Text());
  info->Label1(0).SetForeColor(ui::Rgb(255, 0, 0));
  const int tops[4] = {150, 500, 850, 1150};
  for (int i = 0; i <= 3; ++i) {
    info->Label1(i).Move(120, tops[i], 4500, 300);
    info->Label1(i).SetVisible(true);
    info->Label8(i).SetVisible(true);
    info->Label7(i).SetVisible(true);
  }
  for (int i = 0; i <= 2; ++i) {
    for (ui::Label* l : {&info->Label2(i), &info->Label3(i), &info->Label4(i)}) l->SetVisible(true);
  }
  info->Show();
}

void Frm_ResultEco::CmdAbout_Click() {
  if (!services_.HelpMenuEnabled()) return;
  services_.OpenHelp(HelpTopic);
}

// The timer is stopped before anything is closed. The sheet is emptied last, so that Sheet returns
// no old figures while the window is unloaded.
void Frm_ResultEco::FormUnload() {
  Timer1.SetInterval(0);
  Timer1.SetEnabled(false);
  if (ui::Form* dialog = services_.FindForm(shell::form::Frm_OpenPzFiLe); dialog != nullptr && dialog->Loaded()) {
    // The guard covers just the unloading of the file dialog and ends with this block, before the
    // project is closed.
    const core::ProgramUnloadGuard unloading(state_.RunState);
    dialog->Unload();
  }
  services_.CloseProject();
  messages_.TheMessage().Number = 0;
  // The controls go back to their design state.
  sheet_ = CostResultsSheet{};
}

}  // namespace plz::cost
