/*
 * Works out how much resin the vessels of an existing plant hold, from entered volumes, from a
 * vessel list or from the vessel geometry. A VolumeRun first writes swelling and inert depth into
 * the resin models of the slots, then picks one of the three sources; the geometry formulas and
 * the list divide by those stored values, so the models must be filled first. Volumes go to
 * ctx.Records.ResinVolumesRvp, except for condensate polishing, which has its own record. Dividing
 * by the swelling brings a volume back from the swollen form to the form used for rating.
 */
#include "design/ModCalc_VolRvp.h"

#include <cstdint>
#include <optional>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/StoreRecords.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "resins/MixedBedResinModel.h"
#include "resins/NitrateResinModel.h"
#include "resins/ReadyMixedBedResinModel.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/SofteningResinModel.h"
#include "resins/WacResinModel.h"
#include "resins/WbaResinModel.h"

namespace plz::design {

using core::CheckedDiv;
namespace Z = core::StoSizVa;
namespace C = core::StoCusPz;

// Bottom code 3 adds resin room below the cylinder: a diameter of 2 gives 0.13 * 8 = 1.04. Other
// codes add nothing.
double DishedBottomVolume(double diameter, double bottomCode) {
  return bottomCode == 3 ? 0.13 * diameter * diameter * diameter : 0.0;
}

// Resin fills the cylinder except for the inert layer and a fixed allowance, which the length
// factor converts to the unit in use. Area 2, height 2.5, allowance 0.2, length factor 1, inert
// 0.3 and swelling 1.25 give 2 * 2.0 / 1.25 = 3.2.
double PackedBedVolume(double area, double height, double allowance, double length, double inert, double swelling) {
  return CheckedDiv(area * (height - (allowance * length + inert)), swelling);
}

// The height above the inert layer is divided by 1.5, so a third of it stays free over the bed.
// Area 3, height 2.3, inert 0.3 and swelling 1 give 3 * 2.0 / 1.5 = 4.
double FreeboardBedVolume(double area, double height, double inert, double swelling) {
  return CheckedDiv(area * ((height - inert) / 1.5), swelling);
}

double CoFlowBedVolume(double area, double height, double refHeight, double expansion, double swelling) {
  // A reference height is taken as the bed height itself, so neither expansion nor swelling
  // applies. With area 2, a reference height of 1.2 gives 2.4; without one, height 3, expansion
  // 1.5 and swelling 1.25 give 3.2.
  if (refHeight > 0) return area * refHeight;
  return CheckedDiv(area * (height / expansion), swelling);
}

namespace {

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

template <class Family>
Family& Need(const ResinSlot& slot) {
  return slot.Get<Family>();
}

// The cation families carry f_Swelling and f_InertDepth on their base, the inert field on each.
double* CationInertField(const ResinSlot& slot) {
  // Returns the address of the field, so that Models can write it and the geometry can read it
  // back through the same lookup. Callers dereference it without a test, so a slot with none of
  // these families has to end in the error raised below.
  if (auto* m = slot.As<resins::WacResinModel>()) return &m->InertDepth;
  if (auto* m = slot.As<resins::SacResinModel>()) return &m->InertDepth;
  if (auto* m = slot.As<resins::SofteningResinModel>()) return &m->InertDepth;
  Need<resins::SacResinModel>(slot);  // raises the error of the slot
  return nullptr;
}

resins::CationResinModel& CationModel(const ResinSlot& slot) {
  // A reference cannot stand for an empty slot, so both the lookup and the final throw exist to
  // leave with an error instead of returning.
  if (resins::CationResinModel* m = slot.Cation()) return *m;
  Need<resins::SacResinModel>(slot);
  throw core::CalcError("Object variable not set: the resin slot is empty");
}

// The anion families: SBA, nitrate-selective and WBA.
double& AnionSwelling(const ResinSlot& slot) {
  // Returns a reference, so the same function serves to store the swelling in Models and to read
  // it later. WBA comes last and goes through Need, which makes it the case that reports an
  // unsuitable slot.
  if (auto* m = slot.As<resins::SbaResinModel>()) return m->SwellinG;
  if (auto* m = slot.As<resins::NitrateResinModel>()) return m->SwellinG;
  return Need<resins::WbaResinModel>(slot).SwellinG;
}
double& AnionInert(const ResinSlot& slot) {
  if (auto* m = slot.As<resins::SbaResinModel>()) return m->InertDepth;
  if (auto* m = slot.As<resins::NitrateResinModel>()) return m->InertDepth;
  return Need<resins::WbaResinModel>(slot).InertDepth;
}
// Evaluates the model's rule without storing the result; the stored SwellinG can differ, because
// Models sets it to 1.0 for some processes.
double AnionSwellingRule(const ResinSlot& slot) {
  if (auto* m = slot.As<resins::SbaResinModel>()) return m->f_Swelling();
  if (auto* m = slot.As<resins::NitrateResinModel>()) return m->f_Swelling();
  return Need<resins::WbaResinModel>(slot).f_Swelling();
}
double AnionInertRule(const ResinSlot& slot, double diameter) {
  if (auto* m = slot.As<resins::SbaResinModel>()) return m->f_InertDepth(diameter);
  if (auto* m = slot.As<resins::NitrateResinModel>()) return m->f_InertDepth(diameter);
  return Need<resins::WbaResinModel>(slot).f_InertDepth(diameter);
}

double CationSwelling(const ResinSlot& slot) { return CationModel(slot).SwellinG; }
double AnionSwellingNow(const ResinSlot& slot) { return AnionSwelling(slot); }

// One pass over the volumes. It keeps references into the context, so the context must outlive it,
// and it copies the two unit factors at construction. Each value is computed in its own guarded
// step, which is why values shared between steps are declared outside the lambdas.
class VolumeRun {
 public:
  explicit VolumeRun(DesignContext& ctx)
      : ctx_(ctx),
        s_(ctx.State),
        st_(ctx.Stores),
        v_(ctx.Records.ResinVolumesRvp),
        step_(ctx.Host.Skips()),
        L_(static_cast<double>(ctx.State.UnitSystem.Length)),
        U_(static_cast<double>(ctx.State.UnitSystem.ResinVolume)) {}

