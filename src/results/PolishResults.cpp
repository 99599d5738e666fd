/*
 * Leads the user through the last two windows of a polishing design and keeps menus and navigation
 * buttons in step with them. ShowPolishResults fills the design window from the cells hook, and
 * its Next button calls Next, which fills, totals and formats the regeneration sheet or ends the
 * chain. The ResultsShown flag in the shared run state separates a first showing, which computes,
 * from a later one, which redisplays; Next sets it near its end. Saved results skip the
 * computation, and RecomputeSavedResults derives their totals and inert depths from the restored
 * cells.
 */
#include "results/PolishResults.h"

#include <vector>

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/NumberText.h"
#include "core/ProgramUnloadGuard.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "results/DesignStateReadings.h"
#include "results/PolishResultsCells.h"
#include "results/ResultChainEnd.h"
#include "shell/CommandNames.h"
#include "shell/FormNames.h"
#include "shell/MenuNames.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

// windowHooks_ is declared before the two window references, so it already exists when AddForm
// receives it; keep that member order. Its callbacks are set afterwards and capture this, so the
// object must stay at its address while a window can call them.
PolishResults::PolishResults(const shell::WindowContext& context)
    : context_(context),
      state_(context.State),
      design_(context.Ui.AddForm<Frm_ReSultMB>(context, windowHooks_)),
      regen_(context.Ui.AddForm<Frm_ReSultRegMB>(context, windowHooks_)) {
  windowHooks_.Next = [this] { Next(); };
  windowHooks_.SavedResultsShown = [this] { return Saved(); };
  windowHooks_.CalcWasteComposition = [this] {
    if (hooks_.CalcWasteComposition) hooks_.CalcWasteComposition();
  };
}

// The values are positional, so their order must follow PolishRegenInputs. The three captions are
// read at the moment of the call, which means the design window has to be filled first.
PolishRegenInputs PolishResults::Inputs() const {
  return {state_,
          context_.Stores,
          context_.Slots,
          context_.Records,
          design_.Skips(),
          design_.Label2(0).Caption(),
          design_.Label2(1).Caption(),
          design_.Label2(8).Caption()};
}

void PolishResults::ShowPolishResults() {
  // A re-run of the design with another feed water shows no polishing results.
  if (core::IsSet(state_.RunState.ChangeWater)) {
    EndChain();
    return;
  }
  if (!Saved() && !core::IsSet(state_.RunState.ResultsShown) && hooks_.Cells) {
    // The fill is one step: if the hook throws, neither the cells are written nor the diameter is
    // checked.
    core::SkipOnFailure(design_.Skips(), [&] {
      const PolishCells cells = hooks_.Cells();
      design_.WriteCells(cells);
      if (PolishDiameterTooLarge(cells, state_.UnitSystem)) {
        context_.Stores.WriteWarnFlag(core::StoWarn::VesselDiameterUnrealistic, 1);
        if (hooks_.CollectMechanicalWarnings) hooks_.CollectMechanicalWarnings();
      }
    });
  }
  if (state_.RunState.ProcessCode == core::process::Demineralisation) SetVesselHeadings();
  if (!core::IsSet(state_.PlantConfig.ReadyToUse) && hooks_.CollectPolishWarnings) hooks_.CollectPolishWarnings();
  design_.Show();
}

// The headings "Vessel n" of the polishing columns, n the slot of the unit in the layout
// overview (loaded for its codes, then unloaded); the last matching slot gives the heading.
void PolishResults::SetVesselHeadings() {
  ui::Form* overview = context_.Services.FindForm(shell::form::Frm_ReSultShow);
  if (overview == nullptr) return;
  struct Heading {
    const char* Code;
    int Label;
  };
  std::vector<Heading> headings = {{"PMB", 2}, {"PSC", 1}};
  if (state_.PlantConfig.PolishLayout < core::polish_layout::SacSbaAfterWba) headings.push_back({"PSA", 3});
  core::SkipOnFailure(design_.Skips(), [&] {
    overview->Load();
    for (const Heading& h : headings) {
      for (int slot = 1; slot <= OverviewSheet::kSlots; ++slot) {
        const std::string& code = context_.Book.Overview.Get().Slot(slot).Code;
        // Three letters of prefix and at least one more character are needed. The number is the
        // last character of the code and not the loop's slot: "PMB2" gives "Vessel 2", while a
        // bare "PMB" is passed over.
        if (code.size() < 4 || code.compare(0, 3, h.Code) != 0) continue;
        const double n = core::ParseNumber(code.substr(code.size() - 1), Seps(state_));
        design_.Label3(h.Label).SetVisible(true);
        design_.Label3(h.Label).SetCaption("Vessel " + core::DoubleText(n, Seps(state_)));
      }
    }
    // The guard lives until the end of the lambda, so it is still in force while Unload runs.
    const core::ProgramUnloadGuard unloading(state_.RunState);
    overview->Unload();
  });
}

