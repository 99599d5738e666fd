#include "results/ResultWindows.h"

#include "core/Codes.h"
#include "core/StoreRecords.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace plz::results {

ResultWindows::ResultWindows(const shell::WindowContext& context, water::OutletQualityPopup& quality)
    : ui_(context.Ui),
      state_(context.State),
      stores_(context.Stores),
      sheet_(context.Ui.AddForm<Frm_ShtResult>(context.State, context.Book)),
      popupSide_(sheet_),
      vesselFill_(context, popupSide_),
      quality_(context, quality),
      overview_(context.Ui.AddForm<Frm_ReSultShow>(context, vesselFill_, quality_, hooks_)) {}

void ResultWindows::ShowResultOverview() {
  // Cleared here, once per calculation, and not by every load of the overview, so that the
  // warnings survive a way back to the overview through the navigation window.
  if (state_.RunState.ProcessCode != core::process::CondensatePolishing) {
    namespace W = core::StoWarn;
    for (std::int16_t flag :
         {W::WacFlowRateHigh, W::SacFlowRateHigh, W::WbaFlowRateHigh, W::SbaFlowRateHigh, W::MbFlowRateHigh}) {
      stores_.WriteWarnFlag(flag, 0);
    }
  }
  overview_.Unload();
  overview_.Load();
  overview_.Show();
  ui_.PrepareWindows(shell::form::kResultChainWindows);
}

}  // namespace plz::results