  // Performance evaluation is tested first and therefore wins over a custom vessel mode.
  // CustomDepths and Models come before the volumes because these read the swelling and inert
  // depth they leave behind.
  void Run() {
    CustomDepths();
    Models();
    const core::RunState& run = s_.RunState;
    if (run.DesignType == core::design_type::Evaluation) {
      EnteredVolumes();
    } else if (core::custom_vessels::HasGivenVolumes(run.CustomVesselMode)) {
      ListVolumes();
    } else {
      CationGeometry();
      AnionGeometry();
    }
  }

 private:
  double Size(std::int16_t record) { return st_.ReadSizeValue(record); }
  bool SizesChanged() const { return core::IsSet(s_.CustomEdit.Sizes); }
  // A custom inert depth that counts, in the length unit.
  std::optional<double> Custom(std::int16_t record) {
    // Without edited sizes, or with a stored value of zero or less, no depth is returned and the
    // caller falls back to the next choice, in the end the model's rule.
    if (!SizesChanged()) return std::nullopt;
    const double value = st_.ReadCustomValue(record);
    if (!(value > 0)) return std::nullopt;
    return value / U_;
  }

  void CustomDepths() {
    if (SizesChanged()) return;
    // Clears the custom depths when the sizes were not edited. The loop counts through record
    // numbers, so the inert depth records have to stay consecutive from the first to the last one
    // named here.
    for (std::int16_t record = C::WacInertDepth; record <= C::LbaColumnInertDepth; ++record) {
      step_.Run([&] { st_.WriteCustomValue(record, 0); });
    }
  }

