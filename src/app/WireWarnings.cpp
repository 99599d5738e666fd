#include "app/Program.h"
#include "core/CalcError.h"
#include "resins/MixedBedResinModel.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/WacResinModel.h"
#include "resins/WbaResinModel.h"

namespace plz::app {

// The flow limits the warning texts quote, from the resin models of the design; an empty slot fails.
double Program::BvhMax(core::WarningResin resin) {
  design::ResinSlots& slots = app_.ResinSlots();
  switch (resin) {
    case core::WarningResin::Wac: return slots.Wac.Get<resins::WacResinModel>().f_BvHmax();
    case core::WarningResin::Sac: return slots.Sac.Get<resins::SacResinModel>().f_BvHmax();
    case core::WarningResin::Wba: return slots.Wba.Get<resins::WbaResinModel>().f_BvHmax();
    case core::WarningResin::Sba: return slots.Sba.Get<resins::SbaResinModel>().f_BvHmax();
    case core::WarningResin::Polishing: return slots.Polishing.Get<resins::MixedBedResinModel>().f_BvHmax();
  }
  throw core::CalcError("Object variable not set");
}

}  // namespace plz::app
