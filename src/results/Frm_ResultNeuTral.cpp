/*
 * Lays out and runs a window of regeneration times, waters and waste balance, all painted from one
 * RegenSummarySheet held through page_. The constructor places the controls and wires the
 * handlers; loading empties the sheet, Put replaces it and Paint copies it into the labels. A
 * click on the recycling time goes through RinseClicked to AskRinseRecycling, which leaves an
 * accepted text in Answer; the click then stores the value, works out the total again and calls
 * Put. Moving to other windows is left to callbacks, which may be unset.
 */
#include "results/Frm_ResultNeuTral.h"

#include <filesystem>

#include "core/Codes.h"
#include "core/Msg.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "results/ResultColours.h"
#include "shell/FormNames.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

namespace {

constexpr ui::Colour kPale = ui::Rgb(243, 239, 226);
constexpr ui::Colour kTotal = ui::Rgb(128, 0, 0);
constexpr int kH = 255;

// Top of row i inside a frame: row 0 at 300, row 7 at 2400. The strip above row 0 is left for the
// headings at top 40.
int Line(int i) { return 300 + i * 300; }

}  // namespace

// page_ has to be bound before Design runs, because Design ends in Paint, which reads the held
// sheet.
Frm_ResultNeuTral::Frm_ResultNeuTral(ui::Ui& ui, const shell::WindowContext& context)
    : Form(ui, shell::form::Frm_ResultNeuTral),
      context_(context),
      state_(context.State),
      page_(context.Book.RegenSummary, *this) {
  Design();
  On().Load = [this] {
    page_.Held() = RegenSummarySheet{};
    context_.Services.CenterOnMainForm(*this);
    const int p = state_.RunState.ProcessCode;
    if (core::IsPlating(p)) {
      PicWaste.SetVisible(false);
      CmdWaste.SetVisible(false);
    } else {
      // The button's icon; an empty box is not left beside it.
      const std::filesystem::path icon = state_.RunState.StartFolder / "waste.bmp";
      // With the error code a failed lookup gives false instead of an exception, and the button
      // then stands without a picture.
      std::error_code ec;
      const bool drawn = std::filesystem::is_regular_file(icon, ec);
      if (drawn) PicWaste.SetPicture(icon.string());
      PicWaste.SetVisible(drawn);
    }
  };
  On().Activate = [this] {
    state_.RunState.ActiveForm = Name();
    context_.Services.SetNavigation(core::nav::HohBalance, true);
  };
  // Closing is refused until the program itself ends, so the window stays loaded and keeps its
  // sheet; Back only hides it.
  On().Unload = [this](bool& cancel) {
    if (!core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };
  CmdBack.On().Click = [this](int) {
    Hide();
    if (OnBack) OnBack();
  };
  CmdNext.On().Click = [this](int) {
    if (OnNext) OnNext();
  };
  CmdWaste.On().Click = [this](int) {
    if (OnWaste) OnWaste();
  };
  PicWaste.On().Click = [this](int) {
    if (OnWaste) OnWaste();
  };
  Label5.On().Click = [this](int i) { RinseClicked(i); };
}

void Frm_ResultNeuTral::Design() {
  SetCaption("Regeneration summary and  H/OH balance");
  SetBorderStyle(1);
  SetClientSize(9000, 7500);
  SetBackColor(kBackground);
  for (ui::Frame* f : {&Frame1, &Frame2}) {
    f->SetCaption("");
    f->SetBackColor(kBackground);
  }
  Frame1.Move(120, 60, 8760, 2900);
  Frame2.Move(120, 3060, 8760, 3300);
  auto place = [](ui::Label& l, ui::Frame& f, int left, int top, int width, bool cell) {
    l.SetContainer(&f);
    l.Move(left, top, width, kH);
    l.SetBackColor(cell ? kPale : kBackground);
    if (cell) {
      l.SetAlignment(1);
      l.SetBorderStyle(1);
    }
  };
  // Times on the left, waters on the right.
  const int timeRows[] = {0, 1, 2, 3, 8};
  // The fifth row breaks the numbering: cell 8 goes with caption 16 and unit 4.
  const int timeCaptions[] = {0, 1, 2, 3, 16};
  for (int k = 0; k < 5; ++k) {
    place(Label6(timeCaptions[k]), Frame1, 60, Line(k), 2900, false);
    place(Label5(timeRows[k]), Frame1, 3000, Line(k), 900, true);
    place(Label12(k), Frame1, 3950, Line(k), 600, false);
  }
  const int waterRows[] = {4, 5, 6, 7, 9};
  const int waterCaptions[] = {4, 5, 6, 7, 9};
  for (int k = 0; k < 5; ++k) {
    place(Label6(waterCaptions[k]), Frame1, 4650, Line(k), 2400, false);
    place(Label5(waterRows[k]), Frame1, 7080, Line(k), 900, true);
    if (k < 4) place(Label7(k), Frame1, 8030, Line(k), 650, false);
  }
  place(Label6(14), Frame1, 4650, 40, 2400, false);
  place(Label6(15), Frame2, 60, 40, 2400, false);
  Label6(14).SetFontBold(true);
  Label6(15).SetFontBold(true);
  place(Label13, Frame1, 60, Line(6), 4000, false);
  place(Label10, Frame1, 60, Line(7), 4000, false);
  place(Label14, Frame1, 4300, Line(7), 4300, false);
  Label13.SetCaption("(1) Excluding scavenger");
  Label10.SetCaption("(2) Including water for Scavenger");
  Label14.SetCaption("(3) Including water for resin bed blockage");
  Label10.SetVisible(false);
  Label14.SetVisible(false);
  // The green cell is the one a click can change. RinseClicked knows it by
  // summary_time::RecyclingTime, so the index here has to stay in step with that constant.
  Label5(2).SetBackColor(kLightGreen);
  Label5(2).SetForeColor(kDarkGreen);
  Label5(2).SetMousePointer(ui::pointer::ArrowQuestion);
  Label5(2).SetHelpContextID(465);
  for (int i : {3, 7, 9}) Label5(i).SetForeColor(kTotal);

  // The balance: cation side left, anion side right.
  const char* sides[] = {"Cation salinity", "Amount acid used", "Excess as H+ ions",
                         "Anion salinity",  "Amount NaOH used", "Excess as alkalinity"};
  // Indexes 0 to 2 fill the cation side and 3 to 5 the anion side. Index 4, for example, takes row
  // 4 % 3 + 1 = 2, so top 900, with its value at left 4500 + 2050 = 6550.
  for (int i = 0; i < 6; ++i) {
    const bool cation = i < 3;
    const int left = cation ? 60 : 4500;
    place(Label1(i), Frame2, left, Line(i % 3 + 1), 2000, false);
    Label1(i).SetCaption(sides[i]);
    place(Label2(i), Frame2, left + 2050, Line(i % 3 + 1), 900, true);
    place(Label3(i), Frame2, left + 3000, Line(i % 3 + 1), 700, false);
    Label1(i).SetForeColor(cation ? kCation : kAnion);
    Label2(i).SetForeColor(cation ? kCation : kAnion);
    Label2(i).SetMousePointer(ui::pointer::ArrowQuestion);
    Label2(i).SetHelpContextID(411 + i);
  }
  for (int k = 0; k < 2; ++k) {
    place(Label4(k), Frame2, k == 0 ? 2110 : 6550, Line(0), 900, false);
    Label4(k).SetCaption("as CaCO3");
    Label4(k).SetVisible(false);
  }
  // Neutralisation and consumption lines: a mass and a volume each.
  struct Pair {
    // mass and volume are indexes in Label2, massUnit and volumeUnit in the array that units
    // points to.
    int caption, mass, massUnit, volume, volumeUnit;
    ui::ControlArray<ui::Label>* units;
  };
  // The units change arrays halfway: Label3 serves the first two lines with 6 to 9, Label9 the
  // last two with 0 to 3. The third entry stands at top Line(7) = 2400.
  const Pair pairs[] = {
      {13, 6, 6, 9, 9, &Label3}, {12, 7, 7, 8, 8, &Label3}, {10, 11, 1, 10, 0, &Label9}, {8, 13, 3, 12, 2, &Label9}};
  for (int k = 0; k < 4; ++k) {
    const Pair& p = pairs[k];
    const int top = Line(5 + k);
    place(Label6(p.caption), Frame2, 60, top, 2900, false);
    place(Label2(p.mass), Frame2, 3000, top, 900, true);
    place((*p.units)(p.massUnit), Frame2, 3950, top, 1000, false);
    place(Label2(p.volume), Frame2, 5200, top, 900, true);
    place((*p.units)(p.volumeUnit), Frame2, 6150, top, 1500, false);
    Label6(p.caption).SetHelpContextID(415);
  }
  // Cells 6 to 12 get topics 417 to 423; cell 13 wraps round to 417 again.
  for (int i = 6; i <= 13; ++i) Label2(i).SetHelpContextID(417 + (i - 6) % 7);

  Label8(0).SetVisible(false);
  Label6(11).SetVisible(false);
  Label8(1).SetCaption("  Caution !  Cation and anion throughputs unbalanced ");
  Label8(1).Move(240, 6460, 5000, kH);
  Label8(1).SetForeColor(ui::Rgb(255, 0, 0));
  Label8(1).SetBackColor(kBackground);
  Label8(1).SetVisible(false);
  Shape1.Move(180, 6420, 5120, 330);
  Shape1.SetBorderColor(ui::Rgb(255, 0, 0));
  Shape1.SetVisible(false);
  CmdWaste.SetCaption("      &Waste water ");
  CmdWaste.Move(120, 6900, 2000, 480);
  PicWaste.Move(2200, 6900, 480, 480);
  PicWaste.SetBorderStyle(0);
  PicWaste.SetBackColor(kBackground);
  CmdBack.SetCaption("<< &Back");
  CmdBack.Move(6300, 6900, 1200, 480);
  CmdNext.SetCaption("&Next >>");
  CmdNext.Move(7650, 6900, 1200, 480);
  CmdNext.SetTabIndex(0);  // the window opens with the keys on the way on
  Paint();
}

// Asking for the sheet does not load the window. The held sheet changes with the next Put, so a
// caller that needs the old values has to copy them.
const RegenSummarySheet& Frm_ResultNeuTral::Sheet() const {
  static const RegenSummarySheet kFresh;
  return Loaded() ? page_.Held() : kFresh;
}

void Frm_ResultNeuTral::Put(const RegenSummarySheet& sheet) {
  // Loading comes first: its handler empties the held sheet and would wipe values stored before
  // it.
  Load();
  page_.Held() = sheet;
  Paint();
}

void Frm_ResultNeuTral::Paint() {
  const RegenSummarySheet& v = page_.Held();
  // The counts must stay within the label arrays, which end at Label5(9), Label2(13) and
  // Label6(16).
  for (int i = 0; i < summary_time::Count; ++i) Label5(i).SetCaption(v.Times[i]);
  for (int i = 0; i < summary_balance::Count; ++i) Label2(i).SetCaption(v.Balance[i]);
  for (int i = 0; i < summary_caption::Count; ++i) {
    if (i != 11) Label6(i).SetCaption(v.Captions[i]);
  }
  for (int i = 0; i < 10; ++i) Label3(i).SetCaption(v.BalanceUnits[i]);
  for (int i = 0; i < 5; ++i) Label12(i).SetCaption(v.TimeUnits[i]);
  for (int i = 0; i < 4; ++i) {
    Label7(i).SetCaption(v.WaterUnits[i]);
    Label9(i).SetCaption(v.ConsumptionUnits[i]);
  }
  Label4(0).SetVisible(v.CaCO3Headings);
  Label4(1).SetVisible(v.CaCO3Headings);
  Label10.SetVisible(v.ScavengerNote);
  Label14.SetVisible(v.BlockNote);
  Label8(1).SetVisible(v.Unbalanced);
  Shape1.SetVisible(v.Unbalanced);
}

// CurrentTime is both the proposed text and the base of the range check, so the caller sets it
// first. The outcome is Answer alone: a text that passed the tests, or empty.
void Frm_ResultNeuTral::AskRinseRecycling() {
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  const std::string text =
      TheUi().InputBox("If you want to change this parameter, Enter the new value herebelow or click Cancel . . ",
                       "Plenzo - Custom Reg. Parameters", core::DoubleText(CurrentTime, seps));
  // Cleared before the tests, so each early return reports that nothing was accepted.
  Answer.clear();
  if (text.empty()) return;
  shell::Message& m = context_.Messages.TheMessage();
  if (!core::IsNumeric(text, seps)) {
    m.Number = core::Msg::InvalidNumber;
    context_.Messages.ShowMessage();
    return;
  }
  const double v = core::ParseNumber(text, seps);
  if (v < 15 && state_.RegenInput.RinseMode == core::rinse::Recycled) {
    m.Number = core::Msg::RinseRecyclingMinimum;
    context_.Messages.ShowMessage();
    return;
  }
  // Only a No rejects a value outside half to four times the shown time. With 30 shown, 15 to 120
  // pass without this question and 130 asks; with 0 shown, any positive value asks.
  if (v > 4 * CurrentTime || v < 0.5 * CurrentTime) {
    m.Number = core::Msg::ValueFarFromDesign;
    context_.Messages.ShowMessage();
    if (m.Answered(ui::mb::No)) return;
  }
  Answer = text;
}

void Frm_ResultNeuTral::RinseClicked(int index) {
  if ((ResultsLocked && ResultsLocked()) || core::IsSet(state_.RunState.ChangeWater)) return;
  namespace t = summary_time;
  if (index != t::RecyclingTime || page_.Held().Times[t::RecyclingTime].empty()) return;
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  CurrentTime = core::ParseNumber(page_.Held().Times[t::RecyclingTime], seps);
  AskRinseRecycling();
  // A cancelled, refused or unchanged entry keeps the time on screen and its record alike.
  if (Answer.empty() || core::ParseNumber(Answer, seps) == CurrentTime) return;
  const double v = core::ParseNumber(Answer, seps);
  // A copy is edited and put back whole, so the new time and the new total appear together.
  RegenSummarySheet sheet = page_.Held();
  sheet.Times[t::RecyclingTime] = core::Format(v, "##0", seps);
  // This record receives the time as typed, while the sheet shows whole minutes: 22.4 is stored as
  // 22.4 and shown as 22, which is also what the next click starts from.
  context_.Stores.WriteCustomValue(core::StoCusPz::RinseRecyclingFlow, v);
  // Worked out from the sheet's texts, so the total counts the recycling time as rounded on
  // screen.
  const double total = TotalRegenMinutes(
      core::ParseNumber(sheet.Times[t::CationTime], seps), core::ParseNumber(sheet.Times[t::AnionTime], seps),
      core::ParseNumber(sheet.Times[t::RecyclingTime], seps), state_.RegenInput.RegenMode);
  sheet.Times[t::TotalTime] = core::Format(core::RoundUpToQuarterHour(total), "#0.00", seps);
  Put(sheet);
}

}  // namespace plz::results