  // Prepares a model for each resin stage the layout uses. A custom inert depth goes before the
  // rule, and the rule takes the diameter of the common vessel when both resins share one.
  void Models() {
    const core::PlantConfig& c = s_.PlantConfig;
    const int process = s_.RunState.ProcessCode;
    ResinSlots& slots = ctx_.Slots;
    if (core::layout::HasStage(c.CationLayout) && c.CationLayout != core::cation_layout::Sac &&
        c.CationRegenSys != core::regen::WorkingMixedBed) {
      step_.Run([&] { CationModel(slots.Wac).SwellinG = CationModel(slots.Wac).f_Swelling(); });
      step_.Run([&] {
        double* field = CationInertField(slots.Wac);
        if (auto d = Custom(C::WacInertDepth)) {
          *field = *d;
        } else {
          *field = CationModel(slots.Wac).f_InertDepth(
              Size(core::layout::InOneVessel(c.CationLayout) ? Z::LbcDiameter : Z::WacDiameter));
        }
      });
    }
    // Compares layout codes by order: any code above Wac is taken to include a SAC, so a new
    // layout must be numbered accordingly.
    if (c.CationLayout > core::cation_layout::Wac) {
      step_.Run([&] {
        // A swelling of 1.0 makes the later divisions leave the softener's volume as it is.
        CationModel(slots.Sac).SwellinG =
            process == core::process::Softening ? 1.0 : CationModel(slots.Sac).f_Swelling();
      });
      step_.Run([&] {
        double* field = CationInertField(slots.Sac);
        if (auto d = Custom(C::SacColumnInertDepth)) {
          *field = *d;
        } else {
          *field = CationModel(slots.Sac).f_InertDepth(
              Size(core::layout::InOneVessel(c.CationLayout) ? Z::LbcDiameter : Z::SacDiameter));
        }
      });
    }
    if (core::layout::HasStage(c.AnionLayout) && c.AnionLayout != core::anion_layout::Sba &&
        c.AnionRegenSys != core::regen::WorkingMixedBed) {
      step_.Run([&] { AnionSwelling(slots.Wba) = AnionSwellingRule(slots.Wba); });
      step_.Run([&] {
        // Three choices in order: the depth given for the WBA itself, then the one for the common
        // anion column, then the rule by diameter.
        if (auto d = Custom(C::WbaInertDepth)) {
          AnionInert(slots.Wba) = *d;
        } else if (auto e = Custom(C::LbaColumnInertDepth)) {
          AnionInert(slots.Wba) = *e;
        } else {
          AnionInert(slots.Wba) = AnionInertRule(
              slots.Wba, Size(core::layout::InOneVessel(c.AnionLayout) ? Z::LbaDiameter : Z::WbaDiameter));
        }
      });
    }
    if (c.AnionLayout == core::anion_layout::WbaThenLayered) {
      // This layout has a separate WBA vessel besides the layered one. The model in the slot holds
      // a single inert depth, already used for the layered vessel, so the separate one is kept in
      // the volume record.
      step_.Run([&] {
        if (auto d = Custom(C::SecondWbaInertDepth)) {
          v_.WbaSepInertDepth = *d;
        } else {
          v_.WbaSepInertDepth = AnionInertRule(slots.Wba, Size(Z::WbaDiameter));
        }
      });
    }
    if (c.AnionLayout > core::anion_layout::Wba) {
      const bool unitSwelling = process == core::process::DealkalisationSba || process == core::process::NitrateRemoval;
      step_.Run([&] { AnionSwelling(slots.Sba) = unitSwelling ? 1.0 : AnionSwellingRule(slots.Sba); });
      step_.Run([&] {
        if (auto d = Custom(C::SbaInertDepth)) {
          AnionInert(slots.Sba) = *d;
        } else if (auto e = Custom(C::LbaColumnInertDepth)) {
          AnionInert(slots.Sba) = *e;
        } else {
          AnionInert(slots.Sba) = AnionInertRule(
              slots.Sba, Size(core::layout::InOneVessel(c.AnionLayout) ? Z::LbaDiameter : Z::SbaDiameter));
        }
      });
    }
  }

