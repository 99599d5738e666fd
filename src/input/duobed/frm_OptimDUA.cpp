/*
 * Builds the trial window of a weak and strong base anion pair and decides whether a trial may be
 * accepted. The constructor lays out the table, places three entry boxes inside it and prepares
 * guidelines and optimum; Form_Load changes the units for a non-metric project. CmdOk_Click reads
 * the last trial from the design records and tests capacity, organic loads, caustic against silica
 * and the regeneration ratio in that order. OutOfRange puts the organic and silica warnings to the
 * engineer, and an accepted warning is kept as a flag in the stores.
 */
#include "input/duobed/frm_OptimDUA.h"

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "design/AnionTrain.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "resins/SbaResinModel.h"
#include "resins/WbaResinModel.h"
#include "shell/FormNames.h"
#include "ui/TabOrder.h"
#include "ui/Ui.h"

namespace plz::input {
namespace {

constexpr int kAnionCaptionWidth = 3000;
constexpr int kAnionRowHeight = 255;
constexpr int kAnionFirstRowTop = 600;

std::vector<DuoBedTrialForm::RowSpec> AnionRows() {
  // Captions and units share the Label6 array, so an index may appear once in either column. The
  // row names matter as well: the constructor and CmdOk_Click look rows up by them, with exact
  // case, as in "Label26".
  return {
      {"label20", 0, 22, "  WBA resin volume", "m3", true},
      {"label21", 1, 23, "Breakthrough capacity", "meq/l", false},
      {"label22", 2, 24, "Operating capacity", "meq/l", false},
      {"label23", 3, 25, "Leakage at endpoint", "%", false},
      {"label24", 4, 26, "Organic load KMnO4", "g/l", false},
      {"label25", 5, 27, "Resin height", "m", false},
      {"label27", 7, 29, "WBA proportion", "%", false},
      {"Label26", 28, 6, "Safety coefficient on WBA capacity", "", false},
      {"label28", 8, 30, "  SBA resin volume", "m3", true},
      {"label29", 9, 31, "Operating capacity", "meq/l", false},
      {"label30", 10, 32, "NaOH dosage", "g/l", false},
      {"label31", 11, 33, "Organic load KMnO4", "g/l", false},
      {"label32", 12, 34, "SiO2 load", "g/l", false},
      {"label33", 13, 35, "NaOH vs. SiO2 load", "g/g", false},
      {"label34", 14, 21, "Resin height", "m", false},
      {"label35", 15, 20, "Flow through SBA", "Bv/h", false},
      {"label36", 16, 19, "SiO2 leakage", "mg/l", false},
      {"label39", 39, 38, "Safety coefficient on SBA capacity", "", false},
      {"label37", 17, 18, "  Overall capacity", "meq/l", true},
      {"label38", 37, 36, "  Overall efficiency", "%", true},
  };
}

// The optimum cell of each row, top to bottom (the safety rows last in the log).
constexpr int kAnionOptimumRow[] = {1, 2, 3, 4, 5, 6, 7, 19, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 17, 18};

// The row of a box in column 6.
int RowOf(const char* name) {
  // The position is searched rather than written down, so the entry boxes follow their rows when
  // the table changes. "label39" is found at index 17; an unknown name gives 0, the first row.
  const auto rows = AnionRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (std::string(rows[i].Name) == name) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace

frm_OptimDUA::frm_OptimDUA(ui::Ui& ui, const shell::WindowContext& context)
    : DuoBedTrialForm(ui, context, shell::form::frm_OptimDUA) {
  SetCaption(" WBA + SBA design performance evaluation");
  SetOptimumCells(Label8);
  Frame3.SetLeft(150);
  Label4.SetCaption("Flow through WBA");
  const int bottom =
      BuildTable(AnionRows(), {ui::Rgb(255, 255, 0), ui::Rgb(0, 0, 128), ui::Rgb(220, 255, 255)}, kAnionCaptionWidth);
  // The boxes stand in column 6 of the rows they continue.
  const int col6 = Label5(6).Left();
  auto place = [&](int box, const char* row, const char* design) {
    // For "label39" the top is 600 + 255 * 17 - 15 = 4920 and the height 270, so the box ends at
    // 5190, where the next row starts.
    Text8(box).SetContainer(&Frame3);
    // The box takes the place of the row's cell, between the rows above and below.
    Text8(box).Move(col6, kAnionFirstRowTop + kAnionRowHeight * RowOf(row) - 15, 870, kAnionRowHeight + 15);
    Text8(box).SetText(design);
    // The cell beneath the box is hidden, as the box now shows that row's value for column 6.
    Row(row)(6).SetVisible(false);
  };
  // Box 0 is the SBA coefficient, box 1 the WBA coefficient and box 2 the regeneration ratio,
  // which sits in the efficiency row. The WBA box starts empty.
  place(0, "label39", "0.95");
  place(1, "Label26", "");
  place(2, "label38", "125");
  Text8(3).SetToolTipText("Enter Bv/H");

  CmdGuide.Move(150 + Frame3.Width() - 3300, bottom, 1050, 360);
  CmdGuide.SetCaption("&Guidelines");
  CmdCalc.Move(150 + Frame3.Width() - 2100, bottom, 900, 360);
  CmdCalc.SetCaption("&Calc");
  CmdOk.Move(150 + Frame3.Width() - 1050, bottom, 900, 360);
  CmdOk.SetCaption("&OK");

  Label2(1).SetContainer(&Frame1);
  Label2(1).Move(120, 540, kAnionCaptionWidth + 3000, 750);
  Label2(1).SetWordWrap(true);
  Label2(1).SetCaption(
      "Enter values into the yellow boxes, then click 'Calc' several times. Be aware of the organic and silica "
      "loads. Use safety coefficients to reduce organic loadings. Click 'OK' to accept the results and continue "
      "with the design.");
  // The numbers are cells of Label13 for min and max and of Label14 for the unit; a min of -1
  // leaves the left column blank. Empty texts for cells 3 to 7 are filled by FillGuidelines,
  // because those limits depend on the resins or the stored defaults.
  struct Line {
    const char* text;
    int min, max, unit;
    const char *minText, *maxText, *unitText;
  };
  const Line lines[] = {
      {"Specific flow-rate through WBA", 1, 0, 0, "3", "50", "Bv/H"},
      {"Ratio WBA to total volume", 2, 7, 1, "35", "", "%"},
      {"FMA leakage at end-point", 8, 3, 2, "1", "", "%"},
      {"Max organic load on WBA", -1, 4, 4, "", "", "g/l as KMnO4"},
      {"Max organic load on SBA", -1, 5, 5, "", "", "g/l as KMnO4"},
      {"NaOH level versus SiO2 load", -1, 6, 6, "", "", "g/g minimum"},
  };
  for (int i = 0; i < 6; ++i) {
    const int top = 1440 + 330 * i;
    const Line& l = lines[i];
    Label12(i).SetContainer(&Frame1);
    Label12(i).Move(120, top, 2800, 255);
    Label12(i).SetCaption(l.text);
    if (l.min >= 0) {
      Label13(l.min).SetContainer(&Frame1);
      Label13(l.min).Move(3000, top, 600, 255);
      Label13(l.min).SetCaption(l.minText);
    }
    Label13(l.max).SetContainer(&Frame1);
    Label13(l.max).Move(3700, top, 600, 255);
    Label13(l.max).SetCaption(l.maxText);
    Label14(l.unit).SetContainer(&Frame1);
    Label14(l.unit).Move(4400, top, 1400, 255);
    Label14(l.unit).SetCaption(l.unitText);
  }

  Frame2.Move(150 + Frame3.Width() + 60, 120, 960, Frame3.Height());
  for (int k = 0; k <= 20; ++k) Label8(k).SetContainer(&Frame2);
  Label8(0).Move(60, 240, 840, 240);
  for (int row = 0; row < 20; ++row) {
    // The two safety rows break the sequence: row 7 takes cell 19 and row 17 takes cell 20, while
    // the last row takes cell 18.
    Label8(kAnionOptimumRow[row]).Move(60, kAnionFirstRowTop + kAnionRowHeight * row, 840, 240);
    Label8(kAnionOptimumRow[row]).SetAlignment(1);
  }
  Label1.SetContainer(&Frame2);
  // The heading stands below the twentieth row, at 600 + 255 * 20 = 5700.
  Label1.Move(60, kAnionFirstRowTop + kAnionRowHeight * 20, 840, 240);
  Label1.SetCaption("Optimum");
  Label1.SetAlignment(2);

  HideUnplacedGuidelines();
  SetClientSize(150 + Frame3.Width() + 150, bottom + 600);
  ui::PutTabOrderInReadingOrder(*this);
  On().Load = [this] { Form_Load(); };
}

void frm_OptimDUA::Form_Load() {
  services_.CenterOnMainFormHigh(*this);
  if (core::IsSet(state_.UnitSystem.Metric)) return;
  Label7.SetCaption("gpm/ft3");
  for (int i : {22, 30}) Label6(i).SetCaption("ft3");
  for (int i : {23, 24, 31, 18}) Label6(i).SetCaption("kgr/ft3");
  for (int i : {27, 21}) Label6(i).SetCaption("feet");
  Label6(32).SetCaption("lbs/ft3");
  Label6(20).SetCaption("gpm/ft3");
  Label6(19).SetCaption("ppm");
  // Cells 4 and 11 are row captions, not units: the organic loads are then expressed as TOC
  // instead of KMnO4, and their unit g/l stays.
  for (int i : {4, 11}) Label6(i).SetCaption("Organic load as TOC");
  Label13(0).SetCaption("7.5");
  Label13(1).SetCaption("0.4");
  Label14(0).SetCaption("gpm/ft3");
  for (int i : {4, 5}) Label14(i).SetCaption("g/l as TOC");
  Text8(3).SetToolTipText("Enter gpm/ft3");
}

// Failures do not end the check, so the last refused box gets the focus. The ratio must be at
// least 110 here, and a coefficient must lie strictly between 0 and 1.15.
void frm_OptimDUA::CheckRanges() {
  auto reject = [&](int box, int message) {
    ShowMessage(message);
    InputRejected = core::FlagTrue;
    FocusBox(box);
  };
  for (int box : {0, 1}) {
    const double v = Value(box);
    if (!(v > 0 && v < 1.15)) reject(box, core::Msg::SafetyCoefficientOutOfRange);
  }
  if (!(Value(2) >= 110)) reject(2, core::Msg::RegenRatioMinimumOrganics);
  if (!(Value(3) > 0)) reject(3, core::Msg::InputNotAccepted);
}

void frm_OptimDUA::CmdOk_Click() {
  core::StepGuard step(Skips());
  step.Run([&] { stores_.WriteRegenValue(core::StoRegVa::WbaSafetyCoefficient, Value(1)); });
  step.Run([&] { stores_.WriteRegenValue(core::StoRegVa::SbaSafetyCoefficient, Value(0)); });
  CheckInputs();
  if (core::IsSet(InputRejected)) return;
  const auto seps = Separators();
  // The capacity is taken back from the table, from column 6 of the overall capacity row, and so
  // carries the rounding and the unit of the display.
  float capacity = static_cast<float>(core::ParseNumber(Row("label37")(6).Caption(), seps));
  // Non-metric captions are in thousands of grains: 21.5 kgr/ft3 becomes 21500 before it is
  // compared with the limit of 900 converted by the capacity factor.
  if (!core::IsSet(state_.UnitSystem.Metric)) capacity *= 1000;
  if (capacity > 900 * state_.UnitSystem.Capacity) {
    ShowMessage(core::Msg::WbaSbaCapacityHard);
    if (messages_.TheMessage().Answered(ui::mb::No)) return;
  }
  design::DesignContext* ctx = Design();
  if (ctx != nullptr) {
    const design::AnionTrainDesign& r = ctx->Records.AnionTrainDesign;
    // The records describe the trial calculated last. The tests on them apply when the flow box
    // still holds that trial's flow; with another flow they would judge a different trial.
    if (Value(3) == r.WbaSpecificFlow) {
      bool refused = false;
      step.Run([&] { design::CheckTrainNaohToSilica(*ctx); });
      // CheckTrainOrganics gives -1 for a load within its limit and 0 for one above it. Starting
      // both at 0 means that a check without a result counts as exceeded and the engineer is
      // asked.
      std::int16_t wba = 0, sba = 0;
      step.Run([&] { wba = design::CheckTrainOrganics(*ctx, 1); });
      step.Run([&] { sba = design::CheckTrainOrganics(*ctx, 2); });
      if (!(wba == -1 && sba == -1)) {
        if (OutOfRange(1) == -1) {
          stores_.WriteWarnFlag(core::StoWarn::AnionOrganicLoadHigh, 1);
        } else {
          refused = true;
        }
      }
      // Starting at 0 keeps the silica warning away if the resin's minimum cannot be read.
      double minimum = 0;
      step.Run([&] { minimum = ctx->Slots.Sba.Get<resins::SbaResinModel>().MinNaOHtoSi; });
      if (r.NaOHToSilica < minimum) {
        if (OutOfRange(2) == -1) {
          stores_.WriteWarnFlag(core::StoWarn::NaohLowForSilica, 1);
        } else {
          refused = true;
        }
      }
      // The refusal takes effect after both questions, so the engineer learns of an organic and a
      // silica problem in one pass.
      if (refused) return;
      // The lowest ratio rises with polar organics relative to total anions. With organics of 10,
      // converted anions of 5 and a base of 110, m is 3 * 10 / 5 + 110 = 116: a ratio of 115 leads
      // to the branch below and 116 does not.
      const double m = 3 * static_cast<double>(state_.FeedWater.OrganicsPolar) /
                           (r.TotalAnions / static_cast<double>(state_.UnitSystem.Concentration)) +
                       r.DefaultRatioBase;
      if (Value(2) * 1.01 < m * 1.01) {
        // A first run asks, and a yes is recorded as a warning flag. A re-run with the same data
        // sets the flag without asking. An automatically adjusted ratio outside such a re-run
        // passes with neither question nor flag.
        if (!KeepSameData() && !core::IsSet(r.AutoAdjusted)) {
          // The value must be in place before the message is shown, and the lambda owns its copy
          // of the text. For m = 116 the text is "117", from 116 * 1.01 = 117.16.
          messageInputs_.SetValue("MinRatio", [text = core::Format(m * 1.01, "##0", Separators())] { return text; });
          if (ShowMessage(core::Msg::RegenRatioBelowDerivedMinimum)) {
            stores_.WriteWarnFlag(core::StoWarn::AnionRegenRatioLow, 1);
          } else {
            FocusBox(2);
            return;
          }
        } else if (KeepSameData()) {
          stores_.WriteWarnFlag(core::StoWarn::AnionRegenRatioLow, 1);
        }
      }
    }
  }
  Accept();
}

std::int16_t frm_OptimDUA::OutOfRange(std::int16_t kind) {
  design::DesignContext* ctx = Design();
  // Without a design there is nothing to judge, so the answer is to keep it.
  if (ctx == nullptr) return -1;
  // The window steps aside while the warning is open and comes back before the answer is returned,
  // whichever answer it is.
  Hide();
  design::AnionWarning w;
  w.Kind = kind;
  const design::AnionTrainDesign& r = ctx->Records.AnionTrainDesign;
  const double org = static_cast<double>(state_.UnitSystem.Organics);
  core::StepGuard step(Skips());
  step.Run([&] {
    auto& wba = ctx->Slots.Wba.Get<resins::WbaResinModel>();
    auto& sba = ctx->Slots.Sba.Get<resins::SbaResinModel>();
    if (kind == 1) {
      // The organic checks are repeated here to learn which resin to mark, since the caller passes
      // just the kind of warning. Train part 1 is the WBA and part 2 the SBA.
      w.HighlightWba = design::CheckTrainOrganics(*ctx, 1) == 0;
      w.HighlightLoad = design::CheckTrainOrganics(*ctx, 2) == 0;
    } else {
      w.HighlightSilica = r.NaOHToSilica < sba.MinNaOHtoSi;
    }
    // Loads and their limits stand in pairs, and both are divided by the organics factor so that
    // they are shown in the project's unit. The silica values are passed as they are.
    w.Cells = {r.WbaOrganicLoad / org, wba.MaxOrgWBA / org, r.SbaOrganicLoad / org, sba.MaxOrgSBA / org,
               r.SilicaLoadPerLitre,   r.NaOHToSilica,      sba.MinNaOHtoSi,        sba.OrgSBAbrine / org};
  });
  // In a re-run with the same parameters the warning is answered No unseen: the design is kept.
  w.KeepWithoutAsking = KeepSameData();
  const std::int16_t ack = ctx->Host.ShowAnionWarning(w);
  ShowAgainWithoutBlocking();
  return ack != 0 ? -1 : 0;
}

void frm_OptimDUA::FillGuidelines() {
  const bool unlocked = core::IsSet(state_.RunState.Unlocked);
  const auto seps = Separators();
  Label13(7).SetCaption(unlocked ? core::DoubleText(stores_.ReadDefaultValue(core::Defaults::MaxWbaShareLba), seps)
                                 : "60");
  Label13(3).SetCaption(
      unlocked ? core::DoubleText(stores_.ReadDefaultValue(core::Defaults::MaxWbaEndpointOverrun), seps) : "80");
  design::DesignContext* ctx = Design();
  // The remaining cells need the resins of a design; without one they keep their previous text.
  if (ctx == nullptr) return;
  core::SkipOnFailure(Skips(), [&] {
    const double org = static_cast<double>(state_.UnitSystem.Organics);
    auto& wba = ctx->Slots.Wba.Get<resins::WbaResinModel>();
    auto& sba = ctx->Slots.Sba.Get<resins::SbaResinModel>();
    Label13(4).SetCaption(core::DoubleText(wba.f_MaxOrgWBA() / org, seps));
    Label13(5).SetCaption(core::DoubleText(sba.f_MaxOrgSBA() / org, seps));
    // The caustic needed per gram of silica depends on the regenerant temperature, so this cell
    // has to be refilled when that temperature changes.
    Label13(6).SetCaption(core::Format(sba.f_MinNaOHtoSi(state_.RegenInput.RegenTempC), "##0.0", seps));
  });
}

}  // namespace plz::input
