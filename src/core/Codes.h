#pragma once
#include <cstdint>

// Named values of the codes the whole program tests. Stored values and file formats keep the
// same 16-bit numbers; these names only spell them.
namespace plz::core {

// RunState.ProcessCode.
namespace process {
inline constexpr std::int16_t None = 0;  // no process chosen
inline constexpr std::int16_t Demineralisation = 1;
inline constexpr std::int16_t Softening = 2;  // SAC in sodium form
inline constexpr std::int16_t DealkalisationWac = 3;
inline constexpr std::int16_t DealkalisationSba = 4;  // SBA in chloride form
inline constexpr std::int16_t DealkalisationSoftening = 5;
inline constexpr std::int16_t CondensatePolishing = 6;
inline constexpr std::int16_t RoPermeate = 7;  // demineralisation of RO permeate
inline constexpr std::int16_t NitrateRemoval = 8;
inline constexpr std::int16_t DiPolishing = 9;
inline constexpr std::int16_t SofteningWac = 10;
inline constexpr std::int16_t BrackishSoftening = 11;
inline constexpr std::int16_t PlatingRinse = 12;   // electro-plating rinse water, first case
inline constexpr std::int16_t PlatingRinse2 = 13;  // electro-plating rinse water, second case
inline constexpr std::int16_t OrganicScavenger = 14;
inline constexpr std::int16_t BoronRemoval = 15;
inline constexpr std::int16_t UpwFinalLoop = 16;
inline constexpr std::int16_t UpwSilicaBoron = 17;
inline constexpr std::int16_t ArsenicRemoval = 18;
inline constexpr std::int16_t PerchlorateRemoval = 19;
}  // namespace process

// The groups of processes that recur in the tests of the code.
constexpr bool IsDemineralisationLine(int p) { return p == process::Demineralisation || p == process::RoPermeate; }
constexpr bool IsPlating(int p) { return p == process::PlatingRinse || p == process::PlatingRinse2; }
constexpr bool IsUpw(int p) { return p == process::UpwFinalLoop || p == process::UpwSilicaBoron; }
constexpr bool IsAdsorber(int p) { return p == process::ArsenicRemoval || p == process::PerchlorateRemoval; }
// Processes whose whole plant is a polishing stage.
constexpr bool IsPolishingProcess(int p) {
  return p == process::CondensatePolishing || p == process::DiPolishing || IsUpw(p);
}

// Regeneration-system codes of PlantConfig (CationRegenSys, AnionRegenSys, WacRegenSys,
// WbaRegenSys): the position in the list of systems + 1; in condensate polishing 20 + the in-situ
// option, or 30.
namespace regen {
inline constexpr std::int16_t None = 0;  // no vessel on that side
inline constexpr std::int16_t Strativ = 1;
inline constexpr std::int16_t PackedBed = 2;
inline constexpr std::int16_t AirBlock = 3;
inline constexpr std::int16_t WaterBlock = 4;
inline constexpr std::int16_t CoFlow = 5;  // co-current: selects the co-flow resin classes
inline constexpr std::int16_t WorkingMixedBed = 6;
inline constexpr std::int16_t Ufd = 7;  // "U.F.D"
inline constexpr std::int16_t CondensateStrativ = 21;
inline constexpr std::int16_t CondensatePackedBedFloatingInert = 22;
inline constexpr std::int16_t CondensatePackedBed = 23;  // without floating inert
inline constexpr std::int16_t CondensateCoFlow = 25;
inline constexpr std::int16_t CondensateExternal = 30;  // external regeneration
// A condensate polisher regenerated in its own vessel (codes 10 to 29, the in-situ options).
constexpr bool IsCondensateInSitu(int code) { return code >= 10 && code < CondensateExternal; }
// Codes no window gives: 8, one past the list, and 10 to 13, which the bed checks count as packed.
inline constexpr std::int16_t AfterList = 8;
constexpr bool IsUnlistedPacked(int code) { return code >= 10 && code <= 13; }
}  // namespace regen

// RunState.DesignType.
namespace design_type {
inline constexpr std::int16_t None = 0;                   // no project open
inline constexpr std::int16_t NewPlant = 1;               // "NPD"
inline constexpr std::int16_t Evaluation = 2;             // "EPE": performance of an existing plant
inline constexpr std::int16_t Retrofit = 3;               // "EPR"
inline constexpr std::int16_t NewPlantCustomVessels = 4;  // "NPDc"
}  // namespace design_type
constexpr bool IsExistingPlant(int t) { return t == design_type::Evaluation || t == design_type::Retrofit; }

// Layout codes with a meaning of their own (PlantConfig cation, anion and polishing layouts).
namespace layout {
inline constexpr std::int16_t None = 0;
inline constexpr std::int16_t WorkingMixedBed = 9;  // "Working MB" chosen as the cation or anion stage
inline constexpr std::int16_t LastColumnLine = 8;   // the highest code of a line of columns
}  // namespace layout

// PlantConfig.CationLayout (9: layout::WorkingMixedBed).
namespace cation_layout {
inline constexpr std::int16_t None = 0;
inline constexpr std::int16_t Wac = 1;            // [WAC]
inline constexpr std::int16_t Sac = 2;            // [SAC]
inline constexpr std::int16_t WacSac = 3;         // [WAC] - [SAC]
inline constexpr std::int16_t WacSacLayered = 4;  // [WAC  SAC] in one vessel
inline constexpr std::int16_t WacSacPlate = 5;    // [WAC | SAC] in one vessel with a plate
}  // namespace cation_layout

// PlantConfig.AnionLayout (9: layout::WorkingMixedBed).
namespace anion_layout {
inline constexpr std::int16_t None = 0;
inline constexpr std::int16_t Wba = 1;              // [WBA]
inline constexpr std::int16_t Sba = 2;              // [SBA]
inline constexpr std::int16_t WbaSba = 3;           // [WBA] - [SBA]
inline constexpr std::int16_t WbaSbaLayered = 4;    // [WBA  SBA] in one vessel
inline constexpr std::int16_t WbaSbaPlate = 5;      // [WBA | SBA] in one vessel with a plate
inline constexpr std::int16_t WbaThenLayered = 6;   // [WBA] - [WBA  SBA]
inline constexpr std::int16_t WbaThenPolisher = 7;  // [WBA] followed by a polishing stage
// A vessel holds WBA and SBA together (layered, with a plate, or behind a WBA).
constexpr bool HasSharedVessel(int code) { return code >= WbaSbaLayered && code <= WbaThenLayered; }
}  // namespace anion_layout

// The cation and anion codes of the same shape are the same numbers.
static_assert(cation_layout::Sac == anion_layout::Sba && cation_layout::WacSac == anion_layout::WbaSba &&
              cation_layout::WacSacLayered == anion_layout::WbaSbaLayered &&
              cation_layout::WacSacPlate == anion_layout::WbaSbaPlate);

// Groups of the cation and anion layout codes: 1 to 8 a line of columns, 2 to 8 those with the
// strong resin (SAC or SBA), 3 to 8 two resins in series (a train, in two vessels or one), 9 the
// working mixed bed.
namespace layout {
// A stage is chosen (also of a polishing layout code).
constexpr bool HasStage(int code) { return code > None; }
constexpr bool IsMixedBed(int code) { return code >= WorkingMixedBed; }
constexpr bool IsColumnLine(int code) { return HasStage(code) && !IsMixedBed(code); }
constexpr bool HasStrongColumn(int code) { return code >= cation_layout::Sac && !IsMixedBed(code); }
constexpr bool IsTrain(int code) { return code >= cation_layout::WacSac && !IsMixedBed(code); }
// Both resins in one vessel, layered or with a plate.
constexpr bool InOneVessel(int code) {
  return code == cation_layout::WacSacLayered || code == cation_layout::WacSacPlate;
}
}  // namespace layout

// PlantConfig.PolishLayout.
namespace polish_layout {
inline constexpr std::int16_t None = 0;
inline constexpr std::int16_t MixedBed = 1;          // [MB]
inline constexpr std::int16_t SacSba = 2;            // [SAC] - [SBA]
inline constexpr std::int16_t Wac = 3;               // [WAC]
inline constexpr std::int16_t Sac = 4;               // [SAC]
inline constexpr std::int16_t SacSbaAfterWba = 5;    // [SAC] - [SBA] behind a [WBA] alone
inline constexpr std::int16_t MixedBedAfterWba = 6;  // [MB] behind a [WBA] alone
inline constexpr std::int16_t SacMixedBed = 7;       // condensate: lead SAC, then a mixed bed
inline constexpr std::int16_t SacSbaSac = 8;         // condensate: SAC, SBA and trailing SAC
// The layouts the cation polisher design sizes.
constexpr bool IsCationPolisher(int code) { return code >= Wac && code <= SacSbaAfterWba; }
}  // namespace polish_layout

// PlantConfig.AcidType: the cation regenerant. Most rules ask only whether it is hydrochloric.
namespace acid {
inline constexpr std::int16_t Hcl = 0;
inline constexpr std::int16_t SulfuricConstant = 1;  // H2SO4 at constant concentration
inline constexpr std::int16_t SulfuricStepwise = 2;  // H2SO4 in steps
}  // namespace acid

// CationTrainDesign / AnionTrainDesign (and their existing-plant records) OperatingMode, stored
// in StoRegVa.CationOperatingMode and AnionOperatingMode.
namespace train_mode {
inline constexpr std::int16_t None = 0;                   // the record never written: runs the automatic scan
inline constexpr std::int16_t StopAtBreakthrough = 1;     // one pass, the weak resin at its capacity
inline constexpr std::int16_t Assisted = 2;               // assisted manual optimisation
inline constexpr std::int16_t Automatic = 3;              // automatic optimisation
inline constexpr std::int16_t ScanAtLowestEndpoint = 11;  // existing plant: the scan reached its lowest end point
inline constexpr std::int16_t AssistedWithOptimum = 23;   // assisted, after a full scan shows the optimum
inline constexpr std::int16_t AutomaticFullRange = 33;    // automatic, scanning the full range
}  // namespace train_mode

// RunState.CustomVesselMode: the kind of custom vessel list in use.
namespace custom_vessels {
inline constexpr std::int16_t None = 0;
inline constexpr std::int16_t Single = 1;
inline constexpr std::int16_t Series = 2;              // the anion vessels follow the SAC entry
inline constexpr std::int16_t SingleGivenVolumes = 3;  // single vessels with predefined resin volumes
inline constexpr std::int16_t SeriesGivenVolumes = 4;  // series with predefined resin volumes
constexpr bool HasGivenVolumes(int mode) { return mode >= SingleGivenVolumes; }
}  // namespace custom_vessels

// RunState.VesselSelect: how the vessels of a custom vessel list are chosen.
namespace vessel_select {
inline constexpr std::int16_t None = 0;
inline constexpr std::int16_t Automatic = 1;   // the scan picks the vessels from the list
inline constexpr std::int16_t FineTuning = 2;  // manual fine tuning of the selection
}  // namespace vessel_select

// PlantConfig.MbRegenMode: the regeneration of a mixed bed.
namespace mb_regen {
inline constexpr std::int16_t SeparateDownflow = 0;      // cation and anion downflow, separately
inline constexpr std::int16_t SeparateCationUpflow = 1;  // cation upflow, anion downflow, separately
inline constexpr std::int16_t Simultaneous = 2;          // cation upflow and anion downflow at once
inline constexpr std::int16_t NoRegeneration = 3;
}  // namespace mb_regen

// RegenInput.RinseMode.
namespace rinse {
inline constexpr std::int16_t ToWaste = 0;
inline constexpr std::int16_t Recycled = 1;
}  // namespace rinse

// PlantConfig.ScavengerPos: where the organic scavenger stands (always in front in process 14).
namespace scavenger {
inline constexpr std::int16_t None = 0;
inline constexpr std::int16_t InFront = 1;    // in front of the demineralisation line
inline constexpr std::int16_t BehindWac = 2;  // behind the WAC
constexpr bool IsPlaced(int pos) { return pos > None; }
}  // namespace scavenger

// PlantInput.DegasifierPos.
namespace degasifier {
inline constexpr std::int16_t BeforeSac = 0;
inline constexpr std::int16_t BeforeWba = 1;
inline constexpr std::int16_t BeforeSba = 2;  // before the SBA or after the WBA
inline constexpr std::int16_t None = 3;       // no degasifier
}  // namespace degasifier

// PlantConfig.PolisherResin: the position of the entry in the polishing SAC list, or 10 plus the
// position in the ready-to-use mixed-bed list.
namespace polisher_resin {
inline constexpr std::int16_t FirstSac = 0;  // the first entry of the SAC list
constexpr std::int16_t SacEntry(int position) { return static_cast<std::int16_t>(FirstSac + position); }
inline constexpr std::int16_t ReadyToUse = 10;  // the first ready-to-use mixed bed
constexpr std::int16_t ReadyEntry(int position) { return static_cast<std::int16_t>(ReadyToUse + position); }
inline constexpr std::int16_t ReadyMixed = ReadyEntry(0);     // delivered as mixed resins
inline constexpr std::int16_t ReadyMixed2 = ReadyEntry(1);    // the second one delivered mixed
inline constexpr std::int16_t CustomMixture = ReadyEntry(2);  // the two components delivered apart
// A bed delivered as one ready-to-use mixture.
constexpr bool IsReadyMixture(int code) { return code == ReadyMixed || code == ReadyMixed2; }
}  // namespace polisher_resin

// RegenInput.RegenWater: the water that dilutes and displaces the brine, or, in condensate
// polishing and boron removal, the regeneration water.
namespace regen_water {
inline constexpr std::int16_t Raw = 0;  // filtered raw water
inline constexpr std::int16_t Softened = 1;
inline constexpr std::int16_t Condensate = 0;
inline constexpr std::int16_t Demineralised = 1;
inline constexpr std::int16_t Other = 2;
}  // namespace regen_water

// SilicaRisk of the regeneration records: the risk of silica precipitating on the WBA.
namespace silica_risk {
inline constexpr std::int16_t None = 0;
inline constexpr std::int16_t AskStepwise = 1;  // two vessels: a stepwise caustic regeneration is offered
inline constexpr std::int16_t TwoSteps = 2;     // WBA and SBA in one vessel: the caustic goes in two steps
}  // namespace silica_risk

// TypeSBA of an SBA resin model: the strong-base type.
namespace sba_type {
inline constexpr std::int16_t Unset = 0;
inline constexpr std::int16_t Type1 = 1;
inline constexpr std::int16_t Type2 = 2;
}  // namespace sba_type

// OptimumPanel of the train designs: how the assisted trial window opens.
namespace optimum_panel {
inline constexpr std::int16_t Unset = 0;
inline constexpr std::int16_t Plain = 1;
inline constexpr std::int16_t Wide = 2;  // wide, with its optimum frame
}  // namespace optimum_panel

// The answers ScanMemo keeps during an automatic vessel scan (SacLeak, Organics, Silica, NaohSilica).
namespace scan_memo {
inline constexpr std::int16_t None = 0;       // nothing remembered
inline constexpr std::int16_t Corrected = 1;  // corrected, or the level raised until the target was met
inline constexpr std::int16_t AtLimit = 2;    // the highest level was not enough
inline constexpr std::int16_t Declined = 3;   // the engineer declined the correction
}  // namespace scan_memo

// The buttons of the navigation window (CmdNavig index; the Navigate menu mirrors most).
namespace nav {
inline constexpr int FeedWater = 0;
inline constexpr int Layout = 1;
inline constexpr int PlantCapacity = 2;
inline constexpr int TreatedWater = 3;
inline constexpr int RegenParameters = 4;
inline constexpr int ResinSelection = 5;
inline constexpr int PolishingStage = 6;
inline constexpr int ExistingPlant = 7;
inline constexpr int PlantDiagram = 8;
inline constexpr int PerformanceResults = 9;
inline constexpr int MechanicalResults = 10;
inline constexpr int RegenFlowSheet = 11;
inline constexpr int HohBalance = 12;
inline constexpr int PolishingResults = 13;
inline constexpr int PolishingRegenFlowSheet = 14;
inline constexpr int CalculateSame = 15;
inline constexpr int Calculate = 16;
inline constexpr int DifferentFeedWater = 17;
inline constexpr int ModifyRegeneration = 18;
inline constexpr int ChangeDiameters = 19;
inline constexpr int FineTuneVolumes = 20;
inline constexpr int MixedBedRatio = 21;
inline constexpr int DesignBvh = 22;
inline constexpr int CustomVesselTuning = 23;
inline constexpr int EditSavedResults = 24;
}  // namespace nav

}  // namespace plz::core
