/*
 * Supplies the hydraulic and silica figures of three polishing mixed beds that share one
 * implementation and differ only in a constant data record. A list entry is first resolved to a
 * class name, and the factory then turns that name into a model. Both lookups match exactly and
 * report an unknown text by an empty result.
 */
#include "resins/UpwMixedBedClasses.h"

#include <array>
#include <utility>

#include "core/Checked.h"
#include "resins/MixedBedClasses.h"

namespace plz::resins {

using core::CheckedDiv;
using core::CheckedExp;
using core::CheckedLog;
using UpwClassData = upw::ClassData;

namespace {

// The models keep a reference to these records, so they must outlive every model; static storage
// ensures that.
const UpwClassData kPelMZ3UPW{"PelMZ3UPW", "Tarvon Pellion MZ-3 UPW", "MZ-3 UPW", 1.2031, 1.0028, 60};
const UpwClassData kPelMZ600UPW{"PelMZ600UPW", "Tarvon Pellion MZ-600 UPW", "MZ-600 UPW", 1.2031, 1.0028, 60};
const UpwClassData kPelMZ480UPW{"PelMZ480UPW", "Tarvon Pellion MZ-480 UPW", "MZ-480 UPW", 1.199, 0.1906, 70};

constexpr std::array<const UpwClassData*, 3> kUpwClasses{&kPelMZ3UPW, &kPelMZ600UPW, &kPelMZ480UPW};
// The order must match kMake in the factory, which is indexed by position in this array.
constexpr std::array<std::string_view, 3> kUpwNames{"PelMZ3UPW", "PelMZ600UPW", "PelMZ480UPW"};

template <class T>
std::unique_ptr<UpwMixedBedResinModel> Make(ResinEnv env) {
  return std::make_unique<T>(std::move(env));
}

}  // namespace

UpwMixedBedModel::UpwMixedBedModel(ResinEnv env, const UpwClassData& data)
    : UpwMixedBedResinModel(std::move(env)), data_(data) {
  GradeResin = "Pellion";
  NameResin = data_.nameResin;
}

double UpwMixedBedModel::f_DpMB(double VeloPoLish) const {
  // The offset is subtracted: at 10 velocity units the first two records give about 5.9 and the
  // third about 13.1.
  return CheckedExp(data_.dpA * CheckedLog(CheckedDiv(VeloPoLish, Units().Velocity)) - data_.dpB);
}

double UpwMixedBedModel::f_MaxDpMB() const { return 100.0 * Units().Pressure; }

double UpwMixedBedModel::f_Bvh_PoLish() const { return data_.bvh * Units().SpecificFlow; }

double UpwMixedBedModel::f_BvHmax() const { return 80.0 * Units().SpecificFlow; }

double UpwMixedBedModel::f_CapSBAtoSI(double TempCelsius, double SiO2) const {
  // Converts microgram per litre to milligram per litre for the shared silica law.
  return mixedbed::SilicaCapacity(TempCelsius, SiO2 / 1000);
}

PelMZ3UPW::PelMZ3UPW(ResinEnv env) : UpwMixedBedModel(std::move(env), kPelMZ3UPW) {}
PelMZ600UPW::PelMZ600UPW(ResinEnv env) : UpwMixedBedModel(std::move(env), kPelMZ600UPW) {}
PelMZ480UPW::PelMZ480UPW(ResinEnv env) : UpwMixedBedModel(std::move(env), kPelMZ480UPW) {}

std::span<const std::string_view> UpwMixedBedClassNames() { return kUpwNames; }

std::string_view UpwMixedBedClassForEntry(std::string_view listEntry) {
  for (const UpwClassData* c : kUpwClasses) {
    if (listEntry == c->listEntry) return c->className;
  }
  return {};
}

std::unique_ptr<UpwMixedBedResinModel> CreateUpwMixedBedModel(std::string_view className, ResinEnv env) {
  using Factory = std::unique_ptr<UpwMixedBedResinModel> (*)(ResinEnv);
  static constexpr std::array<Factory, 3> kMake{Make<PelMZ3UPW>, Make<PelMZ600UPW>, Make<PelMZ480UPW>};
  for (std::size_t i = 0; i < kUpwNames.size(); ++i) {
    // The environment is moved only on the match, which returns at once.
    if (kUpwNames[i] == className) return kMake[i](std::move(env));
  }
  return nullptr;
}

}  // namespace plz::resins
