/*
 * Creates the performance window through the forms layer and links it and the overview to the fill
 * through two adapters. The fill receives both adapters, so they have to be declared, and so
 * constructed, before it.
 */
#include "results/DesignResultWindows.h"

#include "ui/Ui.h"

namespace plz::results {

DesignResultWindows::DesignResultWindows(const shell::WindowContext& context, Frm_ReSultShow& overview)
    : performance_(context.Ui.AddForm<Frm_ResultDesiGn>(context)),
      side_(performance_),
      overview_(overview),
      fill_(context, side_, overview_) {}

void DesignResultWindows::PerformanceSide::ShowHeading(int column, const std::string& text) {
  window_.Label20(column).SetVisible(true);
  window_.Label20(column).SetCaption(text);
}

void DesignResultWindows::OverviewSide::ClosePopups() { window_.ClosePopups(); }

void DesignResultWindows::OverviewSide::Unload() { window_.Unload(); }

}  // namespace plz::results
