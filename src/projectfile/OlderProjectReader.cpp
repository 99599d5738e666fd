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
#include "core/inputs/QualityInputs.h"
#include "design/ModCalc_Reg.h"
#include "projectfile/InputWindowNames.h"
#include "ui/Controls.h"

namespace plz::projectfile {

namespace {
using namespace input_window;

// One line of a design-parameter block.
enum class Kind { Store, Raw, Brinewash, Checked, Skip };
struct Item {
  Kind What;
  std::int16_t Record = 0;  // the StoRegVa record; the count of lines for Skip
};
using Block = std::vector<Item>;
Item S(std::int16_t r) { return {Kind::Store, r}; }
Item R(std::int16_t r) { return {Kind::Raw, r}; }
Item Skip(std::int16_t n) { return {Kind::Skip, n}; }
constexpr Item kBrine{Kind::Brinewash, 0};
Item Chk(std::int16_t r) { return {Kind::Checked, r}; }

bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The blocks of a new-plant project.
Block NewCation(int cat, int an, int process) {
  if (Between(cat, 3, 8) && process != core::process::DealkalisationSoftening)
    return {S(116), S(123), S(115), R(120), S(125), Skip(10)};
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
  if (cat == core::layout::WorkingMixedBed || an == core::layout::WorkingMixedBed)
    return {S(151), S(153), S(154), Skip(14)};
  if (process == core::process::NitrateRemoval) return {Skip(10), S(130), S(131), S(135), kBrine, Skip(13)};
  if (process == core::process::DealkalisationSba) return {Skip(10), S(130), S(131), S(135), kBrine, S(144), Skip(12)};
  return {};
}
// The blocks of the existing-plant design types.
Block OtherCation(int cat, int an, int process) {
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
  if (cat == core::layout::WorkingMixedBed || an == core::layout::WorkingMixedBed)
    return {S(151), S(153), S(154), Skip(17)};
  if (process == core::process::NitrateRemoval) return {Skip(13), S(130), S(131), S(135), Skip(17)};
  if (process == core::process::DealkalisationSba) return {Skip(13), S(130), S(131), S(135), S(144), Skip(17)};
  return {};
}

}  // namespace

std::string ChooseFormatForValue(double value) {
  if (value == 0) return "#,##0";
  if (value < 0.1) return "#,##0.000";
  if (value < 10) return "#,##0.00";
  if (value < 100) return "#,##0.0";
  return "#,##0";
}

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

template <class Step>
void OlderProjectReader::Run(Step&& step) {
  core::SkipOnFailure(ui_.Skips(), std::forward<Step>(step));
}

double OlderProjectReader::Number(const std::string& line) const {
  const double n = dec_.Number(line);
  return std::isfinite(n) ? n : 0.0;
}

std::string OlderProjectReader::Value(const std::string& line) {
  const double q = Number(line) / p_.Scale;
  format_ = ChooseFormatForValue(q);
  return core::Format(q, format_, dec_.Separators());
}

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
  records_.RegenDesign.SilicaRisk = p_.DumpStep ? 1 : 0;
  records_.RegenRvp.SilicaRisk = p_.DumpStep ? 1 : 0;
  run.ProcessCode = p_.ProcessCode;
  run.ProcessTitle = p_.ProcessTitle;
  if (p_.ProcessCode == core::process::DealkalisationWac || p_.ProcessCode == core::process::SofteningWac)
    state_.PlantConfig.CationLayout = 1;
}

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
  Run([&] { w_.Load(kReference); });
  Run([&] { w_.SetText(kReference, "LblStatus", "O"); });
  Run([&] { w_.SetCheck(kReference, "ChkCustLine", -1, p_.CustomVesselMode); });
  Run([&] { w_.SetOption(kReference, "OptCustVessel", p_.VesselSelect); });
  Run([&] {
    auto* tabs = dynamic_cast<ui::TabControl*>(w_.Find(kReference, "SSTab1"));
    if (tabs == nullptr) return;
    tabs->SetTab(p_.DesignType >= core::design_type::Evaluation && p_.DesignType <= core::design_type::Retrofit
                     ? p_.DesignType - 1
                     : 0);
  });
  // The tab's own handling resets the calculation state; the file's values stand.
  core::RunState& run = state_.RunState;
  run.DesignType = p_.DesignType;
  run.VesselSelect = p_.VesselSelect;
  run.ChangeWater = core::ToFlag(p_.ChangeWater);
  for (int i = 0; i < 8; ++i) Run([&] { w_.SetText(kReference, "Text1", i, p_.References[i]); });
  for (int k = 0; k < 2; ++k) Run([&] { w_.SetCheck(kReference, "Check1", k, p_.Addressee[k]); });
}

