#include "results/DesignResultWindows.h"

#include "ui/Ui.h"

namespace plz::results {

DesignResultWindows::DesignResultWindows(const shell::WindowContext& context, Frm_ReSultShow& overview)
    : performance_(context.Ui.AddForm<Frm_ResultDesiGn>(context)),
      overview_(overview),
      fill_(context, performance_, overview_) {}

void DesignResultWindows::OverviewSide::ClosePopups() { window_.ClosePopups(); }

void DesignResultWindows::OverviewSide::Unload() { window_.Unload(); }

}  // namespace plz::results
