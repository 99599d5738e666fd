/*
 * Sets up a nitrate-removal design directly in the program's state, shows its regeneration window
 * and checks that the worksheet button is visible.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "core/Codes.h"
#include "qtui/QtProgramFixture.h"

namespace {

class ExportScreenTest : public plz::test::QtProgramFixture {};

// The regeneration flow sheet of a nitrate-removal design offers its ion-variation worksheet.
TEST_F(ExportScreenTest, TheNitrateFlowSheetShowsTheIonVariationButton) {
  plz::core::DesignState& s = app.State();
  s.RunState.ProcessCode = plz::core::process::NitrateRemoval;
  s.RunState.DesignType = plz::core::design_type::NewPlant;
  s.PlantConfig.AnionLayout = 2;
  s.PlantConfig.AnionRegenSys = plz::core::regen::CoFlow;
  app.Shell().Main().Show();
  plz::results::Frm_ReSultDSNreg& regen = program.SingleResults().RegenWindow();
  regen.Show();
  backend.Refresh();
  QApplication::processEvents();
  // EXPECT lets the picture be saved even when the button is missing, so the failure can be looked
  // at.
  EXPECT_TRUE(regen.CmdIonVar.Visible());
  ASSERT_TRUE(SaveWindow(regen, "nitrate-regen-flow-sheet.png"));
}

}  // namespace
