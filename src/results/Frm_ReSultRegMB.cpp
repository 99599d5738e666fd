/*
 * Lays out and fills the polishing regeneration window from a single PolishRegenSheet held through
 * the page link. The constructor places the controls in their metric form. OnLoad then replaces
 * the held sheet with the one Opening derives from the plant configuration, adapts headings, help
 * topics and panels, and Paint copies the sheet into the labels. Later results arrive through Put,
 * which loads the window first and paints again. OnActivate updates the navigation and hides empty
 * cells. Much of the visibility is changed in one direction, so what is seen also depends on the
 * sheets painted earlier.
 */
#include "results/Frm_ReSultRegMB.h"

#include <filesystem>

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "results/DesignStateReadings.h"
#include "results/ResultColours.h"
#include "shell/CommandNames.h"
#include "shell/FormNames.h"
#include "shell/MenuNames.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

// The hooks and the design state are kept by reference and must outlive the window; the context
// itself is copied. Design runs before the handlers are attached, so the controls are in place
// when the first event arrives.
Frm_ReSultRegMB::Frm_ReSultRegMB(ui::Ui& ui, const shell::WindowContext& context, PolishWindowHooks& hooks)
    : Form(ui, shell::form::Frm_ReSultRegMB),
      context_(context),
      state_(context.State),
      hooks_(hooks),
      page_(context.Book.PolishRegen, *this) {
  Design();
  On().Load = [this] { OnLoad(); };
  On().Activate = [this] { OnActivate(); };
  // Unloading is cancelled until ProgramUnload is set. Closing the window during a run therefore
  // leaves it loaded, with its held sheet and cell visibility intact.
  On().Unload = [this](bool& cancel) { cancel = !core::IsSet(state_.RunState.ProgramUnload); };
  CmdBack.On().Click = [this](int) {
    Hide();
    context_.Services.ShowForm(shell::form::Frm_ReSultMB);
  };
  CmdNext.On().Click = [this](int) {
    Hide();
    context_.Services.RunCommand(shell::command::EndResultChain);
  };
  CmdWaste.On().Click = [this](int) { Waste(); };
  PicWaste.On().Click = [this](int) { Waste(); };
  CmdBalance.On().Click = [this](int) { ToggleBalance(); };
  CmdExtVessel.On().Click = [this](int) { context_.Services.ShowForm(shell::form::Frm_ExtVesselSize); };
  PicReadMe.On().Click = [this](int) { ReadMe(); };
}

