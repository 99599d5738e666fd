/*
 * Turns the warning flags stored by a calculation into the sentences the reminder shows.
 * DesignWarningTexts builds a local Collector, runs the one method that belongs to the requested
 * kind and takes the gathered texts out of it. CollectDesignWarnings wraps that for the
 * application: it appends the texts to the reminder, marks that warnings exist and either shows
 * them at once or, while printing, leaves them in the list. Flags are read one by one as codes
 * rather than plain booleans, and the order of the checks is the order of the texts.
 */
#include "core/DesignWarnings.h"

#include "core/Codes.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"

namespace plz::core {
namespace {

// Flow limits are printed whole in metric units and with one decimal in US units, so 5 reads "5"
// or "5.0".
std::string Number(double value, bool metric, char separator) {
  return Format(value, metric ? "#0" : "#0.0", SeparatorsFor(separator));
}

// Starts with a blank because it is appended directly to a finished sentence.
constexpr const char* CleaningHelp = " Consult help index to obtain information about cleaning procedure.";

// Two-digit classes carry two yearly cleaning counts: the tens digit for the cation vessel, the
// units digit for the anion vessel. Class 72 gives 72 / 10 = 7 and 72 % 10 = 2, while class 21
// gives "2 times" and "once". A class without a case returns an empty text, which Add drops.
std::string CleaningText(std::int16_t cls) {
  switch (cls) {
    case 1:
      return std::string("Filtered material load will make special cleaning procedure required about twice a year!") +
             CleaningHelp;
    case 2:
      return std::string(
                 "Filtered material load will make special cleaning procedure, including air brush, required about "
                 "2 to 4 times a year!") +
             CleaningHelp;
    case 3:
      return std::string(
                 "Filtered material load will make special cleaning procedure, including air brush, required about "
                 "once a week! Cleaning frequency to be determined by experience.") +
             CleaningHelp;
    case 21:
    case 31:
    case 41:
    case 52:
    case 72: {
      const int cation = cls / 10;
      const int anion = cls % 10;
      return "Filtered material load will make special cleaning procedure required about " + std::to_string(cation) +
             " times a year on the cation vessel and " +
             (anion == 1 ? std::string("once") : std::to_string(anion) + " times") + " a year on the anion vessel!" +
             CleaningHelp;
    }
    // Needs its own case: the split into digits above would read it as 12 and 4.
    case 124:
      return std::string("Filtered material load is too high! Operation of this system is not recommended.") +
             CleaningHelp;
    default: return {};  // no class, or a class of the packed-bed systems
  }
}

// Gathers the texts of one kind. It keeps references to the sources and settings, so both must
// outlive it.
class Collector {
 public:
  Collector(WarningSources& sources, const WarningSettings& settings) : sources_(sources), settings_(settings) {}

  std::int16_t Flag(std::int16_t record) { return sources_.ReadWarnFlag(record); }
  void Add(std::string text) {
    if (!text.empty()) texts_.push_back(std::move(text));
  }
  // Accepts any non-zero value. Flags whose particular codes matter are compared by the callers
  // instead.
  void AddIf(std::int16_t record, const char* text) {
    if (Flag(record) != 0) Add(text);
  }

  // The SAC of these processes softens: its leakage is hardness, not conductivity.
  bool Softening() const {
    namespace P = core::process;
    const std::int16_t p = settings_.ProcessCode;
    return p == P::Softening || p == P::DealkalisationSoftening || p == P::SofteningWac || p == P::BrackishSoftening;
  }

  // `unit` is the resin name put into the sentence, not a unit of measure. The limit must already
  // be in the units to be shown, since only its format and caption are chosen here.
  std::string FlowLimit(const char* unit, double limit) {
    return "Specific flow rate through " + std::string(unit) + " above " +
           Number(limit, settings_.Metric, settings_.DecimalSeparator) +
           (settings_.Metric ? " Bv/h !" : " gpm/ft3 ! ") + " It is strongly advisable to modify the design !";
  }

