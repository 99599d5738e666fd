#pragma once
#include "core/DesignState.h"
#include "core/InputSections.h"
#include "core/WorkingStores.h"
#include "projectfile/ProjectFileLinks.h"
#include "projectfile/ProjectFiles.h"
#include "projectfile/frm_ProjReFerenCe.h"
#include "shell/Project.h"
#include "shell/Shell.h"
#include "shell/WindowContext.h"
#include "ui/Ui.h"

namespace plz::projectfile {

// The windows where a project begins, registered once with the forms layer. The application
// object owns one and joins its hooks.
class ProjectFileWindows {
 public:
  explicit ProjectFileWindows(const shell::WindowContext& context);
  ProjectFileWindows(const ProjectFileWindows&) = delete;
  ProjectFileWindows& operator=(const ProjectFileWindows&) = delete;
  ~ProjectFileWindows();

  ProjectReferenceHooks& Hooks() { return hooks_; }
  frm_ProjReFerenCe& Reference() const { return reference_; }
  // Save, open, delete and mail.
  ProjectFiles& Files() { return files_; }

 private:
  core::InputSections& inputs_;
  ProjectReferenceHooks hooks_;
  frm_ProjReFerenCe& reference_;
  ProjectFiles files_;
};

}  // namespace plz::projectfile
