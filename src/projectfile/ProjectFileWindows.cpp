/*
 * Connects the references window and the project file commands to the shell: construction
 * registers the references section and joins the lock hook, destruction unregisters the section.
 */
#include "projectfile/ProjectFileWindows.h"

namespace plz::projectfile {

ProjectFileWindows::ProjectFileWindows(const shell::WindowContext& context)
    : inputs_(context.Inputs), reference_(context.Ui.AddForm<frm_ProjReFerenCe>(context, hooks_)), files_(context) {
  inputs_.Register(core::Section::Reference, reference_);
  files_.Hooks().LockReferenceBack = [this] { reference_.LockBack(); };
}

ProjectFileWindows::~ProjectFileWindows() { inputs_.Unregister(core::Section::Reference); }

}  // namespace plz::projectfile
