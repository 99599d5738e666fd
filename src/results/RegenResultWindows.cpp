/*
 * Leads the regeneration results from the flow sheet through the summary to the polishing results
 * or the end of the chain. Stored shown sizes and the design records are gathered into plain input
 * structs, the fills turn those into sheets, and the forms hold the sheets that the next step
 * reads back. Three situations share this path: a computing pass fills everything, a repeated pass
 * keeps the figures already shown, and locked (saved) results are formatted or summed up again
 * from what was loaded. Order therefore matters: sizes before the flow sheet, flow sheet before
 * summary, summary before waste composition.
 */
#include "results/RegenResultWindows.h"

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "design/ResinSlots.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/ScavengerResinModel.h"
#include "resins/WacResinModel.h"
#include "resins/WbaResinModel.h"
#include "results/ResultChainEnd.h"
#include "results/ShownResults.h"
#include "shell/CommandNames.h"
#include "shell/FormNames.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

// The forms are added through the context and kept as references. The handlers capture this, which
// holds because the class can't be copied. They look at the hooks when they run, so hooks joined
// after construction still take effect.
RegenResultWindows::RegenResultWindows(const shell::WindowContext& context)
    : context_(context),
      state_(context.State),
      waste_(context.Ui.AddForm<Frm_WasTeConc>(context.State, context.Book.Waste)),
      flowSheet_(context.Ui.AddForm<Frm_ReSultReg>(context)),
      summary_(context.Ui.AddForm<Frm_ResultNeuTral>(context)) {
  flowSheet_.OnBack = [this] { context_.Services.ShowForm(shell::form::Frm_ReSultSize); };
  flowSheet_.OnNext = [this] { ShowSummary(); };
  flowSheet_.ResultsLocked = [this] { return Locked(); };
  flowSheet_.DesignCell = [this](int index) {
    const ShownResults shown(context_.Book);
    shown.LoadWindow(page::Design);
    return shown.Design().Cells[index];
  };
  // No value means the results are not locked. Locked results without the hook give a
  // default-constructed set of figures instead, so the caller can still tell the two cases apart.
  flowSheet_.SavedFigures = [this]() -> std::optional<SavedOutletFigures> {
    if (!Locked()) return std::nullopt;
    return hooks_.SavedFigures ? hooks_.SavedFigures() : SavedOutletFigures{};
  };
  summary_.OnBack = [this] { flowSheet_.Show(); };
  summary_.OnNext = [this] { SummaryNext(); };
  summary_.ResultsLocked = [this] { return Locked(); };
  summary_.OnWaste = [this] {
    // The composition was computed once, from the numbers, when the summary was filled.
    waste_.Show();
  };
}

// Overwrites only the water, excess and throughput fields of the inputs; the loads already in them
// stay. The numbers are parsed from displayed text, so the separators must be those the text was
// written with.
void ReadShownWasteFigures(const RegenFlowSheetView& flowSheet, const RegenSummarySheet& summary,
                           const PolishRegenSheet& polishRegen, const PolishResultsSheet& polishResults,
                           const core::NumberSeparators& seps, design::WasteInputs& in) {
  auto number = [&](const std::string& text) { return core::ParseNumber(text, seps); };
  for (int row = regen_row::WacBackwash; row <= regen_row::CausticDisplacement; ++row)
    in.FlowSheetVolume[row] = number(flowSheet(row, regen_col::Volume));
  in.TotalWaterVolume = number(summary.Times[summary_time::TotalWater]);
  // The free acid or alkalinity nets the excesses the summary shows beside it.
  in.ExcessAcid = number(summary.Balance[summary_balance::ExcessAcid]);
  in.ExcessAlkalinity = number(summary.Balance[summary_balance::ExcessAlkalinity]);
  for (int row = polish_step::CausticInjection; row < PolishRegenSheet::kRows; ++row)
    in.PolishVolume[row] = number(polishRegen.Rows[row].Volume);
  in.PolishExcess = number(polishRegen.Summary[polish_regen_summary::Excess]);
  in.PolishThroughput = number(polishResults(polish_row::GrossThroughput, polish_col::MixedBed));
}

