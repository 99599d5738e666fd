/*
 * Collects the ionic load of plating rinse water and the plant data, and turns them into the feed
 * water of the design. The load comes from species, from ions or straight as equivalents. The user
 * confirms the water type and entry mode, adds picked rows to running totals, then fills in the
 * plant page, and Next checks and leaves. The list boxes are themselves the store of the chemical
 * tables, and hidden labels keep the totals. A reminder window lists the added items and can take
 * them out again, and a third window appends rows to the tables. Snapshots and input pages read
 * and write the same controls.
 */
#include "input/Frm_Eplating.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/Text.h"
#include "input/FormHelpers.h"
#include "input/PlatingLimits.h"
#include "shell/FormNames.h"
#include "ui/TabOrder.h"
#include "ui/Ui.h"

namespace plz::input {
namespace {

constexpr ui::Colour kLightBlue = ui::Rgb(0, 255, 255);
constexpr ui::Colour kPink = ui::Rgb(255, 192, 192);
constexpr ui::Colour kCyan = ui::Rgb(192, 255, 255);
// Written into the start folder when a plating file turns out to end early, before the completed
// tables take the place of the original.
constexpr const char* kDamagedCopy = "EPlating-damaged.txt";

// Species columns from the left: the field shown in each.
constexpr int kSpeciesColumns[7] = {0, 1, 5, 2, 6, 3, 4};
// Indexed by field number, not by position on screen: the third column from the left shows field 5
// and so takes the sixth text.
constexpr const char* kSpeciesHeaders[7] = {"Species", "Molecular weight", "K+", "K-", "Strength", "Cation", "Anion"};

}  // namespace

// The built-in tables go into the lists at construction, so that a missing or shortened file has
// rows to fall back on when the window loads. Handlers are wired after the design steps, so the
// option values preset there do not run them. The page is painted last, when the controls are
// complete.
Frm_Eplating::Frm_Eplating(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                           shell::MessageRoutine& messages, shell::WindowServices& services,
                           const water::FeedWaterReading& feed, Frm_EpltLoad& reminder,
                           core::InputPage<core::PlatingInputs>& page, const core::InputSections& sections)
    : Form(ui, shell::form::Frm_Eplating),
      state_(state),
      stores_(stores),
      messages_(messages),
      services_(services),
      feed_(feed),
      reminder_(reminder),
      page_(page),
      sections_(sections) {
  Design();
  ui::PutTabOrderInReadingOrder(*this);
  DesignTables();
  DesignPlant();
  Wire();
  SetTables(core::BuiltInPlatingTables());
  page_.Paint(*this);
}

// Pairs with the Paint at the end of the constructor, so that the page is told before the window
// it was given is gone.
Frm_Eplating::~Frm_Eplating() { page_.Unpaint(*this); }

void Frm_Eplating::Design() {
  SetCaption("Electro-plating rinse water recycling");
  SetBorderStyle(1);
  SetClientSize(10200, 6900);
  Frame7.Move(120, 120, 9960, 3900);
  auto in = [](ui::Control& c, ui::Control& container, int left, int top, int width, int height) {
    c.SetContainer(&container);
    c.Move(left, top, width, height);
  };
  in(Label25(0), Frame7, 240, 300, 9400, 480);
  Label25(0).SetWordWrap(true);
  Label25(0).SetCaption(
      "Plenzo offers three different ways to enter the ion concentration and evaluate the ionic load in the feed "
      "water to the ion exchange plant:");
  in(Label25(1), Frame7, 240, 900, 4000, 285);
  Label25(1).SetCaption("First select the type of rinse water");
  in(Combo1, Frame7, 4400, 860, 3600, 315);
  Combo1.SetStyle(2);
  Combo1.AddItem("Alkaline cyanide rinse water");
  Combo1.AddItem("Acidic rinse water");
  const char* modes[] = {
      "Enter the value as species, e.g. Na2CO3 in grams per hour (or lbs per hour)",
      "Enter the value as ions, e.g. PO4 in mg/l (ppm) or equivalent concentration unit",
      ("Enter the ionic load as equivalent concentration unit, direct into the 3 boxes (red, light blue, blue) "
       "below.")};
  for (int k = 0; k <= 2; ++k) {
    in(Option4(k), Frame7, 240, 1450 + 450 * k, 9400, 360);
    Option4(k).SetCaption(modes[k]);
  }
  // Species entry is the starting mode. The click handler is not attached yet, so this sets the
  // option without clearing or recolouring anything.
  Option4(0).SetValue(true);
  in(CmdStepOk, Frame7, 8400, 3200, 1200, 450);
  CmdStepOk.SetCaption("O&k");
  in(PicPlenzo, Frame7, 240, 3000, 1160, 700);  // the whole logo
  PicPlenzo.SetBorderStyle(0);

  Frame3.Move(120, 4150, 9960, 1900);
  in(Label6, Frame3, 240, 200, 1700, 285);
  Label6.SetCaption("Species");
  in(Label7, Frame3, 2100, 200, 2000, 285);
  Label7.SetCaption("Load in grams per hour");
  in(Label15, Frame3, 4200, 150, 3500, 270);  // above the column headings
  Label15.SetCaption("Equivalent load (eq/h)");
  Label15.SetAlignment(2);
  const char* heads[] = {"Cation", " Weak anion", "Strong anion"};
  ui::Label* headLabels[] = {&Label8, &Label13, &Label14};
  for (int k = 0; k < 3; ++k) {
    in(*headLabels[k], Frame3, 4200 + 1200 * k, 430, 1150, 285);
    headLabels[k]->SetCaption(heads[k]);
  }
  in(Label4(0), Frame3, 240, 720, 1700, 315);
  in(Text1(0), Frame3, 2100, 720, 1300, 315);
  const ui::Colour colours[] = {kRed, kLightBlue, kBlue};
  for (int k = 1; k <= 3; ++k) {
    in(Label4(k), Frame3, 4200 + 1200 * (k - 1), 720, 1150, 315);
    in(Text1(k), Frame3, 4200 + 1200 * (k - 1), 1200, 1150, 315);
    Label4(k).SetBackColor(colours[k - 1]);
    Text1(k).SetBackColor(colours[k - 1]);
    Label4(k).SetForeColor(ui::Rgb(255, 255, 0));
    Label4(k).SetAlignment(1);
    Text1(k).SetAlignment(1);
  }
  for (ui::Label* l : {&Label4(0)}) {
    l->SetBorderStyle(1);
    l->SetBackColor(kWhite);
  }
  for (int k = 1; k <= 3; ++k) Label4(k).SetBorderStyle(1);
  in(Label9, Frame3, 240, 1240, 1700, 285);
  Label9.SetCaption("Cumulative load");
  in(Text1(4), Frame3, 2100, 1200, 1300, 315);
  Text1(0).SetAlignment(1);
  Text1(4).SetAlignment(1);
  in(CmdSum, Frame3, 7900, 720, 500, 330);
  CmdSum.SetCaption("+");
  CmdSum.SetToolTipText("Click to add to cumulative load");
  in(PicSum, Frame3, 8500, 720, 400, 330);
  PicSum.SetToolTipText("Click to add to cumulative load");
  in(Image3, Frame3, 7900, 1200, 450, 450);
  Image3.SetToolTipText("Click to display list of selected species");
  // These hidden labels hold the running totals as full-precision text, while the visible boxes
  // show them rounded. AddEntry, the reminder window and a restore update them, so the two sets
  // have to change together.
  for (ui::Label* l : {&SumK, &SumWA, &SumSA, &SumL}) l->SetVisible(false);
  SumK.SetCaption("SumK");
  SumWA.SetCaption("SumWA");
  SumSA.SetCaption("SumSA");
  SumL.SetCaption("SumL");

  Label26.SetCaption("Operation on Data base");
  Label26.Move(120, 6060, 3000, 240);  // between the frame and its buttons
  CmdAddSp.SetCaption("Add species");
  CmdAddSp.Move(120, 6300, 1500, 450);
  CmdDelSp.SetCaption("Del species");
  CmdDelSp.Move(1700, 6300, 1500, 450);
  CmdClear.SetCaption("&Clear all ");
  CmdClear.SetToolTipText("Set cumulative load to zero");
  CmdClear.Move(3500, 6300, 1500, 450);
  // A hidden flag rather than a text to read: the caption "Open" makes the next activation confirm
  // the water type and entry mode by itself.
  LblStatus.SetCaption("Label26");
  LblStatus.SetVisible(false);
  Command1.SetCaption("&Back");
  Command1.Move(7000, 6300, 1400, 450);
  CmdNext.SetCaption("Ok");
  CmdNext.Move(8600, 6300, 1400, 450);
}

void Frm_Eplating::DesignTables() {
  // Lays out one species table as seven list boxes side by side, one per field. Both species
  // tables share it and the same position, and StepOk shows the one that fits the rinse water.
  auto speciesFrame = [&](ui::Frame& frame, ui::ControlArray<ui::ListBox>& lists, ui::ControlArray<ui::Label>& heads,
                          const char* caption) {
    frame.SetCaption(caption);
    frame.Move(120, 120, 9960, 3900);
    frame.SetVisible(false);
    const int widths[7] = {1700, 1300, 1000, 700, 1200, 700, 1100};
    int left = 120;
    for (int col = 0; col < 7; ++col) {
      // Position and field differ: from the left the fields are 0, 1, 5, 2, 6, 3, 4, which sets
      // the cation beside its charge and the anion beside its own. The widths go by position, the
      // lists and headings by field.
      const int field = kSpeciesColumns[col];
      lists(field).SetContainer(&frame);
      lists(field).Move(left, 600, widths[col], 3150);
      heads(field).SetContainer(&frame);
      heads(field).Move(left, 300, widths[col], 285);
      heads(field).SetCaption(kSpeciesHeaders[field == 5 ? 5 : field == 6 ? 6 : field]);
      const bool cation = field == 5 || field == 2;
      const bool anion = field == 6 || field == 3 || field == 4;
      lists(field).SetBackColor(cation ? kPink : anion ? kCyan : kWhite);
      left += widths[col] + 20;
    }
  };
  // Header captions by field index: Species, Molecular weight, K+, K-, Strength, Cation, Anion.
  speciesFrame(Frame1, List1, Label16, "Alkaline cyanide water");
  speciesFrame(Frame2, List2, Label17, "Acid water");
  const char* fieldHeads[7] = {"Species", "Molecular weight", "K+", "K-", "Strength", "Cation", "Anion"};
  for (int f = 0; f < 7; ++f) {
    Label16(f).SetCaption(fieldHeads[f]);
    Label17(f).SetCaption(fieldHeads[f]);
  }

  Frame6.Move(120, 120, 9960, 3900);
  Frame6.SetVisible(false);
  const char* units[] = {"mg/l", "meq/l", "ppm as CaCO3"};
  for (int k = 0; k <= 2; ++k) {
    Option3(k).SetContainer(&Frame6);
    Option3(k).SetCaption(units[k]);
    Option3(k).Move(240 + 1800 * k, 300, 1700, 300);
  }
  CmdEnterA.SetContainer(&Frame6);
  CmdEnterA.SetCaption("Enter Anions");
  CmdEnterA.Move(7900, 250, 1700, 400);
  CmdEnterC.SetContainer(&Frame6);
  CmdEnterC.SetCaption("Enter Cations");
  // Takes the same place as the button for anions. EnterSide shows one and hides the other, so the
  // button visible is the one for the side not being entered.
  CmdEnterC.Move(7900, 250, 1700, 400);
  CmdEnterC.SetVisible(false);
  // Holds the ion lists for cyanide water inside the ion frame, over the acid ones. ShowIonTables
  // switches between the two sets.
  Frame8.SetContainer(&Frame6);
  Frame8.Move(60, 750, 9840, 3090);  // inside Frame6's border
  Frame8.SetBorderStyle(0);
  Frame8.SetVisible(false);
  // Builds one pair of ion tables, cations on the left and anions on the right. The headings share
  // one array: indexes 0 to 2 belong to the cation fields and 3 to 6 to the anion fields.
  auto ionLists = [&](ui::Control* container, ui::ControlArray<ui::ListBox>& cations,
                      ui::ControlArray<ui::ListBox>& anions, ui::ControlArray<ui::Label>& heads, int top) {
    const int cationLeft[3] = {120, 1400, 2300};
    const int cationWidth[3] = {1250, 850, 1300};
    const char* cationHeads[3] = {"Cations", "Valence", "molecular weight"};
    for (int f = 0; f < 3; ++f) {
      cations(f).SetContainer(container);
      cations(f).Move(cationLeft[f], top + 300, cationWidth[f], 2700);
      cations(f).SetBackColor(kPink);
      heads(f).SetContainer(container);
      heads(f).Move(cationLeft[f], top, cationWidth[f], 285);
      heads(f).SetCaption(cationHeads[f]);
    }
    // Mirrored: strength, weight, valence, name from the left.
    const int anionLeft[4] = {8300, 7350, 5950, 5000};
    const int anionWidth[4] = {1300, 900, 1350, 900};
    const char* anionHeads[4] = {"Anions", "Valence", "molecular weight", "Strength"};
    for (int f = 0; f < 4; ++f) {
      anions(f).SetContainer(container);
      anions(f).Move(anionLeft[f], top + 300, anionWidth[f], 2700);
      anions(f).SetBackColor(kCyan);
      // Anion lists start disabled and cation lists enabled. CationSide reads this very state, so
      // entry begins on the cation side.
      anions(f).SetEnabled(false);
      heads(3 + f).SetContainer(container);
      heads(3 + f).Move(anionLeft[f], top, anionWidth[f], 285);
      heads(3 + f).SetCaption(anionHeads[f]);
    }
  };
  ionLists(&Frame6, List3, List4, Label18, 800);
  ionLists(&Frame8, List5, List6, Label19, 50);
}

void Frm_Eplating::DesignPlant() {
  Frame4.SetCaption("Plant design parameters");
  Frame4.Move(120, 120, 9960, 3900);
  Frame4.SetVisible(false);
  auto in = [this](ui::Control& c, int left, int top, int width) {
    c.SetContainer(&Frame4);
    // Text boxes are 30 twips taller than the labels, options and pictures around them. The
    // control's own name tells which height it gets.
    c.Move(left, top, width, c.Name() == "Text2" ? 315 : 285);
  };
  auto caption = [&](ui::Label& l, const char* text, int left, int top, int width) {
    in(l, left, top + 40, width);
    l.SetCaption(text);
  };
  // Rinse water.
  caption(Label10(0), " Waste water flow rate", 240, 400, 2700);
  in(Text2(0), 3000, 400, 900);
  caption(Label10(1), "m3/h", 3960, 400, 800);
  caption(Label10(8), "Waste water temperature", 240, 800, 2700);
  in(Text2(1), 3000, 800, 900);
  caption(Label10(9), "°C", 3960, 800, 500);
  in(Text2(2), 4500, 800, 900);
  caption(Label21(0), "°F", 5460, 800, 500);
  caption(Label10(2), " Make-up water flow rate", 240, 1200, 2700);
  in(Text2(3), 3000, 1200, 900);
  caption(Label10(3), "m3/h", 3960, 1200, 800);
  // Make-up water without an analysis.
  Frame5.SetContainer(&Frame4);
  Frame5.Move(240, 1650, 9400, 500);
  Frame5.SetBorderStyle(0);
  Option2(0).SetContainer(&Frame5);
  Option2(0).SetCaption("Make-up water analysis available");
  Option2(0).Move(0, 100, 4000, 300);
  Option2(1).SetContainer(&Frame5);
  Option2(1).SetCaption("Make-up water analysis non-available");
  Option2(1).Move(4300, 100, 4400, 300);
  Option2(0).SetValue(true);
  caption(Label10(5), "Make-up water TDS", 240, 2300, 2700);
  in(Text2(4), 3000, 2300, 900);
  caption(Label10(6), "mg/l *", 3960, 2300, 900);
  caption(Label21(1), "or", 4900, 2300, 300);
  in(Text2(5), 5250, 2300, 900);
  caption(Label10(7), "meq/l *", 6210, 2300, 1500);
  caption(Label10(4), "Make-up water temperature", 240, 2700, 2700);
  in(Text2(6), 3000, 2700, 900);
  caption(Label10(10), "°C", 3960, 2700, 500);
  in(Text2(7), 4500, 2700, 900);
  caption(Label10(11), "°F", 5460, 2700, 500);
  caption(Label21(2), "* Assumed as 50% NaCl and 50% NaHCO3", 240, 3200, 5000);
  for (int i = 0; i <= 7; ++i) Text2(i).SetAlignment(1);
  // The starting state matches the option preset above, since no click handler has run. Boxes 4 to
  // 7 describe make-up water without an analysis. Captions 8 and 9 are left enabled because they
  // belong to the waste water temperature.
  for (int i = 4; i <= 7; ++i) Text2(i).SetEnabled(false);
  for (int i = 4; i <= 11; ++i) {
    if (i != 8 && i != 9) Label10(i).SetEnabled(false);
  }
  Image2.SetContainer(&Frame4);
  Image2.Move(8800, 2300, 600, 600);
  Image2.SetVisible(false);
}

void Frm_Eplating::Wire() {
  On().Load = [this] { Form_Load(); };
  On().Activate = [this] { Form_Activate(); };
  // The window refuses to unload until the program itself is closing. Its boxes and lists
  // therefore outlast a visit, and the steps leave it by hiding it.
  On().Unload = [this](bool& cancel) {
    if (!core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };
  Combo1.On().Click = [this](int) { Combo1_Click(); };
  Option4.On().Click = [this](int) { Option4_Click(); };
  // The unit options lie on the ion page, so a click changes the load headings just when ions are
  // being entered.
  Option3.On().Click = [this](int) {
    if (EntryMode() == 1) SetLoadCaptions();
  };
  Option2.On().Click = [this](int) { Option2_Click(); };
  CmdStepOk.On().Click = [this](int) { StepOk(); };
  CmdNext.On().Click = [this](int) { CmdNext_Click(); };
  Command1.On().Click = [this](int) { EplatingStepBack(); };
  CmdSum.On().Click = [this](int) { AddEntry(); };
  PicSum.On().Click = [this](int) { AddEntry(); };
  Image3.On().Click = [this](int) {
    Text1(0).SetText("");
    reminder_.Show();
  };
  CmdClear.On().Click = [this](int) { ClearLoad(); };
  PicPlenzo.On().Click = [this](int) { services_.ShowAbout(); };
  Text1.On().Change = [this](int i) { Text1_Change(i); };
  Text1.On().Click = [this](int i) { FocusSelected(Text1(i)); };
  Text1.On().GotFocus = [this](int i) {
    Text1(i).SetSelStart(0);
    Text1(i).SetSelLength(static_cast<int>(Text1(i).Text().size()));
  };
  Text2.On().Click = [this](int i) { FocusSelected(Text2(i)); };
  Text2.On().GotFocus = [this](int i) {
    Text2(i).SetSelStart(0);
    Text2(i).SetSelLength(static_cast<int>(Text2(i).Text().size()));
  };
  // The table number is captured by value, because the handler runs long after the loop variable
  // is gone.
  for (int t = 0; t < core::plating::TableCount; ++t) TableLists(t).On().Click = [this, t](int) { PickRow(t); };
  CmdDelSp.On().Click = [this](int) { DeleteRow(); };
  CmdAddSp.On().Click = [this](int) {
    // Marked when the dialog is opened, not when it adds a row, so the tables are written at the
    // final Next even if nothing was added.
    TablesChanged = true;
    services_.ShowForm(shell::form::Frm_AddSpecie);
  };
  CmdEnterA.On().Click = [this](int) { EnterSide(true); };
  CmdEnterC.On().Click = [this](int) { EnterSide(false); };
}

void Frm_Eplating::Say(int message) {
  messages_.TheMessage().Number = message;
  messages_.ShowMessage();
}

// Puts the cursor in the box with its text selected, so that typing replaces it. A box that cannot
// take the focus at the moment raises no error for the caller, which has usually just shown a
// message.
void Frm_Eplating::FocusSelected(ui::TextBox& box) {
  core::SkipOnFailure(Skips(), [&] {
    box.SetFocus();
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
  });
}

// Judges the text of a number box. An empty text or a lone decimal separator passes, since both
// occur while a number is being typed. The looser test serves the change event and the strict one
// the final check, and in both a wrong decimal separator is refused.
bool Frm_Eplating::Acceptable(const std::string& text, bool typing) const {
  if (text.empty() || text == std::string(1, state_.RunState.DecimalSeparator)) return true;
  return (typing ? core::IsNumeric(text, Seps()) : core::IsPlainNumber(text, Seps())) &&
         core::FindWrongDecimalSeparator(text, state_.RunState.DecimalSeparator) == 0;
}

// Gives 0 for species, 1 for ions and 2 for direct entry of equivalents. With no option chosen the
// answer is species.
int Frm_Eplating::EntryMode() const {
  for (int k = 0; k <= 2; ++k) {
    if (Option4(k).Value()) return k;
  }
  return 0;
}

// Gives 0 for mg/l (shown as ppm in US units), 1 for meq/l, 2 for ppm as CaCO3 and -1 when none is
// chosen. Callers that need an index must deal with the -1 themselves.
int Frm_Eplating::IonUnit() const {
  for (int k = 0; k <= 2; ++k) {
    if (Option3(k).Value()) return k;
  }
  return -1;
}

// ---- Tables ----

ui::ControlArray<ui::ListBox>& Frm_Eplating::TableLists(int table) const {
  // Turns a table number into its list boxes, so loops over the tables can stay general. A number
  // not named here ends at the cyanide anions.
  switch (table) {
    case core::plating::AlkalineSpecies: return List1;
    case core::plating::AcidSpecies: return List2;
    case core::plating::AcidCations: return List3;
    case core::plating::AcidAnions: return List4;
    case core::plating::CyanideCations: return List5;
    default: return List6;
  }
}

// The process code, not the water type selected on screen, decides which tables are used. It
// follows the selection once StepOk has run.
static bool CyanideProcess(const core::DesignState& state) {
  return state.RunState.ProcessCode == core::process::PlatingRinse2;
}

int Frm_Eplating::SpeciesTable() const {
  return CyanideProcess(state_) ? core::plating::AlkalineSpecies : core::plating::AcidSpecies;
}
int Frm_Eplating::CationTable() const {
  return CyanideProcess(state_) ? core::plating::CyanideCations : core::plating::AcidCations;
}
int Frm_Eplating::AnionTable() const {
  return CyanideProcess(state_) ? core::plating::CyanideAnions : core::plating::AcidAnions;
}

// Reads the tables back out of the list boxes, which are their storage in this window. The first
// list gives the number of rows, so the lists of one table have to keep equal lengths.
core::PlatingTables Frm_Eplating::Tables() const {
  core::PlatingTables tables;
  for (int t = 0; t < core::plating::TableCount; ++t) {
    ui::ControlArray<ui::ListBox>& lists = TableLists(t);
    const int fields = core::PlatingFieldCount(t);
    for (int r = 0; r < lists(0).ListCount(); ++r) {
      std::vector<std::string> row;
      for (int f = 0; f < fields; ++f) row.push_back(lists(f).List(r));
      tables[static_cast<std::size_t>(t)].Rows.push_back(std::move(row));
    }
  }
  return tables;
}

// Replaces the contents of the six tables. A row must hold at least as many texts as its table has
// fields, since they are taken by index without a length check.
void Frm_Eplating::SetTables(const core::PlatingTables& tables) {
  for (int t = 0; t < core::plating::TableCount; ++t) {
    ui::ControlArray<ui::ListBox>& lists = TableLists(t);
    const int fields = core::PlatingFieldCount(t);
    for (int f = 0; f < fields; ++f) lists(f).Clear();
    for (const auto& row : tables[static_cast<std::size_t>(t)].Rows) {
      for (int f = 0; f < fields; ++f) lists(f).AddItem(row[static_cast<std::size_t>(f)]);
    }
  }
}

// Adds one text to the end of each list of the table, which keeps the rows aligned. Species come
// as name, weight, K+, K-, strength, cation, anion, and ions as name, valence, weight, with the
// strength last for anions.
void Frm_Eplating::AppendRow(int table, const std::vector<std::string>& fields) {
  ui::ControlArray<ui::ListBox>& lists = TableLists(table);
  for (int f = 0; f < core::PlatingFieldCount(table); ++f) lists(f).AddItem(fields[static_cast<std::size_t>(f)]);
}

// Looks for the file without regard to letter case and decodes it with the present tables at hand,
// so that rows lost at the end can be completed. A full file needs nothing more, whereas a
// shortened one is copied aside and then saved again whole.
void Frm_Eplating::LoadPlatingTables() {
  const std::filesystem::path& folder = state_.RunState.StartFolder;
  const std::optional<std::filesystem::path> path = core::FindFileNoCase(folder, core::PlatingDataFileName);
  std::string text;
  bool read = false;
  if (path) read = core::SkipOnFailure(Skips(), [&] { text = core::ReadWholeFile(*path); });
  if (!read) {
    SavePlatingTables();  // a new file from the tables as they stand
    return;
  }
  const core::PlatingReadResult result = core::DecodePlatingFile(text, Tables(), Seps());
  SetTables(result.Tables);
  if (result.Complete) return;
  // A file that ends early is kept aside before the completed tables replace it.
  const bool kept = core::SkipOnFailure(Skips(), [&] { core::SaveFileAtomically(folder / kDamagedCopy, text); });
  // The notice appears after a successful save alone, because a failed one has shown its own
  // message. It mentions the copy just when the copy was really written.
  if (SavePlatingTables()) {
    TheUi().MsgBox(std::string("The plating tables \"EPlating.txt\" ended before their last line.\r") +
                       (kept ? "A copy of the damaged file was kept as \"EPlating-damaged.txt\"; the tables were "
                               "completed from the built-in rows and saved again."
                             : "The tables were completed from the built-in rows and saved again."),
                   ui::mb::OKOnly | ui::mb::Exclamation, "Plenzo");
  }
}

// Encodes the lists as they stand and replaces the file in one step. A standard exception becomes
// a message with its reason and a false result, so callers need no handling of their own.
bool Frm_Eplating::SavePlatingTables() {
  std::string error;
  try {
    core::SaveFileAtomically(core::ResolveFileNoCase(state_.RunState.StartFolder, core::PlatingDataFileName),
                             core::EncodePlatingFile(Tables(), Seps()));
    return true;
  } catch (const std::exception& e) {
    error = e.what();
  }
  TheUi().MsgBox("The plating tables could not be saved to \"EPlating.txt\":\r" + error,
                 ui::mb::OKOnly | ui::mb::Critical, "Plenzo");
  return false;
}

// Makes the chosen row the source of the next entry: the sister lists follow the selection and the
// weight and charges are kept for EntryEquivalents. A cleared selection is passed on to the sister
// lists too, and then nothing else changes.
void Frm_Eplating::PickRow(int table) {
  ui::ControlArray<ui::ListBox>& lists = TableLists(table);
  const int row = lists(0).ListIndex();
  for (int f = 1; f < core::PlatingFieldCount(table); ++f) {
    if (row < lists(f).ListCount()) lists(f).SetListIndex(row);
  }
  if (row < 0) return;
  Label4(0).SetCaption(lists(0).List(row));
  for (int k = 1; k <= 3; ++k) Label4(k).SetCaption("");
  Text1(0).SetText("");
  // The two species tables have the lowest numbers. Their rows carry both charges, while an ion
  // row has a single valence that goes to the side it belongs to.
  if (table <= core::plating::AcidSpecies) {
    SelectedMolWeight = static_cast<float>(Num(lists(1).List(row)));
    SelectedCationCharge = static_cast<float>(Num(lists(2).List(row)));
    SelectedAnionCharge = static_cast<float>(Num(lists(3).List(row)));
  } else {
    const bool cation = table == core::plating::AcidCations || table == core::plating::CyanideCations;
    if (Option3(0).Value()) {
      SelectedMolWeight = static_cast<float>(Num(lists(2).List(row)));
      (cation ? SelectedCationCharge : SelectedAnionCharge) = static_cast<float>(Num(lists(1).List(row)));
      // Converts weight units to equivalents: 40 mg/l of an ion of weight 40 and valence 2 is 40 /
      // (40 / 2) = 2 meq/l, and times 50 it is 100 ppm as CaCO3 in US units.
      IonUnitFactor = Metric() ? 1 : 50;
    } else {
      // Entries already in equivalents pass through unchanged: with weight, charge and factor at
      // 1, an entry of 3 gives 3 / (1 / 1) * 1 = 3.
      SelectedMolWeight = 1;
      (cation ? SelectedCationCharge : SelectedAnionCharge) = 1;
      IonUnitFactor = 1;
    }
  }
  core::SkipOnFailure(Skips(), [&] {
    if (Text1(0).Usable()) Text1(0).SetFocus();
  });
}

// Works on the table now open to entry, which depends on the mode and, for ions, on the side.
// Direct entry has no table and leaves at once. The file stays as it is until the final Next
// writes the changed tables.
void Frm_Eplating::DeleteRow() {
  int table = -1;
  if (EntryMode() == 0) {
    table = SpeciesTable();
  } else if (EntryMode() == 1) {
    table = CationSide() ? CationTable() : AnionTable();
  }
  if (table < 0) return;
  ui::ControlArray<ui::ListBox>& lists = TableLists(table);
  const int row = lists(0).ListIndex();
  if (row < 0) return;
  messages_.TheMessage().Arg = lists(0).List(row);
  Say(core::Msg::ConfirmRemoveItem);
  // The answer "7" leaves the row in place, and nothing is marked as changed.
  if (messages_.TheMessage().Answer == "7") return;
  TablesChanged = true;
  // The selected row itself, not the first of its name.
  for (int f = 0; f < core::PlatingFieldCount(table); ++f) lists(f).RemoveItem(row);
  if (lists(0).ListCount() > 0) lists(0).SetListIndex(0);
}

// The cyanide tables lie over the acid ones: those go while the cyanide ones are shown, so that a
// click or Tab never reaches a list under them.
void Frm_Eplating::ShowIonTables(bool cyanide) {
  // The inner frame and the acid lists with their headings swap visibility, so one call settles
  // both.
  Frame8.SetVisible(cyanide);
  for (int f = 0; f < 3; ++f) List3(f).SetVisible(!cyanide);
  for (int f = 0; f < 4; ++f) List4(f).SetVisible(!cyanide);
  for (int f = 0; f <= 6; ++f) Label18(f).SetVisible(!cyanide);
}

// The enabled state of the cation list is the record of which side is being entered, and no
// separate flag exists. Changing that state elsewhere would also change where loads are booked.
bool Frm_Eplating::CationSide() const { return TableLists(CationTable())(0).Enabled(); }

// Switches the acid and the cyanide pair together, so the side stays right if the water type is
// changed afterwards. The selection on the side being left is cleared, so no stale row of that
// side remains highlighted.
void Frm_Eplating::EnterSide(bool anions) {
  for (int pair = 0; pair < 2; ++pair) {
    const int cations = pair == 0 ? core::plating::AcidCations : core::plating::CyanideCations;
    const int anionTable = pair == 0 ? core::plating::AcidAnions : core::plating::CyanideAnions;
    for (int f = 0; f < 3; ++f) TableLists(cations)(f).SetEnabled(!anions);
    for (int f = 0; f < 4; ++f) TableLists(anionTable)(f).SetEnabled(anions);
  }
  ui::ListBox* const cleared[2] = {anions ? &List3(0) : &List4(0), anions ? &List5(0) : &List6(0)};
  for (ui::ListBox* l : cleared) l->SetListIndex(-1);
  Label4(0).SetCaption("");
  CmdEnterC.SetVisible(anions);
  CmdEnterA.SetVisible(!anions);
  Label6.SetCaption(anions ? "Anions" : "Cations");
}

// ---- Steps ----

void Frm_Eplating::Form_Load() {
  // The guarded steps are independent: a missing logo or a failed positioning does not keep the
  // tables from loading.
  core::StepGuard steps(Skips());
  steps.Run([&] { services_.CenterOnMainForm(*this); });
  steps.Run([&] { PicPlenzo.SetPicture((state_.RunState.StartFolder / "plenzoZovova.bmp").string()); });
  if (!Metric()) {
    Label7.SetCaption("Load in lbs per hour");
    Label10(1).SetCaption("gpm");
    Label10(3).SetCaption("gpm");
    Label10(6).SetCaption("ppm *");
    Label10(7).SetCaption("ppm as CaCO3 *");
    // US units start with ppm as CaCO3 and metric ones with meq/l, the same units in which
    // GatherInputs expects equivalents, so an entry in the preset unit needs no conversion at
    // Next.
    Option3(2).SetValue(true);
    Option3(0).SetCaption("ppm");
  } else {
    Option3(1).SetValue(true);
  }
  List1(0).SetListIndex(-1);
  List2(0).SetListIndex(-1);
  TablesChanged = false;
  SelectedMolWeight = SelectedCationCharge = SelectedAnionCharge = 0;
  IonUnitFactor = 0;
  steps.Run([&] { services_.SetNavigation(core::nav::FeedWater, true); });
  core::SetUnitFactors(state_.UnitSystem);
  steps.Run([&] { LoadPlatingTables(); });
  // The Enter key adds the current entry to the totals, which suits typing one load after another.
  // The plant page later hands this role to Next.
  CmdSum.SetDefault(true);
  CmdDelSp.SetEnabled(false);
  CmdAddSp.SetEnabled(false);
  CmdNext.SetEnabled(false);
  // Cyanide water from the design state is selected again. For another process the selection stays
  // as it was, and StepOk takes anything that does not begin with "Alk" as acidic.
  if (state_.RunState.ProcessCode == core::process::PlatingRinse2) Combo1.SetListIndex(0);
}

void Frm_Eplating::Form_Activate() {
  state_.RunState.ActiveForm = Name();
  // On the type step the user must confirm with O&k first. In direct entry that button is hidden,
  // because the choice was confirmed at once, and so Next stays available.
  if (CmdStepOk.Visible() && Frame7.Visible()) CmdNext.SetEnabled(false);
  if (LblStatus.Caption() == "Open") {
    // A project just opened: its process code, frames and captions are set up once.
    LblStatus.SetCaption("");
    StepOk();
  }
}

void Frm_Eplating::Combo1_Click() {
  SetCaption(Combo1.Text().rfind("Alk", 0) == 0 ? "Electro-plating rinse recycling - Alkaline cyanide water"
                                                : "Electro-plating rinse recycling - Acidic water");
}

// Confirms water type and entry mode. It sets the process code, on which the choice of tables
// later depends, and shows the matching table in place of the type step. Direct entry has no
// table, so the type frame stays and the two database buttons are disabled.
void Frm_Eplating::StepOk() {
  const bool cyanide = Combo1.Text().rfind("Alk", 0) == 0;
  state_.RunState.ProcessCode = cyanide ? core::process::PlatingRinse2 : core::process::PlatingRinse;
  const int mode = EntryMode();
  if (mode == 0) {
    (cyanide ? Frame1 : Frame2).SetVisible(true);
    Frame6.SetVisible(false);
  } else if (mode == 1) {
    Frame6.SetVisible(true);
    ShowIonTables(cyanide);
    (cyanide ? Frame1 : Frame2).SetVisible(false);
  }
  if (mode != 2) {
    Frame7.SetVisible(false);
    CmdAddSp.SetEnabled(true);
    CmdDelSp.SetEnabled(true);
    CmdAddSp.SetCaption(mode == 0 ? "Add specie" : "Add ions");
    CmdDelSp.SetCaption(mode == 0 ? "Del specie" : "Del ions");
  } else {
    CmdAddSp.SetEnabled(false);
    CmdDelSp.SetEnabled(false);
  }
  SetLoadCaptions();
  CmdNext.SetEnabled(true);
}

// Direct entry greys the entry fields, hides the add controls and confirms itself, while the other
// modes restore the colours and wait for O&k. In both cases the load is cleared at the end,
// because eq/h from species and concentrations from ions cannot be added together.
void Frm_Eplating::Option4_Click() {
  if (EntryMode() == 2) {
    for (int k = 0; k <= 3; ++k) Label4(k).SetBackColor(ui::sys::ButtonFace);
    Text1(4).SetBackColor(ui::sys::ButtonFace);
    Text1(0).SetBackColor(ui::sys::ButtonFace);
    CmdSum.SetVisible(false);
    PicSum.SetVisible(false);
    StepOk();
    CmdStepOk.SetVisible(false);
  } else {
    Text1(4).SetBackColor(kWhite);
    Text1(0).SetBackColor(kWhite);
    Label4(0).SetBackColor(kWhite);
    Label4(1).SetBackColor(kRed);
    Label4(2).SetBackColor(kLightBlue);
    Label4(3).SetBackColor(kBlue);
    CmdSum.SetVisible(true);
    PicSum.SetVisible(true);
    CmdStepOk.SetVisible(true);
    CmdNext.SetEnabled(false);
  }
  ClearLoad();
}

void Frm_Eplating::Option2_Click() {
  const bool without = Option2(1).Value();
  for (int i = 4; i <= 7; ++i) Text2(i).SetEnabled(without);
  // Captions 4 to 11 follow the make-up boxes except 8 and 9, which label the waste water
  // temperature and stay enabled.
  for (int i = 4; i <= 11; ++i) {
    if (i != 8 && i != 9) Label10(i).SetEnabled(without);
  }
  Image2.SetVisible(without);
}

void Frm_Eplating::SetLoadCaptions() {
  const int mode = EntryMode();
  if (mode == 0) {
    Label6.SetCaption("Specie");
    Label7.SetCaption(Metric() ? "Load in grams per hour" : "Load in lbs per hour");
    Label15.SetCaption("Equivalent load (eq/h)");
    return;
  }
  // With no unit chosen the first one supplies the heading, which avoids an index of -1.
  const int unit = std::max(IonUnit(), 0);
  Label6.SetCaption("Cations");
  Label7.SetCaption("Load in " + Option3(unit).Caption());
  // Weight units are converted on entry, so the equivalents column is named after the result:
  // meq/l in metric and ppm as CaCO3 in US units. The other two units are equivalents already and
  // keep their own name.
  const std::string shown = unit == 0 ? (Metric() ? "meq/l" : "ppm as CaCO3") : Option3(unit).Caption();
  Label15.SetCaption("Equivalent load (" + shown + ")");
}

// One button serves two stages, told apart by its caption. "Ok" checks the loads and opens the
// plant page, while "Next" fills in derivable boxes, checks the plant data, settles the units and
// leaves. The order matters there: gaps are filled before empty boxes are refused, and units are
// converted once nothing can be refused any more.
void Frm_Eplating::CmdNext_Click() {
  for (int i = 0; i <= 7; ++i) {
    // The make-up boxes 4 to 7 are checked too while they can be typed in: their numbers feed the
    // make-up water; disabled, they keep a text the engineer cannot correct and are passed over.
    if (i >= 4 && !Text2(i).Enabled()) continue;
    if (!Acceptable(Text2(i).Text())) {
      Say(core::Msg::InvalidNumber);
      FocusSelected(Text2(i));
      return;
    }
  }
  if (CmdNext.Caption() == "Ok") {
    // Cations and strong anions are both required, while the weak anions may be empty. The negated
    // comparison also refuses a value that is not a number.
    if (!(Num(Text1(1).Text()) > 0) || !(Num(Text1(3).Text()) > 0)) {
      Say(core::Msg::FillInBoxes);
      FocusSelected(Text1(0));
      return;
    }
    // Direct entry reaches the same calculation as ion entry, so it is held to the same limit.
    if (EntryMode() == 1 || EntryMode() == 2) {
      // US weight entries count as CaCO3 too, as their equivalents were multiplied by 50 when
      // picked. The limits are the same concentration: 40 meq/l times 50 is 2000 ppm as CaCO3.
      const bool caco3 = IonUnit() == 2 || (IonUnit() == 0 && !Metric());
      const double limit = caco3 ? 2000 : 40;
      for (int k = 1; k <= 3; ++k) {
        if (Num(Text1(k).Text()) > limit) {
          Say(core::Msg::TotalSaltsTooHigh);
          return;
        }
      }
    }
    Frame4.SetVisible(true);
    Frame6.SetVisible(false);
    Frame1.SetVisible(false);
    Frame2.SetVisible(false);
    Frame7.SetVisible(false);
    CmdNext.SetCaption("Next");
    CmdNext.SetDefault(true);
    // The totals are locked while the plant page is open, since they have passed their check and
    // are not checked for the limit again in ion and direct entry.
    Frame3.SetEnabled(false);
    CmdClear.SetEnabled(false);
    CmdDelSp.SetEnabled(false);
    CmdAddSp.SetEnabled(false);
    return;
  }
  const double f = Metric() ? 1 : 50;
  // Fills the empty partner of the temperature pairs 1 and 2, and 6 and 7: 20 °C gives 20 * 1.8 +
  // 32 = 68 °F, and 68 °F gives 5 / 9 * 36 = 20 °C. The strict pass derives nothing from zero or
  // less, so such a partner is still empty at the check for required boxes. The later pass also
  // derives from negative values.
  auto temperatures = [&](bool strict) {
    auto given = [&](int i) { return strict ? Box2(i) > 0 : Box2(i) != 0; };
    for (int pair : {1, 6}) {
      if (Text2(pair + 1).Text().empty() && given(pair)) Text2(pair + 1).SetText(Fmt(Box2(pair) * 1.8 + 32, "##0"));
      if (Text2(pair).Text().empty() && given(pair + 1))
        Text2(pair).SetText(Fmt(5.0 / 9 * (Box2(pair + 1) - 32), "##0"));
    }
  };
  temperatures(true);
  // Dissolved salts are converted as NaCl of weight 58.5: 585 mg/l gives 10.00 meq/l, or 500 ppm
  // as CaCO3 in US units. The next line goes the other way, and a box already filled is left
  // alone.
  if (Text2(5).Text().empty() && Box2(4) > 0) Text2(5).SetText(Fmt(f * Box2(4) / 58.5, Metric() ? "#0.00" : "##0.0"));
  if (Text2(4).Text().empty() && Box2(5) > 0) Text2(4).SetText(Fmt(58.5 * Box2(5) / f, "##0"));
  // An empty make-up flow means none, and writing the zero lets the check below treat it as filled
  // in.
  if (Text2(3).Text().empty()) Text2(3).SetText("0");
  bool endedAtMakeUp = false;
  for (int i = 0; i <= 7; ++i) {
    if (Text2(i).Text().empty()) {
      Say(core::Msg::FillInBoxes);
      FocusSelected(Text2(i));
      return;
    }
    // Boxes 0 to 3 are required in any case. Boxes 4 to 7 are required just when there is make-up
    // water without an analysis, so the loop ends here otherwise.
    if (i == 3 && (Option2(0).Value() || Text2(3).Text() == "0")) {
      endedAtMakeUp = true;
      break;
    }
  }
  // The rinse water flow divides the load: it must be positive.
  if (!(Box2(0) > 0)) {
    Say(core::Msg::InputNotAccepted);
    FocusSelected(Text2(0));
    return;
  }
  // The species loads come in eq/h: over the rinse-water flow they are the rinse water's salts,
  // held to the limit the other entry modes and the feed-water window hold them to.
  if (EntryMode() == 0) {
    // Brings the flow to m3/h, in which eq/h divided by flow is meq/l: 100 eq/h in 10 m3/h is 10
    // meq/l.
    const double flowM3h = Box2(0) / static_cast<double>(state_.UnitSystem.FlowRate);
    for (int k = 1; k <= 3; ++k) {
      if (!plating_limits::RinseSaltsTaken(Num(Text1(k).Text()), flowM3h)) {
        Say(core::Msg::TotalSaltsTooHigh);
        FocusSelected(Text2(0));
        return;
      }
    }
  }
  if (Box2(5) > (Metric() ? 40 : 2000)) {
    Say(core::Msg::TotalSaltsTooHigh);
    if (endedAtMakeUp) FocusSelected(Text2(3));
    return;
  }
  temperatures(false);
  // The rinse water, and the make-up water typed here, become the feed at the temperature of
  // their degrees Celsius: held to the range the feed-water window holds a feed to (beyond it no
  // result can be saved).
  for (int box : {1, 6}) {
    // A make-up temperature is checked if it can be typed and there is make-up flow to use it.
    // Otherwise the text in the box has no effect on the feed.
    if (box == 6 && !(Text2(6).Enabled() && Box2(3) > 0)) continue;
    if (!plating_limits::TemperatureTaken(Box2(box))) {
      Say(core::Msg::TemperatureOutOfRange);
      FocusSelected(Text2(box));
      return;
    }
  }
  // Equivalent entries in the gathering's unit (meq/l metric, ppm as CaCO3 in US units), once:
  // the unit option moves with the conversion.
  if (EntryMode() != 0) {
    if (Metric() && IonUnit() == 2) {
      // For example, 100 ppm as CaCO3 becomes 2 meq/l, and in US units 2 meq/l becomes 100. The
      // weight unit needs nothing, because its equivalents were put into this unit at entry.
      // Full-precision text is written, so the conversion adds no rounding to two decimals.
      for (int k = 1; k <= 3; ++k) Text1(k).SetText(core::DoubleText(Num(Text1(k).Text()) / 50, Seps()));
      Option3(1).SetValue(true);
    } else if (!Metric() && IonUnit() == 1) {
      for (int k = 1; k <= 3; ++k) Text1(k).SetText(core::DoubleText(Num(Text1(k).Text()) * 50, Seps()));
      Option3(2).SetValue(true);
    }
  }
  // Added and deleted rows are saved together here, so the user reaches this point with at most
  // one write for a whole series of changes. A failed save shows its message and does not hold up
  // the next window.
  if (TablesChanged) SavePlatingTables();
  Hide();
  // The feed water follows for the make-up water's analysis, else the layout.
  if (Option2(0).Value() && Box2(3) > 0) {
    services_.Road().ShowNext(shell::form::Frm_Eplating);
  } else {
    services_.Road().Show(shell::form::Frm_ChoiceLaYout);
  }
}

// Goes back one level at a time: from the plant page to the loads, from a table to the type step,
// and from the type step to the window before. The first branch undoes what the "Ok" stage of Next
// locked or renamed, and the entered texts remain.
void Frm_Eplating::EplatingStepBack() {
  if (CmdNext.Caption() == "Next") {
    Frame4.SetVisible(false);
    CmdNext.SetCaption("Ok");
    CmdNext.SetDefault(false);
    Frame3.SetEnabled(true);
    CmdClear.SetEnabled(true);
    CmdDelSp.SetEnabled(true);
    CmdAddSp.SetEnabled(true);
    const bool cyanide = state_.RunState.ProcessCode == core::process::PlatingRinse2;
    if (EntryMode() == 1) {
      Frame6.SetVisible(true);
      ShowIonTables(cyanide);
    } else {
      (cyanide ? Frame1 : Frame2).SetVisible(true);
    }
  } else if (!Frame7.Visible()) {
    Frame7.SetVisible(true);
    Frame2.SetVisible(false);
    // The alkaline table goes too: the type step may turn the water to acid, whose O&k shows only
    // its own table.
    Frame1.SetVisible(false);
    Frame6.SetVisible(false);
    // Brings the inner frame back to its hidden state, so that the type step starts from the acid
    // layout whatever was shown before.
    ShowIonTables(false);
    CmdNext.SetEnabled(false);
    CmdStepOk.SetVisible(true);
  } else {
    services_.Road().ShowBack(shell::form::Frm_Eplating);
  }
  Label4(0).SetCaption("");
}

// ---- Load entry ----

void Frm_Eplating::Text1_Change(int index) {
  ui::TextBox& box = Text1(index);
  // The boxes the engineer types (the entry's load, the totals of the direct entry) take the
  // magnitudes every number box takes; the totals the adds write are held at Next.
  const bool typed = index == 0 || EntryMode() == 2;
  // A text that gives no number, such as an empty box, has no size to test and passes if
  // Acceptable lets it.
  const std::optional<double> figure = core::ReadNumber(box.Text(), Seps());
  if (!Acceptable(box.Text(), true) || (typed && figure && !core::IsTypedQuantity(*figure))) {
    Say(core::Msg::InvalidNumber);
    FocusSelected(box);
    return;
  }
  // A new load changes the equivalents of the current entry. The totals in boxes 1 to 4 have
  // nothing derived from them here.
  if (index == 0) EntryEquivalents();
}

void Frm_Eplating::EntryEquivalents() {
  const double load = Num(Text1(0).Text());
  const double m = SelectedMolWeight;
  const double zc = SelectedCationCharge;
  const double za = SelectedAnionCharge;
  auto write = [&](int box, double value) { Label4(box).SetCaption(Fmt(value, "#,##0.00")); };
  auto strengthOf = [&](int table, int field) {
    ui::ListBox& list = TableLists(table)(field);
    const int row = TableLists(table)(0).ListIndex();
    // The first letter is enough, because species rows say "Weak" or "Strong" and ion rows can
    // hold just "W" or "S". Without a selected row the result is empty and neither anion label is
    // written.
    return row >= 0 ? list.List(row).substr(0, 1) : std::string();
  };
  core::StepGuard steps(Skips());
  if (EntryMode() == 0) {
    const double grams =
        static_cast<double>(state_.UnitSystem.Mass) * load * static_cast<double>(state_.UnitSystem.KiloUs);
    // Cation and anion are separate steps, so a division that fails on one side leaves that label
    // alone and the other side is still worked out.
    steps.Run([&] { write(1, core::CheckedDiv(grams, core::CheckedDiv(m, zc))); });
    const std::string strength = strengthOf(SpeciesTable(), 4);
    steps.Run([&] {
      if (strength == "W") {
        write(2, core::CheckedDiv(grams, core::CheckedDiv(m, za)));
        // The unused anion label is set to zero, or a figure from an earlier row of the other
        // strength would be added with this entry.
        Label4(3).SetCaption("0");
      } else if (strength == "S") {
        write(3, core::CheckedDiv(grams, core::CheckedDiv(m, za)));
        Label4(2).SetCaption("0");
      }
    });
    return;
  }
  if (CationSide()) {
    // A cation entry writes its own label and no other, and the anion labels were emptied when the
    // row was picked, so it adds nothing to the anion totals.
    steps.Run([&] { write(1, core::CheckedDiv(load, core::CheckedDiv(m, zc)) * IonUnitFactor); });
    return;
  }
  const std::string strength = strengthOf(AnionTable(), 3);
  steps.Run([&] {
    const double v = core::CheckedDiv(load, core::CheckedDiv(m, za)) * IonUnitFactor;
    if (strength == "W") {
      write(2, v);
      Label4(3).SetCaption("0");
    } else if (strength == "S") {
      write(3, v);
      Label4(2).SetCaption("0");
    }
  });
}

// Adds the entry to the hidden totals, shows them rounded and appends a line to the reminder. The
// amounts come from the labels with two decimals, so the reminder lines hold exactly what was
// added and can later be subtracted again.
void Frm_Eplating::AddEntry() {
  const double k = Num(SumK.Caption()) + Num(Label4(1).Caption());
  const double wa = Num(SumWA.Caption()) + Num(Label4(2).Caption());
  const double sa = Num(SumSA.Caption()) + Num(Label4(3).Caption());
  const double l = Num(SumL.Caption()) + Num(Text1(0).Text());
  SumK.SetCaption(core::DoubleText(k, Seps()));
  SumWA.SetCaption(core::DoubleText(wa, Seps()));
  SumSA.SetCaption(core::DoubleText(sa, Seps()));
  SumL.SetCaption(core::DoubleText(l, Seps()));
  Text1(1).SetText(Fmt(k, "#,##0.00"));
  Text1(2).SetText(Fmt(wa, "#,##0.00"));
  Text1(3).SetText(Fmt(sa, "#,##0.00"));
  Text1(4).SetText(Fmt(l, Metric() ? "#,##0.00" : "#,##0.0"));
  reminder_.NbrItem.SetCaption(core::DoubleText(Num(reminder_.NbrItem.Caption()) + 1, Seps()));
  // The reminder's columns are name, load, cation, weak anion, strong anion. RemoveItem, the
  // snapshot and its restore address them by these numbers.
  reminder_.List1(0).AddItem(Label4(0).Caption());
  reminder_.List1(1).AddItem(Text1(0).Text());
  for (int c = 1; c <= 3; ++c) reminder_.List1(c + 1).AddItem(Label4(c).Caption());
  Text1(0).SetText("");
  // The labels are emptied after the load box, because emptying that box recalculates the entry
  // and can write a zero into them.
  for (int c : {1, 2, 3, 0}) Label4(c).SetCaption("");
}

// Empties the totals and the reminder together. If one were kept, removing an item later would
// subtract an amount that the totals no longer contain.
void Frm_Eplating::ClearLoad() {
  Label4(0).SetCaption("");
  for (int i = 0; i <= 4; ++i) Text1(i).SetText("");
  for (ui::Label* l : {&SumL, &SumK, &SumWA, &SumSA}) l->SetCaption("0");
  for (int c = 0; c <= 4; ++c) reminder_.List1(c).Clear();
  reminder_.NbrItem.SetCaption("");
  List1(0).SetListIndex(-1);
  List2(0).SetListIndex(-1);
}

// ---- Snapshot and design state ----

bool Frm_Eplating::SnapshotWanted() { return core::IsPlating(state_.RunState.ProcessCode) && Loaded(); }

// The order of the lines is the format, as no line carries a name: mode, make-up choice, ion unit,
// eight plant boxes, three totals, the item count and five lines per item. RestoreSnapshot and
// both Held methods read by position and must change along with it.
void Frm_Eplating::WriteSnapshot(core::SnapshotWriter& out) {
  out.Line(std::to_string(EntryMode()));
  out.Line(std::to_string(Option2(1).Value() ? 1 : 0));
  out.Line(std::to_string(IonUnit()));
  for (int i = 0; i <= 7; ++i) out.Line(Text2(i).Text());
  for (int i = 1; i <= 3; ++i) out.Line(Text1(i).Text());
  out.Line(std::to_string(reminder_.List1(0).ListCount()));
  for (int r = 0; r < reminder_.List1(0).ListCount(); ++r) {
    for (int c = 0; c <= 4; ++c) out.Line(reminder_.List1(c).List(r));
  }
}

void Frm_Eplating::RestoreSnapshot(core::SnapshotReader& in) {
  if (!core::IsPlating(state_.RunState.ProcessCode)) return;
  Load();
  core::StepGuard steps(Skips());
  // Takes one line from the section and applies it as a guarded step. A line whose use fails is
  // still consumed, so the ones after it keep their places, and when the section ends early the
  // remaining controls stay as they are.
  auto line = [&](auto&& apply) {
    if (std::optional<std::string> text = in.Next()) steps.Run([&] { apply(*text); });
  };
  Combo1.SetListIndex(state_.RunState.ProcessCode == core::process::PlatingRinse2 ? 0 : 1);
  // The mode has to come before the totals and items, since its click handler ends by clearing the
  // load. A number out of range is brought to the nearest mode.
  line([&](const std::string& t) { Option4(std::clamp(static_cast<int>(Num(t)), 0, 2)).SetValue(true); });
  line([&](const std::string& t) { Option2(Num(t) == 1 ? 1 : 0).SetValue(true); });
  line([&](const std::string& t) {
    const int unit = static_cast<int>(Num(t));
    if (unit >= 0 && unit <= 2) Option3(unit).SetValue(true);
  });
  for (int i = 0; i <= 7; ++i) line([&](const std::string& t) { Text2(i).SetText(t); });
  for (int i = 1; i <= 3; ++i) line([&](const std::string& t) { Text1(i).SetText(t); });
  int items = 0;
  // The count is limited to 0 to 32767, and the loop below also stops at the end of the section,
  // so a wrong count cannot keep it running.
  line([&](const std::string& t) { items = std::clamp(static_cast<int>(Num(t)), 0, 32767); });
  // The items of the snapshot replace those the window holds: a save restores into the loaded window.
  if (reminder_.Loaded()) {
    for (int c = 0; c <= 4; ++c) reminder_.List1(c).Clear();
  }
  // The hidden totals are rebuilt from the items instead of being stored: two items with cations
  // of 2.00 and 1.50 give 3.5. The visible totals come from their own lines, and so direct entry,
  // which has no items, keeps its figures.
  double k = 0, wa = 0, sa = 0, l = 0;
  for (int r = 0; r < items && !in.AtEnd(); ++r) {
    for (int c = 0; c <= 4; ++c) {
      line([&](const std::string& t) {
        reminder_.List1(c).AddItem(t);
        if (c == 1) l += Num(t);
        if (c == 2) k += Num(t);
        if (c == 3) wa += Num(t);
        if (c == 4) sa += Num(t);
      });
    }
  }
  if (items > 0) {
    reminder_.NbrItem.SetCaption(std::to_string(reminder_.List1(0).ListCount()));
  } else if (reminder_.Loaded() && Num(reminder_.NbrItem.Caption()) != 0) {
    reminder_.NbrItem.SetCaption("");
  }
  SumK.SetCaption(core::DoubleText(k, Seps()));
  SumWA.SetCaption(core::DoubleText(wa, Seps()));
  SumSA.SetCaption(core::DoubleText(sa, Seps()));
  SumL.SetCaption(core::DoubleText(l, Seps()));
}

// Weights both temperatures by flow: 10 of rinse water at 40 °C with 30 of make-up at 20 °C gives
// (400 + 600) / 40 = 25 °C. The make-up temperature is the typed one or that of the feed-water
// analysis. Without rinse flow the answer is 0, which avoids a division by zero.
double Frm_Eplating::MixedTempC() const {
  const double rinse = Box2(0);
  const double makeUp = Box2(3);
  if (!(rinse > 0)) return 0;
  double mt = 0;
  if (makeUp > 0) mt = Option2(1).Value() ? Box2(6) : feed_.Value(water::FeedValue::TempC);
  return (rinse * Box2(1) + makeUp * mt) / (rinse + makeUp);
}

// Puts the blend of rinse and make-up water into the feed water of the design. Both are first
// brought to meq/l, then mixed by flow, then multiplied by the concentration factor of the unit
// system. It relies on Next having converted the equivalents to the expected unit.
void Frm_Eplating::GatherInputs(core::GatherMode mode) {
  if (mode != core::GatherMode::AllWindows || !core::IsPlating(state_.RunState.ProcessCode)) return;
  const core::UnitSystem& units = state_.UnitSystem;
  const bool metric = Metric();
  const double f = metric ? 1 : 50;
  const double rinse = Box2(0);
  const double makeUp = Box2(3);
  const double total = rinse + makeUp;
  if (!(rinse > 0)) return;  // refused at Next
  // The rinse water in meq/l: species loads in eq/h over the flow in m3/h, equivalents as entered.
  const double flowM3h = rinse / static_cast<double>(units.FlowRate);
  auto rinseMeq = [&](int box) {
    const double v = Num(Text1(box).Text());
    // 100 eq/h in 10 m3/h gives 10 meq/l. In the other modes the figure is a concentration
    // already, and 500 ppm as CaCO3 divided by 50 gives the same 10.
    return Option4(0).Value() ? v / flowM3h : v / f;
  };
  const double rc = rinseMeq(1), rwa = rinseMeq(2), rsa = rinseMeq(3);
  // The make-up water in meq/l.
  double mc = 0, mwa = 0, msa = 0;
  if (makeUp > 0) {
    if (Option2(1).Value()) {
      const double salts = Box2(5) / f;  // half NaCl, half NaHCO3
      // The salts count in full as cations, while the anions share them: 10 meq/l gives 10 of
      // cations, 5 strong (chloride) and 5 weak (bicarbonate).
      mc = salts;
      msa = salts / 2;
      mwa = salts / 2;
    } else {
      auto value = [&](water::FeedValue v) { return feed_.Value(v); };
      mc = value(water::FeedValue::TotalCations) / f;
      msa = value(water::FeedValue::Fma) / f;
      // Carbon dioxide and silica count as weak anions, one equivalent per mole, so their weights
      // are divided by 44 and 60. Alkalinity is an equivalent figure and needs just the unit
      // factor.
      mwa = value(water::FeedValue::MAlkalinity) / f + value(water::FeedValue::FreeCo2) / 44 +
            value(water::FeedValue::Silica) / 60;
    }
  }
  // A flow-weighted mean: 10 of rinse water at 8 meq/l with 30 of make-up at 4 gives (80 + 120) /
  // 40 = 5. The total is above zero because a rinse flow of zero has already returned.
  auto mix = [&](double r, double m) { return (rinse * r + makeUp * m) / total; };
  const double concentration = units.Concentration;
  core::FeedWater& w = state_.FeedWater;
  // Without a make-up analysis typed in the feed-water window, the rinse and its make-up are the
  // whole feed: nothing of another project's analysis (its suspended solids, its ions) stays.
  if (!(makeUp > 0) || Option2(1).Value()) w = core::FeedWater{};
  w.PlatingCations = mix(rc, mc) * concentration;
  w.PlatingWeakAnions = mix(rwa, mwa) * concentration;
  w.PlatingStrongAnions = mix(rsa, msa) * concentration;
  w.TempC = MixedTempC();
  w.TempF = w.TempC * 1.8 + 32;
}

// ---- The plating pages of the input book ----

core::PlatingInputs Frm_Eplating::Read() {
  // Copies the controls as they are, texts unparsed. A group without a chosen option gives -1, and
  // the loads come from boxes 1 to 3 because box 0 is the entry being typed.
  core::PlatingInputs r;
  r.RinseWater = Combo1.ListIndex();
  auto option = [](ui::ControlArray<ui::OptionButton>& group, int last) {
    for (int k = 0; k <= last; ++k) {
      if (group(k).Value()) return k;
    }
    return -1;
  };
  r.EntryMode = option(Option4, 2);
  r.MakeUpAnalysis = option(Option2, 1);
  for (int k = 0; k < core::PlatingInputs::PlantDataCount; ++k) r.PlantData(k) = Text2(k).Text();
  for (int k = 0; k < core::PlatingInputs::LoadCount; ++k) r.Load(k) = Text1(k + 1).Text();
  r.Status = LblStatus.Caption();
  return r;
}

// Each choice and box is set on its own: one whose handling fails leaves the others set.
void Frm_Eplating::Put(const core::PlatingInputs& r) {
  // Applies just the values marked in Puts and passes over options out of range. The entry mode
  // goes before the loads, because its handler clears them. A status of "Open" set at the end
  // makes the next activation confirm the choices.
  core::StepGuard steps(Skips());
  steps.Run([&] { Load(); });
  if (r.Puts.RinseWater && r.RinseWater >= 0) {
    steps.Run([&] {
      if (Combo1.ListCount() > 1) Combo1.SetListIndex(r.RinseWater);
    });
  }
  if (r.Puts.EntryMode && r.EntryMode >= 0 && r.EntryMode <= 2) steps.Run([&] { Option4(r.EntryMode).SetValue(true); });
  if (r.Puts.MakeUpAnalysis && r.MakeUpAnalysis >= 0 && r.MakeUpAnalysis <= 1)
    steps.Run([&] { Option2(r.MakeUpAnalysis).SetValue(true); });
  for (int k = 0; k < core::PlatingInputs::PlantDataCount; ++k) {
    if (r.Puts.PlantData[static_cast<std::size_t>(k)]) steps.Run([&] { Text2(k).SetText(r.PlantData(k)); });
  }
  for (int k = 0; k < core::PlatingInputs::LoadCount; ++k) {
    if (r.Puts.Load[static_cast<std::size_t>(k)]) steps.Run([&] { Text1(k + 1).SetText(r.Load(k)); });
  }
  if (r.Puts.Status) steps.Run([&] { LblStatus.SetCaption(r.Status); });
}

// The section as WriteSnapshot writes it, read as RestoreSnapshot sets it back; the section does
// not hold the rinse water (the process tells it) nor the status.
core::PlatingInputs Frm_Eplating::Held() const {
  core::PlatingInputs r;
  core::SnapshotReader in = sections_.HoldsSnapshot() ? sections_.HeldSection(core::Section::EPlating)
                                                      : sections_.ReadSection(core::Section::EPlating);
  if (std::optional<std::string> t = in.Next()) {
    const double mode = Num(*t);
    // Gives the same mode as the restore, which cuts off decimals and limits the range: 1.5 is ion
    // entry, 7 is direct entry and a negative number is species.
    r.EntryMode = mode >= 2 ? 2 : mode >= 1 ? 1 : 0;
  }
  if (std::optional<std::string> t = in.Next()) r.MakeUpAnalysis = Num(*t) == 1 ? 1 : 0;
  // The unit has no place in the result, but its line must be read, or the plant data would start
  // one line too early.
  in.Next();  // the ion unit
  for (int k = 0; k < core::PlatingInputs::PlantDataCount; ++k) {
    if (std::optional<std::string> t = in.Next()) r.PlantData(k) = *t;
  }
  for (int k = 0; k < core::PlatingInputs::LoadCount; ++k) {
    if (std::optional<std::string> t = in.Next()) r.Load(k) = *t;
  }
  return r;
}

// Gathers the columns into items through a table of member pointers, whose order has to match the
// column numbers. The longest column sets the number of items, and a shorter one leaves its last
// fields empty.
core::PlatingLoadInputs Frm_EpltLoad::Read() {
  core::PlatingLoadInputs r;
  r.Count = NbrItem.Caption();
  constexpr int kColumns = static_cast<int>(core::kPlatingLoadColumns.size());
  int rows = 0;
  for (int c = 0; c < kColumns; ++c) rows = std::max(rows, List1(c).ListCount());
  r.Items.resize(static_cast<std::size_t>(rows));
  for (int c = 0; c < kColumns; ++c) {
    std::string core::PlatingLoadItem::*field = core::kPlatingLoadColumns[static_cast<std::size_t>(c)];
    for (int row = 0; row < List1(c).ListCount(); ++row)
      r.Items[static_cast<std::size_t>(row)].*field = List1(c).List(row);
  }
  return r;
}

// The items are added to the lists' entries, row by row; each entry on its own.
void Frm_EpltLoad::Put(const core::PlatingLoadInputs& r) {
  core::StepGuard steps(Skips());
  steps.Run([&] { Load(); });
  // The count is set as given and not worked out from the lists, so the caller has to supply one
  // that fits the items.
  if (r.Puts.Count) steps.Run([&] { NbrItem.SetCaption(r.Count); });
  if (!r.Puts.Items) return;
  for (const core::PlatingLoadItem& item : r.Items) {
    for (std::size_t c = 0; c < core::kPlatingLoadColumns.size(); ++c)
      steps.Run([&] { List1(static_cast<int>(c)).AddItem(item.*core::kPlatingLoadColumns[c]); });
  }
}

// The items of the plating section of the snapshot: its count, then five lines an item (a last
// item cut short by the end of the file has empty fields). The count caption as a restore sets it.
core::PlatingLoadInputs Frm_EpltLoad::Held() const {
  core::PlatingLoadInputs r;
  core::SnapshotReader in = sections_.HoldsSnapshot() ? sections_.HeldSection(core::Section::EPlating)
                                                      : sections_.ReadSection(core::Section::EPlating);
  // Skips what stands before the item count: the mode, make-up and unit lines, the plant data and
  // the loads. A line added there by WriteSnapshot has to be counted here too.
  constexpr int kBefore = 3 + core::PlatingInputs::PlantDataCount + core::PlatingInputs::LoadCount;
  for (int k = 0; k < kBefore; ++k) in.Next();
  const std::optional<std::string> count = in.Next();
  const double items = count ? core::ParseNumber(*count, core::SeparatorsFor(state_.RunState.DecimalSeparator)) : 0;
  for (int row = 0; row < items && !in.AtEnd(); ++row) {
    core::PlatingLoadItem& item = r.Items.emplace_back();
    for (std::string core::PlatingLoadItem::*field : core::kPlatingLoadColumns) item.*field = in.Next().value_or("");
  }
  // The number of items really read is used, not the number the section promised. Without items
  // the caption stays empty.
  if (!r.Items.empty()) r.Count = std::to_string(r.Items.size());
  return r;
}

// ---- The selection reminder ----

Frm_EpltLoad::Frm_EpltLoad(ui::Ui& ui, core::DesignState& state, shell::MessageRoutine& messages,
                           core::InputPage<core::PlatingLoadInputs>& page, const core::InputSections& sections)
    : Form(ui, shell::form::Frm_EpltLoad), state_(state), messages_(messages), page_(page), sections_(sections) {
  SetCaption("Selection reminder");
  SetBorderStyle(3);
  SetClientSize(7400, 4300);
  NbrItem.Move(120, 120, 600, 285);
  Label1.SetCaption("Species");
  Label1.Move(120, 420, 1700, 285);
  Label15.SetCaption("eq/h");
  Label15.SetAlignment(2);
  Label15.Move(1900, 120, 3300, 285);
  const char* heads[] = {"Cation", "Weak anion", "Strong anion"};
  ui::Label* headLabels[] = {&Label8, &Label13, &Label2};
  for (int k = 0; k < 3; ++k) {
    headLabels[k]->SetCaption(heads[k]);
    headLabels[k]->Move(1900 + 1100 * k, 420, 1050, 285);
  }
  Label7.SetCaption("g/h");
  Label7.Move(5250, 420, 1100, 285);
  // Columns: species, cation, weak anion, strong anion, load.
  List1(0).Move(120, 720, 1750, 2700);
  for (int c = 2; c <= 4; ++c) List1(c).Move(1900 + 1100 * (c - 2), 720, 1050, 2700);
  List1(1).Move(5250, 720, 1100, 2700);
  Command2.SetCaption("&Remove item");
  Command2.Move(120, 3650, 1800, 450);
  Command1.SetCaption("&Ok");
  Command1.Move(5400, 3650, 1500, 450);
  On().Activate = [this] { Form_Activate(); };
  Command1.On().Click = [this](int) { Hide(); };
  Command2.On().Click = [this](int) { RemoveItem(); };
  // The first column decides the row: whichever column is clicked, the others are set to the row
  // selected there.
  List1.On().Click = [this](int) {
    const int row = List1(0).ListIndex();
    for (int c = 1; c <= 4; ++c) {
      if (row < List1(c).ListCount()) List1(c).SetListIndex(row);
    }
  };
  page_.Paint(*this);
}

Frm_EpltLoad::~Frm_EpltLoad() { page_.Unpaint(*this); }

void Frm_EpltLoad::Form_Activate() {
  // Without a linked plating window the reminder takes the load as species.
  const bool species = plating_ == nullptr || plating_->Option4(0).Value();
  Label1.SetCaption(species ? "Species" : "Ions");
  SetClientSize(species ? 7400 : 5300, 4300);
}

// Reverses one AddEntry. The amounts of the row are read and subtracted before the row is removed
// from the five lists, since afterwards the index would point at the next item. The hidden totals
// and the visible boxes are both rewritten, and the first remaining row is selected.
void Frm_EpltLoad::RemoveItem() {
  const int row = List1(0).ListIndex();
  if (row < 0 || plating_ == nullptr) return;
  messages_.TheMessage().Arg = List1(0).List(row);
  messages_.TheMessage().Number = core::Msg::ConfirmRemoveItem;
  messages_.ShowMessage();
  // As with the table rows, "7" leaves the item and the totals untouched.
  if (messages_.TheMessage().Answer == "7") return;
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  auto num = [&](const std::string& t) { return core::ParseNumber(t, seps); };
  Frm_Eplating& p = *plating_;
  const double k = num(p.SumK.Caption()) - num(List1(2).List(row));
  const double wa = num(p.SumWA.Caption()) - num(List1(3).List(row));
  const double sa = num(p.SumSA.Caption()) - num(List1(4).List(row));
  const double l = num(p.SumL.Caption()) - num(List1(1).List(row));
  p.SumK.SetCaption(core::DoubleText(k, seps));
  p.SumWA.SetCaption(core::DoubleText(wa, seps));
  p.SumSA.SetCaption(core::DoubleText(sa, seps));
  p.SumL.SetCaption(core::DoubleText(l, seps));
  for (int c = 0; c <= 4; ++c) List1(c).RemoveItem(row);
  NbrItem.SetCaption(core::DoubleText(num(NbrItem.Caption()) - 1, seps));
  p.Text1(1).SetText(core::Format(k, "#,##0.00", seps));
  p.Text1(2).SetText(core::Format(wa, "#,##0.00", seps));
  p.Text1(3).SetText(core::Format(sa, "#,##0.00", seps));
  p.Text1(4).SetText(core::Format(l, "#,##0.0", seps));
  if (List1(0).ListCount() > 0) List1(0).SetListIndex(0);
}

// ---- Adding a species or an ion ----

Frm_AddSpecie::Frm_AddSpecie(ui::Ui& ui, core::DesignState& state, shell::MessageRoutine& messages,
                             Frm_Eplating& plating)
    : Form(ui, shell::form::Frm_AddSpecie), state_(state), messages_(messages), plating_(plating) {
  SetCaption("Adding specie");
  SetBorderStyle(3);
  SetClientSize(6000, 5600);
  Label1(0).SetCaption("Name of species");
  Label1(0).Move(240, 300, 2000, 285);
  Text1(0).Move(2400, 260, 1800, 315);
  Frame1.Move(120, 800, 5760, 3000);
  const char* captions[] = {"", "Molecular weight", "Cation", "Anion", "K+", "K-", "Valency"};
  const int tops[] = {0, 1200, 300, 300, 1740, 1740, 700};  // K+ and K- beside their boxes
  const int lefts[] = {0, 120, 2300, 4000, 1850, 3600, 120};
  const int widths[] = {0, 1700, 1500, 1500, 400, 350, 1700};
  for (int i = 1; i <= 6; ++i) {
    Label1(i).SetContainer(&Frame1);
    Label1(i).SetCaption(captions[i]);
    Label1(i).Move(lefts[i], tops[i], widths[i], 285);
  }
  Label1(6).SetVisible(false);
  const int boxLeft[8] = {0, 2300, 2300, 4000, 2300, 4000, 4000, 4000};
  const int boxTop[8] = {0, 1160, 660, 660, 1700, 1700, 1160, 2200};
  for (int i = 1; i <= 7; ++i) {
    Text1(i).SetContainer(&Frame1);
    Text1(i).Move(boxLeft[i], boxTop[i], 1250, 315);  // the K- caption fits between the columns
    const bool cation = i == 1 || i == 2 || i == 4;
    Text1(i).SetBackColor(cation ? kPink : kCyan);
  }
  Text1(6).SetVisible(false);
  Text1(7).SetVisible(false);
  Option1(0).SetContainer(&Frame1);
  Option1(0).SetCaption(" Weak");
  Option1(0).Move(2300, 2300, 1500, 300);
  Option1(1).SetContainer(&Frame1);
  Option1(1).SetCaption(" Strong");
  Option1(1).Move(4000, 2300, 1500, 300);
  Frame2.Move(120, 3950, 5760, 1400);
  Label2(0).SetContainer(&Frame2);
  Label2(0).SetCaption("Please fill in the boxes as shown");
  Label2(0).Move(240, 200, 4000, 285);
  Label2(1).SetContainer(&Frame2);
  Label2(1).SetCaption("Click Ok when ready");
  Label2(1).Move(240, 550, 4000, 285);
  Command3.SetContainer(&Frame2);
  Command3.SetCaption("&Ok");
  Command3.Move(4300, 400, 1200, 450);
  Command1.SetCaption("&Add ");
  Command1.Move(1200, 4600, 1500, 450);
  Command2.SetCaption("&Cancel ");
  Command2.Move(3300, 4600, 1500, 450);
  On().Load = [this] { Form_Load(); };
  // The instruction panel stands in the place of Add and Cancel until Ok.
  Command1.SetVisible(false);
  Command2.SetVisible(false);
  // Ends the instruction step: the sample values put in by the load are erased, so they cannot be
  // added by mistake, and the preset strength is taken back so that the user has to choose one.
  Command3.On().Click = [this](int) {
    Frame2.SetVisible(false);
    Command1.SetVisible(true);
    Command2.SetVisible(true);
    for (int i = 0; i <= 7; ++i) Text1(i).SetText("");
    Option1(1).SetValue(false);
  };
  Command1.On().Click = [this](int) { Add_Click(); };
  Command2.On().Click = [this](int) { Unload(); };
  Text1.On().Click = [this](int i) {
    Text1(i).SetFocus();
    Text1(i).SetSelStart(0);
    Text1(i).SetSelLength(static_cast<int>(Text1(i).Text().size()));
  };
  Text1.On().GotFocus = [this](int i) {
    Text1(i).SetSelStart(0);
    Text1(i).SetSelLength(static_cast<int>(Text1(i).Text().size()));
  };
  ui::PutTabOrderInReadingOrder(*this);
}

void Frm_AddSpecie::Say(int message) {
  messages_.TheMessage().Number = message;
  messages_.ShowMessage();
}

void Frm_AddSpecie::Form_Load() {
  // The entry mode of the plating window is read once at load and decides the form of this dialog
  // and the table a row goes to.
  AddingIons = plating_.Option4(1).Value();
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  // These values are an example of a filled-in form, shown with the instructions. For species the
  // weight is that of NiSO4, for ions that of nickel alone.
  Text1(0).SetText("NiSO4");
  Text1(1).SetText(core::Format(AddingIons ? 58.7 : 154.7, AddingIons ? "##.0" : "###.0", seps));
  Text1(2).SetText("2");
  Text1(3).SetText("2");
  Text1(4).SetText("Ni");
  Text1(5).SetText("SO4");
  Text1(6).SetText("96");
  Option1(1).SetValue(true);
  if (!AddingIons) return;
  SetCaption("Adding ions");
  Label1(0).SetVisible(false);
  Text1(0).SetVisible(false);
  // The ion form has no species name, so the frame and the buttons below it move up into the free
  // space.
  Frame1.SetTop(120);
  Label1(4).SetVisible(false);
  Label1(5).SetVisible(false);
  Label1(6).SetVisible(true);
  Text1(6).SetVisible(true);
  SetClientSize(6000, 5000);
  Frame2.SetTop(3250);
  Command1.SetTop(4400);
  Command2.SetTop(4400);
}

// Refuses names that are longer than a table field, match a title of the plating file or contain
// control characters such as line ends. The tests are gathered into one flag, so a name with
// several problems gives one message. Bytes are taken as unsigned, otherwise accented letters
// could count as control characters.
bool Frm_AddSpecie::NameUsable(int box) {
  const std::string& name = Text1(box).Text();
  bool usable = name.size() <= core::plating::FieldWidth && !core::IsPlatingTitle(name);
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F) usable = false;
  }
  if (!usable) {
    Say(core::Msg::InputNotAccepted);
    Text1(box).SetFocus();
  }
  return usable;
}