void OlderProjectReader::Plating() {
  if (!p_.Plating.Present()) return;
  const Span& s = p_.Plating;
  auto line = [&](std::size_t k) -> const std::string& { return p_.At(s, k); };
  Run([&] { w_.SetOption(kPlating, "Option2", Number(line(3)) == 0 ? 0 : 1); });
  for (int k = 0; k <= 7; ++k)
    Run([&] { w_.SetText(kPlating, "Text2", k, Value(line(4 + static_cast<std::size_t>(k)))); });
  for (int k = 1; k <= 3; ++k)
    Run([&] { w_.SetText(kPlating, "Text1", k, Value(line(11 + static_cast<std::size_t>(k)))); });
  Run([&] { w_.SetText(kPlatingLoad, "NbrItem", LineDecoder::Trimmed30(line(15))); });
  for (int r = 0; r < p_.PlatingRows; ++r) {
    for (int col = 0; col <= 4; ++col) {
      Run([&] {
        if (auto* l = dynamic_cast<ui::ListControl*>(w_.Find(kPlatingLoad, "List1", col)))
          l->AddItem(
              LineDecoder::Trimmed30(line(16 + 5 * static_cast<std::size_t>(r) + static_cast<std::size_t>(col))));
      });
    }
  }
}

void OlderProjectReader::FeedWater() {
  const Span& s = p_.FeedWater;
  auto line = [&](std::size_t k) -> const std::string& { return p_.At(s, k); };
  Run([&] { w_.Load(kFeed); });
  for (int k = 0; k <= 12; ++k)
    Run([&] { w_.SetText(kFeed, "LblWater", k, Value(line(3 + static_cast<std::size_t>(k)))); });
  Run([&] {
    auto n = [&](int k) { return core::ParseNumber(w_.Text(kFeed, "LblWater", k), dec_.Separators()); };
    w_.SetText(kFeed, "LblWater", 15, core::Format(n(0) + n(1), format_, dec_.Separators()));
    w_.SetText(kFeed, "LblWater", 16, core::Format(n(6) + n(7) + n(8) + n(9), format_, dec_.Separators()));
  });
  Run([&] { w_.SetOption(kFeed, "OptUnit", core::IsSet(state_.UnitSystem.Metric) ? 0 : 4); });
  Run([&] { w_.SetText(kFeed, "Text4", LineDecoder::Trimmed100(line(21))); });
  Run([&] {
    if (line(20).rfind("Mixture", 0) == 0) w_.SetText(kFeed, "Label15", "Mixture");
  });
  for (int k = 15; k <= 24; ++k)
    Run([&] { w_.SetText(kFeed, "TxtWater", k, Value(line(8 + static_cast<std::size_t>(k)))); });
  Run([&] { w_.SetCheck(kFeed, "Check2", -1, Index(line(33))); });
  Run([&] {
    const double n = Number(line(34));
    if (n == 0) {
      w_.SetText(kFeed, "TxtWater", 25, "");
      return;
    }
    core::LoadSelectedCurrency(stores_.StartFolder(), state_.CurrencyState);
    const float rate = static_cast<float>(state_.CurrencyState.Rate);
    w_.SetText(kFeed, "TxtWater", 25,
               core::Format(n / p_.Scale * static_cast<double>(rate), "#,##0.00", dec_.Separators()));
  });
  Run([&] {
    if (hooks_.SetMenuEnabled) hooks_.SetMenuEnabled("mnu_FeedWater", true);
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
  Run([&] { c = shown(); });
  const std::pair<std::string core::CondensateInputs::*, std::size_t> boxes[] = {
      {&core::CondensateInputs::TotalAnions, 10}, {&core::CondensateInputs::Crud, 11},
      {&core::CondensateInputs::Hydrazine, 12},   {&core::CondensateInputs::TotalCations, 13},
      {&core::CondensateInputs::LeakFlow, 14},    {&core::CondensateInputs::CoolingWaterTds, 15}};
  for (const auto& [box, k] : boxes) c.*box = Value(line(k));
  Run([&] { page.Put(c); });
  const std::int16_t code = Index(line(26));
  const std::string name = LineDecoder::Trimmed30(line(27));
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
      default: return;
    }
    now.Chemical = caption;
    now.ChemicalCations = core::Format(load, "#0.000", dec_.Separators());
    page.Put(now);
  });
  Run([&] {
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
  for (int k = 0; k <= 4; ++k)
    Run([&] { w_.SetText(kPlant, "ValPlant", k, Value(p_.At(s, 2 + static_cast<std::size_t>(k)))); });
}

void OlderProjectReader::Layout() {
  const Span& s = p_.Layout;
  auto line = [&](std::size_t k) -> const std::string& { return p_.At(s, k); };
  Run([&] { w_.Load(kLayout); });
  auto inert = [&](std::size_t k) {
    const std::string t = LineDecoder::Trimmed30(line(k));
    return t == "No inert" || t.empty() ? std::string("None") : t;
  };
  const std::pair<const char*, std::optional<std::string>> keys[] = {{"LstVesCat", p_.CationVesselKey},
                                                                     {"LstInCat", inert(3)},
                                                                     {"LstSysCat", LineDecoder::Trimmed30(line(4))},
                                                                     {"LstSysAn", LineDecoder::Trimmed30(line(5))},
                                                                     {"LstInAn", inert(6)},
                                                                     {"LstVesAn", p_.AnionVesselKey},
                                                                     {"LstPolish", p_.PolishKey},
                                                                     {"LstSysWAC", LineDecoder::Trimmed30(line(9))},
                                                                     {"LstSysWBA", LineDecoder::Trimmed30(line(10))}};
  for (const auto& [list, key] : keys) {
    if (key) {
      Run([&, l = list, text = *key] { w_.SelectListText(kLayout, l, text); });
      continue;
    }
    // A line without its "1" matches every entry and ends on the last; the entries on the way
    // are passed over, so that their notices are not shown.
    Run([&, l = list] {
      auto* control = dynamic_cast<ui::ListControl*>(w_.Find(kLayout, l));
      if (control != nullptr) control->SetListIndex(control->ListCount() - 1);
    });
  }
  Run([&] { w_.SetOption(kLayout, "Option1", Index(line(13))); });
  Run([&] {
    if (w_.ListIndex(kLayout, "LstPolish") == 0) return;
    w_.SetEnabled(kLayout, "Option1", 1, true);
    w_.SetEnabled(kLayout, "Option1", 2, true);
  });
  Run([&] { w_.SetCheck(kLayout, "Check1", -1, Index(line(14))); });
  Run([&] {
    if (w_.ListIndex(kLayout, "LstSysCat") == 5) w_.SetVisible(kLayout, "Check1", -1, true);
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
  Run([&] { stores_.WriteWarnFlag(core::StoWarn::PredictQuality, predict ? 1 : 0); });
  if (p_.ProcessCode == core::process::DiPolishing) {
    Run([&] { state_.PlantInput.Lines = core::PolishingLines(entries_.Quality.Get(), dec_.Separators()); });
  }
}

void OlderProjectReader::PlantEnd() {
  const Span& s = p_.PlantEnd;
  Run([&] { w_.SetOption(kPlant, "Option5", Index(p_.At(s, 2))); });
  Run([&] { w_.SetText(kPlant, "ValPlant", 7, Value(p_.At(s, 8))); });
}

void OlderProjectReader::Regeneration() {
  const Span& s = p_.Regeneration;
  auto line = [&](std::size_t k) -> const std::string& { return p_.At(s, k); };
  Run([&] { w_.Load(kRegen); });
  const char* groups[] = {"Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7", "Option8"};
  for (std::size_t g = 0; g < 8; ++g) {
    Run([&] { w_.SetOption(kRegen, groups[g], Index(line(2 + g))); });
    if (g == 6) {
      Run([&] {
        if (w_.OptionSet(kRegen, "Option7", 1)) state_.RegenInput.RinseMode = core::rinse::Recycled;
      });
    }
  }
  for (int k = 0; k <= 3; ++k)
    Run([&] { w_.SetText(kRegen, "Text1", k, Value(line(10 + static_cast<std::size_t>(k)))); });
  for (int k = 0; k <= 2; ++k)
    Run([&] { w_.SetText(kRegen, "Text2", k, Value(line(14 + static_cast<std::size_t>(k)))); });
  Run([&] { w_.SetOption(kRegen, "Option9", LineDecoder::Trimmed30(line(27)) == "option9(0)" ? 0 : 1); });
  Run([&] {
    auto& c = state_.PlantConfig;
    c.AcidType = w_.OptionSet(kRegen, "Option1", 0)   ? core::acid::Hcl
                 : w_.OptionSet(kRegen, "Option1", 1) ? core::acid::SulfuricConstant
                                                      : core::acid::SulfuricStepwise;
    c.CausticTemp = w_.OptionSet(kRegen, "Option2", 0) ? 15 : w_.OptionSet(kRegen, "Option2", 1) ? 35 : 50;
  });
  Run([&] { design::SetRegenerantEquivalents(state_, records_.NeutralBalance); });
}

void OlderProjectReader::Resin() {
  const Span& s = p_.Resin;
  Run([&] { w_.Load(kResin); });
  const char* lists[] = {"LstSAC", "LstWAC", "LstSBA", "LstWBA"};
  for (std::size_t k = 0; k < 4; ++k) {
    Run([&] {
      const std::string name = LineDecoder::Trimmed30(p_.At(s, 2 + k));
      w_.SelectListText(kResin, lists[k], name);
      if (name.empty() || name == kNothing) return;
      for (int i = 0; i < w_.ListCount(kResin, lists[k]); ++i) {
        if (w_.ListEntry(kResin, lists[k], i) == name) return;
      }
      unheld_.push_back(name);
    });
  }
  Run([&] { w_.SetOption(kResin, "option1", Number(p_.At(s, 6)) == 1 ? 1 : 0); });
  Run([&] { w_.SetOption(kResin, "option2", Number(p_.At(s, 7)) == 0 ? 0 : 1); });
}

void OlderProjectReader::Polishing() {
  if (!p_.Polishing.Present()) return;
  const Span& s = p_.Polishing;
  auto line = [&](std::size_t k) -> const std::string& { return p_.At(s, k); };
  Run([&] { w_.Load(kPolish); });
  Run([&] {
    std::int16_t grade = Index(line(1));
    switch (grade) {
      case 1: grade = 7; break;
      case 3: grade = 0; break;
      case 4: grade = 5; break;
      case 5: grade = 3; break;
      default: break;
    }
    w_.SelectListIndex(kPolish, "LstSAC", grade);
  });
  const char* groups[] = {"Option6", "Option8", "Option1", "Option2"};
  for (std::size_t g = 0; g < 4; ++g) Run([&] { w_.SetOption(kPolish, groups[g], Index(line(2 + g))); });
  Run([&] {
    if (Number(line(6)) >= 0) w_.SelectListIndex(kPolish, "LstVesCond", Index(line(6)));
  });
  auto raw = [&](std::size_t k) {
    const double n = Number(line(k));
    return n == 0 ? std::string() : core::DoubleText(n, dec_.Separators());
  };
  for (int k = 0; k <= 2; ++k) Run([&] { w_.SetText(kPolish, "Text1", k, raw(7 + static_cast<std::size_t>(k))); });
  Run([&] { w_.SelectListIndex(kPolish, "LstMBready", Index(line(10))); });
  Run([&] { w_.SelectListIndex(kPolish, "LstScav", Index(line(11))); });
  Run([&] { w_.SetText(kPolish, "Text1", 3, raw(12)); });
  Run([&] { w_.SetCheck(kPolish, "Check1", -1, Index(line(20))); });
}

void OlderProjectReader::Existing() {
  if (!p_.Existing.Present()) return;
  const Span& s = p_.Existing;
  auto line = [&](std::size_t k) -> const std::string& { return p_.At(s, k); };
  Run([&] { w_.Load(kExisting); });
  Run([&] { w_.SetText(kExisting, "LblStatus", "Open"); });
  const char* fields[] = {"TxtDia", "TxtWall", "TxtCyl", "TxtVol", "TxtRefH", "LblArea"};
  for (int k = 0; k <= 6; ++k) {
    for (int f = 0; f < 6; ++f)
      Run([&] {
        w_.SetText(kExisting, fields[f], k,
                   Value(line(1 + 6 * static_cast<std::size_t>(k) + static_cast<std::size_t>(f))));
      });
  }
  for (int k = 0; k <= 6; ++k)
    Run([&] { w_.SetCheck(kExisting, "Check2", k, Index(line(47 + static_cast<std::size_t>(k)))); });
  Run([&] { w_.SetCheck(kExisting, "Check1", 6, Index(line(54))); });
  for (int k = 0; k <= 5; ++k)
    Run([&] { w_.SetCheck(kExisting, "Check1", k, Index(line(57 + static_cast<std::size_t>(k)))); });
  const char* groups[] = {"Option1", "Option2", "Option3", "Option4"};
  for (std::size_t g = 0; g < 4; ++g) Run([&] { w_.SetOption(kExisting, groups[g], Index(line(63 + g))); });
  for (int k = 0; k <= 6; ++k) {
    for (int f = 0; f < 5; ++f) Run([&] { w_.SetEnabled(kExisting, fields[f], k, false); });
  }
  Run([&] {
    if (hooks_.SetMenuEnabled) hooks_.SetMenuEnabled("Mnu_popup_PlantDescri", true);
    if (hooks_.SetNavigation) hooks_.SetNavigation(7, true);
  });
}

void OlderProjectReader::CloseInputs() {
  Run([&] {
    if (hooks_.SetMenuEnabled) hooks_.SetMenuEnabled("mnu_popup_CalcDiffWater", false);
    if (hooks_.SetNavigation) hooks_.SetNavigation(17, false);
  });
  Run([&] {
    if (!hooks_.ReadProcessChoices) return;
    hooks_.ReadProcessChoices(design::ChoiceStep::LayoutCodes);
    hooks_.ReadProcessChoices(design::ChoiceStep::PolishingOptions);
    if (!core::IsSet(state_.PlantConfig.ResinsBuilt)) hooks_.ReadProcessChoices(design::ChoiceStep::ResinModels);
  });
}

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
  auto read = [&]() -> const std::string& {
    if (next < p_.BlockLimit) return p_.Lines[next++];
    return p_.Lines[next - 1];
  };
  for (const Item& item : lines) {
    if (item.What == Kind::Skip) {
      for (int n = 0; n < item.Record; ++n) read();
      continue;
    }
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
        case Kind::Skip: break;
      }
    });
  }
}

void OlderProjectReader::Scavenger() {
  if (!p_.Scavenger.Present()) return;
  const Span& s = p_.Scavenger;
  Run([&] { w_.SetOption(kLayout, "Option4", Index(p_.At(s, 2))); });
  Run([&] { w_.SelectListText(kResin, "LstSCAV", LineDecoder::Trimmed30(p_.At(s, 3))); });
  const std::pair<std::size_t, std::int16_t> values[] = {{4, 145}, {5, 132}, {6, 134}};
  for (const auto& [k, record] : values)
    Run([&, n = k, r = record] { stores_.WriteRegenValue(r, StoreValue(p_.At(s, n))); });
}

}  // namespace plz::projectfile
