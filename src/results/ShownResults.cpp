#include "results/ShownResults.h"

#include "results/Frm_ResultNeuTral.h"
#include "results/Frm_WasTeConc.h"
#include "results/PolishResultWindows.h"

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

}  // namespace plz::results
