#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "cost/CostEvaluation.h"
#include "cost/CostInputView.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"

namespace plz::cost {

// The name of the chemical-cost list that is no file: its costs are the program's defaults.
inline constexpr const char* DefaultCostListName = "Plenzo Default Chemical cost";

// The stored chemical-cost lists: "CHEM " + name + ".txt" in the start folder, four lines (the
// name, then HCl, H2SO4 and NaOH as 100 % in US dollars per ton or per 1,000 lbs, "###0").
std::filesystem::path ChemicalCostFile(const std::filesystem::path& folder, const std::string& name);
// The names of the stored lists: files "CHEM*.txt" (capitals as written), sorted.
std::vector<std::string> StoredCostLists(const std::filesystem::path& folder);

// The basics of the cost comparison: the currency in use, the costs of the three regenerant
// chemicals, the price-list coefficient and the retrofit choice ("START"); and the keeping of
// the chemical-cost lists ("ENTER", "EDIT", "DEL"). Never modal; in "START" its OK hides it and
// it stays loaded as the record the comparison reads.
class Frm_CostEco : public ui::Form {
 public:
  enum class Mode { Start, Enter, Edit, Delete };

  Frm_CostEco(ui::Ui& ui, const shell::WindowContext& context, CostEvaluation& eval);

  // The window loaded and set up for a mode as the Tools menu opens it, then shown.
  void ShowInMode(Mode mode);

  // OK in "START" hands over to one of these (the retrofit box ticked or not).
  std::function<void()> RunCostComparison;
  std::function<void()> ShowRetrofitReference;

  // The record the comparison reads.
  double ChemicalCost(int i) const;  // 0 HCl, 1 H2SO4, 2 NaOH, in the currency per ton
  double WaterCost() const;
  double CurrencyRate() const;
  std::string CurrencySymbol() const { return Label6(1).Caption(); }
  bool Retrofit() const { return Check1.Value() == 1; }
  // The currency and chemical costs as shown, for the print; empty while not loaded (never loads).
  CostInputView Entries() const;
  core::NumberSeparators Separators() const;

  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::Label& Label1 = Add<ui::Label>("Label1");
  ui::Label& Label8 = Add<ui::Label>("Label8");
  ui::Label& Label12 = Add<ui::Label>("Label12");
  // The button only carries the access key Alt+X: the bulb picture lies over it.
  ui::CommandButton& CmdBulb = Add<ui::CommandButton>("CmdBulb");
  ui::PictureBox& PicBulb = Add<ui::PictureBox>("PicBulb");
  ui::CheckBox& Check1 = Add<ui::CheckBox>("Check1");
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::ControlArray<ui::Label>& Label5 = AddArray<ui::Label>("Label5", 0, 2);
  ui::ControlArray<ui::Label>& Label6 = AddArray<ui::Label>("Label6", 0, 2);
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 2);
  ui::ControlArray<ui::TextBox>& Text1 = AddArray<ui::TextBox>("Text1", 0, 5);
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 2);
  ui::Label& Label7 = Add<ui::Label>("Label7");
  ui::Label& Label9 = Add<ui::Label>("Label9");
  ui::Label& Label10 = Add<ui::Label>("Label10");
  ui::ListBox& List1 = Add<ui::ListBox>("List1");
  ui::Label& Label11 = Add<ui::Label>("Label11");
  ui::CommandButton& CmdDel = Add<ui::CommandButton>("CmdDel");
  ui::CommandButton& CmdNewList = Add<ui::CommandButton>("CmdNewList");
  ui::CommandButton& CmdSave = Add<ui::CommandButton>("CmdSave");
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::Label& Label4 = Add<ui::Label>("Label4");
  ui::CommandButton& CmdCancel = Add<ui::CommandButton>("CmdCancel");
  ui::CommandButton& CmdContinue = Add<ui::CommandButton>("CmdContinue");

 private:
  void FormLoad();
  void FormActivate();
  void SetUpMode(Mode mode);
  void ListStoredCostLists();
  void FillDefaultCosts();
  void BulbClick();
  void ListClick();
  void NewList();
  void Save();
  // False, with the reason said, when the file cannot be written.
  bool SaveChemicalCostList();
  void Delete();
  void Continue();
  void Cancel();
  // The box fails the input test: the message shown, the focus back with its text selected.
  void Refuse(int box, int message);
  bool ReadsAsNumber(const std::string& text) const;
  double Rate() const;
  void Say(int message);

  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::MessageRoutine& messages_;
  shell::WindowServices& services_;
  CostEvaluation& eval_;
  bool closeAllowed_ = false;
  bool listed_ = false;  // the stored lists shown since the window loaded
};

}  // namespace plz::cost
