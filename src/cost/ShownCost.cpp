/*
 * Looks each cost window up by form name on every call and checks its type before reading from it.
 */
#include "cost/ShownCost.h"

#include "cost/Frm_CostEco.h"
#include "cost/Frm_ResultEco.h"
#include "shell/FormNames.h"

namespace plz::cost {

const CostResultsSheet* ShownCost::Results() const {
  const auto* w = dynamic_cast<const Frm_ResultEco*>(ui_.FindForm(shell::form::Frm_ResultEco));
  // A window that exists but is not loaded counts as having no sheet.
  return w != nullptr && w->Loaded() ? &w->Sheet() : nullptr;
}

CostInputView ShownCost::Input() const {
  const auto* w = dynamic_cast<const Frm_CostEco*>(ui_.FindForm(shell::form::Frm_CostEco));
  return w != nullptr ? w->Entries() : CostInputView{};
}

}  // namespace plz::cost
