#pragma once
#include <string>

#include "core/DesignState.h"
#include "core/InputBook.h"
#include "core/InputSections.h"
#include "core/NumberText.h"
#include "core/PlatingDataFile.h"
#include "core/WorkingStores.h"
#include "core/inputs/PlatingInputs.h"
#include "core/inputs/PlatingLoadInputs.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "water/FeedWaterReading.h"

namespace plz::input {

class Frm_EpltLoad;

// The electro-plating rinse-water window, in the place of the feed-water window: the type of
// rinse water and the entry mode, the ionic load built up from the species and ion tables (or
// typed as three equivalents), and the plant data with the make-up water. The feed of the
// design is mixed from these cells and the make-up analysis when a calculation starts. It paints
// the plating page of the input book.
class Frm_Eplating : public ui::Form, public core::InputSection, public core::InputPainter<core::PlatingInputs> {
 public:
  Frm_Eplating(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, shell::MessageRoutine& messages,
               shell::WindowServices& services, const water::FeedWaterReading& feed, Frm_EpltLoad& reminder,
               core::InputPage<core::PlatingInputs>& page, const core::InputSections& sections);
  ~Frm_Eplating() override;

  // The temperature of the feed, °C: the rinse water mixed with its make-up water by flow, as
  // the calculation takes it (0 without a rinse flow).
  double MixedTempC() const;

  // The tables and their file.
  void LoadPlatingTables();
  bool SavePlatingTables();
  core::PlatingTables Tables() const;
  void SetTables(const core::PlatingTables& tables);
  ui::ControlArray<ui::ListBox>& TableLists(int table) const;
  // The tables of the current process: species, cations, anions.
  int SpeciesTable() const;
  int CationTable() const;
  int AnionTable() const;
  // Appends a row to every list of a table at once.
  void AppendRow(int table, const std::vector<std::string>& fields);

  bool SnapshotWanted() override;
  bool HoldsInputs() override { return Loaded(); }
  void WriteSnapshot(core::SnapshotWriter& out) override;
  void RestoreSnapshot(core::SnapshotReader& in) override;
  void GatherInputs(core::GatherMode mode) override;

  bool Loaded() const override { return Form::Loaded(); }
  core::PlatingInputs Read() override;
  void Put(const core::PlatingInputs& record) override;
  core::PlatingInputs Held() const override;

  // Window values.
  float SelectedMolWeight = 0;
  float SelectedCationCharge = 0;
  float SelectedAnionCharge = 0;
  std::int16_t IonUnitFactor = 0;
  bool TablesChanged = false;

