#pragma once
// The polishing stage of a new plant: the mixed bed or polisher pair behind a demineralisation
// line, the working mixed bed, the single cation polisher, condensate polishing, DI-water
// polishing and the final bed of the UPW loop. Results in ctx.Records.PolishDesign; the
// treated-water boxes the design reads are in PolishDesign.Inputs, which the caller fills first.
#include <cstdint>

#include "design/DesignContext.h"

namespace plz::design {

// Entries of the dispatcher.
void DesignPolishing(DesignContext& ctx);
void DesignCationPolisher(DesignContext& ctx);

struct PolishDesign;

// The five design parameters of a working mixed bed (levels, safety coefficients, organics
// removal), from the design-parameter dialog or the stores, into `d` and the polishing model; the
// new design and the evaluation of a given bed share them.
void AskWorkingBedParameters(DesignContext& ctx, PolishDesign& d);

// The working mixed bed; also re-entered by the regeneration and the regenerant-waste balance.
void RunPolishingLoop(DesignContext& ctx);
void CalcPolishingCapacities(DesignContext& ctx);
void CheckPolishingOrganics(DesignContext& ctx);
void CheckPolishingNaohToSilica(DesignContext& ctx);

// Condensate polishing: regeneration levels, then one of the two capacity evaluations (design
// specific flows, B; entered run times, A), the leak capacities and the leak check.
void SetPolishingRegenLevels(DesignContext& ctx);
void EvalPolishingVariantB(DesignContext& ctx);
void EvalPolishingVariantA(DesignContext& ctx);
void CalcCapSacInLeak(DesignContext& ctx);
void CalcPolishingLeakage(DesignContext& ctx);

// Vessels.
void SizeMixedBedVessel(DesignContext& ctx);
void SizePolisherVessel(DesignContext& ctx);
void SizeUpwLoopVessel(DesignContext& ctx);
void SizeExternalRegenVessels(DesignContext& ctx);
// Rounds PolishDesign.WorkDiameter in place.
void RoundPolishingDiameter(DesignContext& ctx);
// The depth of the design correlation for a resin volume, m.
double PolishDesignDepth(const DesignContext& ctx, double volume);

// Pressure-drop checks: true when the vessel is accepted; false when it was refused and its
// diameter enlarged by one step, or when the vessel does not belong to the configuration.
bool CalcMixedBedPressureDrop(DesignContext& ctx);
bool CalcMbLayerPressureDrop(DesignContext& ctx, std::int16_t which);
bool CalcPolishingPressureDrop(DesignContext& ctx, std::int16_t which);

// Regeneration of the stage: in-situ vessels with the H/OH balance, and external regeneration.
void CalcPolishingRegenVolumes(DesignContext& ctx);
void CalcPolishingBackwash(DesignContext& ctx);

}  // namespace plz::design
