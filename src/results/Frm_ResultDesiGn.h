#pragma once
#include <array>
#include <functional>
#include <string>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "shell/WindowContext.h"
#include "ui/Form.h"

namespace plz::results {

// The columns of the performance and mechanical results, in index order.
namespace column {
inline constexpr int Wac = 0;
inline constexpr int CationPair = 1;
inline constexpr int Sac = 2;
inline constexpr int Wba = 3;
inline constexpr int AnionPair = 4;
inline constexpr int Sba = 5;
inline constexpr int SecondWba = 6;
inline constexpr int Scavenger = 7;
}  // namespace column

// The cell of each row and column of the performance results (-1: no cell). The scavenger's
// chemical rows 11 to 13 hold two cells; this table gives the NaCl one.
inline constexpr std::array<std::array<int, 8>, 16> kDesignCells = {{
    {0, -1, 1, 2, -1, 3, 94, 128},
    {4, 5, 6, 7, 8, 9, 95, 110},
    {10, 11, 12, 13, 14, 15, 96, 111},
    {16, 17, 18, 19, 20, 21, 97, 112},
    {22, 23, 24, 25, 26, 27, 98, 113},
    {28, 29, 30, 31, 32, 33, 99, 114},
    {34, 35, 36, 37, 38, 39, 100, 115},
    {88, 89, 90, 91, 92, 93, 101, 116},
    {40, 82, 41, 42, 87, 43, 102, 117},
    {44, 83, 45, 46, 86, 47, 103, 118},
    {48, 84, 49, 50, 85, 51, 104, 119},
    {52, 53, 54, 55, 56, 57, 105, 121},
    {58, 59, 60, 61, 62, 63, 106, 123},
    {64, 65, 66, 67, 68, 69, 107, 125},
    {70, 71, 72, 73, 74, 75, 108, 126},
    {76, 77, 78, 79, 80, 81, 109, 127},
}};

// The performance design results of a demineralisation line: one column per exchanger. The
// cells Label16 are the record of the design as shown; the mechanical results, the reports and
// the project file read them back.
class Frm_ResultDesiGn : public ui::Form {
 public:
  Frm_ResultDesiGn(ui::Ui& ui, const shell::WindowContext& context);

  // Every cell and name line to the empty text.
  void ClearCells();
  const std::string& Cell(int index) { return Label16(index).Caption(); }

  // The Next button: hands over to the mechanical results (nothing while they are not built).
  void Next();
  // The Back and Next pictures, from the start folder.
  static constexpr const char* kBackPicture = "resback.bmp";
  static constexpr const char* kNextPicture = "resnext.bmp";

  ui::ControlArray<ui::Label>& Label16 = AddArray<ui::Label>("Label16", 0, 132);
  ui::ControlArray<ui::Label>& NameRes = AddArray<ui::Label>("NameRes", 0, 17);
  ui::ControlArray<ui::Label>& Label20 = AddArray<ui::Label>("Label20", 0, 7);
  ui::ControlArray<ui::Label>& Label14 = AddArray<ui::Label>("Label14", 0, 15);
  ui::ControlArray<ui::Label>& Label15 = AddArray<ui::Label>("Label15", 0, 12);
  ui::Label& Label1 = Add<ui::Label>("Label1");
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::Frame& Frame4 = Add<ui::Frame>("Frame4");
  ui::Frame& Frame5 = Add<ui::Frame>("Frame5");
  ui::Frame& FrGoSet = Add<ui::Frame>("FrGoSet");
  ui::CommandButton& CmdCalc = Add<ui::CommandButton>("CmdCalc");
  ui::CommandButton& CmdReset = Add<ui::CommandButton>("CmdReset");
  ui::Frame& FrCustVol = Add<ui::Frame>("FrCustVol");
  ui::ControlArray<ui::TextBox>& Text1 = AddArray<ui::TextBox>("Text1", {0, 1, 2, 3, 128});
  ui::ControlArray<ui::Label>& LblCustFactor = AddArray<ui::Label>("LblCustFactor", {0, 1, 2, 3, 128});
  ui::CheckBox& ChkKeepHOH = Add<ui::CheckBox>("ChkKeepHOH");
  ui::CommandButton& CmdCust = Add<ui::CommandButton>("CmdCust");
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 1);
  ui::Label& LblStatus = Add<ui::Label>("LblStatus");
  ui::Timer& Timer1 = Add<ui::Timer>("Timer1");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");
  ui::CommandButton& CmdNext = Add<ui::CommandButton>("CmdNext");

 private:
  void Design();
  void OnLoad();
  void Activated();
  // Fine tuning of the resin volumes and the blinking run times of existing plants.
  void VolumeChanged(int index);
  void Calc();
  void Undo();
  void CancelTuning();
  void BlinkStep();
  void CellClicked(int index);
  core::NumberSeparators Seps() const;
  // Fine tuning applies to new plants: the evaluation of existing plants ignores tuned volumes.
  bool TuningOffered() const;
  bool clearingBoxes_ = false;

  const shell::WindowContext context_;
  core::DesignState& state_;
};

}  // namespace plz::results