// Called after the shown waters have been read, and only for locked results, whose design records
// can't supply these amounts. The left column of the mixed bed gives the acid, the right one the
// caustic.
void ReadSavedPolishRegenerants(const PolishRegenSheet& polishRegen, const PolishResultsSheet& polishResults,
                                const core::NumberSeparators& seps, design::WasteInputs& in) {
  auto number = [&](const std::string& text) { return core::ParseNumber(text, seps); };
  in.PolishAcidAmount = number(polishResults(polish_row::RegenerantAmount, polish_col::Left));
  in.PolishCausticAmount = number(polishResults(polish_row::RegenerantAmount, polish_col::Right));
  // The excess unit names the ions the neutralisation balance found in excess.
  const bool caustic = polishRegen.ExcessUnit.find("OH") != std::string::npos;
  // Exactly one of the two flags is set. A unit text containing "OH" gives caustic 1 and acid 0;
  // any other text, an empty one included, gives caustic 0 and acid 1.
  in.BalanceExcessCaustic = caustic ? 1 : 0;
  in.BalanceExcessAcid = caustic ? 0 : 1;
}

namespace {
// One filled cell in either column is enough. Cells are trimmed first, so a sheet holding nothing
// but blanks counts as empty and the composition is worked out anew.
bool HoldsComposition(const WasteSheet& sheet) {
  for (std::size_t row = 0; row < sheet.Low.size(); ++row) {
    if (!core::TrimText(sheet.Low[row]).empty() || !core::TrimText(sheet.High[row]).empty()) return true;
  }
  return false;
}
}  // namespace

// May be called repeatedly: it returns early when the window already holds a composition that a
// new calculation would only make less exact. Without the inputs hook nothing changes, neither the
// window nor the last composition.
void RegenResultWindows::CalcWasteComposition() {
  if (!hooks_.WasteInputs) return;
  // Saved results show the composition saved with them: the design records it was computed
  // from are not in the file, and the rounded figures shown would give other concentrations.
  if (Locked() && HoldsComposition(waste_.Sheet())) return;
  // The summary's computing pass read the unrounded waters of this calculation: a later call (the
  // report) would read the rounded ones the summary now shows and move the concentrations.
  if (fromSummary_ && waste_.Loaded() && HoldsComposition(waste_.Sheet())) return;
  // Cleared before the work begins, so a calculation that fails part way does not leave the window
  // marked as filled by the summary's pass.
  fromSummary_ = false;
  // The hook's inputs come first because the next steps replace some of their fields with the
  // shown figures. Reversing the order would lose the shown waters.
  design::WasteInputs in = hooks_.WasteInputs();
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  // The fractions are the waters the flow sheets and the summary show, as they show them.
  const ShownResults shown(context_.Book);
  ReadShownWasteFigures(flowSheet_.Sheet(), summary_.Sheet(), shown.PolishRegen(), shown.PolishResults(), seps, in);
  // Saved without their composition: the regenerants as the polishing results show them.
  if (Locked()) ReadSavedPolishRegenerants(shown.PolishRegen(), shown.PolishResults(), seps, in);
  composition_ = design::CalcWasteComposition(in);
  const design::WasteCells cells = design::FormatWasteComposition(composition_, in, seps);
  // Works on a copy of the window's sheet, which goes back only when the write reports true;
  // otherwise the window keeps its present cells.
  WasteSheet sheet = waste_.Sheet();
  if (WriteWasteComposition(composition_, cells, sheet)) waste_.Put(sheet);
}

