/*
 * Writes a laid-out older-format project into the input pages, the design state and the working
 * stores. ApplyHeader sets the run state, then ApplySections goes through the sections in a fixed
 * order, turning a section's lines into a record and putting it to its page. Number texts share
 * one path: Number reads the line, Value scales and formats it for a box, and StoreValue reads
 * that text back for the stores. The design parameters come near the end because the layout codes,
 * settled by then, choose which store record a line belongs to.
 */
#include "projectfile/OlderProjectReader.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Checked.h"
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
#include "input/OlderLayoutRules.h"
#include "projectfile/InputWindowNames.h"
#include "shell/MenuNames.h"
#include "ui/Controls.h"

namespace plz::projectfile {

namespace {
using namespace input_window;

// One line of a design-parameter block.
enum class Kind { Store, Raw, Brinewash, Checked, Skip };
// A block is read strictly in order, so an item's place in the list is what ties it to its line in
// the file. A Skip item takes up several lines at once; adding or dropping an item shifts
// everything after it.
struct Item {
  Kind What;
  std::int16_t Record = 0;  // the StoRegVa record; the count of lines for Skip
};
using Block = std::vector<Item>;
// Store items pass through StoreValue and are scaled and rounded; Raw items keep the number as the
// file has it.
Item S(std::int16_t r) { return {Kind::Store, r}; }
Item R(std::int16_t r) { return {Kind::Raw, r}; }
Item Skip(std::int16_t n) { return {Kind::Skip, n}; }
// Sets a warning flag and not a StoRegVa record, so its record number of 0 is not used.
constexpr Item kBrine{Kind::Brinewash, 0};
Item Chk(std::int16_t r) { return {Kind::Checked, r}; }

// Both ends count as inside.
bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The blocks of a new-plant project.
Block NewCation(int cat, int an, int process) {
  // The tests run from top to bottom and the first match wins. A block found here spans 15 lines
  // in total, for example five values and Skip(10), so the anion block begins at the 16th line.
  // With no match the block is empty and the anion block begins at once.
  if (Between(cat, 3, 8) && process != core::process::DealkalisationSoftening)
    return {S(116), S(123), S(115), R(120), S(125), Skip(10)};
  // A mixed bed on the anion side is kept out here so that it falls through to the working mixed
  // bed test below.
  if (cat == core::cation_layout::Sac && process != core::process::Softening && !core::layout::IsMixedBed(an))
    return {S(122), S(123), Skip(13)};
  if (cat == core::layout::WorkingMixedBed || an == core::layout::WorkingMixedBed) return {S(150), S(152), Skip(13)};
  if (cat == core::cation_layout::Sac && process == core::process::Softening) return {S(122), S(123), Skip(13)};
  if (cat == core::cation_layout::Wac) return {S(115), S(116), S(119), R(120), Skip(11)};
  if (process == core::process::DealkalisationSoftening) return {S(115), S(116), S(122), S(123), Skip(11)};
  return {};
}
Block NewAnion(int cat, int an, int process) {
  if (Between(an, 3, 8)) return {S(101), S(131), S(137), R(140), S(143), S(135), kBrine, Skip(10)};
  if (an == core::anion_layout::Wba) return {S(103), S(101), Skip(16)};
  if (an == core::anion_layout::Sba && process != core::process::NitrateRemoval &&
      process != core::process::DealkalisationSba)
    return {S(130), S(131), S(135), kBrine, Skip(13)};
  // Three values and 14 skipped lines make 17; with the 15 of the cation block that is the 32 of
  // MixedBedBlocksNew.
  if (cat == core::layout::WorkingMixedBed || an == core::layout::WorkingMixedBed)
    return {S(151), S(153), S(154), Skip(14)};
  // The strong-base test above leaves this process and the next one out, so they arrive here.
  // Their values stand ten lines further down, hence the leading Skip.
  if (process == core::process::NitrateRemoval) return {Skip(10), S(130), S(131), S(135), kBrine, Skip(13)};
  if (process == core::process::DealkalisationSba) return {Skip(10), S(130), S(131), S(135), kBrine, S(144), Skip(12)};
  return {};
}
// The blocks of the existing-plant design types.
Block OtherCation(int cat, int an, int process) {
  // Existing plants have further lines for this layout, among them a "Checked" line for record
  // 118: eight values and ten skipped lines make 18.
  if (Between(cat, 3, 8) && process != core::process::DealkalisationSoftening)
    return {S(116), S(123), S(115), R(120), S(119), S(124), S(117), Chk(118), Skip(10)};
  if (cat == core::cation_layout::Sac && process != core::process::Softening && !core::layout::IsMixedBed(an))
    return {S(122), S(123), Skip(16)};
  if (cat == core::layout::WorkingMixedBed || an == core::layout::WorkingMixedBed) return {S(150), S(152), Skip(16)};
  if (process == core::process::Softening) return {S(122), S(123), Skip(16)};
  if (cat == core::cation_layout::Wac) return {S(115), S(116), S(119), R(120), Chk(118), Skip(9)};
  if (process == core::process::DealkalisationSoftening) return {S(115), S(116), S(122), S(123)};
  return {};
}
Block OtherAnion(int cat, int an, int process) {
  if (Between(an, 3, 8))
    return {S(101), S(131), S(103), R(140), S(102), S(141), S(136), S(135), kBrine, Chk(107), Skip(10)};
  if (an == core::anion_layout::Wba) return {S(103), S(101), Chk(107), S(136), Skip(16)};
  if (an == core::anion_layout::Sba && process != core::process::NitrateRemoval &&
      process != core::process::DealkalisationSba)
    return {S(130), S(131), S(135), kBrine, Skip(16)};
  // Three values and 17 skipped lines make 20; with the 18 of the cation block that is the 38 of
  // MixedBedBlocksOther.
  if (cat == core::layout::WorkingMixedBed || an == core::layout::WorkingMixedBed)
    return {S(151), S(153), S(154), Skip(17)};
  if (process == core::process::NitrateRemoval) return {Skip(13), S(130), S(131), S(135), Skip(17)};
  if (process == core::process::DealkalisationSba) return {Skip(13), S(130), S(131), S(135), S(144), Skip(17)};
  return {};
}

}  // namespace

// Gives small values more decimals: 0.05 shows as 0.050, 5 as 5.00 and 45.67 as 45.7. Zero is
// tested first, since it would otherwise count as below 0.1 and get three decimals. A negative
// value falls under 0.1 too, whatever its size.
std::string ChooseFormatForValue(double value) {
  if (value == 0) return "#,##0";
  if (value < 0.1) return "#,##0.000";
  if (value < 10) return "#,##0.00";
  if (value < 100) return "#,##0.0";
  return "#,##0";
}

// The separators are taken from the run state once, here; the reader reads and writes its number
// texts with them from then on.
OlderProjectReader::OlderProjectReader(ui::Ui& ui, core::InputBook& entries, core::DesignState& state,
                                       core::WorkingStores& stores, design::DesignRecords& records, ReaderHooks hooks,
                                       const OlderProject& p)
    : ui_(ui),
      entries_(entries),
      state_(state),
      stores_(stores),
      records_(records),
      hooks_(std::move(hooks)),
      p_(p),
      w_(ui),
      dec_(core::SeparatorsFor(state.RunState.DecimalSeparator)) {}

// The lambda handed in is the unit that is skipped on a failure. Work that must stand or fall
// together belongs in one call, and independent fields belong in calls of their own.
template <class Step>
void OlderProjectReader::Run(Step&& step) {
  core::SkipOnFailure(ui_.Skips(), std::forward<Step>(step));
}

// Reads the page's record, lets fill alter it and puts it back as one guarded step. A fill may
// guard its single fields with Run again, so that one bad line leaves its own field alone and the
// put still takes place.
template <class Record, class Fill>
void OlderProjectReader::Change(core::InputPage<Record>& page, Fill&& fill) {
  Run([&] {
    Record r = page.Get();
    fill(r);
    page.Put(r);
  });
}

// An infinite or not-a-number result becomes 0, so the divisions and formats that follow get a
// finite value.
double OlderProjectReader::Number(const std::string& line) const {
  const double n = dec_.Number(line);
  return std::isfinite(n) ? n : 0.0;
}

// Divides by the file's scale and formats with decimals to suit the size: "45670" at a scale of
// 1000 is 45.67 and comes out as 45.7 in the program's separators. The chosen format stays in
// format_, which the feed water sums use afterwards.
std::string OlderProjectReader::Value(const std::string& line) {
  const double q = Number(line) / p_.Scale;
  format_ = ChooseFormatForValue(q);
  return core::Format(q, format_, dec_.Separators());
}

// Goes through the formatted text on purpose, so the store holds the rounded number a box would
// show: 45.67 is stored as 45.7.
double OlderProjectReader::StoreValue(const std::string& line) {
  return core::ParseNumber(Value(line), dec_.Separators());
}

void OlderProjectReader::ApplyHeader() {
  core::RunState& run = state_.RunState;
  run.DesignType = p_.DesignType;
  run.CustomVesselMode = p_.CustomVesselMode;
  run.VesselSelect = p_.VesselSelect;
  run.ChangeWater = core::ToFlag(p_.ChangeWater);
  run.Unlocked = core::ToFlag(p_.Unlocked);
  // The one flag of the file sets the silica risk in both regeneration records, so the two agree.
  records_.RegenDesign.SilicaRisk = p_.DumpStep ? core::silica_risk::AskStepwise : core::silica_risk::None;
  records_.RegenRvp.SilicaRisk = p_.DumpStep ? core::silica_risk::AskStepwise : core::silica_risk::None;
  run.ProcessCode = p_.ProcessCode;
  run.ProcessTitle = p_.ProcessTitle;
  // These two processes get their cation layout code here, before the layout section is filled.
  if (p_.ProcessCode == core::process::DealkalisationWac || p_.ProcessCode == core::process::SofteningWac)
    state_.PlantConfig.CationLayout = 1;
}

// The order matters. Reference comes first because its put resets run-state values, which it then
// restores. Parameters follows Layout and CloseInputs because it picks its blocks by the layout
// codes in PlantConfig. Plating, Polishing, Existing and Scavenger return at once when the file
// lacks their section, and Condensate when the process is another one.
void OlderProjectReader::ApplySections() {
  Reference();
  Plating();
  FeedWater();
  Condensate();
  PlantParam();
  Layout();
  WaterQuality();
  PlantEnd();
  Regeneration();
  Resin();
  Polishing();
  Existing();
  CloseInputs();
  Parameters();
  Scavenger();
}

void OlderProjectReader::Reference() {
  core::ReferenceInputs reference;
  reference.Order = core::ReferenceInputs::PutOrder::Older;
  reference.Status = "O";
  reference.CustomVessels = p_.CustomVesselMode;
  reference.VesselSelection = p_.VesselSelect;
  // Tabs count from 0, so a design type from Evaluation to Retrofit gives its number less one; a
  // type outside that range gives tab 0.
  reference.DesignTab = p_.DesignType >= core::design_type::Evaluation && p_.DesignType <= core::design_type::Retrofit
                            ? p_.DesignType - 1
                            : 0;
  for (int i = 0; i < core::reference_line::Count; ++i) reference.Line(i) = p_.References[static_cast<std::size_t>(i)];
  reference.EngineeringAddressee = p_.Addressee[0];
  reference.PlantUserAddressee = p_.Addressee[1];
  Run([&] { entries_.Reference.Put(reference); });
  // The tab's own handling resets the calculation state; the file's values stand.
  core::RunState& run = state_.RunState;
  run.DesignType = p_.DesignType;
  run.VesselSelect = p_.VesselSelect;
  run.ChangeWater = core::ToFlag(p_.ChangeWater);
}

void OlderProjectReader::Plating() {
  if (!p_.Plating.Present()) return;
  const Span& s = p_.Plating;
  auto line = [&](std::size_t k) -> const std::string& { return p_.At(s, k); };
  core::PlatingInputs plating;
  // A number other than 0 counts as 1. The field is assigned directly, so its Puts mark is set by
  // hand on the next line.
  plating.MakeUpAnalysis = Number(line(3)) == 0 ? 0 : 1;
  plating.Puts.MakeUpAnalysis = true;
  for (int k = 0; k < core::PlatingInputs::PlantDataCount; ++k)
    Run([&] { plating.PutPlantData(k, Value(line(4 + static_cast<std::size_t>(k)))); });
  for (int k = 0; k < core::PlatingInputs::LoadCount; ++k)
    Run([&] { plating.PutLoad(k, Value(line(12 + static_cast<std::size_t>(k)))); });
  Run([&] { entries_.Plating.Put(plating); });
  core::PlatingLoadInputs load;
  load.Count = LineDecoder::Trimmed30(line(15));
  for (int r = 0; r < p_.PlatingRows; ++r) {
    core::PlatingLoadItem& item = load.Items.emplace_back();
    for (std::size_t col = 0; col < core::kPlatingLoadColumns.size(); ++col)
      item.*core::kPlatingLoadColumns[col] = LineDecoder::Trimmed30(line(16 + 5 * static_cast<std::size_t>(r) + col));
  }
  load.Puts = {.Count = true, .Items = true};
  Run([&] { entries_.PlatingLoad.Put(load); });
}

void OlderProjectReader::FeedWater() {
  namespace Row = core::feed_water::Row;
  namespace Box = core::feed_water::Box;
  const Span& s = p_.FeedWater;
  auto line = [&](std::size_t k) -> const std::string& { return p_.At(s, k); };
  core::FeedWaterInputs feed;
  feed.Order = core::FeedWaterInputs::PutOrder::Older;
  for (int row = 0; row <= Row::TotalAnions; ++row)
    Run([&] { feed.Value(row) = Value(line(3 + static_cast<std::size_t>(row))); });
  Run([&] {
    // The sums are worked out from the rows just filled, so they come after the loop. They take
    // format_ as the last Value call left it, normally that of the last row; another Value call in
    // between would change their decimals.
    const core::HardnessAndFma sums = core::HardnessAndFmaOf(feed, dec_.Separators());
    feed.Value(Row::TotalHardness) = core::Format(sums.Hardness, format_, dec_.Separators());
    feed.Value(Row::Fma) = core::Format(sums.Fma, format_, dec_.Separators());
  });
  // The file was matched with the program's unit system before it was opened, so the program's own
  // setting decides the unit here.
  feed.EntryUnit = core::IsSet(state_.UnitSystem.Metric) ? 0 : 4;
  feed.Origin = LineDecoder::Trimmed100(line(21));
  // A starts-with test that minds capitals and leading blanks: "Mixture 1" passes, "mixture" does
  // not.
  feed.Mixture = line(20).rfind("Mixture", 0) == 0;
  for (int box = Box::Silica; box <= Box::NonPolar; ++box)
    Run([&] { feed.Condition(box) = Value(line(8 + static_cast<std::size_t>(box))); });
  feed.Permeate = Index(line(33));
  // A cost of 0 leaves the box untouched and loads no currency. Otherwise the scaled cost is
  // multiplied by the selected currency's rate: 1500 at a scale of 1000 and a rate of 2 gives
  // 3.00.
  Run([&] {
    const double n = Number(line(34));
    if (n == 0) return;
    core::LoadSelectedCurrency(stores_.StartFolder(), state_.CurrencyState);
    // The rate passes through single precision before the product is formed, so it carries about
    // seven significant digits.
    const float rate = static_cast<float>(state_.CurrencyState.Rate);
    feed.Condition(Box::WaterCost) =
        core::Format(n / p_.Scale * static_cast<double>(rate), "#,##0.00", dec_.Separators());
  });
  Run([&] { entries_.FeedWater.Put(feed); });
  Run([&] {
    if (hooks_.SetMenuEnabled) hooks_.SetMenuEnabled(shell::menu::mnu_FeedWater, true);
  });
}

void OlderProjectReader::Condensate() {
  if (p_.ProcessCode != core::process::CondensatePolishing) return;
  const Span& s = p_.Condensate;
  auto line = [&](std::size_t k) -> const std::string& { return p_.At(s, k); };
  core::InputPage<core::CondensateInputs>& page = entries_.Condensate;
  // The boxes as they stand, for a put that changes only some of them; the chemicals' rows are
  // left alone.
  auto shown = [&] {
    core::CondensateInputs c = page.Get();
    c.Concentrations.clear();
    return c;
  };
  core::CondensateInputs c;
  Run([&] { c = shown(); });
  for (std::size_t k = 0; k <= 6; ++k) c.*core::kCondensateAnalysis[k] = Value(line(2 + k));
  c.TotalCations = Value(line(9));
  const std::string rounded = core::Format(Number(line(9)) / p_.Scale, "#0.000", dec_.Separators());
  const double totalCations = core::ParseNumber(rounded, dec_.Separators());
  Run([&] { page.Put(c); });
  // Read again, so that the next put starts from the page as the first one left it.
  Run([&] { c = shown(); });
  const std::pair<std::string core::CondensateInputs::*, std::size_t> boxes[] = {
      {&core::CondensateInputs::TotalAnions, 10}, {&core::CondensateInputs::Crud, 11},
      {&core::CondensateInputs::Hydrazine, 12},   {&core::CondensateInputs::TotalCations, 13},
      {&core::CondensateInputs::LeakFlow, 14},    {&core::CondensateInputs::CoolingWaterTds, 15}};
  for (const auto& [box, k] : boxes) c.*box = Value(line(k));
  Run([&] { page.Put(c); });
  const std::int16_t code = Index(line(26));
  const std::string name = LineDecoder::Trimmed30(line(27));
  // Turns the chemical load on the page into a cation load. With code 0 and metric units a load of
  // 34 gives 34 / 17 = 2.000; in the other unit system the factor of 50 makes it 100.000.
  Run([&] {
    core::CondensateInputs now = shown();
    const double f = core::IsSet(state_.UnitSystem.Metric) ? 1.0 : 50.0;
    const double x5 = core::ParseNumber(now.ChemicalLoad, dec_.Separators());
    const double x11 = core::ParseNumber(now.TotalCations, dec_.Separators());
    std::string caption;
    double load = 0;
    switch (code) {
      case 0:
        caption = "Ammonia";
        load = f * x5 / 17;
        break;
      case 1:
        caption = "Mixture of amines";
        load = f * (x5 / 17 + x11 / 87);
        break;
      case 2:
        caption = "Monoethanolamine";
        load = f * x5 / 61;
        break;
      case 3:
        caption = "Morpholine";
        load = f * x5 / 87;
        break;
      case 4:
        caption = name;
        load = core::CheckedDiv(f * x5, Number(line(28)));
        break;
      // Another code leaves the lambda before the put, so the chemical's boxes stay as they were;
      // the steps after it still run.
      default: return;
    }
    now.Chemical = caption;
    now.ChemicalCations = core::Format(load, "#0.000", dec_.Separators());
    page.Put(now);
  });
  Run([&] {
    // Starts from the page again, so it sees the chemical and the load that the step above put
    // there.
    core::CondensateInputs now = shown();
    core::TakeChemicalLoad(now);
    page.Put(now);
  });
  // The total cations in the program's own number form, so that they read back in any locale;
  // the older program left every analysis box open.
  Run([&] {
    core::CondensateInputs now = shown();
    now.TotalCations = core::DoubleText(totalCations, dec_.Separators());
    now.AllBoxesOpen = true;
    page.Put(now);
  });
}

void OlderProjectReader::PlantParam() {
  const Span& s = p_.PlantParam;
  core::PlantParamInputs plant;
  for (int k = 0; k <= 4; ++k) Run([&] { plant.PutValue(k, Value(p_.At(s, 2 + static_cast<std::size_t>(k)))); });
  Run([&] { entries_.PlantParam.Put(plant); });
}

void OlderProjectReader::Layout() {
  const Span& s = p_.Layout;
  auto line = [&](std::size_t k) -> const std::string& { return p_.At(s, k); };
  Run([&] { entries_.Layout.Get(); });  // loads the window
  // Both the older wording "No inert" and an empty line become the entry "None".
  auto inert = [&](std::size_t k) {
    const std::string t = LineDecoder::Trimmed30(line(k));
    return t == "No inert" || t.empty() ? std::string("None") : t;
  };
  using List = std::optional<std::string> core::LayoutInputs::*;
  // Table order is put order. Each key goes in by a put of its own on a newly fetched record, so a
  // later list starts from what the earlier choices left on the page.
  const std::pair<List, std::optional<std::string>> keys[] = {
      {&core::LayoutInputs::CationVessel, p_.CationVesselKey},
      {&core::LayoutInputs::CationInert, inert(3)},
      {&core::LayoutInputs::CationSystem, LineDecoder::Trimmed30(line(4))},
      {&core::LayoutInputs::AnionSystem, LineDecoder::Trimmed30(line(5))},
      {&core::LayoutInputs::AnionInert, inert(6)},
      {&core::LayoutInputs::AnionVessel, p_.AnionVesselKey},
      {&core::LayoutInputs::Polishing, p_.PolishKey},
      {&core::LayoutInputs::WacSystem, LineDecoder::Trimmed30(line(9))},
      {&core::LayoutInputs::WbaSystem, LineDecoder::Trimmed30(line(10))}};
  for (const auto& [list, key] : keys) {
    if (key) {
      Run([&, l = list, text = *key] {
        core::LayoutInputs r = core::LayoutToShow();
        r.*l = text;
        entries_.Layout.Put(r);
      });
      continue;
    }
    // A line without its "1" matches every entry and ends on the last.
    Run([&, l = list] { input::SelectLastLayoutEntry(ui_, l); });
  }
  Run([&] {
    core::LayoutInputs r = core::LayoutToShow();
    r.PolishRegeneration = Index(line(13));
    entries_.Layout.Put(r);
  });
  Run([&] { input::OfferPolishRegenerations(ui_); });
  Run([&] {
    core::LayoutInputs r = core::LayoutToShow();
    r.ReadyToUse = Index(line(14));
    entries_.Layout.Put(r);
  });
}

void OlderProjectReader::WaterQuality() {
  const Span& s = p_.WaterQuality;
  auto line = [&](std::size_t k) -> const std::string& { return p_.At(s, k); };
  // What the older file does not hold keeps what the window shows.
  core::QualityInputs q;
  Run([&] { q = entries_.Quality.Get(); });
  std::size_t k = 2;
  for (std::string core::QualityInputs::*box : core::kQualityRequirements) q.*box = Value(line(k++));
  q.PolishAtConductivityBreak = Index(line(14));
  const bool predict = LineDecoder::Trimmed30(line(24)) == "Predict" && p_.DesignType == core::design_type::Evaluation;
  q.PredictQuality = predict ? 1 : 0;
  if (p_.WaterPolishing) {
    q.CondensateToDi = Index(line(26));
    const int polish[] = {11, 12, 13, 14, 16, 15, 9, 10, 0, 7, 8, 5, 6, 2, 1, 4, 3};
    k = 27;
    for (int box : polish) q.*core::kQualityPolishing[box] = Value(line(k++));
  }
  Run([&] { entries_.Quality.Put(q); });
  // The same choice is kept in the store's flag, so the page and the store agree.
  Run([&] { stores_.WriteWarnFlag(core::StoWarn::PredictQuality, predict ? 1 : 0); });
  if (p_.ProcessCode == core::process::DiPolishing) {
    // Worked out from the page and not from q, so it must follow the put.
    Run([&] { state_.PlantInput.Lines = core::PolishingLines(entries_.Quality.Get(), dec_.Separators()); });
  }
}

void OlderProjectReader::PlantEnd() {
  const Span& s = p_.PlantEnd;
  core::PlantParamInputs degasifier;
  degasifier.Degasifier = Index(p_.At(s, 2));
  degasifier.Puts.Degasifier = true;
  Run([&] { entries_.PlantParam.Put(degasifier); });
  core::PlantParamInputs co2;
  Run([&] { co2.PutValue(7, Value(p_.At(s, 8))); });
  Run([&] { entries_.PlantParam.Put(co2); });
}

void OlderProjectReader::Regeneration() {
  const Span& s = p_.Regeneration;
  auto line = [&](std::size_t k) -> const std::string& { return p_.At(s, k); };
  core::InputPage<core::RegenInputs>& page = entries_.Regen;
  Run([&] { page.Get(); });  // loads the window
  Change(page, [&](core::RegenInputs& r) {
    int* groups[] = {
        &r.Acid, &r.CausticTemperature, &r.Neutralization, &r.RegenerationMode, &r.CationCompaction, &r.AnionCompaction,
        &r.Rinse};
    for (std::size_t g = 0; g < 7; ++g) Run([&] { *groups[g] = Index(line(2 + g)); });
  });
  Run([&] {
    // Tests the page after the put and not the file's line. A rinse other than 1 leaves the mode
    // as it stands.
    if (page.Get().Rinse == 1) state_.RegenInput.RinseMode = core::rinse::Recycled;
  });
  Change(page, [&](core::RegenInputs& r) {
    Run([&] { r.RegenerationWater = Index(line(9)); });
    for (std::size_t k = 0; k <= 3; ++k) Run([&] { r.Concentrations[k] = Value(line(10 + k)); });
    for (std::size_t k = 0; k <= 2; ++k) Run([&] { r.Water[k] = Value(line(14 + k)); });
  });
  Change(page, [&](core::RegenInputs& r) {
    // The file names the chosen option by this text; another text, an empty one included, gives 1.
    Run([&] { r.BrineWater = LineDecoder::Trimmed30(line(27)) == "option9(0)" ? 0 : 1; });
  });
  Run([&] {
    auto& c = state_.PlantConfig;
    const core::RegenInputs r = page.Get();
    // Acid 0 and 1 have codes of their own, and another position counts as stepwise sulfuric. The
    // acid and the temperature are set before the next step, which is handed this state.
    c.AcidType = r.Acid == 0   ? core::acid::Hcl
                 : r.Acid == 1 ? core::acid::SulfuricConstant
                               : core::acid::SulfuricStepwise;
    c.CausticTemp = core::CausticTemperatureC(r);
  });
  Run([&] { design::SetRegenerantEquivalents(state_, records_.NeutralBalance); });
}

void OlderProjectReader::Resin() {
  const Span& s = p_.Resin;
  Run([&] { entries_.Resin.Get(); });  // loads the window
  using List = std::optional<std::string> core::ResinInputs::*;
  const List lists[] = {&core::ResinInputs::Sac, &core::ResinInputs::Wac, &core::ResinInputs::Sba,
                        &core::ResinInputs::Wba};
  for (std::size_t k = 0; k < 4; ++k) {
    Run([&] {
      const std::string name = LineDecoder::Trimmed30(p_.At(s, 2 + k));
      core::ResinInputs r;
      r.*lists[k] = name;
      entries_.Resin.Put(r);
      // No grade was chosen in this case, so there is nothing to report as unheld.
      if (name.empty() || name == kNothing) return;
      // A grade the list offers is selected now.
      if (entries_.Resin.Get().*lists[k] != name) unheld_.push_back(name);
    });
  }
  Run([&] {
    core::ResinInputs r;
    // Just an exact 1 gives 1 here, while for the strong-base form below just an exact 0 gives 0.
    // A value of 2 would therefore give 0 here and 1 there.
    r.SacForm = Number(p_.At(s, 6)) == 1 ? 1 : 0;
    entries_.Resin.Put(r);
  });
  Run([&] {
    core::ResinInputs r;
    r.SbaForm = Number(p_.At(s, 7)) == 0 ? 0 : 1;
    entries_.Resin.Put(r);
  });
}

void OlderProjectReader::Polishing() {
  if (!p_.Polishing.Present()) return;
  const Span& s = p_.Polishing;
  auto line = [&](std::size_t k) -> const std::string& { return p_.At(s, k); };
  // The older grades by their place in today's list.
  std::int16_t grade = Index(line(1));
  // The number is changed once: a 4 in the file becomes 5 and is not turned into 3 afterwards.
  // Numbers without a case, such as 0 and 2, keep their place.
  switch (grade) {
    case 1: grade = 7; break;
    case 3: grade = 0; break;
    case 4: grade = 5; break;
    case 5: grade = 3; break;
    default: break;
  }
  // A box line of 0 empties the box.
  auto raw = [&](std::size_t k) {
    const double n = Number(line(k));
    return n == 0 ? std::string() : core::DoubleText(n, dec_.Separators());
  };
  core::PolishInputs polish;
  polish.ResinPair = grade;
  polish.MixedBedMode = Index(line(2));
  polish.RegenPlace = Index(line(3));
  polish.CationForm = Index(line(4));
  polish.AnionForm = Index(line(5));
  // A negative number means no choice is taken over, and the new record keeps its initial layout.
  if (Number(line(6)) >= 0) polish.CondensateLayout = Index(line(6));
  polish.SacRunTime = raw(7);
  polish.MixedBedRunTime = raw(8);
  polish.LeakRunTime = raw(9);
  polish.ReadyToUse = Index(line(10));
  polish.Scavenger = Index(line(11));
  polish.MaxDesignFlow = raw(12);
  polish.BufferBeads = Index(line(20));
  Run([&] { entries_.Polish.Put(polish); });
}

void OlderProjectReader::Existing() {
  if (!p_.Existing.Present()) return;
  const Span& s = p_.Existing;
  auto line = [&](std::size_t k) -> const std::string& { return p_.At(s, k); };
  core::ExistingPlantInputs plant;
  for (std::size_t k = 0; k < plant.Vessels.size(); ++k) {
    core::ExistingVesselInputs& v = plant.Vessels[k];
    std::string* fields[] = {&v.Diameter, &v.Wall, &v.CylindricalHeight, &v.ResinVolume, &v.ResinHeight, &v.Area};
    for (std::size_t f = 0; f < 6; ++f) *fields[f] = Value(line(1 + 6 * k + f));
  }
  for (std::size_t k = 0; k < plant.Vessels.size(); ++k) plant.Vessels[k].ImmersedDistributor = Index(line(47 + k));
  plant.Vessels[6].TopDistributor = Index(line(54));
  for (std::size_t k = 0; k <= 5; ++k) plant.Vessels[k].TopDistributor = Index(line(57 + k));
  int* forms[] = {&plant.WacForm, &plant.SacForm, &plant.WbaForm, &plant.SbaForm};
  for (std::size_t g = 0; g < 4; ++g) *forms[g] = Index(line(63 + g));
  Run([&] { entries_.ExistingPlant.Put(plant); });
  // Opens the plant description menu and button 7, which OpenOlderFile had closed for a project
  // that is not a new plant. A hook that was not given is passed over.
  Run([&] {
    if (hooks_.SetMenuEnabled) hooks_.SetMenuEnabled(shell::menu::Mnu_popup_PlantDescri, true);
    if (hooks_.SetNavigation) hooks_.SetNavigation(7, true);
  });
}

// Closes menu entry and button 17, then has the process choices read from the filled pages, layout
// codes first. The resin models are read just when ResinsBuilt is not set after the first two
// steps.
void OlderProjectReader::CloseInputs() {
  Run([&] {
    if (hooks_.SetMenuEnabled) hooks_.SetMenuEnabled(shell::menu::mnu_popup_CalcDiffWater, false);
    if (hooks_.SetNavigation) hooks_.SetNavigation(17, false);
  });
  Run([&] {
    if (!hooks_.ReadProcessChoices) return;
    hooks_.ReadProcessChoices(design::ChoiceStep::LayoutCodes);
    hooks_.ReadProcessChoices(design::ChoiceStep::PolishingOptions);
    if (!core::IsSet(state_.PlantConfig.ResinsBuilt)) hooks_.ReadProcessChoices(design::ChoiceStep::ResinModels);
  });
}

// Joins the cation and the anion block into one list and walks it along the file, one line per
// item apart from Skip.
void OlderProjectReader::Parameters() {
  const auto& c = state_.PlantConfig;
  const int cat = c.CationLayout, an = c.AnionLayout, process = p_.ProcessCode;
  Block lines =
      p_.DesignType == core::design_type::NewPlant ? NewCation(cat, an, process) : OtherCation(cat, an, process);
  const Block anion =
      p_.DesignType == core::design_type::NewPlant ? NewAnion(cat, an, process) : OtherAnion(cat, an, process);
  lines.insert(lines.end(), anion.begin(), anion.end());
  // The blocks read up to their limit; past it the last line read stands, as at the end of a file.
  std::size_t next = p_.Parameters + 1;
  // With a limit of 40, the call that finds next at 40 returns line index 39, and so does each
  // call after it. next starts one past the opening line, so next - 1 cannot fall below 0.
  auto read = [&]() -> const std::string& {
    if (next < p_.BlockLimit) return p_.Lines[next++];
    return p_.Lines[next - 1];
  };
  for (const Item& item : lines) {
    if (item.What == Kind::Skip) {
      for (int n = 0; n < item.Record; ++n) read();
      continue;
    }
    // The line is taken outside the guarded step, so a store write that fails still uses up its
    // line and the items after it stay in step with the file.
    const std::string& line = read();
    Run([&] {
      switch (item.What) {
        case Kind::Store: stores_.WriteRegenValue(item.Record, StoreValue(line)); break;
        case Kind::Raw: stores_.WriteRegenValue(item.Record, Number(line)); break;
        case Kind::Checked:
          stores_.WriteRegenValue(item.Record, LineDecoder::Trimmed30(line) == "Checked" ? 1 : 0);
          break;
        case Kind::Brinewash:
          stores_.WriteWarnFlag(core::StoWarn::AnionOrganicLoadExceeded,
                                LineDecoder::Trimmed30(line) == "Brinewash" ? 1 : 0);
          break;
        // Skip was dealt with above; the case is here so that the switch names each Kind.
        case Kind::Skip: break;
      }
    });
  }
}

void OlderProjectReader::Scavenger() {
  if (!p_.Scavenger.Present()) return;
  const Span& s = p_.Scavenger;
  Run([&] {
    core::LayoutInputs r = core::LayoutToShow();
    r.Scavenger = Index(p_.At(s, 2));
    // No position of the three: the closed window stays closed.
    if (r.Scavenger >= 0 && r.Scavenger <= 2) entries_.Layout.Put(r);
  });
  Run([&] {
    core::ResinInputs r;
    r.Scavenger = LineDecoder::Trimmed30(p_.At(s, 3));
    entries_.Resin.Put(r);
  });
  const std::pair<std::size_t, std::int16_t> values[] = {{4, 145}, {5, 132}, {6, 134}};
  for (const auto& [k, record] : values)
    Run([&, n = k, r = record] { stores_.WriteRegenValue(r, StoreValue(p_.At(s, n))); });
}

}  // namespace plz::projectfile
