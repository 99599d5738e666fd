/*
 * Runs the cost input window in two roles: the start of a cost comparison, and the editor that
 * enters, changes or deletes stored lists of chemical costs. Stored costs are in dollars while the
 * boxes show the selected currency, so filling a box multiplies by the shown rate and saving
 * divides by it. A hidden label holds the mode word that the handlers test, so the mode is set
 * between loading and showing. In the start mode Ok checks the entries, then hides the window
 * rather than unloading it, so the boxes stay available to the comparison.
 */
#include "cost/Frm_CostEco.h"

#include <algorithm>
#include <system_error>

#include "core/Currency.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "shell/Folders.h"
#include "shell/FormNames.h"
#include "shell/MenuNames.h"
#include "shell/Message.h"
#include "ui/Ui.h"

namespace fs = std::filesystem;

namespace plz::cost {

namespace {

constexpr const char* kStartText =
    "Enter the cost of the chemicals to be considered for the comparative cost evaluation.";
constexpr const char* kEnterText = "Enter the costs of the chemicals to be stored for economical evaluation purpose";
constexpr const char* kEditText = "You may modify the costs at any moment. Remember to click [Save] before closing";
// List entries that begin with this are treated as the built-in default costs, read from the
// default records instead of a file.
constexpr const char* kProductPrefix = "Plenzo";

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The handlers compare the label's caption with these words as plain text, so a word changed here
// has to change there too.
const char* ModeWord(Frm_CostEco::Mode mode) {
  switch (mode) {
    case Frm_CostEco::Mode::Enter: return "ENTER";
    case Frm_CostEco::Mode::Edit: return "EDIT";
    case Frm_CostEco::Mode::Delete: return "DEL";
    case Frm_CostEco::Mode::Start: break;
  }
  return "START";
}

}  // namespace

// The name is used as it stands: "North" gives "CHEM North.txt". StoredCostLists takes the same
// pattern apart again, so the two must change together.
fs::path ChemicalCostFile(const fs::path& folder, const std::string& name) {
  return folder / ("CHEM " + name + ".txt");
}

std::vector<std::string> StoredCostLists(const fs::path& folder) {
  std::vector<std::string> names;
  for (const std::string& file : core::ListFiles(folder, "*.txt")) {
    // Nine characters are the shortest name that fits: "CHEM", one separator and ".txt". From
    // "CHEM North.txt" the stem is "CHEM North", and dropping its first five characters leaves
    // "North".
    if (file.size() < 9 || file.compare(0, 4, "CHEM") != 0) continue;
    const std::string stem = file.substr(0, file.size() - 4);
    names.push_back(stem.size() > 5 ? stem.substr(5) : std::string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Lays the controls out for all modes at once and connects the handlers. What differs between
// modes is shown, hidden or renamed later by SetUpMode, and the currency is filled in at loading.
Frm_CostEco::Frm_CostEco(ui::Ui& ui, const shell::WindowContext& context, CostEvaluation& eval)
    : Form(ui, shell::form::Frm_CostEco),
      state_(context.State),
      stores_(context.Stores),
      messages_(context.Messages),
      services_(context.Services),
      eval_(eval) {
  SetCaption("Basics for cost comparative evaluation");
  SetBorderStyle(3);
  SetClientSize(9885, 6090);
  PicPlenzo.Move(200, 120, 1200, 600);
  PicPlenzo.SetBorderStyle(0);
  Label1.SetCaption(kStartText);
  Label1.SetWordWrap(true);
  Label1.SetFontBold(true);
  Label1.Move(1600, 150, 7400, 600);
  // Never shown: it carries the current mode for the handlers, and SetUpMode writes it.
  Label12.SetCaption("START");
  Label12.SetVisible(false);
  PicBulb.Move(9250, 65, 500, 525);
  PicBulb.SetBorderStyle(0);
  PicBulb.SetToolTipText("Default values (Alt+X)");
  CmdBulb.SetCaption("&X");
  CmdBulb.Move(9250, 65, 500, 525);
  Check1.SetCaption("Chec&k this box for an Existing Plant Retrofit (EPR) Cost Evaluation");
  Check1.Move(1700, 1050, 8100, 285);

  Frame2.SetCaption("Currency");
  Frame2.Move(200, 1500, 2650, 2350);
  const char* currencyCaptions[3] = {"Name", "Symbol", "Rate to 1 USD"};
  for (int i = 0; i < 3; ++i) {
    Label5(i).SetContainer(&Frame2);
    Label5(i).SetCaption(currencyCaptions[i]);
    Label5(i).Move(150, 350 + 650 * i, 2300, 240);
    Label6(i).SetContainer(&Frame2);
    Label6(i).Move(150, 600 + 650 * i, 2300, 285);
    Label6(i).SetBorderStyle(1);
    Label6(i).SetBackStyle(1);
    Label6(i).SetBackColor(ui::Rgb(255, 255, 255));
  }

  Frame1.SetCaption("Chemical cost");
  Frame1.Move(2950, 1500, 6600, 3600);
  const char* chemicals[3] = {"Hydrochloric acid  (HCl) *", "Sulphuric acid (H2SO4) *", "Caustic soda (NaOH) *"};
  for (int i = 0; i < 3; ++i) {
    const int top = 350 + 450 * i;
    Label2(i).SetContainer(&Frame1);
    Label2(i).SetCaption(chemicals[i]);
    Label2(i).Move(405, top + 60, 2800, 240);
    // Boxes 0 to 2 hold the costs of HCl, H2SO4 and NaOH in that order, which the default records
    // and the lines of a stored list follow as well. Box 3 is the water cost, box 4 the list name
    // and box 5 the price coefficient.
    Text1(i).SetContainer(&Frame1);
    Text1(i).Move(3300, top, 975, 360);
    Text1(i).SetAlignment(1);
    Label3(i).SetContainer(&Frame1);
    Label3(i).Move(4400, top + 60, 1400, 240);
  }
  Label7.SetContainer(&Frame1);
  Label7.SetCaption("* As 100% w/w ");
  // Under the names the asterisks mark, above the chosen list even when two or more lists make it
  // taller (its top then 1750, and "Select cost from this list" 1800).
  Label7.Move(405, 1555, 1400, 240);
  Label10.SetContainer(&Frame1);
  Label10.SetCaption("Select cost from this list");
  Label10.Move(405, 1950, 1950, 240);
  Label10.SetVisible(false);
  List1.SetContainer(&Frame1);
  List1.Move(3100, 1900, 3400, 300);
  List1.SetVisible(false);
  Label11.SetContainer(&Frame1);
  Label11.SetCaption("Give a name to this list");
  Label11.Move(405, 2445, 1920, 240);
  Text1(4).SetContainer(&Frame1);
  Text1(4).Move(3100, 2400, 3200, 360);
  CmdDel.SetContainer(&Frame1);
  CmdDel.SetCaption("&Delete");
  CmdDel.Move(840, 3000, 1332, 372);
  CmdDel.SetVisible(false);
  CmdNewList.SetContainer(&Frame1);
  CmdNewList.SetCaption("&Enter a new list");
  CmdNewList.Move(2500, 3000, 2532, 400);
  CmdNewList.SetVisible(false);
  CmdSave.SetContainer(&Frame1);
  CmdSave.SetCaption("&Save");
  CmdSave.Move(5400, 3000, 1000, 400);

  // Kept out of sight because the water cost is not typed in this window: the defaults fill it
  // here, and the comparison puts in the cost from a project file or the one the engineer gave.
  Text1(3).Move(200, 5600, 900, 360);
  Text1(3).SetVisible(false);
  Label9.SetCaption("Watercost is stored here");
  Label9.Move(1200, 5650, 2000, 240);
  Label9.SetVisible(false);

  Frame3.SetCaption("Price list reference");
  Frame3.Move(200, 3900, 9350, 1200);
  Frame3.SetVisible(false);
  Label4.SetContainer(&Frame3);
  Label4.SetCaption(
      "Current Tarvon resin price list is based on OEM reference. Enter in this box the coefficient you use to "
      "apply to obtain the End-User reference list.");
  Label4.SetWordWrap(true);
  Label4.Move(150, 300, 6600, 750);
  Text1(5).SetContainer(&Frame3);
  Text1(5).Move(7000, 700, 700, 360);
  Text1(5).SetAlignment(1);

  Label8.SetCaption(
      "To change currency or exchange rates, click [Cancel] and go to Update Currency rate on the Tools menu bar. "
      "Re-start this step afterwards.");
  Label8.SetWordWrap(true);
  Label8.Move(200, 5200, 6800, 720);
  CmdCancel.SetCaption("Ca&ncel ");
  CmdCancel.Move(7200, 5500, 1150, 425);
  CmdContinue.SetCaption("&Ok");
  CmdContinue.Move(8800, 5500, 650, 425);
  CmdContinue.SetDefault(true);

  On().Load = [this] { FormLoad(); };
  On().Activate = [this] { FormActivate(); };
  // The program's own shutdown passes as well. A handler that means to close the window must set
  // closeAllowed_ before it calls Unload, or the unload is cancelled here.
  On().QueryUnload = [this](bool& cancel, int) {
    // Only the window's own buttons close it.
    if (!closeAllowed_ && !core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };
  PicPlenzo.On().Click = [this](int) { services_.ShowAbout(); };
  PicBulb.On().Click = [this](int) { BulbClick(); };
  CmdBulb.On().Click = [this](int) { BulbClick(); };
  List1.On().Click = [this](int) { ListClick(); };
  CmdNewList.On().Click = [this](int) { NewList(); };
  CmdSave.On().Click = [this](int) { Save(); };
  CmdDel.On().Click = [this](int) { Delete(); };
  CmdContinue.On().Click = [this](int) { Continue(); };
  CmdCancel.On().Click = [this](int) { Cancel(); };
  // Selects the whole text so that typing replaces it. Both handlers keep their own copy of this
  // lambda, since the local one ends with the constructor.
  auto selectAll = [this](int i) {
    Text1(i).SetSelStart(0);
    Text1(i).SetSelLength(static_cast<int>(Text1(i).Text().size()));
  };
  Text1.On().GotFocus = selectAll;
  Text1.On().Click = [this, selectAll](int i) {
    core::SkipOnFailure(Skips(), [&] { Text1(i).SetFocus(); });
    selectAll(i);
  };
}

core::NumberSeparators Frm_CostEco::Separators() const { return core::SeparatorsFor(state_.RunState.DecimalSeparator); }

double Frm_CostEco::ChemicalCost(int i) const { return core::ParseNumber(Text1(i).Text(), Separators()); }
double Frm_CostEco::WaterCost() const { return core::ParseNumber(Text1(3).Text(), Separators()); }
double Frm_CostEco::CurrencyRate() const { return Rate(); }
// An unloaded window gives empty texts, so a caller can tell it from one with costs typed in. The
// texts are returned as typed, neither parsed nor checked.
CostInputView Frm_CostEco::Entries() const {
  if (!Loaded()) return {};
  return {Label6(1).Caption(), {Text1(0).Text(), Text1(1).Text(), Text1(2).Text()}};
}

// Read from the label and not from the currency state, so the correction that Continue makes to
// the shown rate also reaches CurrencyRate and later conversions.
double Frm_CostEco::Rate() const { return core::ParseNumber(Label6(2).Caption(), Separators()); }

// The message record is shared: an argument has to be set before this call, and the answer is read
// from the same record afterwards.
void Frm_CostEco::Say(int message) {
  messages_.TheMessage().Number = message;
  messages_.ShowMessage();
}

// Loading comes first because FormLoad resets the window's flags and currency texts. The mode must
// be in place before Show, as the activation handler decides by it whether to fill the list.
void Frm_CostEco::ShowInMode(Mode mode) {
  Load();
  SetUpMode(mode);
  Show();
}

void Frm_CostEco::SetUpMode(Mode mode) {
  Label12.SetCaption(ModeWord(mode));
  if (mode == Mode::Start) {
    // The chemical costs fold above the price-list reference below them.
    Frame1.SetHeight(2350);
    Frame3.SetVisible(true);
    return;
  }
  PicBulb.SetVisible(false);
  CmdBulb.SetVisible(false);
  Check1.SetVisible(false);
  Frame3.SetVisible(false);
  CmdContinue.SetCaption("Close");
  if (mode == Mode::Enter) {
    Label1.SetCaption(kEnterText);
    Frame1.SetHeight(3600);
    return;
  }
  // Edit and Delete both work on an existing list, so it is picked from the list box and the name
  // box is hidden. ListClick still writes the picked name into that box, and Save takes it from
  // there.
  Label10.SetVisible(true);
  List1.SetVisible(true);
  Label11.SetVisible(false);
  Text1(4).SetVisible(false);
  if (mode == Mode::Delete) {
    CmdSave.SetVisible(false);
    CmdDel.SetVisible(true);
  }
}

// Puts the window back to its unlisted, locked state and shows the selected currency. It leaves
// the cost boxes alone; they are filled on activation or by the default-values button.
void Frm_CostEco::FormLoad() {
  closeAllowed_ = false;
  listed_ = false;
  state_.RunState.ActiveForm = Name();
  core::StepGuard steps(Skips());
  steps.Run([&] { services_.CenterOnMainFormHigh(*this); });
  steps.Run([&] { PicPlenzo.SetPicture((state_.RunState.StartFolder / "plenzoZovova.bmp").string()); });
  steps.Run([&] { PicBulb.SetPicture((state_.RunState.StartFolder / "bulb.bmp").string()); });
  core::SetUnitFactors(state_.UnitSystem);
  steps.Run([&] {
    const fs::path path = core::ResolveFileNoCase(state_.RunState.StartFolder, core::CurrencyFileName);
    // A missing currency file is created empty first, so that the load below finds a file to open.
    if (!fs::exists(path)) core::SaveFileAtomically(path, "");
    core::LoadSelectedCurrency(state_.RunState.StartFolder, state_.CurrencyState);
  });
  const core::CurrencyState& currency = state_.CurrencyState;
  Label6(0).SetCaption(core::TrimText(currency.Name));
  Label6(1).SetCaption(core::TrimText(currency.Unit));
  Label6(2).SetCaption(core::DoubleText(currency.Rate, Separators()));
  // Symbol "EUR" gives "EUR/Ton" in metric units and "EUR/1,000 lbs" otherwise.
  const std::string unit = Label6(1).Caption() + (core::IsSet(state_.UnitSystem.Metric) ? "/Ton" : "/1,000 lbs");
  for (int i = 0; i < 3; ++i) Label3(i).SetCaption(unit);
}

void Frm_CostEco::FormActivate() {
  state_.RunState.ActiveForm = Name();
  const std::string mode = Label12.Caption();
  // The start mode is left out: there the boxes stay as they are until the engineer asks for the
  // default values.
  if ((mode == "DEL" || mode == "EDIT") && !listed_) {
    // Listed once per showing: a later activation keeps what the engineer typed meanwhile.
    listed_ = true;
    ListStoredCostLists();
    if (List1.ListCount() > 0) List1.SetListIndex(0);
    FillDefaultCosts();
  }
  if (mode == "EDIT") Label1.SetCaption(kEditText);
}

void Frm_CostEco::ListStoredCostLists() {
  // Built afresh each time, so that no list shows twice.
  List1.Clear();
  List1.AddItem(DefaultCostListName);
  for (const std::string& name : StoredCostLists(state_.RunState.StartFolder)) List1.AddItem(name);
}

// Default costs are multiplied by the shown rate: 200 at a rate of 0.9 shows as 180. Unlike
// ListClick, this also fills the hidden water cost, so picking another list later leaves the water
// cost unchanged.
void Frm_CostEco::FillDefaultCosts() {
  const double rate = Rate();
  const core::NumberSeparators seps = Separators();
  core::StepGuard steps(Skips());
  const std::int16_t records[3] = {core::Defaults::PriceHcl, core::Defaults::PriceH2so4, core::Defaults::PriceNaoh};
  for (int i = 0; i < 3; ++i) {
    steps.Run([&] { Text1(i).SetText(core::Format(stores_.ReadDefaultValue(records[i]) * rate, "###,##0", seps)); });
  }
  steps.Run([&] {
    Text1(3).SetText(core::Format(stores_.ReadDefaultValue(core::Defaults::PriceWater) * rate, "##0.0", seps));
  });
}

void Frm_CostEco::BulbClick() {
  Label10.SetVisible(true);
  List1.SetVisible(true);
  ListStoredCostLists();
  List1.SetListIndex(0);
  FillDefaultCosts();
  // The coefficient is a plain factor, so the currency rate is not applied to it.
  Text1(5).SetText(core::DoubleText(stores_.ReadDefaultValue(core::Defaults::ResinPriceCoefficient), Separators()));
  // The default list is one entry, so two or more mean that at least one stored list exists and
  // the box needs more height. It moves up to make room, and its caption follows.
  if (List1.ListCount() >= 2) {
    List1.SetHeight(540);
    List1.SetTop(1750);
    Label10.SetTop(1800);
  }
}

// Puts the costs of the picked entry into the boxes, in the shown currency. Nothing happens while
// no entry is selected.
void Frm_CostEco::ListClick() {
  if (List1.ListIndex() < 0) return;
  const std::string entry = List1.List(List1.ListIndex());
  const double rate = Rate();
  const core::NumberSeparators seps = Separators();
  if (StartsWith(entry, kProductPrefix)) {
    const std::int16_t records[3] = {core::Defaults::PriceHcl, core::Defaults::PriceH2so4, core::Defaults::PriceNaoh};
    core::StepGuard steps(Skips());
    for (int i = 0; i < 3; ++i) {
      steps.Run([&] { Text1(i).SetText(core::Format(stores_.ReadDefaultValue(records[i]) * rate, "###,##0", seps)); });
    }
  } else {
    // A list whose file vanished or is short leaves the boxes it could not fill as they were.
    core::SkipOnFailure(Skips(), [&] {
      core::TextFileReader in(ChemicalCostFile(state_.RunState.StartFolder, entry));
      // The first line repeats the list's name and is skipped; the three costs follow, one on each
      // line, in dollars.
      in.ReadLine();
      for (int i = 0; i < 3; ++i) {
        const std::string line = in.ReadLine().substr(0, 40);
        Text1(i).SetText(core::Format(core::ParseNumber(line, seps) * rate, "#,##0", seps));
      }
    });
  }
  Text1(4).SetText(entry);
}

// Empties only the three costs. The list name stays, so saving again without a new name writes to
// the same file.
void Frm_CostEco::NewList() {
  CmdSave.SetVisible(true);
  for (int i = 0; i < 3; ++i) Text1(i).SetText("");
  CmdNewList.SetVisible(false);
}

// Blank text, text that is no plain number and text with the wrong decimal separator all fail.
// Zero is not excluded here; Continue asks for more than zero itself.
bool Frm_CostEco::ReadsAsNumber(const std::string& text) const {
  const core::NumberSeparators seps = Separators();
  return !core::TrimText(text).empty() && core::IsPlainNumber(text, seps) &&
         core::FindWrongDecimalSeparator(text, state_.RunState.DecimalSeparator) == 0;
}

// Focus and selection come after the message, so the engineer returns to the refused box and can
// type over its text.
void Frm_CostEco::Refuse(int box, int message) {
  Say(message);
  core::SkipOnFailure(Skips(), [&] { Text1(box).SetFocus(); });
  Text1(box).SetSelStart(0);
  Text1(box).SetSelLength(static_cast<int>(Text1(box).Text().size()));
}

void Frm_CostEco::Save() {
  for (int i = 0; i < 3; ++i) {
    if (!ReadsAsNumber(Text1(i).Text())) return Refuse(i, core::Msg::InvalidNumber);
  }
  if (Text1(4).Text().empty()) return Refuse(4, core::Msg::InvalidNumber);
  // In the edit mode the name comes from the picked entry, so this keeps the default costs from
  // being saved as a stored list.
  if (Label12.Caption() == "EDIT" && StartsWith(Text1(4).Text(), kProductPrefix)) {
    return Say(core::Msg::DefaultListProtected);
  }
  // The name becomes part of a file name: one that would leave the start folder is refused.
  const core::TypedNameProblem problem = core::CheckTypedFileName("CHEM " + Text1(4).Text());
  if (problem != core::TypedNameProblem::None) {
    TheUi().MsgBox(core::TypedNameProblemText(problem), ui::mb::OKOnly + ui::mb::Exclamation);
    core::SkipOnFailure(Skips(), [&] { Text1(4).SetFocus(); });
    return;
  }
  // After a failed save the button for a new list is not offered, because NewList would clear the
  // costs that are still unsaved.
  if (!SaveChemicalCostList()) return;
  if (Label12.Caption() == "ENTER") CmdNewList.SetVisible(true);
}

// Writes the name and then the three costs, the layout that ListClick reads back. The result tells
// Save whether the file was written.
bool Frm_CostEco::SaveChemicalCostList() {
  const core::NumberSeparators seps = Separators();
  const fs::path file = ChemicalCostFile(state_.RunState.StartFolder, Text1(4).Text());
  try {
    core::TextFileWriter out(file);
    out.WriteLine(Text1(4).Text());
    const double rate = Rate();
    for (int i = 0; i < 3; ++i) {
      // A rate of 0 cannot turn the cost into dollars: the line says 0.
      const double stored = rate != 0 ? core::ParseNumber(Text1(i).Text(), seps) / rate : 0.0;
      // Rounded to whole dollars, without a thousands separator. At a rate of 0.5 a typed 200 is
      // stored as 400, and ListClick shows 400 times 0.5, again 200.
      out.WriteLine(core::Format(stored, "###0", seps));
    }
    // Closed inside the try block, so that a file error on closing is reported like one on
    // writing.
    out.Close();
  } catch (const core::FileError& e) {
    // The window stays as typed, so the engineer can free room and save again.
    shell::ReportSaveFailure(TheUi(), "The chemical-cost list \"" + file.filename().string() + "\"", e.what());
    return false;
  }
  return true;
}

void Frm_CostEco::Delete() {
  if (List1.ListIndex() < 0) return;
  const std::string entry = List1.List(List1.ListIndex());
  if (StartsWith(core::LowerText(entry), core::LowerText(kProductPrefix))) return Say(core::Msg::DefaultListProtected);
  // The name is set before Say so that the question can show it.
  messages_.TheMessage().Arg = "'" + entry + "'";
  Say(core::Msg::ConfirmRemoveItem);
  if (messages_.TheMessage().Answered(ui::mb::No)) return;
  std::error_code ec;
  // With the error code given, a file that is already gone or cannot be removed raises no
  // exception.
  fs::remove(ChemicalCostFile(state_.RunState.StartFolder, entry), ec);
  closeAllowed_ = true;
  Unload();
  // Loading again clears the listed flag, so the activation that follows builds the list anew from
  // the files still in the folder.
  ShowInMode(Mode::Delete);
}

// In the editing modes this button reads "Close" and only unloads; nothing is saved by it. In the
// start mode each check returns at the first refused box, before any shared state is changed.
void Frm_CostEco::Continue() {
  if (Label12.Caption() != "START") {
    closeAllowed_ = true;
    Unload();
    return;
  }
  const core::NumberSeparators seps = Separators();
  for (int i = 0; i < 3; ++i) {
    if (!ReadsAsNumber(Text1(i).Text())) return Refuse(i, core::Msg::InvalidNumber);
    if (!(core::ParseNumber(Text1(i).Text(), seps) > 0)) return Refuse(i, core::Msg::FillInBoxes);
  }
  const double coefficient = core::ParseNumber(Text1(5).Text(), seps);
  // Both ends are accepted: 1 leaves the list price as it is and 2 doubles it.
  if (coefficient < 1 || coefficient > 2) return Refuse(5, core::Msg::InputNotAccepted);
  core::StepGuard steps(Skips());
  steps.Run([&] {
    // The dollar is the base of all rates, so any other rate shown for it is replaced by 1,
    // written with the separator in use so that Rate can parse it.
    if (Label6(1).Caption() == "USD" && Rate() != 1) Label6(2).SetCaption(seps.decimal == '.' ? "1.00" : "1,00");
  });
  // The coefficient and the existing-plant flag are stored before either branch below starts,
  // since the run depends on them.
  state_.RunState.PriceCoefficient = coefficient;
  eval_.ExistingInfoGiven = core::ToFlag(Retrofit());
  steps.Run([&] { Hide(); });
  steps.Run([&] {
    if (stores_.ReadWarnFlag(core::StoWarn::CostEvaluationInfoHidden) == 0) Say(core::Msg::ConfirmDeleteMessage);
  });
  // A retrofit first needs the figures of the plant in place, so the comparison then starts from
  // that window's Ok instead of here.
  if (Retrofit()) {
    if (ShowRetrofitReference) steps.Run([&] { ShowRetrofitReference(); });
  } else if (RunCostComparison) {
    steps.Run([&] { RunCostComparison(); });
  }
}

// Also ends a picking state left set and enables Delete Project again, so that leaving this window
// does not keep the menu entry blocked.
void Frm_CostEco::Cancel() {
  eval_.Picking = core::FlagFalse;
  services_.SetMenuEnabled(shell::menu::Mnu_DelProject, true);
  closeAllowed_ = true;
  Unload();
}

}  // namespace plz::cost
