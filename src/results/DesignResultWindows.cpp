#include "results/DesignResultWindows.h"

#include "ui/Ui.h"

namespace plz::results {

namespace {

// The reminder window of the program: one for every area that shows design warnings.
shell::Frm_WarNingReMinder& ReminderWindow(ui::Ui& ui) {
  if (auto* w = dynamic_cast<shell::Frm_WarNingReMinder*>(ui.FindForm("Frm_WarNingReMinder"))) return *w;
  return ui.AddForm<shell::Frm_WarNingReMinder>();
}

}  // namespace

DesignResultWindows::DesignResultWindows(const shell::WindowContext& context, Frm_ReSultShow& overview)
    : performance_(context.Ui.AddForm<Frm_ResultDesiGn>(context)),
      fill_(context, performance_, overview),
      warnings_(
          context.Stores, context.State, ReminderWindow(context.Ui),
          [&slots = context.Slots](core::WarningResin resin) { return ServiceFlowLimit(slots, resin); }, nullptr) {
  fill_.Hooks().CollectProcessWarnings = [this] { warnings_.CollectDesignWarnings(1); };
}

}  // namespace plz::results
