#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "results/RegenFlowSheet.h"
#include "results/ResultBook.h"
#include "results/SavedOutletFigures.h"
#include "shell/WindowContext.h"
#include "ui/Form.h"

namespace plz::results {

// The regeneration flow sheet of a demineralisation line: one line per regeneration step in a
// cation, an anion and a scavenger frame, the acid-per-step sub-frame, the stepwise dosages and
// the green cells that take a custom regeneration parameter for the re-run (CALC, UNDO). Its
// cells are the record of the regeneration steps.
class Frm_ReSultReg : public ui::Form {
 public:
  Frm_ReSultReg(ui::Ui& ui, const shell::WindowContext& context);

  // The sheet as shown; the design state while the window is not loaded.
  const RegenFlowSheetView& Sheet() const;
  // Loads the window without showing it and shows the sheet (with the visibility the fill gave
  // its cells).
  void Put(const RegenFlowSheetView& sheet);
  // The star of the backwash rows 1 and 11 whose remark reads "1/20 ..."; a star once shown
  // stays while the window is loaded.
  void MarkOneInTwentyRows();
  // The column headings of the unit system.
  void SetUnitHeadings();
  // Gives the stepwise rows 4 and 5 their green when they are used.
  void ColourStepRows();

  // Back (mechanical results) and Next (the summary); unset: nothing.
  std::function<void()> OnBack;
  std::function<void()> OnNext;
  // Whether the results are complete or loaded (no cell can be edited then).
  std::function<bool()> ResultsLocked;
  // A cell of the performance results as shown (chemical amounts 66 to 69).
  std::function<std::string(int)> DesignCell;
  // The figures saved with the saved results shown; none while the results are the calculation's.
  std::function<std::optional<SavedOutletFigures>()> SavedFigures;

  // Window values of the custom edits.
  double EditCurrentValue = 0;
  std::string EditAnswer;
  bool ThreeAcidSteps = false;
  bool StepThreeDropped = false;
  int StepwiseWarnedBy = 0;
  bool ThoroughfareShown = false;
  std::string StepInfoText;

  // The custom-value records this window writes.
  static const std::int16_t kCustomRecords[];
  static const int kCustomRecordCount;

  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");                                  // cation
  ui::Frame& Frame4 = Add<ui::Frame>("Frame4");                                  // anion
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");                                  // scavenger
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");                                  // acid through the WAC per step
  ui::ControlArray<ui::Label>& Label13 = AddArray<ui::Label>("Label13", 0, 27);  // step names
  ui::ControlArray<ui::Label>& Label14 = AddArray<ui::Label>("Label14", 0, 27);  // remarks
  ui::ControlArray<ui::Label>& Label15 = AddArray<ui::Label>("Label15", 0, 27);  // remark units
  ui::ControlArray<ui::Label>& Label16 = AddArray<ui::Label>("Label16", 0, 27);  // flow
  ui::ControlArray<ui::Label>& Label17 = AddArray<ui::Label>("Label17", 0, 27);  // velocity
  ui::ControlArray<ui::Label>& Label18 = AddArray<ui::Label>("Label18", 0, 27);  // minutes
  ui::ControlArray<ui::Label>& Label19 = AddArray<ui::Label>("Label19", 0, 27);  // water
  ui::ControlArray<ui::Label>& Label20 = AddArray<ui::Label>("Label20", 0, 27);  // volume
  ui::ControlArray<ui::Label>& Label22 = AddArray<ui::Label>("Label22", 0, 5);   // dosages, units
  ui::ControlArray<ui::Label>& Lbl1to20 = AddArray<ui::Label>("Lbl1to20", 0, 1);
  ui::ControlArray<ui::Label>& Heading = AddArray<ui::Label>("Heading", 0, 2);  // frame titles
  ui::Label& Label1 = Add<ui::Label>("Label1");
  ui::Label& Label8 = Add<ui::Label>("Label8");
  ui::Label& Label9 = Add<ui::Label>("Label9");
  ui::Label& Label10 = Add<ui::Label>("Label10");
  ui::Label& Label11 = Add<ui::Label>("Label11");
  ui::Label& Label12 = Add<ui::Label>("Label12");
  ui::Label& LblNotice = Add<ui::Label>("LblNotice");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");
  ui::CommandButton& CmdNext = Add<ui::CommandButton>("CmdNext");
  ui::CommandButton& CmdScav = Add<ui::CommandButton>("CmdScav");
  ui::CommandButton& CmdSwitchTo = Add<ui::CommandButton>("CmdSwitchTo");
  ui::Frame& FrGoSet = Add<ui::Frame>("FrGoSet");
  ui::CommandButton& CmdCalc = Add<ui::CommandButton>("CmdCalc");
  ui::CommandButton& CmdReset = Add<ui::CommandButton>("CmdReset");
  ui::Timer& Timer1 = Add<ui::Timer>("Timer1");

  void AskRegenParameter();
  void BlinkTick();
  void Calc();
  void Undo();
  void FlowClicked(int row);
  void ShowThoroughfareInfo();

 private:
  void Design();
  void OnLoad();
  void OnActivate();
  void SwitchFrames();
  void RemarkClicked(int row);
  void VelocityClicked(int row);
  void DosageClicked(int index);
  // Steps 1 to 4 of one cell edit; accept tells whether v is taken.
  void EditCell(double current, std::int16_t record, const std::function<bool(double)>& accept,
                const std::function<void(double)>& store = {});
  void ClosingStep();
  bool AnyCustomRecord() const;
  std::int16_t SilicaRisk() const;
  bool ShowMessage(int number, int yesButton = 0);
  ui::Label& CellOf(int row, int col) const;
  void Paint();

  const shell::WindowContext context_;
  core::DesignState& state_;
  PageLink<RegenFlowSheetView, Frm_ReSultReg> page_;  // the page it paints
  RegenFlowSheetView fresh_;                          // the design state
};

}  // namespace plz::results
