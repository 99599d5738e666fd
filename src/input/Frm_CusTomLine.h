#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "core/VesselListFile.h"
#include "input/InputLinks.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"

namespace plz::input {

// The custom vessel lists: entering a new list, browsing, modifying and appending to one, and
// deleting lists. The mode is the caption of LblDoThis ("Enter", "Modif", "Edit", "Delete";
// "AddItem" while entries are appended), set by the menu entry that opens the window.
class Frm_CusTomLine : public ui::Form {
 public:
  static constexpr const char* ScratchFileName = "ProvisFile";
  // The working copy of the list being entered or changed; the list is replaced once from it.
  static constexpr const char* WorkFileName = "CustLine.wrk";

  Frm_CusTomLine(ui::Ui& ui, core::DesignState& state, shell::MessageRoutine& messages, shell::WindowServices& services,
                 const InputHooks& hooks);

  ui::Label& LblDoThis = Add<ui::Label>("LblDoThis");
  ui::Frame& Frame4 = Add<ui::Frame>("Frame4");
  ui::ControlArray<ui::OptionButton>& OptPack = AddArray<ui::OptionButton>("OptPack", 0, 1);
  ui::CheckBox& ChkFixVol = Add<ui::CheckBox>("ChkFixVol");
  ui::CommandButton& CmdOk = Add<ui::CommandButton>("CmdOk");
  ui::PictureBox& Picture1 = Add<ui::PictureBox>("Picture1");
  ui::PictureBox& Picture3 = Add<ui::PictureBox>("Picture3");
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Label& Label8 = Add<ui::Label>("Label8");
  ui::ControlArray<ui::OptionButton>& OptDistrib = AddArray<ui::OptionButton>("OptDistrib", 0, 3);
  ui::ControlArray<ui::Image>& Image1 = AddArray<ui::Image>("Image1", 0, 2);
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 4);
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 4);
  ui::ControlArray<ui::TextBox>& TxtSAC = AddArray<ui::TextBox>("TxtSAC", 0, 3);
  ui::ControlArray<ui::TextBox>& TxtSBA = AddArray<ui::TextBox>("TxtSBA", 0, 3);
  ui::ControlArray<ui::Label>& LblSAC = AddArray<ui::Label>("LblSAC", 0, 2);
  ui::ControlArray<ui::Label>& LblSBA = AddArray<ui::Label>("LblSBA", 0, 2);
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::Label& Label4 = Add<ui::Label>("Label4");
  ui::ComboBox& Combo1 = Add<ui::ComboBox>("Combo1");
  ui::ComboBox& Combo2 = Add<ui::ComboBox>("Combo2");
  ui::CommandButton& CmdStart = Add<ui::CommandButton>("CmdStart");
  ui::CommandButton& CmdClose = Add<ui::CommandButton>("CmdClose");
  ui::CommandButton& CmdCancel = Add<ui::CommandButton>("CmdCancel");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");
  ui::CommandButton& CmdUnlock = Add<ui::CommandButton>("CmdUnlock");
  ui::CommandButton& CmdDel = Add<ui::CommandButton>("CmdDel");
  ui::Label& Label6 = Add<ui::Label>("Label6");
  ui::Label& Label11 = Add<ui::Label>("Label11");
  ui::Frame& FrAttnDel = Add<ui::Frame>("FrAttnDel");
  ui::Label& LblAttnDel = Add<ui::Label>("LblAttnDel");
  ui::Label& Label7 = Add<ui::Label>("Label7");
  ui::PictureBox& Picture4 = Add<ui::PictureBox>("Picture4");
  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::Label& LblF1 = Add<ui::Label>("LblF1");

  // The menu entries: "Enter", "Modif", "Edit" or "Delete".
  void Open(const std::string& mode);

  void ListCustomVesselFiles();
  // Writes the entry of the grid from `record` on into the named list.
  void WriteVesselEntry(int record);
  // Reads the entry at `record` into the grid, or shows the end of the list.
  void ReadVesselEntries(int record);
  // Ends the entry: the working copy replaces the list, sorted; false when it could not.
  bool SortVesselFile();

  // The record number of the entry shown or last written (0 before the first entry).
  int Cursor() const { return cursor_; }
  // The named list file; nothing before a list was named.
  std::optional<std::filesystem::path> ListPath() const;

 private:
  void Form_Load();
  void Form_Activate();
  void CmdStart_Click();
  void CmdClose_Click();
  void CmdCancel_Click();
  void CmdOk_Click();
  void CmdBack_Click();
  void CmdUnlock_Click();
  void CmdDel_Click();
  void Combo1_Click();
  void ChkFixVol_Click();
  void OptPack_Click();
  void OptDistrib_Click(int index);
  void Box_LostFocus(bool anion, int index);
  void SelectAll(ui::TextBox& box);

  bool EnterNext();
  void ModifNext();
  void AddItemNext();
  void BrowseNext();
  // A box that is no plain number (message 1), or not above 0 (message 9; the wall: below 0),
  // gets the focus back; an empty box that is not required passes.
  bool BoxRefused(ui::TextBox& box, bool required);
  bool EntryAccepted();
  void RefreshComputed(bool anion);
  void EmptyGrid();
  void ShowEndOfList();
  void ShowVessel(bool anion, const core::ListVessel& vessel, bool modif);
  core::ListVessel GridVessel(bool anion, std::int16_t code) const;
  bool Series() const { return OptPack(1).Value(); }
  bool Predefined() const { return ChkFixVol.Value() == 1; }
  int EntryLength() const { return Series() ? 12 : 6; }
  int SelectedDistribution() const;
  const std::string& Mode() const { return LblDoThis.Caption(); }
  void FocusDiameter();
  void ShowMessage(int number);
  double Number(const ui::TextBox& box) const;
  core::NumberSeparators Separators() const;

  core::DesignState& state_;
  shell::MessageRoutine& messages_;
  shell::WindowServices& services_;
  const InputHooks& hooks_;
  std::string extension_;
  // The list file that entries are read from (the working copy while one is open).
  std::optional<std::filesystem::path> EntriesSource() const;
  // The working copy of the current list, made on the first write.
  std::optional<std::filesystem::path> WorkingCopy();
  // Sorts the working copy and replaces the list with it; false, with a message, when that fails
  // (the copy is kept).
  bool CommitList();
  void DiscardList();
  std::filesystem::path WorkPath() const { return state_.RunState.StartFolder / WorkFileName; }

  std::string listName_;            // the list being entered, shown or modified
  std::filesystem::path workList_;  // the list whose working copy is open; empty when none
  int cursor_ = 0;
  bool atEnd_ = false;
  bool activated_ = false;
};

}  // namespace plz::input