// Reads the stored sizes as well, so StoreDisplayedSizes must have run before a fill for them to
// match the vessels on display.
RegenFillInputs RegenResultWindows::FillInputs() const {
  RegenFillInputs in;
  const core::DesignState& s = state_;
  in.Seps = core::SeparatorsFor(s.RunState.DecimalSeparator);
  in.Skips = &context_.Ui.Skips();
  in.DesignType = s.RunState.DesignType;
  in.ProcessCode = s.RunState.ProcessCode;
  in.Plant = s.PlantConfig;
  in.Regen = s.RegenInput;
  in.Units = s.UnitSystem;
  const design::DesignRecords& r = context_.Records;
  in.SilicaRisk =
      s.RunState.DesignType == core::design_type::NewPlant ? r.RegenDesign.SilicaRisk : r.RegenRvp.SilicaRisk;
  core::WorkingStores& st = context_.Stores;
  // The stores count from 1, and the arrays have one element more so that the store number is also
  // the index. Element 0 is never written and stays 0.
  for (std::int16_t n = 1; n <= 100; ++n) in.R[n] = st.ReadRegenValue(n);
  for (std::int16_t n = 1; n <= 60; ++n) in.C[n] = st.ReadCustomValue(n);
  for (std::int16_t n = 1; n <= 69; ++n) in.Size[n] = st.ReadSizeValue(n);
  in.Sac = r.SacDesign;
  in.CationTrain = r.CationTrainDesign;
  in.Sba = r.SbaDesign;
  in.Wba = r.WbaDesign;
  in.AnionTrain = r.AnionTrainDesign;
  in.Scavenger = r.ScavengerDesign;
  in.SacRvp = r.SacRvp;
  in.CationTrainRvp = r.CationTrainRvp;
  in.SbaRvp = r.SbaRvp;
  in.WbaRvp = r.WbaRvp;
  in.AnionTrainRvp = r.AnionTrainRvp;
  in.Volumes = r.ResinVolumesRvp;
  const design::ResinSlots& slots = context_.Slots;
  // A slot holding no model of this type leaves the optionals empty rather than 0, so a fill can
  // tell a missing resin from a figure of zero. The same holds for the four slots below.
  if (auto* m = slots.Sac.As<resins::SacResinModel>()) {
    in.SacBackWash = m->BackWash;
    in.SacComPaction = m->ComPaction;
    in.SacRegLevSAC = m->RegLevSAC;
    in.SacVelAcidSAC = m->VelAcidSAC;
  }
  if (auto* m = slots.Wac.As<resins::WacResinModel>()) {
    in.WacBackWash = m->BackWash;
    in.WacComPaction = m->ComPaction;
  }
  if (auto* m = slots.Sba.As<resins::SbaResinModel>()) {
    in.SbaBackWash = m->BackWash;
    in.SbaComPaction = m->ComPaction;
    in.SbaRegLevSBA = m->RegLevSBA;
  }
  if (auto* m = slots.Wba.As<resins::WbaResinModel>()) {
    in.WbaBackWash = m->BackWash;
    in.WbaComPaction = m->ComPaction;
  }
  if (auto* m = slots.Scavenger.As<resins::ScavengerResinModel>()) {
    in.ScavBackWash = m->BackWash;
    in.ScavDisplct = m->Displct;
    in.ScavRinse = m->Rinse;
  }
  // The design page is loaded before its cells are copied. They are taken as text, and parsing is
  // left to the fill.
  const ShownResults shown(context_.Book);
  shown.LoadWindow(page::Design);
  const DesignSheet& design = shown.Design();
  in.SacRegenSystemText = design(design_row::RegenSystem, column::Sac);
  in.SbaRegenSystemText = design(design_row::RegenSystem, column::Sba);
  in.GrossFlowSac = design(design_row::GrossFlow, column::Sac);
  in.GrossFlowWba = design(design_row::GrossFlow, column::Wba);
  in.GrossFlowSba = design(design_row::GrossFlow, column::Sba);
  in.ScavengerNacl = design(design_row::ChemicalAmount, column::Scavenger);
  return in;
}

