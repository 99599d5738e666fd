// The standard-vessel panel of the existing-plant description: the engineer picks one entry of
// the chosen custom vessel list per vessel of the layout, and each Ok copies it into the next
// vessel column.
#include <filesystem>
#include <optional>

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/VesselListFile.h"
#include "input/Frm_FeedDaTaRvp.h"

namespace plz::input {

namespace {

constexpr const char* kKinds[] = {"WAC", "LBC", "SAC", "WBA", "LBA", "SBA"};
// More entries than any list holds: the filling stops there.
constexpr int kMaxEntries = 5000;

std::optional<core::VesselListFile> ListFile(const core::DesignState& state, const ExistingPlantHooks& hooks) {
  const std::string name = hooks.VesselListName ? hooks.VesselListName() : std::string();
  const auto path =
      core::VesselListFile::PathFor(state.RunState.StartFolder, name, core::IsSet(state.UnitSystem.Metric));
  if (!path) return std::nullopt;
  return core::VesselListFile(*path);
}

int VesselsOf(int layout) {
  if (layout == 0) return 0;
  return layout == 1 || layout == 2 || layout == 4 || layout == 5 ? 1 : 2;
}

}  // namespace

void Frm_FeedDaTaRvp::FillStandardVesselCombo() {
  Combo1(1).Clear();
  Combo1(0).Clear();
  const std::optional<core::VesselListFile> list = ListFile(state_, hooks_);
  if (!list || !list->Exists()) return;
  int r = 1;
  for (int n = 0; n < kMaxEntries; ++n) {
    const core::ListVessel vessel = list->ReadVessel(r);
    if (!(vessel.Volume > 0)) break;
    Combo1(1).AddItem(std::to_string(r));
    Combo1(0).AddItem(core::DoubleText(vessel.Diameter, Separators()));
    r += core::IsSeriesCode(vessel.TypeCode) ? 2 * core::VesselListFile::VesselRecords
                                             : core::VesselListFile::VesselRecords;
  }
  if (Combo1(0).ListCount() > 0) Combo1(0).SetListIndex(0);
}

double Frm_FeedDaTaRvp::FindStandardVessel(int record) const {
  const std::optional<core::VesselListFile> list = ListFile(state_, hooks_);
  if (!list || !list->Exists() || record < 1) return 0;
  return list->ReadVessel(record).Volume;
}

void Frm_FeedDaTaRvp::ShowNextVesselToPick() {
  for (int k = 0; k <= 5; ++k) {
    if (TxtDia(k).Enabled() && TxtDia(k).Showing() && TxtDia(k).Text().empty()) {
      Label11.SetCaption(kKinds[k]);
      return;
    }
  }
}

void Frm_FeedDaTaRvp::CmdOkStdEq_Click() {
  const int cation = state_.PlantConfig.CationLayout;
  const int anion = state_.PlantConfig.AnionLayout;
  CmdClear.SetVisible(true);
  Frame3.SetVisible(true);
  VesselsToPick = static_cast<std::int16_t>(VesselsOf(cation) + VesselsOf(anion));
  auto done = [&](int k) { return PickDone[static_cast<std::size_t>(k)]; };
  auto in = [](int v, std::initializer_list<int> values) {
    for (int x : values) {
      if (x == v) return true;
    }
    return false;
  };
  if (!in(cation, {0, 2, 4, 5}) && !done(0)) {
    PickColumn = 0;
  } else if (in(cation, {4, 5}) && !done(1)) {
    PickColumn = 1;
  } else if (!in(cation, {0, 1, 4, 5}) && !done(2)) {
    PickColumn = 2;
  } else if (!in(anion, {2, 4, 5}) && !done(3)) {
    PickColumn = 3;
  } else if (in(anion, {4, 5}) && !done(4)) {
    PickColumn = 4;
  } else {
    PickColumn = 5;
  }
  core::SkipOnFailure(Skips(), [&] { ApplyStandardVessel(); });
  if (PickColumn <= 4) PickDone[static_cast<std::size_t>(PickColumn)] = true;
  const int mode = state_.RunState.CustomVesselMode;
  if (mode == 3 || mode == 4) {
    for (int k = 0; k < kColumns; ++k) {
      TxtCyl(k).SetText("");
      if (Wall(k) == 0) TxtWall(k).SetText("");
    }
  }
}

void Frm_FeedDaTaRvp::ApplyStandardVessel() {
  const std::optional<core::VesselListFile> list = ListFile(state_, hooks_);
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  const core::NumberSeparators seps = Separators();
  const int r = static_cast<int>(Num(Label13(1).Caption()));
  auto read = [&](int record) { return list && list->Exists() ? list->ReadVessel(record) : core::ListVessel{}; };
  auto plain = [&](double v) { return core::DoubleText(v, seps); };
  auto fill = [&](int p, const core::ListVessel& v, bool emptyNoWall) {
    double volume = v.Volume;
    if (!metric) volume = core::ParseNumber(core::Format(volume / 0.0353, "#,##0.00", seps), seps);
    TxtVol(p).SetText(plain(volume * state_.UnitSystem.ResinVolume));
    TxtDia(p).SetText(plain(v.Diameter));
    if (v.Wall > 0 || !emptyNoWall) {
      TxtWall(p).SetText(v.Wall > 0 ? plain(v.Wall) : std::string("0"));
    } else {
      TxtWall(p).SetText("");
    }
    LblArea(p).SetCaption(core::Format(v.Area, "#0.00", seps));
    TxtCyl(p).SetText(plain(v.Height));
  };
  const core::ListVessel first = read(r);
  fill(PickColumn, first, true);
  const bool pair = core::IsSeriesCode(first.TypeCode);
  if (pair) {
    const core::ListVessel second = read(r + core::VesselListFile::VesselRecords);
    fill(5, second, false);
    const int t = second.TypeCode;
    if (t == 12 || t == 13) Check1(5).SetValue(1);
    if (t == 13) Check2(5).SetValue(1);
  } else {
    const int t = first.TypeCode;
    if (t == 2 || t == 3) Check1(PickColumn).SetValue(1);
    if (t == 3) Check2(PickColumn).SetValue(1);
  }
  ++VesselsPicked;
  if (pair) VesselsPicked = VesselsToPick;
  ShowNextVesselToPick();
  if (VesselsPicked == VesselsToPick) Frame2.SetVisible(false);
}

}  // namespace plz::input