void Frm_ReSultRegMB::Design() {
  SetCaption("Polishing regeneration flow-sheet");
  SetClientSize(10905, 7300);
  SetBackColor(kBackground);
  Frame4.Move(5250, 0, 5300, 400);  // the column headings, above the step frames
  Frame2.Move(250, 500, 10400, 1400);
  Frame1.Move(250, 1950, 10400, 4400);
  Frame3.Move(50, 200, 80, 3700);
  // From here Frame3 belongs to Frame1 and moves with it. It starts as a hidden strip 80 wide;
  // OnLoad widens it for the layouts that use it.
  Frame3.SetContainer(&Frame1);
  Frame3.SetVisible(false);
  Frame5.Move(250, 7000, 10400, 1600);
  for (ui::Frame* fr : {&Frame1, &Frame2, &Frame3, &Frame4, &Frame5}) {
    fr->SetCaption("");
    fr->SetBackColor(kBackground);
  }
  const char* heads[] = {"m3/h", "m/h", "minutes", "quality", "m3"};
  for (int k = 5; k <= 9; ++k) {
    Label2(k).SetCaption(heads[k - 5]);
    // Heads and cells must share one grid: left 50 in Frame4 at 5250 and left 5050 in a step frame
    // at 250 both come to 5300, and both advance by 1050 per column. Change one and the other must
    // follow.
    Label2(k).Move(50 + 1050 * (k - 5), 120, 1000, 255);
    Label2(k).SetAlignment(2);
    Label2(k).SetContainer(&Frame4);
  }
  for (int r = 0; r < PolishRegenSheet::kRows; ++r) {
    ui::Frame* fr = r <= 12 ? &Frame1 : &Frame2;
    // Rows 0 to 12 count from the top of Frame1, rows 13 to 16 from the top of Frame2. Row 12
    // lands at 200 + 285 * 12 = 3620, clear of the totals line at 4000; row 13 starts again at
    // 150.
    const int top = r <= 12 ? 200 + 285 * r : 150 + 285 * (r - 13);
    Label3(r).Move(100, top, 3800, 255);
    Label3(r).SetContainer(fr);
    Label3(r).SetBackColor(kBackground);
    Label3(r).SetMousePointer(r <= 12 ? ui::pointer::ArrowQuestion : ui::pointer::Default);
    Label4(r).Move(3950, top, 700, 255);
    Label4(r).SetContainer(fr);
    Label4(r).SetAlignment(1);
    ui::Label* cols[] = {&Label6(r), &Label7(r), &Label8(r), &Label9(r), &Label10(r)};
    for (int c = 0; c < 5; ++c) {
      cols[c]->Move(5050 + 1050 * c, top, 1000, 255);
      cols[c]->SetContainer(fr);
      cols[c]->SetAlignment(2);
      cols[c]->SetBorderStyle(1);
      cols[c]->SetBackColor(kCell);
    }
    // Not every step has a unit label: there are 17 rows but 14 units. A negative index marks a
    // row without one and must not reach Label13.
    const int u = PolishRegenSheet::UnitOf(r);
    if (u >= 0) {
      Label13(u).Move(4700, top, 450, 255);
      Label13(u).SetContainer(fr);
      Label13(u).SetBackColor(kBackground);
    }
  }
  Line1.SetContainer(&Frame1);
  Line1.SetVisible(false);
  Line2.SetContainer(&Frame1);
  const char* totals[] = {"Total regeneration time = ", "3.75", "Total service water =", "99,999", "hours", "m3"};
  const int totalLeft[] = {300, 3000, 5200, 7600, 3900, 8700};
  for (int k = 0; k <= 5; ++k) {
    Label1(k).SetCaption(totals[k]);
    Label1(k).Move(totalLeft[k], 4000, k == 0 ? 2500 : k == 2 ? 2350 : 900, 255);
    Label1(k).SetContainer(&Frame1);
    Label1(k).SetBackColor(kBackground);
  }
  Label12.SetCaption(" Polishing ");
  Label12.Move(100, 100, 3000, 255);
  Label12.SetContainer(&Frame5);
  const char* captions[] = {
      "Regeneration time",         "Total water", "Demineralized", "Filtered raw", "Decationized", "Excess  to waste",
      "Chemical amount to neutral"};
  // Gives the panel row of each caption: rows 0 to 2 form the left column, 3 to 6 the right.
  // "Total water" (k = 1) has row 3, so it heads the right column at 400; "Excess  to waste" (k =
  // 5) has row 1 and stands on the left at 685.
  const int captionRow[] = {0, 3, 4, 5, 6, 1, 2};
  for (int k = 0; k <= 6; ++k) {
    Label14(k).SetCaption(captions[k]);
    const int row = captionRow[k];
    Label14(k).Move(row < 3 ? 100 : 5200, 400 + 285 * (row < 3 ? row : row - 3), row < 3 ? 2500 : 1750, 255);
    Label14(k).SetContainer(&Frame5);
  }
  const char* units[] = {"hours", "eq as OH ions", "kg 100% NaOH", "m3", "m3", "m3", "m3", "liters NaOH 35%"};
  const int unitIndex[] = {7, 8, 9, 10, 11, 12, 13, 14};
  const int unitRow[] = {0, 1, 2, 3, 4, 5, 6, 7};
  for (int k = 0; k < 8; ++k) {
    ui::Label& l = Label14(unitIndex[k]);
    l.SetCaption(units[k]);
    const int row = unitRow[k];
    const bool right = row >= 3 && row <= 6;
    // Row 7 breaks the column pattern: it is the fourth line of the left column, at 400 + 285 * 3
    // = 1255. The expression for Label15 below uses the same places, so a value and its unit stay
    // on one line.
    l.Move(right ? 8000 : 3800, 400 + 285 * (right ? row - 3 : row == 7 ? 3 : row), right ? 900 : 1350, 255);
    l.SetContainer(&Frame5);
  }
  const int summaryRow[] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1};
  for (int k = 0; k <= 9; ++k) {
    ui::Label& l = Label15(k);
    const int row = summaryRow[k];
    const bool right = (k >= 3 && k <= 6);
    const bool scav = k >= 8;
    l.Move(scav ? 9000 : right ? 7000 : 2700, 400 + 285 * (right ? row - 3 : k == 7 ? 3 : row), 950, 255);
    // Overrides the move just made for the two scavenger values: they sit 300 lower, at 700 and
    // 985, under the "Total" heading and level with their units in Label11.
    if (scav) l.Move(9000, 700 + 285 * row, 800, 255);
    l.SetContainer(&Frame5);
    l.SetAlignment(2);
    l.SetBorderStyle(1);
    l.SetBackColor(kCell);
  }
  Label16.SetCaption(" Scavenger ");
  Label17.SetCaption("Total");
  Label11(0).SetCaption("m3");
  Label11(1).SetCaption("minutes");
  for (ui::Label* l : {&Label16, &Label17, &Label11(0), &Label11(1)}) l->SetContainer(&Frame5);
  Label16.Move(9000, 100, 1300, 255);
  Label17.Move(9000, 400, 800, 255);
  Label11(0).Move(9850, 700, 500, 255);
  Label11(1).Move(9850, 985, 500, 255);
  CmdBack.SetCaption("< Back");
  CmdBack.Move(8800, 6750, 900, 450);
  CmdNext.SetCaption("Next >");
  CmdNext.Move(9900, 6750, 900, 450);
  CmdNext.SetTabIndex(0);  // the window opens with the keys on the way on
  CmdWaste.SetCaption("     &Waste");
  CmdWaste.Move(2500, 6770, 1400, 425);
  PicWaste.Move(2550, 6820, 330, 330);
  PicWaste.SetBorderStyle(0);
  CmdBalance.SetCaption("&H/OH balance");
  CmdBalance.Move(4100, 6770, 1800, 425);
  CmdExtVessel.Move(1320, 6700, 600, 550);
  CmdExtVessel.SetStyle(1);
  CmdExtVessel.SetToolTipText("External regeneration vessels");
  PicReadMe.Move(300, 6720, 495, 495);
  PicReadMe.SetBorderStyle(0);
  PicReadMe.SetToolTipText("Read me: the external regeneration");
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&CmdWaste, &PicWaste, &CmdBalance, &CmdExtVessel, &PicReadMe}) {
    // These start hidden; OnLoad shows those that suit the plant.
    c->SetVisible(false);
  }
  // Gives Paint a complete sheet before anything is loaded. OnLoad replaces it with the sheet of
  // the actual unit system.
  page_.Held() = PolishRegenSheet::Initial(true);
  Paint();
}

