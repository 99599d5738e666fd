/*
 * Joins the cost windows, their shared state and the comparison through callbacks, so Ok in the
 * cost input or retrofit window reaches the comparison without either window knowing it.
 */
#include "cost/CostWindows.h"

namespace plz::cost {

// The hooks and the evaluation record are declared before the window references, so both exist
// when the windows receive them here.
CostWindows::CostWindows(const shell::WindowContext& context)
    : currency_(context.Ui.AddForm<Frm_CurrencyUpd>(context, hooks_)),
      pricing_(context.Ui.AddForm<Frm_UpdPriCing>(context, hooks_)),
      input_(context.Ui.AddForm<Frm_CostEco>(context, eval_)),
      results_(context.Ui.AddForm<Frm_ResultEco>(context, eval_, input_)),
      retrofit_(context.Ui.AddForm<Frm_InFoExist>(context, eval_)),
      comparison_(context, hooks_, eval_, input_, results_) {
  input_.RunCostComparison = [this] { comparison_.RunCostComparison(); };
  input_.ShowRetrofitReference = [this] { ShowRetrofitReference(); };
  results_.CompareCount = [this] { return hooks_.CompareCount ? hooks_.CompareCount() : 2; };
  retrofit_.RunCostComparison = [this] { comparison_.RunCostComparison(); };
  retrofit_.CancelPicking = [this] { comparison_.CancelPicking(); };
  // An unloaded retrofit window gives no figures, which the comparison takes as no existing-plant
  // column.
  comparison_.ReadRetrofit = [this]() -> std::optional<RetrofitFigures> {
    if (!retrofit_.Loaded()) return std::nullopt;
    return retrofit_.Figures();
  };
}

void CostWindows::ShowRetrofitReference() {
  eval_.Picking = core::FlagTrue;
  retrofit_.Show();
}

void CostWindows::ShowPriceEditor(PricingMode mode) {
  if (pricing_.Loaded()) pricing_.Unload();
  pricing_.PrepareMode(mode);
  pricing_.Show();
}

}  // namespace plz::cost
