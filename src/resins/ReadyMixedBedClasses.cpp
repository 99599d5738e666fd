/*
 * Builds the two ready-to-use mixed beds from constant rows, with one shared class doing the
 * arithmetic. A list entry leads to a class name and the name to a new model, which copies its
 * identity and price record from the row at creation. The queries then convert the row's metric
 * figures with the current unit factors or return fixed values.
 */
#include "resins/ReadyMixedBedClasses.h"

#include <array>
#include <utility>

#include "core/Checked.h"

namespace plz::resins {

using core::CheckedDiv;
using core::CheckedExp;
using core::CheckedLog;
using ReadyMbClassData = readymb::ClassData;

namespace {

// The trailing names are the cation and anion component classes, which a caller reaches through
// Data().
const ReadyMbClassData kMBOrvMZ{"MBOrvMZ", "Orvane MZ", "Orvane", "MZ", 134,        1.1297,    0.4175,
                                50,        40,          1250,     80,   "OrvK1CFR", "OrvN1CFR"};
const ReadyMbClassData kMBX5{"MBX5", "Tarvon MX-5", "", "MX-5",    129,      1.1587, 0.139, 40,
                             50,     1150,          60, "TKG1CFR", "TNG1CFR"};

constexpr std::array<const ReadyMbClassData*, 2> kReadyMbClasses{&kMBOrvMZ, &kMBX5};
// Must keep the order of kMake in CreateReadyMixedBedModel, which is indexed by position in this
// list.
constexpr std::array<std::string_view, 2> kReadyMbNames{"MBOrvMZ", "MBX5"};

template <class T>
std::unique_ptr<ReadyMixedBedResinModel> Make(ResinEnv env) {
  return std::make_unique<T>(std::move(env));
}

}  // namespace

ReadyMixedBedModel::ReadyMixedBedModel(ResinEnv env, const ReadyMbClassData& data)
    : ReadyMixedBedResinModel(std::move(env)), data_(data) {
  GradeResin = data_.gradeResin;
  NameResin = data_.nameResin;
  PriceMB = data_.priceMB;
}

double ReadyMixedBedModel::f_DpMB(double VeloPoLish) const {
  // Here b is subtracted, so the rows hold it as a positive number, whereas the cation polishers
  // add theirs. For MBOrvMZ at 40 m/h: 1.1297 * 3.689 - 0.4175 = 3.75, about 42.5 kPa per metre.
  return CheckedExp(data_.dpA * CheckedLog(CheckedDiv(VeloPoLish, Units().Velocity)) - data_.dpB);
}

double ReadyMixedBedModel::f_SwellingSAC() const { return 1.08; }

double ReadyMixedBedModel::f_SwellingSBA() const { return 1.2; }

double ReadyMixedBedModel::f_MaxDpMB() const { return 100.0 * Units().Pressure; }

double ReadyMixedBedModel::f_Bvh_PoLish() const { return data_.bvh * Units().SpecificFlow; }

double ReadyMixedBedModel::f_BvHmax() const { return data_.bvhMax * Units().SpecificFlow; }

double ReadyMixedBedModel::f_PropSACpolish() const { return data_.cationShare; }

double ReadyMixedBedModel::f_BaseCapSBA(double) const { return 500.0 * Units().Capacity; }

double ReadyMixedBedModel::f_BaseCapSAC(double) const { return data_.capSAC * Units().Capacity; }

double ReadyMixedBedModel::f_CapSBAtoSI(double, double) const { return 15.0 * Units().RegenLevel; }

double ReadyMixedBedModel::f_MaxOrgSBAMB() const { return 25; }

double ReadyMixedBedModel::f_OrgEffic(double TempMix) const {
  // Falls in a straight line with temperature: 20 gives about 10 per cent and 40 about 6.7.
  const double e = 13.333 - 0.1667 * TempMix;
  return e > 50 ? 50 : e;
}

MBOrvMZ::MBOrvMZ(ResinEnv env) : ReadyMixedBedModel(std::move(env), kMBOrvMZ) {}
MBX5::MBX5(ResinEnv env) : ReadyMixedBedModel(std::move(env), kMBX5) {}

std::span<const std::string_view> ReadyMixedBedClassNames() { return kReadyMbNames; }

std::string_view ReadyMixedBedClassForEntry(std::string_view listEntry) {
  for (const ReadyMbClassData* c : kReadyMbClasses) {
    // Needs a non-null listEntry in each row, as both rows have; a row without one would need a
    // null test first.
    if (listEntry == c->listEntry) return c->className;
  }
  return {};
}

std::unique_ptr<ReadyMixedBedResinModel> CreateReadyMixedBedModel(std::string_view className, ResinEnv env) {
  using Factory = std::unique_ptr<ReadyMixedBedResinModel> (*)(ResinEnv);
  static constexpr std::array<Factory, 2> kMake{Make<MBOrvMZ>, Make<MBX5>};
  for (std::size_t i = 0; i < kReadyMbNames.size(); ++i) {
    if (kReadyMbNames[i] == className) return kMake[i](std::move(env));
  }
  return nullptr;
}

}  // namespace plz::resins
