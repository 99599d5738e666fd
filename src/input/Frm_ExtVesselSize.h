#pragma once
#include "core/DesignState.h"
#include "input/InputLinks.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"

namespace plz::input {

// The external regeneration vessels of a condensate polisher: diameter, internal area and
// cylindrical height per vessel. Its cells (ExternalVesselView, Label4(3v + k)) are also what the
// project file saves and the condensate report prints; OK hides the window and keeps them.
class Frm_ExtVesselSize : public ui::Form {
 public:
  Frm_ExtVesselSize(ui::Ui& ui, core::DesignState& state, shell::WindowServices& services, const InputHooks& hooks);

  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 1, 3);
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 2);
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 2);
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", 0, 8);
  ui::CommandButton& Command1 = Add<ui::CommandButton>("Command1");

 private:
  void Form_Load();
  void ShowRow(int row, const ExternalVessel& vessel);

  core::DesignState& state_;
  shell::WindowServices& services_;
  const InputHooks& hooks_;
};

}  // namespace plz::input
