#include "input/ShownCondensate.h"

#include <string_view>

#include "input/Frm_ConDLeaK.h"
#include "input/Frm_CondAnaL.h"
#include "input/Frm_ExtVesselSize.h"
#include "shell/FormNames.h"

namespace plz::input {

namespace {

constexpr std::string_view kLeak = shell::form::Frm_ConDLeaK;
constexpr std::string_view kExternal = shell::form::Frm_ExtVesselSize;
constexpr std::string_view kAnalysis = shell::form::Frm_CondAnaL;

template <class Window>
Window* Find(ui::Ui& ui, std::string_view name) {
  return dynamic_cast<Window*>(ui.FindForm(name));
}

}  // namespace

const CondenserLeakView& ShownCondensate::Leak() const {
  static const CondenserLeakView kFresh;
  auto* w = Find<Frm_ConDLeaK>(ui_, kLeak);
  if (w == nullptr) return kFresh;
  w->Load();
  return w->Sheet();
}

const CondenserLeakView* ShownCondensate::LoadedLeak() const {
  const auto* w = Find<Frm_ConDLeaK>(ui_, kLeak);
  return w != nullptr && w->Loaded() ? &w->Sheet() : nullptr;
}

void ShownCondensate::Put(const CondenserLeakView& view) const {
  if (auto* w = Find<Frm_ConDLeaK>(ui_, kLeak)) w->Put(view);
}

const ExternalVesselView& ShownCondensate::ExternalVessels() const {
  static const ExternalVesselView kFresh;
  auto* w = Find<Frm_ExtVesselSize>(ui_, kExternal);
  if (w == nullptr) return kFresh;
  w->Load();
  return w->Sheet();
}

void ShownCondensate::Put(const ExternalVesselView& view) const {
  if (auto* w = Find<Frm_ExtVesselSize>(ui_, kExternal)) w->Put(view);
}

std::optional<CondensateAnalysisText> ShownCondensate::LoadedAnalysis() const {
  auto* w = Find<Frm_CondAnaL>(ui_, kAnalysis);
  if (w == nullptr || !w->Loaded()) return std::nullopt;
  CondensateAnalysisText shown;
  for (int i = 0; i < static_cast<int>(shown.Boxes.size()); ++i) shown.Boxes[i] = w->Text1(i).Text();
  const ui::ListBox& loads = w->List1(4);
  for (int r = 0; r < loads.ListCount(); ++r) shown.ChemicalLoads.push_back(loads.List(r));
  return shown;
}

void ShowDesignLeakCase(ui::Ui& ui, const core::PlantInput& plant, const core::NumberSeparators& seps) {
  auto* w = Find<Frm_ConDLeaK>(ui, kLeak);
  if (w == nullptr) return;
  const ShownCondensate shown(ui);
  CondenserLeakView view = shown.Leak();
  WriteDesignLeakCase(plant, seps, view);
  shown.Put(view);
  w->Show();
}

}  // namespace plz::input
