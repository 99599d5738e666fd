#pragma once
#include <string>

#include "core/DesignState.h"
#include "cost/CostLinks.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"

namespace plz::cost {

// The currency table editor: eleven rows of name, symbol and rate to one US dollar, one of them
// selected. Save writes the whole table and puts the selected symbol into the status bar.
class Frm_CurrencyUpd : public ui::Form {
 public:
  static constexpr int Rows = 11;

  Frm_CurrencyUpd(ui::Ui& ui, const shell::WindowContext& context, CostHooks& hooks);

  // Opened from the main window's menu or status bar.
  void ShowInMainContext();
  // Opened from the quick process selection: the start-up mark set and the caution hidden.
  void ShowInStartUpContext();

  ui::ControlArray<ui::OptionButton>& Option1 = AddArray<ui::OptionButton>("Option1", 0, Rows - 1);
  ui::ControlArray<ui::Label>& LblCurrency = AddArray<ui::Label>("LblCurrency", 0, Rows - 1);
  ui::ControlArray<ui::Label>& LblSymbol = AddArray<ui::Label>("LblSymbol", 0, Rows - 1);
  ui::ControlArray<ui::Label>& LblRate = AddArray<ui::Label>("LblRate", 0, Rows - 1);
  // Column headings.
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 3);
  ui::Label& Label5 = Add<ui::Label>("Label5");
  ui::Label& Label6 = Add<ui::Label>("Label6");
  ui::Label& Lblstarted = Add<ui::Label>("Lblstarted");
  ui::PictureBox& Picture1 = Add<ui::PictureBox>("Picture1");
  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::CommandButton& CmdClose = Add<ui::CommandButton>("CmdClose");
  ui::CommandButton& CmdCancel = Add<ui::CommandButton>("CmdCancel");

 private:
  void FormLoad();
  void RowSelected(int row);
  std::string AskText(const std::string& prompt, const std::string& what, int width, const std::string& def = "");
  void EditName(int row);
  void EditSymbol(int row);
  void EditRate(int row);
  void SaveAndClose();
  void CancelClose();
  // The first check of the save that fails, as its message number; 0 when all pass.
  int CheckRows() const;
  void WriteTable() const;
  int SelectedRow() const;

  core::DesignState& state_;
  shell::MessageRoutine& messages_;
  shell::WindowServices& services_;
  CostHooks& hooks_;
};

}  // namespace plz::cost