  void ProcessDesign() {
    // Condensate polishing is left out because Polishing() reports its SAC, SBA and mixed bed flow
    // flags in its own words, without a limit. A limit is asked for only once its flag matches, as
    // BvhMax fails on an empty model slot. WAC, WBA and MB answer to code 1, SAC and SBA to code
    // 2; other codes add nothing here.
    if (settings_.ProcessCode != core::process::CondensatePolishing) {
      if (Flag(StoWarn::WacFlowRateHigh) == 1) Add(FlowLimit("WAC", sources_.BvhMax(WarningResin::Wac)));
      if (Flag(StoWarn::SacFlowRateHigh) == 2) Add(FlowLimit("SAC", sources_.BvhMax(WarningResin::Sac)));
      if (Flag(StoWarn::WbaFlowRateHigh) == 1) Add(FlowLimit("WBA", sources_.BvhMax(WarningResin::Wba)));
      if (Flag(StoWarn::SbaFlowRateHigh) == 2) Add(FlowLimit("SBA", sources_.BvhMax(WarningResin::Sba)));
      // The polishing limit is multiplied by the unit factor before it is printed; the four limits
      // above are printed as the source returns them.
      if (Flag(StoWarn::MbFlowRateHigh) == 1)
        Add(FlowLimit("MB", sources_.BvhMax(WarningResin::Polishing) * static_cast<double>(settings_.SpecificFlow)));
    }
    AddIf(StoWarn::WbaOrganicLoadHigh, "Organic load on WBA too high !");
    AddIf(StoWarn::WbaRegenRatioLow, "WBA Regeneration ratio below recommended minimum !");
    if (Flag(StoWarn::SacLeakHigh) != 0)
      Add(Softening() ? "Hardness leakage out of SAC higher than requested !"
                      : "Conductivity out of SAC higher than requested !");
    if (Flag(StoWarn::Type2SbaTemperatureWarning) == 1)
      Add("Use of a type 2 strong base anion exchange resin is not recommended at this water temperature !");
    if (Flag(StoWarn::Type2SbaHighRatioWarning) == 1)
      Add("Use of a type 2 strong base anion exchange resin is not recommended to demineralize this high SiO2 + CO2 "
          "ratio feed water !");
    AddIf(StoWarn::UnbalancedAnalysisUsed,
          "Unbalanced feed water analysis accepted by the operator ! Results may be erratic.");
    AddIf(StoWarn::DesignLoopNotSettled,
          "A unit design did not settle within its pass limit ! Its last pass is shown; check the design inputs.");
    AddIf(StoWarn::TrainDesignIncomplete,
          "A duo-bed train design stopped at one of its limits ! Its last pass is shown; check the design "
          "parameters.");
  }

  void MechanicalDesign() {
    if (Flag(StoWarn::VesselDiameterUnrealistic) == 1)
      Add(std::string("Vessel diameter above") + (settings_.Metric ? " 4000 mm" : " 5000 mm (16 feet) ") +
          " is not realistic ! Reducing time between two regenerations and/or changing layout is strongly "
          "recommended.");
    AddIf(StoWarn::SacHeightLow, "Strong Acid Cation resin height below recommended minimum!");
    AddIf(StoWarn::SbaHeightLow, "Strong Base Anion resin height below recommended minimum!");
    AddIf(StoWarn::WacHeightLow, "Weak Acid Cation resin height below recommended minimum!");
    AddIf(StoWarn::WbaHeightLow, "Weak Base Anion resin height below recommended minimum!");
    // Zero and negative classes are skipped here, and a positive class without a text is dropped
    // by Add.
    if (const std::int16_t cls = Flag(StoWarn::FilteredLoadClass); cls > 0) Add(CleaningText(cls));
    AddIf(StoWarn::SbaPressureDropHigh, "Pressure drop through SBA above maximum recommended value !");
  }

  void Regeneration() {
    const std::int16_t state = Flag(StoWarn::SulfuricContactState);
    // State 1 means too long a contact, states from 2 up a step that is too short. State 3 names
    // step 1, state 4 names step 2 and the remaining ones name step 3. Zero or less adds nothing.
    if (state == 1) {
      Add("Sulfuric acid contact time above 1 hour. High risk of CaSO4 precipitation !");
    } else if (state >= 2) {
      const char* step = state == 3 ? "1" : state == 4 ? "2" : "3";
      Add(std::string("Sulfuric acid contact time of step ") + step +
          " too short!... Regeneration steps review strongly recommended.");
    }
  }

