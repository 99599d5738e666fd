// Continue of the layout window: the layered layouts follow the systems, the choices are checked
// against the process, the design type and the feed water, then handed over.
#include <algorithm>

#include "core/Codes.h"
#include "core/Msg.h"
#include "input/FormHelpers.h"
#include "input/Frm_ChoiceLaYout.h"
#include "shell/FormNames.h"

namespace plz::input {

namespace {}  // namespace

// The vessel lists are adjusted first, so the checks below judge the adjusted layouts. A refusal
// or a declined question returns with the window still open and those adjustments kept; the
// hand-over runs only at the end.
void Frm_ChoiceLaYout::CmdContinue_Click() {
  const int process = state_.RunState.ProcessCode;
  const int designType = state_.RunState.DesignType;
  const bool metric = Metric();

  const auto blockSystem = [](int s) { return s == Sys::AirBlock || s == Sys::WaterBlock; };
  if (blockSystem(LstSysCat.ListIndex()) && Is(LstVesCat, CatVes::Plated)) Select(LstVesCat, CatVes::Layered);
  if (OneOf(LstSysCat.ListIndex(), {Sys::Strativ, Sys::PackedBed}) && Is(LstVesCat, CatVes::Layered)) {
    Select(LstVesCat, CatVes::Plated);
  }
  if (blockSystem(LstSysAn.ListIndex()) && Is(LstVesAn, AnVes::Plated)) Select(LstVesAn, AnVes::Layered);
  if (OneOf(LstSysAn.ListIndex(), {Sys::PackedBed, Sys::Ufd}) && Is(LstVesAn, AnVes::Layered)) {
    Select(LstVesAn, AnVes::Plated);
  }

  // The two limits are one concentration in two units: 1.5 meq/l times 50 is 75 ppm as CaCO3.
  if (OneOf(process, {core::process::Demineralisation, core::process::RoPermeate}) &&
      Feed(FeedValue::Fma) < (metric ? 1.5 : 75.0) &&
      OneOf(LstVesAn.ListIndex(), {AnVes::WbaSba, AnVes::Layered, AnVes::Plated, AnVes::WbaLayered})) {
    if (!Ask(core::Msg::LowFmaWbaSbaPair)) return;
  }

  // A working mixed bed needs no vessel choice, its vessel lists being hidden. For other systems,
  // index 0 counts as unchosen, just like -1.
  const auto incomplete = [](const ui::ListBox& system, const ui::ListBox& vessel) {
    if (system.ListIndex() < 0) return true;
    return !Is(system, Sys::WorkingMb) && vessel.ListIndex() <= 0;
  };
  // Softening is checked on the cation side only, nitrate removal on the anion side only, and DI
  // polishing on neither.
  if ((!OneOf(process, {core::process::DealkalisationSba, core::process::NitrateRemoval, core::process::DiPolishing}) &&
       incomplete(LstSysCat, LstVesCat)) ||
      (OneOf(process, {core::process::Demineralisation, core::process::DealkalisationSba, core::process::RoPermeate,
                       core::process::NitrateRemoval, core::process::PlatingRinse, core::process::PlatingRinse2}) &&
       incomplete(LstSysAn, LstVesAn))) {
    Say(core::Msg::SelectAtLeastOne);
    return;
  }

  // Both limits are the same temperature, 80 * 1.8 + 32 = 176, so either reading is enough.
  const bool hot = Feed(FeedValue::TempC) > 80 || Feed(FeedValue::TempF) > 176;
  if (hot && OneOf(LstSysCat.ListIndex(), {Sys::Strativ, Sys::PackedBed, Sys::Ufd})) {
    if (!Ask(core::Msg::ViscosityTooLow)) return;
  }

  const bool workingMb = Is(LstSysCat, Sys::WorkingMb);
  if (workingMb && LstPolish.ListIndex() > Polish::None) {
    Say(core::Msg::WorkingMbAndPolishingExclusive);
    return;
  }

  const auto notForRetrofit = [](int s) {
    return OneOf(s, {Sys::AirBlock, Sys::WaterBlock, Sys::CoCurrent, Sys::WorkingMb});
  };
  // A retrofit refuses these systems on either side; other design types refuse only the WBA with
  // layered bed.
  const bool refused = designType == core::design_type::Retrofit
                           ? notForRetrofit(LstSysCat.ListIndex()) || notForRetrofit(LstSysAn.ListIndex())
                           : Is(LstVesAn, AnVes::WbaLayered);
  if (refused) {
    Say(core::Msg::OptionNotAvailable);
    return;
  }

  if (workingMb && Feed(FeedValue::TotalCations) > (metric ? 2.0 : 100.0)) {
    if (!Ask(core::Msg::MixedBedTdsTooHigh)) return;
  }

  // Without total anions the share cannot be told: nothing is asked.
  if (process == core::process::Demineralisation && !workingMb) {
    const double anions = Feed(FeedValue::TotalAnions);
    // An alkalinity of 40 against 150 total anions gives 26.7 %, which asks; 60 against 150 gives
    // 40 % and passes.
    if (anions > 0 && Feed(FeedValue::MAlkalinity) * 100 / anions < 30 && !Is(LstVesCat, CatVes::Wac) &&
        !Is(LstVesCat, CatVes::Sac)) {
      if (!Ask(core::Msg::WacNotRecommended)) return;
    }
  }

  pictures_.Unload();
  PictureShownOver = false;
  Hide();
  // The lists are read before the road moves on, so the next step starts after the layout codes
  // have been handed over.
  if (hooks_.ReadProcessChoices) hooks_.ReadProcessChoices(design::ChoiceStep::LayoutCodes);
  services_.Road().ShowNext(shell::form::Frm_ChoiceLaYout);
}

}  // namespace plz::input
