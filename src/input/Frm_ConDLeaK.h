#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "design/ResinSlots.h"
#include "input/CondenserLeakView.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace plz::input {

// The polishing stage's loads and resin volumes as the condenser in-leakage calculator reads
// them: from the polishing design for a new plant, from the existing-plant evaluation otherwise.
struct PolishLeakLoads {
  double CationLoad = 0;  // working concentration unit
  double AnionLoad = 0;
  double LeadSacVolume = 0;  // m3, ft3 in US units
  double SacVolume = 0;
  double SbaVolume = 0;
};

// The condenser in-leakage calculator on the polishing results: for up to three leak flows, the
// hours the designed polishers run before their resin is exhausted. The window shows its view
// (CondenserLeakView) and keeps the typed flows in it; everything else reads and writes the view.
class Frm_ConDLeaK : public ui::Form {
 public:
  Frm_ConDLeaK(ui::Ui& ui, core::DesignState& state, shell::MessageRoutine& messages, design::ResinSlots& slots,
               shell::WindowServices& services);

  // The polishing records, read per design type; unset or nothing: the rows cannot be evaluated.
  std::function<std::optional<PolishLeakLoads>(bool newPlant)> PolishLoads;

  // The opening from the polishing results: message 113 without in-leakage data, otherwise the
  // design's own leak case written in and the window shown.
  void ShowFromResults();
  // The capacity of one row in hours; nothing when it cannot be evaluated.
  std::optional<double> CalcLeakCapacity(int row, double& flow);

  // The view as shown; a fresh view while the window is not loaded.
  const CondenserLeakView& Sheet() const;
  // Loads the window without showing it and shows the view.
  void Put(const CondenserLeakView& view);

  ui::Label& Label1 = Add<ui::Label>("Label1");
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 2);
  ui::ControlArray<ui::TextBox>& Text1 = AddArray<ui::TextBox>("Text1", 0, 2);
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", 0, 2);
  ui::Label& Label3 = Add<ui::Label>("Label3");
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::ControlArray<ui::Label>& Label5 = AddArray<ui::Label>("Label5", 0, 3);
  ui::ControlArray<ui::Label>& Label6 = AddArray<ui::Label>("Label6", 0, 1);
  ui::Label& Label7 = Add<ui::Label>("Label7");
  ui::CommandButton& CmdCalc = Add<ui::CommandButton>("CmdCalc");
  ui::CommandButton& CmdClose = Add<ui::CommandButton>("CmdClose");

 private:
  void Form_Load();
  void CmdCalc_Click();
  void Paint();
  bool Metric() const { return core::IsSet(state_.UnitSystem.Metric); }
  core::NumberSeparators Seps() const { return core::SeparatorsFor(state_.RunState.DecimalSeparator); }

  core::DesignState& state_;
  shell::MessageRoutine& messages_;
  design::ResinSlots& slots_;
  shell::WindowServices& services_;
  CondenserLeakView sheet_;
};

}  // namespace plz::input
