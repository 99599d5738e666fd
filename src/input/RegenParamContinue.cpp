/*
 * Takes the regeneration window from its filled boxes to the next step and moves its choices in
 * and out of storage. Continue fills gaps, checks the figures and then picks the following window
 * or calculation by process. The snapshot methods and Held share one order of lines, while Read
 * and Put exchange the same option groups and boxes with a record. GatherInputs turns the controls
 * and the plant configuration into state_.RegenInput. Where both are written, options go before
 * boxes, because choosing a water option can empty boxes.
 */
#include <array>
#include <optional>
#include <utility>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Engineering.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "input/FormHelpers.h"
#include "input/Frm_ReGenPaRam.h"
#include "input/InputPageParts.h"
#include "input/RegenParamLimits.h"
#include "shell/FormNames.h"

namespace plz::input {

namespace {}  // namespace

// Defaults go in first, then the configuration, then the checks; the window hides only after both
// checks have passed. A refused figure leaves the window open, but the defaults and the acid and
// caustic choices already stored stay in place.
void Frm_ReGenPaRam::CmdContinue_Click() {
  const std::int16_t process = state_.RunState.ProcessCode;
  core::PlantConfig& config = state_.PlantConfig;
  core::StepGuard steps(Skips());

  // The records stand in the order of the Text1 boxes (HCl, H2SO4, NaOH, NaCl), since the loop
  // uses one index for both.
  const std::int16_t records[] = {core::Defaults::ConcHcl, core::Defaults::ConcH2so4, core::Defaults::ConcNaoh,
                                  core::Defaults::ConcNaclBrine};
  for (int k = 0; k <= 3; ++k) {
    if (Text1(k).Text().empty()) steps.Run([&] { Text1(k).SetText(Whole(stores_.ReadDefaultValue(records[k]))); });
  }

  // A negative choice means that no button is set, and the configured acid then stays as it is.
  if (const int acid = AcidChoice(); acid >= 0) config.AcidType = static_cast<std::int16_t>(acid);
  constexpr std::int16_t kCausticTemps[] = {15, 35, 50};
  if (const int caustic = CausticChoice(); caustic >= 0) config.CausticTemp = kCausticTemps[caustic];
  // The hook derives the equivalent weights from config.AcidType, so it must run after the acid
  // has been stored.
  steps.Run([&] { Run(hooks_.SetRegenerantEquivalents); });

  // The text is checked before any box is compared as a number. The first refused box gets the
  // focus and ends the click.
  for (ui::TextBox* box : {&Text1(0), &Text1(1), &Text1(2), &Text1(3), &Text2(0), &Text2(1), &Text2(2)}) {
    if (Refused(box->Text())) {
      Say(core::Msg::InvalidNumber);
      FocusBox(*box);
      return;
    }
  }

  if (process == core::process::CondensatePolishing) {
    steps.Run([&] {
      // Both boxes empty means no temperature was given: 15 deg C and its equal, 15 * 1.8 + 32 =
      // 59 deg F, are put in. With one box filled, the conversion below supplies the other.
      if (Text2(TempC).Text().empty() && Text2(TempF).Text().empty()) {
        Text2(TempC).SetText("15");
        Text2(TempF).SetText("59");
      }
    });
    steps.Run([&] {
      // Only the third water option uses the salts box, so only there is an empty or negative
      // figure replaced.
      if (Option8(2).Value() && (Text2(Tds).Text().empty() || Water(Tds) < 0)) {
        Text2(Tds).SetText(Metric() ? "1" : "50");
      }
    });
    steps.Run([&] {
      // Fills the one missing temperature from the other: 77 deg F gives 5/9 * 45 = 25 deg C, and
      // 25 deg C gives 77 deg F. A source of zero or below is not converted, so the other box
      // stays empty.
      if (Text2(TempC).Text().empty() && Water(TempF) > 0) {
        Text2(TempC).SetText(Whole(5.0 / 9.0 * (Water(TempF) - 32)));
      } else if (Text2(TempF).Text().empty() && Water(TempC) > 0) {
        Text2(TempF).SetText(Whole(Water(TempC) * 1.8 + 32));
      }
    });
  }

  CheckRegenerationInputs();
  if (inputError_) {
    inputError_ = false;
    return;
  }

  Hide();
  shell::InputRoad& road = services_.Road();
  switch (process) {
    case core::process::DealkalisationSba:
    case core::process::NitrateRemoval: road.ShowNext(shell::form::Frm_ReGenPaRam); break;
    case core::process::BrackishSoftening:
      // The resin window is loaded but not shown here; the road then goes on from this window.
      road.Load(shell::form::Frm_ChoiCeReSin);
      road.ShowNext(shell::form::Frm_ReGenPaRam);
      break;
    case core::process::BoronRemoval:
      // The process choices are read only while the resins are not yet built; the calculation runs
      // in either case.
      if (!core::IsSet(config.ResinsBuilt) && hooks_.ReadProcessChoices)
        hooks_.ReadProcessChoices(design::ChoiceStep::ResinModels);
      services_.SetNavigation(core::nav::ChangeDiameters, false);
      Run(hooks_.RunNewDesignCalculation);
      break;
    default:
      // The strengths are stored before the resin or polishing window opens. A working mixed bed,
      // condensate polishing and DI polishing go to the polishing window, other layouts to the
      // resin window.
      CalcRegenerantStrengths();
      if (config.CationLayout != core::layout::WorkingMixedBed && process != core::process::CondensatePolishing &&
          process != core::process::DiPolishing) {
        road.Show(shell::form::Frm_ChoiCeReSin);
      } else {
        road.Show(shell::form::Frm_ChoicePolish);
      }
      break;
  }
}

// Leaves its verdict in inputError_, which stops the Continue click when set. Concentrations are
// checked for every process, water temperature and salts only for condensate polishing.
void Frm_ReGenPaRam::CheckRegenerationInputs() {
  inputError_ = false;
  for (int k = 0; k <= 3; ++k) {
    // An empty box passes. For NaOH, 50 is accepted and 60 refused, while 100 passes as the solid.
    // Every refused box takes the focus in turn, so the last one keeps it, and a single message
    // follows the loop.
    if (Text1(k).Text().empty() || regen_limits::ConcentrationAccepted(k, Concentration(k))) continue;
    inputError_ = true;
    FocusBox(Text1(k));
  }
  if (inputError_) {
    Say(core::Msg::ChemicalConcentrationLimits);
    return;
  }
  if (state_.RunState.ProcessCode != core::process::CondensatePolishing) return;

  const double tc = Water(TempC);
  const double tf = Water(TempF);
  // The two ranges describe the same span: 4 deg C is 39.2 deg F and 60 deg C is 140 deg F. One
  // figure outside its range is enough for the warning.
  if (tc < 4 || tc > 60 || tf < 39 || tf > 140) {
    Say(core::Msg::TemperatureOutOfRange);
    FocusBox(Text2(Metric() ? TempC : TempF));
    // No concentration error can be lost here, because the method has already returned on one. The
    // salts check comes after this line so that it can still block the step.
    inputError_ = false;  // a warning only
  }
  if (Water(Tds) > (Metric() ? 40.0 : 2000.0)) {
    inputError_ = true;
    Say(core::Msg::TotalSaltsTooHigh);
    FocusBox(Text2(Tds));
  }
}

// Option1(0) selects HCl; any other state of the group, including no choice, takes the H2SO4 box.
void Frm_ReGenPaRam::CalcRegenerantStrengths() {
  core::RegenInput& input = state_.RegenInput;
  input.AcidStrength = Option1(0).Value() ? core::CalcRegenerantStrength(core::Chemical::Hcl, Concentration(Hcl))
                                          : core::CalcRegenerantStrength(core::Chemical::H2so4, Concentration(H2so4));
  input.NaohStrength = core::CalcRegenerantStrength(core::Chemical::Naoh, Concentration(Naoh));
  input.NaclStrength = core::CalcRegenerantStrength(core::Chemical::Nacl, Concentration(Nacl));
}

// ---- Snapshot and gathering ----

// Nine option groups as the index of the chosen button, the seven boxes, then the NaCl
// solution temperature, which only the defaults set.
void Frm_ReGenPaRam::WriteSnapshot(core::SnapshotWriter& out) {
  // Each group is paired with its last button index. The order of groups and boxes is the storage
  // format: 9 + 4 + 3 + 2 = 18 lines, which RestoreSnapshot and Held read by position, so a change
  // here must be made there too.
  const std::pair<const ui::ControlArray<ui::OptionButton>*, int> groups[] = {
      {&Option1, 2}, {&Option2, 2}, {&Option3, 1}, {&Option4, 1}, {&Option5, 2},
      {&Option6, 1}, {&Option7, 1}, {&Option8, 2}, {&Option9, 1}};
  for (const auto& [group, last] : groups) out.Line(std::to_string(Chosen(*group, last)));
  for (int k = 0; k <= 3; ++k) out.Line(Text1(k).Text());
  for (int k = 0; k <= 2; ++k) out.Line(Text2(k).Text());
  for (int k = 0; k <= 1; ++k) out.Line(Label11(k).Caption());
}

// The window is loaded before the first line is applied, so values set while loading cannot
// replace restored ones.
void Frm_ReGenPaRam::RestoreSnapshot(core::SnapshotReader& in) {
  Load();
  core::StepGuard steps(Skips());
  auto line = [&](auto&& apply) {
    // The line is taken from the reader outside the guarded step. A value that fails to apply is
    // therefore still consumed and the following lines stay aligned; a missing line leaves its
    // control alone.
    if (std::optional<std::string> text = in.Next()) steps.Run([&] { apply(*text); });
  };
  const std::pair<ui::ControlArray<ui::OptionButton>*, int> groups[] = {{&Option1, 2}, {&Option2, 2}, {&Option3, 1},
                                                                        {&Option4, 1}, {&Option5, 2}, {&Option6, 1},
                                                                        {&Option7, 1}, {&Option8, 2}, {&Option9, 1}};
  int caustic = -1;
  for (const auto& [group, last] : groups) {
    line([&, group = group, last = last](const std::string& t) {
      int k = core::ToInt32(Number(t));
      // The stepwise acid is not offered to a single WAC column.
      if (group == &Option1 && k == 2 && state_.PlantConfig.CationLayout == core::cation_layout::Wac) k = 1;
      // A stored index outside the group, such as -1 for no choice, leaves the buttons as they
      // are.
      if (k < 0 || k > last) return;
      // Remembered for later, because restoring the water option or the temperatures may change
      // the caustic button after this one is set.
      if (group == &Option2) caustic = k;
      (*group)(k).SetValue(true);
    });
  }
  for (int k = 0; k <= 3; ++k) line([&](const std::string& t) { Text1(k).SetText(t); });
  for (int k = 0; k <= 2; ++k) line([&](const std::string& t) { Text2(k).SetText(t); });
  // The water option chose a caustic for the boxes it emptied: the restored temperatures
  // decide which buttons are open, and the saved choice stands where it still may.
  if (state_.RunState.ProcessCode == core::process::CondensatePolishing)
    steps.Run([&] { SelectCausticByWaterTemperature(); });
  if (caustic >= 0) {
    steps.Run([&] {
      if (Option2(caustic).Enabled()) Option2(caustic).SetValue(true);
    });
  }
  for (int k = 0; k <= 1; ++k) {
    line([&](const std::string& t) {
      // An empty stored caption does not wipe the one already shown.
      if (!t.empty()) Label11(k).SetCaption(t);
    });
  }
}

// ---- Input book page ----

namespace {
// The option groups of the record with the last index of each, in the order of the file's lines.
template <class Record>
auto GroupFields(Record& r) {
  using Field = decltype(&r.Acid);
  // Field follows the constness of the record: Read and Held write through these pointers, whereas
  // Put gets pointers to const and can only read. The positions must match the groups arrays in
  // Read and Put.
  return std::array<std::pair<Field, int>, 9>{{{&r.Acid, 2},
                                               {&r.CausticTemperature, 2},
                                               {&r.Neutralization, 1},
                                               {&r.RegenerationMode, 1},
                                               {&r.CationCompaction, 2},
                                               {&r.AnionCompaction, 1},
                                               {&r.Rinse, 1},
                                               {&r.RegenerationWater, 2},
                                               {&r.BrineWater, 1}}};
}
}  // namespace

// Loads the window and reads the live controls, unlike Held, which takes the stored section lines
// and does not load the window.
core::RegenInputs Frm_ReGenPaRam::Read() {
  Load();
  core::RegenInputs r;
  const auto fields = GroupFields(r);
  const ui::ControlArray<ui::OptionButton>* groups[] = {&Option1, &Option2, &Option3, &Option4, &Option5,
                                                        &Option6, &Option7, &Option8, &Option9};
  for (std::size_t g = 0; g < fields.size(); ++g) *fields[g].first = SetMember(*groups[g], 0, fields[g].second);
  for (int k = 0; k <= 3; ++k) r.Concentrations[static_cast<std::size_t>(k)] = Text1(k).Text();
  for (int k = 0; k <= 2; ++k) r.Water[static_cast<std::size_t>(k)] = Text2(k).Text();
  return r;
}

void Frm_ReGenPaRam::Put(const core::RegenInputs& r) {
  // Each assignment is a guarded step of its own, so one control that fails does not keep the rest
  // of the record from being shown.
  core::StepGuard steps(Skips());
  steps.Run([&] { Load(); });
  const auto fields = GroupFields(r);
  ui::ControlArray<ui::OptionButton>* groups[] = {&Option1, &Option2, &Option3, &Option4, &Option5,
                                                  &Option6, &Option7, &Option8, &Option9};
  for (std::size_t g = 0; g < fields.size(); ++g) steps.Run([&] { ChooseMember(*groups[g], *fields[g].first); });
  for (int k = 0; k <= 3; ++k) steps.Run([&] { Text1(k).SetText(r.Concentrations[static_cast<std::size_t>(k)]); });
  for (int k = 0; k <= 2; ++k) steps.Run([&] { Text2(k).SetText(r.Water[static_cast<std::size_t>(k)]); });
}

// Reads the lines in WriteSnapshot's order: nine groups, four concentrations, three water boxes.
// The two caption lines at the end have no field in the record and are left unread; a missing box
// line becomes an empty string.
core::RegenInputs Frm_ReGenPaRam::Held() const {
  core::SnapshotReader in = HeldLines(inputs_, core::Section::RegParam);
  core::RegenInputs r;
  const core::NumberSeparators seps = Separators();
  for (const auto& group : GroupFields(r)) *group.first = HeldNumber(in.Next(), seps, -1);
  for (std::string& box : r.Concentrations) box = in.Next().value_or("");
  for (std::string& box : r.Water) box = in.Next().value_or("");
  return r;
}

void Frm_ReGenPaRam::GatherInputs(core::GatherMode mode) {
  if (mode != core::GatherMode::AllWindows) return;
  const std::int16_t process = state_.RunState.ProcessCode;
  const core::PlantConfig& config = state_.PlantConfig;
  core::RegenInput& input = state_.RegenInput;
  // Without a chosen button the field keeps its earlier value instead of receiving a negative
  // position.
  auto position = [](int chosen, std::int16_t& field) {
    if (chosen >= 0) field = static_cast<std::int16_t>(chosen);
  };
  // For the organic scavenger these five fields are left untouched, as its window choices do not
  // apply to them.
  if (process != core::process::OrganicScavenger) {
    position(Chosen(Option7, 1), input.RinseMode);
    position(Chosen(Option4, 1), input.RegenMode);
    position(Chosen(Option5, 2), input.CationCompactWater);
    position(Chosen(Option6, 1), input.AnionCompactWater);
    position(Chosen(Option3, 1), input.Neutralisation);
  }
  // RegenWater is filled from Option8 for these two processes and from Option9 for the others, so
  // its number has to be read together with the process.
  if (process == core::process::CondensatePolishing || process == core::process::BoronRemoval) {
    const int water = Chosen(Option8, 2);
    position(water, input.RegenWater);
    // The first water option takes the feed-water temperature; otherwise the window's own box
    // counts.
    input.RegenWaterTemp = water == 0 ? state_.FeedWater.TempC : Water(TempC);
    // Condensate and demineralised water carry no salts worth counting.
    const float tds = water == 2 ? static_cast<float>(Water(Tds)) : 0.0F;
    input.RegenWaterTdsCation = tds;
    input.RegenWaterTdsAnion = tds;
  } else {
    position(Chosen(Option9, 1), input.RegenWater);
  }
  input.HclConc = Concentration(Hcl);
  input.H2so4Conc = Concentration(H2so4);
  // The scavenger works with fixed concentrations, 30 for NaOH and 26 for NaCl, whatever the boxes
  // hold.
  input.NaohConc = process == core::process::OrganicScavenger ? 30.0 : Concentration(Naoh);
  input.NaclConc = process == core::process::OrganicScavenger ? 26.0 : Concentration(Nacl);

  // Nitrate removal takes the captions of the salt solution first. Otherwise a heated caustic
  // setting wins over the feed, and a feed above 15 deg C is used as it is: 20 deg C gives 20 *
  // 1.8 + 32 = 68 deg F.
  if (process == core::process::NitrateRemoval) {
    input.RegenTempC = Number(Label11(0).Caption());
    input.RegenTempF = Number(Label11(1).Caption());
  } else if (config.CausticTemp == 35) {
    input.RegenTempC = 35;
    input.RegenTempF = 95;
  } else if (config.CausticTemp == 50) {
    input.RegenTempC = 50;
    input.RegenTempF = 120;
  } else if (state_.FeedWater.TempC > 15) {
    input.RegenTempC = state_.FeedWater.TempC;
    input.RegenTempF = state_.FeedWater.TempC * 1.8 + 32;
  } else {
    input.RegenTempC = 15;
    input.RegenTempF = 60;
  }
  // The acid comes from the stored configuration, not from the buttons. The strengths are computed
  // last because they read the concentrations assigned above.
  input.AcidStrength = config.AcidType == core::acid::Hcl
                           ? core::CalcRegenerantStrength(core::Chemical::Hcl, input.HclConc)
                           : core::CalcRegenerantStrength(core::Chemical::H2so4, input.H2so4Conc);
  input.NaohStrength = core::CalcRegenerantStrength(core::Chemical::Naoh, input.NaohConc);
  input.NaclStrength = core::CalcRegenerantStrength(core::Chemical::Nacl, input.NaclConc);
}

}  // namespace plz::input
