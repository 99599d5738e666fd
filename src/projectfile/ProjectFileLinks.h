#pragma once
#include <functional>
#include <string>

// What the project reference window needs beyond the shell's services (shell::WindowServices);
// the first input windows of the processes it shows by name. Each hook does nothing while unset.
namespace plz::projectfile {

struct ProjectReferenceHooks {
  // The first designer reference of the print settings ("Prepared by *"); empty while unset.
  std::function<std::string()> DesignerReference;
};

}  // namespace plz::projectfile
