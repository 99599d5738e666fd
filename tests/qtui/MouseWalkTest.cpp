#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "qtui/Dialogs.h"
#include "qtui/QtProgram.h"
#include "qtui/QtProgramFixture.h"
#include "ui/Controls.h"

namespace plz::test {
namespace {

class MouseWalkTest : public QtProgramFixture {
 protected:
  // One thing the engineer does: click a control at its centre, click a list entry, or click a
  // box and type into it. Each waits until its control is drawn.
  struct Step {
    std::string Form, Control;
    int Index = -1;
    int Entry = -1;    // a list entry to click
    std::string Text;  // typed after the click
    std::string Shot;  // a screenshot of the window before the click
  };
  static Step Click(std::string form, std::string control, int index = -1, std::string shot = "") {
    return Step{std::move(form), std::move(control), index, -1, "", std::move(shot)};
  }
  static Step Pick(std::string form, std::string control, int entry, std::string shot = "") {
    return Step{std::move(form), std::move(control), -1, entry, "", std::move(shot)};
  }
  static Step Type(std::string form, std::string control, int index, std::string text) {
    return Step{std::move(form), std::move(control), index, -1, std::move(text), ""};
  }

  // The widget that a click at `w`'s point `at` reaches, and that point in its coordinates.
  static void MouseAt(QWidget* w, QPoint at) {
    QWidget* top = w->window();
    const QPoint p = w->mapTo(top, at);
    QWidget* hit = top->childAt(p);
    if (hit == nullptr) hit = top;
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(top, p));
  }

  // Whether the step's control is drawn now; then does it.
  bool Do(const Step& s) {
    ui::Form* f = app.Ui().FindForm(s.Form);
    if (f == nullptr || !f->IsShown()) return false;
    ui::Control* c = f->Find(s.Control, s.Index);
    if (c == nullptr) return false;
    backend.Refresh();
    QWidget* w = backend.WidgetOf(*c);
    if (w == nullptr || !w->isVisible() || !w->isEnabled()) return false;
    if (!s.Shot.empty()) SaveWindow(*f, s.Shot);
    if (s.Entry >= 0) {
      auto* list = qobject_cast<QListWidget*>(w);
      if (list == nullptr || list->count() <= s.Entry) return false;
      const QRect r = list->visualItemRect(list->item(s.Entry));
      MouseAt(list->viewport(), r.center());
    } else {
      MouseAt(w, w->rect().center());
      if (!s.Text.empty()) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focus ? focus : w, QString::fromStdString(s.Text));
      }
    }
    return true;
  }

  // Runs the steps; a message box is answered Yes (else OK) by a click on its button. Steps go
  // on inside the nested loops of modal windows.
  void Walk(const std::vector<Step>& steps, std::string& reached) {
    size_t next = 0;
    int waited = 0;
    auto* tick = new QTimer(qApp);
    tick->setInterval(40);
    QObject::connect(tick, &QTimer::timeout, tick, [&] {
      if (QWidget* m = QApplication::activeModalWidget(); m && m->isVisible()) {
        if (auto* box = qobject_cast<qtui::MessageDialog*>(m)) {
          QPushButton* yes = box->ButtonFor(ui::mb::Yes);
          QPushButton* button = yes != nullptr ? yes : box->ButtonFor(ui::mb::OK);
          if (button != nullptr) MouseAt(button, button->rect().center());
          return;
        }
      }
      if (next >= steps.size()) {
        tick->stop();
        QCoreApplication::exit(0);
        return;
      }
      const Step& s = steps[next];
      ++next;  // before the click: a modal window runs the next steps from inside it
      if (!Do(s)) {
        --next;
        if (++waited > 400) {
          tick->stop();
          QCoreApplication::exit(2);
        }
        return;
      }
      waited = 0;
      reached = s.Form + "." + s.Control;
    });
    tick->start();
    QTimer::singleShot(240000, [] { QCoreApplication::exit(3); });
    EXPECT_EQ(QApplication::exec(), 0) << "stopped before "
                                       << (next < steps.size() ? steps[next].Form + "." + steps[next].Control
                                                               : "the end");
  }
};

