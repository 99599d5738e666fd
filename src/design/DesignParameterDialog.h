#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/DesignState.h"

namespace plz::design {

// The values a unit design exchanges with the design-parameter dialog while a calculation
// runs: the exchanger code, the values written before the dialog shows, and what the engineer
// confirmed (read back from the boxes or written by the validators).
struct DesignParameterDialog {
  std::string ExchangerCode;              // "SAC", "WAC", "DUC", "SBA", "WBA", "BSR", "DUA", "SCAV"
  core::Flag Rejected = core::FlagFalse;  // -1 while a validator refuses an entry

  // The boxes as text, read back with ParseNumber (an empty box reads 0).
  std::array<std::string, 7> CationParameter;  // Text1(0..6)
  std::array<std::string, 9> AnionParameter;   // Text2(0..8)
  std::array<std::string, 6> BoronParameter;   // TxtBSR(0..5)
  // The check boxes: 1 checked, 0 clear.
  struct ChoiceBoxes {
    std::int16_t ChkFullReg = 0;
    std::int16_t ChkNeut = 0;
    std::int16_t ChkSoAsh = 0;
    std::int16_t ChkOptiH = 0;
    std::int16_t ChkOptiOH = 0;
    std::int16_t ChkAddOH = 0;
    std::int16_t ChkBrineOk = 0;
  } Choices;
  // The duo-bed trains ("DUC", "DUA"): the operating-mode option (0 stop the weak resin at its
  // breakthrough, 1 assisted manual optimisation, 2 automatic optimisation), which options are
  // enabled, and the two hidden boxes that only carry stored values (1 checked).
  std::int16_t DuoBedOptimisation = -1;
  std::array<bool, 3> DuoBedOptionEnabled{true, true, true};
  std::int16_t Check6 = 0;         // "Display Plenzo Optimum"
  std::int16_t ChkFullScan = 0;    // "Run full range scanning"
  std::string AnionDosageCaption;  // Label5(5); empty keeps the window's own caption
  double AmountDosage = 0;         // a dosage derived from a typed amount; 0 when none
  // The stored levels behind a dosage and an amount written before the dialog shows (boxes 5
  // and 3), exact where the boxes are rounded; 0 when none.
  double CationLevel = 0;
  double AnionLevel = 0;
};

}  // namespace plz::design