const PolishRegenSheet& Frm_ReSultRegMB::Sheet() const {
  if (Loaded()) return page_.Held();
  // While the window is not loaded the sheet is rebuilt on each call, so it follows the current
  // design state. The returned reference points to this one member, and the next such call
  // overwrites what it shows.
  opening_ = Opening();
  return opening_;
}

void Frm_ReSultRegMB::Put(const PolishRegenSheet& sheet) {
  // Loading must come before the copy: OnLoad puts the opening sheet into the held page and would
  // overwrite figures stored earlier.
  Load();
  // The held sheet itself when it was changed where it lies (ResultPage::Edit).
  if (&sheet != &page_.Held()) page_.Held() = sheet;
  Paint();
}

PolishRegenSheet Frm_ReSultRegMB::Opening() const {
  const auto& c = state_.PlantConfig;
  const bool line9 = c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed;
  PolishRegenSheet s = PolishRegenSheet::Initial(Metric(state_));
  auto name = [&](int r) -> std::string& { return s.Rows.at(static_cast<std::size_t>(r)).Name; };
  if (state_.RegenInput.RinseMode == core::rinse::Recycled && line9) name(12) = "  MB final rinse recycling";
  // Both modes rename rows 5 and 6 for the upward acid. The simultaneous mode also blanks the
  // names of rows 4 and 7 below.
  if (c.MbRegenMode == core::mb_regen::Simultaneous || c.MbRegenMode == core::mb_regen::SeparateCationUpflow) {
    name(5) = " Upward acid through SAC";
    name(6) = " Upward displacement SAC";
  }
  if (c.MbRegenMode == core::mb_regen::Simultaneous) {
    name(4).clear();
    name(7).clear();
  }
  if (state_.RunState.ProcessCode != core::process::CondensatePolishing && c.PolishLayout == core::polish_layout::Wac) {
    name(13) = " Backwash WAC";
    name(14) = std::string(c.AcidType == core::acid::Hcl ? " HCl " : " H2SO4 ") + "injection through WAC";
    // Every acid type other than HCl is named as H2SO4. With HCl the row reads " HCl injection
    // through WAC".
    name(15) = " Displacement WAC";
    name(16) = " Rinse WAC";
  }
  return s;
}

