/*
 * Fills a set of design records with non-default values, calls ForgetRunMemory once, and checks
 * which fields fall back to zero, false or None and which survive.
 */
#include <gtest/gtest.h>

#include "design/RunMemory.h"

namespace plz::design {
namespace {

// The memory of a run is forgotten; the confirmed parameters of every design are not, so that the
// next dialog comes up filled.
TEST(RunMemory, ForgettingClearsWhatTheLastRunNotedAndKeepsTheKnownParameters) {
  DesignRecords r;
  r.SacRvp.ParamsAsked = r.WbaRvp.ParamsAsked = r.DealkSbaRvp.ParamsAsked = core::FlagTrue;
  // SacRvp and DealkSbaRvp now carry both a flag that must be cleared and one that must stay, so
  // resetting either record as a whole would fail the checks below.
  r.SacRvp.ParamsKnown = r.DealkSbaRvp.ParamsKnown = core::FlagTrue;
  r.SacDesign.ParamsKnown = r.PolishRvp.ParamsKnown = core::FlagTrue;
  // Nonzero starting values matter: the later comparisons with 0 then prove that the call did the
  // clearing.
  r.CationTrainDesign.WacInjectionTime = r.CationTrainRvp.WacInjectionTime = 12;
  r.SbaDesign.OrganicLoad = r.AnionTrainRvp.WbaOrganicLoad = 3.5;
  r.RegenDesign.Running = r.RegenRvp.CationRunLonger = r.RegenDesign.AnionFlowLimitAsked = core::FlagTrue;
  r.RegenDesign.SilicaRisk = r.RegenRvp.SilicaRisk = core::silica_risk::TwoSteps;
  // Done shares RegenDesign with Running, AnionFlowLimitAsked and SilicaRisk, which are cleared,
  // so that record too has to be reset field by field.
  r.RegenDesign.Done = core::FlagTrue;

  ForgetRunMemory(r);

  EXPECT_EQ(r.SacRvp.ParamsAsked, core::FlagFalse);
  EXPECT_EQ(r.WbaRvp.ParamsAsked, core::FlagFalse);
  EXPECT_EQ(r.DealkSbaRvp.ParamsAsked, core::FlagFalse);
  EXPECT_EQ(r.CationTrainDesign.WacInjectionTime, 0);
  EXPECT_EQ(r.CationTrainRvp.WacInjectionTime, 0);
  EXPECT_EQ(r.SbaDesign.OrganicLoad, 0);
  EXPECT_EQ(r.AnionTrainRvp.WbaOrganicLoad, 0);
  EXPECT_EQ(r.RegenDesign.Running, core::FlagFalse);
  EXPECT_EQ(r.RegenRvp.CationRunLonger, core::FlagFalse);
  EXPECT_EQ(r.RegenDesign.AnionFlowLimitAsked, core::FlagFalse);
  EXPECT_EQ(r.RegenDesign.SilicaRisk, core::silica_risk::None);
  EXPECT_EQ(r.RegenRvp.SilicaRisk, core::silica_risk::None);
  // Not part of the run's memory.
  EXPECT_EQ(r.SacRvp.ParamsKnown, core::FlagTrue);
  EXPECT_EQ(r.DealkSbaRvp.ParamsKnown, core::FlagTrue);
  EXPECT_EQ(r.SacDesign.ParamsKnown, core::FlagTrue);
  EXPECT_EQ(r.PolishRvp.ParamsKnown, core::FlagTrue);
  EXPECT_EQ(r.RegenDesign.Done, core::FlagTrue);
}

}  // namespace
}  // namespace plz::design
