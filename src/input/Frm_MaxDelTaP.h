/*
 * Declares the dialog that compares resin pressure-drop limits with custom ones. The three label
 * arrays run in parallel, one index being one row, and the handlers work on the label captions
 * instead of on separate number fields.
 */
#pragma once
#include "core/DesignState.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "input/InputLinks.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"

namespace plz::input {

// The pressure-drop limits dialog: the engineer replaces the limits of the resin models by
// custom ones (records 1 to 8 of the custom-value store), up to a multiple of the resin value.
class Frm_MaxDelTaP : public ui::Form {
 public:
  static constexpr int kRows = 7;

  Frm_MaxDelTaP(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, shell::MessageRoutine& messages,
                shell::MessageInputs& messageInputs, shell::WindowServices& services, const InputHooks& hooks);

  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, kRows - 1);
  // The current limits. Their captions are parsed again at OK, so the displayed text is also the
  // reference for the check.
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, kRows - 1);
  ui::ControlArray<ui::Label>& LblCustDP = AddArray<ui::Label>("LblCustDP", 0, kRows - 1);
  ui::Label& Label3 = Add<ui::Label>("Label3");
  ui::Label& Label4 = Add<ui::Label>("Label4");
  ui::Label& Label5 = Add<ui::Label>("Label5");
  ui::Label& Label6 = Add<ui::Label>("Label6");
  ui::CommandButton& CmdOk = Add<ui::CommandButton>("CmdOk");
  ui::CommandButton& CmdCancel = Add<ui::CommandButton>("CmdCancel");
  ui::Label& LblF1 = Add<ui::Label>("LblF1");

 private:
  void Form_Load();
  void LblCustDP_Click(int index);
  void CmdOk_Click();
  void CmdCancel_Click();
  void ShowLimit(int row, ResinDpLimit limit);
  void ShowMessage(int number);
  core::NumberSeparators Separators() const;

  // The references are borrowed from the caller and must outlive the dialog; hooks_ in particular
  // is kept by reference, not copied.
  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::MessageRoutine& messages_;
  shell::MessageInputs& messageInputs_;
  shell::WindowServices& services_;
  const InputHooks& hooks_;
};

}  // namespace plz::input
