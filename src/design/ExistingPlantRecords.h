#pragma once
// The records of the calculation on given vessels (performance evaluation, retrofit, new plant on
// custom vessels). Each is the twin of its new-plant record, whose fields the result windows
// share, with the fields the evaluation on given vessels adds. Values in the engineer's units.
#include <cstdint>

#include "core/DesignState.h"
#include "design/AnionTrainDesign.h"
#include "design/CationTrainDesign.h"
#include "design/DealkSbaDesign.h"
#include "design/NitrateDesign.h"
#include "design/PolishDesign.h"
#include "design/RegenDesign.h"
#include "design/ResinVolumesRvp.h"
#include "design/SacDesign.h"
#include "design/SbaDesign.h"
#include "design/ScavengerDesign.h"
#include "design/SoftSacDesign.h"
#include "design/WacDesign.h"
#include "design/WbaDesign.h"

namespace plz::design {

// The single SAC of cation layout 2.
struct SacRvp : SacDesign {
  double Throughput = 0;                     // net throughput per run = volume x capacity / cations
  core::Flag ParamsAsked = core::FlagFalse;  // the dialog was shown in this calculation
  double NetFlow = 0;                        // PlantInput.NetFlow at the last run
  double Viscosity = 0;                      // cP at the feed temperature
  double AcidContactTime = 0;                // total acid contact time written by the acid steps, min
};

// The softening SAC (process 2, and behind the WAC of process 5).
struct SoftSacRvp : SoftSacDesign {
  double Throughput = 0;  // water softened per run
  core::Flag ParamsAsked = core::FlagFalse;
  double FeedSalinity = 0;        // salinity entering the softener, meq/l
  double Viscosity = 0;           // cP
  double LevelCapacityLimit = 0;  // capacity ceiling of the level in process 5, cation layout 4, eq/m3
  std::int16_t BalanceDepth = 0;  // nested re-runs of the common-vessel balance under way
};

// The single WAC (cation layout 1, and the WAC of process 5).
struct WacRvp : WacDesign {
  double Throughput = 0;  // water treated per run
  core::Flag ParamsAsked = core::FlagFalse;
  double VolumeUsed = 0;            // resin volume evaluated
  double WacSharePct = 0;           // WAC share of a common WAC/SAC vessel of process 5, %; 0 until set
  double HardnessToAlkalinity = 0;  // (Ca + Mg) / m-alkalinity, at most 1.2
  double CapacitySalinity = 0;      // strong anions + m-alkalinity, held within 2 and 20 meq/l
  double Viscosity = 0;             // cP
};

// The WAC+SAC train of cation layouts 3 to 8.
struct CationTrainRvp : CationTrainDesign {
  double Throughput = 0;  // gross throughput per run of the train
  core::Flag ParamsAsked = core::FlagFalse;
  double LayeredWacShare = 0;  // WAC share of the layered cation vessel, %
  double WacModelCapacity = 0;
  double Efficiency = 0;
  double WacThroughput = 0;
  double SacThroughput = 0;
  double AlkalinityEndpoint = 0;
  double WacRegenBvh = 0;           // acid specific flow through the WAC during regeneration, BV/h
  double AcidContactTime = 0;       // min
  double SacCalciumShare = 0;       // %
  double PreviousResinLoading = 1;  // resin loading of the previous closing step
  double AcidEquivalentLoad = 0;
  double RunBedVolumes = 0;
  double BreakthroughBedVolumes = 0;
  double ServiceFlow = 0;  // PlantInput.NetFlow at the start of the loop
  double CationSalinity = 0;
  std::int16_t PassCount = 0;
  double MaxAlkalinityEndpoint = 0;
  std::int16_t EndpointRaiseCount = 0;
};

// The single SBA of anion layout 2.
struct SbaRvp : SbaDesign {
  core::Flag ParamsAsked = core::FlagFalse;
  double SpecificFlow = 0;  // net flow / installed volume
  core::Flag NaohCheckDone = core::FlagFalse;
  core::Flag OrganicsCheckDone = core::FlagFalse;
  double Viscosity = 0;
  core::Flag NaohCorrectionAccepted = core::FlagFalse;
  double CapacityBedDepth = 0;                // bed depth of the capacity correction and the pressure drop
  float FeedOrganics = 0;                     // organics reaching the SBA, mg/l as KMnO4
  core::Flag BalancingRun = core::FlagFalse;  // this evaluation is a re-run of the run balancing
};

// The engineer's answers to the load warnings of the single SBA (0 none, 1 Yes, 3 No) with the
// organics flag each left, kept from the run that asked for the runs with the same parameters,
// which ask nothing.
struct SbaWarningAnswers {
  std::int16_t Organics = 0;
  std::int16_t OrganicsFlag = 0;
  std::int16_t NaohSilica = 0;
  std::int16_t NaohSilicaFlag = 0;
};

// The single WBA of anion layout 1.
struct WbaRvp : WbaDesign {
  core::Flag ParamsAsked = core::FlagFalse;
  double NetFlow = 0;
  double SpecificFlow = 0;
  double Viscosity = 0;
  core::Flag Converged = core::FlagFalse;  // the last capacity step took kWBA4 from the model
  float FeedOrganics = 0;                  // organics reaching the WBA, mg/l as KMnO4
};

// The WBA+SBA train of anion layouts 3 to 8.
struct AnionTrainRvp : AnionTrainDesign {
  double ResinLoading = 0;  // anion load per volume of train resin
  core::Flag ParamsAsked = core::FlagFalse;
  double LayeredWbaShare = 0;  // WBA share of the layered anion vessel, %
  double FmaLeakage = 0;
  double Efficiency = 0;
  double WbaThroughput = 0;
  double SbaThroughput = 0;
  double FmaEndpoint = 0;
  double WbaSepBedDepth = 0;
  double PreviousResinLoading = 1;
  double CausticEquivalentLoad = 0;
  double BreakthroughBedVolumes = 0;
  double RunBedVolumes = 0;
  double BreakthroughExponent = 0;
  double ActualRatio = 0;
  double ServiceFlow = 0;
  double MaxFmaEndpoint = 0;
};

// The nitrate-selective column of process 8 and the dealkalisation SBA of process 4, both
// regenerated with brine.
struct NitrateRvp : NitrateDesign {
  double Throughput = 0;  // net throughput per run
  core::Flag ParamsAsked = core::FlagFalse;
  double IonicLoad = 0;    // feed nitrate
  double ServiceFlow = 0;  // PlantInput.NetFlow
  double Viscosity = 0;
};
struct DealkSbaRvp : DealkSbaDesign {
  double Throughput = 0;  // net throughput per run
  core::Flag ParamsAsked = core::FlagFalse;
  double ServiceFlow = 0;
  double Viscosity = 0;
};

// The organic scavenger of process 14 (it has no ParamsAsked: the dialog shows at every run).
struct ScavengerRvp : ScavengerDesign {};

// The mixed bed, working mixed bed or condensate polishers on given vessels. The fields of the
// new-plant twin keep their meaning (WaterTemp and WaterTempF the service temperature,
// LeakCationLoad and LeakAnionLoad the loads with condenser in-leakage, NaohToSilicaRatio,
// Viscosity the viscosity at the service temperature); RegenWater is the water of one
// regeneration of the whole stage, MbRegenWater that of the mixed bed alone.
struct PolishRvp : PolishDesign {
  core::Flag ParamsAsked = core::FlagFalse;
  double MbVelocity = 0;        // service velocity through the mixed bed
  double MbBedDepth = 0;        // (SacVolume + SbaVolume) / vessel area
  double LeadSacBedDepth = 0;   // condensate layouts 7 and 8
  double SepSbaBedDepth = 0;    // layout 8
  double TrailSacBedDepth = 0;  // layout 8
  double SbaVelocity = 0;       // separate SBA of layout 8
  double LeadSacRegenLevel = 0;
  double MbBackwashVelocity = 0;
  double CationRun = 0;  // water per run allowed by the cation resin
  double AcidWater = 0;  // diluted acid of the lead (and trailing) SAC
  double MbRegenWater = 0;
  double SilicaIn = 0;  // inlet silica of a condensate, mg/l; 0 outside condensate polishing
  double SolidsIn = 0;  // inlet crud of a condensate, mg/l
};

// The state of the regeneration of the plant on given vessels, with the flags the unit
// evaluations read when the balancing or the regeneration re-runs them.
struct RegenRvp : RegenDesign {
  core::Flag Balancing = core::FlagFalse;        // the run balancing re-runs evaluations
  core::Flag CationRecalc = core::FlagFalse;     // the regeneration changed the SAC acid time or level
  core::Flag AcidStepChanged = core::FlagFalse;  // the SAC acid steps changed an input of the SAC
  core::Flag WacBvhChanged = core::FlagFalse;    // the WAC acid specific flow moved; the train scan re-ran
  core::Flag ReduceDosage = core::FlagFalse;
  // The balancing of the run lengths: the cation or the anion side was made to run longer.
  core::Flag CationRunLonger = core::FlagFalse;
  core::Flag AnionRunLonger = core::FlagFalse;
  std::int16_t BalancePass = 0;

