#include <optional>

#include "app/Program.h"

namespace plz::app {

// The windows of the processes without a feed-water analysis, and the steps that read them.
void Program::WireSpecial() {
  input::Frm_CondAnaL& condensate = special_.CondAnal();
  regen_.Hooks().CondensateAnalysisText = [&condensate](int box) { return condensate.AnalysisText(box); };
  // The in-leakage calculator reads the polisher's loads and volumes of the last run: the design
  // of a new plant, the evaluation of an existing one.
  special_.CondenserLeak().PolishLoads = [this](bool newPlant) -> std::optional<input::PolishLeakLoads> {
    const design::DesignRecords& r = app_.Records();
    const design::PolishDesign& p = newPlant ? r.PolishDesign : static_cast<const design::PolishDesign&>(r.PolishRvp);
    return input::PolishLeakLoads{p.CationLoad, p.AnionLoad, p.LeadSacVolume, p.SacVolume, p.SbaVolume};
  };
}

}  // namespace plz::app
