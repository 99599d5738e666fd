#include "water/Water.h"

#include "core/Checked.h"
#include "core/Currency.h"
#include "core/InputSections.h"
#include "core/TextFile.h"
#include "water/WaterText.h"

namespace plz::water {

namespace {

// part / whole in the pattern; empty when there is no whole to divide by.
std::string Ratio(double part, double whole, const char* pattern, const core::NumberSeparators& seps) {
  if (whole == 0) return {};
  try {
    return core::Format(core::CheckedDiv(part, whole), pattern, seps);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

SummaryRatios WindowRatios(double sodium, double potassium, double calcium, double magnesium, double mAlkalinity,
                           double totalCations, double totalAnions, const core::NumberSeparators& seps) {
  SummaryRatios r;
  r.MonovalentShare = Ratio(sodium + potassium, totalCations, "##0%", seps);
  r.CalciumShare = Ratio(calcium, totalCations, "##0%", seps);
  r.HardnessToAlk = Ratio(calcium + magnesium, mAlkalinity, "#0.00", seps);
  r.AlkalinityShare = Ratio(mAlkalinity, totalAnions, "##0%", seps);
  return r;
}

SummaryRatios StateRatios(const core::FeedWater& w, const core::NumberSeparators& seps) {
  SummaryRatios r;
  r.MonovalentShare = core::Format(w.SodiumPct, "##0", seps) + "%";
  r.CalciumShare = Ratio(w.Calcium, w.TotalAnions, "##0%", seps);
  r.HardnessToAlk = Ratio(w.Calcium + w.Magnesium, w.MAlkalinity, "#0.00", seps);
  r.AlkalinityShare = Ratio(w.MAlkalinity, w.TotalAnions, "##0%", seps);
  return r;
}

Water::Water(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, core::InputSections& inputs,
             shell::MessageRoutine& messages)
    : ui_(ui),
      state_(state),
      inputs_(inputs),
      list_(ui.AddForm<Frm_DefWaTerList>(state, stores, main_, hooks_)),
      feedWater_(ui.AddForm<Frm_FeedWaTer>(state, stores, messages, main_, hooks_, list_)) {
  inputs_.Register(core::Section::FeedWater, feedWater_);
}

Water::~Water() { inputs_.Unregister(core::Section::FeedWater); }

void Water::ShowFeedWaterSummary() {
  const std::int16_t process = state_.RunState.ProcessCode;
  for (std::int16_t skipped : {6, 9, 12, 13, 16, 17}) {
    if (process == skipped) return;
  }
  if (main_.MasterFiLe.empty() && main_.FullReSultOk == core::FlagTrue) return;

  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  list_.Load();
  list_.List1.SetVisible(false);
  list_.List2.SetVisible(false);
  list_.SetCaption("Feed water");
  for (int k = 0; k <= 23; ++k) list_.Label2(k).SetCaption("");
  list_.Frame2.SetVisible(true);
  list_.Label8.SetVisible(true);
  list_.Label8.SetTop(120);
  list_.Label8.SetLeft(350);
  list_.Label4.SetCaption(metric ? "meq/l" : "ppm CaCO3");
  if (!metric) {
    for (int k : {0, 1, 2, 3, 4}) list_.Label3(k).SetCaption("ppm");
    list_.Label1(18).SetCaption("Organics as TOC");
  }
  if (!state_.FeedWater.Name.empty()) {
    SummaryFromSnapshot();
  } else {
    SummaryFromWindow();
  }
  core::LoadSelectedCurrency(state_.RunState.StartFolder, state_.CurrencyState);
  list_.Label3(9).SetCaption(TrimText(state_.CurrencyState.Unit));
  list_.Show();
}

void Water::SummaryFromSnapshot() {
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  try {
    core::TextFileReader in(inputs_.SnapshotPath());
    auto next = [&]() -> std::optional<std::string> {
      if (in.AtEnd()) return std::nullopt;
      return TrimText(in.ReadLine());
    };
    std::optional<std::string> line;
    while ((line = next()) && *line != "FEEDWATER") {
    }
    if (line) {
      if (auto name = next()) list_.Label8.SetCaption(*name);
      for (int k = 0; k <= 12; ++k) {
        next();
        next();
        if (auto value = next()) list_.Label2(k).SetCaption(*value);
      }
      next();
      next();
      for (int k = 13; k <= 23; ++k) {
        if (auto value = next()) list_.Label2(k).SetCaption(*value);
      }
    }
  } catch (const std::exception&) {
    // No snapshot: the cells stay empty.
  }
  for (int k = 0; k <= 23; ++k) {
    ui::Label& cell = list_.Label2(k);
    const double value = core::ParseNumber(cell.Caption(), seps);
    cell.SetCaption(core::FormatText(cell.Caption(), core::ChooseFormatByMagnitude(value), seps));
  }
  const SummaryRatios r = StateRatios(state_.FeedWater, seps);
  list_.Label7(0).SetCaption(r.MonovalentShare);
  list_.Label7(1).SetCaption(r.CalciumShare);
  list_.Label7(3).SetCaption(r.HardnessToAlk);
  list_.Label7(2).SetCaption(r.AlkalinityShare);
}

void Water::SummaryFromWindow() {
  Frm_FeedWaTer& w = feedWater_;
  list_.Label8.SetCaption(w.Text4.Text());
  for (int k = 0; k <= 12; ++k) list_.Label2(k).SetCaption(w.LblWater(k).Caption());
  for (int k = 13; k <= 23; ++k) list_.Label2(k).SetCaption(w.TxtWater(k + 2).Text());
  const SummaryRatios r =
      WindowRatios(w.IonValue(Row::Sodium), w.IonValue(Row::Potassium), w.IonValue(Row::Calcium),
                   w.IonValue(Row::Magnesium), w.IonValue(Row::MAlkalinity), w.IonValue(Row::TotalCations),
                   w.IonValue(Row::TotalAnions), w.Separators());
  list_.Label7(0).SetCaption(r.MonovalentShare);
  list_.Label7(1).SetCaption(r.CalciumShare);
  list_.Label7(3).SetCaption(r.HardnessToAlk);
  list_.Label7(2).SetCaption(r.AlkalinityShare);
}

}  // namespace plz::water