// The cells and the visibility the fills gave them; a cell hidden stays hidden while the window
// is loaded.
void Frm_ReSultRegMB::Paint() {
  const PolishRegenSheet& s = page_.Held();
  for (int r = 0; r < PolishRegenSheet::kRows; ++r) {
    const PolishRegenRow& row = s.Rows.at(static_cast<std::size_t>(r));
    Label3(r).SetCaption(row.Name);
    Label4(r).SetCaption(row.Value);
    if (!row.ValueShown) Label4(r).SetVisible(false);
    Label6(r).SetCaption(row.Flow);
    Label7(r).SetCaption(row.Velocity);
    Label8(r).SetCaption(row.Duration);
    Label9(r).SetCaption(row.Water);
    Label10(r).SetCaption(row.Volume);
  }
  for (int u = 0; u < PolishRegenSheet::kUnits; ++u) {
    Label13(u).SetCaption(s.Unit.at(static_cast<std::size_t>(u)));
    if (!s.UnitShown.at(static_cast<std::size_t>(u))) Label13(u).SetVisible(false);
  }
  for (int k = 0; k <= 9; ++k) Label15(k).SetCaption(s.Summary.at(static_cast<std::size_t>(k)));
  Label1(1).SetCaption(s.TotalHours);
  Label1(3).SetCaption(s.TotalWater);
  // These three units come from the sheet and replace the texts set in Design. The water units 10
  // to 13 are switched in OnLoad instead.
  Label14(8).SetCaption(s.ExcessUnit);
  Label14(9).SetCaption(s.ChemicalUnit);
  Label14(14).SetCaption(s.StockUnit);
  // Line1 starts hidden and works opposite to the cells: once a sheet has shown it, a later sheet
  // without the separator leaves it visible.
  if (s.SeparatorShown) Line1.SetVisible(true);
  Frame2.SetHeight(s.UpperPanelHeight);
  // Clears the help topics that OnLoad assigned. Painting a sheet without this flag does not bring
  // them back.
  if (s.NamesWithoutHelp) {
    for (int r = 0; r <= 12; ++r) Label3(r).SetHelpContextID(0);
  }
  // The value of row 7 moves left from 3950 to 3000, and the name is narrowed from 3800 to 3000 to
  // give it room. A later sheet without the flag leaves the row in this form.
  if (s.WideRow7) {
    Label4(7).SetLeft(3000);
    Label4(7).SetAlignment(1);
    Label3(7).SetWidth(3000);
  }
}

