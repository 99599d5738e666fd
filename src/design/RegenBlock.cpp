/*
 * Turns the regeneration results held in RegenDesign into one gapless array of doubles in record
 * order. CommonRegenValues pairs result fields with their records, the caller appends the records
 * it fills its own way, and RegenBlock puts the joined list in place. The list has to be complete
 * by then, since its length alone sets the size of the block.
 */
#include "design/RegenBlock.h"

#include <stdexcept>
#include <string>

#include "core/StoreRecords.h"
#include "design/RegenDesign.h"

namespace plz::design {

// Values are placed by record number, so the order of the list does not matter: records 3, 1, 2
// fill block[2], block[0] and block[1]. With N values, each within 1 to N and none repeated, no
// record can be left out, which is why there is no separate test for gaps. An empty list gives an
// empty block.
std::vector<double> RegenBlock(std::span<const RegenValue> values) {
  std::vector<double> block(values.size(), 0.0);
  std::vector<bool> given(values.size(), false);
  for (const RegenValue& v : values) {
    const auto at = static_cast<std::size_t>(v.Record - 1);
    // The tests run left to right, so given[at] is read only once the index is known to lie inside
    // the block; record 0 would otherwise wrap to a huge index. A gap shows up as a record that is
    // too high: records 1, 2 and 4 make a block of three, and 4 maps to index 3 and throws.
    if (v.Record < 1 || at >= block.size() || given[at]) {
      throw std::logic_error("regeneration record " + std::to_string(v.Record) + " out of the block or given twice");
    }
    block[at] = v.Value;
    given[at] = true;
  }
  return block;
}

// Copies the fields as they stand, so the regeneration steps must have filled r first. By the
// numbers noted in RegenDesign, records 10 to 19, 52 to 54, 56, 57, 81 and 82 are left to the
// caller; without them the 65 values here would make RegenBlock throw at record 66.
std::vector<RegenValue> CommonRegenValues(const RegenDesign& r) {
  namespace rv = core::StoRegVa;
  return {
      {rv::BlockWaterVolumeAnion, r.BlockWaterVolumeAnion},
      {rv::BlockWaterVolumeCation, r.BlockWaterVolumeCation},
      {rv::SacGrossAddition, r.SacGrossAddition},
      {rv::SbaGrossAddition, r.SbaGrossAddition},
      {rv::WacGrossAddition, r.WacGrossAddition},
      {rv::WbaGrossAddition, r.WbaGrossAddition},
      {rv::LineGrossAddition, r.LineGrossAddition},
      {rv::DecationizedWaterVolume, r.DecationizedWaterVolume},
      {rv::RawWaterVolume, r.RawWaterVolume},
      {rv::CationRegenerantAmount, r.CationRegenerantAmount},
      {rv::AnionRegenerantAmount, r.AnionRegenerantAmount},
      {rv::NaclAmount, r.BrineAmount},
      {rv::AcidStep1Concentration, r.AcidStepConcentration[1]},
      {rv::AcidStep2Concentration, r.AcidStepConcentration[2]},
      {rv::AcidStep3Concentration, r.AcidStepConcentration[3]},
      {rv::AcidStep1Term, r.AcidStepTime[1]},
      {rv::AcidStep2Term, r.AcidStepTime[2]},
      {rv::AcidStep3Term, r.AcidStepTime[3]},
      {rv::AcidStep1Dosage, r.AcidStepDosage[1]},
      {rv::AcidStep2Dosage, r.AcidStepDosage[2]},
      {rv::AcidStep3Dosage, r.AcidStepDosage[3]},
      {rv::Step1Flow, r.StepFlow[1]},
      {rv::Step2Flow, r.StepFlow[2]},
      {rv::Step3Flow, r.StepFlow[3]},
      {rv::Step1Velocity, r.StepVelocity[1]},
      {rv::Step2Velocity, r.StepVelocity[2]},
      {rv::Step3Velocity, r.StepVelocity[3]},
      {rv::AcidStep1Flow, r.AcidStepFlow[1]},
      {rv::AcidStep2Flow, r.AcidStepFlow[2]},
      {rv::AcidStep3Flow, r.AcidStepFlow[3]},
      {rv::WacExtraThroughput, r.WacExtraThroughput},
      {rv::AcidThroughWacConcentration, r.AcidThroughWacConcentration},
      {rv::AcidInjectionVelocity, r.AcidInjectionVelocity},
      {rv::DsnChemicalVelocity, r.DsnChemicalVelocity},
      {rv::DsnChemicalConcentration, r.DsnChemicalConcentration},
      {rv::NaohInjectionVelocity, r.NaohInjectionVelocity},
      {rv::NaohConcentration, r.NaohConcentration[1]},
      {rv::NaohInjectionTime, r.NaohInjectionTime},
      {rv::NaohThroughWbaTime, r.NaohThroughWbaTime},
      {rv::GrossFlowRate, r.GrossFlowRate},
      {rv::MbBackwashVelocity, r.MbBackwashVelocity},
      {rv::WacBackwashWater, r.WacBackwashWater},
      {rv::AnionDisplacementVolume, r.AnionDisplacementVolume},
      {rv::AnionRinseVolume, r.AnionRinseVolume},
      {rv::CationDisplacementVolume, r.CationDisplacementVolume},
      {rv::AcidDisplacementValue, r.AcidDisplacementValue},
      {rv::NaohDisplacementValue, r.NaohDisplacementValue},
      {rv::WacDisplacementVolume, r.WacDisplacementVolume},
      {rv::CationRinseVolume, r.CationRinseVolume},
      {rv::WacRinseVolume, r.WacRinseVolume},
      {rv::WacAcidTime, r.WacAcidTime},
      {rv::NaohBaseVelocity, r.NaohBaseVelocity},
      {rv::DsnChemicalFlow, r.DsnChemicalFlow},
      {rv::DsnChemicalVolume, r.DsnChemicalVolume},
      {rv::DsnChemicalTime, r.DsnChemicalTime},
      {rv::NaohInjectionFlowRate, r.NaohInjectionFlowRate},
      {rv::SoftWacAcidAmount, r.SoftWacAcidAmount},
      {rv::SoftWacAcidConcentration, static_cast<double>(r.SoftWacAcidConcentration)},
      {rv::ThoroughfareWbaNaoh, r.ThoroughfareWbaNaoh},
      {rv::ThoroughfareNaoh, r.ThoroughfareNaoh},
      {rv::WacExchangedLoad, r.WacExchangedLoad},
      {rv::CationRinseValue, r.CationRinseValue},
      {rv::AnionRinseValue, r.AnionRinseValue},
      {rv::SacCompactionWater, r.SacCompactionWater},
      {rv::WacCompactionWater, r.WacCompactionWater},
  };
}

}  // namespace plz::design
