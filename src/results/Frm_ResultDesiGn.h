#pragma once
#include <array>
#include <functional>
#include <string>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "results/DesignSheet.h"
#include "results/ResultBook.h"
#include "results/ResultPictures.h"
#include "shell/WindowContext.h"
#include "ui/Form.h"

namespace plz::results {

// The performance design results of a demineralisation line: one column per exchanger. The
// cells (Label16), resin names (NameRes) and units (Label15) are kept as a DesignSheet that the
// fill writes and everything else reads through ShownResults.
class Frm_ResultDesiGn : public ui::Form {
 public:
  Frm_ResultDesiGn(ui::Ui& ui, const shell::WindowContext& context);
  // Opened from the navigation panel for an edit: "V" the resin volumes; read on activation.
  void MarkOpenedFor(const char* mode) { LblStatus.SetCaption(mode); }

  // Every cell and name line to the empty text.
  void ClearCells();
  // One cell as shown; reading it loads the window, as reading its caption does.
  const std::string& Cell(int index) {
    Load();
    return page_.Held().Cells[index];
  }
  const std::string& Cell(int row, int col) { return Cell(DesignCell(row, col)); }
  const std::string& ResinName(int line) {
    Load();
    return page_.Held().Names[line];
  }
  // The sheet as shown; an empty sheet while the window is not loaded.
  const DesignSheet& Sheet() const;
  // Loads the window without showing it and shows the sheet.
  void Put(const DesignSheet& sheet);
  // One cell or resin name line written and shown.
  void SetCell(int cell, const std::string& text);
  void SetName(int line, const std::string& text);
  // The base volumes, which the window does not show.
  void SetBaseVolumes(const BaseVolumeRow& row);
  // The unit caption of a row (none for the text rows).
  void SetUnit(int row, const std::string& text);

  // The Next button: hands over to the mechanical results (nothing while no program joins them).
  void Next();
  // The Back and Next pictures, from the start folder.
  static constexpr const char* kBackPicture = picture::kBack;
  static constexpr const char* kNextPicture = picture::kNext;

  ui::ControlArray<ui::Label>& Label16 = AddArray<ui::Label>("Label16", 0, 132);
  ui::ControlArray<ui::Label>& NameRes = AddArray<ui::Label>("NameRes", 0, 17);
  ui::ControlArray<ui::Label>& Label20 = AddArray<ui::Label>("Label20", 0, 7);
  ui::ControlArray<ui::Label>& Label14 = AddArray<ui::Label>("Label14", 0, 15);
  ui::ControlArray<ui::Label>& Label15 = AddArray<ui::Label>("Label15", 0, 12);
  ui::Label& Label1 = Add<ui::Label>("Label1");
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::Frame& Frame4 = Add<ui::Frame>("Frame4");
  ui::Frame& Frame5 = Add<ui::Frame>("Frame5");
  ui::Frame& FrGoSet = Add<ui::Frame>("FrGoSet");
  ui::CommandButton& CmdCalc = Add<ui::CommandButton>("CmdCalc");
  ui::CommandButton& CmdReset = Add<ui::CommandButton>("CmdReset");
  ui::Frame& FrCustVol = Add<ui::Frame>("FrCustVol");
  ui::ControlArray<ui::TextBox>& Text1 = AddArray<ui::TextBox>("Text1", {0, 1, 2, 3, 128});
  ui::ControlArray<ui::Label>& LblCustFactor = AddArray<ui::Label>("LblCustFactor", {0, 1, 2, 3, 128});
  ui::CheckBox& ChkKeepHOH = Add<ui::CheckBox>("ChkKeepHOH");
  ui::CommandButton& CmdCust = Add<ui::CommandButton>("CmdCust");
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 1);
  ui::Label& LblStatus = Add<ui::Label>("LblStatus");
  // After a fine-tuning run: the volumes that the design sized again and that moved.
  ui::Label& LblResized = Add<ui::Label>("LblResized");
  ui::Timer& Timer1 = Add<ui::Timer>("Timer1");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");
  ui::CommandButton& CmdNext = Add<ui::CommandButton>("CmdNext");

 private:
  void Design();
  void OnLoad();
  void Activated();
  // Fine tuning of the resin volumes and the blinking run times of existing plants.
  void VolumeChanged(int index);
  void Calc();
  void Undo();
  void CancelTuning();
  void BlinkStep();
  void CellClicked(int index);
  core::NumberSeparators Seps() const;
  // Fine tuning applies to new plants: the evaluation of existing plants ignores tuned volumes.
  bool TuningOffered() const;
  bool clearingBoxes_ = false;
  // The volume cells before a fine-tuning run and which of them the engineer set; the first
  // showing of the re-run's results names the others that moved.
  struct Retuning {
    std::array<std::string, 5> Before{};
    std::array<bool, 5> Set{};
    bool Pending = false;
  };
  Retuning retuning_;
  void ShowResized();
  // Whether CALC left every volume cell as it was before it.
  bool VolumesUnchanged() const;
  // The chemical amounts the re-run keeps, where no run left them in the store.
  void KeepShownAmounts();

  const shell::WindowContext context_;
  core::DesignState& state_;
  DesignSheet fresh_;                             // the window's design
  PageLink<DesignSheet, Frm_ResultDesiGn> page_;  // the page it paints
};

}  // namespace plz::results