void Frm_ReSultRegMB::OnLoad() {
  const auto& c = state_.PlantConfig;
  const bool metric = Metric(state_);
  const bool line9 = c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed;
  context_.Services.CenterOnMainForm(*this);
  if (c.PolishLayout == core::polish_layout::SacSbaSac) {
    for (int r = 0; r < PolishRegenSheet::kRows; ++r) Label3(r).SetMousePointer(ui::pointer::Default);
  }
  // The labels must be painted before the help topics are set below, because Paint may clear the
  // topics of rows 0 to 12.
  page_.Held() = Opening();
  Paint();
  // Design wrote the metric headings, so only the other unit system needs changes here. The bytes
  // \xC2\xB2 are the UTF-8 form of the superscript two.
  if (!metric) {
    Label2(5).SetCaption("gpm");
    Label2(6).SetCaption("gpm/ft\xC2\xB2");
    Label2(9).SetCaption("gals");
    Label1(5).SetCaption("gals");
    Label11(0).SetCaption("gals");
    for (int k = 10; k <= 13; ++k) Label14(k).SetCaption("gals");
  }
  if (c.MbRegenMode == core::mb_regen::Simultaneous) {
    // Rows 4 and 7 are left out because Opening blanks their names in this mode.
    for (int r : {2, 3, 5, 6}) Label3(r).SetHelpContextID(460);
  } else if (c.MbRegenMode == core::mb_regen::SeparateCationUpflow) {
    for (int r = 2; r <= 7; ++r) Label3(r).SetHelpContextID(451);
  }
  // The first matching case decides the panels, so condensate polishing takes this arrangement
  // whatever its polishing layout. The range test in the next case relies on the numeric order of
  // the layout constants.
  if (state_.RunState.ProcessCode == core::process::CondensatePolishing) {
    SetCaption(c.CationRegenSys == core::regen::CondensateExternal
                   ? "Condensate polishing regeneration process details - External regeneration"
                   : "Condensate polishing regeneration process details - In-situ regeneration");
    Frame1.SetHeight(4700);
    Frame5.SetVisible(false);
    if (c.CationRegenSys == core::regen::CondensateExternal) {
      // The pictures are drawn by the program's picture generator; without its file the button
      // says what it opens in words.
      core::SkipOnFailure(Skips(), [&] {
        const std::filesystem::path vessels = state_.RunState.StartFolder / "extvessel.bmp";
        const std::filesystem::path readMe = state_.RunState.StartFolder / "readme.bmp";
        // With an error code the file test returns false on failure instead of throwing, so an
        // unreadable path is treated like a missing picture.
        std::error_code ec;
        if (std::filesystem::is_regular_file(vessels, ec)) {
          CmdExtVessel.SetPicture(vessels.string());
        } else {
          CmdExtVessel.SetCaption("Ext.");
        }
        if (std::filesystem::is_regular_file(readMe, ec)) PicReadMe.SetPicture(readMe.string());
      });
      // Both controls are shown outside the guarded step, whether or not their picture files were
      // found.
      CmdExtVessel.SetVisible(true);
      PicReadMe.SetVisible(true);
    }
  } else if (c.PolishLayout >= core::polish_layout::Wac && c.PolishLayout <= core::polish_layout::SacSbaAfterWba) {
    Frame3.SetVisible(true);
    Frame3.SetWidth(10220);
    Frame5.SetVisible(false);
  } else if (core::scavenger::IsPlaced(c.ScavengerPos) && line9) {
    CmdBalance.SetVisible(true);
    // The totals line gives way here; the regeneration time and total water stand in the balance
    // panel, which CmdBalance opens.
    for (int k = 0; k <= 5; ++k) Label1(k).SetVisible(false);
    Frame5.SetVisible(false);
  } else {
    Frame2.SetVisible(false);
    // Without the upper frame the steps move up from 1950. They end at 400 + 4400 = 4800, just
    // above the balance panel at 4900, which in turn ends at 6500, above the buttons.
    Frame1.SetTop(400);
    Frame1.SetHeight(4400);
    Frame1.SetCaption("Regeneration sequences");
    // The balance panel below the steps, inside the window.
    Frame5.SetTop(4900);
  }
  if (line9) {
    CmdWaste.SetVisible(true);
    // The icon lies over the blank part of the button's caption; without its file the caption
    // alone says what the button opens.
    const std::filesystem::path icon = state_.RunState.StartFolder / "wastesmall.bmp";
    std::error_code ec;
    if (std::filesystem::is_regular_file(icon, ec)) {
      core::SkipOnFailure(Skips(), [&] { PicWaste.SetPicture(icon.string()); });
      PicWaste.SetVisible(true);
    }
  }
  // Must follow the topic assignments above, since it removes them again for these layouts. Like
  // the earlier range test, it depends on the order of the constants.
  if (c.PolishLayout >= core::polish_layout::SacSba && c.PolishLayout <= core::polish_layout::MixedBedAfterWba) {
    for (int r = 0; r < PolishRegenSheet::kRows; ++r) Label3(r).SetHelpContextID(0);
  }
  context_.Services.SetMenuEnabled(shell::menu::Mnu_PrntDesignResult, true);
  context_.Services.SetMenuEnabled(shell::menu::Mnu_PrntShortResult, true);
  // Saving is enabled only for results that are not already saved ones. An unset hook counts as no
  // saved results shown.
  if (!(hooks_.SavedResultsShown && hooks_.SavedResultsShown())) {
    context_.Services.SetMenuEnabled(shell::menu::mnu_Save, true);
    context_.Services.SetMenuEnabled(shell::menu::Mnu_SaveAs, true);
  }
}

