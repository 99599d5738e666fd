#include "projectfile/ProjectFileWindows.h"

namespace plz::projectfile {

ProjectFileWindows::ProjectFileWindows(const shell::WindowContext& context)
    : reference_(context.Ui.AddForm<frm_ProjReFerenCe>(context, hooks_)), files_(context) {}

}  // namespace plz::projectfile
