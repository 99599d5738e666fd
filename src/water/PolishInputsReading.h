#pragma once
#include "core/InputSections.h"
#include "design/PolishDesign.h"
#include "water/Frm_ExWaterQuality.h"

namespace plz::water {

// The polishing boxes of the treated-water window as the polishing design reads them.
design::PolishInputs ReadPolishInputs(Frm_ExWaterQuality& window);

// The same from the working snapshot: the window is restored from its section and read; the
// calculation unloads it again after the polishing design, as it does the other input windows.
design::PolishInputs PolishInputsFromSnapshot(core::InputSections& inputs, Frm_ExWaterQuality& window);

}  // namespace plz::water
