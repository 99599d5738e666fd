#include "shell/InputRoad.h"

#include <utility>

#include "core/Codes.h"
#include "core/DesignState.h"
#include "core/ProgramUnloadGuard.h"
#include "shell/FormNames.h"
#include "ui/Form.h"

namespace plz::shell {
namespace {

namespace f = form;

// A new regenerant makes the resin models stale: the resin selection is loaded afresh.
constexpr std::string_view kRegenCloses[] = {f::Frm_ChoiCeReSin};

// The steps of each road, the project reference first. Back is the step the window's Back button
// returns to for every plant of the process; a window whose Back also depends on the plant's
// choices names the other step itself.
// Demineralisation, dealkalisation with softening, RO permeate.
constexpr RoadStep kDeminSteps[] = {
    {f::frm_ProjReFerenCe, ""},
    {f::Frm_FeedWaTer, f::frm_ProjReFerenCe},
    {f::Frm_ChoiceLaYout, f::Frm_FeedWaTer},
    {f::Frm_PlantParam, f::Frm_ChoiceLaYout},
    {f::Frm_ExWaterQuality, f::Frm_PlantParam},
    {f::Frm_ReGenPaRam, f::Frm_ExWaterQuality, false, kRegenCloses},
    {f::Frm_ChoiCeReSin, f::Frm_ReGenPaRam, true},  // not for a working mixed bed
    {f::Frm_ChoicePolish, f::Frm_ChoiCeReSin, true},
};
constexpr RoadStep kDeminGivenSteps[] = {
    kDeminSteps[0], kDeminSteps[1], kDeminSteps[2],
    kDeminSteps[3], kDeminSteps[4], kDeminSteps[5],
    kDeminSteps[6], kDeminSteps[7], {f::Frm_FeedDaTaRvp, f::Frm_ChoiCeReSin},
};

// Softening on SAC: as demineralisation, the resin selection returning to the layout (to the
// treated water for a co-current regeneration, which the window decides).
constexpr RoadStep kSofteningSteps[] = {
    kDeminSteps[0],
    kDeminSteps[1],
    kDeminSteps[2],
    kDeminSteps[3],
    kDeminSteps[4],
    kDeminSteps[5],
    {f::Frm_ChoiCeReSin, f::Frm_ChoiceLaYout},
    kDeminSteps[7],
};
constexpr RoadStep kSofteningGivenSteps[] = {
    kSofteningSteps[0], kSofteningSteps[1], kSofteningSteps[2],
    kSofteningSteps[3], kSofteningSteps[4], kSofteningSteps[5],
    kSofteningSteps[6], kSofteningSteps[7], {f::Frm_FeedDaTaRvp, f::Frm_ChoiCeReSin},
};

// Dealkalisation on WAC or SBA, softening on WAC, brackish-water softening: no treated-water step.
constexpr RoadStep kDealkSteps[] = {
    {f::frm_ProjReFerenCe, ""},
    {f::Frm_FeedWaTer, f::frm_ProjReFerenCe},
    {f::Frm_ChoiceLaYout, f::Frm_FeedWaTer},
    {f::Frm_PlantParam, f::Frm_ChoiceLaYout},
    {f::Frm_ReGenPaRam, f::Frm_ChoiceLaYout, false, kRegenCloses},
    {f::Frm_ChoiCeReSin, f::Frm_ReGenPaRam},
    {f::Frm_ChoicePolish, f::Frm_ChoiCeReSin, true},
};
constexpr RoadStep kDealkGivenSteps[] = {
    kDealkSteps[0], kDealkSteps[1], kDealkSteps[2], kDealkSteps[3],
    kDealkSteps[4], kDealkSteps[5], kDealkSteps[6], {f::Frm_FeedDaTaRvp, f::Frm_ChoiCeReSin},
};

// Nitrate removal: as dealkalisation, the regeneration step returning to the plant capacity.
constexpr RoadStep kNitrateSteps[] = {
    kDealkSteps[0],
    kDealkSteps[1],
    kDealkSteps[2],
    kDealkSteps[3],
    {f::Frm_ReGenPaRam, f::Frm_PlantParam, false, kRegenCloses},
    kDealkSteps[5],
    kDealkSteps[6],
};
constexpr RoadStep kNitrateGivenSteps[] = {
    kNitrateSteps[0], kNitrateSteps[1], kNitrateSteps[2], kNitrateSteps[3],
    kNitrateSteps[4], kNitrateSteps[5], kNitrateSteps[6], {f::Frm_FeedDaTaRvp, f::Frm_ChoiCeReSin},
};

// Electro-plating rinse water: the plating window in place of the feed water. The make-up water's
// analysis, when there is one, follows it in the feed-water window, whose Back returns to the
// reference.
constexpr RoadStep kPlatingSteps[] = {
    {f::frm_ProjReFerenCe, ""},
    {f::Frm_Eplating, f::frm_ProjReFerenCe},
    {f::Frm_FeedWaTer, f::frm_ProjReFerenCe, true},
    {f::Frm_ChoiceLaYout, f::Frm_Eplating},
    kDealkSteps[3],
    kDealkSteps[4],
    kDealkSteps[5],
    kDealkSteps[6],
};
constexpr RoadStep kPlatingGivenSteps[] = {
    kPlatingSteps[0], kPlatingSteps[1], kPlatingSteps[2],
    kPlatingSteps[3], kPlatingSteps[4], kPlatingSteps[5],
    kPlatingSteps[6], kPlatingSteps[7], {f::Frm_FeedDaTaRvp, f::Frm_ChoiCeReSin},
};

// Condensate polishing: the condensate analysis, the polishing stage at the end. The condensate
// analysis goes on to the plant capacity; the layout is reached from the navigation only.
constexpr RoadStep kCondensateSteps[] = {
    {f::frm_ProjReFerenCe, ""},
    {f::Frm_CondAnaL, f::frm_ProjReFerenCe},
    {f::Frm_ChoiceLaYout, f::Frm_CondAnaL, true},
    {f::Frm_PlantParam, f::Frm_CondAnaL},
    {f::Frm_ExWaterQuality, f::Frm_PlantParam},
    {f::Frm_ReGenPaRam, f::Frm_ExWaterQuality, false, kRegenCloses},
    {f::Frm_ChoicePolish, f::Frm_ReGenPaRam},
};
constexpr RoadStep kCondensateGivenSteps[] = {
    kCondensateSteps[0], kCondensateSteps[1], kCondensateSteps[2], kCondensateSteps[3],
    kCondensateSteps[4], kCondensateSteps[5], kCondensateSteps[6], {f::Frm_FeedDaTaRvp, f::Frm_ChoicePolish},
};

// DI-water polishing: the layout right after the reference; ready-to-use resins pass the
// regeneration step.
constexpr RoadStep kDiPolishSteps[] = {
    {f::frm_ProjReFerenCe, ""},
    {f::Frm_ChoiceLaYout, f::frm_ProjReFerenCe},
    {f::Frm_ExWaterQuality, f::Frm_ChoiceLaYout},
    {f::Frm_ReGenPaRam, f::Frm_ExWaterQuality, true, kRegenCloses},
    {f::Frm_ChoicePolish, f::Frm_ReGenPaRam},
};
constexpr RoadStep kDiPolishGivenSteps[] = {
    kDiPolishSteps[0], kDiPolishSteps[1], kDiPolishSteps[2],
    kDiPolishSteps[3], kDiPolishSteps[4], {f::Frm_FeedDaTaRvp, f::Frm_ChoicePolish},
};

// Organic scavenger: the plant capacity right after the feed water, then the resins.
constexpr RoadStep kScavengerSteps[] = {
    {f::frm_ProjReFerenCe, ""},
    {f::Frm_FeedWaTer, f::frm_ProjReFerenCe},
    {f::Frm_PlantParam, f::Frm_FeedWaTer},
    {f::Frm_ChoiCeReSin, f::Frm_PlantParam},
    {f::Frm_ChoicePolish, f::Frm_ChoiCeReSin, true},
};
constexpr RoadStep kScavengerGivenSteps[] = {
    kScavengerSteps[0], kScavengerSteps[1], kScavengerSteps[2],
    kScavengerSteps[3], kScavengerSteps[4], {f::Frm_FeedDaTaRvp, f::Frm_ChoiCeReSin},
};

// Boron removal: the regeneration step calculates.
constexpr RoadStep kBoronSteps[] = {
    {f::frm_ProjReFerenCe, ""},
    {f::Frm_FeedWaTer, f::frm_ProjReFerenCe},
    {f::Frm_PlantParam, f::Frm_FeedWaTer},
    {f::Frm_ReGenPaRam, f::Frm_PlantParam, false, kRegenCloses},
};

// The ultrapure-water loops: the plant capacity calculates.
constexpr RoadStep kUpwSteps[] = {
    {f::frm_ProjReFerenCe, ""},
    {f::Frm_PlantParam, f::frm_ProjReFerenCe},
};

// Arsenic and perchlorate removal: one window of their own.
constexpr RoadStep kAdsorberSteps[] = {
    {f::frm_ProjReFerenCe, ""},
    {f::Frm_AsPerchlo, f::frm_ProjReFerenCe},
};

namespace p = core::process;

constexpr Road kRoads[] = {
    {p::Demineralisation, false, kDeminSteps},
    {p::Demineralisation, true, kDeminGivenSteps},
    {p::Softening, false, kSofteningSteps},
    {p::Softening, true, kSofteningGivenSteps},
    {p::DealkalisationWac, false, kDealkSteps},
    {p::DealkalisationWac, true, kDealkGivenSteps},
    {p::DealkalisationSba, false, kDealkSteps},
    {p::DealkalisationSba, true, kDealkGivenSteps},
    {p::DealkalisationSoftening, false, kDeminSteps},
    {p::DealkalisationSoftening, true, kDeminGivenSteps},
    {p::CondensatePolishing, false, kCondensateSteps},
    {p::CondensatePolishing, true, kCondensateGivenSteps},
    {p::RoPermeate, false, kDeminSteps},
    {p::RoPermeate, true, kDeminGivenSteps},
    {p::NitrateRemoval, false, kNitrateSteps},
    {p::NitrateRemoval, true, kNitrateGivenSteps},
    {p::DiPolishing, false, kDiPolishSteps},
    {p::DiPolishing, true, kDiPolishGivenSteps},
    {p::SofteningWac, false, kDealkSteps},
    {p::SofteningWac, true, kDealkGivenSteps},
    {p::BrackishSoftening, false, kDealkSteps},
    {p::BrackishSoftening, true, kDealkGivenSteps},
    {p::PlatingRinse, false, kPlatingSteps},
    {p::PlatingRinse, true, kPlatingGivenSteps},
    {p::PlatingRinse2, false, kPlatingSteps},
    {p::PlatingRinse2, true, kPlatingGivenSteps},
    {p::OrganicScavenger, false, kScavengerSteps},
    {p::OrganicScavenger, true, kScavengerGivenSteps},
    {p::BoronRemoval, false, kBoronSteps},
    {p::BoronRemoval, true, kBoronSteps},
    {p::UpwFinalLoop, false, kUpwSteps},
    {p::UpwFinalLoop, true, kUpwSteps},
    {p::UpwSilicaBoron, false, kUpwSteps},
    {p::UpwSilicaBoron, true, kUpwSteps},
    {p::ArsenicRemoval, false, kAdsorberSteps},
    {p::ArsenicRemoval, true, kAdsorberSteps},
    {p::PerchlorateRemoval, false, kAdsorberSteps},
    {p::PerchlorateRemoval, true, kAdsorberSteps},
};

}  // namespace

std::span<const Road> AllRoads() { return kRoads; }

const Road* RoadOf(int process, int designType) {
  // Before a design type is chosen the steps lead on as for a new plant.
  const bool given = designType != core::design_type::None && designType != core::design_type::NewPlant;
  for (const Road& road : kRoads) {
    if (road.Process == process && road.GivenVessels == given) return &road;
  }
  return nullptr;
}

const RoadStep* StepOf(const Road& road, std::string_view form) {
  for (const RoadStep& step : road.Steps) {
    if (step.Form == form) return &step;
  }
  return nullptr;
}

std::string_view NextOf(const Road& road, std::string_view form) {
  for (std::size_t k = 0; k + 1 < road.Steps.size(); ++k) {
    if (road.Steps[k].Form == form) return road.Steps[k + 1].Form;
  }
  return {};
}

std::string_view BackOf(const Road& road, std::string_view form) {
  const RoadStep* step = StepOf(road, form);
  return step != nullptr ? step->Back : std::string_view();
}

void InputRoad::Register(std::string_view form, ui::Form& window, std::function<void()> enter) {
  steps_[std::string(form)] = Entry{&window, std::move(enter)};
}

bool InputRoad::Registered(std::string_view form) const { return Find(form) != nullptr; }

ui::Form* InputRoad::Window(std::string_view form) const {
  const Entry* entry = Find(form);
  return entry != nullptr ? entry->Window : nullptr;
}

const InputRoad::Entry* InputRoad::Find(std::string_view form) const {
  const auto it = steps_.find(form);
  return it != steps_.end() ? &it->second : nullptr;
}

void InputRoad::Show(std::string_view form) {
  const Entry* entry = Find(form);
  if (entry == nullptr) return;
  Remember(form);
  if (entry->Enter) {
    entry->Enter();
  } else {
    entry->Window->Show();
  }
}

void InputRoad::Load(std::string_view form) {
  const Entry* entry = Find(form);
  if (entry == nullptr) return;
  Remember(form);
  entry->Window->Load();
}

const Road* InputRoad::Current() const {
  return run_ != nullptr ? RoadOf(run_->ProcessCode, run_->DesignType) : nullptr;
}

const Road* InputRoad::RoadThrough(std::string_view form) const {
  const Road* road = Current();
  if (road != nullptr && StepOf(*road, form) != nullptr) return road;
  const int type = run_ != nullptr ? run_->DesignType : core::design_type::None;
  // The existing-plant window while no given vessels are chosen: as on the process's road for them.
  if (road != nullptr && !road->GivenVessels) {
    const Road* given = RoadOf(road->Process, core::design_type::Evaluation);
    if (given != nullptr && StepOf(*given, form) != nullptr) return given;
  }
  // A window the project's road does not pass (opened from the navigation after a save reloaded
  // it) leads on as on the demineralisation road, rather than nowhere.
  const Road* demin = RoadOf(core::process::Demineralisation, type);
  if (StepOf(*demin, form) != nullptr) return demin;
  // A window of one process's own (the condensate analysis, the plating window, the adsorbers) as
  // on the road of that process, for the same kind of design where it has one.
  for (const bool sameKind : {true, false}) {
    for (const Road& other : kRoads) {
      if ((!sameKind || other.GivenVessels == demin->GivenVessels) && StepOf(other, form) != nullptr) return &other;
    }
  }
  return demin;
}

void InputRoad::ShowNext(std::string_view from) { Show(NextFrom(from)); }

std::string_view InputRoad::NextFrom(std::string_view from) const { return NextOf(*RoadThrough(from), from); }

void InputRoad::ShowBack(std::string_view from) { Show(BackOf(*RoadThrough(from), from)); }

std::string_view InputRoad::BackFrom(std::string_view from) const { return BackOf(*RoadThrough(from), from); }

void InputRoad::CloseAfter(std::string_view from) {
  // A step closes the same windows on every road that passes it.
  const RoadStep* step = nullptr;
  for (const Road& road : kRoads) {
    if ((step = StepOf(road, from)) != nullptr) break;
  }
  if (step == nullptr || run_ == nullptr) return;
  for (std::string_view closed : step->Closes) {
    const Entry* entry = Find(closed);
    if (entry == nullptr) continue;
    const core::ProgramUnloadGuard unloading(*run_);
    entry->Window->Unload();
  }
}

void InputRoad::Remember(std::string_view form) {
  // A walk belongs to one road: another process or design type starts it afresh.
  const Road* road = Current();
  if (road != walkedRoad_) walked_.clear();
  walkedRoad_ = road;
  // The last steps only: a long session does not grow the list.
  if (walked_.size() >= kWalkedKept) walked_.erase(walked_.begin());
  walked_.emplace_back(form);
}

std::vector<std::string> InputRoad::TakeWalked() {
  // A walk recorded on another road (an earlier project's) is none of this project's.
  if (walkedRoad_ != Current()) walked_.clear();
  return std::exchange(walked_, {});
}

}  // namespace plz::shell
