#include "results/MechanicalResultWindows.h"

#include "ui/Ui.h"

namespace plz::results {

MechanicalResultWindows::MechanicalResultWindows(const shell::WindowContext& context, Frm_ResultDesiGn& performance)
    : window_(context.Ui.AddForm<Frm_ReSultSize>(context)), fill_(context, performance, window_) {}

}  // namespace plz::results
