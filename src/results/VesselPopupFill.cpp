/*
 * Fills the pop-up that describes one vessel: resin, volume, diameter, height and regeneration
 * system, or the carbon dioxide figures of the degasifier. Show loads the window, fetches the
 * sheet from the result book into sheet_ and picks a fill by a short kind code. The fill sets
 * captions and cell visibility first, then writes the figures into sheet_ as formatted text, and
 * ends with Put, which hands the sheet to the book and shows the window. A new plant takes its
 * vessel sizes from the design records, while given vessels mostly take theirs from the size
 * store. The fills share sheet_ and popup_, so they rely on Show having run first.
 */
#include "results/VesselPopupFill.h"

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "design/DesignRecords.h"
#include "results/ModelMembers.h"
#include "results/ResultBook.h"
#include "results/ResultColours.h"
#include "ui/Ui.h"

namespace plz::results {

namespace {

namespace R = core::StoRegVa;
namespace Z = core::StoSizVa;

// The fills test this one first. Whatever is not a new plant is handled as a plant with given
// vessels, and inside that branch Evaluation picks out the case where resin volumes are shown as
// entered.
bool NewPlant(const core::DesignState& s) { return s.RunState.DesignType == core::design_type::NewPlant; }
bool Evaluation(const core::DesignState& s) { return s.RunState.DesignType == core::design_type::Evaluation; }
bool Train(int layout) { return core::layout::IsTrain(layout); }

// "Grade Name" as the sheets join them; trimmed: the grade without its outer blanks.
std::string Joined(const design::ResinSlot& slot, bool trimmed) {
  // The joining blank is added even when the grade is empty, trimmed or not, so an empty grade and
  // the name "X" give " X". FillSba and FillWac build their text themselves to treat that case
  // separately.
  const std::string grade = model::GradeResin(slot);
  return (trimmed ? core::TrimText(grade) : grade) + " " + model::NameResin(slot);
}

// Polishing layouts drawn as one mixed bed; layout 6 (a mixed bed behind a lone WBA) is one too.
bool MixedBedLayout(const core::PlantConfig& c) {
  // The cation and anion layouts count too, so a working mixed bed is recognised whatever the
  // polishing layout says. Show uses this to choose the fill for the kind "MB".
  return c.PolishLayout == core::polish_layout::MixedBed || c.PolishLayout == core::polish_layout::MixedBedAfterWba ||
         c.PolishLayout == core::polish_layout::SacMixedBed || c.CationLayout == core::layout::WorkingMixedBed ||
         c.AnionLayout == core::layout::WorkingMixedBed;
}

}  // namespace

VesselPopupFill::VesselPopupFill(const shell::WindowContext& context, VesselPopupWindow& popup)
    : context_(context), state_(context.State), popup_(popup) {}

// Built from the current state at each call, so a change of units or decimal separator takes
// effect with the next fill.
SheetFormat VesselPopupFill::Format() const {
  return SheetFormat(state_.UnitSystem, core::SeparatorsFor(state_.RunState.DecimalSeparator));
}

// The closing step of a fill. The book receives sheet_ as it stands here, so a fill must have
// written its cells before calling this.
void VesselPopupFill::Put() {
  context_.Book.VesselPopup.Put(sheet_);
  popup_.Show();
}

// The slot matters for the kind "SAC" alone, where it tells the leading from the trailing vessel.
// A kind that matches none of the codes loads the window but fills nothing and does not reach Put.
// The load comes first because the fills set colours and visibility on the window's cells.
void VesselPopupFill::Show(const std::string& kind, int slot) {
  core::StepGuard steps(context_.Ui.Skips());
  steps.Run([&] { popup_.Load(); });
  // Each fill starts from what the book returns and overwrites part of it. A field that a fill
  // leaves alone, such as the units in a metric design, keeps the value fetched here.
  sheet_ = context_.Book.VesselPopup.Get();
  const core::PlantConfig& c = state_.PlantConfig;
  steps.Run([&] {
    if (kind == "SCA") {
      FillScavenger();
    } else if (kind == "DUC") {
      FillLayeredCation();
    } else if (kind == "DUA") {
      FillLayeredAnion();
    } else if (kind == "WAC") {
      FillWac();
    } else if (kind == "SAC") {
      // Slot 3 means the trailing SAC just for the SAC-SBA-SAC polishing layout; in other layouts
      // the same slot shows the ordinary SAC, variant 1.
      FillSac(slot == 3 && c.PolishLayout == core::polish_layout::SacSbaSac ? 2 : 1);
    } else if (kind == "WBA") {
      FillWba();
    } else if (kind == "SBA") {
      FillSba();
    } else if (kind == "DEG") {
      FillDegasifier();
    } else if (kind == "MB") {
      const bool ready = core::IsSet(c.ReadyToUse);
      // The order of these tests decides the drawing. A mixed bed that is ready to use fails this
      // first test and falls through to the last branch, unless its polishing layout is one of
      // those named in between. For example, PolishLayout MixedBed with ReadyToUse set and a
      // polisher that is no custom mixture ends in FillReadyMixedBed. If the flag is unset and no
      // layout matches, nothing is filled.
      if ((MixedBedLayout(c) || c.PolishLayout == core::polish_layout::SacSba) && !ready) {
        FillPolishMixed();
      } else if (c.PolishLayout == core::polish_layout::Sac || c.PolishLayout == core::polish_layout::Wac) {
        FillPolishSingle();
      } else if (c.PolishLayout == core::polish_layout::SacSbaAfterWba ||
                 c.PolishLayout == core::polish_layout::SacSba) {
        // SacSba arrives here just when it is ready to use, since the first test has already taken
        // the other case. FillPolishMixed then checks the flag again for its regeneration text.
        FillPolishMixed();
      } else if (ready) {
        // A custom mixture goes to the fill that lists cation and anion resin separately. The
        // other ready-to-use beds are shown as one resin with one total volume.
        if (c.PolisherResin == core::polisher_resin::CustomMixture) {
          FillPolishMixed();
        } else {
          FillReadyMixedBed();
        }
      }
    }
  });
}

// Changes captions and units where they differ from those the sheet came with: evaluation renames
// two rows, non-metric units replace three. The scavenger passes false for rowCaptions, so its row
// captions stay as they are in evaluation too.
void VesselPopupFill::CommonCaptions(bool rowCaptions, bool units) {
  if (rowCaptions && Evaluation(state_)) {
    sheet_.VolumeCaption = "Resin volume as entered";
    sheet_.HeightCaption = "Resin height";
  }
  if (units && !core::IsSet(state_.UnitSystem.Metric)) {
    sheet_.VolumeUnit = "ft3";
    sheet_.DiameterUnit = "feet";
    sheet_.HeightUnit = "feet";
  }
}

// For two resins in one vessel. Cells 2 and 4 are the first column's own diameter and regeneration
// system; they are hidden because the layered fills write these two values to the shared fields
// instead.
void VesselPopupFill::PrepareTwoColumns(const char* caption, ui::Colour colour) {
  sheet_.Caption = caption;
  for (int i = 0; i <= 12; ++i) popup_.SetCellColour(i, colour);
  popup_.ShowCell(2, false);
  popup_.ShowCell(4, false);
  CommonCaptions(true, true);
}

// For a vessel with one resin: cells 0 to 4 form its column and the second column, nozzle plate
// and shared cells are hidden. Showing 0 to 4 explicitly matters because the two-column layout
// hides cells 2 and 4 of the same window.
void VesselPopupFill::PrepareOneColumn(const char* caption, ui::Colour colour, int width) {
  sheet_.Caption = caption;
  popup_.ShowNozzlePlateCaption(false);
  popup_.SetWidth(width);
  popup_.SetHeight(2500);
  for (int i = 5; i <= 12; ++i) popup_.ShowCell(i, false);
  for (int i = 0; i <= 4; ++i) {
    popup_.SetCellColour(i, colour);
    popup_.ShowCell(i, true);
  }
}

// The WAC goes to the first column and the SAC to the second. Both heights use the area of the one
// common vessel, so each is the height of its own layer and not of the whole bed.
void VesselPopupFill::FillLayeredCation() {
  const SheetFormat f = Format();
  const design::DesignRecords& rec = context_.Records;
  const core::PlantConfig& c = state_.PlantConfig;
  core::WorkingStores& stores = context_.Stores;
  PrepareTwoColumns("LBC vessel", kRed);
  sheet_.First.Resin = Joined(context_.Slots.Wac, false);
  sheet_.Second.Resin = Joined(context_.Slots.Sac, false);
  // The swelling of the SAC as delivered, kept here: the model's stored swelling stays as the
  // design left it.
  const double s = core::IsSet(c.CationHForm) ? model::Swelling(context_.Slots.Sac) : 1.0;
  // These two volumes serve the new-plant branch. For given vessels the volumes come from
  // ResinVolumesRvp further down.
  const double wac = stores.ReadRegenValue(R::WacResinVolume);
  const double sac = stores.ReadRegenValue(R::SacResinVolume);
  if (NewPlant(state_)) {
    // This process takes the vessel from WacDesign and leaves out the swelling factor even if the
    // H form is set. With a SAC volume of 10 and a factor of 1.1, it shows 10 where the other
    // processes show 11, and the height follows the same figure.
    if (state_.RunState.ProcessCode == core::process::DealkalisationSoftening) {
      sheet_.First.Volume = f.Volume(wac);
      sheet_.Second.Volume = f.Volume(sac);
      sheet_.SharedDiameter = f.Diameter(rec.WacDesign.VesselDiameter);
      sheet_.Second.Height = f.Height(sac, rec.WacDesign.VesselArea);
      sheet_.First.Height = f.Height(wac, rec.WacDesign.VesselArea);
    } else {
      sheet_.First.Volume = f.Volume(wac);
      sheet_.Second.Volume = f.Volume(sac * s);
      sheet_.SharedDiameter = f.Diameter(rec.CationTrainDesign.CommonVesselDiameter);
      sheet_.Second.Height = f.Height(sac * s, rec.CationTrainDesign.CommonVesselArea);
      sheet_.First.Height = f.Height(wac, rec.CationTrainDesign.CommonVesselArea);
    }
  } else {
    const design::ResinVolumesRvp& v = rec.ResinVolumesRvp;
    // The co-flow volume is a separate field of the record, so the regeneration system has to be
    // checked before a WAC volume is picked.
    const double w = c.WacRegenSys == core::regen::CoFlow ? v.WacVolumeCoFlow : v.WacVolume;
    const double area = stores.ReadSizeValue(Z::LbcArea);
    sheet_.First.Volume = f.Volume(w);
    sheet_.Second.Volume = f.Volume(v.SacVolume * s);
    sheet_.SharedDiameter = f.Diameter(stores.ReadSizeValue(Z::LbcDiameter));
    sheet_.Second.Height = f.Height(v.SacVolume * s, area);
    sheet_.First.Height = f.Height(w, area);
  }
  sheet_.SharedRegenSystem = RegenSystemText(c.CationRegenSys);
  sheet_.NozzlePlate = c.CationLayout == core::cation_layout::WacSacPlate ? "Yes" : "No";
  Put();
}

// Mirrors the layered cation fill with the WBA first and the SBA second, but the swelling of the
// SBA enters just in evaluation and there just in the height.
void VesselPopupFill::FillLayeredAnion() {
  const SheetFormat f = Format();
  const design::DesignRecords& rec = context_.Records;
  const core::PlantConfig& c = state_.PlantConfig;
  core::WorkingStores& stores = context_.Stores;
  PrepareTwoColumns("LBA vessel", kDarkBlue);
  sheet_.First.Resin = Joined(context_.Slots.Wba, false);
  sheet_.Second.Resin = Joined(context_.Slots.Sba, false);
  if (NewPlant(state_)) {
    const double wba = stores.ReadRegenValue(R::WbaResinVolume);
    const double sba = stores.ReadRegenValue(R::SbaResinVolume);
    sheet_.First.Volume = f.Volume(wba);
    sheet_.Second.Volume = f.Volume(sba);
    sheet_.SharedDiameter = f.Diameter(rec.AnionTrainDesign.CommonVesselDiameter);
    sheet_.Second.Height = f.Height(sba, rec.AnionTrainDesign.CommonVesselArea);
    sheet_.First.Height = f.Height(wba, rec.AnionTrainDesign.CommonVesselArea);
  } else {
    const design::ResinVolumesRvp& v = rec.ResinVolumesRvp;
    double w = v.WbaVolume;
    // In the WbaThenLayered layout the layered bed keeps WbaVolume whatever the regeneration
    // setting is. The separate WBA vessel of that layout has its own volume fields, which FillWba
    // reads.
    if (c.AnionLayout != core::anion_layout::WbaThenLayered && c.WbaRegenSys == core::regen::CoFlow)
      w = v.WbaVolumeCoFlow;
    // The factor goes into the height and not into the volume cell, which in evaluation repeats
    // the entered figure. With an SbaVolume of 10 and a factor of 1.2, the height is worked out
    // from 12.
    const double a = Evaluation(state_) && core::IsSet(c.AnionOhForm) ? model::SwellinG(context_.Slots.Sba) : 1.0;
    const double area = stores.ReadSizeValue(Z::LbaArea);
    sheet_.First.Volume = f.Volume(w);
    sheet_.Second.Volume =
        Evaluation(state_) ? f.EnteredVolume(stores.ReadSizeValue(Z::SbaResinVolume)) : f.Volume(v.SbaVolume);
    sheet_.SharedDiameter = f.Diameter(stores.ReadSizeValue(Z::LbaDiameter));
    sheet_.Second.Height = f.Height(v.SbaVolume * a, area);
    sheet_.First.Height = f.Height(w, area);
  }
  sheet_.SharedRegenSystem = RegenSystemText(c.AnionRegenSys);
  sheet_.NozzlePlate = c.AnionLayout == core::anion_layout::WbaSbaPlate ? "Yes" : "No";
  Put();
}

// Covers both a WBA of its own and the WBA of a train, which keep their sizes in different design
// records. In a new plant the regeneration system is fixed as co-current; given vessels show the
// one that was chosen.
void VesselPopupFill::FillWba() {
  const SheetFormat f = Format();
  const design::DesignRecords& rec = context_.Records;
  const core::PlantConfig& c = state_.PlantConfig;
  core::WorkingStores& stores = context_.Stores;
  PrepareOneColumn("WBA vessel", kBlue, 5550);
  CommonCaptions(true, true);
  sheet_.First.Resin = Joined(context_.Slots.Wba, true);
  if (NewPlant(state_)) {
    const double v = stores.ReadRegenValue(R::WbaResinVolume);
    sheet_.First.Volume = f.Volume(v);
    if (Train(c.AnionLayout)) {
      sheet_.First.Diameter = f.Diameter(rec.AnionTrainDesign.WbaDiameter);
      sheet_.First.Height = f.Height(v, rec.AnionTrainDesign.WbaVesselArea);
    } else {
      sheet_.First.Diameter = f.Diameter(rec.WbaDesign.VesselDiameter);
      sheet_.First.Height = f.Height(v, rec.WbaDesign.VesselArea);
    }
    sheet_.First.RegenSystem = "Co-Current";
  } else {
    const design::ResinVolumesRvp& v = rec.ResinVolumesRvp;
    double w = 0;
    if (c.AnionLayout == core::anion_layout::WbaThenLayered) {
      // Any co-flow volume other than zero takes precedence here, and WbaRegenSys is not
      // consulted. A co-flow volume of 0 with a WbaSepVolume of 8 gives 8; a co-flow volume of 9
      // gives 9.
      w = v.WbaSepVolumeCoFlow != 0 ? v.WbaSepVolumeCoFlow : v.WbaSepVolume;
    } else {
      w = c.WbaRegenSys == core::regen::CoFlow ? v.WbaVolumeCoFlow : v.WbaVolume;
    }
    sheet_.First.Volume = f.Volume(w);
    if (c.AnionLayout == core::anion_layout::WbaThenLayered) {
      // In this layout the separate WBA is measured by the entries of vessel 7. The plain WBA
      // diameter and area belong to the other layouts.
      sheet_.First.Diameter = f.Diameter(stores.ReadSizeValue(Z::Vessel7Diameter));
      sheet_.First.Height = f.Height(w, stores.ReadSizeValue(Z::Vessel7Area));
    } else {
      sheet_.First.Diameter = f.Diameter(stores.ReadSizeValue(Z::WbaDiameter));
      sheet_.First.Height = f.Height(w, stores.ReadSizeValue(Z::WbaArea));
    }
    sheet_.First.RegenSystem = RegenSystemText(c.WbaRegenSys, true);
  }
  Put();
}

// Condensate polishing has its own volumes and vessel sizes, so it is split off in both the
// new-plant and the given-vessel branch. The remaining processes share the SBA volume and differ
// in the record that holds the vessel.
void VesselPopupFill::FillSba() {
  const SheetFormat f = Format();
  const design::DesignRecords& rec = context_.Records;
  const core::PlantConfig& c = state_.PlantConfig;
  core::WorkingStores& stores = context_.Stores;
  const int process = state_.RunState.ProcessCode;
  PrepareOneColumn("SBA vessel", kDarkBlue, 5550);
  CommonCaptions(true, true);
  const design::ResinSlot& sba = context_.Slots.Sba;
  const std::string grade = model::GradeResin(sba);
  const std::string name = model::NameResin(sba);
  // The model of grade NG-2 stands for NG-0 in nitrate removal and then carries NG-0's code.
  const bool ng0 = grade.empty() && name == "NG-0";
  // Without this case the empty grade would leave a blank in front of the name.
  sheet_.First.Resin = ng0 ? "Tarvon NG-0" : core::TrimText(grade) + " " + name;
  if (NewPlant(state_)) {
    if (process == core::process::CondensatePolishing) {
      // The swollen volume is used for both the volume and the height, so the two cells describe
      // the resin in the same form.
      const double p = core::IsSet(c.PolishOhForm) ? model::Swelling(sba) : 1.0;
      const design::PolishDesign& pd = rec.PolishDesign;
      sheet_.First.Volume = f.Volume(pd.SepSbaVolume * p);
      sheet_.First.Diameter = f.Diameter(pd.SepSbaDiameter);
      sheet_.First.Height = f.Height(pd.SepSbaVolume * p, pd.SepSbaArea);
    } else {
      const double v = stores.ReadRegenValue(R::SbaResinVolume);
      double d = rec.SbaDesign.VesselDiameter;
      double a = rec.SbaDesign.VesselArea;
      // The record must match the layout that was designed. A train is tested before the process,
      // so an SBA inside a train takes the train's vessel even in dealkalisation or nitrate
      // removal; the SbaDesign values set above remain for everything else.
      if (Train(c.AnionLayout)) {
        d = rec.AnionTrainDesign.SbaDiameter, a = rec.AnionTrainDesign.SbaVesselArea;
      } else if (process == core::process::DealkalisationSba) {
        d = rec.DealkSbaDesign.VesselDiameter, a = rec.DealkSbaDesign.VesselArea;
      } else if (process == core::process::NitrateRemoval) {
        d = rec.NitrateDesign.VesselDiameter, a = rec.NitrateDesign.VesselArea;
      }
      sheet_.First.Volume = f.Volume(v);
      sheet_.First.Diameter = f.Diameter(d);
      sheet_.First.Height = f.Height(v, a);
    }
  } else if (process == core::process::CondensatePolishing) {
    sheet_.First.Volume = f.EnteredVolume(stores.ReadSizeValue(Z::PolishSbaResinVolume));
    sheet_.First.Diameter = f.Diameter(stores.ReadSizeValue(Z::PolishSbaDiameter));
    // ShownHeight works from the volume text written two lines earlier, so the volume must be set
    // first. The height then agrees with the figure the user sees.
    sheet_.First.Height = f.ShownHeight(sheet_.First.Volume, stores.ReadSizeValue(Z::PolishSbaArea));
  } else {
    const design::ResinVolumesRvp& v = rec.ResinVolumesRvp;
    double a = Evaluation(state_) && core::IsSet(c.AnionOhForm) ? model::SwellinG(sba) : 1.0;
    // A lone SBA in these two processes gets its height from the unswollen volume, even in
    // evaluation with the OH form set. Inside a train the factor stays.
    if ((process == core::process::DealkalisationSba || process == core::process::NitrateRemoval) &&
        !Train(c.AnionLayout)) {
      a = 1.0;
    }
    sheet_.First.Volume =
        Evaluation(state_) ? f.EnteredVolume(stores.ReadSizeValue(Z::SbaResinVolume)) : f.Volume(v.SbaVolume);
    sheet_.First.Diameter = f.Diameter(stores.ReadSizeValue(Z::SbaDiameter));
    sheet_.First.Height = f.Height(v.SbaVolume * a, stores.ReadSizeValue(Z::SbaArea));
  }
  // In condensate polishing the cation setting decides the text for the anion vessel as well;
  // FillSac makes the same test, so both sheets name the same system.
  if (process == core::process::CondensatePolishing && c.CationRegenSys == core::regen::CondensateExternal) {
    sheet_.First.RegenSystem = "External";
  } else if (process == core::process::CondensatePolishing && c.CationRegenSys == core::regen::CondensateStrativ) {
    sheet_.First.RegenSystem = "In-situ";
  } else {
    sheet_.First.RegenSystem = RegenSystemText(c.AnionRegenSys);
  }
  Put();
}

// Volume, diameter and height are written for a new plant alone. For given vessels these fields
// keep what Show fetched, and just the resin, the units and the regeneration system are set.
void VesselPopupFill::FillScavenger() {
  core::StepGuard steps(context_.Ui.Skips());
  const SheetFormat f = Format();
  PrepareOneColumn("Organic Scavenger vessel", ui::Rgb(64, 0, 0), 5550);
  CommonCaptions(false, true);
  steps.Run([&] { sheet_.First.Resin = Joined(context_.Slots.Scavenger, false); });
  if (NewPlant(state_)) {
    const design::ScavengerDesign& d = context_.Records.ScavengerDesign;
    steps.Run([&] { sheet_.First.Volume = f.Volume(d.ResinVolume); });
    steps.Run([&] { sheet_.First.Diameter = f.Diameter(d.VesselDiameter); });
    steps.Run([&] { sheet_.First.Height = f.Height(d.ResinVolume, d.VesselArea); });
  }
  sheet_.First.RegenSystem = "Co-Current";
  Put();
}

// There are four sources of figures: new or given vessels, each with or without condensate
// polishing. In each case an outer guarded step reads the inputs and inner steps write the three
// cells one by one; the volume step comes before the height because ShownHeight reads its text.
void VesselPopupFill::FillSac(int variant) {
  core::StepGuard steps(context_.Ui.Skips());
  const SheetFormat f = Format();
  const design::DesignRecords& rec = context_.Records;
  const core::PlantConfig& c = state_.PlantConfig;
  core::WorkingStores& stores = context_.Stores;
  const int process = state_.RunState.ProcessCode;
  const design::ResinSlot& sac = context_.Slots.Sac;
  PrepareOneColumn("SAC vessel", kRed, 5550);
  CommonCaptions(true, true);
  steps.Run([&] { sheet_.First.Resin = Joined(sac, true); });
  // The layout is checked here again, so variant 2 has no effect elsewhere. The flag matters to
  // the two condensate polishing branches; the others show the one SAC whatever the variant.
  const bool trailing = variant == 2 && c.PolishLayout == core::polish_layout::SacSbaSac;
  if (NewPlant(state_) && process == core::process::CondensatePolishing) {
    steps.Run([&] {
      const double s = core::IsSet(c.PolishHForm) ? model::Swelling(sac) : 1.0;
      const design::PolishDesign& pd = rec.PolishDesign;
      const double v = (trailing ? pd.TrailSacVolume : pd.LeadSacVolume) * s;
      const double d = trailing ? pd.TrailSacDiameter : pd.LeadSacDiameter;
      const double a = trailing ? pd.TrailSacArea : pd.LeadSacArea;
      steps.Run([&] { sheet_.First.Volume = f.Volume(v); });
      steps.Run([&] { sheet_.First.Diameter = f.Diameter(d); });
      steps.Run([&] { sheet_.First.Height = f.Height(v, a); });
    });
  } else if (NewPlant(state_)) {
    steps.Run([&] {
      const bool softening = process == core::process::Softening || process == core::process::DealkalisationSoftening;
      // Both softening processes ignore the H form, so their volume is shown as calculated. In the
      // others the factor enters v once and so reaches volume and height alike.
      const double s = core::IsSet(c.CationHForm) && !softening ? model::Swelling(sac) : 1.0;
      const double v = stores.ReadRegenValue(R::SacResinVolume) * s;
      double d = rec.SacDesign.VesselDiameter;
      double a = rec.SacDesign.VesselArea;
      // This process is tested before the train because it takes the softening vessel even in a
      // train layout. Plain softening is tested after it, so there a train layout wins.
      if (process == core::process::DealkalisationSoftening) {
        d = rec.SoftSacDesign.VesselDiameter, a = rec.SoftSacDesign.VesselArea;
      } else if (Train(c.CationLayout)) {
        d = rec.CationTrainDesign.SacDiameter, a = rec.CationTrainDesign.SacVesselArea;
      } else if (process == core::process::Softening) {
        d = rec.SoftSacDesign.VesselDiameter, a = rec.SoftSacDesign.VesselArea;
      }
      steps.Run([&] { sheet_.First.Volume = f.Volume(v); });
      steps.Run([&] { sheet_.First.Diameter = f.Diameter(d); });
      steps.Run([&] { sheet_.First.Height = f.Height(v, a); });
    });
  } else if (process == core::process::CondensatePolishing) {
    steps.Run([&] {
      // The trailing SAC is stored as the second polishing vessel. Volume, diameter and area must
      // switch together, or the height would mix two vessels.
      const double v = stores.ReadSizeValue(trailing ? Z::PolishVessel2ResinVolume : Z::PolishSacResinVolume);
      const double d = stores.ReadSizeValue(trailing ? Z::PolishVessel2Diameter : Z::PolishSacDiameter);
      const double a = stores.ReadSizeValue(trailing ? Z::PolishVessel2Area : Z::PolishSacArea);
      steps.Run([&] { sheet_.First.Volume = f.EnteredVolume(v); });
      steps.Run([&] { sheet_.First.Diameter = f.Diameter(d); });
      steps.Run([&] { sheet_.First.Height = f.ShownHeight(sheet_.First.Volume, a); });
    });
  } else {
    steps.Run([&] {
      // The installed volume is in the Na form: the H form as delivered swells it back, as the
      // SBA sheet does with the OH form, so that an entered bed shows its entered height.
      const double s = core::IsSet(c.CationHForm) ? model::Swelling(sac) : 1.0;
      const double v = rec.ResinVolumesRvp.SacVolume * s;
      steps.Run([&] {
        // In evaluation this cell repeats the entry and bypasses v, while the height below still
        // uses v. The swelling in v is what keeps the two in line.
        sheet_.First.Volume =
            Evaluation(state_) ? f.EnteredVolume(stores.ReadSizeValue(Z::SacResinVolume)) : f.Volume(v);
      });
      steps.Run([&] { sheet_.First.Diameter = f.Diameter(stores.ReadSizeValue(Z::SacDiameter)); });
      steps.Run([&] { sheet_.First.Height = f.Height(v, stores.ReadSizeValue(Z::SacArea)); });
    });
  }
  if (process == core::process::CondensatePolishing && c.CationRegenSys == core::regen::CondensateExternal) {
    sheet_.First.RegenSystem = "External";
  } else if (process == core::process::CondensatePolishing && c.CationRegenSys == core::regen::CondensateStrativ) {
    sheet_.First.RegenSystem = "In-situ";
  } else {
    sheet_.First.RegenSystem = RegenSystemText(c.CationRegenSys);
  }
  Put();
}

// The record for a new plant depends on both layout and process, while given vessels have one pair
// of WAC entries in the size store.
void VesselPopupFill::FillWac() {
  const SheetFormat f = Format();
  const design::DesignRecords& rec = context_.Records;
  const core::PlantConfig& c = state_.PlantConfig;
  core::WorkingStores& stores = context_.Stores;
  PrepareOneColumn("WAC vessel", kRed, 5550);
  CommonCaptions(true, true);
  const std::string grade = model::GradeResin(context_.Slots.Wac);
  const std::string name = model::NameResin(context_.Slots.Wac);
  // Without a grade the name comes first, followed by six blanks, so no joining blank stands in
  // front of it. With a grade the joined text is trimmed at both ends.
  sheet_.First.Resin = grade.empty() ? name + "      " : core::TrimText(grade + " " + name);
  if (NewPlant(state_)) {
    const double v = stores.ReadRegenValue(R::WacResinVolume);
    sheet_.First.Volume = f.Volume(v);
    // Dealkalisation-softening reads WacDesign even in a train layout, the same record that
    // FillLayeredCation uses for this process.
    if (Train(c.CationLayout) && state_.RunState.ProcessCode != core::process::DealkalisationSoftening) {
      sheet_.First.Diameter = f.Diameter(rec.CationTrainDesign.WacDiameter);
      sheet_.First.Height = f.Height(v, rec.CationTrainDesign.WacVesselArea);
    } else {
      sheet_.First.Diameter = f.Diameter(rec.WacDesign.VesselDiameter);
      sheet_.First.Height = f.Height(v, rec.WacDesign.VesselArea);
    }
    sheet_.First.RegenSystem = "Co-Current";
  } else {
    const design::ResinVolumesRvp& v = rec.ResinVolumesRvp;
    const double w = c.WacRegenSys == core::regen::CoFlow ? v.WacVolumeCoFlow : v.WacVolume;
    sheet_.First.Volume = f.Volume(w);
    sheet_.First.Diameter = f.Diameter(stores.ReadSizeValue(Z::WacDiameter));
    sheet_.First.Height = f.Height(w, stores.ReadSizeValue(Z::WacArea));
    sheet_.First.RegenSystem = RegenSystemText(c.WacRegenSys, true);
  }
  Put();
}

// One polishing resin in one vessel. The figures come from PolishDesign for new and given plants
// alike, with no branch on the design type.
void VesselPopupFill::FillPolishSingle() {
  const SheetFormat f = Format();
  const design::PolishDesign& pd = context_.Records.PolishDesign;
  const core::PlantConfig& c = state_.PlantConfig;
  sheet_.Caption = "Polishing stage";
  popup_.ShowNozzlePlateCaption(false);
  popup_.SetWidth(5100);
  popup_.SetHeight(2500);
  for (int i = 10; i <= 12; ++i) popup_.ShowCell(i, false);
  for (int i = 0; i <= 12; ++i) popup_.SetCellColour(i, kRed);
  CommonCaptions(true, true);
  const design::ResinSlot& polisher = context_.Slots.Polishing;
  sheet_.First.Resin = Joined(polisher, false);
  // The H-form factor applies to a SAC polisher and is skipped for a WAC, even if PolishHForm is
  // set. The height below is taken from the volume text, so it includes the factor too.
  const double v = c.PolishLayout != core::polish_layout::Wac && core::IsSet(c.PolishHForm)
                       ? pd.SacVolume * model::SwellinG(polisher)
                       : pd.SacVolume;
  sheet_.First.Volume = f.Volume(v);
  sheet_.First.Diameter = f.Diameter(pd.VesselDiameter);
  sheet_.First.Height = f.ShownHeight(sheet_.First.Volume, pd.VesselArea);
  sheet_.First.RegenSystem = "Co-Current";
  Put();
}

// Draws three arrangements: SAC and SBA in separate vessels behind a WBA, which returns early; a
// SAC and SBA pair with separate vessels but one regeneration text; and a mixed bed in one vessel.
// The visible cells must match the fields written, own or shared, in each of them.
void VesselPopupFill::FillPolishMixed() {
  const SheetFormat f = Format();
  const design::DesignRecords& rec = context_.Records;
  const design::PolishDesign& pd = rec.PolishDesign;
  const core::PlantConfig& c = state_.PlantConfig;
  core::WorkingStores& stores = context_.Stores;
  const design::ResinSlot& polisher = context_.Slots.Polishing;
  sheet_.Caption = "Polishing stage";
  popup_.SetHeight(2500);
  popup_.ShowNozzlePlateCaption(false);
  popup_.ShowCell(10, false);
  CommonCaptions(true, true);

  // Each column has its own vessel and regeneration system here, so cells 2, 4, 7 and 9 are shown
  // and the shared cells 11 and 12 are hidden.
  if (c.PolishLayout == core::polish_layout::SacSbaAfterWba) {
    popup_.ShowCell(2, true);
    popup_.ShowCell(7, true);
    popup_.ShowCell(11, false);
    popup_.ShowCell(12, false);
    sheet_.First.Resin = Joined(polisher, false);
    sheet_.Second.Resin = Joined(context_.Slots.Sba, false);
    const double p = core::IsSet(c.PolishHForm) ? model::SwellinG(polisher) : 1.0;
    if (NewPlant(state_)) {
      sheet_.First.Volume = f.Volume(pd.SacVolume * p);
      sheet_.First.Diameter = f.Diameter(pd.VesselDiameter);
      sheet_.First.Height = f.ShownHeight(sheet_.First.Volume, pd.VesselArea);
    } else {
      sheet_.First.Volume = f.Volume(rec.PolishRvp.SacVolume * p);
      sheet_.First.Diameter = f.Diameter(stores.ReadSizeValue(Z::MbDiameter));
      sheet_.First.Height = f.ShownHeight(sheet_.First.Volume, stores.ReadSizeValue(Z::MbArea));
    }
    // The SBA volume comes from the regeneration store for new and given plants alike; the design
    // type changes just the vessel it is divided over.
    const double sba = stores.ReadRegenValue(R::SbaResinVolume);
    sheet_.Second.Volume = f.Volume(sba);
    if (NewPlant(state_)) {
      sheet_.Second.Diameter = f.Diameter(rec.AnionTrainDesign.SbaDiameter);
      sheet_.Second.Height = f.Height(sba, rec.AnionTrainDesign.SbaVesselArea);
    } else {
      // Given vessels: the SBA vessel as the engineer entered it.
      sheet_.Second.Diameter = f.Diameter(stores.ReadSizeValue(Z::SbaDiameter));
      sheet_.Second.Height = f.Height(sba, stores.ReadSizeValue(Z::SbaArea));
    }
    sheet_.First.RegenSystem = "Co-Current";
    sheet_.Second.RegenSystem = "Co-Current";
    popup_.ShowCell(4, true);
    popup_.ShowCell(9, true);
    Put();
    return;
  }

  // The pair has two diameters, so the shared diameter in cell 11 gives way to cells 2 and 7. Its
  // regeneration system is still written to the shared field, which is why cell 4 is hidden for
  // pair and mixed bed alike.
  const bool pair = c.PolishLayout == core::polish_layout::SacSba;
  // One polisher slot describes both resins of the bed, so the two names come from its separate
  // cation and anion lookups.
  sheet_.First.Resin = model::GradeResin(polisher) + " " + model::NameCationMB(polisher);
  sheet_.Second.Resin = model::GradeResin(polisher) + " " + model::NameAnionMB(polisher);
  if (pair) {
    popup_.ShowCell(2, true);
    popup_.ShowCell(7, true);
    popup_.ShowCell(11, false);
  } else {
    popup_.ShowCell(2, false);
  }
  popup_.ShowCell(4, false);
  if (NewPlant(state_)) {
    const double cation = stores.ReadRegenValue(R::PolishSacVolume);
    const double anion = stores.ReadRegenValue(R::PolishSbaVolume);
    // The H and OH forms are separate settings, so one resin can be shown swollen and the other
    // not.
    sheet_.First.Volume = f.Volume(core::IsSet(c.PolishHForm) ? cation * model::SwellingSAC(polisher) : cation);
    sheet_.Second.Volume = f.Volume(core::IsSet(c.PolishOhForm) ? anion * model::SwellingSBA(polisher) : anion);
    sheet_.SharedDiameter = f.Diameter(pd.VesselDiameter);
    if (pair) {
      sheet_.First.Height = f.ShownHeight(sheet_.First.Volume, pd.LeadSacArea);
      sheet_.Second.Height = f.ShownHeight(sheet_.Second.Volume, pd.SepSbaArea);
      sheet_.First.Diameter = f.Diameter(pd.LeadSacDiameter);
      sheet_.Second.Diameter = f.Diameter(pd.SepSbaDiameter);
    } else {
      // The layer heights are lengths already, so they go through the same length format as a
      // diameter and are not worked out from volume and area.
      sheet_.First.Height = f.Diameter(pd.SacLayerHeight);
      sheet_.Second.Height = f.Diameter(pd.SbaLayerHeight);
    }
    // Ready to use is tested first, so it overrides the text for the pair and for external
    // regeneration.
    if (core::IsSet(c.ReadyToUse)) {
      sheet_.SharedRegenSystem = "No regeneration";
    } else if (pair) {
      sheet_.SharedRegenSystem = "Co-Current";
    } else if (state_.RunState.ProcessCode == core::process::CondensatePolishing &&
               c.CationRegenSys == core::regen::CondensateExternal) {
      sheet_.SharedRegenSystem = "External";
    } else {
      sheet_.SharedRegenSystem = "In situ";
    }
  } else {
    // Given vessels show both volumes as entered, without a swelling factor, and both layer
    // heights use the one mixed-bed area.
    const double cation = stores.ReadSizeValue(Z::SacResinVolume);
    const double anion = stores.ReadSizeValue(Z::SbaResinVolume);
    const double area = stores.ReadSizeValue(Z::MbArea);
    sheet_.First.Volume = f.EnteredVolume(cation);
    sheet_.Second.Volume = f.EnteredVolume(anion);
    sheet_.SharedDiameter = f.Diameter(stores.ReadSizeValue(Z::MbDiameter));
    sheet_.First.Height = f.Height(cation, area);
    sheet_.Second.Height = f.Height(anion, area);
    sheet_.SharedRegenSystem = "In situ";
  }
  Put();
}

// Shows the bed as a single resin with one total volume. The degasifier rows are switched off here
// because FillDegasifier switches them on in the same window.
void VesselPopupFill::FillReadyMixedBed() {
  const SheetFormat f = Format();
  const design::PolishDesign& pd = context_.Records.PolishDesign;
  core::WorkingStores& stores = context_.Stores;
  const design::ResinSlot& polisher = context_.Slots.Polishing;
  sheet_.Caption = "Polishing stage";
  popup_.SetWidth(5200);
  popup_.SetHeight(2425);
  popup_.ShowDegasifierRows(false);
  for (int i : {5, 7, 8, 9, 11, 12}) popup_.ShowCell(i, false);
  for (int i = 0; i <= 4; ++i) popup_.SetCellColour(i, ui::Rgb(0, 64, 0));
  CommonCaptions(true, true);
  sheet_.First.Resin = core::TrimText(model::GradeResin(polisher)) + " " + core::TrimText(model::NameResin(polisher));
  // For these processes the record's SacVolume is shown as the volume of the whole bed; the others
  // add up the cation and anion parts below.
  if (core::IsUpw(state_.RunState.ProcessCode)) {
    sheet_.First.Volume = f.Volume(pd.SacVolume);
  } else {
    const bool metric = f.Metric();
    // This is the resin-volume factor of the current unit system, whatever the name suggests. It
    // is applied to both parts before rounding, so the rounding acts on the figures in the units
    // shown.
    const float litres = state_.UnitSystem.ResinVolume;
    const double anion =
        core::RoundUpTo25(stores.ReadRegenValue(R::PolishSbaVolume) * model::SwellingSBA(polisher) * litres, metric);
    const double cation = stores.ReadRegenValue(R::PolishSacVolume) * model::SwellingSAC(polisher) * litres;
    // The unit factor is already in the sum, hence the direct call to core::Format. The height
    // below reads this text back, so it follows the rounded total.
    sheet_.First.Volume = core::Format(core::RoundUpTo25(cation + anion, metric), "###,##0", f.Separators());
  }
  sheet_.First.Diameter = f.Diameter(pd.VesselDiameter);
  sheet_.First.Height = f.ShownHeight(sheet_.First.Volume, pd.VesselArea);
  sheet_.First.RegenSystem = "No regen.";
  Put();
}

// Has no resin or vessel rows, so it calls neither Prepare method nor CommonCaptions and sets its
// one unit itself.
void VesselPopupFill::FillDegasifier() {
  const core::FeedWater& w = state_.FeedWater;
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  sheet_.Caption = "Atmospheric degasifier";
  popup_.ShowDegasifierRows(true);
  popup_.SetWidth(5350);
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  if (!metric) sheet_.Co2Unit = "ppm";
  sheet_.OutletCo2 = core::DoubleText(state_.PlantInput.ResidualCo2, seps);
  // The inlet figure is the difference of the two alkalinities times 44 plus the free carbon
  // dioxide. In metric units, 3 and 0.5 with 10 free give 2.5 * 44 + 10 = 120. Otherwise the
  // difference is first divided by 2.92: 8.76 and 2.92 give 2, and with 10 free the result is 98.
  // The free part is added unconverted in both cases.
  const double alkalinity = metric ? w.MAlkalinity - w.PAlkalinity : (w.MAlkalinity - w.PAlkalinity) / 2.92;
  sheet_.InletCo2 = core::Format(alkalinity * 44 + w.FreeCo2, "#,##0", seps);
  Put();
}

}  // namespace plz::results
