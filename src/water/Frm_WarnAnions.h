#pragma once
#include <array>
#include <cstdint>

#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "design/DesignContext.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"

namespace plz::water {

// The dialog with which an anion design stops on an organic load above the accepted maximum,
// or on a silica load too high for the caustic level: the figures, the choice of a regular brine
// wash and the question whether to correct. Ask fills the cells, shows it modally and answers
// its Ack; the buttons set warning flag 16.
class Frm_WarnAnions : public ui::Form {
 public:
  Frm_WarnAnions(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores, shell::WindowServices& services);

  // The warning of a running anion design, shown modally and unloaded again: 0 after Yes (correct
  // the design), -1 after No.
  std::int16_t Ask(const design::AnionWarning& warning);

  void CmdYes_Click();
  void CmdNo_Click();
  // The silica case: its title, the organic-load frame hidden, the silica frame moved up.
  void PrepareSilicaCase();
  // The figures the caller found, an empty cell where it has none; a figure over its limit is
  // drawn red on yellow.
  void PutFigures(const std::array<double, 8>& values, const std::array<bool, 8>& empty,
                  const std::array<bool, 8>& overLimit);

  // 0 after Yes, -1 after No.
  std::int16_t Ack = 0;

  ui::Label& Label13 = Add<ui::Label>("Label13");
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");                                 // organic load
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");                                 // silica load
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 1);    // the frames' texts
  ui::ControlArray<ui::Label>& Label17 = AddArray<ui::Label>("Label17", 0, 7);  // row captions
  ui::ControlArray<ui::Label>& Label18 = AddArray<ui::Label>("Label18", 0, 7);  // the figures
  ui::ControlArray<ui::Label>& Label19 = AddArray<ui::Label>("Label19", 0, 7);  // units
  ui::ControlArray<ui::OptionButton>& Option1 = AddArray<ui::OptionButton>("Option1", 0, 1);
  ui::Label& Label12 = Add<ui::Label>("Label12");
  ui::CommandButton& CmdYes = Add<ui::CommandButton>("CmdYes");
  ui::CommandButton& CmdNo = Add<ui::CommandButton>("CmdNo");

 private:
  void BrineWashChoice();
  void ShowBrineWashRow(bool visible);
  double Cell(int k) const;
  bool BrineWashAccepted() const { return Option1(0).Value(); }

  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::WindowServices& services_;
};

}  // namespace plz::water
