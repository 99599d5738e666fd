/*
 * Supplies bed, brine regeneration and organics figures for two scavenger resins through one
 * shared implementation that reads a constant record per resin. A list entry becomes a class name
 * in ScavengerClassForEntry, and CreateScavengerModel turns that name into a model bound to its
 * record. The formulas use metric numbers, and the Units() factors convert on the way in or out.
 */
#include "resins/ScavengerClasses.h"

#include <array>
#include <utility>

#include "core/Checked.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"

namespace plz::resins {

using core::CheckedDiv;
using core::CheckedExp;
using core::CheckedLog;
using core::CheckedPow;
using ScavengerClassData = scavenger::ClassData;

namespace {

// The initialisers are positional, so a value added or moved must follow the field order of
// ClassData exactly; swapping two neighbouring doubles would still compile.
const ScavengerClassData kOrvN7scav{"OrvN7scav", "Orvane N7", "Orvane", "N7", 74,   -2.40385e-5,
                                    0.042019,    1.05769,     11.5,     60,   1200, 8};
const ScavengerClassData kOrvNMscav{"OrvNMscav", "Orvane NM", "Orvane", "NM", 79, -0.0004, 0.25, -24, 15, 75, 1000, 7};

constexpr std::array<const ScavengerClassData*, 2> kScavengerClasses{&kOrvN7scav, &kOrvNMscav};
// Must keep the order of kMake in CreateScavengerModel, because the index found here picks the
// factory there.
constexpr std::array<std::string_view, 2> kScavengerNames{"OrvN7scav", "OrvNMscav"};

template <class T>
std::unique_ptr<ScavengerResinModel> Make(ResinEnv env) {
  return std::make_unique<T>(std::move(env));
}

}  // namespace

ScavengerModel::ScavengerModel(ResinEnv env, const ScavengerClassData& data)
    : ScavengerResinModel(std::move(env)), data_(data) {
  GradeResin = data_.gradeResin;
  NameResin = data_.nameResin;
  TypeSBA = core::sba_type::Type1;
  PriceSBA = data_.priceSBA;
  WriteWarnFlag(core::StoWarn::PolishSbaHydroxideFormOffered, 0);
}

double ScavengerModel::f_DpSBA(double VelSBA) const {
  // A power law written through logarithms, about 0.89 * v^1.1133; the velocity has to be above
  // zero for the logarithm to exist.
  return CheckedExp(1.1133 * CheckedLog(CheckedDiv(VelSBA, Units().Velocity)) - 0.1162);
}

double ScavengerModel::f_Swelling() const { return 1.0; }

double ScavengerModel::f_MaxDpSBA() const { return 50.0 * Units().Pressure; }

double ScavengerModel::f_CapTot() const { return data_.capTot * Units().Capacity; }

double ScavengerModel::f_BackWash() const { return data_.backWash * Units().Velocity; }

double ScavengerModel::f_Displct() const { return core::RoundHalfUp(2.5 * Units().BedVolumes, 1); }

double ScavengerModel::f_Rinse() const { return core::RoundHalfUp(10.0 * Units().BedVolumes, 1); }

double ScavengerModel::f_VelBrine() const { return 4.0 * Units().Velocity; }

double ScavengerModel::f_RegLevSBA_Min() const { return 200.0 * Units().RegenLevel; }

// Both limits carry the unit factor, whereas f_BaseCapSBA takes its argument in plain g/l, so in
// US units they can't be compared directly.
double ScavengerModel::f_RegLevSBA_Max() const { return 500.0 * Units().RegenLevel; }

double ScavengerModel::f_BaseCapSBA(double MyReg) const {
  const double c = core::Checked(data_.c2 * CheckedPow(MyReg, 2) + data_.c1 * MyReg + data_.c0);
  // The limit flattens the curve: for OrvN7scav 200 g/l gives 8.5, but 350 g/l works out at 12.8
  // and returns 11.5.
  return c > data_.capLimit ? data_.capLimit : c;
}

double ScavengerModel::f_OrgEffic() const { return data_.orgEffic; }

OrvN7scav::OrvN7scav(ResinEnv env) : ScavengerModel(std::move(env), kOrvN7scav) {}
OrvNMscav::OrvNMscav(ResinEnv env) : ScavengerModel(std::move(env), kOrvNMscav) {}

std::span<const std::string_view> ScavengerClassNames() { return kScavengerNames; }

std::string_view ScavengerClassForEntry(std::string_view listEntry) {
  for (const ScavengerClassData* c : kScavengerClasses) {
    if (listEntry == c->listEntry) return c->className;
  }
  // The empty name matches no class, so passing it on to CreateScavengerModel gives nullptr.
  return {};
}

std::unique_ptr<ScavengerResinModel> CreateScavengerModel(std::string_view className, ResinEnv env) {
  using Factory = std::unique_ptr<ScavengerResinModel> (*)(ResinEnv);
  static constexpr std::array<Factory, 2> kMake{Make<OrvN7scav>, Make<OrvNMscav>};
  for (std::size_t i = 0; i < kScavengerNames.size(); ++i) {
    if (kScavengerNames[i] == className) return kMake[i](std::move(env));
  }
  return nullptr;
}

}  // namespace plz::resins
