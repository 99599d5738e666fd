#pragma once
#include <filesystem>
#include <string>

#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"
#include "water/WaterLinks.h"

namespace plz::water {

// The default-water list and the read-only water sheet: data-base and custom waters, the 24
// values of one water, its ratios.
class Frm_DefWaTerList : public ui::Form {
 public:
  Frm_DefWaTerList(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, shell::MessageRoutine& messages,
                   MainWaterState& main, shell::WindowServices& services, FeedWaterHooks& hooks);

  // The window set up for copying typical analyses into the library.
  void ArrangeForDownload();
  // Closes the feed-water summary this window shows without waiting, so that it can be shown
  // again as a list the engineer must answer.
  void EndSummary();
  // The layout that puts the custom waters first.
  void CustomLayout();
  // In US units: the unit captions of the value rows, the organics as TOC and the cost per 1,000 gals.
  void HeadInProgramUnits();

  ui::Label& Label9 = Add<ui::Label>("Label9");
  ui::ListBox& List1 = Add<ui::ListBox>("List1");
  ui::ListBox& List2 = Add<ui::ListBox>("List2");
  ui::ListBox& List3 = Add<ui::ListBox>("List3");
  ui::CommandButton& CmdOk = Add<ui::CommandButton>("CmdOk");
  ui::CommandButton& CmdCancel = Add<ui::CommandButton>("CmdCancel");
  ui::CommandButton& CmdDel = Add<ui::CommandButton>("CmdDel");
  ui::CommandButton& CmdAdd = Add<ui::CommandButton>("CmdAdd");
  ui::CommandButton& CmdDefWater = Add<ui::CommandButton>("CmdDefWater");
  ui::CheckBox& Check1 = Add<ui::CheckBox>("Check1");
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 22);
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 23);
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", {0, 1, 2, 3, 4, 9});
  ui::Label& Label4 = Add<ui::Label>("Label4");
  ui::ControlArray<ui::Label>& Label6 = AddArray<ui::Label>("Label6", 0, 3);
  ui::ControlArray<ui::Label>& Label7 = AddArray<ui::Label>("Label7", 0, 3);
  ui::Label& Label8 = Add<ui::Label>("Label8");
  ui::Label& Label10 = Add<ui::Label>("Label10");
  ui::Label& Label14 = Add<ui::Label>("Label14");
  // The force marker: "ok" makes the unload perform the OK first.
  ui::Label& LblForce = Add<ui::Label>("LblForce");
  ui::Label& LblF1 = Add<ui::Label>("LblF1");
  ui::Label& LblDownload = Add<ui::Label>("LblDownload");  // the instructions of the download

 private:
  // The file of the selected entry of List2, else of List1: its name + ".dfo" when that file
  // exists in the start folder, else empty.
  std::string SelectedFile() const;
  // The file of a list entry: its name + ".dfo" found in the start folder, else empty.
  std::string EntryFile(const std::string& entry) const;
  // The selection of List2, then of List1, into FileDefaultName; unchanged without one.
  void TakeSelection();
  void FillLists();
  void DeleteWater();
  void AddTypicalAnalyses();
  // The wide layout's sheet, OK and help label, and the width they need.
  void Widen();

  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::MessageRoutine& messages_;
  MainWaterState& main_;
  shell::WindowServices& services_;
  FeedWaterHooks& hooks_;
};

}  // namespace plz::water
