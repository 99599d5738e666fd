#include "projectfile/ProjectReader.h"

#include <cmath>
#include <utility>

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
}  // namespace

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

template <class Step>
void ProjectReader::Run(Step&& step) {
  core::SkipOnFailure(ui_.Skips(), std::forward<Step>(step));
}

void ProjectReader::ApplyHeader(const ProjectLayout& p) {
  const ProjectHeader& h = p.Header;
  core::RunState& run = state_.RunState;
  run.DesignType = h.DesignType;
  run.CustomVesselMode = h.CustomVesselMode;
  run.VesselSelect = h.VesselSelect;
  run.ChangeWater = core::ToFlag(h.ChangeWater);
  run.Unlocked = core::ToFlag(h.Unlocked);
  if (h.DesignType == core::design_type::NewPlant) {
    records_.RegenDesign.SilicaRisk = h.DumpStep ? 1 : 0;
  } else {
    records_.RegenRvp.SilicaRisk = h.DumpStep ? 1 : 0;
  }
  run.ProcessCode = h.ProcessCode;
}

void ProjectReader::ApplySections(const ProjectLayout& p) {
  const int process = p.Header.ProcessCode;
  Reference(p);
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
}

void ProjectReader::Reference(const ProjectLayout& p) {
  const Span& s = p.Reference;
  Run([&] { w_.Load(kReference); });
  Run([&] { w_.SetText(kReference, "LblStatus", "O"); });
  for (int k = 0; k <= 7; ++k)
    Run([&] { w_.SetText(kReference, "Text1", k, LineDecoder::Trimmed100(p.At(s, 2 + k))); });
  const ProjectHeader& h = p.Header;
  Run([&] {
    auto* tabs = dynamic_cast<ui::TabControl*>(w_.Find(kReference, "SSTab1"));
    if (tabs == nullptr) return;
    tabs->SetTab(h.DesignType == core::design_type::NewPlantCustomVessels ? 0 : h.DesignType - 1);
  });
  // The tab's own handling resets the calculation state; the header's values stand.
  core::RunState& run = state_.RunState;
  run.DesignType = h.DesignType;
  run.VesselSelect = h.VesselSelect;
  run.ChangeWater = core::ToFlag(h.ChangeWater);
  for (int k = 0; k <= 1; ++k) Run([&] { w_.SetCheck(kReference, "Check1", k, dec_.Index(p.At(s, 15 + k))); });
  Run([&] {
    if (h.CustomVesselMode < core::custom_vessels::Single) {
      w_.SetCheck(kReference, "ChkCustLine", -1, 0);
      return;
    }
    w_.SetCheck(kReference, "ChkCustLine", -1, 1);
    if (h.VesselSelect == core::vessel_select::None || h.VesselSelect == core::vessel_select::Automatic)
      w_.SetOption(kReference, "OptCustVessel", h.VesselSelect);
  });
  Run([&] {
    if (hooks_.ShowNavigation) hooks_.ShowNavigation();
  });
}

