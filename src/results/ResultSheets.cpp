// The vessel sheets of the layout overview: a click on a picture opens the sheet of its unit.
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "design/DesignRecords.h"
#include "results/Frm_ReSultShow.h"
#include "results/ModelMembers.h"

namespace plz::results {

namespace {

namespace R = core::StoRegVa;
namespace Z = core::StoSizVa;

// These repeat three constants of ResultColours.h with the same values. The unnamed namespace lies
// inside plz::results, so including that header here as well would make the unqualified names
// ambiguous.
const ui::Colour kRed = ui::Rgb(255, 0, 0);
const ui::Colour kDarkBlue = ui::Rgb(0, 0, 192);
const ui::Colour kBlue = ui::Rgb(0, 0, 255);

// NewPlant and Evaluation are not opposites: the branches for given vessels test Evaluation again,
// and a design type that is neither gets calculated volumes there instead of entered ones.
bool NewPlant(const core::DesignState& s) { return s.RunState.DesignType == core::design_type::NewPlant; }
bool Evaluation(const core::DesignState& s) { return s.RunState.DesignType == core::design_type::Evaluation; }
bool Train(int layout) { return core::layout::IsTrain(layout); }

// "Grade Name" as the sheets join them; trimmed: the grade without its outer blanks.
std::string Joined(const design::ResinSlot& slot, bool trimmed) {
  // The separating blank is added even when the grade is empty, so grade "" and name "X" give "
  // X". Trimming touches the grade alone; the name is joined as the model returns it.
  const std::string grade = model::GradeResin(slot);
  return (trimmed ? core::TrimText(grade) : grade) + " " + model::NameResin(slot);
}

// Polishing layouts drawn as one mixed bed; layout 6 (a mixed bed behind a lone WBA) is one too.
bool MixedBedLayout(const core::PlantConfig& c) {
  // One match is enough, and a working mixed bed counts from either side, cation or anion.
  // ImgVessel_Click asks this before it looks at the single-resin polishing layouts.
  return c.PolishLayout == core::polish_layout::MixedBed || c.PolishLayout == core::polish_layout::MixedBedAfterWba ||
         c.PolishLayout == core::polish_layout::SacMixedBed || c.CationLayout == core::layout::WorkingMixedBed ||
         c.AnionLayout == core::layout::WorkingMixedBed;
}

}  // namespace

// Turns the picture index into the unit code of that slot and hands over to the matching sheet
// method. Popups are closed before the index is checked, so even a click that opens no sheet
// closes them. The sheet methods repeat the test for saved results, so calling one directly does
// nothing either while those are shown.
void Frm_ReSultShow::ImgVessel_Click(int index) {
  if (SavedResultsShown()) return;
  core::StepGuard steps(Skips());
  steps.Run([&] { ClosePopups(); });
  if (index < 1 || index > 8) return;
  const std::string& code = sheet_.Slot(index).Kind;
  if (code.empty()) return;
  // The sheet is loaded only after the index and the unit code have passed, and before a sheet
  // method writes its captions. An index outside 1 to 8 or an empty code therefore leaves both the
  // sheet and SheetOpened untouched.
  steps.Run([&] { vesselSheet_.Load(); });
  SheetOpened = core::FlagTrue;

  const core::PlantConfig& c = state_.PlantConfig;
  steps.Run([&] {
    if (code == "SCA") {
      ShowSheetScavenger();
    } else if (code == "DUC") {
      ShowSheetLayeredCation();
    } else if (code == "DUA") {
      ShowSheetLayeredAnion();
    } else if (code == "WAC") {
      ShowSheetWac();
    } else if (code == "SAC") {
      // A SAC-SBA-SAC polishing line has two SAC vessels under the same code, and the position
      // tells them apart: index 3 is the trailing one and gives variant 2. A SAC picture at index
      // 1 gives variant 1, as does index 3 in another layout.
      ShowSheetSac(index == 3 && c.PolishLayout == core::polish_layout::SacSbaSac ? 2 : 1);
    } else if (code == "WBA") {
      ShowSheetWba();
    } else if (code == "SBA") {
      ShowSheetSba();
    } else if (code == "DEG") {
      ShowSheetDegasifier();
    } else if (code == "MB") {
      // The order of these tests decides the sheet. With ReadyToUse unset, a mixed bed found on
      // the cation or anion side wins even if PolishLayout is Sac. With it set, the first test
      // fails for every layout, so SacSba reaches the mixed sheet through the third test, and the
      // mixed bed layouts fall through to the last one.
      const bool ready = core::IsSet(c.ReadyToUse);
      if ((MixedBedLayout(c) || c.PolishLayout == core::polish_layout::SacSba) && !ready) {
        ShowSheetPolishMixed();
      } else if (c.PolishLayout == core::polish_layout::Sac || c.PolishLayout == core::polish_layout::Wac) {
        ShowSheetPolishSingle();
      } else if (c.PolishLayout == core::polish_layout::SacSbaAfterWba ||
                 c.PolishLayout == core::polish_layout::SacSba) {
        ShowSheetPolishMixed();
      } else if (ready) {
        // Of the ready-to-use resins, number 12 keeps the sheet with separate cation and anion
        // figures; the others get the sheet with a single total volume.
        if (c.PolisherResin == 12) {
          ShowSheetPolishMixed();
        } else {
          ShowSheetReadyMixedBed();
        }
      }
    }
  });
}

// Replaces only what differs from the captions already on the sheet: two row captions in an
// evaluation, three units when the unit system is not metric. In the remaining cases nothing is
// written, so the loaded captions have to suit a metric design.
void Frm_ReSultShow::CommonCaptions(bool rowCaptions, bool units) {
  if (rowCaptions && Evaluation(state_)) {
    vesselSheet_.Label1(1).SetCaption("Resin volume as entered");
    vesselSheet_.Label1(3).SetCaption("Resin height");
  }
  if (units && !core::IsSet(state_.UnitSystem.Metric)) {
    vesselSheet_.Label2(0).SetCaption("ft3");
    vesselSheet_.Label2(1).SetCaption("feet");
    vesselSheet_.Label2(2).SetCaption("feet");
  }
}

// Sets up the sheet for two resins in one vessel. Labels 0, 1 and 3 take name, volume and height
// of the first resin, and 5, 6 and 8 those of the second. Diameter and regeneration belong to the
// vessel as a whole and go to 11 and 12, which is why 2 and 4 are hidden.
void Frm_ReSultShow::PrepareTwoColumns(const char* caption, ui::Colour colour) {
  vesselSheet_.SetCaption(caption);
  for (int i = 0; i <= 12; ++i) vesselSheet_.Label3(i).SetForeColor(colour);
  vesselSheet_.Label3(2).SetVisible(false);
  vesselSheet_.Label3(4).SetVisible(false);
  CommonCaptions(true, true);
}

// Sets up the sheet for one resin in labels 0 to 4: name, volume, diameter, height and
// regeneration. Unlike PrepareTwoColumns it does not call CommonCaptions; the callers do, because
// the scavenger sheet wants the units without the row captions.
void Frm_ReSultShow::PrepareOneColumn(const char* caption, ui::Colour colour, int width) {
  vesselSheet_.SetCaption(caption);
  vesselSheet_.Label1(5).SetVisible(false);
  vesselSheet_.SetWidth(width);
  vesselSheet_.SetHeight(2500);
  for (int i = 5; i <= 12; ++i) vesselSheet_.Label3(i).SetVisible(false);
  for (int i = 0; i <= 4; ++i) {
    vesselSheet_.Label3(i).SetForeColor(colour);
    vesselSheet_.Label3(i).SetVisible(true);
  }
}

// A new plant takes volumes from the regeneration store and the vessel from the design records.
// Given vessels take volumes from ResinVolumesRvp and the vessel from the size store. Both heights
// use one area, because the two layers stand in the same vessel.
void Frm_ReSultShow::ShowSheetLayeredCation() {
  if (SavedResultsShown()) return;
  const SheetFormat f = Format();
  const design::DesignRecords& rec = context_.Records;
  const core::PlantConfig& c = state_.PlantConfig;
  core::WorkingStores& stores = context_.Stores;
  auto& L = vesselSheet_.Label3;
  PrepareTwoColumns("LBC vessel", kRed);
  L(0).SetCaption(Joined(context_.Slots.Wac, false));
  L(5).SetCaption(Joined(context_.Slots.Sac, false));
  // The swelling of the SAC as delivered, kept here: the model's stored swelling stays as the
  // design left it.
  const double s = core::IsSet(c.CationHForm) ? model::Swelling(context_.Slots.Sac) : 1.0;
  const double wac = stores.ReadRegenValue(R::WacResinVolume);
  const double sac = stores.ReadRegenValue(R::SacResinVolume);
  if (NewPlant(state_)) {
    // In this process the vessel is dimensioned in the WAC design record, and the SAC volume is
    // shown without the swelling factor even if CationHForm is set.
    if (state_.RunState.ProcessCode == core::process::DealkalisationSoftening) {
      L(1).SetCaption(f.Volume(wac));
      L(6).SetCaption(f.Volume(sac));
      L(11).SetCaption(f.Diameter(rec.WacDesign.VesselDiameter));
      L(8).SetCaption(f.Height(sac, rec.WacDesign.VesselArea));
      L(3).SetCaption(f.Height(wac, rec.WacDesign.VesselArea));
    } else {
      // Only the SAC layer is swelled, and the factor has to go into both its volume and its
      // height so that they agree: 1000 with a swelling of 1.08 is shown as 1080, and the height
      // is worked out from 1080 too.
      L(1).SetCaption(f.Volume(wac));
      L(6).SetCaption(f.Volume(sac * s));
      L(11).SetCaption(f.Diameter(rec.CationTrainDesign.CommonVesselDiameter));
      L(8).SetCaption(f.Height(sac * s, rec.CationTrainDesign.CommonVesselArea));
      L(3).SetCaption(f.Height(wac, rec.CationTrainDesign.CommonVesselArea));
    }
  } else {
    const design::ResinVolumesRvp& v = rec.ResinVolumesRvp;
    // Co-flow regeneration has a WAC volume of its own in the record. The same choice is made in
    // ShowSheetWac, and the two must stay alike.
    const double w = c.WacRegenSys == core::regen::CoFlow ? v.WacVolumeCoFlow : v.WacVolume;
    const double area = stores.ReadSizeValue(Z::LbcArea);
    L(1).SetCaption(f.Volume(w));
    L(6).SetCaption(f.Volume(v.SacVolume * s));
    L(11).SetCaption(f.Diameter(stores.ReadSizeValue(Z::LbcDiameter)));
    L(8).SetCaption(f.Height(v.SacVolume * s, area));
    L(3).SetCaption(f.Height(w, area));
  }
  L(12).SetCaption(RegenSystemText(c.CationRegenSys));
  L(10).SetCaption(c.CationLayout == core::cation_layout::WacSacPlate ? "Yes" : "No");
  vesselSheet_.Show();
}

// Built like the layered cation sheet, except that a new plant has one source for its vessel, the
// common diameter and area of the anion train, and shows the SBA without a swelling factor.
void Frm_ReSultShow::ShowSheetLayeredAnion() {
  if (SavedResultsShown()) return;
  const SheetFormat f = Format();
  const design::DesignRecords& rec = context_.Records;
  const core::PlantConfig& c = state_.PlantConfig;
  core::WorkingStores& stores = context_.Stores;
  auto& L = vesselSheet_.Label3;
  PrepareTwoColumns("LBA vessel", kDarkBlue);
  L(0).SetCaption(Joined(context_.Slots.Wba, false));
  L(5).SetCaption(Joined(context_.Slots.Sba, false));
  if (NewPlant(state_)) {
    const double wba = stores.ReadRegenValue(R::WbaResinVolume);
    const double sba = stores.ReadRegenValue(R::SbaResinVolume);
    L(1).SetCaption(f.Volume(wba));
    L(6).SetCaption(f.Volume(sba));
    L(11).SetCaption(f.Diameter(rec.AnionTrainDesign.CommonVesselDiameter));
    L(8).SetCaption(f.Height(sba, rec.AnionTrainDesign.CommonVesselArea));
    L(3).SetCaption(f.Height(wba, rec.AnionTrainDesign.CommonVesselArea));
  } else {
    const design::ResinVolumesRvp& v = rec.ResinVolumesRvp;
    double w = v.WbaVolume;
    // In the WbaThenLayered layout the co-flow volume is passed over here: that layout also has a
    // separate WBA vessel, whose own volumes ShowSheetWba reads from the WbaSep fields.
    if (c.AnionLayout != core::anion_layout::WbaThenLayered && c.WbaRegenSys == core::regen::CoFlow)
      w = v.WbaVolumeCoFlow;
    // The factor differs from 1.0 only in an evaluation with the resin in OH form. It enters the
    // height alone; the volume caption shows the entered figure in an evaluation and the
    // calculated one otherwise.
    const double a = Evaluation(state_) && core::IsSet(c.AnionOhForm) ? model::SwellinG(context_.Slots.Sba) : 1.0;
    const double area = stores.ReadSizeValue(Z::LbaArea);
    L(1).SetCaption(f.Volume(w));
    L(6).SetCaption(Evaluation(state_) ? f.EnteredVolume(stores.ReadSizeValue(Z::SbaResinVolume))
                                       : f.Volume(v.SbaVolume));
    L(11).SetCaption(f.Diameter(stores.ReadSizeValue(Z::LbaDiameter)));
    L(8).SetCaption(f.Height(v.SbaVolume * a, area));
    L(3).SetCaption(f.Height(w, area));
  }
  L(12).SetCaption(RegenSystemText(c.AnionRegenSys));
  L(10).SetCaption(c.AnionLayout == core::anion_layout::WbaSbaPlate ? "Yes" : "No");
  vesselSheet_.Show();
}

// The area has to come from the same source as the diameter, so each branch sets the two together:
// from the train record, the WBA record or the size store.
void Frm_ReSultShow::ShowSheetWba() {
  if (SavedResultsShown()) return;
  const SheetFormat f = Format();
  const design::DesignRecords& rec = context_.Records;
  const core::PlantConfig& c = state_.PlantConfig;
  core::WorkingStores& stores = context_.Stores;
  auto& L = vesselSheet_.Label3;
  PrepareOneColumn("WBA vessel", kBlue, 5550);
  CommonCaptions(true, true);
  L(0).SetCaption(Joined(context_.Slots.Wba, true));
  if (NewPlant(state_)) {
    const double v = stores.ReadRegenValue(R::WbaResinVolume);
    L(1).SetCaption(f.Volume(v));
    // Here the WBA stands in its own vessel, so the train's WBA diameter and area apply, not the
    // common ones that the layered sheet uses.
    if (Train(c.AnionLayout)) {
      L(2).SetCaption(f.Diameter(rec.AnionTrainDesign.WbaDiameter));
      L(3).SetCaption(f.Height(v, rec.AnionTrainDesign.WbaVesselArea));
    } else {
      L(2).SetCaption(f.Diameter(rec.WbaDesign.VesselDiameter));
      L(3).SetCaption(f.Height(v, rec.WbaDesign.VesselArea));
    }
    L(4).SetCaption("Co-Current");
  } else {
    const design::ResinVolumesRvp& v = rec.ResinVolumesRvp;
    double w = 0;
    if (c.AnionLayout == core::anion_layout::WbaThenLayered) {
      // The co-flow volume wins when it is not zero, whatever WbaRegenSys says; zero means there
      // is none. With 0 and 3.5 the sheet shows 3.5, with 4.2 and 3.5 it shows 4.2.
      w = v.WbaSepVolumeCoFlow != 0 ? v.WbaSepVolumeCoFlow : v.WbaSepVolume;
    } else {
      w = c.WbaRegenSys == core::regen::CoFlow ? v.WbaVolumeCoFlow : v.WbaVolume;
    }
    L(1).SetCaption(f.Volume(w));
    // In this layout the separate WBA has its own entry in the size store, Vessel7, and its height
    // must be taken over that area and not over WbaArea.
    if (c.AnionLayout == core::anion_layout::WbaThenLayered) {
      L(2).SetCaption(f.Diameter(stores.ReadSizeValue(Z::Vessel7Diameter)));
      L(3).SetCaption(f.Height(w, stores.ReadSizeValue(Z::Vessel7Area)));
    } else {
      L(2).SetCaption(f.Diameter(stores.ReadSizeValue(Z::WbaDiameter)));
      L(3).SetCaption(f.Height(w, stores.ReadSizeValue(Z::WbaArea)));
    }
    L(4).SetCaption(RegenSystemText(c.WbaRegenSys, true));
  }
  vesselSheet_.Show();
}

// Chooses the source by design type first and by process second. Condensate polishing has separate
// fields in both cases: the separate SBA vessel of the polishing record for a new plant, the
// polishing entries of the size store for given vessels.
void Frm_ReSultShow::ShowSheetSba() {
  if (SavedResultsShown()) return;
  const SheetFormat f = Format();
  const design::DesignRecords& rec = context_.Records;
  const core::PlantConfig& c = state_.PlantConfig;
  core::WorkingStores& stores = context_.Stores;
  const int process = state_.RunState.ProcessCode;
  auto& L = vesselSheet_.Label3;
  PrepareOneColumn("SBA vessel", kDarkBlue, 5550);
  CommonCaptions(true, true);
  const design::ResinSlot& sba = context_.Slots.Sba;
  const std::string grade = model::GradeResin(sba);
  const std::string name = model::NameResin(sba);
  // The model of grade NG-2 stands for NG-0 in nitrate removal and then carries NG-0's code.
  const bool ng0 = grade.empty() && name == "NG-0";
  // With an empty grade the usual joining would start with a blank, so this one resin gets its
  // full text written out. The others have the blanks around their grade removed.
  L(0).SetCaption(ng0 ? "Tarvon NG-0" : core::TrimText(grade) + " " + name);
  if (NewPlant(state_)) {
    if (process == core::process::CondensatePolishing) {
      const double p = core::IsSet(c.PolishOhForm) ? model::Swelling(sba) : 1.0;
      const design::PolishDesign& pd = rec.PolishDesign;
      L(1).SetCaption(f.Volume(pd.SepSbaVolume * p));
      L(2).SetCaption(f.Diameter(pd.SepSbaDiameter));
      L(3).SetCaption(f.Height(pd.SepSbaVolume * p, pd.SepSbaArea));
    } else {
      const double v = stores.ReadRegenValue(R::SbaResinVolume);
      // Starts from the plain SBA design and replaces diameter and area as a pair. The train test
      // comes first, so a train layout uses the train record even when the process is nitrate
      // removal or dealkalisation.
      double d = rec.SbaDesign.VesselDiameter;
      double a = rec.SbaDesign.VesselArea;
      if (Train(c.AnionLayout)) {
        d = rec.AnionTrainDesign.SbaDiameter, a = rec.AnionTrainDesign.SbaVesselArea;
      } else if (process == core::process::DealkalisationSba) {
        d = rec.DealkSbaDesign.VesselDiameter, a = rec.DealkSbaDesign.VesselArea;
      } else if (process == core::process::NitrateRemoval) {
        d = rec.NitrateDesign.VesselDiameter, a = rec.NitrateDesign.VesselArea;
      }
      L(1).SetCaption(f.Volume(v));
      L(2).SetCaption(f.Diameter(d));
      L(3).SetCaption(f.Height(v, a));
    }
  } else if (process == core::process::CondensatePolishing) {
    L(1).SetCaption(f.EnteredVolume(stores.ReadSizeValue(Z::PolishSbaResinVolume)));
    L(2).SetCaption(f.Diameter(stores.ReadSizeValue(Z::PolishSbaDiameter)));
    // ShownHeight works from the caption of label 1, so the volume has to be written before this
    // line. The height then follows from the volume as displayed.
    L(3).SetCaption(f.ShownHeight(L(1).Caption(), stores.ReadSizeValue(Z::PolishSbaArea)));
  } else {
    const design::ResinVolumesRvp& v = rec.ResinVolumesRvp;
    double a = Evaluation(state_) && core::IsSet(c.AnionOhForm) ? model::SwellinG(sba) : 1.0;
    // For these two processes the swelling is cancelled again, but only when the SBA is not part
    // of a train; in a train the factor found above stays.
    if ((process == core::process::DealkalisationSba || process == core::process::NitrateRemoval) &&
        !Train(c.AnionLayout)) {
      a = 1.0;
    }
    L(1).SetCaption(Evaluation(state_) ? f.EnteredVolume(stores.ReadSizeValue(Z::SbaResinVolume))
                                       : f.Volume(v.SbaVolume));
    L(2).SetCaption(f.Diameter(stores.ReadSizeValue(Z::SbaDiameter)));
    L(3).SetCaption(f.Height(v.SbaVolume * a, stores.ReadSizeValue(Z::SbaArea)));
  }
  // In condensate polishing the place of regeneration is read from CationRegenSys, on this anion
  // sheet as well as on the SAC sheet. AnionRegenSys counts only when neither condensate system
  // applies.
  if (process == core::process::CondensatePolishing && c.CationRegenSys == core::regen::CondensateExternal) {
    L(4).SetCaption("External");
  } else if (process == core::process::CondensatePolishing && c.CationRegenSys == core::regen::CondensateStrativ) {
    L(4).SetCaption("In-situ");
  } else {
    L(4).SetCaption(RegenSystemText(c.AnionRegenSys));
  }
  vesselSheet_.Show();
}

void Frm_ReSultShow::ShowSheetScavenger() {
  if (SavedResultsShown()) return;
  core::StepGuard steps(Skips());
  const SheetFormat f = Format();
  auto& L = vesselSheet_.Label3;
  PrepareOneColumn("Organic Scavenger vessel", ui::Rgb(64, 0, 0), 5550);
  // Only the units are adapted, so the row captions for volume and height stay as loaded even in
  // an evaluation.
  CommonCaptions(false, true);
  steps.Run([&] { L(0).SetCaption(Joined(context_.Slots.Scavenger, false)); });
  if (NewPlant(state_)) {
    const design::ScavengerDesign& d = context_.Records.ScavengerDesign;
    steps.Run([&] { L(1).SetCaption(f.Volume(d.ResinVolume)); });
    steps.Run([&] { L(2).SetCaption(f.Diameter(d.VesselDiameter)); });
    steps.Run([&] { L(3).SetCaption(f.Height(d.ResinVolume, d.VesselArea)); });
  }
  L(4).SetCaption("Co-Current");
  vesselSheet_.Show();
}

// The variant matters only in condensate polishing, where 2 selects the trailing vessel. The
// source is chosen from four cases, new or given plant, each with or without condensate polishing,
// and each caption is written in a guarded step of its own.
void Frm_ReSultShow::ShowSheetSac(int variant) {
  if (SavedResultsShown()) return;
  core::StepGuard steps(Skips());
  const SheetFormat f = Format();
  const design::DesignRecords& rec = context_.Records;
  const core::PlantConfig& c = state_.PlantConfig;
  core::WorkingStores& stores = context_.Stores;
  const int process = state_.RunState.ProcessCode;
  const design::ResinSlot& sac = context_.Slots.Sac;
  auto& L = vesselSheet_.Label3;
  PrepareOneColumn("SAC vessel", kRed, 5550);
  CommonCaptions(true, true);
  steps.Run([&] { L(0).SetCaption(Joined(sac, true)); });
  // Both conditions are needed: variant 2 outside the SAC-SBA-SAC layout still shows the lead
  // vessel. Volume, diameter and area must all follow this one flag, or the height would mix two
  // vessels.
  const bool trailing = variant == 2 && c.PolishLayout == core::polish_layout::SacSbaSac;
  if (NewPlant(state_) && process == core::process::CondensatePolishing) {
    steps.Run([&] {
      const double s = core::IsSet(c.PolishHForm) ? model::Swelling(sac) : 1.0;
      const design::PolishDesign& pd = rec.PolishDesign;
      const double v = (trailing ? pd.TrailSacVolume : pd.LeadSacVolume) * s;
      const double d = trailing ? pd.TrailSacDiameter : pd.LeadSacDiameter;
      const double a = trailing ? pd.TrailSacArea : pd.LeadSacArea;
      steps.Run([&] { L(1).SetCaption(f.Volume(v)); });
      steps.Run([&] { L(2).SetCaption(f.Diameter(d)); });
      steps.Run([&] { L(3).SetCaption(f.Height(v, a)); });
    });
  } else if (NewPlant(state_)) {
    steps.Run([&] {
      const bool softening = process == core::process::Softening || process == core::process::DealkalisationSoftening;
      // The two softening processes keep the factor 1.0 even with CationHForm set. The factor goes
      // into v itself, so volume and height both carry it.
      const double s = core::IsSet(c.CationHForm) && !softening ? model::Swelling(sac) : 1.0;
      const double v = stores.ReadRegenValue(R::SacResinVolume) * s;
      double d = rec.SacDesign.VesselDiameter;
      double a = rec.SacDesign.VesselArea;
      // This process is tested before the train, so it takes the softening SAC record even if the
      // cation layout is a train. Plain softening is tested after the train and gives way to it.
      if (process == core::process::DealkalisationSoftening) {
        d = rec.SoftSacDesign.VesselDiameter, a = rec.SoftSacDesign.VesselArea;
      } else if (Train(c.CationLayout)) {
        d = rec.CationTrainDesign.SacDiameter, a = rec.CationTrainDesign.SacVesselArea;
      } else if (process == core::process::Softening) {
        d = rec.SoftSacDesign.VesselDiameter, a = rec.SoftSacDesign.VesselArea;
      }
      steps.Run([&] { L(1).SetCaption(f.Volume(v)); });
      steps.Run([&] { L(2).SetCaption(f.Diameter(d)); });
      steps.Run([&] { L(3).SetCaption(f.Height(v, a)); });
    });
  } else if (process == core::process::CondensatePolishing) {
    steps.Run([&] {
      const double v = stores.ReadSizeValue(trailing ? Z::PolishVessel2ResinVolume : Z::PolishSacResinVolume);
      const double d = stores.ReadSizeValue(trailing ? Z::PolishVessel2Diameter : Z::PolishSacDiameter);
      const double a = stores.ReadSizeValue(trailing ? Z::PolishVessel2Area : Z::PolishSacArea);
      steps.Run([&] { L(1).SetCaption(f.EnteredVolume(v)); });
      steps.Run([&] { L(2).SetCaption(f.Diameter(d)); });
      // Reads the entered volume back from label 1, so the step that writes that label has to come
      // first.
      steps.Run([&] { L(3).SetCaption(f.ShownHeight(L(1).Caption(), a)); });
    });
  } else {
    steps.Run([&] {
      const double s = core::IsSet(c.CationHForm) ? 1.0 : model::Swelling(sac);
      const double v = rec.ResinVolumesRvp.SacVolume * s;
      steps.Run([&] {
        L(1).SetCaption(Evaluation(state_) ? f.EnteredVolume(stores.ReadSizeValue(Z::SacResinVolume)) : f.Volume(v));
      });
      steps.Run([&] { L(2).SetCaption(f.Diameter(stores.ReadSizeValue(Z::SacDiameter))); });
      steps.Run([&] { L(3).SetCaption(f.Height(v, stores.ReadSizeValue(Z::SacArea))); });
    });
  }
  if (process == core::process::CondensatePolishing && c.CationRegenSys == core::regen::CondensateExternal) {
    L(4).SetCaption("External");
  } else if (process == core::process::CondensatePolishing && c.CationRegenSys == core::regen::CondensateStrativ) {
    L(4).SetCaption("In-situ");
  } else {
    L(4).SetCaption(RegenSystemText(c.CationRegenSys));
  }
  vesselSheet_.Show();
}

void Frm_ReSultShow::ShowSheetWac() {
  if (SavedResultsShown()) return;
  const SheetFormat f = Format();
  const design::DesignRecords& rec = context_.Records;
  const core::PlantConfig& c = state_.PlantConfig;
  core::WorkingStores& stores = context_.Stores;
  auto& L = vesselSheet_.Label3;
  PrepareOneColumn("WAC vessel", kRed, 5550);
  CommonCaptions(true, true);
  const std::string grade = model::GradeResin(context_.Slots.Wac);
  const std::string name = model::NameResin(context_.Slots.Wac);
  // Trims the joined text as a whole, so blanks after the name go too, whereas Joined trims the
  // grade only. Without a grade the name stands first and is followed by six blanks.
  L(0).SetCaption(grade.empty() ? name + "      " : core::TrimText(grade + " " + name));
  if (NewPlant(state_)) {
    const double v = stores.ReadRegenValue(R::WacResinVolume);
    L(1).SetCaption(f.Volume(v));
    // As on the layered cation sheet, dealkalisation with softening takes its vessel from the WAC
    // design record, even when the layout is a train.
    if (Train(c.CationLayout) && state_.RunState.ProcessCode != core::process::DealkalisationSoftening) {
      L(2).SetCaption(f.Diameter(rec.CationTrainDesign.WacDiameter));
      L(3).SetCaption(f.Height(v, rec.CationTrainDesign.WacVesselArea));
    } else {
      L(2).SetCaption(f.Diameter(rec.WacDesign.VesselDiameter));
      L(3).SetCaption(f.Height(v, rec.WacDesign.VesselArea));
    }
    L(4).SetCaption("Co-Current");
  } else {
    const design::ResinVolumesRvp& v = rec.ResinVolumesRvp;
    const double w = c.WacRegenSys == core::regen::CoFlow ? v.WacVolumeCoFlow : v.WacVolume;
    L(1).SetCaption(f.Volume(w));
    L(2).SetCaption(f.Diameter(stores.ReadSizeValue(Z::WacDiameter)));
    L(3).SetCaption(f.Height(w, stores.ReadSizeValue(Z::WacArea)));
    L(4).SetCaption(RegenSystemText(c.WacRegenSys, true));
  }
  vesselSheet_.Show();
}

// Serves the polishing layouts with a lone SAC or a lone WAC. Both keep their volume in the
// SacVolume field of the polishing record, so the layout has to be asked before that volume is
// swelled.
void Frm_ReSultShow::ShowSheetPolishSingle() {
  if (SavedResultsShown()) return;
  const SheetFormat f = Format();
  const design::PolishDesign& pd = context_.Records.PolishDesign;
  const core::PlantConfig& c = state_.PlantConfig;
  auto& L = vesselSheet_.Label3;
  vesselSheet_.SetCaption("Polishing stage");
  vesselSheet_.Label1(5).SetVisible(false);
  vesselSheet_.SetWidth(5100);
  vesselSheet_.SetHeight(2500);
  for (int i = 10; i <= 12; ++i) vesselSheet_.Label3(i).SetVisible(false);
  for (int i = 0; i <= 12; ++i) vesselSheet_.Label3(i).SetForeColor(kRed);
  CommonCaptions(true, true);
  const design::ResinSlot& polisher = context_.Slots.Polishing;
  L(0).SetCaption(Joined(polisher, false));
  // Swelling applies only to a polisher that is not a WAC and has PolishHForm set: 500 with a
  // factor of 1.1 is shown as 550, while a WAC of 500 stays 500.
  const double v = c.PolishLayout != core::polish_layout::Wac && core::IsSet(c.PolishHForm)
                       ? pd.SacVolume * model::SwellinG(polisher)
                       : pd.SacVolume;
  L(1).SetCaption(f.Volume(v));
  L(2).SetCaption(f.Diameter(pd.VesselDiameter));
  L(3).SetCaption(f.ShownHeight(L(1).Caption(), pd.VesselArea));
  L(4).SetCaption("Co-Current");
  vesselSheet_.Show();
}

// Covers three arrangements: a SAC polisher with the SBA of the main line, a SAC and SBA pair in
// two vessels, and a mixed bed with both resins in one. Two vessels show their own diameters in
// labels 2 and 7; the mixed bed shows its shared one in label 11.
void Frm_ReSultShow::ShowSheetPolishMixed() {
  if (SavedResultsShown()) return;
  const SheetFormat f = Format();
  const design::DesignRecords& rec = context_.Records;
  const design::PolishDesign& pd = rec.PolishDesign;
  const core::PlantConfig& c = state_.PlantConfig;
  core::WorkingStores& stores = context_.Stores;
  const design::ResinSlot& polisher = context_.Slots.Polishing;
  auto& L = vesselSheet_.Label3;
  vesselSheet_.SetCaption("Polishing stage");
  vesselSheet_.SetHeight(2500);
  vesselSheet_.Label1(5).SetVisible(false);
  L(10).SetVisible(false);
  CommonCaptions(true, true);

  if (c.PolishLayout == core::polish_layout::SacSbaAfterWba) {
    L(2).SetVisible(true);
    L(7).SetVisible(true);
    L(11).SetVisible(false);
    L(12).SetVisible(false);
    L(0).SetCaption(Joined(polisher, false));
    L(5).SetCaption(Joined(context_.Slots.Sba, false));
    // The factor applies to the polisher volume both for a new plant and for given vessels. The
    // SBA beside it is shown without a factor, from the regeneration store in both cases.
    const double p = core::IsSet(c.PolishHForm) ? model::SwellinG(polisher) : 1.0;
    if (NewPlant(state_)) {
      L(1).SetCaption(f.Volume(pd.SacVolume * p));
      L(2).SetCaption(f.Diameter(pd.VesselDiameter));
      L(3).SetCaption(f.ShownHeight(L(1).Caption(), pd.VesselArea));
    } else {
      L(1).SetCaption(f.Volume(rec.PolishRvp.SacVolume * p));
      L(2).SetCaption(f.Diameter(stores.ReadSizeValue(Z::MbDiameter)));
      L(3).SetCaption(f.ShownHeight(L(1).Caption(), stores.ReadSizeValue(Z::MbArea)));
    }
    const double sba = stores.ReadRegenValue(R::SbaResinVolume);
    L(6).SetCaption(f.Volume(sba));
    if (NewPlant(state_)) {
      L(7).SetCaption(f.Diameter(rec.AnionTrainDesign.SbaDiameter));
      L(8).SetCaption(f.Height(sba, rec.AnionTrainDesign.SbaVesselArea));
    } else {
      // Given vessels: the SBA vessel as the engineer entered it.
      L(7).SetCaption(f.Diameter(stores.ReadSizeValue(Z::SbaDiameter)));
      L(8).SetCaption(f.Height(sba, stores.ReadSizeValue(Z::SbaArea)));
    }
    L(4).SetCaption("Co-Current");
    L(9).SetCaption("Co-Current");
    L(4).SetVisible(true);
    L(9).SetVisible(true);
    vesselSheet_.Show();
    return;
  }

  const bool pair = c.PolishLayout == core::polish_layout::SacSba;
  // Both names come from the one polisher slot, which describes the cation and the anion part of
  // the resin together, so the grade is the same in both columns.
  L(0).SetCaption(model::GradeResin(polisher) + " " + model::NameCationMB(polisher));
  L(5).SetCaption(model::GradeResin(polisher) + " " + model::NameAnionMB(polisher));
  if (pair) {
    L(2).SetVisible(true);
    L(7).SetVisible(true);
    L(11).SetVisible(false);
  } else {
    L(2).SetVisible(false);
  }
  L(4).SetVisible(false);
  if (NewPlant(state_)) {
    const double cation = stores.ReadRegenValue(R::PolishSacVolume);
    const double anion = stores.ReadRegenValue(R::PolishSbaVolume);
    // The two parts swell independently, the cation by PolishHForm and the anion by PolishOhForm.
    // With only the first set and factors of 1.1 and 1.2, volumes of 100 and 200 are shown as 110
    // and 200.
    L(1).SetCaption(f.Volume(core::IsSet(c.PolishHForm) ? cation * model::SwellingSAC(polisher) : cation));
    L(6).SetCaption(f.Volume(core::IsSet(c.PolishOhForm) ? anion * model::SwellingSBA(polisher) : anion));
    L(11).SetCaption(f.Diameter(pd.VesselDiameter));
    if (pair) {
      // Each vessel of the pair has its own area, and the heights are taken from the captions in
      // labels 1 and 6, which therefore have to be written first.
      L(3).SetCaption(f.ShownHeight(L(1).Caption(), pd.LeadSacArea));
      L(8).SetCaption(f.ShownHeight(L(6).Caption(), pd.SepSbaArea));
      L(2).SetCaption(f.Diameter(pd.LeadSacDiameter));
      L(7).SetCaption(f.Diameter(pd.SepSbaDiameter));
    } else {
      // In a mixed bed the layer heights are already lengths in the design record. They go through
      // f.Diameter because f.Height wants a volume and an area.
      L(3).SetCaption(f.Diameter(pd.SacLayerHeight));
      L(8).SetCaption(f.Diameter(pd.SbaLayerHeight));
    }
    // Ready to use is tested first, since such a resin is not regenerated whatever the layout or
    // the condensate system says.
    if (core::IsSet(c.ReadyToUse)) {
      L(12).SetCaption("No regeneration");
    } else if (pair) {
      L(12).SetCaption("Co-Current");
    } else if (state_.RunState.ProcessCode == core::process::CondensatePolishing &&
               c.CationRegenSys == core::regen::CondensateExternal) {
      L(12).SetCaption("External");
    } else {
      L(12).SetCaption("In situ");
    }
  } else {
    // For given vessels the entered volumes are shown without swelling, and both layers are
    // measured over the one mixed bed area.
    const double cation = stores.ReadSizeValue(Z::SacResinVolume);
    const double anion = stores.ReadSizeValue(Z::SbaResinVolume);
    const double area = stores.ReadSizeValue(Z::MbArea);
    L(1).SetCaption(f.EnteredVolume(cation));
    L(6).SetCaption(f.EnteredVolume(anion));
    L(11).SetCaption(f.Diameter(stores.ReadSizeValue(Z::MbDiameter)));
    L(3).SetCaption(f.Height(cation, area));
    L(8).SetCaption(f.Height(anion, area));
    L(12).SetCaption("In situ");
  }
  vesselSheet_.Show();
}

void Frm_ReSultShow::ShowSheetReadyMixedBed() {
  if (SavedResultsShown()) return;
  const SheetFormat f = Format();
  const design::PolishDesign& pd = context_.Records.PolishDesign;
  core::WorkingStores& stores = context_.Stores;
  const design::ResinSlot& polisher = context_.Slots.Polishing;
  auto& L = vesselSheet_.Label3;
  vesselSheet_.SetCaption("Polishing stage");
  vesselSheet_.SetWidth(5200);
  vesselSheet_.SetHeight(2425);
  vesselSheet_.Frame2.SetVisible(false);
  for (int i : {5, 7, 8, 9, 11, 12}) L(i).SetVisible(false);
  for (int i = 0; i <= 4; ++i) L(i).SetForeColor(ui::Rgb(0, 64, 0));
  CommonCaptions(true, true);
  L(0).SetCaption(core::TrimText(model::GradeResin(polisher)) + " " + core::TrimText(model::NameResin(polisher)));
  // For these processes SacVolume is shown directly as the one volume of the bed; otherwise the
  // total is put together from the cation and anion parts in the store.
  if (core::IsUpw(state_.RunState.ProcessCode)) {
    L(1).SetCaption(f.Volume(pd.SacVolume));
  } else {
    const bool metric = f.Metric();
    const float litres = state_.UnitSystem.ResinVolume;
    // The anion part is rounded up by itself before the sum is rounded again, which can give a
    // higher total than rounding once. With a step of 25, 110 anion becomes 125, and with 160
    // cation the sum of 285 becomes 300, whereas 270 rounded once would be 275. Both parts are
    // swelled without asking for the resin form.
    const double anion =
        core::RoundUpTo25(stores.ReadRegenValue(R::PolishSbaVolume) * model::SwellingSBA(polisher) * litres, metric);
    const double cation = stores.ReadRegenValue(R::PolishSacVolume) * model::SwellingSAC(polisher) * litres;
    L(1).SetCaption(core::Format(core::RoundUpTo25(cation + anion, metric), "###,##0", f.Separators()));
  }
  L(2).SetCaption(f.Diameter(pd.VesselDiameter));
  L(3).SetCaption(f.ShownHeight(L(1).Caption(), pd.VesselArea));
  L(4).SetCaption("No regen.");
  vesselSheet_.Show();
}

// Uses the Label4 and Label5 fields in Frame2, not the Label3 columns of the resin sheets, and so
// needs neither a Prepare method nor CommonCaptions.
void Frm_ReSultShow::ShowSheetDegasifier() {
  if (SavedResultsShown()) return;
  const core::FeedWater& w = state_.FeedWater;
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  vesselSheet_.SetCaption("Atmospheric degasifier");
  vesselSheet_.Frame2.SetVisible(true);
  vesselSheet_.SetWidth(5350);
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  if (!metric) vesselSheet_.Label5.SetCaption("ppm");
  vesselSheet_.Label4(1).SetCaption(core::DoubleText(state_.PlantInput.ResidualCo2, seps));
  // Only the alkalinity difference is converted for units that are not metric; free CO2 is added
  // as it stands. Metric values of 3.0, 0.5 and 10 give 2.5 * 44 + 10 = 120. In the other units a
  // difference of 5.84 becomes 2, hence 88 before free CO2 is added.
  const double alkalinity = metric ? w.MAlkalinity - w.PAlkalinity : (w.MAlkalinity - w.PAlkalinity) / 2.92;
  vesselSheet_.Label4(0).SetCaption(core::Format(alkalinity * 44 + w.FreeCo2, "#,##0", seps));
  vesselSheet_.Show();
}

}  // namespace plz::results
