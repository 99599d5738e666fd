#pragma once
// What the two assisted-design windows of the trains on given vessels share: the boxes Text1(k)
// the calculation fills and reads back, the result cells and the optimum column it writes, the
// Calculate / Continue / Guidelines buttons, the exchange with the calculation
// (design::ExistingDuoBedView) and the conversion between the regenerant mass and solution
// volume boxes.
#include <array>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "design/DesignContext.h"
#include "design/ExistingTrainViews.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"

namespace plz::input {

class ExistingDuoBedForm : public ui::Form, public design::ExistingDuoBedView {
 public:
  // design::ExistingDuoBedView.
  void Open(design::DesignContext& ctx) override;
  bool IsOpen() const override { return Loaded(); }
  void SetWide(bool withOptimum) override;
  void SetBox(int box, const std::string& text) override { Text1(box).SetText(text); }
  std::string Box(int box) const override { return Text1(box).Text(); }
  void EnableBox(int box, bool enabled) override { Text1(box).SetEnabled(enabled); }
  void SetResult(int cell, const std::string& text) override { (*results_)(cell).SetCaption(text); }
  std::string Result(int cell) const override { return (*results_)(cell).Caption(); }
  void SetOptimum(int index, const std::string& text) override { (*optimum_)(index).SetCaption(text); }
  void SetCationThroughput(const std::string&) override {}
  void EnableContinue(bool enabled) override { CmdContinue.SetEnabled(enabled); }
  void TakeTurn() override;
  // A silent Calculate whose trial is refused shows the window: the engineer corrects it.
  void Calc() override;
  void Continue() override;
  bool Continued() const override { return ContinueFlag == core::FlagTrue; }

  // -1 after an accepted Continue, 0 after each load, activation and Calculate.
  core::Flag ContinueFlag = core::FlagFalse;

  ui::ControlArray<ui::TextBox>& Text1 = AddArray<ui::TextBox>("Text1", 0, 11);
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 19);  // row captions
  ui::CommandButton& CmdCalc = Add<ui::CommandButton>("CmdCalc");
  ui::CommandButton& CmdContinue = Add<ui::CommandButton>("CmdContinue");
  ui::CommandButton& CmdGuide = Add<ui::CommandButton>("CmdGuide");
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");  // the optimum column
  ui::Label& Label4 = Add<ui::Label>("Label4");  // the guidance text

 protected:
  ExistingDuoBedForm(ui::Ui& ui, const shell::WindowContext& context, const char* name);

  // One row of the table: its caption Label1(caption), the unit caption, an input box, a result
  // cell and a green cell (the value at the overall throughput), and its optimum cell; -1 none.
  struct RowSpec {
    int Caption;
    const char* Text;
    int Unit;
    const char* MetricUnit;
    int Box;
    int Result;
    int Green;
    int Optimum;
    bool Heading;
  };
  // Lays out the rows in the table frame and the optimum column beside it; returns the height.
  int BuildRows(ui::Frame& table, const std::vector<RowSpec>& rows, ui::ControlArray<ui::Label>& units,
                ui::ControlArray<ui::Label>& results, ui::ControlArray<ui::Label>& optimum, ui::Colour boxBack,
                int optimumLeft);

  // Above 0 and below 1.15; the smallest an engineer means is 0.01, below it the trial divides by
  // next to nothing.
  static bool SafetyCoefficientInRange(double v) { return v >= 0.01 && v < 1.15; }
  core::NumberSeparators Separators() const;
  double Value(int box) const;
  bool Numeric(int box) const;
  // Shows a numbered message; true when the answer was not No.
  bool Ask(int number);
  void Tell(int number);
  void FocusBox(int box);
  bool KeepSameData() const;
  design::DesignContext* Design() const { return design_; }
  bool PerformanceEvaluation() const;

  // The trial's validation and storage; true when the trial is valid (the window then hides).
  virtual bool CmdCalc_Click() = 0;
  virtual void CmdContinue_Click() = 0;
  virtual void FillGuidelines() = 0;
  virtual ui::Frame& GuidelinePanel() = 0;
  // The regenerant's strength in the solution (g/l) for the mass and volume boxes 2 and 3.
  virtual double SolutionStrength() const = 0;

  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::MessageRoutine& messages_;
  shell::MessageInputs& messageInputs_;  // the values that messages quote
  shell::WindowServices& services_;
  bool errorFlag_ = false;

 private:
  void Form_Activate();
  void Text1_LostFocus(int index);

  design::DesignContext* design_ = nullptr;
  // The boxes typed in since they got the focus.
  std::array<bool, 12> edited_{};
  ui::ControlArray<ui::Label>* results_ = nullptr;
  ui::ControlArray<ui::Label>* optimum_ = nullptr;
};

}  // namespace plz::input
