#pragma once
#include "design/DesignRecords.h"

namespace plz::design {

// What the design records keep of the last run beyond its parameters: the existing-plant
// asked-parameters flags, the acid contact times, the organic loads, the regeneration pass flags
// and the silica-risk codes. A new project or a new calculation forgets it.
void ForgetRunMemory(DesignRecords& r);

}  // namespace plz::design
