/*
 * Turns the plant's leak figures into cell text; the average capacity repeats the first row's
 * text, and the TDS format follows the value's magnitude.
 */
#include "input/CondenserLeakView.h"

namespace plz::input {

void WriteDesignLeakCase(const core::PlantInput& plant, const core::NumberSeparators& seps, CondenserLeakView& view) {
  view.Flow[0] = core::Format(plant.CondenserLeakFlow, "##0.00", seps);
  view.Capacity[0] = core::Format(plant.PolishRunLeak, "##0", seps);
  view.AverageCapacity = view.Capacity[0];
  view.AverageTds = core::Format(plant.CondenserLeakTds, core::ChooseFormatByMagnitude(plant.CondenserLeakTds), seps);
}

}  // namespace plz::input
