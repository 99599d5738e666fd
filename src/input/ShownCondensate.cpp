/*
 * Reaches the two condensate windows by form name and hands their views to callers that do not
 * know the forms. Reads load the window first, except LoadedLeak, which only looks.
 */
#include "input/ShownCondensate.h"

#include <string_view>

#include "input/Frm_ConDLeaK.h"
#include "input/Frm_ExtVesselSize.h"
#include "shell/FormNames.h"

namespace plz::input {

namespace {

constexpr std::string_view kLeak = shell::form::Frm_ConDLeaK;
constexpr std::string_view kExternal = shell::form::Frm_ExtVesselSize;

template <class Window>
Window* Find(ui::Ui& ui, std::string_view name) {
  // The result is null both for an unknown name and for a form of another type, so callers need
  // one test.
  return dynamic_cast<Window*>(ui.FindForm(name));
}

}  // namespace

const CondenserLeakView& ShownCondensate::Leak() const {
  // Static because the method returns a reference, which must stay valid after the call.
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

void ShowDesignLeakCase(ui::Ui& ui, const core::PlantInput& plant, const core::NumberSeparators& seps) {
  auto* w = Find<Frm_ConDLeaK>(ui, kLeak);
  if (w == nullptr) return;
  const ShownCondensate shown(ui);
  // A copy is edited, as Leak gives only a const view; the rows already there are kept unless the
  // leak case overwrites them. Put hands it back before the window is shown.
  CondenserLeakView view = shown.Leak();
  WriteDesignLeakCase(plant, seps, view);
  shown.Put(view);
  w->Show();
}

}  // namespace plz::input
