#pragma once
#include <string>

#include "core/DesignState.h"
#include "cost/CostLinks.h"
#include "cost/PriceList.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"

namespace plz::cost {

// How the price editor is opened from the Tools menu.
enum class PricingMode { Update, Add, Replace, Delete };

// The resin price editor: the 80 entries of the price list on two pages of 40 cells, in the
// selected currency per litre (per ft3 in US units). Prices are changed one by one or all by a
// percentage; a resin is added in an empty cell, replaced or deleted.
class Frm_UpdPriCing : public ui::Form {
 public:
  static constexpr int Cells = 80;

  Frm_UpdPriCing(ui::Ui& ui, const shell::WindowContext& context, CostHooks& hooks);

  // Sets the window up for a mode before it is shown (the window loads): the mode mark, the
  // frames, the instruction and, in add, replace and delete modes, every price cell light yellow.
  void PrepareMode(PricingMode mode);
  // Whether activation found the window in add, replace or delete mode.
  bool Modifying() const { return modify_; }

  // The percentage of the global change up and down by 0.5.
  void RaisePercentage();
  void LowerPercentage();

  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, Cells - 1);
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, Cells - 1);
  ui::ControlArray<ui::Label>& Label5 = AddArray<ui::Label>("Label5", 0, Cells - 1);
  ui::ControlArray<ui::Label>& LblPrice = AddArray<ui::Label>("LblPrice", 0, Cells - 1);
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::CommandButton& CmdOk1 = Add<ui::CommandButton>("CmdOk1");
  ui::CommandButton& CmdCancel = Add<ui::CommandButton>("CmdCancel");
  ui::CommandButton& CmdGlobalChange = Add<ui::CommandButton>("CmdGlobalChange");
  ui::CommandButton& CmdPage = Add<ui::CommandButton>("CmdPage");
  ui::CheckBox& Check1 = Add<ui::CheckBox>("Check1");
  // Global change.
  ui::Frame& Frame5 = Add<ui::Frame>("Frame5");
  ui::Label& Label8 = Add<ui::Label>("Label8");
  ui::Label& Label9 = Add<ui::Label>("Label9");
  ui::Label& Label10 = Add<ui::Label>("Label10");
  ui::CommandButton& CmdRaise = Add<ui::CommandButton>("CmdRaise");
  ui::CommandButton& CmdLower = Add<ui::CommandButton>("CmdLower");
  ui::CommandButton& CmdApply = Add<ui::CommandButton>("CmdApply");
  ui::CommandButton& CmdCancelChange = Add<ui::CommandButton>("CmdCancelChange");
  // New resin.
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::Label& Label11 = Add<ui::Label>("Label11");
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", {0, 1, 5});
  ui::ControlArray<ui::TextBox>& Text3 = AddArray<ui::TextBox>("Text3", 0, 1);
  ui::Frame& Frame4 = Add<ui::Frame>("Frame4");
  ui::ControlArray<ui::OptionButton>& Option1 = AddArray<ui::OptionButton>("Option1", 0, 1);
  ui::Frame& Frame6 = Add<ui::Frame>("Frame6");
  ui::ControlArray<ui::OptionButton>& Option2 = AddArray<ui::OptionButton>("Option2", 0, 6);
  ui::CommandButton& CmdOk2 = Add<ui::CommandButton>("CmdOk2");
  // Position.
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::Label& Label7 = Add<ui::Label>("Label7");
  ui::Label& Label6 = Add<ui::Label>("Label6");
  ui::Label& Label3 = Add<ui::Label>("Label3");
  ui::Label& LblMA = Add<ui::Label>("LblMA");

 private:
  void FormLoad();
  void FormActivate();
  void PriceClicked(int cell);
  void ChangePrice(int cell);
  void ChoosePosition(int cell);
  void Ok1();
  void Ok2();
  void Apply();
  void TogglePage();
  void LoadPriceList();
  void SavePriceList();
  void AddPriceEntry();
  void ReplacePriceEntry();
  void DeletePriceEntry();
  // The new resin of the frame as an entry of the chosen cell.
  PriceEntry NewEntry(int cell) const;
  // The chosen cell of Label6; -1 when none was chosen.
  int ChosenCell() const;
  double ToStored(double shown) const;
  std::filesystem::path ListPath() const;
  int Today() const;

  core::DesignState& state_;
  shell::MessageRoutine& messages_;
  shell::WindowServices& services_;
  CostHooks& hooks_;
  bool modify_ = false;
  // The currency of the window, taken at load: a rate of 0 shows the prices in US dollars.
  double rate_ = 1;
  std::string symbol_;
};

}  // namespace plz::cost
