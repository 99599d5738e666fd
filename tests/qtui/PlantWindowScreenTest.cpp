#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Program.h"
#include "core/Codes.h"
#include "input/Frm_PlantParam.h"
#include "qtui/QtBackend.h"
#include "qtui/QtFixture.h"
#include "qtui/Screenshot.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

fs::path PlantShotFolder() {
  const char* dir = std::getenv("PLZ_ARTIFACT_DIR");
  fs::path p = (dir && *dir ? fs::path(dir) : fs::path(PLZ_BUILD_ARTIFACT_DIR)) / "plant";
  fs::create_directories(p);
  return p;
}

// The plant capacity window as drawn, in both unit systems.
class PlantWindowScreenTest : public plz::test::QtFixture {
 protected:
  plz::qtui::QtBackend& backend() { return static_cast<plz::qtui::QtBackend&>(program.App().Ui().TheBackend()); }

  plz::test::TempFolder tmp;
  plz::shell::ApplicationOptions options = [this] {
    plz::shell::ApplicationOptions o;
    o.StartFolder = tmp / "plenzo";
    if (const char* data = std::getenv("PLZ_DATA_DIR")) o.ShippedFolder = data;
    return o;
  }();
  plz::app::Program program{options, std::make_unique<plz::qtui::QtBackend>(tmp / "help")};
};

// The unit labels beside the boxes, on the window and in the degasifier frame, show the colour
// of what holds them right up to their edges: no grey box behind a unit.
TEST_F(PlantWindowScreenTest, UnitLabelsLieOnTheColourBehindThem) {
  for (const bool metric : {true, false}) {
    auto& state = program.App().State();
    state.UnitSystem.Metric = metric ? plz::core::FlagTrue : plz::core::FlagFalse;
    plz::core::SetUnitFactors(state.UnitSystem);
    state.RunState.ProcessCode = plz::core::process::Demineralisation;
    state.RunState.DesignType = plz::core::design_type::NewPlant;
    state.PlantConfig.CationLayout = 2;
    state.PlantConfig.AnionLayout = 2;
    program.App().Shell().Main().Show();
    auto* w = dynamic_cast<plz::input::Frm_PlantParam*>(program.App().Ui().FindForm("Frm_PlantParam"));
    ASSERT_NE(w, nullptr);
    w->Show();
    backend().Refresh();
    QApplication::processEvents();
    QWidget* window = backend().WindowOf(*w);
    ASSERT_NE(window, nullptr);
    const QImage shot = window->grab().toImage();
    const std::string name = metric ? "plant-window-metric.png" : "plant-window-us.png";
    ASSERT_TRUE(plz::test::SaveShot(shot, QString::fromStdString((PlantShotFolder() / name).string())));
    // On the window: its own colour; in a frame: the frame's.
    struct Unit {
      plz::ui::Label* label;
      bool inFrame;
    } units[] = {{&w->Label23(0), false}, {&w->Label23(1), false}, {&w->Label23(2), false}, {&w->Label20(1), true}};
    for (const Unit& u : units) {
      QWidget* label = backend().WidgetOf(*u.label);
      ASSERT_NE(label, nullptr) << u.label->FullName();
      ASSERT_NE(label->parentWidget(), nullptr);
      const QRgb expected =
          u.inFrame ? label->parentWidget()->palette().color(QPalette::Window).rgb() : qRgb(233, 226, 199);
      // Right of the short unit text and at the label's lower edge.
      for (const QPoint at : {QPoint(label->width() - 2, label->height() / 2), QPoint(2, label->height() - 2)}) {
        const QPoint p = label->mapTo(window, at);
        ASSERT_TRUE(shot.rect().contains(p)) << u.label->FullName();
        EXPECT_EQ(QColor(shot.pixel(p)).name().toStdString(), QColor(expected).name().toStdString())
            << u.label->FullName() << (metric ? " metric" : " US");
      }
    }
    state.RunState.ProgramUnload = plz::core::FlagTrue;
    w->Unload();
    state.RunState.ProgramUnload = plz::core::FlagFalse;
  }
}

}  // namespace
