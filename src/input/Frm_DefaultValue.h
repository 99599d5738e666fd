#pragma once
#include <string>
#include <utility>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "input/InputLinks.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"

namespace plz::input {

// The default-parameter editor: the 114 records of the default table of one unit system on four
// pages, one value label per record. A click on a value asks for a new one; Close writes every
// value label back into the table when "Save changes at exit" is ticked. Not modal.
class Frm_DefaultValue : public ui::Form {
 public:
  static constexpr int kRecords = core::WorkingStores::DefaultRecordCount;
  static constexpr int kTitles = 12;  // Label1: page titles and the column headings of page 4
  static constexpr int kGroups = 19;  // Label3: group titles and the note on page 1
  static constexpr int kHelpTopic = 523;

  Frm_DefaultValue(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, shell::MessageRoutine& messages,
                   shell::WindowServices& services, const InputHooks& hooks);

  // Fills the value labels from the table of the current unit system, which the window keeps
  // as its own until it is unloaded.
  void LoadDefaultParameters();
  // Writes the value labels into the table they were loaded from; false when nothing was written
  // (the table could not be read when the window loaded, or cannot be written).
  bool SaveDefaultParameters();

  // Whether the window shows (and saves) the metric table; set when it loads.
  bool ShowsMetric() const { return metric_; }

  // Records 1 to 114; 99 and 112 to 114 have no row and their value labels stay hidden.
  ui::ControlArray<ui::Label>& LblDefo = AddArray<ui::Label>("LblDefo", 1, kRecords);
  ui::ControlArray<ui::Label>& LblUnit = AddRowArray("LblUnit");
  ui::ControlArray<ui::Label>& Label2 = AddRowArray("Label2");
  ui::ControlArray<ui::Label>& LblStd = AddArray<ui::Label>("LblStd", 100, 111);
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, kTitles - 1);
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, kGroups - 1);
  // Pages 2 to 4, laid over the window's own surface (page 1).
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::CheckBox& Check1 = Add<ui::CheckBox>("Check1");
  ui::CommandButton& CmdClose = Add<ui::CommandButton>("CmdClose");
  ui::CommandButton& CmdReadMe = Add<ui::CommandButton>("CmdReadMe");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");
  ui::CommandButton& CmdNext = Add<ui::CommandButton>("CmdNext");

 private:
  // Whether a record has a row: 1 to 98 and 100 to 111.
  static bool HasRow(int record) { return record >= 1 && record <= 111 && record != 99; }
  // A label array with one element per row.
  ui::ControlArray<ui::Label>& AddRowArray(std::string name) {
    ui::ControlArray<ui::Label>& labels = AddArray<ui::Label>(std::move(name), {});
    for (int n = 1; n <= kRecords; ++n)
      if (HasRow(n)) labels.Add(n);
    return labels;
  }

  void Layout();
  void Form_Load();
  void LblDefo_Click(int record);
  void CmdNext_Click();
  void CmdBack_Click();
  void CmdClose_Click();
  void CmdReadMe_Click();
  core::NumberSeparators Separators() const;

  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::MessageRoutine& messages_;
  shell::WindowServices& services_;
  const InputHooks& hooks_;
  bool metric_ = true;
  bool tableRead_ = false;  // the table was read when the window loaded
};

}  // namespace plz::input
