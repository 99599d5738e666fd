/*
 * Clears the results of given-vessel calculations before a new one, restarting the unit records
 * through one template and resetting the shared regeneration, volume and scan state directly.
 */
#include "design/ExistingPlantRecords.h"

#include "design/DesignRecords.h"

namespace plz::design {

namespace {

// A record back to its first state, keeping whether its parameters are known.
template <class Record>
void Restart(Record& r) {
  const core::Flag known = r.ParamsKnown;
  // Assigns a whole new record, so inherited new-plant fields are reset too.
  r = Record{};
  r.ParamsKnown = known;
}

}  // namespace

void BeginExistingCalculation(DesignRecords& records, core::DesignState& state) {
  Restart(records.SacRvp);
  Restart(records.SoftSacRvp);
  Restart(records.WacRvp);
  Restart(records.CationTrainRvp);
  Restart(records.SbaRvp);
  Restart(records.WbaRvp);
  Restart(records.AnionTrainRvp);
  Restart(records.NitrateRvp);
  Restart(records.DealkSbaRvp);
  Restart(records.ScavengerRvp);
  Restart(records.PolishRvp);
  // No flag is carried over here; AcidWithWacWater returns to -1, not 0.
  records.RegenRvp = RegenRvp{};
  records.ResinVolumesRvp = ResinVolumesRvp{};
  state.ScanMemo.SacLeak = core::scan_memo::None;
  state.ScanMemo.Organics = core::scan_memo::None;
  state.ScanMemo.Silica = core::scan_memo::None;
  state.ScanMemo.NaohSilica = core::scan_memo::None;
  state.ScanMemo.OrganicsWarned = core::FlagFalse;
}

}  // namespace plz::design
