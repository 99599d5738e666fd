#include "results/ShownResults.h"

#include "input/Frm_ConDLeaK.h"
#include "input/Frm_ExtVesselSize.h"
#include "results/Frm_ReSultReg.h"
#include "results/Frm_ReSultSize.h"
#include "results/Frm_ResultDesiGn.h"
#include "results/Frm_ResultNeuTral.h"
#include "results/Frm_WasTeConc.h"
#include "results/PolishResultWindows.h"
#include "results/SingleLineWindows.h"

namespace plz::results {

namespace {

template <class Window>
Window* Find(ui::Ui& ui, std::string_view name) {
  return dynamic_cast<Window*>(ui.FindForm(name));
}

}  // namespace

const WasteSheet& ShownResults::Waste() const {
  static const WasteSheet kFresh;
  const auto* w = Find<Frm_WasTeConc>(ui_, "Frm_WasTeConc");
  return w != nullptr ? w->Sheet() : kFresh;
}

void ShownResults::Put(const WasteSheet& sheet) const {
  if (auto* w = Find<Frm_WasTeConc>(ui_, "Frm_WasTeConc")) w->Put(sheet);
}

const RegenSummarySheet& ShownResults::RegenSummary() const {
  static const RegenSummarySheet kFresh;
  const auto* w = Find<Frm_ResultNeuTral>(ui_, "Frm_ResultNeuTral");
  return w != nullptr ? w->Sheet() : kFresh;
}

void ShownResults::Put(const RegenSummarySheet& sheet) const {
  if (auto* w = Find<Frm_ResultNeuTral>(ui_, "Frm_ResultNeuTral")) w->Put(sheet);
}

const PolishResultsSheet& ShownResults::PolishResults() const {
  static const PolishResultsSheet kFresh;
  const auto* w = Find<Frm_ReSultMB>(ui_, "Frm_ReSultMB");
  return w != nullptr ? w->Sheet() : kFresh;
}

void ShownResults::Put(const PolishResultsSheet& sheet) const {
  if (auto* w = Find<Frm_ReSultMB>(ui_, "Frm_ReSultMB")) w->Put(sheet);
}

const RegenFlowSheetView& ShownResults::RegenFlowSheet() const {
  static const RegenFlowSheetView kFresh;
  const auto* w = Find<Frm_ReSultReg>(ui_, "Frm_ReSultReg");
  return w != nullptr ? w->Sheet() : kFresh;
}

void ShownResults::Put(const RegenFlowSheetView& sheet) const {
  if (auto* w = Find<Frm_ReSultReg>(ui_, "Frm_ReSultReg")) w->Put(sheet);
}

const PolishRegenSheet& ShownResults::PolishRegen() const {
  // No window: no text at all.
  static const PolishRegenSheet kFresh = [] {
    PolishRegenSheet s;
    s.TotalHours.clear();
    s.TotalWater.clear();
    s.ExcessUnit.clear();
    s.ChemicalUnit.clear();
    s.StockUnit.clear();
    return s;
  }();
  const auto* w = Find<Frm_ReSultRegMB>(ui_, "Frm_ReSultRegMB");
  return w != nullptr ? w->Sheet() : kFresh;
}

void ShownResults::Put(const PolishRegenSheet& sheet) const {
  if (auto* w = Find<Frm_ReSultRegMB>(ui_, "Frm_ReSultRegMB")) w->Put(sheet);
}

const input::CondenserLeakView& ShownResults::Leak() const {
  static const input::CondenserLeakView kFresh;
  auto* w = Find<input::Frm_ConDLeaK>(ui_, "Frm_ConDLeaK");
  if (w == nullptr) return kFresh;
  w->Load();
  return w->Sheet();
}

const input::CondenserLeakView* ShownResults::LoadedLeak() const {
  const auto* w = Find<input::Frm_ConDLeaK>(ui_, "Frm_ConDLeaK");
  return w != nullptr && w->Loaded() ? &w->Sheet() : nullptr;
}

void ShownResults::Put(const input::CondenserLeakView& view) const {
  if (auto* w = Find<input::Frm_ConDLeaK>(ui_, "Frm_ConDLeaK")) w->Put(view);
}

const input::ExternalVesselView& ShownResults::ExternalVessels() const {
  static const input::ExternalVesselView kFresh;
  auto* w = Find<input::Frm_ExtVesselSize>(ui_, "Frm_ExtVesselSize");
  if (w == nullptr) return kFresh;
  w->Load();
  return w->Sheet();
}

void ShownResults::Put(const input::ExternalVesselView& view) const {
  if (auto* w = Find<input::Frm_ExtVesselSize>(ui_, "Frm_ExtVesselSize")) w->Put(view);
}

const MechanicalSheet& ShownResults::Mechanical() const {
  static const MechanicalSheet kFresh;
  const auto* w = Find<Frm_ReSultSize>(ui_, "Frm_ReSultSize");
  return w != nullptr ? w->Sheet() : kFresh;
}

const MechanicalSheet* ShownResults::LoadedMechanical() const {
  auto* w = Find<Frm_ReSultSize>(ui_, "Frm_ReSultSize");
  if (w == nullptr) return nullptr;
  w->Load();
  return &w->Sheet();
}

void ShownResults::Put(const MechanicalSheet& sheet) const {
  if (auto* w = Find<Frm_ReSultSize>(ui_, "Frm_ReSultSize")) w->Put(sheet);
}

const SingleLineSheet& ShownResults::SingleLine() const {
  static const SingleLineSheet kFresh;
  const auto* w = Find<Frm_ReSultDSN>(ui_, "Frm_ReSultDSN");
  return w != nullptr ? w->Sheet() : kFresh;
}

const SingleLineSheet* ShownResults::LoadedSingleLine() const {
  auto* w = Find<Frm_ReSultDSN>(ui_, "Frm_ReSultDSN");
  if (w == nullptr) return nullptr;
  w->Load();
  return &w->Sheet();
}

void ShownResults::Put(const SingleLineSheet& sheet) const {
  if (auto* w = Find<Frm_ReSultDSN>(ui_, "Frm_ReSultDSN")) w->Put(sheet);
}

const SingleLineRegenSheet& ShownResults::SingleLineRegen() const {
  static const SingleLineRegenSheet kFresh;
  const auto* w = Find<Frm_ReSultDSNreg>(ui_, "Frm_ReSultDSNreg");
  return w != nullptr ? w->Sheet() : kFresh;
}

bool ShownResults::SingleLineRegenLoaded() const {
  const auto* w = Find<Frm_ReSultDSNreg>(ui_, "Frm_ReSultDSNreg");
  return w != nullptr && w->Loaded();
}

const SingleLineRegenSheet* ShownResults::LoadedSingleLineRegen() const {
  auto* w = Find<Frm_ReSultDSNreg>(ui_, "Frm_ReSultDSNreg");
  if (w == nullptr) return nullptr;
  w->Load();
  return &w->Sheet();
}

void ShownResults::Put(const SingleLineRegenSheet& sheet) const {
  if (auto* w = Find<Frm_ReSultDSNreg>(ui_, "Frm_ReSultDSNreg")) w->Put(sheet);
}

const DesignSheet& ShownResults::Design() const {
  static const DesignSheet kFresh;
  const auto* w = Find<Frm_ResultDesiGn>(ui_, "Frm_ResultDesiGn");
  return w != nullptr ? w->Sheet() : kFresh;
}

const DesignSheet& ShownResults::LoadedDesign() const {
  static const DesignSheet kFresh;
  auto* w = Find<Frm_ResultDesiGn>(ui_, "Frm_ResultDesiGn");
  if (w == nullptr) return kFresh;
  w->Load();
  return w->Sheet();
}

void ShownResults::Put(const DesignSheet& sheet) const {
  if (auto* w = Find<Frm_ResultDesiGn>(ui_, "Frm_ResultDesiGn")) w->Put(sheet);
}

}  // namespace plz::results