// Uses the same sources as FillInputs but takes less from them. The neutralisation balance is
// copied from the records, so it must have been worked out before this call.
RegenSummaryInputs RegenResultWindows::SummaryInputs() const {
  RegenSummaryInputs in;
  const core::DesignState& s = state_;
  in.Seps = core::SeparatorsFor(s.RunState.DecimalSeparator);
  in.Skips = &context_.Ui.Skips();
  in.DesignType = s.RunState.DesignType;
  in.Plant = s.PlantConfig;
  in.Regen = s.RegenInput;
  in.Units = s.UnitSystem;
  core::WorkingStores& st = context_.Stores;
  for (std::int16_t n = 1; n <= 100; ++n) in.R[n] = st.ReadRegenValue(n);
  in.CustomRecyclingTime = st.ReadCustomValue(core::StoCusPz::RinseRecyclingFlow);
  const design::ResinSlots& slots = context_.Slots;
  // The recycling time follows the resin that ends the anion side: the WBA model when the layout
  // is WBA alone, the SBA model in every other layout. If that slot holds no such model, the input
  // keeps its default.
  if (s.PlantConfig.AnionLayout == core::anion_layout::Wba) {
    if (auto* m = slots.Wba.As<resins::WbaResinModel>()) in.RecycleTime = m->f_RecycleTime();
  } else if (auto* m = slots.Sba.As<resins::SbaResinModel>()) {
    in.RecycleTime = m->f_RecycleTime();
  }
  const design::DesignRecords& r = context_.Records;
  in.Balance = r.NeutralBalance;
  in.Sac = r.SacDesign;
  in.CationTrain = r.CationTrainDesign;
  in.Sba = r.SbaDesign;
  in.Wba = r.WbaDesign;
  in.AnionTrain = r.AnionTrainDesign;
  in.SacRvp = r.SacRvp;
  in.CationTrainRvp = r.CationTrainRvp;
  in.SbaRvp = r.SbaRvp;
  in.WbaRvp = r.WbaRvp;
  in.AnionTrainRvp = r.AnionTrainRvp;
  const ShownResults shown(context_.Book);
  shown.LoadWindow(page::Design);
  const DesignSheet& design = shown.Design();
  for (int k = 0; k < 6; ++k) in.ChemicalAmount[k] = design(design_row::ChemicalAmount, k);
  in.GrossFlowSac = design(design_row::GrossFlow, column::Sac);
  return in;
}

// Writes the sizes on display back to the store that the fills read. Lengths are divided by the
// resin volume unit factor of the unit system, while areas are stored as shown.
void RegenResultWindows::StoreDisplayedSizes() {
  const ShownResults shown(context_.Book);
  const MechanicalSheet* sizes = shown.LoadWindow(page::Mechanical) ? &shown.Mechanical() : nullptr;
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  core::WorkingStores& st = context_.Stores;
  const double divisor = state_.UnitSystem.ResinVolume;
  const bool secondWba = state_.PlantConfig.AnionLayout == core::anion_layout::WbaThenLayered;
  // Without a loaded mechanical page this gives 0, but the writes that use it are skipped then, so
  // existing sizes are not overwritten with zeros.
  auto cell = [&](int index) { return sizes != nullptr ? core::ParseNumber(sizes->Cells[index], seps) : 0.0; };
  namespace sz = core::StoSizVa;
  if (sizes != nullptr) {
    for (int k = 0; k < 6; ++k) {
      // In the layout with a WBA ahead of a layered bed, the fourth vessel takes its figures from
      // the seventh vessel's cells. For k = 3, sizes 4, 26 and 16 then come from cells 70, 71 and
      // 78 instead of 7, 13 and 49.
      const bool wba = k == 3 && secondWba;
      st.WriteSizeValue(static_cast<std::int16_t>(1 + k), cell(wba ? 70 : 4 + k) / divisor);
      st.WriteSizeValue(static_cast<std::int16_t>(23 + k), cell(wba ? 71 : 10 + k));
      st.WriteSizeValue(static_cast<std::int16_t>(13 + k), cell(wba ? 78 : 46 + k) / divisor);
    }
  }
  namespace rv = core::StoRegVa;
  // Resin volumes are copied from the regeneration store for a new plant only. For a plant in
  // place the volumes already stored remain.
  if (state_.RunState.DesignType == core::design_type::NewPlant) {
    st.WriteSizeValue(sz::WacResinVolume, st.ReadRegenValue(rv::WacResinVolume));
    st.WriteSizeValue(sz::SacResinVolume, st.ReadRegenValue(rv::SacResinVolume));
    st.WriteSizeValue(sz::WbaResinVolume, st.ReadRegenValue(rv::WbaResinVolume));
    st.WriteSizeValue(sz::SbaResinVolume, st.ReadRegenValue(rv::SbaResinVolume));
  }
  if (sizes != nullptr) {
    st.WriteSizeValue(sz::Vessel7Diameter, cell(70) / divisor);
    st.WriteSizeValue(sz::Vessel7Area, cell(71));
    st.WriteSizeValue(sz::Vessel7CylHeight, cell(78) / divisor);
    st.WriteSizeValue(65, cell(81) / divisor);
  }
  // The two basis volumes don't depend on the mechanical page, so they are stored even when it
  // could not be loaded.
  st.WriteSizeValue(68, st.ReadRegenValue(rv::AcidBasisVolume));
  st.WriteSizeValue(69, st.ReadRegenValue(rv::NaohBasisVolume));
}

