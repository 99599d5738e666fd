#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QLabel>

#include "core/StoreRecords.h"
#include "qtui/QtBackend.h"
#include "qtui/QtProgramFixture.h"
#include "ui/Controls.h"

namespace {

namespace R = plz::core::StoRegVa;

class PerformanceResultsScreenTest : public plz::test::QtProgramFixture {
 protected:
  // The overview's Next, as the engineer clicks it: the performance results, drawn.
  plz::results::Frm_ResultDesiGn& ShowFromOverview() {
    app.Shell().Main().Show();
    program.Results().ShowResultOverview();
    program.Results().Overview().CmdNext.UserClick();
    backend.Refresh();
    QApplication::processEvents();
    return program.DesignResults().Performance();
  }
  // [WAC]-[SAC], degasifier, [WBA]-[SBA] with the figures of its calculation.
  void SetDeminDesign() {
    app.State().FeedWater.Silica = 10;
    SetDeminLine();
    plz::design::DesignRecords& r = app.Records();
    r.CationTrainDesign = {};
    r.CationTrainDesign.WacIonicLoad = 2.0;
    r.CationTrainDesign.SacIonicLoad = 1.2;
    r.CationTrainDesign.WacRunCapacity = 1500;
    r.CationTrainDesign.SacOperatingCapacity = 1000;
    r.CationTrainDesign.AcidAmount = 300;
    r.CationTrainDesign.RegenRatio = 110;
    r.CationTrainDesign.ResinLoading = 1250;
    r.AnionTrainDesign.WbaIonicLoad = 2.0;
    r.AnionTrainDesign.SbaIonicLoad = 1.0;
    r.AnionTrainDesign.SbaOperatingCapacity = 550;
    r.AnionTrainDesign.WbaOrganicLoad = 0.7;
    r.AnionTrainDesign.SbaOrganicLoad = 0.3;
    r.AnionTrainDesign.CausticAmount = 160;
    r.AnionTrainDesign.RegenRatio = 130;
  }
};

// [WAC]-[SAC], degasifier, [WBA]-[SBA]: the overview's Next shows the performance results drawn.
TEST_F(PerformanceResultsScreenTest, DemineralisationTrainIsDrawn) {
  SetDeminDesign();
  plz::results::Frm_ResultDesiGn& w = ShowFromOverview();
  ASSERT_TRUE(w.IsShown());
  EXPECT_EQ(w.Cell(0), "2,000");
  EXPECT_EQ(w.Cell(78), "Strativ");
  ASSERT_TRUE(SaveWindow(w, "performance-results.png"));
}

// The same, with the window prepared while the engineer reads the overview: Next takes the window
// built then, and every caption shows this calculation's figures and visibility.
TEST_F(PerformanceResultsScreenTest, PreparedWhileTheOverviewIsReadItShowsThisCalculationsFigures) {
  SetDeminDesign();
  app.Shell().Main().Show();
  program.Results().ShowResultOverview();
  // The flow stopped: while it runs, windows are prepared only between its steps, when a window
  // takes less than a step (see WindowRefreshTest).
  program.Results().Overview().Timer1.SetEnabled(false);
  backend.Refresh();
  for (int pass = 0; pass < 20 && backend.Preparing(); ++pass) QApplication::processEvents();
  ASSERT_FALSE(backend.Preparing());
  plz::results::Frm_ResultDesiGn& w = program.DesignResults().Performance();
  ASSERT_FALSE(w.Loaded()) << "prepared, not loaded";
  program.Results().Overview().CmdNext.UserClick();
  backend.Refresh();
  QApplication::processEvents();
  ASSERT_TRUE(w.IsShown());
  QWidget* window = backend.WindowOf(w);
  ASSERT_NE(window, nullptr);
  int compared = 0;
  for (plz::ui::Control* c : w.Controls()) {
    auto* label = dynamic_cast<plz::ui::Label*>(c);
    if (label == nullptr || label->Caption().find('&') != std::string::npos) continue;
    auto* shown = qobject_cast<QLabel*>(backend.WidgetOf(*c));
    ASSERT_NE(shown, nullptr) << c->FullName();
    EXPECT_EQ(shown->text().toStdString(), label->Caption()) << c->FullName();
    bool visible = label->Visible();
    for (const plz::ui::Control* box = c->Common().Container; box != nullptr; box = box->Common().Container) {
      visible = visible && box->Common().Visible;
    }
    EXPECT_EQ(shown->isVisibleTo(window), visible) << c->FullName();
    ++compared;
  }
  EXPECT_GT(compared, 0);
  // The screen shows what the window draws anew: the pixels its controls kept from the
  // preparation's drawing are theirs.
  auto* surface = window->findChild<QWidget*>(QString::fromStdString(w.Name() + ".client"));
  ASSERT_NE(surface, nullptr);
  QBackingStore* store = surface->window()->backingStore();
  ASSERT_TRUE(store != nullptr && store->paintDevice()->devType() == QInternal::Image);
  const QImage onScreen = static_cast<const QImage*>(store->paintDevice())
                              ->copy(QRect(surface->mapTo(surface->window(), QPoint(0, 0)), surface->size()))
                              .convertToFormat(QImage::Format_RGB32);
  const QImage drawnAnew = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(onScreen == drawnAnew) << "the first frame is the window's own";
  ASSERT_TRUE(SaveWindow(w, "performance-results-prepared.png"));
}

// A retrofit from fixtures of the evaluation records: the run times blink, cation red and anion
// blue; the window is drawn with the cells lit.
TEST_F(PerformanceResultsScreenTest, ExistingPlantRunTimesAreHighlighted) {
  plz::core::DesignState& s = app.State();
  s.RunState.ProcessCode = 1;
  s.RunState.DesignType = 3;
  s.PlantConfig.CationLayout = 3;
  s.PlantConfig.AnionLayout = 6;
  s.PlantConfig.CationRegenSys = 1;
  s.PlantConfig.AnionRegenSys = 1;
  s.PlantConfig.WacRegenSys = 1;
  s.PlantConfig.WbaRegenSys = 3;
  s.PlantInput.DegasifierPos = plz::core::degasifier::BeforeWba;
  s.FeedWater.Silica = 10;
  LoadDeminResins();
  const std::pair<std::int16_t, double> regen[] = {
      {R::GrossFlowRate, 52.5},           {R::WacNetThroughputExisting, 1000}, {R::SacNetThroughputExisting, 990},
      {R::WbaNetThroughputExisting, 980}, {R::SbaNetThroughputExisting, 970},  {R::WacRegenIntervalExisting, 21},
      {R::SacRegenIntervalExisting, 22},  {R::WbaRegenIntervalExisting, 23},   {R::SbaRegenIntervalExisting, 24},
      {R::SacNetFlowExisting, 51},        {R::WacNetFlowExisting, 52},         {R::SbaNetFlowExisting, 49},
      {R::WbaNetFlowExisting, 48}};
  for (auto [record, value] : regen) app.Stores().WriteRegenValue(record, value);
  plz::design::DesignRecords& r = app.Records();
  r.ResinVolumesRvp.WacVolume = 2.0;
  r.ResinVolumesRvp.SacVolume = 3.0;
  r.ResinVolumesRvp.WbaVolume = 1.6;
  r.ResinVolumesRvp.WbaSepVolume = 1.1;
  r.ResinVolumesRvp.SbaVolume = 2.4;
  r.CationTrainRvp.Throughput = 1100;
  r.CationTrainRvp.WacIonicLoad = 2.0;
  r.CationTrainRvp.SacIonicLoad = 1.2;
  r.CationTrainRvp.AcidAmount = 300;
  r.CationTrainRvp.ResinLoading = 1250;
  r.CationTrainRvp.RegenRatio = 110;
  r.AnionTrainRvp.Throughput = 1020;
  r.AnionTrainRvp.WbaIonicLoad = 2.0;
  r.AnionTrainRvp.SbaIonicLoad = 1.0;
  r.AnionTrainRvp.WbaRunCapacity = 950;
  r.AnionTrainRvp.SbaOperatingCapacity = 550;
  r.AnionTrainRvp.WbaOrganicLoad = 0.7;
  r.AnionTrainRvp.SbaOrganicLoad = 0.3;
  r.AnionTrainRvp.CausticAmount = 160;
  r.AnionTrainRvp.ResinLoading = 1150;
  r.AnionTrainRvp.RegenRatio = 130;

  plz::results::Frm_ResultDesiGn& w = ShowFromOverview();
  ASSERT_TRUE(w.IsShown());
  EXPECT_EQ(w.Label16(30).BackColor(), plz::ui::Rgb(255, 0, 0));
  EXPECT_EQ(w.Label16(99).BackColor(), plz::ui::Rgb(0, 0, 255));
  ASSERT_TRUE(SaveWindow(w, "performance-existing.png"));
}

}  // namespace
