#pragma once
#include "core/DesignState.h"
#include "input/ExternalVesselView.h"
#include "input/InputLinks.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"

namespace plz::input {

// The external regeneration vessels of a condensate polisher: diameter, internal area and
// cylindrical height per vessel, Label4(3v + k). It fills its view (ExternalVesselView) from the
// polishing design when it loads and shows it; the project file and the condensate report read
// and write the view. OK hides the window and keeps it.
class Frm_ExtVesselSize : public ui::Form {
 public:
  Frm_ExtVesselSize(ui::Ui& ui, core::DesignState& state, shell::WindowServices& services, const InputHooks& hooks);

  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 1, 3);
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 2);
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 2);
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", 0, 8);
  ui::CommandButton& Command1 = Add<ui::CommandButton>("Command1");

  // The view as shown; a fresh view while the window is not loaded.
  const ExternalVesselView& Sheet() const;
  // Loads the window (which fills it) without showing it and shows the view.
  void Put(const ExternalVesselView& view);

 private:
  void Form_Load();
  void Paint();

  core::DesignState& state_;
  shell::WindowServices& services_;
  const InputHooks& hooks_;
  ExternalVesselView sheet_;
};

}  // namespace plz::input
