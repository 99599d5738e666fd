#pragma once
#include <string>

namespace plz::shell {

// The plant inputs that windows of other areas read, each as the number its box holds (0 for an
// empty box or one that is no number, read with the program's decimal separator). The input area
// reads its windows; until the program sets that reading, nothing is entered anywhere.
class PlantReading {
 public:
  virtual ~PlantReading() = default;

  // The plant capacity window, loaded on first use: the net flow per line, the number of lines,
  // the residual CO2 after the degasifier (mg/l) and whether "No degasifier" is chosen.
  virtual double NetFlow() const { return 0; }
  virtual double Lines() const { return 0; }
  virtual double ResidualCo2() const { return 0; }
  virtual bool NoDegasifier() const { return false; }
  // The text of the net-flow box as it stands, without loading the window (empty while it is
  // not loaded).
  virtual std::string LoadedNetFlowText() const { return {}; }

  // The electro-plating window: the waste-water flow and the make-up water flow.
  virtual double WasteWaterFlow() const { return 0; }
  virtual double MakeUpWaterFlow() const { return 0; }
  // Its feed temperature, °C: the rinse water mixed with its make-up water.
  virtual double PlatingTempC() const { return 0; }
  // The condensate analysis: its silica, mg/l.
  virtual double CondensateSilica() const { return 0; }
};

}  // namespace plz::shell
