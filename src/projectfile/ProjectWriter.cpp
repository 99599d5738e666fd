/*
 * Turns the current design into the lines of a project file, with Build as the entry point that
 * calls one method per section in the order of the file. Lines are told apart by position, so most
 * sections append through Section, which checks their exact line count, and free places are filled
 * with a placeholder text. Input sections first put their held values back into the input windows
 * and then read the windows, while a DesignKept object shields the design state, warning flags and
 * resin models. Result sections read the sheets as they are shown and encode the cells as scaled
 * numbers. Where such a number would not bring back the shown text, the text itself goes into one
 * of the spare lines.
 */
#include "projectfile/ProjectWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/CalcError.h"
#include "core/CationsToTreat.h"
#include "core/Codes.h"
#include "core/Currency.h"
#include "core/Engineering.h"
#include "core/Files.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/VesselLimits.h"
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
#include "input/ShownCondensate.h"
#include "projectfile/DesignEdits.h"
#include "projectfile/DesignShown.h"
#include "projectfile/InputWindowNames.h"
#include "projectfile/MechanicalShown.h"
#include "projectfile/PolishShown.h"
#include "projectfile/ProjectLayout.h"
#include "projectfile/SummaryShown.h"
#include "projectfile/WasteShown.h"
#include "resins/MixedBedResinModel.h"
#include "resins/NitrateResinModel.h"
#include "resins/PolishCationResinModel.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/ScavengerResinModel.h"
#include "resins/SofteningResinModel.h"
#include "resins/WacResinModel.h"
#include "resins/WbaResinModel.h"
#include "results/PolishResultsCells.h"
#include "results/RegenFormat.h"
#include "results/SheetRules.h"
#include "results/ShownResults.h"
#include "ui/Controls.h"

namespace plz::projectfile {

namespace {
using namespace input_window;

// The shortest text of a number, with the program's decimal separator.
std::string Shortest(double v, const core::NumberSeparators& seps) { return core::DoubleText(v, seps); }

// The input windows that the sections are read back into run their own rules as they are filled
// (a resin list set makes its models again, the resin step forgets its models). A save changes
// nothing of the design: while it lives, the models are set aside, and the design state and the
// warning flags are put back as they were. The currency the feed-water section loads stays.
class DesignKept {
 public:
  // The copy of the state is taken in the initialiser list, before the body touches anything.
  // After Swap the caller's slots hold the default-constructed set and the real models wait in
  // aside_, out of reach of the rules that run while the windows are filled.
  DesignKept(core::DesignState& state, core::WorkingStores& stores, design::ResinSlots& slots)
      : state_(state), stores_(stores), slots_(slots), kept_(state) {
    // Warning records count from 1 and the array from 0, so record 1 goes to place 0 and record
    // 124 to place 123.
    for (std::int16_t r = 1; r <= kLastWarnFlag; ++r) flags_[static_cast<std::size_t>(r - 1)] = stores.ReadWarnFlag(r);
    Swap();
  }
  DesignKept(const DesignKept&) = delete;
  DesignKept& operator=(const DesignKept&) = delete;
  // Runs on every way out of the scope, also when a section throws, so a failed save leaves the
  // design as a finished one does. The second Swap returns the real models; whatever the window
  // rules built in the meantime moves to aside_ and goes with this object.
  ~DesignKept() {
    Swap();
    // The currency has to be taken out before the whole state is overwritten, because the copy in
    // kept_ still holds the one from before the feed-water section loaded its own.
    const core::CurrencyState currency = state_.CurrencyState;
    state_ = kept_;
    state_.CurrencyState = currency;
    for (std::int16_t r = 1; r <= kLastWarnFlag; ++r) {
      const std::int16_t was = flags_[static_cast<std::size_t>(r - 1)];
      // Only the records that differ are written back, so a section that changed no flag costs no
      // store write here.
      if (stores_.ReadWarnFlag(r) != was) stores_.WriteWarnFlag(r, was);
    }
    // Set once more after the flag writes, so that the value from before the save is the last one
    // assigned.
    state_.RunState.Discard = kept_.RunState.Discard;
  }

