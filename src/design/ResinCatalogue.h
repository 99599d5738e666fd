#pragma once
// Which resin model class stands for a catalogue name in each use, and the creation of a model
// by its class name. The names are the item texts of the resin lists, compared exactly; a name
// the table does not hold gives an empty class name.
#include <cstdint>
#include <string_view>

#include "design/ResinSlots.h"
#include "resins/CationResinModel.h"

namespace plz::design {

// Demineralisation SAC of the resin window; `coFlow` is the co-flow cation system.
std::string_view DemineralisationSacClass(std::string_view entry, bool coFlow);
// Softening SAC of processes 2 and 5 (no co-flow classes).
std::string_view SofteningSacClass(std::string_view entry);
// SBA of the resin window; `coFlow` is the co-flow anion system.
std::string_view SbaClass(std::string_view entry, bool coFlow);
std::string_view WacClass(std::string_view entry);
std::string_view WbaClass(std::string_view entry);
std::string_view ScavengerClass(std::string_view entry);

// The three models of a working mixed bed.
struct WorkingMixedBedClasses {
  std::string_view Polishing;
  std::string_view Sac;
  std::string_view Sba;
};
// From the ready-to-use list when `readyToUse`, else from the polishing window's SAC list and,
// for the resin that has two anion partners, its SBA list.
WorkingMixedBedClasses WorkingMixedBedClassesFor(bool readyToUse, std::string_view readyEntry,
                                                 std::string_view sacEntry, std::string_view sbaEntry);

// The separate SAC and SBA of condensate polishing, by the polishing window's SAC and SBA lists.
struct CondensateClasses {
  std::string_view Sac;
  std::string_view Sba;
};
CondensateClasses CondensateClassesFor(std::string_view sacEntry, std::string_view sbaEntry);

// The model of the polishing slot for a polishing layout above 0.
std::string_view PolishingClass(std::int16_t polishLayout, bool readyToUse, std::string_view readyEntry,
                                std::string_view sacEntry, std::string_view sbaEntry);

// Creates the model of that class (which runs its creation); an empty slot for a name that is
// no model class.
ResinSlot CreateResinModel(std::string_view className, resins::ResinEnv env);

}  // namespace plz::design
