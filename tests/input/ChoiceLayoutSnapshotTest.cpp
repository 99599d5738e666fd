#include <array>
#include <string>

#include "core/InputSections.h"
#include "input/ChoiceLayoutFixture.h"

namespace plz::input {
namespace {

using LayoutSnapshotTest = ChoiceLayoutFixture;

// The nine lists after a snapshot is written, the window unloaded and the snapshot restored:
// each selects what it selected before, and nothing where nothing was chosen, so that a hidden
// weak-vessel list the rules left empty does not come back on "Co-Current", and a lone WBA keeps
// the polishing stage chosen before it.
TEST_F(LayoutSnapshotTest, ARestoredWindowSelectsExactlyWhatWasChosen) {
  const struct {
    const char* Name;
    int CationSystem, CationVessel, AnionSystem, AnionVessel;
    int WeakCation, WeakAnion;  // what the rules leave in LstSysWAC and LstSysWBA
    int Polishing;              // chosen before the anion vessel
  } cases[] = {
      {"co-current, separate WAC and WBA", Sys::CoCurrent, CatVes::WacSac, Sys::CoCurrent, AnVes::WbaSba, -1, -1,
       Polish::None},
      {"packed bed, separate WAC and WBA", Sys::PackedBed, CatVes::WacSac, Sys::PackedBed, AnVes::WbaSba, 0, 0,
       Polish::None},
      {"counter-current single vessels", Sys::Strativ, CatVes::Sac, Sys::Strativ, AnVes::Sba, -1, -1, Polish::None},
      {"a lone WBA with a mixed bed behind it", Sys::CoCurrent, CatVes::WacSac, Sys::CoCurrent, AnVes::Wba, -1, -1,
       Polish::Mb},
      {"a lone WBA with a SAC-SBA polisher", Sys::CoCurrent, CatVes::Sac, Sys::CoCurrent, AnVes::Wba, -1, -1,
       Polish::SacSba},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Open();
    Click(w.LstSysCat, c.CationSystem);
    Click(w.LstVesCat, c.CationVessel);
    Click(w.LstSysAn, c.AnionSystem);
    if (c.Polishing != Polish::None) {
      w.CmdPolish.UserClick();  // the polishing frame shown over the anion column, and hidden again
      Click(w.LstPolish, c.Polishing);
      w.CmdPolish.UserClick();
    }
    Click(w.LstVesAn, c.AnionVessel);
    ASSERT_EQ(w.LstPolish.ListIndex(), c.Polishing);
    ASSERT_EQ(w.LstSysWAC.ListIndex(), c.WeakCation);
    ASSERT_EQ(w.LstSysWBA.ListIndex(), c.WeakAnion);
    ui::ListBox* lists[] = {&w.LstVesCat, &w.LstInCat,  &w.LstSysCat, &w.LstSysAn, &w.LstInAn,
                            &w.LstVesAn,  &w.LstPolish, &w.LstSysWAC, &w.LstSysWBA};
    std::array<int, 9> before{};
    for (size_t k = 0; k < before.size(); ++k) before[k] = lists[k]->ListIndex();
    core::SnapshotWriter out;
    w.WriteSnapshot(out);
    w.Unload();
    core::SnapshotReader in(out.Lines());
    w.RestoreSnapshot(in);
    for (size_t k = 0; k < before.size(); ++k) EXPECT_EQ(lists[k]->ListIndex(), before[k]) << lists[k]->Name();
    EXPECT_EQ(w.Choices().LstSysWAC.Selected.empty(), c.WeakCation < 0);
    w.Unload();
  }
}

}  // namespace
}  // namespace plz::input
