#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "shell/WindowContext.h"
#include "ui/Form.h"

namespace plz::results {

// The cell of each row (screen order) and column (index k: WAC, WAC+SAC, SAC, WBA, WBA+SBA, SBA,
// second WBA, scavenger) of the mechanical results; -1: no cell.
namespace size_row {
inline constexpr int Volume = 0;
inline constexpr int Diameter = 1;
inline constexpr int Area = 2;
inline constexpr int HeightDelivered = 3;
inline constexpr int HeightRegenerated = 4;
inline constexpr int HeightExhausted = 5;
inline constexpr int InertType = 6;
inline constexpr int InertHeight = 7;
inline constexpr int InertVolume = 8;
inline constexpr int CylindricalHeight = 9;
inline constexpr int Freeboard = 10;
inline constexpr int Velocity = 11;
inline constexpr int PressureDrop = 12;
inline constexpr int FilteredLoad = 13;
}  // namespace size_row

inline constexpr std::array<std::array<int, 8>, 14> kSizeCells = {{
    {0, -1, 1, 2, -1, 3, 81, 96},
    {4, 5, 6, 7, 8, 9, 70, 97},
    {10, 11, 12, 13, 14, 15, 71, 98},
    {16, 17, 18, 19, 20, 21, 72, 99},
    {22, 23, 24, 25, 26, 27, 73, 100},
    {28, 29, 30, 31, 32, 33, 74, 101},
    {64, 65, 66, 67, 68, 69, 75, 102},
    {34, 35, 36, 37, 38, 39, 76, 103},
    {40, 41, 42, 43, 44, 45, 77, 104},
    {46, 47, 48, 49, 50, 51, 78, 105},
    {82, 83, 84, 85, 86, 87, 88, 106},
    {52, 53, 54, 55, 56, 57, 79, 107},
    {58, 59, 60, 61, 62, 63, 80, 108},
    {89, 90, 91, 93, 94, 95, 92, 109},
}};

// The mechanical design results of a demineralisation line: the vessel sizing of every
// exchanger. The cells Label16 are the record of the sizes as shown; the regeneration flow
// sheet, the reports and the project file read them back.
class Frm_ReSultSize : public ui::Form {
 public:
  Frm_ReSultSize(ui::Ui& ui, const shell::WindowContext& context);

  // Every cell and name line to the empty text.
  void ClearCells();
  const std::string& Cell(int index) { return Label16(index).Caption(); }

  // The inert-depth entry of a retrofit: the click on an inert-height cell, the input box,
  // CALC and UNDO.
  void Label16_Click(int index);
  void CmdCalc_Click();
  void CmdReset_Click();

  // frm_MaiN.FullReSultOk: -1 when the results are complete or were loaded (unset: 0).
  std::function<core::Flag()> FullResultOk;

  ui::ControlArray<ui::Label>& Label16 = AddArray<ui::Label>("Label16", 0, 109);
  ui::ControlArray<ui::Label>& NameRes = AddArray<ui::Label>("NameRes", 0, 17);
  ui::ControlArray<ui::Label>& Label21 = AddArray<ui::Label>("Label21", 0, 7);
  ui::ControlArray<ui::Label>& Label14 = AddArray<ui::Label>("Label14", 0, 13);
  ui::ControlArray<ui::Label>& Label15 = AddArray<ui::Label>("Label15", 0, 12);
  ui::Label& Label1 = Add<ui::Label>("Label1");
  ui::Label& Label2 = Add<ui::Label>("Label2");
  ui::Label& Label20 = Add<ui::Label>("Label20");
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::Frame& Frame4 = Add<ui::Frame>("Frame4");
  ui::Frame& FrGoSet = Add<ui::Frame>("FrGoSet");
  ui::CommandButton& CmdCalc = Add<ui::CommandButton>("CmdCalc");
  ui::CommandButton& CmdReset = Add<ui::CommandButton>("CmdReset");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");
  ui::CommandButton& CmdNext = Add<ui::CommandButton>("CmdNext");

 private:
  void Design();
  void OnLoad();
  void Activated();
  // The depth typed for the current one; empty for no change.
  std::string AskInertDepth(double current);
  core::NumberSeparators Seps() const;

  const shell::WindowContext context_;
  core::DesignState& state_;
};

// The custom-value record that receives the inert depth typed into cell `index`; 0 for a cell
// that takes none. The layered cation vessel's depth goes to the SAC record, which its
// evaluation reads.
std::int16_t InertDepthRecord(int index);

}  // namespace plz::results