// True for designs whose regeneration windows are not shown: a mixed bed on either side, or one of
// two polishing processes. Their sheets are still filled, but never formatted, and control moves
// straight on.
bool RegenResultWindows::PassesOver() const {
  const int p = state_.RunState.ProcessCode;
  return core::layout::IsMixedBed(state_.PlantConfig.CationLayout) ||
         core::layout::IsMixedBed(state_.PlantConfig.AnionLayout) || p == core::process::CondensatePolishing ||
         p == core::process::DiPolishing;
}

void RegenResultWindows::ShowFlowSheet() {
  // Must come before FillInputs, which reads these sizes back from the store. It is a guarded step
  // of its own, kept apart from the fill.
  core::SkipOnFailure(context_.Ui.Skips(), [&] { StoreDisplayedSizes(); });
  // Only the first, unlocked pass fills the sheet. Coming back with results already shown keeps
  // the existing cells.
  const bool computing = !Locked() && !core::IsSet(state_.RunState.ResultsShown);
  if (computing) {
    flowSheet_.Load();
    RegenFlowSheetView sheet;
    FillRegenFlowSheet(FillInputs(), sheet);
    // The value -1 means no sulfuric step wrote a state, so the stored flag is left alone. A 0 is
    // stored without collecting warnings, which clears an earlier state; a positive value is
    // stored first and then the warnings are collected.
    if (sheet.ContactState >= 0) {
      context_.Stores.WriteWarnFlag(core::StoWarn::SulfuricContactState, static_cast<std::int16_t>(sheet.ContactState));
      if (sheet.ContactState > 0 && hooks_.CollectRegenWarnings) hooks_.CollectRegenWarnings();
    }
    if (!PassesOver())
      FormatRegenFlowSheet(sheet, state_.PlantConfig.AcidType, core::SeparatorsFor(state_.RunState.DecimalSeparator));
    // The sheet goes into the form even when the window is passed over, because ShowSummary reads
    // it from there.
    flowSheet_.Put(sheet);
  } else if (Locked() && !PassesOver()) {
    PutSavedFlowSheet();
  }
  if (flowSheet_.Loaded()) flowSheet_.MarkOneInTwentyRows();
  if (ui::Form* sizes = context_.Ui.FindForm(shell::form::Frm_ReSultSize); sizes != nullptr && sizes->Loaded())
    sizes->Hide();
  flowSheet_.SetUnitHeadings();
  // Leaves after the sizes window is hidden, so the chain goes on with neither window in front.
  if (PassesOver()) {
    ShowSummary();
    return;
  }
  flowSheet_.ColourStepRows();
  flowSheet_.Show();
}

void RegenResultWindows::PutSavedFlowSheet() {
  // Saved results keep three decimals without their shown format: the format pass of a new
  // design gives them the look they were saved with. The file empties a step's "0"; the
  // tidying of the steps gives an unused step its "0" back, as the calculation showed it.
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  // Works on a copy in fixed order: tidying restores the "0" of unused steps, formatting keeps it
  // for the stepwise acid rows, and the saved captions go on last because they are matched against
  // the formatted numbers. Formatting turns 12.34 into one decimal, 12.3, and 0.05 into three,
  // 0.050.
  RegenFlowSheetView sheet = flowSheet_.Sheet();
  sheet.DisplacementRaised = false;  // the notice belongs to the calculation that raised it
  TidyStepwiseAcidRows(sheet, state_.PlantConfig.AcidType, seps);
  FormatRegenFlowSheet(sheet, state_.PlantConfig.AcidType, seps);
  PutShownRegenCaptions(sheet, seps);
  flowSheet_.Put(sheet);
}