  // Performance evaluation: the volumes entered for the plant. The entered volume is in the form
  // the engineer chose; a resin taken in its swollen (hydrogen, hydroxide) form is brought back
  // to the form the evaluations are rated in.
  void EnteredVolumes() {
    const core::PlantConfig& c = s_.PlantConfig;
    const int process = s_.RunState.ProcessCode;
    ResinSlots& slots = ctx_.Slots;
    // Polishing has its own sizes and record, so none of the volumes below are touched for it.
    if (process == core::process::CondensatePolishing) {
      CondensateVolumes();
      return;
    }
    const bool changeWater = core::IsSet(s_.RunState.ChangeWater);
    const bool workingMb = c.CationRegenSys == core::regen::WorkingMixedBed;
    // Divisors of 1 mean no conversion. They stay at 1 when the resin was not entered in its
    // hydrogen or hydroxide form, or when ChangeWater is set.
    double sacDiv = 1, sbaDiv = 1;
    step_.Run([&] {
      if (workingMb && core::IsSet(c.AnionOhForm) && !changeWater) sbaDiv = AnionSwellingRule(slots.Sba);
    });
    step_.Run([&] {
      // Both softening processes are left out, so their SAC volume is used as entered even if the
      // hydrogen form flag is set.
      if (core::IsSet(c.CationHForm) && !changeWater && process != core::process::Softening &&
          process != core::process::DealkalisationSoftening) {
        sacDiv = CationModel(slots.Sac).f_Swelling();
      }
    });
    step_.Run([&] {
      // This excludes the working mixed bed, which the first step handles, so at most one of the
      // two steps sets sbaDiv.
      if (core::layout::HasStage(c.CationLayout) && !workingMb && core::IsSet(c.AnionOhForm) && !changeWater) {
        sbaDiv = AnionSwellingRule(slots.Sba);
      }
    });
    // WAC and WBA volumes are not converted, and the co-flow and the other figure start out equal.
    step_.Run([&] { v_.WacVolumeCoFlow = v_.WacVolume = Size(Z::WacResinVolume); });
    step_.Run([&] { v_.WbaVolumeCoFlow = v_.WbaVolume = Size(Z::WbaResinVolume); });
    // A ready mixed bed has one total volume, split by the SAC percentage of its model. A total of
    // 1000 at 40 % gives 400 for the SAC and 600 for the SBA; an SBA divisor of 1.2 turns the
    // latter into 500.
    if (workingMb && core::IsSet(c.ReadyToUse)) {
      double p = 0;
      step_.Run([&] { p = ctx_.Slots.Polishing.Get<resins::ReadyMixedBedResinModel>().f_PropSACpolish(); });
      step_.Run([&] { v_.SacVolume = CheckedDiv(Size(Z::MbResinVolume) * p / 100, sacDiv); });
      step_.Run([&] { v_.SbaVolume = CheckedDiv(Size(Z::MbResinVolume) * (1 - p / 100), sbaDiv); });
    } else {
      step_.Run([&] { v_.SacVolume = CheckedDiv(Size(Z::SacResinVolume), sacDiv); });
      step_.Run([&] { v_.SbaVolume = CheckedDiv(Size(Z::SbaResinVolume), sbaDiv); });
    }
  }

