#include "app/Program.h"

namespace plz::app {

// The windows of the processes without a feed-water analysis, and the steps that read them.
void Program::WireSpecial() {
  input::Frm_CondAnaL& condensate = special_.CondAnal();
  regen_.Hooks().CondensateAnalysisText = [&condensate](int box) { return condensate.AnalysisText(box); };
  treated_.Hooks().CondensateSilicaText = [&condensate] { return condensate.AnalysisText(6); };
  input::Frm_Eplating& plating = special_.Eplating();
  plant_.Hooks().WasteWaterFlowText = [&plating] { return plating.Text2(0).Text(); };
  plant_.Hooks().MakeUpWaterFlowText = [&plating] { return plating.Text2(3).Text(); };
}

}  // namespace plz::app