// Needs the flow sheet in place, as the summary is computed from its cells. The view is put once
// as computed and again with formatted labels, so a failure in the formatting still leaves the
// computed figures in the window.
RegenSummarySheet RegenResultWindows::PutSavedSummary() {
  RegenSummarySheet view = summary_.Sheet();
  ComputeRegenSummary(SummaryInputs(), flowSheet_.Sheet(), SummaryPass::Loaded, view);
  summary_.Put(view);
  if (!PassesOver()) {
    FormatBalanceLabels(view, core::SeparatorsFor(state_.RunState.DecimalSeparator));
    summary_.Put(view);
  }
  return view;
}

// Each step is guarded separately, so one that fails does not keep the following ones from
// running. The summary comes last because it reads the flow sheet that the step before it puts.
void RegenResultWindows::PutSavedResults() {
  if (!Locked()) return;
  core::SkipOnFailure(context_.Ui.Skips(), [&] { StoreDisplayedSizes(); });
  if (!PassesOver()) core::SkipOnFailure(context_.Ui.Skips(), [&] { PutSavedFlowSheet(); });
  core::SkipOnFailure(context_.Ui.Skips(), [&] { PutSavedSummary(); });
}

void RegenResultWindows::ShowSummary() {
  // The flow sheet's timer is stopped first, since that window is about to be hidden.
  flowSheet_.Timer1.SetEnabled(false);
  if (flowSheet_.ThoroughfareShown) {
    if (ui::Form* info = context_.Ui.FindForm(shell::form::Frm_ShowInfo); info != nullptr && info->Loaded())
      info->Unload();
  }
  // Locked results take precedence over the shown flag: they use the loaded pass even if the flag
  // is set. The computing pass remains only when neither applies.
  const bool locked = Locked();
  SummaryPass pass = SummaryPass::Computing;
  if (locked) {
    pass = SummaryPass::Loaded;
  } else if (core::IsSet(state_.RunState.ResultsShown)) {
    pass = SummaryPass::Repeated;
  }
  if (pass == SummaryPass::Computing) summary_.Load();
  RegenSummarySheet view = summary_.Sheet();
  ComputeRegenSummary(SummaryInputs(), flowSheet_.Sheet(), pass, view);
  // Put before the composition is worked out, because CalcWasteComposition reads the summary from
  // the form and not from this local view.
  summary_.Put(view);
  // The waste composition from the unrounded numbers of the design, once per calculation.
  if (pass == SummaryPass::Computing) {
    // Lowered so that CalcWasteComposition does not stop at the composition of an earlier
    // calculation, and raised again only once it has returned. If it fails, the flag stays down
    // and a later call tries again.
    fromSummary_ = false;
    core::SkipOnFailure(context_.Ui.Skips(), [&] {
      CalcWasteComposition();
      fromSummary_ = true;
    });
  }
  flowSheet_.Hide();
  if (!PassesOver()) {
    // Comes after the waste step on purpose: formatted labels are rounded, and the composition
    // would otherwise be computed from them.
    FormatBalanceLabels(view, core::SeparatorsFor(state_.RunState.DecimalSeparator));
    summary_.Put(view);
    summary_.Show();
    return;
  }
  SummaryNext();
}

// Also reached directly from ShowSummary when the windows are passed over, so the summary may not
// be loaded and is hidden only if it is.
void RegenResultWindows::SummaryNext() {
  if (summary_.Loaded()) summary_.Hide();
  if (HasPolishingStage(state_)) {
    context_.Services.RunCommand(shell::command::ShowPolishResults);
    return;
  }
  EndChain();
}

void RegenResultWindows::EndChain() { context_.Services.RunCommand(shell::command::EndResultChain); }

}  // namespace plz::results
