/*
 * Carries an opened project from its ProjectLayout into the input pages, the design state and the
 * working stores. ApplyHeader must run before ApplySections, because KnownParameters takes the
 * process code from the run state. ApplySections then goes through the sections in a fixed order,
 * decoding lines by their place in the section and putting the filled record on its page. Several
 * steps read a page back after the Put, to work with what it holds and not with what the file
 * said. Small steps go separately through Run, and hooks tell the shell which menus and windows to
 * open.
 */
#include "projectfile/ProjectReader.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/CalcError.h"
#include "core/Codes.h"
#include "core/Currency.h"
#include "core/GuardedStep.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/inputs/CondensateInputs.h"
#include "core/inputs/ExistingPlantInputs.h"
#include "core/inputs/FeedWaterInputs.h"
#include "core/inputs/LayoutInputs.h"
#include "core/inputs/PlantParamInputs.h"
#include "core/inputs/PlatingInputs.h"
#include "core/inputs/PlatingLoadInputs.h"
#include "core/inputs/PolishInputs.h"
#include "core/inputs/QualityInputs.h"
#include "core/inputs/ReferenceInputs.h"
#include "core/inputs/RegenInputs.h"
#include "core/inputs/ResinInputs.h"
#include "design/ModCalc_Reg.h"
#include "projectfile/InputWindowNames.h"
#include "results/CustomValueRange.h"
#include "results/DesignSheet.h"
#include "results/SingleLineSheet.h"
#include "shell/MenuNames.h"
#include "ui/Controls.h"

