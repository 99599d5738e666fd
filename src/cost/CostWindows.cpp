#include "cost/CostWindows.h"

namespace plz::cost {

CostWindows::CostWindows(const shell::WindowContext& context)
    : currency_(context.Ui.AddForm<Frm_CurrencyUpd>(context, hooks_)),
      pricing_(context.Ui.AddForm<Frm_UpdPriCing>(context, hooks_)),
      input_(context.Ui.AddForm<Frm_CostEco>(context, eval_)),
      results_(context.Ui.AddForm<Frm_ResultEco>(context, eval_, input_)) {}

void CostWindows::ShowPriceEditor(PricingMode mode) {
  if (pricing_.Loaded()) pricing_.Unload();
  pricing_.PrepareMode(mode);
  pricing_.Show();
}

}  // namespace plz::cost
