#pragma once
#include <functional>
#include <string>

#include "results/RegenSummary.h"
#include "results/ResultBook.h"
#include "shell/WindowContext.h"
#include "ui/Form.h"

namespace plz::results {

// The regeneration summary and H/OH balance: regeneration times and waters above, the balance
// of the cation and anion wastes, the amounts to neutralise and the consumptions below, the
// waste-water button and the one green cell, the rinse-recycling time. The window shows its
// sheet; everything else reads and writes the sheet.
class Frm_ResultNeuTral : public ui::Form {
 public:
  Frm_ResultNeuTral(ui::Ui& ui, const shell::WindowContext& context);

  // The sheet as shown; a fresh sheet while the window is not loaded.
  const RegenSummarySheet& Sheet() const;
  // Loads the window without showing it and shows the sheet.
  void Put(const RegenSummarySheet& sheet);

  std::function<void()> OnBack;
  std::function<void()> OnNext;
  std::function<void()> OnWaste;
  std::function<bool()> ResultsLocked;

  // The accepted text of the rinse-recycling dialog (empty: nothing accepted) and the time shown
  // when it opened.
  std::string Answer;
  double CurrentTime = 0;
  void AskRinseRecycling();

  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::ControlArray<ui::Label>& Label5 = AddArray<ui::Label>("Label5", 0, 9);
  ui::ControlArray<ui::Label>& Label6 = AddArray<ui::Label>("Label6", 0, 16);
  ui::ControlArray<ui::Label>& Label12 = AddArray<ui::Label>("Label12", 0, 4);
  ui::ControlArray<ui::Label>& Label7 = AddArray<ui::Label>("Label7", 0, 3);
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 5);
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 13);
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 9);
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", 0, 1);
  ui::ControlArray<ui::Label>& Label9 = AddArray<ui::Label>("Label9", 0, 3);
  ui::ControlArray<ui::Label>& Label8 = AddArray<ui::Label>("Label8", 0, 1);
  ui::Label& Label10 = Add<ui::Label>("Label10");
  ui::Label& Label13 = Add<ui::Label>("Label13");
  ui::Label& Label14 = Add<ui::Label>("Label14");
  ui::Shape& Shape1 = Add<ui::Shape>("Shape1");
  ui::CommandButton& CmdBack = Add<ui::CommandButton>("CmdBack");
  ui::CommandButton& CmdNext = Add<ui::CommandButton>("CmdNext");
  ui::CommandButton& CmdWaste = Add<ui::CommandButton>("CmdWaste");
  ui::PictureBox& PicWaste = Add<ui::PictureBox>("PicWaste");

 private:
  void Design();
  void Paint();
  void RinseClicked(int index);

  const shell::WindowContext context_;
  core::DesignState& state_;
  PageLink<RegenSummarySheet, Frm_ResultNeuTral> page_;  // the page it paints
};

}  // namespace plz::results
