#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <functional>
#include <string>

#include "core/NumberText.h"
#include "qtui/GeometryCheck.h"
#include "qtui/QtProgramFixture.h"
#include "support/TempFolder.h"
#include "water/DefaultWaterFile.h"
#include "water/Water.h"

namespace {

class DefaultWaterListScreenTest : public plz::test::QtProgramFixture {
 protected:
  // The placement faults of the list window as `arrange` leaves it, shown.
  std::string FaultsOf(const std::function<void(plz::water::Frm_DefWaTerList&)>& arrange, const std::string& shot,
                       const std::function<void()>& look = {}) {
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
    if (look) look();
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

// Deleting lists the engineer's own waters at the top, readable, above the shipped ones.
TEST_F(DefaultWaterListScreenTest, TheDeleteLayoutShowsTheEngineersOwnWaters) {
  app.Shell().Main().Show();
  plz::water::StoredWater own;
  own.Name = "Well 3";
  own.Category = "Custom";
  plz::test::WriteFileBytes(app.State().RunState.StartFolder / "Well 3.dfo",
                            plz::water::StoredWaterText(own, plz::core::SeparatorsFor('.')));
  plz::water::Frm_DefWaTerList& list = program.Water().DefaultWaterList();
  std::vector<std::string> shown;
  EXPECT_EQ(FaultsOf(
                [&](plz::water::Frm_DefWaTerList& l) {
                  l.Label14.SetCaption("Delete");
                  l.CmdDel.SetVisible(true);
                  l.CmdOk.SetVisible(false);
                  l.SetCaption("Delete Default water file");
                },
                "default-water-list-delete.png",
                [&] {
                  auto* own = qobject_cast<QListWidget*>(backend.WidgetOf(list.List2));
                  ASSERT_NE(own, nullptr);
                  EXPECT_TRUE(own->isVisible());
                  for (int k = 0; k < own->count(); ++k) {
                    const QRect row = own->visualItemRect(own->item(k));
                    if (own->viewport()->rect().contains(row)) shown.push_back(own->item(k)->text().toStdString());
                  }
                }),
            "");
  EXPECT_EQ(shown, std::vector<std::string>{"Well 3"});
}

}  // namespace