void PolishResults::Next() {
  const auto& c = state_.PlantConfig;
  // run refers to the live state and changes when the chain ends. filled and firstShowing are
  // therefore copied into locals before EndChain can run.
  const auto& run = state_.RunState;
  const bool condensate = run.ProcessCode == core::process::CondensatePolishing;
  const bool newPlant = run.DesignType == core::design_type::NewPlant;
  design_.FrCustBvh.SetVisible(false);
  design_.FrCustRatio.SetVisible(false);
  design_.Hide();
  const PolishWaterKinds water = WaterKindsFor(state_);
  const bool skip = Saved() || core::IsSet(c.ReadyToUse);
  const bool filled = !skip && !core::IsSet(run.ResultsShown);
  if (!skip) {
    core::SkipOnFailure(design_.Skips(), [&] {
      const bool fill = !core::IsSet(run.ResultsShown);
      regen_.Load();
      // The work is done on a local sheet and handed over by Put at the end, so a step that throws
      // earlier puts no half-filled sheet into the window.
      PolishRegenSheet sheet = regen_.Sheet();
      const PolishRegenInputs in = Inputs();
      if (fill) {
        FillPolishRegenRows(sheet, in, water);
        if (!condensate || newPlant) {
          TotalPolishRegen(sheet, state_);
          SetPolishExcess(sheet, in);
        }
      }
      // Blanking follows the totals and the excess, which are thus worked out from the unblanked
      // cells. It also runs on a later showing, when nothing is filled.
      if (!condensate || newPlant) BlankPolishRegenCells(sheet, state_);
      regen_.Put(sheet);
    });
  }
  Navigation();
  // The end of the chain sets the results-shown flag; the first showing is decided before it.
  const bool firstShowing = !core::IsSet(run.ResultsShown);
  const bool line9 = c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed;
  if (core::IsSet(c.ReadyToUse) || (condensate && !newPlant)) {
    // Ready-to-use resins are not regenerated, but a scavenger in front of them is: its waste
    // water is worked out at the end of the chain, so that the project saves the composition
    // the report prints and its saved results show it again.
    if (firstShowing && !Saved() && line9 && core::IsSet(c.ReadyToUse) && core::scavenger::IsPlaced(c.ScavengerPos) &&
        hooks_.CalcWasteComposition)
      core::SkipOnFailure(design_.Skips(), [&] { hooks_.CalcWasteComposition(); });
    if (core::IsUpw(run.ProcessCode)) {
      for (int b : {19, 17, 0, 23, 6, 3, 1, 7, 4, 5, 16}) context_.Services.SetNavigation(b, false);
      context_.Services.SetNavigation(core::nav::PlantCapacity, true);
    }
    EndChain();
  } else {
    // Saved results were formatted once as they came back: formatted again, a figure at the edge
    // of a pattern would move (0.100 becomes 0.10).
    if (!Saved()) {
      PolishRegenSheet sheet = regen_.Sheet();
      FormatPolishRegenSheet(sheet, Seps(state_));
      regen_.Put(sheet);
    }
    // The waste water of a working mixed bed, once its flow sheet is filled: the project then
    // saves the composition of the design, which its saved results show again.
    if (filled && line9 && hooks_.CalcWasteComposition)
      core::SkipOnFailure(design_.Skips(), [&] { hooks_.CalcWasteComposition(); });
    regen_.Show();
  }
  shell::WindowServices& s = context_.Services;
  // These buttons may be switched off again further down, so the order of the blocks counts. A new
  // DI polishing plant without custom vessels gets ChangeDiameters here and loses it in the last
  // block.
  if (newPlant && state_.RunState.CustomVesselMode == core::custom_vessels::None && !condensate) {
    const std::int16_t p = run.ProcessCode;
    if (p != core::process::BoronRemoval && !core::IsUpw(p)) s.SetNavigation(core::nav::ChangeDiameters, true);
    if (!core::layout::IsMixedBed(c.CationLayout) && !core::layout::IsMixedBed(c.AnionLayout) &&
        p != core::process::DiPolishing && !core::IsUpw(p)) {
      s.SetNavigation(core::nav::DifferentFeedWater, true);
    }
  }
  StoreDisplayedDesignValues();
  if (firstShowing) {
    for (const char* m : {shell::menu::mnu_PrinT, shell::menu::Mnu_PrntDesignResult, shell::menu::Mnu_PrntShortResult,
                          shell::menu::mnu_Save, shell::menu::Mnu_SaveAs}) {
      core::SkipOnFailure(design_.Skips(), [&] { s.SetMenuEnabled(m, true); });
    }
    s.SetNavigation(core::nav::CustomVesselTuning, false);
  }
  state_.RunState.ResultsShown = core::FlagTrue;
  // This must follow the first-showing block, which enables Save and Save As for saved results
  // too.
  if (Saved()) {
    s.SetMenuEnabled(shell::menu::mnu_Save, false);
    s.SetMenuEnabled(shell::menu::Mnu_SaveAs, false);
    for (int b : {core::nav::DifferentFeedWater, core::nav::CustomVesselTuning, core::nav::ChangeDiameters}) {
      s.SetNavigation(b, false);
    }
  }
  if (condensate || run.ProcessCode == core::process::DiPolishing || line9) {
    if (line9) {
      s.SetNavigation(core::nav::ResinSelection, false);
    } else {
      s.SetNavigation(core::nav::ChangeDiameters, false);
      if (c.PolishLayout != core::polish_layout::Wac) s.SetNavigation(core::nav::PolishingStage, true);
      s.SetNavigation(core::nav::Layout, false);
      s.SetNavigation(core::nav::ResinSelection, false);
      if (condensate) s.SetNavigation(core::nav::Calculate, false);
      // Layout ends enabled for DI polishing and disabled for condensate polishing.
      if (!condensate) s.SetNavigation(core::nav::Layout, true);
    }
  }
}

