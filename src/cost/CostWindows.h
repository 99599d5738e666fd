#pragma once
#include "core/DesignState.h"
#include "cost/CostComparison.h"
#include "cost/CostEvaluation.h"
#include "cost/CostLinks.h"
#include "cost/Frm_CostEco.h"
#include "cost/Frm_CurrencyUpd.h"
#include "cost/Frm_InFoExist.h"
#include "cost/Frm_ResultEco.h"
#include "cost/Frm_UpdPriCing.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "ui/Ui.h"

namespace plz::cost {

// The cost evaluation's windows (cost input, retrofit reference, results, currency table, price
// list) and its state, registered once with the forms layer. The application object owns one and joins its hooks.
class CostWindows {
 public:
  explicit CostWindows(const shell::WindowContext& context);
  CostWindows(const CostWindows&) = delete;
  CostWindows& operator=(const CostWindows&) = delete;

  CostHooks& Hooks() { return hooks_; }
  Frm_CurrencyUpd& CurrencyEditor() { return currency_; }
  Frm_UpdPriCing& PriceEditor() { return pricing_; }
  Frm_CostEco& CostInput() { return input_; }
  Frm_ResultEco& Results() { return results_; }
  Frm_InFoExist& RetrofitReference() { return retrofit_; }
  CostComparison& Comparison() { return comparison_; }
  // The retrofit branch of the cost input window: the picking flag set and the retrofit
  // reference window shown, not modal; its Ok starts the comparison.
  void ShowRetrofitReference();
  CostEvaluation& Evaluation() { return eval_; }

  // The price editor afresh in a mode, not modal; an open copy is closed first.
  void ShowPriceEditor(PricingMode mode);

 private:
  CostHooks hooks_;
  CostEvaluation eval_;
  Frm_CurrencyUpd& currency_;
  Frm_UpdPriCing& pricing_;
  Frm_CostEco& input_;
  Frm_ResultEco& results_;
  Frm_InFoExist& retrofit_;
  CostComparison comparison_;
};

}  // namespace plz::cost