  // The results of given vessels without a new-plant twin (StoRegVa 81 to 100).
  double WacNetThroughput = 0;       // 81
  double SacNetThroughput = 0;       // 82
  double WbaNetThroughput = 0;       // 83
  double SbaNetThroughput = 0;       // 84
  double CationPotential = 0;        // 85: the smaller non-zero of 81 and 82
  double AnionPotential = 0;         // 86: the smaller non-zero of 83 and 84
  double WacInterval = 0;            // 87: hours between two regenerations
  double SacInterval = 0;            // 88
  double WbaInterval = 0;            // 89
  double SbaInterval = 0;            // 90
  double WacVolume = 0;              // 91: resin volumes the regeneration is based on
  double SacVolume = 0;              // 92
  double WbaVolume = 0;              // 93
  double SbaVolume = 0;              // 94
  double SacNetFlow = 0;             // 95
  double WacNetFlow = 0;             // 96
  double SbaNetFlow = 0;             // 97
  double WbaNetFlow = 0;             // 98
  double LayeredCationBackwash = 0;  // 99 (and 56 for cation layouts 4 and above)
  double LayeredAnionBackwash = 0;   // 57 for anion layouts above 3
  core::Flag TrainLoopDone = core::FlagFalse;
  // Message 34 is shown once per calculation.
  core::Flag AcidMessageShown = core::FlagFalse;
  // The acid of a WAC or cation train before the acid taken by the water through the WAC, and
  // the amount last written with that acid, so that the term is added once.
  double AcidBeforeWacWater = 0;
  double AcidWithWacWater = -1;
};

struct DesignRecords;

// The start of every calculation on given vessels (not of each pass of the vessel scan): the
// dialogs may show again, the scan memory and the run flags start empty, and every result of the
// last calculation is gone, so that no result depends on an earlier calculation or project. The
// parameters-known flags stay: they only pre-fill the dialogs.
void BeginExistingCalculation(DesignRecords& records, core::DesignState& state);

}  // namespace plz::design
