// The default bulbs of the treated-water requirements window.
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/StoreRecords.h"
#include "water/FeedWaterUnits.h"
#include "water/Frm_ExWaterQuality.h"
#include "water/TreatedWaterRules.h"

namespace plz::water {

namespace D = core::Defaults;

// Fills the requirement boxes by process. Softening writes hardness figures and returns early; the
// other processes write conductivity and silica, and a last step may still replace the average
// silica.
void Frm_ExWaterQuality::PicBulb1_Click() {
  const std::int16_t process = state_.RunState.ProcessCode;
  const core::PlantConfig& plant = state_.PlantConfig;
  const core::NumberSeparators seps = Separators();
  core::StepGuard steps(Skips());

  if (process == core::process::Softening || process == core::process::DealkalisationSoftening) {
    const double hardness = feed_.IonValue(Row::Calcium) + feed_.IonValue(Row::Magnesium);
    steps.Run([&] {
      double leak = Default(CationCoCurrent() ? D::QualSoftCoAvgHardness : D::QualSoftRevAvgHardness);
      // The leak is capped at a tenth of the feed hardness: with a hardness of 3 and a default of
      // 0.5 the box gets 0.3.
      if (leak > hardness * 10 / 100) leak = hardness * 10 / 100;
      SetNumber(Text1(0), leak);
    });
    steps.Run([&] {
      double end = 0;
      if (!CationCoCurrent()) {
        end = Default(D::QualSoftRevMaxHardness);
      } else if (process == core::process::DealkalisationSoftening) {
        // In co-current the default is a percentage, here of the hardness beyond the alkalinity:
        // hardness 5, alkalinity 3 and a default of 10 give 0.2. The counter-current default above
        // is used as it is.
        end = (hardness - feed_.IonValue(Row::MAlkalinity)) * Default(D::QualSoftCoMaxHardness) / 100;
      } else {
        end = hardness * Default(D::QualSoftCoMaxHardness) / 100;
      }
      SetNumber(Text1(1), end);
    });
    steps.Run([&] {
      // Reads back both boxes written by the two steps above, so it must follow them.
      const double v = RaiseEndPointHardness(Value(Text1(1)), Value(Text1(0)));
      SetFormatted(Text1(1), v, core::ChooseFormatByMagnitude(v));
    });
    steps.Run([&] {
      // Softening does not remove silica, so average and end point both show the feed silica and
      // are closed to editing.
      const std::string silica = core::Format(FeedSilica(), "##0", seps);
      Text1(2).SetText(silica);
      Text1(3).SetText(silica);
      Text1(2).SetEnabled(false);
      Text1(3).SetEnabled(false);
    });
    FocusBox(Text1(0));
    return;
  }

  if (process == core::process::DiPolishing) {
    steps.Run([&] {
      SetNumber(Text1(0), Default(D::QualRevAvgCond));
      SetNumber(Text1(1), Default(D::QualRevMaxCond));
      SetNumber(Text1(2), Default(D::QualRevAvgSilica));
      SetNumber(Text1(3), Default(D::QualRevMaxSilica));
    });
    steps.Run([&] {
      SetNumber(Text4(0), 1);
      SetNumber(Text4(1), Metric() ? 0.25 : 0.33);
    });
  } else if (plant.CationLayout == core::layout::WorkingMixedBed) {
    // Tested before condensate polishing, so a condensate plant with this cation layout gets the
    // mixed-bed defaults.
    steps.Run([&] {
      SetNumber(Text1(0), Default(D::QualWmbAvgCond));
      SetFormatted(Text1(1), Default(D::QualWmbMaxCond), "#.0");
      SetNumber(Text1(2), Default(D::QualWmbAvgSilica));
      SetNumber(Text1(3), Default(D::QualWmbMaxSilica));
    });
  } else if (process == core::process::CondensatePolishing) {
    steps.Run([&] {
      SetNumber(Text1(0), Default(D::CondQualAvgCond));
      SetNumber(Text1(1), Default(D::CondQualMaxCond));
      SetNumber(Text1(2), Default(D::CondQualAvgSilica));
      SetNumber(Text1(3), Default(D::CondQualMaxSilica));
    });
  } else {
    steps.Run([&] {
      // Conductivity follows the flow direction of the cation side and silica, further down, that
      // of the anion side, so one plant can draw on both sets of defaults.
      const bool co = CationCoCurrent();
      SetNumber(Text1(0), Default(co ? D::QualCoAvgCond : D::QualRevAvgCond));
      SetNumber(Text1(1), Default(co ? D::QualCoMaxCond : D::QualRevMaxCond));
    });
    if (plant.AnionLayout == core::anion_layout::Wba || plant.AnionLayout == core::anion_layout::WbaThenPolisher) {
      // Behind a weak-base anion alone the silica rows keep the feed silica.
      steps.Run([&] {
        // Overrides the step before: co-current gets the same figures again, while counter-current
        // gets 5 and 8 in place of the stored defaults.
        if (CationCoCurrent()) {
          SetNumber(Text1(0), Default(D::QualCoAvgCond));
          SetNumber(Text1(1), Default(D::QualCoMaxCond));
        } else {
          SetNumber(Text1(0), 5);
          SetNumber(Text1(1), 8);
        }
      });
    } else {
      steps.Run([&] {
        const bool co = AnionCoCurrent();
        SetNumber(Text1(2), Default(co ? D::QualCoAvgSilica : D::QualRevAvgSilica));
        SetNumber(Text1(3), Default(co ? D::QualCoMaxSilica : D::QualRevMaxSilica));
      });
    }
  }
  FocusBox(Text1(0));
  // Must stay last, because it replaces the average silica chosen above when Frame9 is hidden.
  steps.Run([&] {
    if (!Frame9.Visible() && process != core::process::DiPolishing) SetNumber(Text1(2), 0.01);
  });
}

// Fills the polishing page. The flows and temperatures of both waters are written first, since the
// mixed temperature and the total flow are computed from their boxes.
void Frm_ExWaterQuality::PicBulb2_Click() {
  const std::int16_t process = state_.RunState.ProcessCode;
  const std::int16_t polish = state_.PlantConfig.PolishLayout;
  const core::NumberSeparators seps = Separators();
  core::StepGuard steps(Skips());
  steps.Run([&] {
    if (polish == core::polish_layout::Wac || polish == core::polish_layout::Sac) {
      SetNumber(Text5(7), CationCoCurrent() ? 0.5 : 0.2);
      // With these two layouts the silica limit is simply the required average, as
      // SetUpPolishingFields also enters it.
      Text5(8).SetText(Text1(2).Text());
    } else if (polish == core::polish_layout::SacSbaAfterWba || polish == core::polish_layout::MixedBedAfterWba) {
      SetNumber(Text5(7), Default(D::QualWmbAvgCond));
      SetNumber(Text5(8), 0.02);
    } else {
      SetNumber(Text5(7), Default(D::QualPolMbMaxCond));
      SetNumber(Text5(8), Default(D::QualPolMbMaxSilica));
    }
  });
  if (process == core::process::DiPolishing) {
    steps.Run([&] {
      Text5(0).SetText(Metric() ? "100" : "450");
      // 15 and 59 are one temperature in both units: 15 * 1.8 + 32 = 59.
      Text5(1).SetText("15");
      Text5(2).SetText("59");
      Text5(3).SetText("2");
    });
  } else {
    steps.Run([&] { Text5(3).SetText(EntryText(services_.Plant().Lines())); });
    steps.Run([&] {
      const std::string celsius = feed_.TxtWater(Box::TempC).Text();
      Text5(5).SetText(celsius);
      SetFormatted(Text5(6), core::ParseNumber(celsius, seps) * 1.8 + 32, "##0");
    });
  }
  if (ChkCondToDI.Value() == 1) {
    steps.Run([&] {
      SetNumber(Text5(9), Default(D::CondFlow));
      SetNumber(Text5(11), Default(D::CondTempC));
      // Reads the Celsius box just filled, so that box must be written before this one.
      SetFormatted(Text5(12), Value(Text5(11)) * 1.8 + 32, "##0");
      SetNumber(Text5(13), Default(D::CondAcidConductivity));
      SetNumber(Text5(14), Default(D::CondAmmonia));
      SetNumber(Text5(15), Default(D::CondIron));
      SetNumber(Text5(16), Default(D::CondSilica));
      SetNumber(Text5(10), Default(D::CondPh));
    });
    steps.Run([&] { UpdateMixedFeedTemperature(); });
  }
  // The total flow comes last because it adds two boxes set above: 100 of DI water and 40 of
  // condensate give 140.
  steps.Run([&] { SetNumber(Text5(4), Value(Text5(9)) + Value(Text5(0))); });
}

}  // namespace plz::water
