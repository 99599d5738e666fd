#include "cost/CostWindows.h"

namespace plz::cost {

CostWindows::CostWindows(const shell::WindowContext& context)
    : currency_(context.Ui.AddForm<Frm_CurrencyUpd>(context, hooks_)),
      pricing_(context.Ui.AddForm<Frm_UpdPriCing>(context, hooks_)),
      input_(context.Ui.AddForm<Frm_CostEco>(context, eval_)),
      results_(context.Ui.AddForm<Frm_ResultEco>(context, eval_, input_)),
      comparison_(context, hooks_, eval_, input_, results_),
      services_(context.Services),
      state_(context.State) {
  input_.RunCostComparison = [this] {
    // A comparison started without the retrofit box has no plant in place.
    state_.RunState.ExistingInfoGiven = core::FlagFalse;
    comparison_.RunCostComparison();
  };
  input_.ShowRetrofitReference = [this] { ShowRetrofitReference(); };
  results_.CompareCount = [this] { return hooks_.CompareCount ? hooks_.CompareCount() : 2; };
}

void CostWindows::ShowRetrofitReference() {
  eval_.Picking = core::FlagTrue;
  if (services_.ShowForm("Frm_InFoExist")) return;
  state_.RunState.ExistingInfoGiven = core::FlagFalse;
  comparison_.RunCostComparison();
}

void CostWindows::ShowPriceEditor(PricingMode mode) {
  if (pricing_.Loaded()) pricing_.Unload();
  pricing_.PrepareMode(mode);
  pricing_.Show();
}

}  // namespace plz::cost