  // Type step.
  ui::Frame& Frame7 = Add<ui::Frame>("Frame7");
  ui::ControlArray<ui::Label>& Label25 = AddArray<ui::Label>("Label25", 0, 1);
  ui::ComboBox& Combo1 = Add<ui::ComboBox>("Combo1");
  ui::ControlArray<ui::OptionButton>& Option4 = AddArray<ui::OptionButton>("Option4", 0, 2);
  ui::CommandButton& CmdStepOk = Add<ui::CommandButton>("CmdStepOk");
  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  // Species tables.
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::ControlArray<ui::ListBox>& List1 = AddArray<ui::ListBox>("List1", 0, 6);
  ui::ControlArray<ui::Label>& Label16 = AddArray<ui::Label>("Label16", 0, 6);
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::ControlArray<ui::ListBox>& List2 = AddArray<ui::ListBox>("List2", 0, 6);
  ui::ControlArray<ui::Label>& Label17 = AddArray<ui::Label>("Label17", 0, 6);
  // Ion tables.
  ui::Frame& Frame6 = Add<ui::Frame>("Frame6");
  ui::ControlArray<ui::OptionButton>& Option3 = AddArray<ui::OptionButton>("Option3", 0, 2);
  ui::CommandButton& CmdEnterC = Add<ui::CommandButton>("CmdEnterC");
  ui::CommandButton& CmdEnterA = Add<ui::CommandButton>("CmdEnterA");
  ui::ControlArray<ui::ListBox>& List3 = AddArray<ui::ListBox>("List3", 0, 2);
  ui::ControlArray<ui::ListBox>& List4 = AddArray<ui::ListBox>("List4", 0, 3);
  ui::ControlArray<ui::Label>& Label18 = AddArray<ui::Label>("Label18", 0, 6);
  ui::Frame& Frame8 = Add<ui::Frame>("Frame8");
  ui::ControlArray<ui::ListBox>& List5 = AddArray<ui::ListBox>("List5", 0, 2);
  ui::ControlArray<ui::ListBox>& List6 = AddArray<ui::ListBox>("List6", 0, 3);
  ui::ControlArray<ui::Label>& Label19 = AddArray<ui::Label>("Label19", 0, 6);
  // Plant data.
  ui::Frame& Frame4 = Add<ui::Frame>("Frame4");
  ui::ControlArray<ui::TextBox>& Text2 = AddArray<ui::TextBox>("Text2", 0, 7);
  ui::ControlArray<ui::Label>& Label10 = AddArray<ui::Label>("Label10", 0, 11);
  ui::ControlArray<ui::Label>& Label21 = AddArray<ui::Label>("Label21", 0, 2);  // rinse deg F, "or", the note
  ui::Frame& Frame5 = Add<ui::Frame>("Frame5");
  ui::ControlArray<ui::OptionButton>& Option2 = AddArray<ui::OptionButton>("Option2", 0, 1);
  ui::Image& Image2 = Add<ui::Image>("Image2");
  // Load frame.
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::Label& Label6 = Add<ui::Label>("Label6");
  ui::Label& Label7 = Add<ui::Label>("Label7");
  ui::Label& Label15 = Add<ui::Label>("Label15");
  ui::Label& Label9 = Add<ui::Label>("Label9");
  ui::Label& Label8 = Add<ui::Label>("Label8");
  ui::Label& Label13 = Add<ui::Label>("Label13");
  ui::Label& Label14 = Add<ui::Label>("Label14");
  ui::ControlArray<ui::TextBox>& Text1 = AddArray<ui::TextBox>("Text1", 0, 4);
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", 0, 3);
  ui::Label& SumK = Add<ui::Label>("SumK");
  ui::Label& SumWA = Add<ui::Label>("SumWA");
  ui::Label& SumSA = Add<ui::Label>("SumSA");
  ui::Label& SumL = Add<ui::Label>("SumL");
  ui::CommandButton& CmdSum = Add<ui::CommandButton>("CmdSum");
  ui::PictureBox& PicSum = Add<ui::PictureBox>("PicSum");
  ui::Image& Image3 = Add<ui::Image>("Image3");
  // Buttons.
  ui::CommandButton& CmdAddSp = Add<ui::CommandButton>("CmdAddSp");
  ui::CommandButton& CmdDelSp = Add<ui::CommandButton>("CmdDelSp");
  ui::CommandButton& CmdClear = Add<ui::CommandButton>("CmdClear");
  ui::Label& Label26 = Add<ui::Label>("Label26");
  ui::Label& LblStatus = Add<ui::Label>("LblStatus");
  ui::CommandButton& Command1 = Add<ui::CommandButton>("Command1");
  ui::CommandButton& CmdNext = Add<ui::CommandButton>("CmdNext");

  // Close Project releases the window: its own variables back to their first values.
  void ResetOwnFields() override;

 private:
  void Design();
  void DesignTables();
  void DesignPlant();
  void Wire();
  void Form_Load();
  void Form_Activate();
  void Combo1_Click();
  void StepOk();
  void Option4_Click();
  void Option2_Click();
  void SetLoadCaptions();
  void CmdNext_Click();
  void EplatingStepBack();
  void AddEntry();
  void ClearLoad();
  void PickRow(int table);
  void DeleteRow();
  void EnterSide(bool anions);
  void Text1_Change(int index);
  void EntryEquivalents();