void ProjectReader::Upw(const ProjectLayout& p) {
  const Span& s = p.UpwSizing;
  for (int k = 0; k <= 13; ++k) Run([&] { w_.SetText(kPlant, "ValPlant", k, dec_.Unscaled(p.At(s, 2 + k))); });
  Run([&] { w_.SelectListText(kPlant, "ListUPW", LineDecoder::Trimmed30(p.At(s, 21))); });
  Run([&] {
    if (hooks_.SetMenuEnabled) {
      hooks_.SetMenuEnabled("mnu_popup_PlantParam", true);
      hooks_.SetMenuEnabled("Mnu_popup_FeedWater", false);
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
  Run([&] { w_.Load(kPlating); });
  Run([&] {
    if (auto* combo = dynamic_cast<ui::ComboBox*>(w_.Find(kPlating, "Combo1")))
      if (combo->ListCount() > 1) combo->SetListIndex(p.Header.ProcessCode == core::process::PlatingRinse2 ? 0 : 1);
  });
  Run([&] { w_.SetOption(kPlating, "Option4", dec_.Index(p.At(s, 7))); });
  Run([&] { w_.SetOption(kPlating, "Option2", dec_.Index(p.At(s, 8))); });
  for (int k = 0; k <= 7; ++k) Run([&] { w_.SetText(kPlating, "Text2", k, dec_.Unscaled(p.At(s, 9 + k))); });
  for (int k = 1; k <= 3; ++k) Run([&] { w_.SetText(kPlating, "Text1", k, dec_.Unscaled(p.At(s, 16 + k))); });
  Run([&] { w_.SetText(kPlatingLoad, "NbrItem", LineDecoder::Trimmed30(p.At(s, 20))); });
  for (int r = 0; r < p.PlatingRows; ++r) {
    for (int col = 0; col <= 4; ++col) {
      Run([&] {
        if (auto* l = dynamic_cast<ui::ListControl*>(w_.Find(kPlatingLoad, "List1", col)))
          l->AddItem(LineDecoder::Trimmed30(p.At(s, 21 + 5 * r + col)));
      });
    }
  }
  Run([&] { w_.SetText(kPlating, "LblStatus", "Open"); });
}

void ProjectReader::FeedWater(const ProjectLayout& p) {
  const Span& s = p.FeedWater;
  Run([&] { w_.Load(kFeed); });
  Run([&] { w_.SetOption(kFeed, "OptUnit", dec_.Index(p.At(s, 2))); });
  Run([&] {
    const std::string name = LineDecoder::Trimmed100(p.At(s, 3));
    w_.SetText(kFeed, "Text4", name);
    if (name.rfind("Mixture", 0) == 0) w_.SetText(kFeed, "Label15", "Mixture");
  });
  for (int k = 0; k <= 12; ++k) Run([&] { w_.SetText(kFeed, "LblWater", k, dec_.AnalysisValue(p.At(s, 4 + k))); });
  Run([&] {
    auto n = [&](int k) { return core::ParseNumber(w_.Text(kFeed, "LblWater", k), dec_.Separators()); };
    w_.SetText(kFeed, "LblWater", 15, dec_.ByMagnitude(n(0) + n(1)));
    w_.SetText(kFeed, "LblWater", 16, dec_.ByMagnitude(n(6) + n(7) + n(8) + n(9)));
  });
  Run([&] { w_.SetCheck(kFeed, "ChkOtherK", -1, dec_.Index(p.At(s, 21))); });
  Run([&] { w_.SetCheck(kFeed, "Check2", -1, dec_.Index(p.At(s, 22))); });
  for (int k = 15; k <= 24; ++k) Run([&] { w_.SetText(kFeed, "TxtWater", k, dec_.AnalysisValue(p.At(s, 8 + k))); });
  Run([&] {
    const double n = dec_.Number(p.At(s, 33));
    if (n == 0) {
      w_.SetText(kFeed, "TxtWater", 25, "");
      return;
    }
    core::LoadSelectedCurrency(stores_.StartFolder(), state_.CurrencyState);
    const float rate = static_cast<float>(state_.CurrencyState.Rate);
    w_.SetText(kFeed, "TxtWater", 25,
               core::Format(n / 1000.0 * static_cast<double>(rate), "#,##0.00", dec_.Separators()));
  });
  Run([&] {
    if (hooks_.SetMenuEnabled) hooks_.SetMenuEnabled("mnu_FeedWater", true);
  });
  Run([&] {
    if (hooks_.SetToolButtonVisible) hooks_.SetToolButtonVisible("FeedWater", true);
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
    core::CondensateInputs shown = entries_.Condensate.Get();
    core::TakeChemicalLoad(shown);
    shown.Concentrations.clear();
    entries_.Condensate.Put(shown);
  });
}

void ProjectReader::PlantParam(const ProjectLayout& p) {
  const Span& s = p.PlantParam;
  Run([&] { w_.Load(kPlant); });
  for (int k = 0; k <= 7; ++k) Run([&] { w_.SetText(kPlant, "ValPlant", k, dec_.Unscaled(p.At(s, 2 + k))); });
  Run([&] { state_.PlantInput.ResidualCo2 = core::ParseNumber(w_.Text(kPlant, "ValPlant", 7), dec_.Separators()); });
  // The opened project's net flow, not 0 or the last project's, for what reads it before the
  // inputs are next gathered (the in-leakage run time of the saved results).
  Run([&] { state_.PlantInput.NetFlow = core::ParseNumber(w_.Text(kPlant, "ValPlant", 0), dec_.Separators()); });
  Run([&] { w_.SetOption(kPlant, "Option5", dec_.Index(p.At(s, 16))); });
  // The writer saves the degasifier of the design state: the opened project's, not one left before.
  Run([&] {
    const int degasifier = dec_.Index(p.At(s, 16));
    if (degasifier >= 0 && degasifier <= 3) state_.PlantInput.DegasifierPos = static_cast<std::int16_t>(degasifier);
  });
  Run([&] { w_.SetOption(kPlant, "Option6", dec_.Index(p.At(s, 17))); });
  if (p.Header.CustomVesselMode != core::custom_vessels::None) {
    Run([&] { w_.SelectListText(kPlant, "List1", LineDecoder::Trimmed30(p.At(s, 18))); });
  }
  Run([&] {
    if (hooks_.SetMenuEnabled) hooks_.SetMenuEnabled("mnu_popup_PlantParam", true);
    if (hooks_.SetNavigation) hooks_.SetNavigation(2, true);
  });
}

void ProjectReader::Layout(const ProjectLayout& p) {
  const Span& s = p.Layout;
  Run([&] { w_.Load(kLayout); });
  const char* lists[] = {"LstVesCat", "LstInCat",  "LstSysCat", "LstSysAn", "LstInAn",
                         "LstVesAn",  "LstPolish", "LstSysWAC", "LstSysWBA"};
  for (int k = 0; k < 9; ++k) {
    Run([&] {
      std::string text = LineDecoder::Trimmed30(p.At(s, 2 + k));
      if (k == 4 && (text == "No inert" || text.empty())) text = "None";
      w_.SelectListText(kLayout, lists[k], text);
    });
  }
  Run([&] { w_.SetOption(kLayout, "Option4", dec_.Index(p.At(s, 11))); });
  Run([&] { w_.SetOption(kLayout, "Option1", dec_.Index(p.At(s, 12))); });
  Run([&] {
    w_.SetCheck(kLayout, "Check1", -1, dec_.Index(p.At(s, 13)));
    if (w_.ListIndex(kLayout, "LstSysCat") == 5) w_.SetVisible(kLayout, "Check1", -1, true);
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
    stores_.WriteWarnFlag(core::StoWarn::PredictQuality, entries_.Quality.Get().PredictQuality == 1 ? 1 : 0);
  });
  Run([&] {
    stores_.WriteWarnFlag(core::StoWarn::PolishAtConductivityBreak,
                          static_cast<std::int16_t>(q.PolishAtConductivityBreak));
  });
  if (p.Header.ProcessCode == core::process::DiPolishing) {
    Run([&] { state_.PlantInput.Lines = core::PolishingLines(entries_.Quality.Get(), dec_.Separators()); });
  }
}

void ProjectReader::Regeneration(const ProjectLayout& p) {
  const Span& s = p.Regeneration;
  Run([&] { w_.Load(kRegen); });
  Run([&] {
    std::int16_t acid = dec_.Index(p.At(s, 2));
    if (acid == 2 && state_.PlantConfig.CationLayout == core::cation_layout::Wac) acid = 1;
    w_.SetOption(kRegen, "Option1", acid);
    if (acid >= 0 && acid <= 2) state_.PlantConfig.AcidType = acid;
  });
  const char* groups[] = {"Option2", "Option3", "Option4", "Option5", "Option6", "Option7", "Option8", "Option9"};
  for (int g = 0; g < 8; ++g) {
    Run([&] { w_.SetOption(kRegen, groups[g], dec_.Index(p.At(s, 3 + g))); });
    if (g == 5) {
      Run([&] {
        if (w_.OptionSet(kRegen, "Option7", 1)) state_.RegenInput.RinseMode = core::rinse::Recycled;
      });
    }
  }
  for (int k = 0; k <= 3; ++k) Run([&] { w_.SetText(kRegen, "Text1", k, dec_.Unscaled(p.At(s, 11 + k))); });
  for (int k = 0; k <= 2; ++k) Run([&] { w_.SetText(kRegen, "Text2", k, dec_.Unscaled(p.At(s, 15 + k))); });
  Run([&] { w_.SetOption(kRegen, "Option9", dec_.Index(p.At(s, 28))); });
  Run([&] {
    state_.PlantConfig.CausticTemp = w_.OptionSet(kRegen, "Option2", 0)   ? 15
                                     : w_.OptionSet(kRegen, "Option2", 1) ? 35
                                                                          : 50;
  });
  Run([&] { design::SetRegenerantEquivalents(state_, records_.NeutralBalance); });
}

void ProjectReader::Resin(const ProjectLayout& p) {
  const Span& s = p.Resin;
  Run([&] { w_.Load(kResin); });
  const char* lists[] = {"LstSAC", "LstWAC", "LstSBA", "LstWBA", "LstSCAV"};
  for (int k = 0; k < 5; ++k) Run([&] { w_.SelectListText(kResin, lists[k], LineDecoder::Trimmed30(p.At(s, 2 + k))); });
  Run([&] { w_.SetOption(kResin, "option1", dec_.Index(p.At(s, 7))); });
  Run([&] { w_.SetOption(kResin, "option2", dec_.Index(p.At(s, 8))); });
}

void ProjectReader::Polishing(const ProjectLayout& p) {
  if (p.Polishing.Count <= 1) return;
  const Span& s = p.Polishing;
  Run([&] { w_.Load(kPolish); });
  auto selectIndex = [&](const char* list, int line) {
    Run([&] {
      const std::string t = LineDecoder::Trimmed30(p.At(s, line));
      if (core::IsNumeric(t, dec_.Separators())) w_.SelectListIndex(kPolish, list, dec_.Index(t));
    });
  };
  selectIndex("LstSAC", 2);
  const char* groups[] = {"Option6", "Option8", "Option1", "Option2"};
  for (int g = 0; g < 4; ++g) Run([&] { w_.SetOption(kPolish, groups[g], dec_.Index(p.At(s, 3 + g))); });
  selectIndex("LstVesCond", 7);
  for (int k = 0; k <= 3; ++k) {
    Run([&] {
      if (dec_.Number(p.At(s, 8 + k)) > 0) w_.SetText(kPolish, "Text1", k, dec_.Unscaled(p.At(s, 8 + k)));
    });
  }
  selectIndex("LstMBready", 12);
  selectIndex("LstScav", 13);
  Run([&] {
    std::int16_t reg = dec_.Index(p.At(s, 21));
    if (reg == 0) reg = 5;
    w_.SetOption(kPolish, "OptReg", reg);
  });
  Run([&] { w_.SetCheck(kPolish, "Check1", -1, dec_.Index(p.At(s, 22))); });
}

void ProjectReader::Existing(const ProjectLayout& p) {
  if (p.Existing.Count <= 1) return;
  const Span& s = p.Existing;
  Run([&] { w_.Load(kExisting); });
  Run([&] { w_.SetText(kExisting, "LblStatus", "Open"); });
  const char* fields[] = {"TxtDia", "TxtWall", "TxtCyl", "TxtVol", "TxtRefH", "LblArea"};
  for (int k = 0; k <= 6; ++k) {
    for (int f = 0; f < 6; ++f) {
      Run([&] {
        std::string text = dec_.Unscaled(p.At(s, 2 + 6 * k + f));
        if (core::ParseNumber(text, dec_.Separators()) == 0) text.clear();
        w_.SetText(kExisting, fields[f], k, text);
      });
    }
  }
  for (int k = 0; k <= 6; ++k) Run([&] { w_.SetCheck(kExisting, "Check2", k, dec_.Index(p.At(s, 50 + k))); });
  for (int k = 0; k <= 6; ++k) Run([&] { w_.SetCheck(kExisting, "Check1", k, dec_.Index(p.At(s, 57 + k))); });
  const char* groups[] = {"Option1", "Option2", "Option3", "Option4"};
  for (int g = 0; g < 4; ++g) Run([&] { w_.SetOption(kExisting, groups[g], dec_.Index(p.At(s, 64 + g))); });
  for (int k = 0; k <= 6; ++k) {
    for (int f = 0; f < 5; ++f) Run([&] { w_.SetEnabled(kExisting, fields[f], k, false); });
  }
  Run([&] {
    if (hooks_.SetMenuEnabled) hooks_.SetMenuEnabled("Mnu_popup_PlantDescri", true);
    if (hooks_.SetNavigation) hooks_.SetNavigation(7, false);
  });
  if (p.Header.DesignType != core::design_type::Evaluation) return;
  auto& c = state_.PlantConfig;
  Run([&] {
    const bool sacH = w_.OptionSet(kExisting, "Option2", 0);
    const bool condensate = p.Header.ProcessCode == core::process::CondensatePolishing;
    // A working mixed bed keeps its anion form in Option1, as the existing-plant window reads it.
    const bool workingMb = !condensate && c.CationRegenSys == core::regen::WorkingMixedBed;
    const bool sbaOh = w_.OptionSet(kExisting, workingMb ? "Option1" : "Option4", 0);
    if (condensate || workingMb) {
      if (sacH) c.PolishHForm = core::FlagTrue;
      if (sbaOh) c.PolishOhForm = core::FlagTrue;
      return;
    }
    w_.SetOption(kResin, "option1", sacH ? 0 : 1);
    c.CationHForm = core::ToFlag(sacH);
    w_.SetOption(kResin, "option2", sbaOh ? 0 : 1);
    c.AnionOhForm = core::ToFlag(sbaOh);
  });
}

void ProjectReader::NewParameters(const ProjectLayout& p) {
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
  const Span& s = p.NewParameters;
  for (std::int16_t n = 101; n <= 155; ++n) {
    Run([&] {
      const double x = dec_.Number(p.At(s, 2 + (n - 101)));
      stores_.WriteRegenValue(n, x / 1000.0);
    });
  }
  Run([&] {
    const double brine = stores_.ReadRegenValue(core::StoRegVa::AcceptBrineWash);
    stores_.WriteWarnFlag(core::StoWarn::AnionOrganicLoadExceeded, static_cast<std::int16_t>(std::nearbyint(brine)));
  });
  KnownParameters();
}

void ProjectReader::KnownParameters() {
  const auto& c = state_.PlantConfig;
  const int process = state_.RunState.ProcessCode;
  auto& r = records_;
  const bool design = state_.RunState.DesignType == core::design_type::NewPlant;
  auto set = [design](core::Flag& newPlant, core::Flag& existing) { (design ? newPlant : existing) = core::FlagTrue; };
  if (c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed) {
    set(r.PolishDesign.ParamsKnown, r.PolishRvp.ParamsKnown);
  } else if (process == core::process::DealkalisationSoftening) {
    set(r.WacDesign.ParamsKnown, r.WacRvp.ParamsKnown);
    set(r.SoftSacDesign.ParamsKnown, r.SoftSacRvp.ParamsKnown);
  } else {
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
  if (c.ScavengerPos > 0) set(r.ScavengerDesign.ParamsKnown, r.ScavengerRvp.ParamsKnown);
  // The dealkalisation SBA and the nitrate unit keep their parameters in the same records: their
  // dialogs come back filled too, so that a reopened project calculates with its own parameters.
  if (process == core::process::DealkalisationSba) set(r.DealkSbaDesign.ParamsKnown, r.DealkSbaRvp.ParamsKnown);
  if (process == core::process::NitrateRemoval) set(r.NitrateDesign.ParamsKnown, r.NitrateRvp.ParamsKnown);
}

}  // namespace plz::projectfile