  void CondensateVolumes() {
    const core::PlantConfig& c = s_.PlantConfig;
    PolishRvp& p = ctx_.Records.PolishRvp;
    ResinSlots& slots = ctx_.Slots;
    const bool h = core::IsSet(c.PolishHForm);
    const bool oh = core::IsSet(c.PolishOhForm);
    double cationDiv = 1, anionDiv = 1;
    // The lambda captures both divisors by reference and overwrites them with the swelling of the
    // mixed bed model.
    auto mixedBed = [&] {
      step_.Run([&] { cationDiv = h ? slots.Polishing.Get<resins::MixedBedResinModel>().f_SwellingSAC() : 1.0; });
      step_.Run([&] { anionDiv = oh ? slots.Polishing.Get<resins::MixedBedResinModel>().f_SwellingSBA() : 1.0; });
      step_.Run([&] { p.SacVolume = CheckedDiv(Size(Z::SacResinVolume), cationDiv); });
      step_.Run([&] { p.SbaVolume = CheckedDiv(Size(Z::SbaResinVolume), anionDiv); });
      // Total mixed bed volume over its area, hence a height, written to the shared plant
      // configuration: a volume of 3 on an area of 1.5 gives 2.
      step_.Run([&] { s_.PlantConfig.InertBufferDepth = CheckedDiv(Size(Z::MbResinVolume), Size(Z::MbArea)); });
    };
    switch (c.PolishLayout) {
      case core::polish_layout::MixedBed: mixedBed(); break;
      case core::polish_layout::SacMixedBed:
        step_.Run([&] { cationDiv = h ? CationModel(slots.Sac).f_Swelling() : 1.0; });
        // Has to be done before mixedBed(), which replaces cationDiv with the mixed bed's own
        // value.
        step_.Run([&] { p.LeadSacVolume = CheckedDiv(Size(Z::PolishSacResinVolume), cationDiv); });
        mixedBed();
        break;
      case core::polish_layout::SacSbaSac:
        step_.Run([&] { cationDiv = h ? CationModel(slots.Sac).f_Swelling() : 1.0; });
        step_.Run([&] { anionDiv = oh ? AnionSwellingRule(slots.Sba) : 1.0; });
        step_.Run([&] { p.LeadSacVolume = CheckedDiv(Size(Z::PolishSacResinVolume), cationDiv); });
        step_.Run([&] { p.SepSbaVolume = CheckedDiv(Size(Z::PolishSbaResinVolume), anionDiv); });
        // The leading and the trailing SAC share one divisor, since both are rated with the model
        // in the Sac slot.
        step_.Run([&] { p.TrailSacVolume = CheckedDiv(Size(Z::PolishVessel2ResinVolume), cationDiv); });
        break;
      default: break;
    }
  }

  // Custom vessels with their resin volumes given: the chosen list entries, or the entered ones.
  void ListVolumes() {
    const core::PlantConfig& c = s_.PlantConfig;
    ResinSlots& slots = ctx_.Slots;
    // With a vessel selected from the list the volumes come from the list records, otherwise from
    // the entered resin volumes. WAC and WBA are divided by their swelling in either case, SAC and
    // SBA only when the form flag is set.
    const bool list = s_.RunState.VesselSelect != core::vessel_select::None;
    step_.Run([&] {
      v_.WacVolume = v_.WacVolumeCoFlow =
          CheckedDiv(Size(list ? Z::WacVesselVolume : Z::WacResinVolume), CationSwelling(slots.Wac));
    });
    step_.Run([&] {
      const double div = core::IsSet(c.CationHForm) ? CationSwelling(slots.Sac) : 1.0;
      v_.SacVolume = CheckedDiv(Size(list ? Z::SacVesselVolume : Z::SacResinVolume), div);
    });
    step_.Run([&] {
      v_.WbaVolume = v_.WbaVolumeCoFlow =
          CheckedDiv(Size(list ? Z::WbaVesselVolume : Z::WbaResinVolume), AnionSwellingNow(slots.Wba));
    });
    step_.Run([&] {
      const double div = core::IsSet(c.AnionOhForm) ? AnionSwellingNow(slots.Sba) : 1.0;
      v_.SbaVolume = CheckedDiv(Size(list ? Z::SbaVesselVolume : Z::SbaResinVolume), div);
    });
  }

