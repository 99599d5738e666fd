/*
 * Reads plant figures from the boxes of the plant capacity, electro-plating and condensate windows
 * at the moment of each call and keeps no copy.
 */
#include "input/PlantInputsReading.h"

#include "core/NumberText.h"

namespace plz::input {

// The separator is taken from the run state on each call, so a changed setting applies to the next
// read.
double PlantInputsReading::Number(const std::string& text) const {
  return core::ParseNumber(text, core::SeparatorsFor(state_.RunState.DecimalSeparator));
}

// Text() is used here, while LoadedNetFlowText takes Data().Text of the same box to avoid loading
// the window.
double PlantInputsReading::NetFlow() const { return Number(plant_.Window().ValPlant(0).Text()); }
double PlantInputsReading::Lines() const { return Number(plant_.Window().ValPlant(1).Text()); }
double PlantInputsReading::ResidualCo2() const { return Number(plant_.Window().ValPlant(7).Text()); }
bool PlantInputsReading::NoDegasifier() const { return plant_.Window().Option5(Frm_PlantParam::NoDegasifier).Value(); }

// The box as it stands, without loading the window: an unloaded window's box is empty.
std::string PlantInputsReading::LoadedNetFlowText() const { return plant_.Window().ValPlant(0).Data().Text; }

double PlantInputsReading::WasteWaterFlow() const { return Number(special_.Eplating().Text2(0).Text()); }
double PlantInputsReading::MakeUpWaterFlow() const { return Number(special_.Eplating().Text2(3).Text()); }
double PlantInputsReading::PlatingTempC() const { return special_.Eplating().MixedTempC(); }
double PlantInputsReading::CondensateSilica() const { return Number(special_.CondAnal().Text1(6).Text()); }

}  // namespace plz::input
