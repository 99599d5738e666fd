#include "results/ModelMembers.h"

#include <optional>

#include "core/CalcError.h"
#include "resins/BoronResinModel.h"
#include "resins/MixedBedResinModel.h"
#include "resins/NitrateResinModel.h"
#include "resins/ReadyMixedBedResinModel.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/ScavengerResinModel.h"
#include "resins/SofteningResinModel.h"
#include "resins/UpwMixedBedResinModel.h"
#include "resins/WbaResinModel.h"

namespace plz::results::model {

namespace {

// The member read by `read` from the model of the first listed family that the slot holds;
// `read` answers nothing for a family without the member.
template <class R, class... Families, class Reader>
R Visit(const design::ResinSlot& slot, const char* member, Reader read) {
  if (slot.Empty()) throw core::CalcError("Object variable not set: the resin slot is empty");
  std::optional<R> value;
  auto tryOne = [&](auto* model) {
    if (!value && model) value = read(*model);
  };
  (tryOne(slot.As<Families>()), ...);
  if (!value) {
    throw core::CalcError(std::string("Object doesn't support this property or method: ") + member + " of " +
                          std::string(slot.ClassName()));
  }
  return *value;
}

template <class R, class Reader>
R Member(const design::ResinSlot& slot, const char* member, Reader read) {
  return Visit<R, resins::CationResinModel, resins::SacResinModel, resins::SofteningResinModel, resins::SbaResinModel,
               resins::NitrateResinModel, resins::WbaResinModel, resins::BoronResinModel, resins::ScavengerResinModel,
               resins::ReadyMixedBedResinModel, resins::UpwMixedBedResinModel, resins::MixedBedResinModel>(slot, member,
                                                                                                           read);
}

}  // namespace

std::string GradeResin(const design::ResinSlot& slot) {
  return Member<std::string>(slot, "GradeResin", [](const auto& m) -> std::optional<std::string> {
    if constexpr (requires { m.GradeResin; }) return m.GradeResin;
    return std::nullopt;
  });
}

std::string NameResin(const design::ResinSlot& slot) {
  return Member<std::string>(slot, "NameResin", [](const auto& m) -> std::optional<std::string> {
    if constexpr (requires { m.NameResin; }) return m.NameResin;
    return std::nullopt;
  });
}

double SwellinG(const design::ResinSlot& slot) {
  return Member<double>(slot, "SwellinG", [](const auto& m) -> std::optional<double> {
    if constexpr (requires { m.SwellinG; }) return m.SwellinG;
    return std::nullopt;
  });
}

double Swelling(const design::ResinSlot& slot) {
  return Member<double>(slot, "f_Swelling", [](const auto& m) -> std::optional<double> {
    if constexpr (requires { m.f_Swelling(); }) return m.f_Swelling();
    return std::nullopt;
  });
}

std::string NameCationMB(const design::ResinSlot& slot) {
  return Member<std::string>(slot, "NameCationMB", [](const auto& m) -> std::optional<std::string> {
    if constexpr (requires { m.NameCationMB; }) return m.NameCationMB;
    return std::nullopt;
  });
}

std::string NameAnionMB(const design::ResinSlot& slot) {
  return Member<std::string>(slot, "NameAnionMB", [](const auto& m) -> std::optional<std::string> {
    if constexpr (requires { m.NameAnionMB; }) return m.NameAnionMB;
    return std::nullopt;
  });
}

double SwellingSAC(const design::ResinSlot& slot) {
  return Member<double>(slot, "SwellingSAC", [](const auto& m) -> std::optional<double> {
    if constexpr (requires { m.SwellingSAC; }) return m.SwellingSAC;
    return std::nullopt;
  });
}

double SwellingSBA(const design::ResinSlot& slot) {
  return Member<double>(slot, "SwellingSBA", [](const auto& m) -> std::optional<double> {
    if constexpr (requires { m.SwellingSBA; }) return m.SwellingSBA;
    return std::nullopt;
  });
}

double NaLeak(const design::ResinSlot& slot) {
  return Member<double>(slot, "NaLeak", [](const auto& m) -> std::optional<double> {
    if constexpr (requires { m.NaLeak; }) return m.NaLeak;
    return std::nullopt;
  });
}

double LeakTH(const design::ResinSlot& slot) {
  return Member<double>(slot, "LeakTH", [](const auto& m) -> std::optional<double> {
    if constexpr (requires { m.LeakTH; }) return m.LeakTH;
    return std::nullopt;
  });
}

double LeakSBA(const design::ResinSlot& slot) {
  return Member<double>(slot, "LeakSBA", [](const auto& m) -> std::optional<double> {
    if constexpr (requires { m.LeakSBA; }) return m.LeakSBA;
    return std::nullopt;
  });
}

}  // namespace plz::results::model
