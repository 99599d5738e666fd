#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// The shared records of a design: run state, unit system, plant configuration and the inputs
// gathered from the input windows. Plain data; the application object owns one DesignState.
// Booleans hold -1 for true and 0 for false (Flag); codes are 16-bit; quantities 64-bit;
// unit factors 32-bit.

namespace plz::core {

using Flag = std::int16_t;
inline constexpr Flag FlagTrue = -1;
inline constexpr Flag FlagFalse = 0;
constexpr Flag ToFlag(bool value) { return value ? FlagTrue : FlagFalse; }
constexpr bool IsSet(Flag value) { return value != 0; }

struct RunState {
  std::int16_t ProcessCode = 0;  // 1 demineralisation ... 19 perchlorate removal
  std::string ProcessTitle;
  std::int16_t DesignType = 0;  // 1 NPD, 2 EPE, 3 EPR, 4 NPDc
  std::filesystem::path StartFolder;
  std::string ProjectsFolder;  // "plz" for the default folder below the start folder, else a path
  std::string Version;         // "major.minor.revision"
  char DecimalSeparator = '.';
  double PriceCoefficient = 0;  // from the default table at start-up
  float RegLevelMin = 0;        // last limits of CheckRegenLevelRange
  float RegLevelMax = 0;
  std::int16_t Discard = 0;           // last value written by WriteWarnFlag
  std::int16_t BusyMode = 0;          // below 1 while printing
  std::int16_t CustomVesselMode = 0;  // 0 no custom vessels, 2 vessel series
  std::int16_t VesselSelect = 0;      // 1 automatic scan, 2 manual fine tuning; also the PickSmallestOfFive winner
  std::string ActiveForm;             // name of the window activated last
  Flag SnapshotSaved = FlagFalse;
  Flag Unlocked = FlagFalse;
  Flag ChangeWater = FlagFalse;
  Flag ResultsShown = FlagFalse;
  Flag EditSavedResults = FlagFalse;
  Flag ProgramUnload = FlagFalse;
  Flag AskDesignParams = FlagFalse;
  Flag KeepSameData = FlagFalse;  // a re-run with the same design parameters answers from the stores
  Flag CalcRunning = FlagFalse;
  Flag ExistingInfoGiven = FlagFalse;
  Flag InputsUnloaded = FlagFalse;
  Flag ProjectSaved = FlagFalse;
  Flag ScanDone = FlagFalse;
};

// Conversion factors from metric to the engineer's units: 1 in metric units unless noted.
struct UnitSystem {
  Flag Metric = FlagTrue;
  float RegenLevel = 1;      // g/l to lb/ft3
  float Capacity = 1;        // eq/l to kgr/ft3 as CaCO3
  float Velocity = 1;        // m/h to gpm/ft2
  float SpecificFlow = 1;    // BV/h to gpm/ft3
  float BedVolumes = 1;      // BV to US gal/ft3
  float Pressure = 1;        // kPa to psi
  float Length = 1;          // m to ft
  float LengthMm = 1;        // mm to ft
  float MmToInch = 1;        // mm to inch
  float InchToFt = 1;        // inch to ft
  float ResinVolume = 1000;  // m3 to litres in metric, 1 in US units
  float Concentration = 1;   // meq/l to grains per US gallon as CaCO3
  float Organics = 1;        // divisor of organics figures in US units
  float WaterVolume = 1;     // m3 to US gal
  float LitreToFt3 = 1;
  float Ft3ToM3 = 1;
  float FlowRate = 1;  // m3/h to US gpm
  float FlowRateAux = 1;
  float KiloUs = 1;          // US quantities into thousands
  float MinutesUs = 1;       // 60 in US units
  float MinutesMetric = 60;  // 60 in metric, 1 in US units
  float Mass = 1;            // kg per lb
  float Area = 1;            // m2 to ft2
  float AreaLoad = 1;        // kg/m2 to lb/ft2
};

// Recomputes every factor from Metric.
void SetUnitFactors(UnitSystem& units);

struct PlantConfig {
  std::int16_t CationLayout = 0;
  std::int16_t AnionLayout = 0;
  std::int16_t PolishLayout = 0;
  std::int16_t CationRegenSys = 0;
  std::int16_t AnionRegenSys = 0;
  std::int16_t WacRegenSys = 0;
  std::int16_t WbaRegenSys = 0;
  std::int16_t CationInert = 0;
  std::int16_t AnionInert = 0;
  std::int16_t ScavengerPos = 0;
  std::int16_t AcidType = 0;     // 0 HCl, 1 H2SO4 constant, 2 H2SO4 stepwise
  std::int16_t CausticTemp = 0;  // 15, 35 or 50
  std::int16_t MbRegenMode = 0;
  std::int16_t PolisherResin = 0;
  double InertBufferDepth = 0;
  Flag ReadyToUse = FlagFalse;
  Flag ResinsBuilt = FlagFalse;
  Flag CationHForm = FlagFalse;
  Flag AnionOhForm = FlagFalse;
  Flag PolishHForm = FlagFalse;
  Flag PolishOhForm = FlagFalse;
};

// Concentrations in meq/l times UnitSystem.Concentration.
struct FeedWater {
  std::string Name;
  double Calcium = 0;
  double Magnesium = 0;
  double Sodium = 0;
  double Potassium = 0;
  double OtherCations = 0;
  double TotalCations = 0;
  double Chloride = 0;
  double Nitrate = 0;
  double Sulfate = 0;
  double OtherAnions = 0;
  double StrongAnions = 0;
  double TotalAnions = 0;
  double MAlkalinity = 0;
  double PAlkalinity = 0;
  double SodiumPct = 0;
  double AlkalinityPct = 0;
  double MagnesiumPct = 0;
  double Silica = 0;   // mg/l SiO2
  double FreeCo2 = 0;  // mg/l
  double Ph = 0;
  double TempC = 0;
  double TempF = 0;
  double OrganicsPolar = 0;     // mg/l as KMnO4
  double OrganicsNonPolar = 0;  // mg/l as KMnO4
  double Suspended = 0;         // mg/l
  double PlatingCations = 0;
  double PlatingWeakAnions = 0;
  double PlatingStrongAnions = 0;
};

struct PlantInput {
  double NetFlow = 0;
  double TotalFlow = 0;
  double Lines = 0;
  double LinesInService = 0;
  double RunTime = 0;  // hours between regenerations
  double RunTarget = 0;
  std::int16_t DegasifierPos = 0;  // 0 before SAC, 1 before WBA, 2 before SBA, 3 none
  double ResidualCo2 = 0;
  double CondenserLeakTds = 0;
  double CondenserLeakFlow = 0;  // 99999: the leak was given as an average TDS
  double PolishRunSac = 0;
  double PolishRunMb = 0;
  double PolishRunLeak = 0;
  // The run time in case of condenser leak as entered on the polishing choice; PolishRunLeak
  // holds the run the evaluation on given vessels found, so that a repeated run starts again
  // from what was entered.
  double PolishRunLeakEntered = 0;
  double PolishMaxFlow = 0;
};

struct TreatedWaterSpec {
  double AvgConductivity = 0;
  double EndConductivity = 0;
  double AvgSilica = 0;
  double EndSilica = 0;
  double PolishConductivity = 0;
  double PolishSilica = 0;
  double HardnessLeak = 0;
  double EndHardnessPct = 0;
};

struct RegenInput {
  std::int16_t RinseMode = 0;           // 0 to waste, 1 recycled
  std::int16_t RegenMode = 0;           // 0 simultaneous, 1 separate
  std::int16_t CationCompactWater = 0;  // 0 filtered raw, 1 demineralised, 2 decationised
  std::int16_t AnionCompactWater = 0;   // 0 decationised, 1 demineralised
  std::int16_t Neutralisation = 0;      // 0 required, 1 not required
  std::int16_t RegenWater = 0;
  double RegenWaterTemp = 0;
  float RegenWaterTdsCation = 0;
  float RegenWaterTdsAnion = 0;
  double HclConc = 0;  // % w/w
  double H2so4Conc = 0;
  double NaohConc = 0;
  double NaclConc = 0;
  double RegenTempC = 0;
  double RegenTempF = 0;
  double AcidStrength = 0;  // g/l
  double NaohStrength = 0;
  double NaclStrength = 0;
};

// One entry of the currency file.
struct CurrencyState {
  std::int16_t Selected = 0;
  std::string Name;  // 20 characters, blank-padded
  std::string Unit;  // 10 characters, blank-padded
  double Rate = 0;   // units per US dollar
};

struct VesselScan {
  std::int16_t Entry = 0;
  std::int16_t WacEntry = 0;
  std::int16_t SacEntry = 0;
  std::int16_t WbaEntry = 0;
  std::int16_t LayeredAnionEntry = 0;
  std::int16_t SbaEntry = 0;
  Flag ListFits = FlagFalse;
  std::string ListName;                 // chosen vessel list file, with ".smt" or ".sus"
  std::int16_t LayeredCationEntry = 0;  // the layered cation vessel (process 5)
};

struct ScanMemo {
  std::int16_t SacLeak = 0;
  std::int16_t Organics = 0;
  std::int16_t Silica = 0;
  std::int16_t NaohSilica = 0;
  Flag OrganicsWarned = FlagFalse;
  Flag LowLoadKept = FlagFalse;
};

struct CustomEdit {
  Flag DpLimits = FlagFalse;
  Flag Regen = FlagFalse;
  Flag Diameters = FlagFalse;
  Flag MbRatio = FlagFalse;
  Flag Other = FlagFalse;
  Flag Sizes = FlagFalse;
  Flag Design = FlagFalse;
  Flag Pending = FlagFalse;
  // The tuned volumes (custom-value records) and the chemical amounts kept with them
  // (regeneration records) of a project just opened: the first run gathers the windows again,
  // which clears them, and takes them back.
  std::vector<std::pair<std::int16_t, double>> ReopenedCustom;
  std::vector<std::pair<std::int16_t, double>> ReopenedRegen;
};

struct DesignResult {
  double FilteredLoad = 0;
};

struct SavedResult {
  std::string VolumeText;
  double RunTime = 0;
  // The vessel area of a single cation polisher as it was calculated (0: not kept), m² (ft²).
  double PolishVesselArea = 0;
  // The swelling of a single WAC polisher's model as the calculation left it (0: not kept).
  double PolishSwelling = 0;
  // The cleaning class of the filtered load that the open project's file keeps (-1: none kept).
  std::int16_t FilteredLoadClass = -1;
};

// Members carry the names of their records, so code reads as `state.RunState.ProcessCode`.
struct DesignState {
  core::RunState RunState;
  core::UnitSystem UnitSystem;
  core::PlantConfig PlantConfig;
  core::FeedWater FeedWater;
  core::PlantInput PlantInput;
  core::TreatedWaterSpec TreatedWaterSpec;
  core::RegenInput RegenInput;
  core::CurrencyState CurrencyState;
  core::VesselScan VesselScan;
  core::ScanMemo ScanMemo;
  core::CustomEdit CustomEdit;
  core::DesignResult DesignResult;
  core::SavedResult SavedResult;
};

}  // namespace plz::core
