/*
 * Shows how many hours a polisher runs at up to three condenser leak flows. CondenserLeakView is
 * the state behind the boxes: typing updates its flows, and Put stores a whole view and paints it.
 * ShowFromResults writes the design's own leak case into a copy of the view, puts it back and
 * shows the window. A click on Calc checks the three boxes first, then takes each row through
 * CalcLeakCapacity and puts the view again after each row. Loads and resin volumes come through
 * the PolishLoads callback, so without it only a row answered by the stored design run has a
 * result.
 */
#include "input/Frm_ConDLeaK.h"

#include <algorithm>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "resins/MixedBedResinModel.h"
#include "resins/SacResinModel.h"
#include "shell/FormNames.h"

namespace plz::input {
namespace {

// Marker held in CondenserLeakFlow when an average in-leakage was entered instead of a leak flow;
// CondenserLeakTds then holds that average. Frm_CondAnaL::GatherInputs writes the same figure, so
// the two must stay equal.
constexpr double kAverageGiven = 99999;
constexpr const char* kLikelyCaption = "This plant is likely to deal with an in-leakage flow of";

}  // namespace

Frm_ConDLeaK::Frm_ConDLeaK(ui::Ui& ui, core::DesignState& state, shell::MessageRoutine& messages,
                           design::ResinSlots& slots, shell::WindowServices& services)
    : Form(ui, shell::form::Frm_ConDLeaK), state_(state), messages_(messages), slots_(slots), services_(services) {
  SetCaption("Condenser in-leakage situation");
  SetBorderStyle(3);
  SetClientSize(6000, 4000);
  Label1.SetCaption(kLikelyCaption);
  Label1.SetWordWrap(true);
  Label1.Move(240, 200, 5500, 500);
  Label2(0).SetCaption("In-leakage Flow");
  Label2(0).Move(600, 850, 1800, 285);
  Label2(1).SetCaption("Estimated Plant capacity   hours");
  Label2(1).Move(3000, 850, 2800, 285);
  Label2(2).SetCaption("m3/h");
  Label2(2).Move(1900, 1250, 700, 285);
  for (int i = 0; i <= 2; ++i) {
    Text1(i).Move(600, 1200 + 400 * i, 1200, 315);
    Text1(i).SetAlignment(1);
    Label4(i).Move(3000, 1200 + 400 * i, 1200, 315);
    Label4(i).SetBorderStyle(1);
    Label4(i).SetAlignment(1);
  }
  Label3.SetCaption(
      "Enter a value into the flow box. Click [Calc] several times to obtain the  estimated plant capacity.");
  Label3.SetWordWrap(true);
  Label3.Move(240, 2500, 5500, 500);
  CmdCalc.SetCaption("&Calc");
  CmdCalc.Move(1200, 3300, 1400, 450);
  CmdClose.SetCaption("Clo&se");
  CmdClose.Move(3400, 3300, 1400, 450);
  // Overlaps the upper flow rows and stays hidden until Form_Load finds the average marker.
  Frame1.Move(120, 120, 5760, 1600);
  Frame1.SetVisible(false);
  const char* captions[] = {"Average in-leakage TDS*", "Estimated plant capacity", "meq/l", "hours"};
  const int spots[][3] = {{120, 300, 2600}, {120, 700, 2600}, {3900, 300, 1500}, {3900, 700, 800}};
  for (int k = 0; k <= 3; ++k) {
    Label5(k).SetContainer(&Frame1);
    Label5(k).SetCaption(captions[k]);
    Label5(k).Move(spots[k][0], spots[k][1], spots[k][2], 285);
  }
  for (int k = 0; k <= 1; ++k) {
    Label6(k).SetContainer(&Frame1);
    Label6(k).Move(2800, 260 + 400 * k, 1000, 315);
    Label6(k).SetBorderStyle(1);
    Label6(k).SetAlignment(1);
  }
  Label7.SetContainer(&Frame1);
  Label7.SetCaption("* Excluding TDS of the condensate flow");
  Label7.Move(120, 1150, 5000, 285);

  On().Load = [this] {
    // Each load starts from a fresh view, so whatever is to be shown has to be put in after
    // loading.
    sheet_ = CondenserLeakView{};
    Form_Load();
  };
  On().Activate = [this] { services_.CenterOnMainForm(*this); };
  CmdCalc.On().Click = [this](int) { CmdCalc_Click(); };
  // Hidden, not unloaded: the typed flows stay in sheet_ for the next opening.
  CmdClose.On().Click = [this](int) { Hide(); };
  auto selectAll = [this](int i) {
    Text1(i).SetSelStart(0);
    Text1(i).SetSelLength(static_cast<int>(Text1(i).Text().size()));
  };
  // Keeps the view in step with the boxes; the calculation reads its flows from sheet_, not from
  // the boxes.
  Text1.On().Change = [this](int i) { sheet_.Flow[i] = Text1(i).Text(); };
  Text1.On().GotFocus = selectAll;
  Text1.On().Click = [this, selectAll](int i) {
    Text1(i).SetFocus();
    selectAll(i);
  };
}

void Frm_ConDLeaK::ShowFromResults() {
  const core::PlantInput& plant = state_.PlantInput;
  // Written as a negated comparison so that a value that is not a number is turned away together
  // with zero and negative ones.
  if (!(plant.CondenserLeakTds > 0)) {
    messages_.TheMessage().Number = core::Msg::FillCondensateAnalysisItem;
    messages_.ShowMessage();
    return;
  }
  Load();
  CondenserLeakView view = sheet_;
  WriteDesignLeakCase(plant, Seps(), view);
  Put(view);
  Show();
}

const CondenserLeakView& Frm_ConDLeaK::Sheet() const {
  static const CondenserLeakView kFresh;
  return Loaded() ? sheet_ : kFresh;
}

void Frm_ConDLeaK::Put(const CondenserLeakView& view) {
  // Loading must come before the assignment, because the Load handler replaces sheet_ with a fresh
  // view.
  Load();
  sheet_ = view;
  Paint();
}

void Frm_ConDLeaK::Paint() {
  // A copy: painting a flow box writes the box's text back into the view.
  const CondenserLeakView view = sheet_;
  for (int row = 0; row < CondenserLeakView::kRows; ++row) {
    Text1(row).SetText(view.Flow[row]);
    Label4(row).SetCaption(view.Capacity[row]);
  }
  Label6(0).SetCaption(view.AverageTds);
  Label6(1).SetCaption(view.AverageCapacity);
}

void Frm_ConDLeaK::Form_Load() {
  core::StepGuard steps(Skips());
  steps.Run([&] { services_.CenterOnMainForm(*this); });
  const core::PlantInput& plant = state_.PlantInput;
  const core::NumberSeparators seps = Seps();
  // With an average there is no leak flow to vary, so the frame with one average and one capacity
  // takes the place of the rows, and the window ends above the buttons.
  if (plant.CondenserLeakFlow == kAverageGiven) {
    Frame1.SetVisible(true);
    SetHeight(2000);
    Label2(2).SetCaption("");
    if (!Metric()) Label5(2).SetCaption("ppm CaCO3");
  } else if (Metric()) {
    steps.Run([&] {
      // Dividing the NaCl figure by 58.5 gives equivalents: 585 mg/l is shown as 10.0 meq/l. The
      // US caption multiplies by 50 as well, so 585 ppm is shown as 500 ppm as CaCO3.
      Label1.SetCaption(std::string(kLikelyCaption) + " " + core::Format(plant.CondenserLeakTds / 58.5, "##0.0", seps) +
                        " meq/l TDS");
    });
  } else {
    Label2(2).SetCaption("gpm");
    steps.Run([&] {
      Label1.SetCaption(std::string(kLikelyCaption) + " " +
                        core::Format(plant.CondenserLeakTds / 58.5 * 50, "###,##0", seps) + " ppm as CaCO3 TDS");
    });
  }
}

std::optional<double> Frm_ConDLeaK::CalcLeakCapacity(int row, double& flow) {
  const core::PlantInput& plant = state_.PlantInput;
  const core::UnitSystem& units = state_.UnitSystem;
  // The first row answers with the design's stored leak run when there is one, and the caller's
  // flow is replaced by the design leak flow, whatever was typed.
  if (row == 0 && plant.PolishRunLeak != 0) {
    flow = plant.CondenserLeakFlow;
    return plant.PolishRunLeak;
  }
  flow = core::ParseNumber(sheet_.Flow[row], Seps());
  if (!PolishLoads) return std::nullopt;
  const std::optional<PolishLeakLoads> loads = PolishLoads(state_.RunState.DesignType == core::design_type::NewPlant);
  if (!loads) return std::nullopt;
  const double q = plant.NetFlow;
  const double concentration = units.Concentration;
  double c = 0, a = 0;
  if (plant.CondenserLeakFlow != kAverageGiven) {
    // Leak and condensate are blended by flow. With a Concentration of 1, a TDS of 585 gives t =
    // 10; a leak of 1 into a net flow of 99 carrying a load of 0.1 gives (10 + 9.9) / 100 = 0.199.
    const double t = plant.CondenserLeakTds / 58.5 * concentration;
    c = core::CheckedDiv(t * flow + q * loads->CationLoad, q + flow);
    a = core::CheckedDiv(t * flow + q * loads->AnionLoad, q + flow);
  } else {
    // The average is entered in meq/l or ppm as CaCO3: the loads are in the working unit.
    const double added = plant.CondenserLeakTds / (Metric() ? 1 : 50) * concentration;
    // The average already refers to the whole condensate flow, so it is added to both loads
    // without blending.
    c = loads->CationLoad + added;
    a = loads->AnionLoad + added;
  }
  const double water = static_cast<double>(units.MinutesUs) * q;
  const std::int16_t layout = state_.PlantConfig.PolishLayout;
  double cationHours = 0, anionHours = 0;
  // Hours are capacity times resin volume, divided by load and by water. Only the layouts named
  // here ask for the lead cation resin model.
  if (layout == core::polish_layout::SacMixedBed || layout == core::polish_layout::SacSbaSac) {
    cationHours = core::CheckedDiv(
        core::CheckedDiv(slots_.Sac.Get<resins::SacResinModel>().f_CapSACinLeak() * loads->LeadSacVolume, c), water);
  }
  // This layout has no separate anion figure; the cation hours stand in so that the minimum below
  // is not pulled to zero.
  if (layout == core::polish_layout::SacSbaSac) anionHours = cationHours;
  if (layout == core::polish_layout::MixedBed || layout == core::polish_layout::SacMixedBed) {
    anionHours = core::CheckedDiv(
        core::CheckedDiv(slots_.Polishing.Get<resins::MixedBedResinModel>().BaseCapSBA * loads->SbaVolume, a), water);
  }
  if (layout == core::polish_layout::MixedBed) {
    cationHours = core::CheckedDiv(
        core::CheckedDiv(slots_.Polishing.Get<resins::MixedBedResinModel>().f_CapSACinLeak() * loads->SacVolume, c),
        water);
  }
  // The resin exhausted first sets the run, and PolishRunMb caps it.
  return std::min({plant.PolishRunMb, cationHours, anionHours});
}

void Frm_ConDLeaK::CmdCalc_Click() {
  const char separator = state_.RunState.DecimalSeparator;
  for (int row = 0; row <= 2; ++row) {
    const std::string& text = Text1(row).Text();
    // An empty box or a lone decimal separator passes and counts as no flow. The three rows are
    // checked before the first is calculated, so a bad entry leaves the view as it was.
    const bool valid = text.empty() || text == std::string(1, separator) ||
                       (core::IsPlainNumber(text, Seps()) && core::FindWrongDecimalSeparator(text, separator) == 0);
    if (!valid) {
      messages_.TheMessage().Number = core::Msg::InvalidNumber;
      messages_.ShowMessage();
      core::SkipOnFailure(Skips(), [&] {
        Text1(row).SetFocus();
        Text1(row).SetSelStart(0);
        Text1(row).SetSelLength(static_cast<int>(text.size()));
      });
      return;
    }
  }
  const core::NumberSeparators seps = Seps();
  for (int row = 0; row <= 2; ++row) {
    // Parsed here too, so that the flow can still be written back when the calculation fails
    // before setting it.
    double flow = core::ParseNumber(sheet_.Flow[row], seps);
    std::optional<double> hours;
    // A row that cannot be evaluated shows no capacity, never one left from another row.
    core::SkipOnFailure(Skips(), [&] { hours = CalcLeakCapacity(row, flow); });
    CondenserLeakView view = sheet_;
    // CalcLeakCapacity may have changed the flow, so the box shows the one used. A zero flow
    // blanks the capacity; 7.25 hours keeps one decimal, while 1234 hours is shown whole with a
    // thousands separator.
    view.Flow[row] = core::Format(flow, "##0.00", seps);
    view.Capacity[row] = flow == 0 || !hours ? "" : core::Format(*hours, *hours < 10 ? "0.0" : "#,##0", seps);
    Put(view);
  }
}

}  // namespace plz::input
