/*
 * Copies the treated-water window's polishing figures into one plain struct, which the polishing
 * design can use without touching a text box.
 */
#include "water/PolishInputsReading.h"

namespace plz::water {

design::PolishInputs ReadPolishInputs(Frm_ExWaterQuality& w) {
  design::PolishInputs in;
  in.DiFlow = w.Value(w.Text5(0));
  in.PolisherFlow = w.Value(w.Text5(4));
  in.FeedTempC = w.Value(w.Text5(5));
  in.FeedTempF = w.Value(w.Text5(6));
  in.RequiredConductivity = w.Value(w.Text5(7));
  in.CondensateFlow = w.Value(w.Text5(9));
  in.CondensatePh = w.Value(w.Text5(10));
  in.CondensateAcidConductivity = w.Value(w.Text5(13));
  in.CondensateAmmonia = w.Value(w.Text5(14));
  in.CondensateIron = w.Value(w.Text5(15));
  in.CondensateSilica = w.Value(w.Text5(16));
  // The last three figures come from the requirement columns, not from the Text5 boxes of the
  // polishing page.
  in.AvgSilicaLeak = w.Value(w.Text1(2));
  in.AvgSodiumLeak = w.Value(w.Text3(0));
  in.DiOrganics = w.Value(w.Text4(0));
  return in;
}

design::PolishInputs PolishInputsFromSnapshot(core::InputSections& inputs, Frm_ExWaterQuality& window) {
  // Restoring has to come first, or the read would return whatever the boxes held before.
  inputs.RestoreFormSection(core::Section::WaterQual);
  return ReadPolishInputs(window);
}

}  // namespace plz::water
