#include "cost/CostWindows.h"

namespace plz::cost {

CostWindows::CostWindows(ui::Ui& ui, core::DesignState& state, shell::MessageRoutine& messages)
    : currency_(ui.AddForm<Frm_CurrencyUpd>(state, messages, hooks_)),
      pricing_(ui.AddForm<Frm_UpdPriCing>(state, messages, hooks_)) {}

void CostWindows::ShowPriceEditor(PricingMode mode) {
  if (pricing_.Loaded()) pricing_.Unload();
  pricing_.PrepareMode(mode);
  pricing_.Show();
}

}  // namespace plz::cost
