#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "core/WorkingStores.h"
#include "tools/converter/Frm_UnitConverTer.h"
#include "tools/vessel/Frm_CalcAid.h"
#include "ui/Form.h"

namespace plz::tools {

// The tools window: a row of four tools (calculator, unit converter, function restorer, vessel
// calculator). The function restorer turns it into a list of switched-off options whose
// warning-flag records it can set back to 0. Keeps no project data.
class Frm_ToolKit : public ui::Form {
 public:
  // The vessel picture is taken from pictureFolder when it is there.
  Frm_ToolKit(ui::Ui& ui, core::WorkingStores& stores, Frm_UnitConverTer& converter, Frm_CalcAid& calcAid,
              const std::filesystem::path& pictureFolder);

  ui::PictureBox& Picture3 = Add<ui::PictureBox>("Picture3");  // calculator
  ui::PictureBox& Picture1 = Add<ui::PictureBox>("Picture1");  // unit converter
  ui::PictureBox& Picture2 = Add<ui::PictureBox>("Picture2");  // function restorer
  ui::Image& Image2 = Add<ui::Image>("Image2");                // vessel calculator
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 3);
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 0);
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  // One box per warning-flag record, indexed by the record number.
  ui::ControlArray<ui::CheckBox>& ChkRestor = AddArray<ui::CheckBox>("ChkRestor", {116, 117, 118, 120, 121, 122, 124});
  ui::Label& Label2 = Add<ui::Label>("Label2");
  ui::CommandButton& Command1 = Add<ui::CommandButton>("Command1");

  // The records of the options, in record order.
  static constexpr std::array<std::int16_t, 7> kRecords{116, 117, 118, 120, 121, 122, 124};

  // Set at load: none of the records that count holds 1 or 99.
  bool NothingToRestore = true;
  // 0 none, 1 vessel calculator, 2 unit converter: the tool about to open.
  std::int16_t ChosenTool = 0;

  // Starts the desktop calculator as a separate process; false when it cannot be started.
  // Unset: the platform offers none.
  std::function<bool()> StartCalculator;

 private:
  void Form_Load();
  void Form_Unload();
  void Picture3_Click();
  void OpenTool(std::int16_t tool);
  void Picture2_Click();
  void Command1_Click();

  core::WorkingStores& stores_;
  Frm_UnitConverTer& converter_;
  Frm_CalcAid& calcAid_;
};

}  // namespace plz::tools
