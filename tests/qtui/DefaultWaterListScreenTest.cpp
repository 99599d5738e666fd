#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <string>

#include "qtui/GeometryCheck.h"
#include "qtui/QtProgramFixture.h"
#include "water/Water.h"

namespace {

class DefaultWaterListScreenTest : public plz::test::QtProgramFixture {
 protected:
  // The placement faults of the list window as `arrange` leaves it, shown.
  std::string FaultsOf(const std::function<void(plz::water::Frm_DefWaTerList&)>& arrange, const std::string& shot) {
    plz::water::Frm_DefWaTerList& list = program.Water().DefaultWaterList();
    list.Load();
    arrange(list);
    list.Show();
    backend.Refresh();
    QApplication::processEvents();
    std::string faults;
    for (const std::string& f :
         plz::qtui::GeometryFaults(list, [&](const plz::ui::Control& c) { return backend.WidgetOf(c); }, {})) {
      faults += f + "\n";
    }
    EXPECT_TRUE(SaveWindow(list, shot));
    list.Unload();
    return faults;
  }
};

// The list window in each of its layouts keeps OK whole, clear of the help label, and every other
// control inside the window and apart: the custom-list layout and the download of the typical
// analyses widen the window, and the download shows its instructions in place of the sheet.
TEST_F(DefaultWaterListScreenTest, EveryLayoutShowsItsControlsWholeAndApart) {
  app.Shell().Main().Show();
  EXPECT_EQ(FaultsOf([](plz::water::Frm_DefWaTerList&) {}, "default-water-list.png"), "");
  EXPECT_EQ(FaultsOf([](plz::water::Frm_DefWaTerList& l) { l.CustomLayout(); }, "default-water-list-custom.png"), "");
  EXPECT_EQ(
      FaultsOf([](plz::water::Frm_DefWaTerList& l) { l.ArrangeForDownload(); }, "default-water-list-download.png"), "");
}

}  // namespace