void Frm_ReSultRegMB::OnActivate() {
  const auto& c = state_.PlantConfig;
  const std::int16_t p = state_.RunState.ProcessCode;
  state_.RunState.ActiveForm = Name();
  shell::WindowServices& s = context_.Services;
  const bool otherWater = core::IsSet(state_.RunState.ChangeWater);
  s.SetNavigation(core::nav::ModifyRegeneration, !otherWater);
  s.SetNavigation(core::nav::ChangeDiameters, true);
  // For the other processes fine tuning follows the water state both ways. For condensate and DI
  // polishing it is only switched off with changed water; otherwise the entry keeps the state it
  // had.
  if (p != core::process::CondensatePolishing && p != core::process::DiPolishing) {
    s.SetNavigation(core::nav::FineTuneVolumes, !otherWater);
  } else if (otherWater) {
    s.SetNavigation(core::nav::FineTuneVolumes, false);
  }
  s.SetNavigation(core::nav::PolishingRegenFlowSheet, true);
  if (p == core::process::CondensatePolishing) {
    if (c.PolishLayout != core::polish_layout::SacSbaSac) s.SetNavigation(core::nav::MixedBedRatio, true);
    s.SetNavigation(core::nav::DesignBvh, true);
  }
  const bool scav =
      (c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed) &&
      core::scavenger::IsPlaced(c.ScavengerPos);
  // Set both ways on each activation, so these labels follow a change of layout or scavenger
  // position.
  for (ui::Label* l : {&Label16, &Label17, &Label11(0), &Label11(1), &Label15(8), &Label15(9)}) l->SetVisible(scav);
  for (int r = 0; r < PolishRegenSheet::kRows; ++r) {
    // Water and volume (Label9, Label10) are not in this list, so their boxes stay even when
    // empty.
    for (ui::Label* l : {&Label4(r), &Label6(r), &Label7(r), &Label8(r)}) {
      if (l->Caption().empty()) l->SetVisible(false);
    }
  }
}

void Frm_ReSultRegMB::ToggleBalance() {
  // The caption is the only record of which view is open. It must match the text set in Design and
  // in the else branch exactly, or the button stops switching.
  if (CmdBalance.Caption() == "&H/OH balance") {
    CmdBalance.SetCaption("&Hide balance");
    Frame2.SetVisible(false);
    Frame1.SetTop(450);
    Frame5.SetVisible(true);
    Frame5.SetTop(4900);
  } else {
    CmdBalance.SetCaption("&H/OH balance");
    Frame2.SetVisible(true);
    Frame1.SetTop(1700);
    Frame5.SetVisible(false);
  }
}

void Frm_ReSultRegMB::Waste() {
  // The composition is calculated before the window opens so that the window can show it. The hook
  // may be unset, and the window is opened in that case too.
  if (hooks_.CalcWasteComposition) core::SkipOnFailure(Skips(), [&] { hooks_.CalcWasteComposition(); });
  context_.Services.ShowForm(shell::form::Frm_WasTeConc);
}

void Frm_ReSultRegMB::ReadMe() {
  // The help file is opened by its path in the start folder; the current folder stays.
  context_.Services.OpenHelpIfEnabled(470);
}

}  // namespace plz::results
