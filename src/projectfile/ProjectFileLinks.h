#pragma once
#include <functional>
#include <string>

namespace plz::ui {
class Form;
}  // namespace plz::ui

// What the project reference window needs of the windows around it. The program joins them
// when it assembles its windows; each hook does nothing while it is unset, unless it says
// otherwise.
namespace plz::projectfile {

struct ProjectReferenceHooks {
  // Places a window over the main window as it loads.
  std::function<void(ui::Form& window)> CenterOnMainForm;
  // The first designer reference of the print settings ("Prepared by *"); empty while unset.
  std::function<std::string()> DesignerReference;
  // The first input windows of the processes, shown not modal. Unset: the window of that name
  // through the forms registry (Frm_FeedWaTer, Frm_PlantParam, Frm_CondAnaL, Frm_ChoiceLaYout,
  // Frm_Eplating, Frm_AsPerchlo), nothing when none is registered.
  std::function<void()> ShowFeedWater;
  std::function<void()> ShowPlantParam;
  std::function<void()> ShowCondensateAnalysis;
  std::function<void()> ShowChoiceLayout;
  std::function<void()> ShowEplating;
  std::function<void()> ShowAsPerchlo;
};

}  // namespace plz::projectfile