void PolishResults::Navigation() {
  ui::Form* nav = context_.Services.FindForm(shell::form::Frm_Navigate);
  if (nav == nullptr) return;
  const std::int16_t p = state_.RunState.ProcessCode;
  core::SkipOnFailure(design_.Skips(), [&] {
    // The cast gives null when the control is absent or is not a command button, and the captions
    // are then left alone. Processes other than the two below keep their caption as well.
    auto* first = dynamic_cast<ui::CommandButton*>(nav->Find("CmdNavig", 0));
    if (first == nullptr) return;
    if (p == core::process::DiPolishing) {
      first->SetCaption("Feed water analysis");
      context_.Services.SetNavigation(core::nav::PlantCapacity, false);
    } else if (p == core::process::CondensatePolishing) {
      first->SetCaption("Condensate analysis");
    }
  });
}

void PolishResults::StoreDisplayedDesignValues() {
  core::SkipOnFailure(design_.Skips(), [&] { StoreFinalRegenParameters(context_, hooks_.Performance); });
}

void PolishResults::EndChain() { context_.Services.RunCommand(shell::command::EndResultChain); }

void PolishResults::RecomputeSavedResults() {
  const auto& c = state_.PlantConfig;
  if (regen_.Loaded()) {
    PolishRegenSheet sheet = regen_.Sheet();
    // The totals are worked out on a copy and just the hours and the water are taken over, so
    // anything else TotalPolishRegen changes does not reach the restored rows.
    PolishRegenSheet totals = sheet;
    TotalPolishRegen(totals, state_);
    sheet.TotalHours = totals.TotalHours;
    sheet.TotalWater = totals.TotalWater;
    if (HasScavengerSteps(state_)) SumScavengerSteps(sheet, Seps(state_), design_.Skips());
    FormatPolishRegenSheet(sheet, Seps(state_));
    regen_.Put(sheet);
  }
  // The saved cells must be shown before the inert depths are derived, because the diameters are
  // read from these cells.
  if (design_.Loaded()) design_.ShowSavedCells();
  if (!design_.Loaded() || state_.RunState.ProcessCode != core::process::CondensatePolishing ||
      c.PolishLayout != core::polish_layout::SacSbaSac || c.CationInert == 0) {
    return;
  }
  const core::NumberSeparators seps = Seps(state_);
  // Shown diameters carry this factor, so it is divided out before the resin model is asked and
  // multiplied in again for the depth. With a factor of 1000, a shown 2500 goes in as 2.5 and a
  // depth of 0.2 comes back as 200.
  const double fv = static_cast<double>(state_.UnitSystem.ResinVolume);
  // The inert depths of the separate SBA and the trailing SAC from their shown diameters, just
  // formatted above.
  auto diameter = [&](int col) {
    return core::ParseNumber(design_.Sheet()(polish_row::VesselDiameter, col), seps) / fv;
  };
  auto inert = [&](int col, double depth) {
    // In this layout the filtered-load row holds the inert depth.
    const int cell = PolishCell(polish_row::FilteredLoad, col);
    design_.SetCell(cell, FormatPolishCell(cell, core::DoubleText(depth, seps), seps));
  };
  core::SkipOnFailure(design_.Skips(), [&] {
    inert(polish_col::Left,
          fv * context_.Slots.Sba.Get<resins::SbaResinModel>().f_InertDepth(diameter(polish_col::Left)));
  });
  core::SkipOnFailure(design_.Skips(), [&] {
    inert(polish_col::Right,
          fv * context_.Slots.Sac.Get<resins::SacResinModel>().f_InertDepth(diameter(polish_col::Right)));
  });
}

}  // namespace plz::results
