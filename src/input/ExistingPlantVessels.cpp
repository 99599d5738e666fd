// The standard-vessel panel of the existing-plant description: the engineer picks one entry of
// the chosen custom vessel list per vessel of the layout, and each Ok copies it into the next
// vessel column.
#include <filesystem>
#include <optional>
#include <vector>

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/VesselListFile.h"
#include "input/Frm_FeedDaTaRvp.h"

namespace plz::input {

namespace {

constexpr const char* kKinds[] = {"WAC", "LBC", "SAC", "WBA", "LBA", "SBA", "WBA"};
// More entries than any list holds: the filling stops there.
constexpr int kMaxEntries = 5000;

std::optional<core::VesselListFile> ListFile(const core::DesignState& state, const ExistingPlantHooks& hooks) {
  const std::string name = hooks.VesselListName ? hooks.VesselListName() : std::string();
  const auto path =
      core::VesselListFile::PathFor(state.RunState.StartFolder, name, core::IsSet(state.UnitSystem.Metric));
  if (!path) return std::nullopt;
  return core::VesselListFile(*path);
}

// The columns in the order the vessels are picked: the cation vessels, then the anion vessels
// from the first (the separate WBA of anion layout 6) to the last.
constexpr int kPickOrder[] = {0, 1, 2, 6, 3, 4, 5};

bool IsAnionColumn(int k) { return k >= 3; }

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
  for (int k : kPickOrder) {
    if (TxtDia(k).Enabled() && TxtDia(k).Showing() && TxtDia(k).Text().empty()) {
      Label11.SetCaption(kKinds[k]);
      return;
    }
  }
}

std::vector<int> Frm_FeedDaTaRvp::PickColumns() const {
  std::vector<int> columns;
  for (int k : kPickOrder) {
    if (Frame1(k).Enabled() && TxtDia(k).Showing()) columns.push_back(k);
  }
  return columns;
}

// Each Ok fills the next vessel column that the arrangement shows; a series entry fills its
// cation column and the next anion column.
void Frm_FeedDaTaRvp::CmdOkStdEq_Click() {
  CmdClear.SetVisible(true);
  Frame3.SetVisible(true);
  const std::vector<int> columns = PickColumns();
  VesselsToPick = static_cast<std::int16_t>(columns.size());
  auto done = [&](int k) { return PickDone[static_cast<std::size_t>(k)]; };
  PickColumn = columns.empty() ? 5 : static_cast<std::int16_t>(columns.back());
  for (int k : columns) {
    if (!done(k)) {
      PickColumn = static_cast<std::int16_t>(k);
      break;
    }
  }
  core::SkipOnFailure(Skips(), [&] { ApplyStandardVessel(); });
  const int mode = state_.RunState.CustomVesselMode;
  if (mode == core::custom_vessels::SingleGivenVolumes || mode == core::custom_vessels::SeriesGivenVolumes) {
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
  const bool pair = core::IsSeriesCode(first.TypeCode);
  const core::ListVessel second = pair ? read(r + core::VesselListFile::VesselRecords) : core::ListVessel{};
  auto ticks = [&](int k, int t, bool series) {
    if (t == (series ? 12 : 2) || t == (series ? 13 : 3)) Check1(k).SetValue(1);
    if (t == (series ? 13 : 3)) Check2(k).SetValue(1);
  };
  auto mark = [&](int k) {
    if (!PickDone[static_cast<std::size_t>(k)]) ++VesselsPicked;
    PickDone[static_cast<std::size_t>(k)] = true;
  };
  if (pair && IsAnionColumn(PickColumn)) {
    // No cation column is left to take the pair's cation vessel.
    fill(PickColumn, second, false);
    ticks(PickColumn, second.TypeCode, true);
    mark(PickColumn);
  } else {
    fill(PickColumn, first, true);
    if (!pair) ticks(PickColumn, first.TypeCode, false);
    mark(PickColumn);
    if (pair) {
      for (int k : PickColumns()) {
        if (!IsAnionColumn(k) || PickDone[static_cast<std::size_t>(k)]) continue;
        fill(k, second, false);
        ticks(k, second.TypeCode, true);
        mark(k);
        break;
      }
    }
  }
  if (VesselsPicked > VesselsToPick) VesselsPicked = VesselsToPick;
  ShowNextVesselToPick();
  if (VesselsPicked == VesselsToPick) Frame2.SetVisible(false);
}

}  // namespace plz::input
