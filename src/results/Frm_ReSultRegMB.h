#pragma once
#include <string>

#include "core/DesignState.h"
#include "results/PolishRegenSheet.h"
#include "results/PolishWindowHooks.h"
#include "results/ResultBook.h"
#include "shell/WindowContext.h"
#include "ui/Form.h"

namespace plz::results {

// The regeneration flow sheet of the polishing stage: rows 0 to 12 of the mixed bed or the
// separate vessels, rows 13 to 16 of the scavenger, the single polisher or the lead SAC, the
// totals and the balance panel.
class Frm_ReSultRegMB : public ui::Form {
 public:
  Frm_ReSultRegMB(ui::Ui& ui, const shell::WindowContext& context, PolishWindowHooks& hooks);

  // The sheet as shown; while the window is not loaded, the sheet it would show on loading.
  const PolishRegenSheet& Sheet() const;
  // Loads the window without showing it and shows the sheet.
  void Put(const PolishRegenSheet& sheet);

  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 16);    // step names
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", 0, 16);    // step values
  ui::ControlArray<ui::Label>& Label13 = AddArray<ui::Label>("Label13", 0, 13);  // step value units
  ui::ControlArray<ui::Label>& Label6 = AddArray<ui::Label>("Label6", 0, 16);    // flow
  ui::ControlArray<ui::Label>& Label7 = AddArray<ui::Label>("Label7", 0, 16);    // velocity
  ui::ControlArray<ui::Label>& Label8 = AddArray<ui::Label>("Label8", 0, 16);    // minutes
  ui::ControlArray<ui::Label>& Label9 = AddArray<ui::Label>("Label9", 0, 16);    // water
  ui::ControlArray<ui::Label>& Label10 = AddArray<ui::Label>("Label10", 0, 16);  // volume
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 5);     // totals line
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 5, 9);     // column heads
  ui::ControlArray<ui::Label>& Label15 = AddArray<ui::Label>("Label15", 0, 9);   // summary
  ui::ControlArray<ui::Label>& Label14 = AddArray<ui::Label>("Label14", 0, 14);  // summary captions
  ui::ControlArray<ui::Label>& Label11 = AddArray<ui::Label>("Label11", 0, 1);   // scavenger units
  ui::Label& Label12 = Add<ui::Label>("Label12");
  ui::Label& Label16 = Add<ui::Label>("Label16");
  ui::Label& Label17 = Add<ui::Label>("Label17");
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::Frame& Frame4 = Add<ui::Frame>("Frame4");
  ui::Frame& Frame5 = Add<ui::Frame>("Frame5");
  ui::Line& Line1 = Add<ui::Line>("Line1");
  ui::Line& Line2 = Add<ui::Line>("Line2");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");
  ui::CommandButton& CmdNext = Add<ui::CommandButton>("CmdNext");
  ui::CommandButton& CmdWaste = Add<ui::CommandButton>("CmdWaste");
  ui::PictureBox& PicWaste = Add<ui::PictureBox>("PicWaste");
  ui::CommandButton& CmdBalance = Add<ui::CommandButton>("CmdBalance");
  ui::CommandButton& CmdExtVessel = Add<ui::CommandButton>("CmdExtVessel");
  ui::PictureBox& PicReadMe = Add<ui::PictureBox>("PicReadMe");

  void ToggleBalance();
  void Waste();
  void ReadMe();

 private:
  void Design();
  void OnLoad();
  void OnActivate();
  // The sheet of a freshly loaded window: the steps of the unit system and of the regeneration.
  PolishRegenSheet Opening() const;
  void Paint();

  const shell::WindowContext context_;
  core::DesignState& state_;
  PolishWindowHooks& hooks_;
  PageLink<PolishRegenSheet, Frm_ReSultRegMB> page_;  // the page it paints
  mutable PolishRegenSheet opening_;
};

}  // namespace plz::results
