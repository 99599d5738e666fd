#include "projectfile/ProjectFileWindows.h"

namespace plz::projectfile {

ProjectFileWindows::ProjectFileWindows(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                                       shell::Shell& shell, shell::Project& project)
    : reference_(ui.AddForm<frm_ProjReFerenCe>(state, stores, shell, project, hooks_)) {}

}  // namespace plz::projectfile