  struct Vessel {
    double D = 0, H = 0, A = 0, Bottom = 0;
  };
  // The four record numbers have the same type, so a swapped pair would compile; keep the order
  // diameter, height, area, bottom.
  Vessel Read(std::int16_t d, std::int16_t h, std::int16_t a, std::int16_t bottom) {
    return Vessel{Size(d), Size(h), Size(a), Size(bottom)};
  }
  double B(const Vessel& v) const { return DishedBottomVolume(v.D, v.Bottom); }

  double WacInert() { return *CationInertField(ctx_.Slots.Wac); }
  double SacInert() { return *CationInertField(ctx_.Slots.Sac); }
  double WacSwell() { return CationSwelling(ctx_.Slots.Wac); }
  double SacSwell() { return CationSwelling(ctx_.Slots.Sac); }
  double WbaInert() { return AnionInert(ctx_.Slots.Wba); }
  double SbaInert() { return AnionInert(ctx_.Slots.Sba); }
  double WbaSwell() { return AnionSwelling(ctx_.Slots.Wba); }
  double SbaSwell() { return AnionSwelling(ctx_.Slots.Sba); }

  void CationGeometry() {
    const core::PlantConfig& c = s_.PlantConfig;
    const int layout = c.CationLayout;
    const bool packed = c.CationRegenSys == core::regen::Strativ || c.CationRegenSys == core::regen::PackedBed ||
                        c.CationRegenSys == core::regen::Ufd;
    auto wac = [&] { return Read(Z::WacDiameter, Z::WacCylHeight, Z::WacArea, Z::WacVesselType); };
    auto lbc = [&] { return Read(Z::LbcDiameter, Z::LbcCylHeight, Z::LbcArea, Z::LbcVesselType); };
    auto sac = [&] { return Read(Z::SacDiameter, Z::SacCylHeight, Z::SacArea, Z::SacVesselType); };
    auto coFlowWac = [&] {
      // The bottom volume is added undivided; expansion and swelling act on the cylinder part
      // alone.
      const Vessel w = wac();
      v_.WacVolumeCoFlow = B(w) + CoFlowBedVolume(w.A, w.H, Size(Z::WacRefHeight), 1.5, WacSwell());
    };
    auto packedWac = [&] {
      const Vessel w = wac();
      v_.WacVolume = B(w) + PackedBedVolume(w.A, w.H, 0.2, L_, WacInert(), WacSwell());
    };
    auto sacColumn = [&] {
      const Vessel v = sac();
      v_.SacVolume = B(v) + (packed ? PackedBedVolume(v.A, v.H, 0.05, L_, SacInert(), SacSwell())
                                    : FreeboardBedVolume(v.A, v.H, SacInert(), SacSwell()));
    };
    if (s_.RunState.ProcessCode == core::process::DealkalisationSoftening) {
      if (core::layout::InOneVessel(layout)) {
        // The share is a percentage that the softening evaluation lowers when the softener run is
        // too short, so a new call moves volume to the SAC. If both formulas give 4, a share of 50
        // splits it 2 and 2, and 40 gives 1.6 and 2.4.
        const double share = ctx_.Records.WacRvp.WacSharePct / 100;
        step_.Run([&] {
          const Vessel v = lbc();
          v_.WacVolumeCoFlow = share * FreeboardBedVolume(v.A, v.H, WacInert(), WacSwell());
        });
        step_.Run([&] {
          const Vessel v = lbc();
          v_.SacVolume = (1 - share) * FreeboardBedVolume(v.A, v.H, SacInert(), SacSwell());
        });
      } else {
        // Both WAC figures are filled whatever the regeneration system.
        step_.Run(coFlowWac);
        step_.Run(packedWac);
        step_.Run(sacColumn);
      }
      return;
    }
    switch (layout) {
      case core::cation_layout::Wac:
        step_.Run(coFlowWac);
        step_.Run(packedWac);
        break;
      case core::cation_layout::Sac: step_.Run(sacColumn); break;
      case core::cation_layout::WacSac:
        step_.Run(coFlowWac);
        step_.Run([&] {
          const Vessel w = wac();
          v_.WacVolume = B(w) + (packed ? PackedBedVolume(w.A, w.H, 0.2, L_, WacInert(), WacSwell())
                                        : FreeboardBedVolume(w.A, w.H, WacInert(), WacSwell()));
        });
        step_.Run(sacColumn);
        break;
      case core::cation_layout::WacSacLayered: {
        const double share = ctx_.Records.CationTrainRvp.LayeredWacShare / 100;
        // Narrower than packed above: PackedBed is not included, so a layered vessel with that
        // system gets the freeboard formula.
        const bool packedLayer = c.CationRegenSys == core::regen::Strativ || c.CationRegenSys == core::regen::Ufd;
        step_.Run([&] {
          const Vessel v = lbc();
          v_.WacVolume = share * (packedLayer ? PackedBedVolume(v.A, v.H, 0.2, L_, WacInert(), WacSwell())
                                              : FreeboardBedVolume(v.A, v.H, WacInert(), WacSwell()));
        });
        step_.Run([&] {
          const Vessel v = lbc();
          // The dished bottom counts wholly as SAC and is not shared out. With a share of 0.4, a
          // bottom of 1.04 and 5 from both bed formulas, the WAC gets 2 and the SAC 1.04 + 3 =
          // 4.04.
          v_.SacVolume = B(v) + (1 - share) * (packedLayer ? PackedBedVolume(v.A, v.H, 0.05, L_, SacInert(), SacSwell())
                                                           : FreeboardBedVolume(v.A, v.H, SacInert(), SacSwell()));
        });
        break;
      }
      case core::cation_layout::WacSacPlate:
        step_.Run([&] {
          // The plate splits one vessel into two chambers: both use the area of the common vessel
          // but their own cylinder heights, and no bottom volume is added.
          v_.WacVolume = PackedBedVolume(Size(Z::LbcArea), Size(Z::WacCylHeight), 0.2, L_, WacInert(), WacSwell());
        });
        step_.Run([&] {
          v_.SacVolume = PackedBedVolume(Size(Z::LbcArea), Size(Z::SacCylHeight), 0.05, L_, SacInert(), SacSwell());
        });
        break;
      default: break;
    }
  }

