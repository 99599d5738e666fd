#include "results/DesignResultWindows.h"

#include "ui/Ui.h"

namespace plz::results {

DesignResultWindows::DesignResultWindows(const shell::WindowContext& context, Frm_ReSultShow& overview)
    : performance_(context.Ui.AddForm<Frm_ResultDesiGn>(context)), fill_(context, performance_, overview) {}

}  // namespace plz::results