// Checks the weights and charges that are filled in and sends the user back to the first bad one.
// Blanks pass, because Add_Click decides which may be empty. Values must be above 0, as weight and
// charge both serve as divisors, and at most 1000.
bool Frm_AddSpecie::NumbersValid() {
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  for (int i : {1, 2, 3, 6}) {
    const std::string text = core::TrimText(Text1(i).Text());
    if (text.empty()) continue;
    const double value = core::ParseNumber(text, seps);
    if (!core::IsPlainNumber(text, seps) ||
        core::FindWrongDecimalSeparator(text, state_.RunState.DecimalSeparator) != 0 || value <= 0 || value > 1000) {
      Say(core::Msg::InvalidNumber);
      Text1(i).SetFocus();
      Text1(i).SetSelStart(0);
      Text1(i).SetSelLength(static_cast<int>(Text1(i).Text().size()));
      return false;
    }
  }
  return true;
}

// Checks first and adds last, so a refused form leaves the tables as they were and stays open. A
// form left wholly blank closes like Cancel. The process code picks the acid or the cyanide table.
void Frm_AddSpecie::Add_Click() {
  auto empty = [this](int i) { return Text1(i).Text().empty(); };
  const bool strength = Option1(0).Value() || Option1(1).Value();
  const std::int16_t process = state_.RunState.ProcessCode;
  const bool cyanide = process == core::process::PlatingRinse2;
  if (!AddingIons) {
    int blanks = 0;
    for (int i = 0; i <= 5; ++i) blanks += empty(i) ? 1 : 0;
    if (blanks == 6) {
      Unload();
      return;
    }
    if (blanks > 0 || !strength) {
      Say(core::Msg::FillInBoxes);
      return;
    }
    if (!NumbersValid()) return;
    for (int i : {0, 4, 5}) {
      if (!NameUsable(i)) return;
    }
    plating_.AppendRow(cyanide ? core::plating::AlkalineSpecies : core::plating::AcidSpecies,
                       {Text1(0).Text(), Text1(1).Text(), Text1(2).Text(), Text1(3).Text(),
                        Option1(0).Value() ? "Weak" : "Strong", Text1(4).Text(), Text1(5).Text()});
    Unload();
    return;
  }
  int blanks = 0;
  for (int i = 1; i <= 6; ++i) blanks += empty(i) ? 1 : 0;
  if (blanks == 6) {
    Unload();
    return;
  }
  if (blanks > 0) {
    // True for a group that is begun but not finished. The cation needs boxes 4, 1 and 2 and the
    // anion 5, 6 and 3; an empty group is fine, as the user may add one kind alone.
    auto part = [&](std::initializer_list<int> group) {
      int filled = 0;
      for (int i : group) filled += empty(i) ? 0 : 1;
      return filled > 0 && filled < 3;
    };
    if (part({4, 1, 2}) || part({5, 6, 3}) || (!empty(5) && !strength)) {
      Say(core::Msg::FillInBoxes);
      return;
    }
  }
  if (!NumbersValid()) return;
  // One row is added per click, the cation if box 4 has a name. Otherwise its group is empty, so
  // the anion group must be complete, because a wholly blank form has already closed.
  if (!empty(4)) {
    if (!NameUsable(4)) return;
    plating_.AppendRow(cyanide ? core::plating::CyanideCations : core::plating::AcidCations,
                       {Text1(4).Text(), Text1(2).Text(), Text1(1).Text()});
  } else {
    if (!NameUsable(5)) return;
    plating_.AppendRow(cyanide ? core::plating::CyanideAnions : core::plating::AcidAnions,
                       {Text1(5).Text(), Text1(3).Text(), Text1(6).Text(), Option1(0).Value() ? "W" : "S"});
  }
  Unload();
}

// Returns the remembered row and its factor to the state they have after a load. Clearing the
// change mark also means that the next Next does not write the tables.
void Frm_Eplating::ResetOwnFields() {
  SelectedMolWeight = SelectedCationCharge = SelectedAnionCharge = 0;
  IonUnitFactor = 0;
  TablesChanged = false;
}

}  // namespace plz::input