  void AnionGeometry() {
    const core::PlantConfig& c = s_.PlantConfig;
    const int layout = c.AnionLayout;
    // Layouts without an anion stage stop here, which also lets the default case of the switch
    // below stand for the layered vessels alone.
    if (!In(layout, core::anion_layout::Wba, core::anion_layout::WbaThenLayered)) return;
    // The code None counts as packed here, together with Strativ and Ufd; other systems get the
    // freeboard formula.
    const bool packed = c.AnionRegenSys == core::regen::None || c.AnionRegenSys == core::regen::Strativ ||
                        c.AnionRegenSys == core::regen::Ufd;
    auto wba = [&] { return Read(Z::WbaDiameter, Z::WbaCylHeight, Z::WbaArea, Z::WbaVesselType); };
    auto lba = [&] { return Read(Z::LbaDiameter, Z::LbaCylHeight, Z::LbaArea, Z::LbaVesselType); };
    auto sba = [&] { return Read(Z::SbaDiameter, Z::SbaCylHeight, Z::SbaArea, Z::SbaVesselType); };
    auto coFlowWba = [&] {
      const Vessel w = wba();
      // The WBA bed is given more room to expand than the WAC: a height of 3.3 leaves a bed of 3.3
      // / 1.65 = 2 before swelling, unless a reference height is set.
      v_.WbaVolumeCoFlow = B(w) + CoFlowBedVolume(w.A, w.H, Size(Z::WbaRefHeight), 1.65, WbaSwell());
    };
    auto sbaColumn = [&] {
      const Vessel v = sba();
      v_.SbaVolume = B(v) + (packed ? PackedBedVolume(v.A, v.H, 0.05, L_, SbaInert(), SbaSwell())
                                    : FreeboardBedVolume(v.A, v.H, SbaInert(), SbaSwell()));
    };
    if (layout == core::anion_layout::WbaThenLayered) {
      step_.Run([&] {
        const double a = Size(Z::Vessel7Area), h = Size(Z::Vessel7CylHeight);
        // One of the two figures is filled and the other set to zero, so no value from a former
        // regeneration system remains. The layered vessel of this layout is then handled in the
        // switch.
        if (c.WbaRegenSys == core::regen::CoFlow) {
          v_.WbaSepVolumeCoFlow = CoFlowBedVolume(a, h, Size(Z::WbaRefHeight), 1.65, WbaSwell());
          v_.WbaSepVolume = 0;
        } else {
          v_.WbaSepVolume = PackedBedVolume(a, h, 0.05, L_, v_.WbaSepInertDepth, WbaSwell());
          v_.WbaSepVolumeCoFlow = 0;
        }
      });
    }
    switch (layout) {
      case core::anion_layout::Wba:
        step_.Run(coFlowWba);
        step_.Run([&] {
          const Vessel w = wba();
          v_.WbaVolume = B(w) + PackedBedVolume(w.A, w.H, 0.05, L_, WbaInert(), WbaSwell());
        });
        break;
      case core::anion_layout::Sba: step_.Run(sbaColumn); break;
      case core::anion_layout::WbaSba:
        step_.Run(coFlowWba);
        step_.Run([&] {
          const Vessel w = wba();
          v_.WbaVolume = B(w) + (packed ? PackedBedVolume(w.A, w.H, 0.05, L_, WbaInert(), WbaSwell())
                                        : FreeboardBedVolume(w.A, w.H, WbaInert(), WbaSwell()));
        });
        step_.Run(sbaColumn);
        break;
      case core::anion_layout::WbaSbaPlate:
        step_.Run([&] {
          v_.WbaVolume = PackedBedVolume(Size(Z::LbaArea), Size(Z::WbaCylHeight), 0.05, L_, WbaInert(), WbaSwell());
        });
        step_.Run([&] {
          v_.SbaVolume = PackedBedVolume(Size(Z::LbaArea), Size(Z::SbaCylHeight), 0.05, L_, SbaInert(), SbaSwell());
        });
        break;
      default: {  // 4 and 6: the layered vessel
        const double share = ctx_.Records.AnionTrainRvp.LayeredWbaShare / 100;
        step_.Run([&] {
          const Vessel v = lba();
          v_.WbaVolume = share * (packed ? PackedBedVolume(v.A, v.H, 0.05, L_, WbaInert(), WbaSwell())
                                         : FreeboardBedVolume(v.A, v.H, WbaInert(), WbaSwell()));
        });
        step_.Run([&] {
          const Vessel v = lba();
          // When packed, the swelling is reduced to 95 %, which yields about 5 % more resin, and
          // no bottom is added. A share of 0.25, area 2, usable height 2 and swelling 1.2 give
          // 0.75 * 4 / 1.14 = 2.63 instead of 2.5. With freeboard the whole bottom goes to the
          // SBA.
          v_.SbaVolume = packed ? (1 - share) * PackedBedVolume(v.A, v.H, 0.05, L_, SbaInert(), 0.95 * SbaSwell())
                                : B(v) + (1 - share) * FreeboardBedVolume(v.A, v.H, SbaInert(), SbaSwell());
        });
        break;
      }
    }
  }

  DesignContext& ctx_;
  core::DesignState& s_;
  core::WorkingStores& st_;
  ResinVolumesRvp& v_;
  core::StepGuard step_;
  double L_;
  double U_;
};

}  // namespace

// The run object lives for this call alone; what it finds stays in the records and slot models of
// the context. Call it again after a change of share, sizes or resin to bring the volumes up to
// date.
void CalcExistingResinVolumes(DesignContext& ctx) { VolumeRun(ctx).Run(); }

}  // namespace plz::design
