#pragma once
#include "core/DesignState.h"
#include "core/NumberText.h"
#include "shell/MessageRoutine.h"
#include "shell/PlantReading.h"
#include "ui/Form.h"

namespace plz::tools {

// The vessel calculator: diameter and area, resin height and volume, flow rate and linear
// velocity of a cylindrical vessel in the engineer's units. Writes nothing but its own boxes.
class Frm_CalcAid : public ui::Form {
 public:
  Frm_CalcAid(ui::Ui& ui, core::DesignState& state, shell::MessageRoutine& messages);

  ui::Label& Label1 = Add<ui::Label>("Label1");
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 5);
  ui::ControlArray<ui::TextBox>& Text1 = AddArray<ui::TextBox>("Text1", {0, 1, 2, 3, 5});
  ui::Label& Label4 = Add<ui::Label>("Label4");
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 5);
  ui::CommandButton& Command1 = Add<ui::CommandButton>("Command1");
  ui::CommandButton& Command2 = Add<ui::CommandButton>("Command2");

  // Computes the missing figures from the boxes as they read.
  void RecalculateVessel();

  // The plant inputs, whose net flow the flow box takes; none while unset.
  const shell::PlantReading* Plant = nullptr;

 private:
  void Form_Load();
  void Command1_Click();
  void SelectAll(int index);
  // The first of the boxes 0 to 3 that holds text that is not a number; -1 when none.
  int FirstInvalidBox() const;
  // Message 1, then the focus into the box with its text selected.
  void RejectBox(int index);
  double Number(int index) const;
  bool Empty(int index) const;
  core::NumberSeparators Separators() const;

  core::DesignState& state_;
  shell::MessageRoutine& messages_;
  bool rejecting_ = false;  // moving the focus back to a rejected box
};

}  // namespace plz::tools