  void Polishing() {
    AddIf(StoWarn::MbPressureDropHigh, "Pressure drop through mixed bed above maximum recommended value !");
    AddIf(StoWarn::PolishSac1PressureDropHigh, "Pressure drop through SAC(1) above maximum recommended value !");
    AddIf(StoWarn::PolishSac2PressureDropHigh, "Pressure drop through SAC(2) above maximum recommended value !");
    AddIf(StoWarn::PolishSbaPressureDropHigh, "Pressure drop through SBA above maximum recommended value !");
    const bool condensate = settings_.ProcessCode == core::process::CondensatePolishing;
    // In other processes ProcessDesign() reports these three flags together with their limits, so
    // they are worded here for condensate polishing alone. Any positive code counts.
    if (condensate) {
      if (Flag(StoWarn::SacFlowRateHigh) > 0) Add("Specific flow rate through SAC(1) above maximum recommended value!");
      if (Flag(StoWarn::SbaFlowRateHigh) > 0) Add("Specific flow rate through SBA above maximum recommended value!");
      if (Flag(StoWarn::MbFlowRateHigh) > 0) Add("Specific flow rate through MB above maximum recommended value!");
    }
    // Code 1 blames the first cation vessel, any other non-zero code the mixed bed.
    if (const std::int16_t crud = Flag(StoWarn::PolisherCrudLimited); crud != 0)
      Add(std::string(crud == 1 ? "SAC(1) " : "MB ") +
          "throughput is controlled by the maximum crud filtered load (as Fe)!");
    const std::int16_t limit = Flag(StoWarn::PolisherThroughputLimit);
    if (limit == 1) {
      Add("Polisher throughput is controlled by the maximum SBA capacity to remove SiO2 before breaking");
    } else if (limit == 2) {
      // The same code 2 is worded by process: operating capacity for condensate polishing, organic
      // load for the others.
      Add(std::string("Polisher throughput is controlled by the maximum ") +
          (condensate ? "operating capacity " : "accepted organic load ") + "on SBA.");
    }
  }

  // Moves the list out, so it must be the last call on the collector.
  std::vector<std::string> Take() { return std::move(texts_); }

 private:
  WarningSources& sources_;
  const WarningSettings& settings_;
  std::vector<std::string> texts_;
};

}  // namespace

std::vector<std::string> DesignWarningTexts(WarningKind kind, WarningSources& sources,
                                            const WarningSettings& settings) {
  Collector c(sources, settings);
  // A value outside the four kinds runs no method and yields an empty list.
  switch (kind) {
    case WarningKind::ProcessDesign: c.ProcessDesign(); break;
    case WarningKind::MechanicalDesign: c.MechanicalDesign(); break;
    case WarningKind::Regeneration: c.Regeneration(); break;
    case WarningKind::Polishing: c.Polishing(); break;
  }
  return c.Take();
}

void CollectDesignWarnings(WarningKind kind, WarningReminder& reminder, WarningSources& sources,
                           const WarningSettings& settings, const WarningCollection& collection) {
  // While printing, the texts of successive calls pile up in the reminder, and emptying it is left
  // to the caller.
  if (!collection.PrintReady) reminder.Clear();
  // The whole list is built before the first text is appended, so a source that fails leaves no
  // partial set of this kind in the reminder.
  for (std::string& text : DesignWarningTexts(kind, sources, settings)) reminder.Texts.push_back(std::move(text));
  // With nothing to report the stored flag is left as it was; it is not reset to 0 here. While
  // printing, texts kept from earlier calls are enough to pass this check.
  if (reminder.Texts.empty()) return;
  if (collection.WriteWarnFlag) collection.WriteWarnFlag(StoWarn::WarningsCollected, 1);
  if (collection.PrintReady) return;
  // The texts are handed over by reference and cleared right after, so the callback must have
  // finished with them when it returns.
  if (collection.ShowReminder) collection.ShowReminder(reminder.Texts);
  reminder.Clear();
}

}  // namespace plz::core
