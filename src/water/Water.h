#pragma once
#include "core/DesignState.h"
#include "core/InputSections.h"
#include "core/WorkingStores.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"
#include "water/FeedWaterReading.h"
#include "water/Frm_DefWaTerList.h"
#include "water/Frm_FeedWaTer.h"
#include "water/WaterLinks.h"

namespace plz::water {

// Ratios of the feed-water sheet as their cells show them; empty where the divisor is 0.
struct SummaryRatios {
  std::string MonovalentShare;  // Na+K
  std::string CalciumShare;     // Ca
  std::string AlkalinityShare;  // m-Alk
  std::string HardnessToAlk;    // TH/m-Alk
};
// From the window's converted values.
SummaryRatios WindowRatios(double sodium, double potassium, double calcium, double magnesium, double mAlkalinity,
                           double totalCations, double totalAnions, const core::NumberSeparators& seps);
// From the design state gathered for a calculation.
SummaryRatios StateRatios(const core::FeedWater& water, const core::NumberSeparators& seps);

// The water-analysis windows of the program and the procedures that join them. Its windows
// keep references to its state and hooks: the object lives as long as the program runs them.
class Water {
 public:
  explicit Water(const shell::WindowContext& context);
  Water(const Water&) = delete;
  Water& operator=(const Water&) = delete;
  ~Water();

  Frm_FeedWaTer& FeedWater() const { return feedWater_; }
  // The feed-water window's values for the windows of other areas.
  const FeedWaterReading& Reading() const { return reading_; }
  Frm_DefWaTerList& DefaultWaterList() const { return list_; }
  MainWaterState& Main() { return main_; }
  FeedWaterHooks& Hooks() { return hooks_; }

  // The current feed water as a read-only sheet in the list window, not modal: from the
  // working snapshot once the inputs were gathered, else from the feed-water window.
  void ShowFeedWaterSummary();
  // The feed-water step of the Navigate menu: the window loaded, laid out for the process (boron
  // removal analyses an RO permeate on its second page) and shown.
  void ShowFeedWaterStep();

  // The default-water files: the feed-water window's analysis written under its name, a file
  // shown on the list window's sheet, a file entered into the feed-water window in the pass
  // MainWaterState::DeFaultStep (1 name and ions, 2 the other values).
  bool SaveDefoWater();
  void EditDefoWater();
  void EnterDefoWater();

  // The commands of the main window's "Default water analysis" menu.
  void ViewDefaultWaters();
  void CreateDefaultWater();
  void ModifyDefaultWater();
  void DeleteDefaultWater();
  void DownloadTypicalAnalyses();

 private:
  void SummaryFromSnapshot();
  void SummaryFromWindow();
  void EnableUnitSystemMenus(bool enabled);

  ui::Ui& ui_;
  core::DesignState& state_;
  core::WorkingStores& stores_;
  core::InputSections& inputs_;
  shell::MessageRoutine& messages_;
  shell::WindowServices& services_;
  MainWaterState main_;
  FeedWaterHooks hooks_;
  Frm_DefWaTerList& list_;
  Frm_FeedWaTer& feedWater_;
  FeedWaterWindowReading reading_{feedWater_};
};

}  // namespace plz::water
