#pragma once
#include <string>

#include "core/DesignState.h"
#include "input/PlantParam.h"
#include "input/SpecialInputs.h"
#include "shell/PlantReading.h"

namespace plz::input {

// The plant inputs read from the windows of this area: the plant capacity window, the
// electro-plating window and the condensate analysis, each box read as the number its text
// stands for with the program's decimal separator.
class PlantInputsReading final : public shell::PlantReading {
 public:
  PlantInputsReading(const core::DesignState& state, const PlantParam& plant, const SpecialInputs& special)
      : state_(state), plant_(plant), special_(special) {}

  double NetFlow() const override;
  double Lines() const override;
  double ResidualCo2() const override;
  bool NoDegasifier() const override;
  std::string LoadedNetFlowText() const override;
  double WasteWaterFlow() const override;
  double MakeUpWaterFlow() const override;
  double PlatingTempC() const override;
  double CondensateSilica() const override;

 private:
  double Number(const std::string& text) const;

  const core::DesignState& state_;
  const PlantParam& plant_;
  const SpecialInputs& special_;
};

}  // namespace plz::input
