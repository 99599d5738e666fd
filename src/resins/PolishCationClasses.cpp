/*
 * Turns one row of constants per resin into a working polisher model: a shared class computes the
 * figures and the eight concrete classes only bind it to their row. Control runs from a list entry
 * to a class name, then from the name to a new model, whose constructor fills identity and price
 * and may write warning flags. Later queries combine the row with the unit factors and the plant
 * and run state, and store nothing. The rows, the name list and the factory table must agree on
 * class names and order.
 */
#include "resins/PolishCationClasses.h"

#include <array>
#include <utility>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "resins/CationRules.h"

namespace plz::resins {

using core::CheckedDiv;
using core::CheckedExp;
using core::CheckedLog;
using PolishClassData = polish::ClassData;

namespace {

// The initialisers are positional and follow polish::ClassData, so a value slipped in shifts all
// those after it. Here 14 and 19 are the price records, 1 and 1 the form-offer values, then come
// a, b and m of the gradient. Figures are metric and are converted when asked for.
const PolishClassData kOrvK1pOLish{"OrvK1pOLish", "Orvane K1", "Orvane", "K1", 14,  19, 1,    1,    1.1786, -0.6403, 1,
                                   1.08,          1000,        1900,     100,  100, 50, 13.5, false};
// Same a and b as kOrvK1pOLish; m = 0.9 makes the gradient 10 per cent lower at equal velocity.
const PolishClassData kOrvK2Polish{"OrvK2Polish", "Orvane K2", "Orvane", "K2", 24,  29,  1,  1,  1.1786, -0.6403,
                                   0.9,           1.07,        1000,     2000, 100, 100, 50, 15, false};
const PolishClassData kOrvKMpoLish{"OrvKMpoLish", "Orvane KM", "Orvane", "KM", 34,  39, 1,  1,    1.08, 0.0968, 1,
                                   0.965,         800,         1600,     100,  100, 50, 12, false};
// Without a list entry this class cannot come out of PolishCationClassForEntry; it is created by
// its class name.
const PolishClassData kTKG1poLish{"TKG1poLish", nullptr, "",   "KG-1", 274, 279, 1,    1,    1.155, -0.4643, 1,
                                  1.08,         1000,    1900, 100,    100, 40,  13.5, false};
const PolishClassData kTKG2polish{"TKG2polish", "Tarvon KG-2", "",   "KG-2", 254, 259, 1,  1,  1.155, -0.4643,
                                  0.85,         1.07,          1000, 2000,   100, 100, 40, 15, false};
// The two zeros are values that get written to the form-offer records, unlike kNoRecord, which
// skips the write.
const PolishClassData kPel710KpoLish{"Pel710KpoLish",
                                     "Pellion 710K",
                                     "Pellion",
                                     "710K",
                                     89,
                                     89,
                                     0,
                                     0,
                                     1.2631,
                                     -1.076,
                                     1,
                                     1.08,
                                     1000,
                                     2000,
                                     120,
                                     150,
                                     50,
                                     15,
                                     false};
// Sold in the hydrogen form only: its one price record serves both form choices.
const PolishClassData kPel640Kpolish{"Pel640Kpolish",
                                     "Pellion 640K",
                                     "Pellion",
                                     "640K",
                                     94,
                                     94,
                                     0,
                                     0,
                                     1.08,
                                     0.0968,
                                     1,
                                     1.06,
                                     1000,
                                     2200,
                                     120,
                                     150,
                                     50,
                                     15,
                                     false};
// The one row with wac set. Its swelling of 0 is never returned, because f_Swelling takes the
// capacity branch first.
const PolishClassData kTWK4poLish{
    "TWK4poLish", nullptr, "",  "WK-4", 4,  4,   polish::kNoRecord, polish::kNoRecord, 1.2847, -0.6298, 1, 0, 1200,
    3200,         100,     100, 40,     11, true};

// A className in these rows must also stand in kPolishCationNames, or a name found from a list
// entry would create nothing.
constexpr std::array<const PolishClassData*, 8> kPolishCationClasses{&kOrvK1pOLish,   &kOrvK2Polish, &kOrvKMpoLish,
                                                                     &kTKG1poLish,    &kTKG2polish,  &kPel710KpoLish,
                                                                     &kPel640Kpolish, &kTWK4poLish};
// Position i must mean the same class here and in kMake below. A swap compiles and then builds the
// wrong resin under a valid name.
constexpr std::array<std::string_view, 8> kPolishCationNames{"OrvK1pOLish",   "OrvK2Polish", "OrvKMpoLish",
                                                             "TKG1poLish",    "TKG2polish",  "Pel710KpoLish",
                                                             "Pel640Kpolish", "TWK4poLish"};

// A constructor has no address, so this gives each class a plain function of one signature that a
// table can hold.
template <class T>
std::unique_ptr<PolishCationResinModel> Make(ResinEnv env) {
  return std::make_unique<T>(std::move(env));
}

}  // namespace

// ---------------------------------------------------------------- creation

PolishCationModel::PolishCationModel(ResinEnv env, const polish::ClassData& data)
    : PolishCationResinModel(std::move(env)), data_(data) {
  // data_ is already bound here. It is a reference, so the row must outlive the model; the rows
  // above have static storage.
  GradeResin = data_.gradeResin;
  NameResin = data_.nameResin;
  // The two records are tested separately, so a class can write one and leave the other as it
  // stands.
  if (data_.sodiumOffered != polish::kNoRecord) WriteWarnFlag(core::StoWarn::SacSodiumFormOffered, data_.sodiumOffered);
  if (data_.polishSodiumOffered != polish::kNoRecord) {
    WriteWarnFlag(core::StoWarn::PolishSacSodiumFormOffered, data_.polishSodiumOffered);
  }
  // Chosen once, at creation: a later change of CationHForm does not reach an existing model.
  // OrvK1pOLish gets 14 with the flag set and 19 with any other value.
  PriceWAC = State().PlantConfig.CationHForm == core::FlagTrue ? data_.priceH : data_.priceNa;
}

// ---------------------------------------------------------------- operations

double PolishCationModel::f_DpMB(double VeloPoLish) const {
  // The fit is in m/h, so the unit factor is divided out first. The expression equals m * e^b *
  // v^a and needs a positive velocity. For OrvK1pOLish at 30 m/h: 1.1786 * 3.401 - 0.6403 = 3.368,
  // and exp gives about 29 kPa per metre.
  const double v = CheckedDiv(VeloPoLish, Units().Velocity);
  return CheckedExp(data_.dpA * CheckedLog(v) + data_.dpB) * data_.dpM;
}

double PolishCationModel::f_Swelling() const {
  // f_Cap_PoLish includes the capacity unit factor, so dividing by it makes the swelling the same
  // in both unit systems. For TWK4poLish: 1 + 1200 * 0.00026 = 1.312.
  if (data_.wac) return 1 + f_Cap_PoLish() * 0.00026 / Units().Capacity;
  return data_.swelling;
}

// Rounding comes after the conversion, so the rounded figure is the one in the user's unit.
double PolishCationModel::f_Displct() const { return core::RoundHalfUp(2.0 * Units().BedVolumes, 1); }

double PolishCationModel::f_Rinse() const { return core::RoundHalfUp(10.0 * Units().BedVolumes, 1); }

double PolishCationModel::f_Cap_PoLish() const { return data_.capacity * Units().Capacity; }

double PolishCationModel::f_CapTot() const { return data_.capTot * Units().Capacity; }

double PolishCationModel::f_MaxDpMB() const {
  // The process code is looked up at each call. Pel710KpoLish answers 150 kPa in condensate
  // polishing and 120 otherwise, before conversion.
  const bool condensate = State().RunState.ProcessCode == core::process::CondensatePolishing;
  return (condensate ? data_.maxDpCondensate : data_.maxDp) * Units().Pressure;
}

double PolishCationModel::f_Bvh_PoLish() const { return data_.bvh * Units().SpecificFlow; }

double PolishCationModel::f_RegLevSAC_PoLish() const {
  // The imperial figures are whole numbers close to the metric ones (100 g/l is about 6.2 lb/ft3,
  // given as 6). Multiplying the result by Units().RegenLevel would convert it twice. Any acid
  // other than HCl takes the higher figure.
  const bool metric = core::IsSet(Units().Metric);
  const bool hcl = Hcl();
  if (data_.wac) return metric ? (hcl ? 60 : 80) : (hcl ? 4 : 5);
  return metric ? (hcl ? 100 : 150) : (hcl ? 6 : 9);
}

// Unlike the recommended level, both bounds are metric figures that do need the unit factor. They
// depend on the acid alone and are the same for all eight classes.
double PolishCationModel::f_RegLevSAC_Min() const { return (Hcl() ? 60.0 : 80.0) * Units().RegenLevel; }

double PolishCationModel::f_RegLevSAC_Max() const { return (Hcl() ? 250.0 : 350.0) * Units().RegenLevel; }

double PolishCationModel::f_BackWashMB() const { return data_.backWash * Units().Velocity; }

double PolishCationModel::f_VelHOH() const { return 4.0 * Units().Velocity; }

double PolishCationModel::f_InertDepth(double VesselDia) const {
  const auto& config = State().PlantConfig;
  const std::int16_t s = config.CationRegenSys;
  // The three flags are positional and at most one is true; Strativ and Ufd share the first. Any
  // other regeneration system passes three false flags.
  return rules::InertLayerDepth(VesselDia, Units(), s == core::regen::Strativ || s == core::regen::Ufd,
                                s == core::regen::PackedBed, s == core::regen::AirBlock, config.CationInert);
}

// ---------------------------------------------------------------- classes

OrvK1pOLish::OrvK1pOLish(ResinEnv env) : PolishCationModel(std::move(env), kOrvK1pOLish) {}
OrvK2Polish::OrvK2Polish(ResinEnv env) : PolishCationModel(std::move(env), kOrvK2Polish) {}
OrvKMpoLish::OrvKMpoLish(ResinEnv env) : PolishCationModel(std::move(env), kOrvKMpoLish) {}
TKG1poLish::TKG1poLish(ResinEnv env) : PolishCationModel(std::move(env), kTKG1poLish) {}
TKG2polish::TKG2polish(ResinEnv env) : PolishCationModel(std::move(env), kTKG2polish) {}
Pel710KpoLish::Pel710KpoLish(ResinEnv env) : PolishCationModel(std::move(env), kPel710KpoLish) {}
Pel640Kpolish::Pel640Kpolish(ResinEnv env) : PolishCationModel(std::move(env), kPel640Kpolish) {}
// Constructor bodies stay empty: a class differs from its siblings only by the row it passes on.
TWK4poLish::TWK4poLish(ResinEnv env) : PolishCationModel(std::move(env), kTWK4poLish) {}

std::span<const std::string_view> PolishCationClassNames() { return kPolishCationNames; }

std::string_view PolishCationClassForEntry(std::string_view listEntry) {
  for (const PolishClassData* c : kPolishCationClasses) {
    // The null test must come first, since a string_view cannot be compared with a null pointer.
    // The match is exact, including case.
    if (c->listEntry != nullptr && listEntry == c->listEntry) return c->className;
  }
  return {};
}

std::unique_ptr<PolishCationResinModel> CreatePolishCationModel(std::string_view className, ResinEnv env) {
  using Factory = std::unique_ptr<PolishCationResinModel> (*)(ResinEnv);
  // Same order as kPolishCationNames, whose index selects the entry.
  static constexpr std::array<Factory, 8> kMake{Make<OrvK1pOLish>,   Make<OrvK2Polish>, Make<OrvKMpoLish>,
                                                Make<TKG1poLish>,    Make<TKG2polish>,  Make<Pel710KpoLish>,
                                                Make<Pel640Kpolish>, Make<TWK4poLish>};
  for (std::size_t i = 0; i < kPolishCationNames.size(); ++i) {
    // env is moved only on a match, just before returning, so it is never used after the move.
    if (kPolishCationNames[i] == className) return kMake[i](std::move(env));
  }
  return nullptr;
}

}  // namespace plz::resins