// The engineer designs a demineralisation line with a mixed-bed polisher with the mouse only
// (typing the values into the boxes they click): every button and list on the way is reached by
// a click at its centre, and the walk ends on the polishing results.
TEST_F(MouseWalkTest, ADemineralisationLineWithAMixedBedPolisherByMouse) {
  QMainWindow* main = qtui::CreateMainWindow(app);
  ASSERT_NE(main, nullptr);
  const char* L = "Frm_ChoiceLaYout";
  const std::vector<Step> walk = {
      Type("frm_ProjReFerenCe", "Text1", 0, "A. Martin"),
      Type("frm_ProjReFerenCe", "Text1", 3, "Make-up water, line 1"),
      Click("frm_ProjReFerenCe", "CmdContinue", -1, "walk-reference.png"),
      Click("frm_ProjReFerenCe", "CmdContinue", -1, "walk-design-type.png"),
      Type("Frm_FeedWaTer", "TxtWater", 0, "3"),
      Type("Frm_FeedWaTer", "TxtWater", 1, "1"),
      Type("Frm_FeedWaTer", "TxtWater", 2, "1"),
      Type("Frm_FeedWaTer", "TxtWater", 6, "3"),
      Type("Frm_FeedWaTer", "TxtWater", 8, "1"),
      Type("Frm_FeedWaTer", "TxtWater", 11, "1"),
      Type("Frm_FeedWaTer", "Text4", -1, "River intake"),
      Click("Frm_FeedWaTer", "CmdNext", -1, "walk-feed-water.png"),
      Type("Frm_FeedWaTer", "TxtWater", 15, "10"),
      Type("Frm_FeedWaTer", "TxtWater", 16, "7.5"),
      Type("Frm_FeedWaTer", "TxtWater", 18, "15"),
      Click("Frm_FeedWaTer", "CmdContinue", -1, "walk-feed-water-2.png"),
      Pick(L, "LstSysCat", 4, "walk-layout.png"),
      Pick(L, "LstVesCat", 3),
      Pick(L, "LstSysAn", 4),
      Pick(L, "LstVesAn", 3),
      Click(L, "CmdPolish"),
      Pick(L, "LstPolish", 1, "walk-layout-polishing.png"),
      Click(L, "CmdContinue", -1, "walk-layout-chosen.png"),
      Type("Frm_PlantParam", "ValPlant", 0, "100"),
      Type("Frm_PlantParam", "ValPlant", 1, "2"),
      Type("Frm_PlantParam", "ValPlant", 2, "1"),
      Type("Frm_PlantParam", "ValPlant", 3, "12"),
      Click("Frm_PlantParam", "CmdContinue", -1, "walk-plant.png"),
      Type("Frm_ExWaterQuality", "Text1", 0, "1"),
      Type("Frm_ExWaterQuality", "Text1", 1, "5"),
      Type("Frm_ExWaterQuality", "Text1", 2, "0.05"),
      Type("Frm_ExWaterQuality", "Text1", 3, "0.1"),
      Click("Frm_ExWaterQuality", "CmdNext", -1, "walk-quality.png"),
      Type("Frm_ExWaterQuality", "Text5", 0, "100"),
      Type("Frm_ExWaterQuality", "Text5", 3, "1"),
      Type("Frm_ExWaterQuality", "Text5", 7, "0.1"),
      Type("Frm_ExWaterQuality", "Text5", 8, "0.01"),
      Click("Frm_ExWaterQuality", "CmdNext", -1, "walk-quality-polishing.png"),
      Click("Frm_ReGenPaRam", "CmdContinue", -1, "walk-regeneration.png"),
      Click("Frm_ChoiCeReSin", "CmdContinue", -1, "walk-resins.png"),
      Pick("Frm_ChoicePolish", "LstSAC", 0),
      Click("Frm_ChoicePolish", "CmdContinue", -1, "walk-polishing-resins.png"),
      Click("Frm_InPutParam", "CmdBulb", -1, "walk-design-parameters.png"),
      Click("Frm_InPutParam", "Command1"),
      Click("Frm_InPutParam", "CmdBulb"),
      Click("Frm_InPutParam", "Command1"),
      Click("Frm_ReSultShow", "CmdNext", -1, "walk-overview.png"),
      Click("Frm_ResultDesiGn", "CmdNext", -1, "walk-performance.png"),
      Click("Frm_ReSultSize", "CmdNext", -1, "walk-mechanical.png"),
      Click("Frm_ReSultReg", "CmdNext", -1, "walk-regeneration-sheet.png"),
      Click("Frm_ResultNeuTral", "CmdNext", -1, "walk-summary.png"),
      Click("Frm_WarNingReMinder", "CmdOK"),
      Click("Frm_ReSultMB", "CmdNext", -1, "walk-polishing-results.png"),
  };
  std::string reached;
  QTimer::singleShot(0, [&] {
    backend.Dispatch([&] { app.Shell().Welcome().UserKey(ui::key::Return); });
    if (app.Project().QuickSelection().Loaded()) app.Project().QuickSelection().Hide();
    backend.Dispatch([&] { ControlOf(app.Ui(), "Frm_MaiN", "MnuDemin").UserClick(); });
  });
  Walk(walk, reached);
  EXPECT_EQ(reached, "Frm_ReSultMB.CmdNext");
  main->grab().save(ArtifactFile("walk-end-main.png"));
}

}  // namespace
}  // namespace plz::test