 private:
  // Upper end of the warning records that are kept. A window rule that changed a record above it
  // would leave its mark after the save, so a new record beyond this number needs the limit
  // raised.
  static constexpr std::int16_t kLastWarnFlag = 124;
  // Its own inverse: the first call sets the models aside and the second brings them back. The
  // slots are listed one by one, so a slot added to ResinSlots needs a line here, or the window
  // rules work on the real model during a save.
  void Swap() {
    std::swap(slots_.Wba, aside_.Wba);
    std::swap(slots_.Wac, aside_.Wac);
    std::swap(slots_.Sba, aside_.Sba);
    std::swap(slots_.Sac, aside_.Sac);
    std::swap(slots_.Polishing, aside_.Polishing);
    std::swap(slots_.Scavenger, aside_.Scavenger);
  }
  core::DesignState& state_;
  core::WorkingStores& stores_;
  design::ResinSlots& slots_;
  const core::DesignState kept_;
  std::array<std::int16_t, kLastWarnFlag> flags_{};
  design::ResinSlots aside_;
};
}  // namespace

// The decimal separator is read from the run state once, here, when the encoder is built. A
// separator changed later in the run state is not looked up again by this writer.
ProjectWriter::ProjectWriter(ui::Ui& ui, results::ResultBook& book, core::InputBook& entries, core::DesignState& state,
                             core::WorkingStores& stores, core::InputSections& inputs, design::DesignRecords& records,
                             design::ResinSlots& slots)
    : ui_(ui),
      book_(book),
      entries_(entries),
      state_(state),
      stores_(stores),
      inputs_(inputs),
      records_(records),
      slots_(slots),
      w_(ui),
      enc_(core::SeparatorsFor(state.RunState.DecimalSeparator)) {}

// Runs the body, which appends to out, and compares the growth with the promised count. Lines
// already in out do not matter, since only the difference is measured. A body that returns early
// is still checked, which is how the one-line form of a section works.
template <class Body>
void ProjectWriter::Section(Lines& out, std::size_t count, Body&& body) {
  const std::size_t before = out.size();
  std::forward<Body>(body)();
  // A section one line too long or too short would shift every line behind it, and each would then
  // be read as its neighbour. The exception stops the save before such a list is returned from
  // Build.
  if (out.size() - before != count) {
    throw std::logic_error("a project section of " + std::to_string(out.size() - before) + " lines instead of " +
                           std::to_string(count));
  }
}

// Fills reserved places, so that a section keeps its length. A count of zero or less adds no line,
// which callers with a computed remainder rely on.
void ProjectWriter::Nothing(Lines& out, int times) {
  for (int k = 0; k < times; ++k) out.emplace_back(kNothing);
}

std::string ProjectWriter::Cell(std::string_view form, std::string_view control, int index) const {
  return enc_.ResultText(w_.Text(form, control, index));
}
double ProjectWriter::Number(const std::string& text) const { return core::ParseNumber(text, enc_.Separators()); }

// One test decides both the length of the polishing input section and that of the polishing
// results, so the two agree within a file. The two polishing processes count even when the layout
// code names no stage.
bool ProjectWriter::HasPolishingStage() const {
  const auto& c = state_.PlantConfig;
  const int p = state_.RunState.ProcessCode;
  return core::layout::HasStage(c.PolishLayout) || c.CationRegenSys == core::regen::WorkingMixedBed ||
         p == core::process::CondensatePolishing || p == core::process::DiPolishing;
}

// Either side is enough: a working mixed bed holds both resins in one vessel, so the plant counts
// as one as soon as the cation or the anion layout says so.
bool ProjectWriter::MixedBed() const {
  return state_.PlantConfig.CationLayout == core::layout::WorkingMixedBed ||
         state_.PlantConfig.AnionLayout == core::layout::WorkingMixedBed;
}

// The order of the calls is the order of the file. An ultrapure-water process takes only the
// reference section from the inputs and then its own branch; the other processes take the full set
// of inputs, one of the two result forms and, where the process has them, the economic data.
std::vector<std::string> ProjectWriter::Build(const SaveHeader& h) {
  Lines out;
  // MultiFeed sets this only when it writes its section and returns early otherwise. Without the
  // reset, a second Build could still report the sources of the one before.
  feedSourcesWritten_ = 0;
  const int process = state_.RunState.ProcessCode;
  Header(out, h);
  {
    // The inner block ends the life of this object before the results are written. EcoData,
    // TrainText and the polishing results look into the resin slots, which hold none of the
    // design's models while it lives.
    const DesignKept kept(state_, stores_, slots_);
    Reference(out);
    if (!IsUpwProcess(process)) {
      Plating(out);
      FeedWater(out);
      Condensate(out);
      PlantParam(out);
      Layout(out);
      WaterQuality(out);
      Regeneration(out);
      Resin(out);
      Polishing(out);
      Existing(out);
    }
  }
  if (IsUpwProcess(process)) {
    UpwBranch(out);
  } else {
    // From here on the real models and the design state are back in place. Moving a result section
    // up into the block would save zero prices and a zero resin type.
    NewParameters(out);
    if (HasDiResults(process)) {
      DiResults(out, h);
    } else {
      DsnResults(out, h);
    }
    if (HasEcoData(process)) EcoData(out);
  }
  MultiFeed(out);
  Tail(out, h);
  return out;
}

// ---- Header ----

std::string ProjectWriter::ProcessDescription() {
  // Builds the text "prefix train - regenerant". A demineralisation plant with a SAC, an SBA, no
  // degasifier and a mixed-bed polisher, regenerated with HCl at 25 degrees in metric units, gives
  // "demineralization: [SAC]-[SBA]-[MB] - HCl-NaOH 25°C".
  const auto& c = state_.PlantConfig;
  const auto& in = state_.PlantInput;
  const int process = state_.RunState.ProcessCode;
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  const std::string acid = c.AcidType == core::acid::Hcl ? "HCl" : "H2SO4";
  const std::string temperature = metric ? Shortest(state_.RegenInput.RegenTempC, enc_.Separators()) + "°C"
                                         : Shortest(state_.RegenInput.RegenTempF, enc_.Separators()) + "°F";
  // The dealkalisation and nitrate cases share this test. A caustic level above zero in either the
  // design record or the record of the existing plant is enough to name NaOH beside the salt.
  const bool caustic = records_.DealkSbaDesign.CausticLevel > 0 || records_.DealkSbaRvp.CausticLevel > 0;
  std::string prefix, train, regen;
  switch (process) {
    case core::process::Softening:
      prefix = "Softening: ";
      train = "[SAC]";
      regen = "NaCl";
      break;
    case core::process::DealkalisationWac:
      prefix = "DeAlkalization: ";
      train = "[WAC]";
      regen = acid;
      break;
    case core::process::DealkalisationSba:
      prefix = "DeAlkalization: ";
      train = "[SBA]";
      regen = caustic ? "NaCl + NaOH" : "NaCl";
      break;
    case core::process::NitrateRemoval:
      prefix = "Nitrate removal: ";
      train = "[SBA]";
      regen = caustic ? "NaCl + NaOH" : "NaCl";
      break;
    case core::process::DealkalisationSoftening:
      prefix = "DeAlk + Softening: ";
      train = c.CationLayout == core::cation_layout::WacSacLayered ? "[WAC SAC]" : "[WAC]-[SAC]";
      regen = acid + " & NaCl";
      break;
    case core::process::SofteningWac:
      prefix = "Softening: ";
      train = "[WAC]";
      regen = acid;
      break;
    case core::process::BrackishSoftening:
      prefix = "Brackish water Softening: ";
      train = "[WAC]";
      regen = acid;
      break;
    case core::process::BoronRemoval:
      prefix = "Boron removal: ";
      train = "[Boron selective resin]";
      // A stored value of zero means neutralisation with soda ash, any other value caustic. The
      // text is joined to the acid without a blank, giving for instance "HCl- Na2CO3".
      regen = acid + (stores_.ReadRegenValue(core::StoRegVa::BoronNaohNeutralization) == 0 ? "- Na2CO3" : "- NaOH");
      break;
    case core::process::UpwFinalLoop:
    case core::process::UpwSilicaBoron:
      prefix = "Polishing: ";
      train = "[MB]";
      regen = "UPW grade";
      break;
    case core::process::CondensatePolishing:
      prefix = "Condensate polish: ";
      // The last branch takes every layout that is neither of the two named ones, so a new
      // condensate layout would be described as the three-column train until it gets a branch of
      // its own.
      train = c.PolishLayout == core::polish_layout::MixedBed      ? "[MB]"
              : c.PolishLayout == core::polish_layout::SacMixedBed ? "[SAC]-[MB]"
                                                                   : "[SAC]-[SBA]-[SAC]";
      regen = acid + "-NaOH ";
      break;
    case core::process::DiPolishing:
      prefix = "DI polishing: ";
      train = c.PolishLayout == core::polish_layout::MixedBed ? "[MB]" : "[SAC]-[SBA]";
      regen = acid + "-NaOH " + temperature;
      break;
    default: {
      // The default case serves several processes. Any code that is neither demineralisation nor
      // RO permeate, and has no case above, is described as electro-plating.
      prefix = process == core::process::Demineralisation ? "demineralization: "
               : process == core::process::RoPermeate     ? "RO polishing: "
                                                          : "Electro-plating: ";
      regen = acid + "-NaOH " + temperature;
      const int an = c.AnionLayout;
      // The last text of this chain, like the one for the anion side, catches each code not named
      // before it. A new layout code therefore needs its own branch, or it appears as the
      // two-chamber form.
      const std::string C = c.CationLayout == core::cation_layout::Wac             ? "[WAC]"
                            : c.CationLayout == core::cation_layout::Sac           ? "[SAC]"
                            : c.CationLayout == core::cation_layout::WacSac        ? "[WAC]-[SAC]"
                            : c.CationLayout == core::cation_layout::WacSacLayered ? "[WAC SAC]"
                                                                                   : "[WAC|SAC]";
      const std::string A = (an == core::anion_layout::Wba || an == core::anion_layout::WbaThenPolisher) ? "[WBA]"
                            : an == core::anion_layout::Sba                                              ? "[SBA]"
                            : an == core::anion_layout::WbaSba                                           ? "[WBA]-[SBA]"
                            : an == core::anion_layout::WbaSbaLayered                                    ? "[WBA SBA]"
                            : an == core::anion_layout::WbaThenLayered ? "[WBA]-[WBA SBA]"
                                                                       : "[WBA|SBA]";
      // Tells whether a strong base column stands behind a degasifier placed before the SBA. Where
      // it is false the train text ends in "-Deg-", with nothing after it.
      const bool sbaAfterDeg = an == core::anion_layout::Sba || an == core::anion_layout::WbaSba ||
                               an == core::anion_layout::WbaSbaLayered || an == core::anion_layout::WbaSbaPlate ||
                               an == core::anion_layout::WbaThenLayered || an == core::layout::LastColumnLine;
      // Puts the degasifier between the right columns. With a SAC, a WBA and SBA pair and the
      // degasifier before the SBA, the parts are "[SAC]", "-[WBA]", "-Deg-" and "[SBA]". With the
      // degasifier before the SAC the argument is not used, since that place exists only between a
      // WAC and a SAC, and the text names both itself.
      auto joined = [&](const std::string& cation) {
        switch (in.DegasifierPos) {
          case core::degasifier::BeforeSac: return std::string("[WAC]-Deg-[SAC]-") + A;
          case core::degasifier::BeforeWba: return cation + "-Deg-" + A;
          case core::degasifier::BeforeSba:
            return cation + (an != core::anion_layout::Sba ? "-[WBA]" : "") + "-Deg-" + (sbaAfterDeg ? "[SBA]" : "");
          default: return cation + "-" + A;
        }
      };
      if (c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed) {
        // This exact text is also the mark that keeps the polisher from being appended below, so
        // the two places have to change together.
        train = "Working MB";
        // Replaces the prefix chosen above, so a working mixed bed reads as demineralisation also
        // when the process is RO permeate or plating.
        prefix = "demineralization: ";
      } else if (c.ScavengerPos == core::scavenger::BehindWac) {
        // A scavenger behind the WAC splits the cation pair, so joined cannot be used: it takes
        // the cation side as one piece.
        const std::string base = "[WAC]-[SCAV]-[SAC]";
        switch (in.DegasifierPos) {
          case core::degasifier::BeforeSac: train = base; break;
          case core::degasifier::BeforeWba: train = base + "-Deg-" + A; break;
          case core::degasifier::BeforeSba:
            train = base + (an != core::anion_layout::Sba ? "-[WBA]" : "") + "-Deg-" + (sbaAfterDeg ? "[SBA]" : "");
            break;
          default: train = base + "-" + A; break;
        }
      } else {
        train = joined(C);
        // A scavenger at the front does not disturb the rest of the train, so it is simply put
        // before the finished text.
        if (c.ScavengerPos == core::scavenger::InFront) train = "[SCAV]-" + train;
      }
      // Appended last, because the polisher stands behind the whole train whatever the degasifier
      // and scavenger did to it. The layouts with a polisher after a WBA share the texts of their
      // plain counterparts.
      if (core::layout::HasStage(c.PolishLayout) && train != "Working MB") {
        const int pl = c.PolishLayout;
        train += "-";
        train += (pl == core::polish_layout::MixedBed || pl == core::polish_layout::MixedBedAfterWba) ? "[MB]"
                 : (pl == core::polish_layout::SacSba || pl == core::polish_layout::SacSbaAfterWba)   ? "[SAC]-[SBA]"
                 : pl == core::polish_layout::Wac                                                     ? "[WAC]"
                                                                                                      : "[SAC]";
      }
      break;
    }
  }
  return prefix + train + " - " + regen;
}

// Thirty-three lines: eleven filled ones, ten reserved, the process keyword with its code, and ten
// reserved again. A new header value has to take the place of a reserved line, otherwise Section
// throws.
void ProjectWriter::Header(Lines& out, const SaveHeader& h) {
  const auto& run = state_.RunState;
  Section(out, kHeaderLines, [&] {
    out.push_back(enc_.Field100(ProcessDescription()));
    out.push_back(enc_.Field30(h.NameRef));
    out.push_back(enc_.Field100(kFormatTag));
    out.push_back(enc_.Field30(core::IsSet(state_.UnitSystem.Metric) ? "Metric" : "US unit"));
    out.push_back(OneLine(h.UserFileDescri));
    // The design type, custom-vessel mode and vessel selection stand this early because they
    // decide the shape of later sections: whether the plant parameters have one line more and
    // whether the existing-plant section has content.
    out.push_back(LineEncoder::Digits(run.DesignType));
    out.push_back(LineEncoder::Digits(run.CustomVesselMode));
    out.push_back(LineEncoder::Digits(run.VesselSelect));
    out.emplace_back(core::IsSet(run.ChangeWater) ? "Change Water" : "Same Water");
    out.emplace_back(core::IsSet(run.Unlocked) ? "Unlock Control" : "Lock Control");
    out.push_back(enc_.Field30(SilicaRisk() == core::silica_risk::AskStepwise ? "DumpStep" : "No Dumpstep"));
    Nothing(out, 10);
    // The keyword is directly followed by the process code, which settles which of the sections
    // after the reference are in the file.
    out.emplace_back("ProcessNum");
    out.push_back(LineEncoder::Digits(run.ProcessCode));
    Nothing(out, 10);
  });
}

// ---- Input sections ----

void ProjectWriter::Reference(Lines& out) {
  // The title line comes first and counts towards the length of the section, as it does in the
  // other sections.
  Section(out, length::Reference, [&] {
    out.emplace_back("REFERENCE");
    // Refilling has to come before Get, which would otherwise return what the window happened to
    // hold. The same order is kept in the other sections that refill their window. An
    // ultrapure-water process skips this step and saves the entries as they stand.
    if (!IsUpwProcess(state_.RunState.ProcessCode)) inputs_.RestoreHeldSection(core::Section::Reference);
    const core::ReferenceInputs reference = entries_.Reference.Get();
    for (const std::string& line : reference.Lines) out.push_back(enc_.Field100(line));
    for (int k = 0; k < 5; ++k) out.push_back(enc_.Field100(kNothing));
    out.push_back(enc_.Printed(reference.EngineeringAddressee));
    out.push_back(enc_.Printed(reference.PlantUserAddressee));
  });
}

// Writes two sections, the sizing inputs and the polishing results. It runs after DesignKept has
// ended and refills no window, so the inputs are the entries as they stand.
void ProjectWriter::UpwBranch(Lines& out) {
  Section(out, length::UpwSizing, [&] {
    out.emplace_back("UPW sizing");
    const core::PlantParamInputs plant = entries_.PlantParam.Get();
    // Fourteen values, 0 to 13. The ordinary plant-parameter section takes only 0 to 8 of the same
    // entries.
    for (int k = 0; k <= 13; ++k) out.push_back(enc_.ScaledText(plant.Value(k)));
    Nothing(out, 5);
    // The resin line is always there, so that the lines after it keep their places.
    out.push_back(OneLine(plant.UpwResin));
    Nothing(out, 5);
  });
  Section(out, length::UpwResults, [&] {
    out.emplace_back("RESULTMB");
    const results::PolishResultsSheet& mb = results::ShownResults(book_).PolishResults();
    // The names are trimmed here, whereas the polishing results of the DI branch save them with a
    // leading blank if they have one.
    for (const std::string& name : mb.ResinNames) out.push_back(OneLine(core::TrimText(name)));
    for (int k = 0; k <= 68; ++k) out.push_back(enc_.ResultText(mb.Cells[k]));
    Nothing(out, 20);
  });
}

// The length depends on the number of load rows, so this method counts for itself instead of going
// through Section. A process without plating gets the title line alone, and its window is not
// refilled.
void ProjectWriter::Plating(Lines& out) {
  if (!IsPlatingProcess(state_.RunState.ProcessCode)) {
    out.emplace_back("ELECTROPLATING");
    return;
  }
  const std::size_t before = out.size();
  out.emplace_back("ELECTROPLATING");
  inputs_.RestoreHeldSection(core::Section::EPlating);
  Nothing(out, 5);
  const core::PlatingInputs plating = entries_.Plating.Get();
  // A negative choice is saved as 0, the same as the first option. The polishing section, in
  // contrast, keeps the two apart.
  out.push_back(enc_.Printed(std::max(0, plating.EntryMode)));
  out.push_back(enc_.Printed(std::max(0, plating.MakeUpAnalysis)));
  for (int k = 0; k < core::PlatingInputs::PlantDataCount; ++k) out.push_back(enc_.ScaledText(plating.PlantData(k)));
  for (int k = 0; k < core::PlatingInputs::LoadCount; ++k) out.push_back(enc_.ScaledText(plating.Load(k)));
  const core::PlatingLoadInputs load = entries_.PlatingLoad.Get();
  const std::string caption = core::TrimText(load.Count);
  const double counted = core::ParseNumber(caption, enc_.Separators());
  // The row count comes from a text box. "12.7" gives 12 rows, "0.5" gives none and "25000" is
  // held at 9999. The cap is applied before the conversion to int, so a huge number cannot
  // overflow it.
  const int rows = counted >= 1 ? static_cast<int>(std::floor(std::min(counted, 9999.0))) : 0;
  // Three outcomes: a usable count is written as digits, an empty box as an empty line, and any
  // other text as "0". Empty and zero thus stay distinct in the file.
  out.push_back(rows >= 1 ? LineEncoder::Digits(rows) : caption.empty() ? std::string() : std::string("0"));
  if (rows >= 1) {
    for (int r = 0; r < rows; ++r) {
      // A count above the items the lists hold gives empty lines.
      const bool held = static_cast<std::size_t>(r) < load.Items.size();
      // The table of member pointers fixes the order of the columns within a row. The length check
      // below counts five lines for each row, so a column added to the table must change that
      // figure too.
      for (std::string core::PlatingLoadItem::*field : core::kPlatingLoadColumns)
        out.push_back(OneLine(held ? load.Items[static_cast<std::size_t>(r)].*field : std::string()));
    }
  } else {
    // Without rows, the places of one row are still filled with empty lines, which gives the
    // section its shortest length of 35 lines.
    for (int k = 0; k < 5; ++k) out.emplace_back();
  }
  Nothing(out, 10);
  // Thirty lines are independent of the rows: title, count, two options, fifteen reserved places
  // and eleven plant and load values. Three rows therefore give 45 lines.
  const std::size_t expected = 30 + static_cast<std::size_t>(rows >= 1 ? 5 * rows : 5);
  if (out.size() - before != expected) throw std::logic_error("the plating section lost its length");
}

void ProjectWriter::FeedWater(Lines& out) {
  Section(out, length::FeedWater, [&] {
    out.emplace_back("FEEDWATER");
    out.emplace_back(core::IsSet(state_.UnitSystem.Metric) ? "0" : "4");
    inputs_.RestoreHeldSection(core::Section::FeedWater);
    namespace Row = core::feed_water::Row;
    namespace Box = core::feed_water::Box;
    const core::FeedWaterInputs feed = entries_.FeedWater.Get();
    out.push_back(OneLine(feed.Origin));
    // Walks the analysis rows from 0 up to and including the total of the anions, so the section
    // length depends on where that row stands in the numbering.
    for (int row = 0; row <= Row::TotalAnions; ++row) out.push_back(enc_.AnalysisText(feed.Value(row)));
    Nothing(out, 4);
    out.push_back(enc_.Printed(feed.OtherCationsMonovalent));
    out.push_back(enc_.Printed(feed.Permeate));
    for (int box = Box::Silica; box <= Box::NonPolar; ++box) out.push_back(enc_.AnalysisText(feed.Condition(box)));
    // The rate must be loaded before it is read in the next step. This is the one change to the
    // design state that outlives the save, because DesignKept carries the currency over.
    core::LoadSelectedCurrency(stores_.StartFolder(), state_.CurrencyState);
    const float rate = static_cast<float>(state_.CurrencyState.Rate);
    // The cost is entered in the selected currency and saved in dollars, so that it does not
    // depend on the currency chosen at reading time. A cost of 1.8 at a rate of 0.9 is saved as 2.
    const double cost = core::ParseNumber(feed.Condition(Box::WaterCost), enc_.Separators());
    // Without a rate the cost cannot be told in dollars: it is saved as unknown.
    out.push_back(rate > 0 ? enc_.Scaled(cost / static_cast<double>(rate)) : std::string("0"));
    out.push_back(enc_.Printed(stores_.ReadWarnFlag(core::StoWarn::FilteredLoadClass)));
    Nothing(out, 8);
  });
}

// Only condensate polishing fills this section; for other processes the title alone marks its
// place. The window is refilled in both cases, before the early return.
void ProjectWriter::Condensate(Lines& out) {
  const bool content = state_.RunState.ProcessCode == core::process::CondensatePolishing;
  Section(out, content ? length::Condensate : 1, [&] {
    out.emplace_back("CONDENSATE");
    inputs_.RestoreHeldSection(core::Section::CondAnal);
    if (!content) return;
    const core::CondensateInputs c = entries_.Condensate.Get();
    for (std::string core::CondensateInputs::*box : core::kCondensateAnalysis) out.push_back(enc_.AnalysisText(c.*box));
    Nothing(out, 9);
    out.push_back(enc_.AnalysisText(c.ChemicalCations));
    out.push_back(enc_.AnalysisText(c.ChemicalAnions));
    Nothing(out, 5);
    // The section has fourteen places for concentrations. With six in the list, eight placeholder
    // lines follow; entries beyond the fourteenth are not saved.
    const int entries = std::min(14, static_cast<int>(c.Concentrations.size()));
    for (int r = 0; r < entries; ++r) out.push_back(enc_.AnalysisText(c.Concentrations[static_cast<std::size_t>(r)]));
    Nothing(out, 14 - entries);
    out.push_back(OneLine(c.Chemical));
    out.push_back(OneLine(c.ChemicalUnit));
  });
}

// A custom-vessel mode adds one line with the chosen vessel list, and the expected length grows
// with it. The header's custom-vessel code tells whether that line is there.
void ProjectWriter::PlantParam(Lines& out) {
  const bool custom = state_.RunState.CustomVesselMode != core::custom_vessels::None;
  Section(out, length::PlantParam + (custom ? 1 : 0), [&] {
    out.emplace_back("PLANTPARAMETER");
    inputs_.RestoreHeldSection(core::Section::PlantParam);
    const core::PlantParamInputs plant = entries_.PlantParam.Get();
    for (int k = 0; k <= 8; ++k) out.push_back(enc_.ScaledText(plant.Value(k)));
    Nothing(out, 5);
    // The degasifier position is taken from the design state, while the values around it come from
    // the window.
    out.push_back(LineEncoder::Digits(state_.PlantInput.DegasifierPos));
    out.push_back(enc_.Printed(std::max(0, plant.FlowEntry)));
    if (custom) out.push_back(OneLine(plant.VesselList));
    Nothing(out, 5);
  });
}

// The layout the plant was designed with, as the last calculation holds it. Put back into the
// window, the system lists' rules would choose their own inert layer over the one held.
core::LayoutInputs ProjectWriter::DesignedLayout() const {
  // If the section has a held record, the held layout is returned without passing through the
  // window; otherwise the window's own choice is used. TrainText and EcoData call this too, after
  // DesignKept has ended, and can do so because it refills no window.
  if (inputs_.HeldSection(core::Section::Layout).Next()) return entries_.Layout.Held();
  return entries_.Layout.Get();
}

// Does not refill its window, unlike its neighbours, but takes the values from DesignedLayout.
void ProjectWriter::Layout(Lines& out) {
  Section(out, length::Layout, [&] {
    out.emplace_back("LAYOUT");
    const core::LayoutInputs r = DesignedLayout();
    for (const std::optional<std::string>* list :
         {&r.CationVessel, &r.CationInert, &r.CationSystem, &r.AnionSystem, &r.AnionInert, &r.AnionVessel, &r.Polishing,
          &r.WacSystem, &r.WbaSystem}) {
      // The lists are told apart by address. The polishing list says "None" when nothing is
      // chosen, the other eight use the general placeholder.
      const std::string none = list == &r.Polishing ? "None" : std::string(kNothing);
      out.push_back(enc_.Field30(list->value_or(none)));
    }
    out.push_back(enc_.Printed(std::max(0, r.Scavenger)));
    out.push_back(enc_.Printed(std::max(0, r.PolishRegeneration)));
    out.push_back(enc_.Printed(r.ReadyToUse));
    Nothing(out, 9);
  });
}

void ProjectWriter::WaterQuality(Lines& out) {
  Section(out, length::WaterQuality, [&] {
    out.emplace_back("WATERQUALITY");
    inputs_.RestoreHeldSection(core::Section::WaterQual);
    const core::QualityInputs q = entries_.Quality.Get();
    // The order of the lines is that of the member-pointer table, so reordering the table changes
    // the file format. The same holds for the polishing limits further down.
    for (std::string core::QualityInputs::*box : core::kQualityRequirements) out.push_back(enc_.ScaledText(q.*box));
    Nothing(out, 9);
    out.push_back(enc_.Printed(q.PredictQuality));
    out.push_back(enc_.Printed(q.PolishAtConductivityBreak));
    out.push_back(enc_.Printed(q.CondensateToDi));
    for (std::string core::QualityInputs::*box : core::kQualityPolishing) out.push_back(enc_.ScaledText(q.*box));
    out.push_back(enc_.Printed(q.RemoveSilicaLeak));
    Nothing(out, 9);
  });
}

void ProjectWriter::Regeneration(Lines& out) {
  Section(out, length::Regeneration, [&] {
    out.emplace_back("REGENERATION");
    inputs_.RestoreHeldSection(core::Section::RegParam);
    const core::RegenInputs r = entries_.Regen.Get();
    // Nine option groups in file order, a negative choice counting as 0. Swapping two entries
    // would pass the length check, yet each would then be read as the other.
    for (int group : {r.Acid, r.CausticTemperature, r.Neutralization, r.RegenerationMode, r.CationCompaction,
                      r.AnionCompaction, r.Rinse, r.RegenerationWater, r.BrineWater})
      out.push_back(enc_.Printed(std::max(0, group)));
    for (const std::string& box : r.Concentrations) out.push_back(enc_.ScaledText(box));
    for (const std::string& box : r.Water) out.push_back(enc_.ScaledText(box));
    Nothing(out, 10);
    // The brine-water choice stands twice in the section, as the ninth group and as this closing
    // line. Both lines count towards the length.
    out.push_back(enc_.Printed(std::max(0, r.BrineWater)));
  });
}

void ProjectWriter::Resin(Lines& out) {
  Section(out, length::Resin, [&] {
    out.emplace_back("RESIN");
    inputs_.RestoreHeldSection(core::Section::Resin);
    const core::ResinInputs r = entries_.Resin.Get();
    // A list without a choice is saved as the placeholder, not as an empty line, so that it can be
    // told from an entry with empty text.
    for (const std::optional<std::string>* list : {&r.Sac, &r.Wac, &r.Sba, &r.Wba, &r.Scavenger})
      out.push_back(enc_.Field30(list->value_or(std::string(kNothing))));
    out.push_back(enc_.Printed(std::max(0, r.SacForm)));
    out.push_back(enc_.Printed(std::max(0, r.SbaForm)));
    Nothing(out, 10);
  });
}

// When the plant has no polishing stage, the section is its title alone. The window is refilled in
// both cases.
void ProjectWriter::Polishing(Lines& out) {
  const bool content = HasPolishingStage();
  Section(out, content ? length::Polishing : 1, [&] {
    out.emplace_back("POLISHING");
    inputs_.RestoreHeldSection(core::Section::Polish);
    if (!content) return;
    const core::PolishInputs polish = entries_.Polish.Get();
    // Both helpers save a negative index as the placeholder, so "nothing chosen" stays different
    // from the first entry, 0. They differ only in how the number is laid out.
    auto listIndex = [&](int k) { return enc_.Field30(k < 0 ? std::string(kNothing) : LineEncoder::Digits(k)); };
    auto option = [&](int k) { return k < 0 ? std::string(kNothing) : enc_.Printed(k); };
    out.push_back(listIndex(polish.ResinPair));
    out.push_back(option(polish.MixedBedMode));
    out.push_back(option(polish.RegenPlace));
    out.push_back(option(polish.CationForm));
    out.push_back(option(polish.AnionForm));
    out.push_back(listIndex(polish.CondensateLayout));
    // A box that holds no value goes through the same encoding as an empty text, so these four
    // lines never carry the placeholder of the lists.
    for (const std::optional<std::string>* box :
         {&polish.SacRunTime, &polish.MixedBedRunTime, &polish.LeakRunTime, &polish.MaxDesignFlow})
      out.push_back(enc_.ScaledText(box->value_or(std::string())));
    out.push_back(listIndex(polish.ReadyToUse));
    out.push_back(listIndex(polish.Scavenger));
    Nothing(out, 7);
    out.push_back(listIndex(polish.RegenSystem));
    out.push_back(enc_.Printed(polish.BufferBeads));
  });
}

void ProjectWriter::Existing(Lines& out) {
  const auto& run = state_.RunState;
  // Vessel data exist only for a plant that is not new and whose vessels are not selected
  // automatically. Otherwise the section is one line.
  const bool content =
      run.DesignType != core::design_type::NewPlant && run.VesselSelect != core::vessel_select::Automatic;
  Section(out, content ? length::Existing : 1, [&] {
    out.emplace_back("EXISTING");
    // With custom vessels the held data are not put back, and the section saves the window's
    // entries as they are.
    if (run.CustomVesselMode == core::custom_vessels::None) inputs_.RestoreHeldSection(core::Section::DataRvp);
    if (!content) return;
    core::ExistingPlantInputs plant = entries_.ExistingPlant.Get();
    // Changes the local copy only; the existing-plant window keeps its own forms.
    if (core::IsSet(run.ChangeWater)) KeepEvaluatedForms(plant);
    // Six lines for each vessel, vessel after vessel. The distributor marks below are grouped the
    // other way round: one kind for all vessels, then the next.
    for (const core::ExistingVesselInputs& v : plant.Vessels) {
      for (const std::string* text :
           {&v.Diameter, &v.Wall, &v.CylindricalHeight, &v.ResinVolume, &v.ResinHeight, &v.Area})
        out.push_back(enc_.ScaledText(*text));
    }
    Nothing(out, 6);
    for (const core::ExistingVesselInputs& v : plant.Vessels) out.push_back(enc_.Printed(v.ImmersedDistributor));
    for (const core::ExistingVesselInputs& v : plant.Vessels) out.push_back(enc_.Printed(v.TopDistributor));
    // Any form other than 0 is saved as 1, a negative one included.
    for (int form : {plant.WacForm, plant.SacForm, plant.WbaForm, plant.SbaForm})
      out.push_back(enc_.Printed(form == 0 ? 0 : 1));
  });
}

// A run with another feed water evaluates the plant just designed, whose existing-plant window
// was never filled: the forms are those its resins were evaluated in, as the reader takes them.
void ProjectWriter::KeepEvaluatedForms(core::ExistingPlantInputs& plant) const {
  const core::PlantConfig& c = state_.PlantConfig;
  // Translates a flag into the position of an option: a set flag is the first option, 0, and a
  // cleared one the second, 1.
  auto member = [](core::Flag first) { return core::IsSet(first) ? 0 : 1; };
  const bool condensate = state_.RunState.ProcessCode == core::process::CondensatePolishing;
  // In these two cases the resins are those of the mixed or polishing bed, so the forms come from
  // the polishing flags. The OH form goes to the SBA place for condensate polishing but to the WAC
  // place for a working mixed bed.
  if (condensate || c.CationRegenSys == core::regen::WorkingMixedBed) {
    plant.SacForm = member(c.PolishHForm);
    (condensate ? plant.SbaForm : plant.WacForm) = member(c.PolishOhForm);
    return;
  }
  // The WAC and WBA forms are left as the window gave them; only the strong resins have flags to
  // copy here.
  plant.SacForm = member(c.CationHForm);
  plant.SbaForm = member(c.AnionOhForm);
}

void ProjectWriter::NewParameters(Lines& out) {
  Section(out, length::NewParameters, [&] {
    out.emplace_back("NEWPARAMETERS");
    for (std::int16_t n = 101; n <= 155; ++n) out.push_back(enc_.Scaled(stores_.ReadRegenValue(n)));
  });
}

// ---- Saved results ----

double SavedSacVolume(const core::DesignState& state, core::WorkingStores& stores,
                      const design::DesignRecords& records) {
  // A DI-water polishing line designs no SAC of a line in front: its record holds nothing computed.
  if (state.RunState.ProcessCode == core::process::DiPolishing) return 0;
  const auto& units = state.UnitSystem;
  // A new plant's volume lies in the working stores, that of an existing plant in its evaluation
  // record. The same unit factor is applied to both, so the caller gets the figure in the units of
  // the design.
  return state.RunState.DesignType == core::design_type::NewPlant
             ? stores.ReadRegenValue(core::StoRegVa::SacResinVolume) * units.ResinVolume
             : static_cast<double>(units.ResinVolume) * records.ResinVolumesRvp.SacVolume;
}

// The limit is in litres, so a US volume is converted first: with 0.0353 cubic feet to the litre,
// 35.3 becomes 1000. A volume exactly at the limit still fits.
bool FileHoldsSacVolume(const core::DesignState& state, double volume) {
  const auto& units = state.UnitSystem;
  const double litres = core::IsSet(units.Metric) ? volume : volume / static_cast<double>(units.LitreToFt3);
  return litres <= core::vessel_limits::kMostResinLitres;
}

// A figure of the estimates with nine decimals, "Nothing" for none.
std::string ProjectWriter::Figure(const std::optional<double>& value) const {
  // An infinite or undefined figure is treated like an absent one, so no such text reaches the
  // file. A value of 0.5 is written as "0.500000000", with the program's decimal separator.
  if (!value || !std::isfinite(*value)) return std::string(kNothing);
  return core::Format(*value, "0.000000000", enc_.Separators());
}

// Takes the code from the record that belongs to the design type. The header and the DI results
// both ask here, so the dump-step line and the code kept in the results describe the same record.
std::int16_t ProjectWriter::SilicaRisk() const {
  return state_.RunState.DesignType == core::design_type::NewPlant ? records_.RegenDesign.SilicaRisk
                                                                   : records_.RegenRvp.SilicaRisk;
}

// The cells of the regeneration flow sheet that the re-format of saved results does not show as
// the calculation did ("10.00" is kept as 10000, which shows "10.0"; a water-blockage "100.0"
// shows "100"), keyed "f<row x columns + column>".
std::vector<ShownCaption> ProjectWriter::UnlikeSavedRegen(const results::RegenFlowSheetView& reg) const {
  namespace col = results::regen_col;
  namespace row = results::regen_row;
  std::vector<ShownCaption> unlike;
  const core::NumberSeparators& seps = enc_.Separators();
  const LineDecoder dec(seps);
  const std::int16_t acid = state_.PlantConfig.AcidType;
  // Plays the whole round trip for one cell: encode as the save does, decode, format again,
  // compare with the shown text. Only a difference is recorded, which keeps the caption line
  // short. Cells that are not numbers are passed over.
  auto add = [&](int r, int c, bool asText) {
    const std::string& cell = reg(r, c);
    if (!core::IsNumeric(cell, seps)) return;
    std::string back;
    try {
      // Water-blockage cells are saved as plain text, so they are tested without the numeric
      // scaling the other cells go through.
      back = asText ? LineDecoder::Trimmed30(OneLine(cell)) : dec.Cell(enc_.ResultText(cell));
      // A decoded "0" is handed to the formatter as an empty cell. The water-blockage texts are
      // exempt and keep their zero.
      if (!asText && back == "0") back.clear();
      // In the remark column, the rows from the acid injection to the third acid step keep a zero
      // when sulfuric acid is used stepwise. Everywhere else the formatter is told not to.
      const bool keepZero =
          c == col::Remark && r >= row::AcidInjection && r <= row::AcidStep3 && acid == core::acid::SulfuricStepwise;
      back = results::FormatRegenCell(back, keepZero, seps);
    } catch (const core::CalcError&) {
      // Only the file's scaling raises here, and the cell's own line goes through it too: the
      // save stops there with its message.
      return;
    }
    // The key joins row and column into one number. In a sheet of ten columns, row 2 and column 3
    // would give "f23". A change in the number of columns therefore changes the meaning of the
    // keys.
    if (back != cell) unlike.push_back({"f" + std::to_string(r * col::Count + c), cell});
  };
  for (int r = 0; r <= row::SecondCausticInjection; ++r) {
    // The same rows as in DiResults, where a remark is written up to row 21 and for row 25. The
    // two conditions must stay alike, or a caption is recorded for a cell that has no line.
    if (r <= 21 || r == 25) add(r, col::Remark, false);
    for (int c : {col::FlowRate, col::Velocity, col::Duration, col::Volume}) add(r, c, false);
  }
  if (reg.Row26Shown || reg.Row27Shown) {
    for (int r : results::kWaterBlockageRows) {
      for (int c : results::kWaterBlockageColumns) add(r, c, true);
    }
  }
  return unlike;
}

// The volumes the engineer tuned and the chemical amounts kept with them: the design the results
// show is calculated again on them after a reopen.
TunedRecords ProjectWriter::Tuning() const {
  namespace C = core::StoCusPz;
  namespace R = core::StoRegVa;
  TunedRecords tuned;
  for (std::int16_t record :
       {C::TuneScavengerVolume, C::TuneWacVolume, C::TuneSacVolume, C::TuneWbaVolume, C::TuneSbaVolume}) {
    // Only a volume above zero counts as tuned, so an untouched record leaves no trace in the
    // file.
    if (const double v = stores_.ReadCustomValue(record); v > 0) tuned.Custom.emplace_back(record, v);
  }
  // Without a tuned volume nothing else is kept, even if the flag for the chemical amounts is set,
  // since the amounts belong to the tuned volumes.
  if (tuned.Custom.empty()) return tuned;
  // The flag is saved together with its four amounts. These are written whatever their value, zero
  // included, so the set is complete whenever the flag is present.
  if (stores_.ReadCustomValue(C::KeepChemicalAmounts) == 1) {
    tuned.Custom.emplace_back(C::KeepChemicalAmounts, 1);
    for (std::int16_t record : {R::AcidAmount, R::NaohAmount, R::NaclAmount, R::SoftWacAcidAmount})
      tuned.Regen.emplace_back(record, stores_.ReadRegenValue(record));
  }
  return tuned;
}

// Writes the result sections of a demineralisation-type process in a row: design, sizes,
// regeneration, summary, polishing, external vessels and waste. Each has its own length check, so
// a failure points to the section that caused it.
void ProjectWriter::DiResults(Lines& out, const SaveHeader& h) {
  Section(out, length::DiDesign, [&] {
    out.emplace_back("DESIGN_RESULT");
    out.emplace_back("DI");
    const results::ShownResults shown(book_);
    // The design sheet has to be loaded before it is read, because the names and cells below are
    // taken from it as they stand.
    shown.LoadWindow(results::page::Design);
    const results::DesignSheet& design = shown.Design();
    for (const std::string& name : design.Names) out.push_back(OneLine(name));
    for (const std::string& cell : design.Cells) out.push_back(enc_.Field30(enc_.ResultText(cell)));
    // The first lines of the padding keep what the reports read besides the windows.
    const results::SavedOutletFigures& f = h.Outlet;
    for (const auto* figure : {&f.Conductivity, &f.SilicaLeak, &f.SbaOrganics, &f.WbaOrganics, &f.PolishOrganics})
      out.push_back(Figure(*figure));
    // The figures around this line are recognised by position alone, and one without a value still
    // takes a line. A new one can only go into a place that is still a placeholder, never in
    // between.
    out.push_back(WarningFlagsLine(h.WarningFlags));
    out.push_back(Figure(f.WbaArea));
    out.push_back(Figure(f.ThoroughfareNaoh));
    out.push_back(Figure(f.EndConductivity));
    out.push_back(Figure(f.SbaBaseVolume));
    // The header's dump-step line cannot tell a caustic in two steps from none: that code is kept here.
    const std::int16_t risk = SilicaRisk();
    out.push_back(risk == core::silica_risk::TwoSteps ? LineEncoder::Digits(risk) : std::string(kNothing));
    out.push_back(Figure(f.EndSilica));
    for (const auto* figure :
         {&f.AcidStep2Concentration, &f.AcidStep3Concentration, &f.AcidStepSacVolume, &f.AcidStepBasis})
      out.push_back(Figure(*figure));
    const auto& units = state_.UnitSystem;
    const double v = SavedSacVolume(state_, stores_, records_);
    if (core::IsSet(units.Metric)) {
      // The metric volume is multiplied by 1000 before rounding, so 1.2 enters the rounding as
      // 1200, and is written as a whole number without thousands separators.
      out.push_back(core::Format(core::RoundUpTo25(v * 1000.0, true), "###0", enc_.Separators()));
    } else {
      // The report prints the volume whole: a volume just under a half stays under it.
      out.push_back(enc_.ScaledShownAlike(v, "#,###,##0"));
    }
  });
  Section(out, length::DiSize, [&] {
    out.emplace_back("RESULTSIZE");
    const results::MechanicalSheet& size = results::ShownResults(book_).Mechanical();
    for (const std::string& cell : size.Cells) out.push_back(enc_.Field30(enc_.ResultText(cell)));
    // Sits on the first line behind the cells, followed by the captions of the design sheet. With
    // the eighteen placeholders, the tail of this section is twenty lines.
    out.push_back(ShownCaptionsLine(UnlikeSavedMechanical(size, enc_)));
    // The design section is full: the performance captions its thousandths lose are kept here.
    out.push_back(ShownCaptionsLine(UnlikeSavedDesign(results::ShownResults(book_).Design(), enc_)));
    Nothing(out, 18);
  });
  Section(out, length::DiRegen, [&] {
    out.emplace_back("RESULTREG");
    namespace col = results::regen_col;
    const results::RegenFlowSheetView& reg = results::ShownResults(book_).RegenFlowSheet();
    auto cell = [&](int r, int c) { return enc_.ResultText(reg(r, c)); };
    // Rows differ in their number of lines: rows 0 to 20 and row 25 give eight, row 21 gives seven
    // because it has no remark unit, and the others give six. Changing a condition here moves all
    // later lines of the section.
    for (int r = 0; r <= results::regen_row::SecondCausticInjection; ++r) {
      out.push_back(cell(r, col::StepName));
      if (r <= 21 || r == 25) out.push_back(cell(r, col::Remark));
      if (r <= 20 || r == 25) out.push_back(cell(r, col::RemarkUnit));
      out.push_back(cell(r, col::FlowRate));
      out.push_back(cell(r, col::Velocity));
      out.push_back(cell(r, col::Duration));
      out.push_back(OneLine(reg(r, col::WaterKind)));
      out.push_back(cell(r, col::Volume));
    }
    // Ties the constant to the two tables that the loops below walk. If a table grows, the build
    // fails here instead of the padding being computed wrongly.
    static_assert(std::size(results::kWaterBlockageRows) * std::size(results::kWaterBlockageColumns) ==
                  kWaterBlockageLines);
    // The water-blockage rows, as shown, on the first padding lines (older files keep none).
    if (reg.Row26Shown || reg.Row27Shown) {
      // The tag tells a filled block from plain padding. Tag, cells and remaining placeholders
      // together make 25 lines, the same as the empty form.
      out.emplace_back(kWaterBlockageTag);
      for (int r : results::kWaterBlockageRows) {
        for (int c : results::kWaterBlockageColumns) out.push_back(OneLine(reg(r, c)));
      }
      Nothing(out, 25 - 1 - kWaterBlockageLines);
    } else {
      Nothing(out, 25);
    }
    for (const std::string& dosage : reg.StepDosage) out.push_back(enc_.ResultText(dosage));
    out.push_back(ShownCaptionsLine(UnlikeSavedRegen(reg)));
    // The changes the next calculation with the same parameters takes (older files: "Nothing").
    out.push_back(DesignEditsLine(GatherDesignEdits(state_, stores_, ui_)));
    Nothing(out, 8);
  });
  Section(out, length::DiNeutral, [&] {
    out.emplace_back("RESULTNEUTRAL");
    const results::RegenSummarySheet& summary = results::ShownResults(book_).RegenSummary();
    for (int i = 0; i <= results::summary_time::TotalWater; ++i) out.push_back(enc_.ResultText(summary.Times[i]));
    for (const std::string& cell : summary.Balance) out.push_back(enc_.ResultText(cell));
    out.push_back(ShownCaptionsLine(UnlikeSavedSummary(summary, enc_)));
    // The waste section is full: the captions its saved numbers do not bring back are kept here.
    const WasteCellForm wasteForm{false, state_.RunState.ProcessCode, core::IsSet(state_.UnitSystem.Metric)};
    out.push_back(ShownCaptionsLine(UnlikeSavedWaste(results::ShownResults(book_).Waste(), wasteForm, enc_)));
    Nothing(out, 17);
    // The tuned records take the last line of the section, behind the placeholders.
    out.push_back(TunedRecordsLine(Tuning()));
  });
  const bool polish = HasPolishingStage();
  Section(out, polish ? length::DiPolish : length::DiNoPolish, [&] {
    out.emplace_back("RESULTMB");
    if (polish) {
      const results::PolishResultsSheet& mb = results::ShownResults(book_).PolishResults();
      // The names as shown: a name whose grade is empty begins with the blank that joins them.
      for (const std::string& name : mb.ResinNames) out.push_back(OneLine(name));
      // Cells 0 to 68, 69 lines, the same range the ultrapure-water branch writes.
      for (int i = 0; i <= 68; ++i) out.push_back(enc_.ResultText(mb.Cells[i]));
      out.push_back(OneLine(mb.RowCaptions[results::polish_row::SilicaLoad]));
      out.push_back(OneLine(mb.RowCaptions[results::polish_row::PressureDrop]));
      std::vector<ShownCaption> shown = UnlikeSavedPolish(mb, enc_);
      // The print works out the single polisher's bed height from its vessel area, and a WAC's
      // from its swelling too, which no cell keeps in full.
      if (results::ShowsSingleCationPolisher(state_)) {
        // Area and swelling are added to the caption list instead of getting lines of their own,
        // so the section length stays the same with and without them. The swelling is added only
        // for a WAC polisher whose model is present in the slot.
        AddPolishArea(shown, records_.PolishDesign.VesselArea);
        const resins::CationResinModel* polisher = slots_.Polishing.Cation();
        if (state_.PlantConfig.PolishLayout == core::polish_layout::Wac && polisher != nullptr)
          AddPolishSwelling(shown, polisher->SwellinG);
      }
      out.push_back(ShownCaptionsLine(shown));
      Nothing(out, 17);
      out.emplace_back("RESULTREGMB");
      const results::PolishRegenSheet& regen = results::ShownResults(book_).PolishRegen();
      // Seven lines for each step: the name as text, then six encoded cells.
      for (const results::PolishRegenRow& row : regen.Rows) {
        out.push_back(OneLine(row.Name));
        for (const std::string* cell : {&row.Value, &row.Flow, &row.Velocity, &row.Duration, &row.Water, &row.Volume})
          out.push_back(enc_.ResultText(*cell));
      }
      out.push_back(ShownCaptionsLine(UnlikeSavedPolishRegen(regen, enc_)));
      Nothing(out, 19);
      for (int i = 0; i <= results::polish_regen_summary::StockVolume; ++i)
        out.push_back(enc_.ResultText(regen.Summary[static_cast<std::size_t>(i)]));
      Nothing(out, 10);
      for (const std::string& unit : regen.Unit) out.push_back(enc_.ResultText(unit));
      Nothing(out, 10);
      for (const std::string* unit : {&regen.ExcessUnit, &regen.ChemicalUnit, &regen.StockUnit})
        out.push_back(OneLine(*unit));
      Nothing(out, 10);
    }
    // The detailed report prints the saved run time to a tenth: saved so that it prints the tenth
    // the calculation printed.
    out.push_back(enc_.ScaledShownAlike(state_.PlantInput.RunTime, "#,##0.0"));
  });
  Section(out, length::SizeExternal, [&] {
    out.emplace_back("SIZE EXTERNAL");
    const input::ShownCondensate shown(ui_);
    // External vessels exist only with the first regeneration place. Otherwise nine placeholders
    // are written, so vessels times columns has to come to nine for the two branches to match.
    if (entries_.Polish.Get().RegenPlace == 0) {
      const input::ExternalVesselView& vessels = shown.ExternalVessels();
      for (int v = 0; v < input::ext_vessel::Count; ++v) {
        for (int k = 0; k < input::ext_col::Count; ++k) out.push_back(enc_.ResultText(vessels(v, k)));
      }
    } else {
      Nothing(out, 9);
    }
    // The rows as the window shows them; never opened, it shows the design's own leak case (and
    // so does the print). Loading it here unseen would save empty rows instead.
    input::CondenserLeakView designCase;
    if (state_.RunState.ProcessCode == core::process::CondensatePolishing && state_.PlantInput.CondenserLeakTds > 0)
      input::WriteDesignLeakCase(state_.PlantInput, enc_.Separators(), designCase);
    const input::CondenserLeakView* loaded = shown.LoadedLeak();
    // A leak window that has been loaded takes precedence. Otherwise the design case is used,
    // which stays as constructed unless the process is condensate polishing with a leak salinity
    // above zero.
    const input::CondenserLeakView& leak = loaded != nullptr ? *loaded : designCase;
    for (int i = 0; i < input::CondenserLeakView::kRows; ++i) {
      out.push_back(enc_.ResultText(leak.Flow[i]));
      out.push_back(enc_.ResultText(leak.Capacity[i]));
    }
  });
  Section(out, length::WasteCompo, [&] {
    out.emplace_back("WASTE COMPO");
    const results::WasteSheet& waste = results::ShownResults(book_).Waste();
    // Low and high figure of a row stand next to each other, not in two blocks.
    for (int i = 0; i < results::waste_row::Count; ++i) {
      out.push_back(enc_.ResultText(waste.Low[i]));
      out.push_back(enc_.ResultText(waste.High[i]));
    }
  });
}

// The numeric cells of the single-line results that their saved numbers do not bring back in
// the re-format of saved results ("10.00" is kept as 10000, which shows "10.0"), keyed
// "c<column>.<cell>" and "v<column>.<vessel row>".
std::vector<ShownCaption> ProjectWriter::UnlikeSaved(const results::SingleLineSheet& dsn) const {
  const core::NumberSeparators& seps = enc_.Separators();
  const LineDecoder dec(seps);
  std::vector<ShownCaption> unlike;
  // The same round trip as for the regeneration sheet, with the formatter of the single-line
  // results. The flag whole is passed on for the volume row, which is formatted differently from
  // the others.
  auto add = [&](char kind, std::size_t col, std::size_t i, const std::string& cell, bool whole) {
    if (!core::IsNumeric(cell, seps)) return;
    std::string back;
    try {
      back = results::SingleLineCellText(dec.Cell(enc_.ResultText(cell)), whole, false, seps);
    } catch (const core::CalcError&) {
      // Only the file's scaling raises here, and the cell's own line goes through it too: the
      // save stops there with its message.
      return;
    }
    // Column first, then the position in it: cell 5 of column 2 gets the key "c2.5", and row 1 of
    // vessel column 0 the key "v0.1".
    if (back != cell) unlike.push_back({kind + std::to_string(col) + "." + std::to_string(i), cell});
  };
  for (std::size_t col = 0; col < dsn.Cells.size(); ++col) {
    const int volume = results::DsnCell(results::dsn_row::Volume, static_cast<int>(col));
    for (std::size_t i = 0; i < dsn.Cells[col].size(); ++i)
      add('c', col, i, dsn.Cells[col][i], static_cast<int>(i) == volume);
  }
  for (std::size_t col = 0; col < dsn.Vessels.size(); ++col) {
    for (std::size_t i = 0; i < dsn.Vessels[col].size(); ++i) add('v', col, i, dsn.Vessels[col][i], false);
  }
  return unlike;
}

// Design and regeneration results of the single-line processes form one section with one length,
// although a second title stands in the middle. A line too many in the first half can thus be
// hidden by one too few in the second.
void ProjectWriter::DsnResults(Lines& out, const SaveHeader& h) {
  Section(out, length::Dsn, [&] {
    out.emplace_back("DESIGN_RESULT");
    out.emplace_back("DSN");
    const results::ShownResults shown(book_);
    shown.LoadWindow(results::page::SingleLine);
    const results::SingleLineSheet& dsn = shown.SingleLine();
    for (const auto& column : dsn.Cells) {
      for (const std::string& cell : column) out.push_back(enc_.ResultText(cell));
    }
    // Leaks, captions and tuned records use places that would otherwise be padding. Each such line
    // is always written, so the vessel rows behind them do not move.
    out.push_back(WarningFlagsLine(h.WarningFlags));
    out.push_back(Figure(h.Outlet.HardnessLeak));
    out.push_back(Figure(h.Outlet.NitrateLeak));
    out.push_back(ShownCaptionsLine(UnlikeSaved(dsn)));
    Nothing(out, 14);
    for (const auto& column : dsn.Vessels) {
      for (const std::string& cell : column) out.push_back(enc_.ResultText(cell));
    }
    Nothing(out, 11);
    out.push_back(TunedRecordsLine(Tuning()));
    out.emplace_back("RESULTRDSNREG");
    // The regeneration values are on another page, which needs its own load before the sheet is
    // read.
    shown.LoadWindow(results::page::SingleLineRegen);
    const results::SingleLineRegenSheet& regen = shown.SingleLineRegen();
    for (const std::string& name : regen.Names) out.push_back(OneLine(name));
    Nothing(out, 11);
    for (int i = 0; i <= 1; ++i) out.push_back(enc_.ResultText(regen.Concentrations[i]));
    namespace regen_cell = results::dsn_regen_cell;
    // Step cells are written as one run, all columns of a step before the next step. The two
    // totals are in the same array but follow separately, after fifteen placeholders.
    for (int i = 0; i < regen_cell::Steps * results::dsn_regen_col::Count; ++i)
      out.push_back(enc_.ResultText(regen.Cells[i]));
    Nothing(out, 15);
    for (int i : {regen_cell::TotalMinutes, regen_cell::TotalVolume}) out.push_back(enc_.ResultText(regen.Cells[i]));
    for (const std::string& high : regen.High) out.push_back(enc_.ResultText(high));
    for (const std::string& low : regen.Low) out.push_back(enc_.ResultText(low));
    // The captions of the waste cells their saved numbers do not bring back.
    const WasteCellForm wasteForm{true, state_.RunState.ProcessCode, core::IsSet(state_.UnitSystem.Metric)};
    out.push_back(ShownCaptionsLine(UnlikeSavedDsnWaste(regen, wasteForm, enc_)));
    // The changes the next calculation with the same parameters takes (older files: "Nothing").
    out.push_back(DesignEditsLine(GatherDesignEdits(state_, stores_, ui_)));
    // The captions of the step cells their saved numbers do not bring back (older files: "Nothing").
    out.push_back(ShownCaptionsLine(UnlikeSavedDsnRegen(regen, enc_)));
    Nothing(out, 6);
  });
}

// ---- Closing sections ----

std::string ProjectWriter::TrainText() {
  // Unlike the description in the header, this uses the vessel texts of the layout and adds the
  // SBA type. Vessel texts X and Y with type 1 and no degasifier give "X-Y1".
  const auto& c = state_.PlantConfig;
  if (MixedBed()) return "mixed bed";
  const core::LayoutInputs layout = DesignedLayout();
  const std::string C = layout.CationVessel.value_or("");
  const std::string A = layout.AnionVessel.value_or("");
  // Stays 0 when the slot holds neither of the two models, and the digit 0 is then appended to the
  // text.
  int type = 0;
  if (auto* sba = slots_.Sba.As<resins::SbaResinModel>()) type = sba->TypeSBA;
  else if (auto* nitrate = slots_.Sba.As<resins::NitrateResinModel>()) type = nitrate->TypeSBA;
  const std::string digit = std::to_string(type);
  const int an = c.AnionLayout;
  switch (state_.PlantInput.DegasifierPos) {
    case core::degasifier::BeforeSac: return "[WAC]-Deg-[SAC]-" + A;
    case core::degasifier::BeforeWba:
      // Relies on the order of the layout codes: those from the plain SBA upwards get the type
      // digit, the plain WBA below it gets none.
      return an >= core::anion_layout::Sba ? C + "-Deg-" + A + enc_.Printed(type) : C + "-Deg-" + A;
    case core::degasifier::BeforeSba:
      if (an == core::anion_layout::Wba) return C + "-[WBA]" + "-Deg-";
      if (an == core::anion_layout::Sba) return C + "-Deg-" + "[SBA]" + digit;
      if (core::layout::IsTrain(an)) return C + "-[WBA]" + "-Deg-" + "[SBA]" + digit;
      return std::string(kNothing);
    default:
      if (an == core::anion_layout::Wba) return C + "-" + A;
      if (an >= core::anion_layout::Sba) return C + "-" + A + digit;
      return std::string(kNothing);
  }
}

void ProjectWriter::EcoData(Lines& out) {
  const auto& c = state_.PlantConfig;
  const auto& in = state_.PlantInput;
  // A working mixed bed has its figures on the polishing sheets, other plants on the design and
  // summary sheets. The branches that depend on this write equally many lines, which keeps the
  // section length the same.
  const bool mb = MixedBed();
  const results::PolishResultsSheet& mbView = results::ShownResults(book_).PolishResults();
  namespace prow = results::polish_row;
  namespace pcol = results::polish_col;
  const results::PolishRegenSheet& mbRegen = results::ShownResults(book_).PolishRegen();
  namespace regen_summary = results::polish_regen_summary;
  namespace summary_time = results::summary_time;
  const results::RegenSummarySheet& summary = results::ShownResults(book_).RegenSummary();
  auto scaled = [&](double v) { return enc_.Scaled(v); };
  Section(out, length::EcoData, [&] {
    out.emplace_back("ECODATA");
    for (int code : {c.CationRegenSys, c.WacRegenSys, c.AnionRegenSys, c.WbaRegenSys, c.CationLayout, c.AnionLayout})
      out.push_back(enc_.Printed(code));
    out.push_back(OneLine(TrainText()));
    const core::LayoutInputs layout = DesignedLayout();
    // The cation system is written twice, with the line counts between the two, so it is encoded
    // once and reused.
    const std::string sysCat = OneLine(layout.CationSystem.value_or(""));
    out.push_back(sysCat);
    out.push_back(Shortest(in.Lines, enc_.Separators()));
    out.push_back(Shortest(in.LinesInService, enc_.Separators()));
    out.push_back(sysCat);
    out.push_back(c.CationLayout == core::cation_layout::WacSac
                      ? OneLine(layout.WacSystem.value_or(std::string(kNothing)))
                      : std::string(kNothing));
    out.push_back(OneLine(layout.AnionSystem.value_or("")));
    // Layouts with a separate WBA column. The layered and two-chamber forms are not among them, as
    // their WBA shares a vessel with the SBA, and they get the placeholder.
    const bool wba = c.AnionLayout == core::anion_layout::Wba || c.AnionLayout == core::anion_layout::WbaSba ||
                     c.AnionLayout == core::anion_layout::WbaThenLayered;
    out.push_back(wba ? OneLine(layout.WbaSystem.value_or(std::string(kNothing))) : std::string(kNothing));
    Nothing(out, 6);
    // The volumes of the performance results (the window loaded, as reading a cell loads it).
    auto design = [&](int row, int col) {
      const results::ShownResults shown(book_);
      shown.LoadWindow(results::page::Design);
      return Number(shown.Design()(row, col));
    };
    namespace drow = results::design_row;
    namespace dcol = results::column;
    out.push_back(mb ? "0" : scaled(design(drow::Volume, dcol::Wac)));
    // For a mixed bed the left column of the polishing sheet supplies the cation resin and the
    // right one the anion resin; the weak resins are saved as zero.
    out.push_back(scaled(mb ? Number(mbView(prow::VolumePerVessel, pcol::Left)) : design(drow::Volume, dcol::Sac)));
    // The second WBA column is added only for a plant that is not new; for a new plant the first
    // column alone counts.
    out.push_back(
        mb ? "0"
           : scaled(design(drow::Volume, dcol::Wba) + (state_.RunState.DesignType == core::design_type::NewPlant
                                                           ? 0.0
                                                           : design(drow::Volume, dcol::SecondWba))));
    out.push_back(scaled(mb ? Number(mbView(prow::VolumePerVessel, pcol::Right)) : design(drow::Volume, dcol::Sba)));
    double inert = 0;
    const results::MechanicalSheet& size = results::ShownResults(book_).Mechanical();
    // Sums over consecutive column numbers from WAC to SBA, so a column inserted between them
    // would join the sum.
    for (int col = results::size_col::Wac; col <= results::size_col::Sba; ++col)
      inert += Number(size(results::size_row::InertVolume, col));
    out.push_back(scaled(inert));
    if (state_.RunState.DesignType == core::design_type::NewPlant) {
      out.push_back(scaled(in.NetFlow * in.RunTime * state_.UnitSystem.MinutesUs));
      out.push_back(scaled(in.RunTime));
    } else {
      // The function wants a place for the index of the smallest value. Only the value itself is
      // saved here.
      std::int16_t winner = 0;
      double a = stores_.ReadRegenValue(81), b = stores_.ReadRegenValue(82), d = stores_.ReadRegenValue(83),
             e = stores_.ReadRegenValue(84), f = 1e11;
      out.push_back(scaled(core::PickSmallestOfFive(a, b, d, e, f, winner)));
      double t1 = stores_.ReadRegenValue(87), t2 = stores_.ReadRegenValue(88), t3 = stores_.ReadRegenValue(89),
             t4 = stores_.ReadRegenValue(90), t5 = stores_.ReadRegenValue(90) + 50;
      out.push_back(scaled(core::PickSmallestOfFive(t1, t2, t3, t4, t5, winner)));
    }
    // The first acid option is saved as 1 and anything else, including no choice, as 2.
    out.emplace_back(entries_.Regen.Get().Acid == 0 ? "1" : "2");
    if (mb) {
      out.push_back(scaled(Number(mbView(prow::RegenerantAmount, pcol::Left))));
      out.push_back(scaled(Number(mbView(prow::RegenerantAmount, pcol::Right))));
      out.push_back(scaled(Number(mbRegen.Summary[regen_summary::DeminWater])));
      out.push_back(scaled(Number(mbRegen.Summary[regen_summary::DecatWater])));
      out.push_back(scaled(Number(mbRegen.Summary[regen_summary::RawWater])));
    } else {
      // When several columns share a regenerant, the figure of the pair is taken instead of that
      // of one column. The caustic below follows the same rule.
      const int acid = core::layout::IsTrain(c.CationLayout) ? dcol::CationPair : dcol::Sac;
      out.push_back(scaled(design(drow::ChemicalAmount, acid)));
      const int naoh = c.AnionLayout == core::anion_layout::Wba ? dcol::Wba
                       : core::layout::IsTrain(c.AnionLayout)   ? dcol::AnionPair
                                                                : dcol::Sba;
      out.push_back(scaled(design(drow::ChemicalAmount, naoh)));
      for (int i : {summary_time::DeminWater, summary_time::DecatWater, summary_time::RawWater})
        out.push_back(scaled(Number(summary.Times[i])));
    }
    Nothing(out, 10);
    // Price records of the resin models; an empty slot gives "0" and keeps the line.
    auto price = [&](bool wanted, double record) {
      return wanted && record != 0 ? enc_.Printed(static_cast<int>(record)) : std::string("0");
    };
    const bool regenerableMb = c.CationRegenSys == core::regen::WorkingMixedBed && !core::IsSet(c.ReadyToUse);
    const auto* mixed = slots_.Polishing.As<resins::MixedBedResinModel>();
    double wac = 0, sac = 0, wbaPrice = 0, sba = 0;
    // A slot can hold different kinds of model depending on the process, so the possible ones are
    // tried in turn. If none fits, the price stays 0.
    if (auto* m = slots_.Wac.As<resins::WacResinModel>()) wac = m->PriceWAC;
    else if (auto* p = slots_.Wac.As<resins::PolishCationResinModel>()) wac = p->PriceWAC;
    if (auto* m = slots_.Sac.As<resins::SacResinModel>()) sac = m->PriceSAC;
    else if (auto* s = slots_.Sac.As<resins::SofteningResinModel>()) sac = s->PriceSAC;
    if (auto* m = slots_.Wba.As<resins::WbaResinModel>()) wbaPrice = m->PriceWBA;
    if (auto* m = slots_.Sba.As<resins::SbaResinModel>()) sba = m->PriceSBA;
    else if (auto* n = slots_.Sba.As<resins::NitrateResinModel>()) sba = n->PriceSBA;
    else if (auto* s = slots_.Sba.As<resins::ScavengerResinModel>()) sba = s->PriceSBA;
    const int cl = c.CationLayout, al = c.AnionLayout;
    out.push_back(price(cl == core::cation_layout::Wac || core::layout::IsTrain(cl), wac));
    // Without a strong column the place goes to the cation share of a mixed bed that is
    // regenerated on site. The second argument is evaluated in any case, so the pointer is tested
    // there again.
    out.push_back(core::layout::HasStrongColumn(cl) ? price(true, sac)
                                                    : price(regenerableMb && mixed, mixed ? mixed->PriceSACMB : 0));
    out.push_back(
        price(al != core::anion_layout::None && al != core::anion_layout::Sba && al != core::layout::WorkingMixedBed,
              wbaPrice));
    out.push_back(core::layout::HasStrongColumn(al) ? price(true, sba)
                                                    : price(regenerableMb && mixed, mixed ? mixed->PriceSBAMB : 0));
    // A constant line that does not depend on the design but still holds its place.
    out.emplace_back("2000");
    out.push_back(scaled(mb ? Number(mbRegen.Summary[regen_summary::TotalTime])
                            : Number(summary.Times[summary_time::TotalTime])));
    const double conc = state_.UnitSystem.Concentration;
    // A concentration factor of zero would make the quotient infinite or undefined, so zero is
    // saved instead.
    out.push_back(scaled(conc != 0 ? core::CationsToTreat(state_) / conc : 0.0));
    Nothing(out, 10);
  });
}

void ProjectWriter::MultiFeed(Lines& out) {
  // Without a counted source the section is left out altogether, title included, so it has no
  // placeholder form.
  const int n = stores_.ReadWarnFlag(core::StoWarn::SourceCount);
  if (n < 1) return;
  // Only the sources whose files exist: a missing one is left out and the count says so.
  std::vector<std::vector<std::string>> sources;
  // Source files are numbered from 1 and at most 99 are looked at, whatever the stored count says.
  for (int k = 1; k <= n && k <= 99; ++k) {
    const auto path = core::FindFileNoCase(stores_.StartFolder(), "Source" + std::to_string(k) + ".txt");
    if (!path) continue;
    std::vector<std::string> lines;
    try {
      core::TextFileReader in(*path);
      std::string last;
      // Each source gives the same number of lines. Past the end of a short file the last line
      // read is used again: after three lines, the fourth and later places repeat the third.
      for (int i = 0; i < length::FeedSource; ++i) {
        if (!in.AtEnd()) last = in.ReadLine();
        lines.push_back(enc_.Scaled(core::ParseNumber(CutChars(last, 30), enc_.Separators())));
      }
    } catch (const std::exception&) {
      // A source that fails while being read is dropped whole, since its lines are only added to
      // the list after the loop has finished.
      continue;
    }
    sources.push_back(std::move(lines));
  }
  if (sources.empty()) return;
  out.emplace_back("MULTIFEED");
  // The count comes from the sources actually gathered. With three counted and one file absent,
  // the line says 2 and two blocks follow.
  out.push_back(enc_.Printed(static_cast<int>(sources.size())));
  for (const auto& s : sources) out.insert(out.end(), s.begin(), s.end());
  feedSourcesWritten_ = n;
}

// Closes the file with one line or three. The keyword and the master file's name appear only for a
// run with changed water, so nothing of fixed position can follow them.
void ProjectWriter::Tail(Lines& out, const SaveHeader& h) {
  out.push_back("Version " + state_.RunState.Version);
  if (core::IsSet(state_.RunState.ChangeWater)) {
    out.emplace_back(kBoundKeyword);
    out.push_back(OneLine(h.MasterFiLe));
  }
}

}  // namespace plz::projectfile
