#pragma once
#include "core/Codes.h"
#include "core/DesignState.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignContext.h"

namespace plz::design {

// What the SAC, softener and WAC columns share.
inline double Hardness(const core::FeedWater& fw) { return fw.Magnesium + fw.Calcium; }
inline double FeedCations(const core::FeedWater& fw) {
  return fw.Magnesium + fw.Calcium + fw.Sodium + fw.Potassium + fw.OtherCations;
}

// A softener behind a WAC.
inline bool AfterWac(const DesignContext& ctx) {
  return ctx.State.RunState.ProcessCode == core::process::DealkalisationSoftening;
}

// A fine-tuned SAC volume with the chemical amount kept fixes the level: it cannot be raised.
inline bool LevelFixedByCustomVolume(DesignContext& ctx) {
  return ctx.Stores.ReadCustomValue(core::StoCusPz::TuneSacVolume) > 0 &&
         ctx.Stores.ReadCustomValue(core::StoCusPz::KeepChemicalAmounts) == 1;
}

}  // namespace plz::design