  int EntryMode() const;
  int IonUnit() const;
  bool Metric() const { return core::IsSet(state_.UnitSystem.Metric); }
  // A whole number of a box; `typing`: a text on its way to one ("1,", "1e-3"), as checked at every key.
  bool Acceptable(const std::string& text, bool typing = false) const;
  bool CationSide() const;
  void ShowIonTables(bool cyanide);
  void FocusSelected(ui::TextBox& box);
  core::NumberSeparators Seps() const { return core::SeparatorsFor(state_.RunState.DecimalSeparator); }
  double Num(const std::string& text) const { return core::ParseNumber(text, Seps()); }
  double Box2(int i) const { return Num(Text2(i).Text()); }
  std::string Fmt(double value, const char* pattern) const { return core::Format(value, pattern, Seps()); }
  void Say(int message);

  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::MessageRoutine& messages_;
  shell::WindowServices& services_;
  const water::FeedWaterReading& feed_;
  Frm_EpltLoad& reminder_;
  core::InputPage<core::PlatingInputs>& page_;
  const core::InputSections& sections_;
};

// The selection reminder: the entered items of the plating load, which can be removed. It paints
// the plating load page of the input book; the snapshot keeps its items in the plating section.
class Frm_EpltLoad : public ui::Form, public core::InputPainter<core::PlatingLoadInputs> {
 public:
  Frm_EpltLoad(ui::Ui& ui, core::DesignState& state, shell::MessageRoutine& messages,
               core::InputPage<core::PlatingLoadInputs>& page, const core::InputSections& sections);
  ~Frm_EpltLoad() override;
  void Join(Frm_Eplating& plating) { plating_ = &plating; }

  bool Loaded() const override { return Form::Loaded(); }
  core::PlatingLoadInputs Read() override;
  void Put(const core::PlatingLoadInputs& record) override;
  core::PlatingLoadInputs Held() const override;

  ui::ControlArray<ui::ListBox>& List1 = AddArray<ui::ListBox>("List1", 0, 4);
  ui::Label& NbrItem = Add<ui::Label>("NbrItem");
  ui::Label& Label1 = Add<ui::Label>("Label1");
  ui::Label& Label7 = Add<ui::Label>("Label7");
  ui::Label& Label8 = Add<ui::Label>("Label8");
  ui::Label& Label13 = Add<ui::Label>("Label13");
  ui::Label& Label2 = Add<ui::Label>("Label2");
  ui::Label& Label15 = Add<ui::Label>("Label15");
  ui::CommandButton& Command1 = Add<ui::CommandButton>("Command1");
  ui::CommandButton& Command2 = Add<ui::CommandButton>("Command2");

 private:
  void Form_Activate();
  void RemoveItem();

  core::DesignState& state_;
  shell::MessageRoutine& messages_;
  Frm_Eplating* plating_ = nullptr;
  core::InputPage<core::PlatingLoadInputs>& page_;
  const core::InputSections& sections_;
};

// Adds one species or ion to a plating table of the current process.
class Frm_AddSpecie : public ui::Form {
 public:
  Frm_AddSpecie(ui::Ui& ui, core::DesignState& state, shell::MessageRoutine& messages, Frm_Eplating& plating);

  bool AddingIons = false;
  void ResetOwnFields() override { AddingIons = false; }

  ui::ControlArray<ui::TextBox>& Text1 = AddArray<ui::TextBox>("Text1", 0, 7);
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 6);
  ui::ControlArray<ui::OptionButton>& Option1 = AddArray<ui::OptionButton>("Option1", 0, 1);
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 1);
  ui::CommandButton& Command1 = Add<ui::CommandButton>("Command1");
  ui::CommandButton& Command2 = Add<ui::CommandButton>("Command2");
  ui::CommandButton& Command3 = Add<ui::CommandButton>("Command3");

 private:
  void Form_Load();
  void Add_Click();
  // The number check of the weight and charge boxes; false after message 1.
  bool NumbersValid();
  // A name the tables can hold: no section title, at most 25 characters, no control characters.
  bool NameUsable(int box);
  void Say(int message);

  core::DesignState& state_;
  shell::MessageRoutine& messages_;
  Frm_Eplating& plating_;
};

}  // namespace plz::input
