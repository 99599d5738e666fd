#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "design/ChoiceStep.h"

// What the polishing stage window needs of the windows around it; the
// shell's services come through shell::WindowServices. The program joins them when
// it assembles its windows; an unset hook does nothing (a question reads as no).
namespace plz::input {

// One list of the window: its entries and the position of the selected one, -1 when none.
struct PolishList {
  std::vector<std::string> Items;
  int Selected = -1;
};

// The controls that the choices are read from, as they stand.
struct PolishChoices {
  PolishList LstVesCond, LstSAC, LstSBA, LstMBready, LstScav;
  bool Option8_0 = false;        // external regeneration
  std::array<bool, 6> OptReg{};  // 1 to 5: regeneration system of the separate vessels
  int Option6 = -1;              // mixed-bed regeneration mode 0..3, -1 none
  bool Option1_0 = false;        // cation delivered in hydrogen form
  bool Option2_0 = false;        // anion delivered in hydroxide form
  bool Check1 = false;           // inert buffer beads
};

struct PolishChoiceHooks {
  // The steps before and after this one are the road's (shell::InputRoad).
  // ReadProcessChoices of the design engine over this window's choices.
  std::function<void(design::ChoiceStep)> ReadProcessChoices;
  // The calculation of a new design, and "Using different design parameters".
  std::function<void()> RunNewDesignCalculation;
  std::function<void()> StartCalcNew;
};

}  // namespace plz::input