namespace plz::projectfile {

namespace {
using namespace input_window;
}  // namespace

// The decoder is built from the decimal separator in the run state, so `state` must already hold
// the right one when the reader is made.
ProjectReader::ProjectReader(ui::Ui& ui, core::InputBook& entries, core::DesignState& state,
                             core::WorkingStores& stores, design::DesignRecords& records, ReaderHooks hooks)
    : ui_(ui),
      entries_(entries),
      state_(state),
      stores_(stores),
      records_(records),
      hooks_(std::move(hooks)),
      w_(ui),
      dec_(core::SeparatorsFor(state.RunState.DecimalSeparator)) {}

// Hands one step to core::SkipOnFailure together with the interface's list of skips. A `return`
// inside a step leaves only that lambda, not the method around it.
template <class Step>
void ProjectReader::Run(Step&& step) {
  core::SkipOnFailure(ui_.Skips(), std::forward<Step>(step));
}

// Works on a copy of the page's record and puts it back at the end, so fields that `fill` does not
// touch keep what the page held. If an exception leaves `fill`, the Put is not reached; callers
// therefore wrap single fields in a Run of their own.
template <class Record, class Fill>
void ProjectReader::Change(core::InputPage<Record>& page, Fill&& fill) {
  Run([&] {
    Record r = page.Get();
    fill(r);
    page.Put(r);
  });
}

// The process code is set only here, whereas Reference sets the design type, vessel selection,
// water change and dump step a second time.
void ProjectReader::ApplyHeader(const ProjectLayout& p) {
  const ProjectHeader& h = p.Header;
  core::RunState& run = state_.RunState;
  run.DesignType = h.DesignType;
  run.CustomVesselMode = h.CustomVesselMode;
  run.VesselSelect = h.VesselSelect;
  run.ChangeWater = core::ToFlag(h.ChangeWater);
  run.Unlocked = core::ToFlag(h.Unlocked);
  ApplyDumpStep(h);
  run.ProcessCode = h.ProcessCode;
}

// The dump step accepted for the caustic: the silica risk of the record of the design type.
void ProjectReader::ApplyDumpStep(const ProjectHeader& h) {
  // Both answers are written, so a step accepted in an earlier project is cleared by None. Any
  // design type other than NewPlant uses the second record, the same split as in KnownParameters.
  if (h.DesignType == core::design_type::NewPlant) {
    records_.RegenDesign.SilicaRisk = h.DumpStep ? core::silica_risk::AskStepwise : core::silica_risk::None;
  } else {
    records_.RegenRvp.SilicaRisk = h.DumpStep ? core::silica_risk::AskStepwise : core::silica_risk::None;
  }
}

void ProjectReader::ApplySections(const ProjectLayout& p) {
  const int process = p.Header.ProcessCode;
  // Reference goes first because putting its page resets the calculation state. Layout comes
  // before Regeneration and NewParameters, which test the layout codes in PlantConfig, and Resin
  // before Existing, which may put other resin forms over it.
  Reference(p);
  // A UPW process has only its sizing section to read; the feed water, layout, resin and result
  // steps below do not apply to it.
  if (IsUpwProcess(process)) {
    Upw(p);
    return;
  }
  Plating(p);
  FeedWater(p);
  Condensate(p);
  PlantParam(p);
  Layout(p);
  WaterQuality(p);
  Regeneration(p);
  Resin(p);
  Polishing(p);
  Existing(p);
  NewParameters(p);
  Tuning(p);
}

void ProjectReader::Reference(const ProjectLayout& p) {
  const Span& s = p.Reference;
  const ProjectHeader& h = p.Header;
  core::ReferenceInputs reference;
  reference.Status = "O";
  for (int k = 0; k < core::reference_line::Count; ++k) reference.Line(k) = LineDecoder::Trimmed100(p.At(s, 2 + k));
  // Design types count from 1 and tabs from 0, so type 3 opens tab 2. Custom vessels have no tab
  // of their own and share tab 0.
  reference.DesignTab = h.DesignType == core::design_type::NewPlantCustomVessels ? 0 : h.DesignType - 1;
  reference.EngineeringAddressee = dec_.Index(p.At(s, 15));
  reference.PlantUserAddressee = dec_.Index(p.At(s, 16));
  const bool custom = h.CustomVesselMode >= core::custom_vessels::Single;
  reference.CustomVessels = custom ? 1 : 0;
  // Only these two selections are handed to the page. Any other one reaches the run state alone,
  // through the assignment further down.
  if (custom && (h.VesselSelect == core::vessel_select::None || h.VesselSelect == core::vessel_select::Automatic))
    reference.VesselSelection = h.VesselSelect;
  Run([&] { entries_.Reference.Put(reference); });
  // The tab's own handling resets the calculation state; the header's values stand.
  core::RunState& run = state_.RunState;
  // These assignments must stay after the Put above; placed before it they would be lost to the
  // reset.
  run.DesignType = h.DesignType;
  run.VesselSelect = h.VesselSelect;
  run.ChangeWater = core::ToFlag(h.ChangeWater);
  ApplyDumpStep(h);  // the reset forgot it with the rest of the run
  Run([&] {
    if (hooks_.ShowNavigation) hooks_.ShowNavigation();
  });
}

void ProjectReader::Upw(const ProjectLayout& p) {
  const Span& s = p.UpwSizing;
  core::PlantParamInputs plant;
  for (int k = 0; k <= 13; ++k) Run([&] { plant.PutValue(k, dec_.Unscaled(p.At(s, 2 + k))); });
  Run([&] {
    plant.UpwResin = LineDecoder::Trimmed30(p.At(s, 21));
    plant.Puts.UpwResin = true;
  });
  Run([&] { entries_.PlantParam.Put(plant); });
  Run([&] {
    // Hooks are optional, and each is tested before its call. For these processes the plant
    // parameters are opened and the feed water is closed.
    if (hooks_.SetMenuEnabled) {
      hooks_.SetMenuEnabled(shell::menu::mnu_popup_PlantParam, true);
      hooks_.SetMenuEnabled(shell::menu::Mnu_popup_FeedWater, false);
    }
    if (hooks_.SetNavigation) {
      hooks_.SetNavigation(2, true);
      hooks_.SetNavigation(0, false);
    }
  });
}

void ProjectReader::Plating(const ProjectLayout& p) {
  if (!IsPlatingProcess(p.Header.ProcessCode)) return;
  const Span& s = p.Plating;
  core::PlatingInputs plating;
  // The rinse water is not read from the section: it follows from the process code in the header.
  plating.RinseWater = p.Header.ProcessCode == core::process::PlatingRinse2 ? 0 : 1;
  plating.EntryMode = dec_.Index(p.At(s, 7));
  plating.MakeUpAnalysis = dec_.Index(p.At(s, 8));
  plating.Puts.RinseWater = plating.Puts.EntryMode = plating.Puts.MakeUpAnalysis = true;
  for (int k = 0; k < core::PlatingInputs::PlantDataCount; ++k)
    Run([&] { plating.PutPlantData(k, dec_.Unscaled(p.At(s, 9 + k))); });
  for (int k = 0; k < core::PlatingInputs::LoadCount; ++k)
    Run([&] { plating.PutLoad(k, dec_.Unscaled(p.At(s, 17 + k))); });
  Run([&] { entries_.Plating.Put(plating); });
  core::PlatingLoadInputs load;
  load.Count = LineDecoder::Trimmed30(p.At(s, 20));
  for (int r = 0; r < p.PlatingRows; ++r) {
    core::PlatingLoadItem& item = load.Items.emplace_back();
    for (std::size_t col = 0; col < core::kPlatingLoadColumns.size(); ++col)
      item.*core::kPlatingLoadColumns[col] = LineDecoder::Trimmed30(p.At(s, 21 + 5 * r + static_cast<int>(col)));
  }
  load.Puts = {.Count = true, .Items = true};
  Run([&] { entries_.PlatingLoad.Put(load); });
  // The status goes in by a separate Put with only its own flag set, after both pages have their
  // values.
  core::PlatingInputs status;
  status.Status = "Open";
  status.Puts.Status = true;
  Run([&] { entries_.Plating.Put(status); });
}

void ProjectReader::FeedWater(const ProjectLayout& p) {
  namespace Row = core::feed_water::Row;
  namespace Box = core::feed_water::Box;
  const Span& s = p.FeedWater;
  core::FeedWaterInputs feed;
  feed.EntryUnit = dec_.Index(p.At(s, 2));
  feed.Origin = LineDecoder::Trimmed100(p.At(s, 3));
  // The file has no separate mark for a mixture; it is recognised by the first word of the origin
  // text.
  feed.Mixture = feed.Origin.rfind("Mixture", 0) == 0;
  for (int row = 0; row <= Row::TotalAnions; ++row) feed.Value(row) = dec_.AnalysisValue(p.At(s, 4 + row));
  Run([&] {
    // Hardness and FMA are worked out again from the analysis instead of being read, so the rows
    // must be filled before this step.
    const core::HardnessAndFma sums = core::HardnessAndFmaOf(feed, dec_.Separators());
    feed.Value(Row::TotalHardness) = dec_.ByMagnitude(sums.Hardness);
    feed.Value(Row::Fma) = dec_.ByMagnitude(sums.Fma);
  });
  feed.OtherCationsMonovalent = dec_.Index(p.At(s, 21));
  feed.Permeate = dec_.Index(p.At(s, 22));
  for (int box = Box::Silica; box <= Box::NonPolar; ++box) feed.Condition(box) = dec_.AnalysisValue(p.At(s, 8 + box));
  Run([&] {
    const double n = dec_.Number(p.At(s, 33));
    // A cost of 0 leaves the box as it was and the currency unloaded.
    if (n == 0) return;
    core::LoadSelectedCurrency(stores_.StartFolder(), state_.CurrencyState);
    // The saved cost does not depend on the currency chosen: it is multiplied by the rate of the
    // selected one, taken in single precision. A saved 1500 at a rate of 2 shows as 3.00.
    const float rate = static_cast<float>(state_.CurrencyState.Rate);
    feed.Condition(Box::WaterCost) =
        core::Format(n / 1000.0 * static_cast<double>(rate), "#,##0.00", dec_.Separators());
  });
  Run([&] { entries_.FeedWater.Put(feed); });
  // The cleaning class of the filtered load as the calculation decided it: the saved results keep it.
  Run([&] {
    const double cls = dec_.Number(p.At(s, 34));
    // Accepts only a whole number that fits 16 bits: 2 is kept, while 2.5 or a negative number
    // becomes -1. The range is tested before the cast to int, which would be undefined for a
    // larger value.
    const bool whole = cls >= 0 && cls <= 32767 && cls == static_cast<double>(static_cast<int>(cls));
    state_.SavedResult.FilteredLoadClass = whole ? static_cast<std::int16_t>(cls) : std::int16_t{-1};
  });
  Run([&] {
    if (hooks_.SetMenuEnabled) hooks_.SetMenuEnabled(shell::menu::mnu_FeedWater, true);
  });
  Run([&] {
    if (hooks_.SetToolButtonVisible) hooks_.SetToolButtonVisible(shell::toolbar::FeedWater, true);
  });
}

void ProjectReader::Condensate(const ProjectLayout& p) {
  if (p.Header.ProcessCode != core::process::CondensatePolishing) return;
  const Span& s = p.Condensate;
  core::CondensateInputs c;
  for (std::size_t k = 0; k <= 15; ++k) c.*core::kCondensateAnalysis[k] = dec_.AnalysisValue(p.At(s, 2 + k));
  c.ChemicalCations = dec_.AnalysisValue(p.At(s, 27));
  c.ChemicalAnions = dec_.AnalysisValue(p.At(s, 28));
  for (std::size_t r = 0; r < 14; ++r) c.Concentrations.push_back(dec_.AnalysisValue(p.At(s, 34 + r)));
  c.Chemical = LineDecoder::Trimmed30(p.At(s, 48));
  c.ChemicalUnit = LineDecoder::Trimmed30(p.At(s, 49));
  Run([&] { entries_.Condensate.Put(c); });
  Run([&] {
    // The chemical load is taken from the page as the first Put left it, so this has to be a
    // second step. The list is emptied before the record goes back, and this Put therefore carries
    // no concentrations.
    core::CondensateInputs shown = entries_.Condensate.Get();
    core::TakeChemicalLoad(shown);
    shown.Concentrations.clear();
    entries_.Condensate.Put(shown);
  });
}

void ProjectReader::PlantParam(const ProjectLayout& p) {
  const Span& s = p.PlantParam;
  core::PlantParamInputs boxes;
  for (int k = 0; k <= 7; ++k) Run([&] { boxes.PutValue(k, dec_.Unscaled(p.At(s, 2 + k))); });
  Run([&] { entries_.PlantParam.Put(boxes); });
  // The boxes as their handling left them.
  core::PlantParamInputs shown;
  // If the page cannot be read, `shown` stays empty, and the two numbers below are then parsed
  // from empty texts.
  Run([&] { shown = entries_.PlantParam.Get(); });
  Run([&] { state_.PlantInput.ResidualCo2 = core::ParseNumber(shown.ResidualCo2, dec_.Separators()); });
  // The opened project's net flow, not 0 or the last project's, for what reads it before the
  // inputs are next gathered (the in-leakage run time of the saved results).
  Run([&] { state_.PlantInput.NetFlow = core::ParseNumber(shown.NetFlow, dec_.Separators()); });
  core::PlantParamInputs degasifier;
  degasifier.Degasifier = dec_.Index(p.At(s, 16));
  degasifier.Puts.Degasifier = true;
  Run([&] { entries_.PlantParam.Put(degasifier); });
  // The writer saves the degasifier of the design state: the opened project's, not one left before.
  if (degasifier.Degasifier >= 0 && degasifier.Degasifier <= 3)
    state_.PlantInput.DegasifierPos = static_cast<std::int16_t>(degasifier.Degasifier);
  core::PlantParamInputs choices;
  choices.FlowEntry = dec_.Index(p.At(s, 17));
  choices.Puts.FlowEntry = true;
  if (p.Header.CustomVesselMode != core::custom_vessels::None) {
    choices.VesselList = LineDecoder::Trimmed30(p.At(s, 18));
    choices.Puts.VesselList = true;
  }
  Run([&] { entries_.PlantParam.Put(choices); });
  Run([&] {
    if (hooks_.SetMenuEnabled) hooks_.SetMenuEnabled(shell::menu::mnu_popup_PlantParam, true);
    if (hooks_.SetNavigation) hooks_.SetNavigation(2, true);
  });
}

void ProjectReader::Layout(const ProjectLayout& p) {
  const Span& s = p.Layout;
  Run([&] {
    core::LayoutInputs r = core::LayoutToShow();
    std::optional<std::string>* lists[] = {&r.CationVessel, &r.CationInert, &r.CationSystem,
                                           &r.AnionSystem,  &r.AnionInert,  &r.AnionVessel,
                                           &r.Polishing,    &r.WacSystem,   &r.WbaSystem};
    for (int k = 0; k < 9; ++k) {
      std::string text = LineDecoder::Trimmed30(p.At(s, 2 + k));
      // Index 4 is the anion inert, whose saved "No inert" or empty line is given to the list as
      // "None".
      if (k == 4 && (text == "No inert" || text.empty())) text = "None";
      *lists[k] = std::move(text);
    }
    Run([&] { r.Scavenger = dec_.Index(p.At(s, 11)); });
    Run([&] { r.PolishRegeneration = dec_.Index(p.At(s, 12)); });
    Run([&] { r.ReadyToUse = dec_.Index(p.At(s, 13)); });
    entries_.Layout.Put(r);
  });
  Run([&] {
    if (hooks_.ReadProcessChoices) hooks_.ReadProcessChoices(design::ChoiceStep::LayoutCodes);
  });
}

void ProjectReader::WaterQuality(const ProjectLayout& p) {
  const Span& s = p.WaterQuality;
  core::QualityInputs q;
  std::size_t line = 2;
  for (std::string core::QualityInputs::*box : core::kQualityRequirements) q.*box = dec_.Unscaled(p.At(s, line++));
  q.PredictQuality = dec_.Index(p.At(s, 23));
  q.PolishAtConductivityBreak = dec_.Index(p.At(s, 24));
  q.CondensateToDi = dec_.Index(p.At(s, 25));
  for (std::size_t k = 0; k <= 17; ++k) q.*core::kQualityPolishing[k] = dec_.Unscaled(p.At(s, 26 + k));
  q.RemoveSilicaLeak = dec_.Index(p.At(s, 44));
  Run([&] { entries_.Quality.Put(q); });
  // Written in both states, so that the previous project's choice never survives.
  Run([&] {
    // Taken from the page after its Put, so a choice the page did not keep is not flagged. The
    // next flag, by contrast, uses the number as read.
    stores_.WriteWarnFlag(core::StoWarn::PredictQuality, entries_.Quality.Get().PredictQuality == 1 ? 1 : 0);
  });
  Run([&] {
    stores_.WriteWarnFlag(core::StoWarn::PolishAtConductivityBreak,
                          static_cast<std::int16_t>(q.PolishAtConductivityBreak));
  });
  // Only this process takes its number of lines from the quality page; for the others
  // PlantInput.Lines is left as it is.
  if (p.Header.ProcessCode == core::process::DiPolishing) {
    Run([&] { state_.PlantInput.Lines = core::PolishingLines(entries_.Quality.Get(), dec_.Separators()); });
  }
}

void ProjectReader::Regeneration(const ProjectLayout& p) {
  const Span& s = p.Regeneration;
  core::InputPage<core::RegenInputs>& page = entries_.Regen;
  Run([&] { page.Get(); });  // loads the window
  Run([&] {
    // The acid is put by itself before the other groups are read, and those then start from the
    // page as this choice left it.
    std::int16_t acid = dec_.Index(p.At(s, 2));
    // With a WAC cation layout a saved index of 2 is brought down to 1 before it reaches the page
    // or PlantConfig.
    if (acid == 2 && state_.PlantConfig.CationLayout == core::cation_layout::Wac) acid = 1;
    core::RegenInputs r = page.Get();
    r.Acid = acid;
    page.Put(r);
    // An index outside 0 to 2 still goes to the page, but the plant configuration keeps its former
    // acid.
    if (acid >= 0 && acid <= 2) state_.PlantConfig.AcidType = acid;
  });
  Change(page, [&](core::RegenInputs& r) {
    int* groups[] = {&r.CausticTemperature, &r.Neutralization,  &r.RegenerationMode,
                     &r.CationCompaction,   &r.AnionCompaction, &r.Rinse};
    for (int g = 0; g < 6; ++g) Run([&] { *groups[g] = dec_.Index(p.At(s, 3 + g)); });
  });
  Run([&] {
    // Only the recycled rinse is written here; with any other choice RinseMode keeps the value it
    // had.
    if (page.Get().Rinse == 1) state_.RegenInput.RinseMode = core::rinse::Recycled;
  });
  Change(page, [&](core::RegenInputs& r) {
    Run([&] { r.RegenerationWater = dec_.Index(p.At(s, 9)); });
    Run([&] { r.BrineWater = dec_.Index(p.At(s, 10)); });
    for (int k = 0; k <= 3; ++k)
      Run([&] { r.Concentrations[static_cast<std::size_t>(k)] = dec_.Unscaled(p.At(s, 11 + k)); });
    for (int k = 0; k <= 2; ++k) Run([&] { r.Water[static_cast<std::size_t>(k)] = dec_.Unscaled(p.At(s, 15 + k)); });
  });
  Change(page, [&](core::RegenInputs& r) { Run([&] { r.BrineWater = dec_.Index(p.At(s, 28)); }); });
  // Worked out from the finished page, so it must follow the last Change above.
  Run([&] { state_.PlantConfig.CausticTemp = core::CausticTemperatureC(page.Get()); });
  Run([&] { design::SetRegenerantEquivalents(state_, records_.NeutralBalance); });
}

void ProjectReader::Resin(const ProjectLayout& p) {
  const Span& s = p.Resin;
  Run([&] {
    core::ResinInputs r;
    std::optional<std::string>* lists[] = {&r.Sac, &r.Wac, &r.Sba, &r.Wba, &r.Scavenger};
    for (int k = 0; k < 5; ++k) *lists[k] = LineDecoder::Trimmed30(p.At(s, 2 + k));
    Run([&] { r.SacForm = dec_.Index(p.At(s, 7)); });
    Run([&] { r.SbaForm = dec_.Index(p.At(s, 8)); });
    entries_.Resin.Put(r);
    // A grade the window no longer offers for this plant leaves its list on another: the
    // engineer is told before a calculation uses that one.
    const core::ResinInputs shown = entries_.Resin.Get();
    const std::optional<std::string>* held[] = {&shown.Sac, &shown.Wac, &shown.Sba, &shown.Wba, &shown.Scavenger};
    for (int k = 0; k < 5; ++k) {
      // Each list was assigned from the file above, so there is a name to look at. An empty name
      // and the filler word are no grade, while a list the page left unset differs from any name
      // and is reported.
      const std::string& name = **lists[k];
      if (!name.empty() && name != kNothing && *held[k] != name) unheld_.push_back(name);
    }
  });
}

void ProjectReader::Polishing(const ProjectLayout& p) {
  // A section of one line is just its keyword: nothing was saved, and the page stays untouched.
  if (p.Polishing.Count <= 1) return;
  const Span& s = p.Polishing;
  // A list line that is no number leaves the list, a box line that is no positive number the box.
  auto listIndex = [&](int line) {
    // Gives -1 for a text. Index alone would turn it into 0, the same as a saved first entry.
    const std::string t = LineDecoder::Trimmed30(p.At(s, line));
    return core::IsNumeric(t, dec_.Separators()) ? static_cast<int>(dec_.Index(t)) : -1;
  };
  auto box = [&](int line) {
    // Zero, a negative number and a word all give nullopt, so they are not handed to the page as
    // typed values.
    return dec_.Number(p.At(s, line)) > 0 ? std::optional<std::string>(dec_.Unscaled(p.At(s, line))) : std::nullopt;
  };
  core::PolishInputs polish;
  polish.ResinPair = listIndex(2);
  polish.MixedBedMode = dec_.Index(p.At(s, 3));
  polish.RegenPlace = dec_.Index(p.At(s, 4));
  polish.CationForm = dec_.Index(p.At(s, 5));
  polish.AnionForm = dec_.Index(p.At(s, 6));
  polish.CondensateLayout = listIndex(7);
  polish.SacRunTime = box(8);
  polish.MixedBedRunTime = box(9);
  polish.LeakRunTime = box(10);
  polish.MaxDesignFlow = box(11);
  polish.ReadyToUse = listIndex(12);
  polish.Scavenger = listIndex(13);
  const std::int16_t reg = dec_.Index(p.At(s, 21));
  // A saved 0 is given to the page as 5; other indexes pass unchanged.
  polish.RegenSystem = reg == 0 ? 5 : reg;
  polish.BufferBeads = dec_.Index(p.At(s, 22));
  Run([&] { entries_.Polish.Put(polish); });
}

void ProjectReader::Existing(const ProjectLayout& p) {
  if (p.Existing.Count <= 1) return;
  const Span& s = p.Existing;
  core::ExistingPlantInputs plant;
  for (std::size_t k = 0; k < plant.Vessels.size(); ++k) {
    core::ExistingVesselInputs& v = plant.Vessels[k];
    std::string* fields[] = {&v.Diameter, &v.Wall, &v.CylindricalHeight, &v.ResinVolume, &v.ResinHeight, &v.Area};
    for (std::size_t f = 0; f < 6; ++f) {
      std::string text = dec_.Unscaled(p.At(s, 2 + 6 * k + f));
      // A dimension saved as 0 comes back as an empty box, not as a figure.
      if (core::ParseNumber(text, dec_.Separators()) == 0) text.clear();
      *fields[f] = std::move(text);
    }
    v.ImmersedDistributor = dec_.Index(p.At(s, 50 + k));
    v.TopDistributor = dec_.Index(p.At(s, 57 + k));
  }
  int* forms[] = {&plant.WacForm, &plant.SacForm, &plant.WbaForm, &plant.SbaForm};
  for (std::size_t g = 0; g < 4; ++g) *forms[g] = dec_.Index(p.At(s, 64 + g));
  Run([&] { entries_.ExistingPlant.Put(plant); });
  Run([&] {
    if (hooks_.SetMenuEnabled) hooks_.SetMenuEnabled(shell::menu::Mnu_popup_PlantDescri, true);
    // The vessels read are reachable again as before the save (and as an older project opens).
    if (hooks_.SetNavigation) hooks_.SetNavigation(7, true);
  });
  // The vessels are restored for any design type, but only an evaluation takes its resin forms
  // from them.
  if (p.Header.DesignType != core::design_type::Evaluation) return;
  auto& c = state_.PlantConfig;
  Run([&] {
    const core::ExistingPlantInputs shown = entries_.ExistingPlant.Get();
    // Form 0 is the H form here, and the OH form for the anion resin below.
    const bool sacH = shown.SacForm == 0;
    const bool condensate = p.Header.ProcessCode == core::process::CondensatePolishing;
    // A working mixed bed keeps its anion form in the WAC's group, as the existing-plant window reads it.
    const bool workingMb = !condensate && c.CationRegenSys == core::regen::WorkingMixedBed;
    const bool sbaOh = (workingMb ? shown.WacForm : shown.SbaForm) == 0;
    if (condensate || workingMb) {
      // These two flags are only ever set here: a form other than 0 leaves them as they stand. The
      // separate beds below have theirs written both ways.
      if (sacH) c.PolishHForm = core::FlagTrue;
      if (sbaOh) c.PolishOhForm = core::FlagTrue;
      return;
    }
    core::ResinInputs resin;
    resin.SacForm = sacH ? 0 : 1;
    resin.SbaForm = sbaOh ? 0 : 1;
    // Put over what Resin restored earlier, with only the two forms filled in: the forms of the
    // existing vessels decide in an evaluation.
    entries_.Resin.Put(resin);
    c.CationHForm = core::ToFlag(sacH);
    c.AnionOhForm = core::ToFlag(sbaOh);
  });
}

void ProjectReader::NewParameters(const ProjectLayout& p) {
  Run([&] {
    if (hooks_.SetMenuEnabled) hooks_.SetMenuEnabled(shell::menu::mnu_popup_CalcDiffWater, false);
    if (hooks_.SetNavigation) hooks_.SetNavigation(17, false);
  });
  Run([&] {
    if (!hooks_.ReadProcessChoices) return;
    hooks_.ReadProcessChoices(design::ChoiceStep::LayoutCodes);
    hooks_.ReadProcessChoices(design::ChoiceStep::PolishingOptions);
    // The resin models are built only when the configuration does not already count them as built.
    if (!core::IsSet(state_.PlantConfig.ResinsBuilt)) hooks_.ReadProcessChoices(design::ChoiceStep::ResinModels);
  });
  const Span& s = p.NewParameters;
  for (std::int16_t n = 101; n <= 155; ++n) {
    Run([&] {
      const double x = dec_.Number(p.At(s, 2 + (n - 101)));
      stores_.WriteRegenValue(n, x / 1000.0);
    });
  }
  Run([&] {
    // The warning flag has no line of its own in this section: it is derived from the stored
    // brine-wash record, rounded to a whole number.
    const double brine = stores_.ReadRegenValue(core::StoRegVa::AcceptBrineWash);
    stores_.WriteWarnFlag(core::StoWarn::AnionOrganicLoadExceeded, static_cast<std::int16_t>(std::nearbyint(brine)));
  });
  KnownParameters();
}

// The volume the saved results show in the column of a tuned volume record, 0 for none.
double ProjectReader::SavedVolume(const ProjectLayout& p, std::int16_t record) const {
  namespace C = core::StoCusPz;
  // Lines count from 1, so 0 can stand for a record that has no volume cell in the results.
  std::size_t line = 0;
  const Span* span = nullptr;
  // The demineralisation results are used only when both sections are there; otherwise the
  // single-line block is tried.
  if (p.DiNeutral.Present() && p.DiDesign.Present()) {
    constexpr std::pair<std::int16_t, int> kCells[] = {{C::TuneWacVolume, 0},
                                                       {C::TuneSacVolume, 1},
                                                       {C::TuneWbaVolume, 2},
                                                       {C::TuneSbaVolume, 3},
                                                       {C::TuneScavengerVolume, 128}};
    for (auto [r, cell] : kCells) {
      if (r == record) line = 3 + results::kDesignNameCount + cell;
    }
    span = &p.DiDesign;
  } else if (p.Dsn.Present()) {
    // The first column holds the process's first volume, the second the softener's SAC.
    const bool second = record == C::TuneSacVolume && p.Header.ProcessCode != core::process::Softening;
    // Each column is a block of dsn_row::Count cells, and the second is reached by adding one
    // block. In softening the SAC is the only volume and stays in the first column.
    line = 3 + (second ? results::dsn_row::Count : 0) + results::DsnCell(results::dsn_row::Volume, 0);
    span = &p.Dsn;
  }
  // A line beyond the end of the section gives 0, as a missing section does, so At is not asked
  // for a line of the next section.
  if (span == nullptr || line == 0 || line > span->Count) return 0;
  try {
    return core::ParseNumber(dec_.Cell(p.At(*span, line)), dec_.Separators());
  } catch (const core::CalcError&) {
    return 0;
  }
}

// The single-line window keeps its tuned volumes in the base unit, the design window as shown.
double ProjectReader::TunedVolumeFactor(const ProjectLayout& p) const {
  // Example: with a ResinVolume of 1.5, a tuned record of 2 in the single-line block is compared
  // with the shown volume as 3. With demineralisation results the record is compared as it is.
  return p.Dsn.Present() && !p.DiDesign.Present() ? static_cast<double>(state_.UnitSystem.ResinVolume) : 1.0;
}

// The fine tuning the saved design was calculated on: the last padding line of RESULTNEUTRAL, or
// of the single-line block before RESULTRDSNREG ("Nothing" in a file saved before it was kept).
// The design calculated again with the same parameters is the tuned one.
void ProjectReader::Tuning(const ProjectLayout& p) {
  Run([&] {
    const std::string* line = nullptr;
    if (p.DiNeutral.Present()) line = &p.At(p.DiNeutral, p.DiNeutral.Count);
    // Where both sections are present, the single-line block decides.
    if (p.Dsn.Present()) line = &p.At(p.Dsn, 92);
    if (line == nullptr) return;
    namespace C = core::StoCusPz;
    const TunedRecords tuned = ReadTunedRecordsLine(*line);
    bool volume = false;
    core::CustomEdit& edit = state_.CustomEdit;
    // Emptied before the line is used, so a line that names no tuning also removes what the last
    // opened project left here.
    edit.ReopenedCustom.clear();
    edit.ReopenedRegen.clear();
    for (auto [record, value] : tuned.Custom) {
      const bool tunes = record == C::TuneScavengerVolume || (record >= C::TuneWacVolume && record <= C::TuneSbaVolume);
      // A volume the tuning window would refuse beside the volume the results show is no tuning
      // this program saved: the file's design is taken as it is, untuned.
      if (tunes && value > 0 && !results::IsTakeableCustomValue(value * TunedVolumeFactor(p), SavedVolume(p, record)))
        return;
      if (tunes && value > 0) volume = true;
      // The keep mark counts only with the value 1, and records that are neither a volume nor this
      // mark are dropped.
      if (tunes || (record == C::KeepChemicalAmounts && value == 1)) edit.ReopenedCustom.emplace_back(record, value);
    }
    // Kept amounts mean nothing without a tuned volume: for a line that names only them, the
    // records collected are dropped and the design counts as untuned.
    if (!volume) {
      edit.ReopenedCustom.clear();
      return;
    }
    namespace R = core::StoRegVa;
    for (auto [record, value] : tuned.Regen) {
      if (record == R::AcidAmount || record == R::NaohAmount || record == R::NaclAmount ||
          record == R::SoftWacAcidAmount)
        edit.ReopenedRegen.emplace_back(record, value);
    }
    // Nothing goes to the stores until the volumes have passed their checks, so a refused line
    // leaves the stored records as they were. The design is marked as tuned only after both lists
    // are written.
    for (auto [record, value] : edit.ReopenedCustom) stores_.WriteCustomValue(record, value);
    for (auto [record, value] : edit.ReopenedRegen) stores_.WriteRegenValue(record, value);
    edit.Design = core::FlagTrue;
  });
}

// Marks the parameter records that the reopened project has already filled. It goes by the layouts
// and the process code in the state, so the header and the layout step must come before it.
void ProjectReader::KnownParameters() {
  const auto& c = state_.PlantConfig;
  const int process = state_.RunState.ProcessCode;
  auto& r = records_;
  const bool design = state_.RunState.DesignType == core::design_type::NewPlant;
  // Each kind of bed has two records, one for a new plant and one for other design types, and only
  // the one in use is marked.
  auto set = [design](core::Flag& newPlant, core::Flag& existing) { (design ? newPlant : existing) = core::FlagTrue; };
  // A working mixed bed in either layout uses the polishing record alone, and the cation and anion
  // records are then left unmarked.
  if (c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed) {
    set(r.PolishDesign.ParamsKnown, r.PolishRvp.ParamsKnown);
  } else if (process == core::process::DealkalisationSoftening) {
    set(r.WacDesign.ParamsKnown, r.WacRvp.ParamsKnown);
    set(r.SoftSacDesign.ParamsKnown, r.SoftSacRvp.ParamsKnown);
  } else {
    // A single WAC or SAC has its own record, while any other cation layout counts as a train with
    // a shared one. The anion side follows the same rule independently, so a WAC beside an anion
    // train marks one record of each kind.
    if (c.CationLayout == core::cation_layout::Wac) {
      set(r.WacDesign.ParamsKnown, r.WacRvp.ParamsKnown);
    } else if (c.CationLayout == core::cation_layout::Sac) {
      set(r.SacDesign.ParamsKnown, r.SacRvp.ParamsKnown);
    } else {
      set(r.CationTrainDesign.ParamsKnown, r.CationTrainRvp.ParamsKnown);
    }
    if (c.AnionLayout == core::anion_layout::Wba) {
      set(r.WbaDesign.ParamsKnown, r.WbaRvp.ParamsKnown);
    } else if (c.AnionLayout == core::anion_layout::Sba) {
      set(r.SbaDesign.ParamsKnown, r.SbaRvp.ParamsKnown);
    } else {
      set(r.AnionTrainDesign.ParamsKnown, r.AnionTrainRvp.ParamsKnown);
    }
  }
  // The scavenger comes on top of whichever beds were marked above, mixed bed included.
  if (core::scavenger::IsPlaced(c.ScavengerPos)) set(r.ScavengerDesign.ParamsKnown, r.ScavengerRvp.ParamsKnown);
  // The dealkalisation SBA and the nitrate unit keep their parameters in the same records: their
  // dialogs come back filled too, so that a reopened project calculates with its own parameters.
  if (process == core::process::DealkalisationSba) {
    set(r.DealkSbaDesign.ParamsKnown, r.DealkSbaRvp.ParamsKnown);
    // The NaOH added to the brine decides the layout of the results and the report's regenerant.
    const double caustic = stores_.ReadRegenValue(core::StoRegVa::DealkNaohDosage);
    (design ? r.DealkSbaDesign.CausticLevel : r.DealkSbaRvp.CausticLevel) = caustic > 0 ? caustic : 0;
  }
  // This mark is added to the cation and anion marks and does not replace them.
  if (process == core::process::NitrateRemoval) set(r.NitrateDesign.ParamsKnown, r.NitrateRvp.ParamsKnown);
  // A softener is designed and evaluated on the softening records, not on its SAC layout's.
  if (process == core::process::Softening) set(r.SoftSacDesign.ParamsKnown, r.SoftSacRvp.ParamsKnown);
}

}  // namespace plz::projectfile
