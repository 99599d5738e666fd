/*
 * Turns the SAC and SBA volumes into display text in the user's unit. A column left unset here
 * makes DesignSheet::BaseVolume fall back to the delivered volume.
 */
#include "results/BaseVolumes.h"

#include "core/Codes.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"

namespace plz::results {

BaseVolumeRow DesignBaseVolumes(const core::DesignState& state, core::WorkingStores& stores,
                                const design::DesignRecords& records) {
  const bool newPlant = state.RunState.DesignType == core::design_type::NewPlant;
  const bool metric = core::IsSet(state.UnitSystem.Metric);
  const double rv = static_cast<double>(state.UnitSystem.ResinVolume);
  const core::NumberSeparators seps = core::SeparatorsFor(state.RunState.DecimalSeparator);
  BaseVolumeRow row;
  const double sac =
      newPlant ? stores.ReadRegenValue(core::StoRegVa::SacResinVolume) : records.ResinVolumesRvp.SacVolume;
  // The unit factor goes in before the rounding, so the step of 25 applies to the figure on
  // display and not to the stored one.
  row[column::Sac] = core::Format(core::RoundUpTo25(rv * sac, metric), "#,###,##0", seps);
  if (core::IsSet(state.PlantConfig.AnionOhForm)) {
    const double sba =
        newPlant ? stores.ReadRegenValue(core::StoRegVa::SbaResinVolume) : records.ResinVolumesRvp.SbaVolume;
    row[column::Sba] = core::Format(rv * sba, "#,##0", seps);
  }
  return row;
}

}  // namespace plz::results
