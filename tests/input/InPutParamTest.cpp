/*
 * Drives the design parameter window through its own event handlers, with fake resin models behind
 * it and a backend that records message boxes and plays back queued answers. A test either calls
 * Open, which loads and sets up the window directly, or Exchange, which carries a record through a
 * modal show while a callback plays the engineer. Shared state, default tables and records feed
 * the set-up, the standard values and the confirmation, so they must be written before the step
 * that reads them. Message boxes pile up in the backend, so the looping tests that inspect them
 * count from a mark taken before the confirmation.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Codes.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "design/FakeModels.h"
#include "input/Frm_InPutParam.h"
#include "input/InputFixture.h"

namespace plz::input {
namespace {

using design::test::FakeSac;
using design::test::FakeSba;
using design::test::FakeScavenger;
using design::test::FakeWac;

// The dialog of a new demineralisation plant (HCl 33 %, NaOH 30 %, NaCl 10 %) with fake resin
// models: SAC levels 40 to 200, WAC up to 180, SBA 30 to 160, scavenger 50 to 250 g/l.
class InPutParamTest : public InputFixture {
 protected:
  // The state is filled before a test body first loads the window, so a test can still change one
  // field and have the set-up read it. System 2 on both sides is the counter-flow case of the
  // standard value tests; a test that wants co-flow or air block overwrites it.
  InPutParamTest() {
    state.RunState.ProcessCode = core::process::Demineralisation;
    state.RunState.DesignType = core::design_type::NewPlant;
    state.PlantConfig.CationLayout = 2;
    state.PlantConfig.AnionLayout = 2;
    state.PlantConfig.CationRegenSys = 2;
    state.PlantConfig.AnionRegenSys = 2;
    state.RegenInput.HclConc = 33;
    state.RegenInput.H2so4Conc = 96;
    state.RegenInput.NaohConc = 30;
    state.RegenInput.NaclConc = 10;
    resins::ResinEnv env;
    // The models receive the addresses of the fixture's state and stores, not copies. Tests
    // therefore assign to state in place; what a test writes there later is what a model sees
    // through these pointers.
    env.state = &state;
    env.stores = &stores;
    slots.Sac = design::ResinSlot(std::make_unique<FakeSac>(env));
    slots.Wac = design::ResinSlot(std::make_unique<FakeWac>(env));
    auto sba = std::make_unique<FakeSba>(env);
    // The raw pointer has to be taken before the move, which leaves sba null. The slot owns the
    // model from then on, so sbaModel is valid only as long as slots.Sba keeps this same object.
    sbaModel = sba.get();
    slots.Sba = design::ResinSlot(std::move(sba));
    slots.Scavenger = design::ResinSlot(std::make_unique<FakeScavenger>(env));
  }

  // The window loaded for a code and set up, as a show does it.
  Frm_InPutParam& Open(const std::string& code) {
    // A window left loaded by an earlier case is unloaded first, so that the new case starts from
    // Load and not from the boxes and ticks of the last one. The flag marks the unload as the
    // program's own, unlike the user's close that the window refuses. It lives in the shared state
    // and has to go back to false, or later steps would still run as if the program were
    // unloading.
    if (dialog.Loaded()) {
      state.RunState.ProgramUnload = core::FlagTrue;
      dialog.Unload();
      state.RunState.ProgramUnload = core::FlagFalse;
    }
    dialog.Load();
    // The exchanger code travels in the caption of Label9, so it must be set after the load and
    // before the set-up that depends on it.
    dialog.Label9.SetCaption(code);
    dialog.SetUpDesignParameters();
    return dialog;
  }
  // Every default record r holds 100 + r (metric) and r + 0.5 (US), the WBA ratio base 110.
  void WriteDefaults() {
    // Both unit systems get a table, because the standard values are read from the one that
    // matches the Metric flag.
    for (bool metric : {true, false}) {
      std::vector<double> table(core::WorkingStores::DefaultRecordCount);
      // Record numbers start at 1 and the vector at 0, hence r - 1. The values make an expected
      // text point to its record: record 3 gives 103 in metric and 3.5 in US units, so a wrong
      // record or a wrong table shows up at once.
      for (std::size_t r = 1; r <= table.size(); ++r) table[r - 1] = metric ? 100.0 + r : r + 0.5;
      // This must follow the filling loop, which would otherwise overwrite the base with 100 plus
      // its record number, or with the record number plus 0.5.
      table[core::Defaults::RatioWbaAlone - 1] = 110;
      stores.WriteDefaultTable(metric, table);
    }
  }

  // A reference to the one window the fixture's windows object hands out, bound before the
  // constructor body runs. Open returns the same object, so a reference kept from an earlier Open
  // stays usable after the window is loaded again.
  Frm_InPutParam& dialog = windows.DesignParameters();
  FakeSba* sbaModel = nullptr;
};

// One set-up check: arrange changes the state before the window is opened, check looks at the
// controls afterwards. The what text is only the trace that names a failing case.
struct ParamSetUpCase {
  const char* what;
  const char* code;
  std::function<void(core::DesignState&)> arrange;
  std::function<void(Frm_InPutParam&)> check;
};

TEST_F(InPutParamTest, TheSetUpAdaptsTheWindowToTheExchanger) {
  const ParamSetUpCase cases[] = {
      {"WAC of a new plant offers the ratio", "WAC", [](core::DesignState&) {},
       [](Frm_InPutParam& w) {
         EXPECT_EQ(w.Label10.Caption(), "Weak Acid cation Exchange Resin Design Parameters");
         EXPECT_TRUE(w.Text1(0).Enabled());
         // Box 2 holds the ratio and box 3 the amount. A new plant opens the ratio and closes the
         // amount; the evaluation case below expects the reverse.
         EXPECT_TRUE(w.Text1(2).Enabled());
         EXPECT_FALSE(w.Text1(3).Enabled());
         EXPECT_FALSE(w.ChkOptiH.Enabled());
         EXPECT_EQ(w.Label4(4).Caption(), "liters 33 %");
         EXPECT_EQ(w.Label2(0).Caption(), "Selected Chemical(s) = HCl 33 %");
         EXPECT_TRUE(w.Option1(0).Value());
       }},
      {"WAC of an evaluation offers the amounts", "WAC",
       [](core::DesignState& s) { s.RunState.DesignType = core::design_type::Evaluation; },
       [](Frm_InPutParam& w) {
         EXPECT_FALSE(w.Text1(2).Enabled());
         EXPECT_TRUE(w.Text1(3).Enabled());
         EXPECT_TRUE(w.Text1(4).Enabled());
         EXPECT_TRUE(w.ChkOptiH.Enabled());
         // The background follows the enabled state: an open box has the window colour and a
         // closed one kInactive. A change that opens or closes a box has to move its colour as
         // well.
         EXPECT_EQ(w.Text1(3).BackColor(), ui::sys::WindowBackground);
         EXPECT_EQ(w.Text1(2).BackColor(), Frm_InPutParam::kInactive);
       }},
      {"softening SAC names the brine", "SAC",
       [](core::DesignState& s) {
         s.RunState.ProcessCode = core::process::Softening;
         s.RunState.DesignType = core::design_type::Evaluation;
       },
       [](Frm_InPutParam& w) {
         EXPECT_EQ(w.Label1(5).Caption(), "NaCl regenerant dosage");
         EXPECT_EQ(w.Label1(3).Caption(), "NaCl used per regeneration");
         EXPECT_EQ(w.Label4(4).Caption(), "liters NaCl10%");
         EXPECT_EQ(w.Label2(0).Caption(), "Selected Chemical(s) = NaCl 10 %");
         EXPECT_TRUE(w.Text1(3).Enabled());
       }},
      {"SAC of ready-to-use polishing resins", "SAC",
       [](core::DesignState& s) {
         s.PlantConfig.ReadyToUse = core::FlagTrue;
         s.PlantConfig.CationLayout = 9;
       },
       [](Frm_InPutParam& w) {
         EXPECT_EQ(w.Label2(0).Caption(), "Use of fully regenerated resins");
         // With fully regenerated resins the dosage is fixed at 0 and its box closed, while the
         // label beside it stays enabled.
         EXPECT_EQ(w.Text1(5).Text(), "0");
         EXPECT_FALSE(w.Text1(5).Enabled());
         EXPECT_TRUE(w.Label1(5).Enabled());
       }},
      {"WAC and SAC pair shows the operating mode", "DUC", [](core::DesignState&) {},
       [](Frm_InPutParam& w) {
         EXPECT_FALSE(w.Frame4.Visible());
         for (int i : {0, 1, 2}) EXPECT_TRUE(w.Text1(i).Enabled()) << i;
         EXPECT_FALSE(w.Label3.Visible());
       }},
      {"WBA on the blue band", "WBA", [](core::DesignState&) {},
       [](Frm_InPutParam& w) {
         EXPECT_EQ(w.Label10.Caption(), "Weak Base Anion Exchange Resin Design Parameters");
         EXPECT_EQ(w.Label10.BackColor(), ui::Rgb(0, 0, 255));
         // The cation codes work in Frame2 with the Text1 boxes, the anion codes in Frame3 with
         // the Text2 boxes, so the same exchanger value has a different index on each side. The
         // SAC dosage is Text1(5) and the SBA dosage Text2(5), but the WAC safety is Text1(0) and
         // the SBA safety Text2(1).
         EXPECT_FALSE(w.Frame2.Visible());
         EXPECT_TRUE(w.Frame3.Visible());
         EXPECT_TRUE(w.Text2(2).Enabled());
         EXPECT_EQ(w.Label8.Caption(), "* As 100% w/w, based on free base form");
         EXPECT_EQ(w.Label2(0).Caption(), "Selected Chemical(s) = NaOH 30 %");
       }},
      {"SBA of a line", "SBA", [](core::DesignState&) {},
       [](Frm_InPutParam& w) {
         EXPECT_TRUE(w.Text2(1).Enabled());
         EXPECT_FALSE(w.Text2(0).Enabled());
         EXPECT_TRUE(w.Text2(5).Enabled());
         EXPECT_TRUE(w.Text2(8).Visible());
         EXPECT_TRUE(w.ChkBrineOk.Enabled());
         EXPECT_FALSE(w.ChkAddOH.Enabled());
         EXPECT_EQ(w.Label7(4).Caption(), "liters 30 %");
       }},
      {"scavenger on the brown band", "SCAV",
       [](core::DesignState& s) { s.RunState.ProcessCode = core::process::OrganicScavenger; },
       [](Frm_InPutParam& w) {
         EXPECT_EQ(w.Label10.Caption(), "Organic Scavenger Design Parameters");
         EXPECT_EQ(w.Label10.BackColor(), ui::Colour{16512});
         EXPECT_EQ(w.Label7(1).Caption(), "Scavenger");
         EXPECT_EQ(w.Label5(5).Caption(), "NaCl regenerant dosage");
         EXPECT_TRUE(w.ChkAddOH.Enabled());
         EXPECT_EQ(w.Label7(4).Caption(), "liters 10 %");
         EXPECT_EQ(w.Label2(0).Caption(), "Selected Chemical(s) = NaCl 10 %");
       }},
      {"boron page with HCl", "BSR", [](core::DesignState& s) { s.RunState.ProcessCode = core::process::BoronRemoval; },
       [](Frm_InPutParam& w) {
         EXPECT_TRUE(w.Frame5.Visible());
         EXPECT_FALSE(w.TxtBSR(3).Enabled());
         EXPECT_TRUE(w.TxtBSR(2).Enabled());
         EXPECT_FALSE(w.PicBulb.Visible());
         // The ampersand is doubled because a Windows caption takes a single one as the mark of an
         // access key.
         EXPECT_EQ(w.Label2(0).Caption(), "Selected Chemical(s) = HCl 33% && NaOH 30%");
       }},
      {"boron page without the neutralisation step greys its NaOH box", "BSR",
       [](core::DesignState& s) { s.RunState.ProcessCode = core::process::BoronRemoval; },
       [](Frm_InPutParam& w) {
         // Loading leaves the neutralisation step unticked, so the NaOH box and its two labels are
         // closed while the other boxes stay open. The test with a stored tick further down covers
         // the opposite case.
         EXPECT_EQ(w.ChkNeut.Value(), 0);
         EXPECT_FALSE(w.TxtBSR(4).Enabled());
         EXPECT_FALSE(w.LblBSR(4).Enabled());
         EXPECT_FALSE(w.LblBSR(6).Enabled());
         EXPECT_TRUE(w.TxtBSR(0).Enabled());
         EXPECT_TRUE(w.TxtBSR(1).Enabled());
       }},
      {"pair in an evaluation shows the dosage as a label", "DUA",
       [](core::DesignState& s) {
         s.RunState.DesignType = core::design_type::Evaluation;
         s.PlantConfig.AnionLayout = 3;
       },
       [](Frm_InPutParam& w) {
         EXPECT_FALSE(w.Text2(2).Enabled());
         EXPECT_TRUE(w.Text2(7).Enabled());
         // Text2(5) gives way to Label6 here: the dosage of a pair in an evaluation is derived
         // from the amount entered, so it is displayed and not typed.
         EXPECT_FALSE(w.Text2(5).Visible());
         EXPECT_TRUE(w.Label6.Visible());
         EXPECT_EQ(w.Option1(0).Caption(), "Stop WBA at Chloride breakthrough");
       }},
      {"US units", "SAC",
       [](core::DesignState& s) {
         s.UnitSystem.Metric = core::FlagFalse;
         // The factors follow from the Metric flag, so they must be computed after it changes.
         // Both sit in state.UnitSystem, and the restored copy brings the earlier units back for
         // the next case.
         core::SetUnitFactors(s.UnitSystem);
       },
       [](Frm_InPutParam& w) {
         EXPECT_EQ(w.Label4(3).Caption(), "lbs as 100%");
         EXPECT_EQ(w.Label4(5).Caption(), "lbs/ft3 as 100%, based on Na-form");
         EXPECT_EQ(w.Label7(5).Caption(), "lbs/ft3");
         EXPECT_EQ(w.Label4(4).Caption(), "Gals 33 %");
       }},
      {"an unknown code leaves the window as loaded", "XYZ", [](core::DesignState&) {},
       [](Frm_InPutParam& w) {
         EXPECT_TRUE(w.Frame2.Visible());
         // A code that matches no exchanger opens none of the cation boxes and raises no error;
         // the window stays as Load made it.
         for (int i = 0; i <= 5; ++i) EXPECT_FALSE(w.Text1(i).Enabled()) << i;
       }},
  };
  // The copy is taken after the constructor has filled the state. Assigning it back before each
  // case stops one case's process or layout from leaking into the next, but it covers the state
  // only: the fake models and the stores keep what a case did to them.
  const core::DesignState fresh = state;
  for (const ParamSetUpCase& c : cases) {
    SCOPED_TRACE(c.what);
    state = fresh;
    // The state is arranged before Open, because the set-up reads it once to choose captions and
    // open boxes. The standard value and confirmation tests do it the other way round, since they
    // also write into boxes that need a loaded window.
    c.arrange(state);
    c.check(Open(c.code));
  }
}

TEST_F(InPutParamTest, APairWithAType2ResinAndPolishingLayout5LocksEveryMode) {
  // The resin type is changed in the fake itself and before Open, as the set-up decides from it
  // which modes can be chosen. Mode 0 is still selected although all three options are disabled.
  sbaModel->TypeSBA = core::sba_type::Type2;
  state.PlantConfig.PolishLayout = 5;
  Frm_InPutParam& w = Open("DUA");
  EXPECT_TRUE(w.Option1(0).Value());
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(w.Option1(i).Enabled()) << i;
}

// A boron design that had the neutralisation step keeps its NaOH box open.
TEST_F(InPutParamTest, ABoronDesignWithItsNeutralisationStepOffersItsNaohBox) {
  state.RunState.ProcessCode = core::process::BoronRemoval;
  design::DesignParameterDialog record;
  record.ExchangerCode = "BSR";
  // The tick comes in with the record and has to be in place when the set-up decides about box 4;
  // otherwise a stored design would show its NaOH dosage greyed.
  record.Choices.ChkNeut = 1;
  bool shown = false;
  // The callback is registered before Exchange, which shows the window modally and comes back only
  // once the callback has closed it. The shown flag proves that it ran, since the expectations
  // inside would otherwise be skipped without a failure.
  backend.WhenModal("Frm_InPutParam", [&] {
    shown = true;
    EXPECT_TRUE(dialog.TxtBSR(4).Enabled());
    EXPECT_TRUE(dialog.LblBSR(6).Enabled());
    dialog.Hide();
  });
  dialog.Exchange(record);
  EXPECT_TRUE(shown);
  EXPECT_EQ(record.Choices.ChkNeut, 1);
}

// The operating modes a duo-bed design does not allow are offered disabled, also after the
// options that enable the others, and a disallowed mode is not left chosen.
TEST_F(InPutParamTest, ADuoBedDesignOffersOnlyTheModesItAllows) {
  // The preset is the mode stored in the record, and allowed holds one entry for each of the
  // options 0 to 2. In the second case mode 1 is stored but not allowed, so the dialog must show
  // mode 2.
  struct Case {
    const char* what;
    std::int16_t preset;
    std::array<bool, 3> allowed;
    int shown;  // the mode chosen when the dialog shows
  };
  const Case cases[] = {
      {"degasifier before the SAC: stop at breakthrough only", 0, {true, false, false}, 0},
      {"vessel scan: no assisted trials, the stored assisted mode becomes automatic", 1, {true, false, true}, 2},
      {"everything allowed keeps the choice", 1, {true, true, true}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    design::DesignParameterDialog record;
    record.ExchangerCode = "DUC";
    record.DuoBedOptimisation = c.preset;
    record.DuoBedOptionEnabled = c.allowed;
    backend.WhenModal("Frm_InPutParam", [&] {
      for (int i = 0; i < 3; ++i) EXPECT_EQ(dialog.Option1(i).Enabled(), c.allowed[static_cast<std::size_t>(i)]) << i;
      EXPECT_TRUE(dialog.Option1(c.shown).Value());
      // Ticking and unticking the option runs the code that enables the modes again. Only the
      // disallowed modes are checked afterwards, because they must stay disabled whatever that
      // code does to the others.
      dialog.ChkOptiH.SetValue(1);
      dialog.ChkOptiH.SetValue(0);
      for (int i = 0; i < 3; ++i) {
        if (!c.allowed[static_cast<std::size_t>(i)]) EXPECT_FALSE(dialog.Option1(i).Enabled()) << i;
      }
      dialog.Hide();
    });
    dialog.Exchange(record);
  }
}

// The set-up runs once per show: a later activation keeps what the engineer chose.
TEST_F(InPutParamTest, ALaterActivationKeepsTheEngineersChoice) {
  // With this flag the set-up picks mode 2, so a set-up run by mistake at the second activation
  // would be seen: it would put mode 2 back over the engineer's mode 1.
  state.ScanMemo.LowLoadKept = core::FlagTrue;  // the set-up selects the automatic mode
  design::DesignParameterDialog record;
  record.ExchangerCode = "DUA";
  backend.WhenModal("Frm_InPutParam", [this] {
    EXPECT_TRUE(dialog.Option1(2).Value());
    dialog.Option1(1).SetValue(true);
    dialog.On().Activate();
    EXPECT_TRUE(dialog.Option1(1).Value());
    // The confirmation needs both safety coefficients and the ratio of the pair. The organics box
    // may stay empty, as the accepted SBA case of the confirmation test also shows.
    dialog.Text2(0).SetText("0.9");
    dialog.Text2(1).SetText("0.9");
    dialog.Text2(2).SetText("130");
    dialog.Text2(8).SetText("");
    dialog.Command1_Click();
  });
  dialog.Exchange(record);
  // The chosen mode and the typed ratio come back in the record, the ratio as its text. The window
  // is unloaded by then, so the record is where a caller finds them, and the unload flag has been
  // taken down again.
  EXPECT_EQ(record.DuoBedOptimisation, 1);
  EXPECT_EQ(record.AnionParameter[2], "130");
  EXPECT_FALSE(dialog.Loaded());
  EXPECT_FALSE(core::IsSet(state.RunState.ProgramUnload));
}

// The window opens in its first box open to entry, so that typing goes somewhere.
TEST_F(InPutParamTest, TheWindowOpensInItsFirstOpenBox) {
  // The controls belong to the one dialog object, so their addresses can be listed before the
  // window is loaded and stay the same through each show.
  const struct {
    const char* Code;
    ui::TextBox* First;
  } cases[] = {
      {"SAC", &dialog.Text1(1)},  // the ratio box 0 is closed to a strong acid cation
      {"WAC", &dialog.Text1(0)},
      {"SBA", &dialog.Text2(1)},  // the safety coefficient 0 is closed to this strong base anion
  };
  for (const auto& c : cases) {
    design::DesignParameterDialog record;
    record.ExchangerCode = c.Code;
    backend.WhenModal("Frm_InPutParam", [&] {
      EXPECT_EQ(dialog.ActiveControl(), c.First) << c.Code;
      // The show is ended by a program unload from inside the callback, without a confirmation,
      // because the boxes are empty and would be refused. The flag goes up only around the unload.
      state.RunState.ProgramUnload = core::FlagTrue;
      dialog.Unload();
      state.RunState.ProgramUnload = core::FlagFalse;
    });
    dialog.Exchange(record);
  }
}

TEST_F(InPutParamTest, TheCloseBoxIsRefused) {
  Open("SAC");
  dialog.Show();
  // With ProgramUnload clear, a close by the user returns false and leaves the window loaded. This
  // is the reason why Open and the test above raise the flag before they unload.
  EXPECT_FALSE(dialog.UserClose());
  EXPECT_TRUE(dialog.Loaded());
}

// One press of the default button. The box number folds two control arrays into one value: 5 is
// Text1(5), while 15 is Text2(5), the index being the number less 10.
struct DefaultCase {
  const char* what;
  const char* code;
  bool metric;
  std::function<void(core::DesignState&, Frm_InPutParam&)> arrange;
  int box;  // 0..6 Text1, 10..18 Text2
  const char* expected;
};

TEST_F(InPutParamTest, TheStandardValuesFollowTheExchangerAndTheUnits) {
  WriteDefaults();
  auto none = [](core::DesignState&, Frm_InPutParam&) {};
  const DefaultCase cases[] = {
      {"SAC counter-flow HCl", "SAC", true, none, 5, "103"},
      {"SAC counter-flow HCl, US", "SAC", false,
       [this](core::DesignState&, Frm_InPutParam&) { slots.Sac.Get<FakeSac>().levelMin = 2.5; }, 5, "3.5"},
      {"SAC safety", "SAC", true, none, 1, "128"},
      {"SAC co-flow, stepwise H2SO4", "SAC", true,
       [](core::DesignState& s, Frm_InPutParam&) {
         s.PlantConfig.CationRegenSys = 5;
         s.PlantConfig.AcidType = 2;
       },
       5, "102"},
      {"softening with layout 9 but system 2 is reverse flow", "SAC", true,
       [](core::DesignState& s, Frm_InPutParam&) {
         s.RunState.ProcessCode = core::process::Softening;
         s.PlantConfig.CationLayout = 9;
       },
       5, "108"},
      {"process 5 layered", "SAC", true,
       [](core::DesignState& s, Frm_InPutParam&) {
         s.RunState.ProcessCode = core::process::DealkalisationSoftening;
         s.PlantConfig.CationLayout = 4;
       },
       5, "109"},
      {"air block safety", "SAC", true, [](core::DesignState& s, Frm_InPutParam&) { s.PlantConfig.CationRegenSys = 3; },
       1, "0.85"},
      {"evaluation with an amount keeps the dosage", "SAC", true,
       [](core::DesignState& s, Frm_InPutParam& w) {
         s.RunState.DesignType = core::design_type::Evaluation;
         // An amount already entered in an evaluation determines the dosage, so the button must
         // leave 77 alone and not put the standard level over it.
         w.Text1(3).SetText("500");
         w.Text1(5).SetText("77");
       },
       5, "77"},
      {"nitrate removal, US, counter-flow", "SBA", false,
       [](core::DesignState& s, Frm_InPutParam&) { s.RunState.ProcessCode = core::process::NitrateRemoval; }, 15,
       "6.5"},
      {"nitrate removal, co-flow", "SBA", true,
       [](core::DesignState& s, Frm_InPutParam&) {
         s.RunState.ProcessCode = core::process::NitrateRemoval;
         s.PlantConfig.AnionRegenSys = 5;
       },
       15, "200"},
      {"RO permeate, counter-flow cation, US", "SBA", false,
       [](core::DesignState& s, Frm_InPutParam&) { s.RunState.ProcessCode = core::process::RoPermeate; }, 15, "2.8"},
      {"SBA counter-flow", "SBA", true, none, 15, "106"},
      {"WBA with organics", "WBA", true,
       [](core::DesignState& s, Frm_InPutParam&) {
         s.FeedWater.OrganicsPolar = 2;
         s.FeedWater.StrongAnions = 4;
       },
       12, "111"},
      {"WBA of plating", "WBA", true,
       [](core::DesignState& s, Frm_InPutParam&) { s.RunState.ProcessCode = core::process::PlatingRinse; }, 12, "200"},
      {"pair, plate between the layers", "DUC", true,
       [](core::DesignState& s, Frm_InPutParam&) { s.PlantConfig.CationLayout = 5; }, 2, "124"},
      {"pair, layered bed", "DUC", true, [](core::DesignState& s, Frm_InPutParam&) { s.PlantConfig.CationLayout = 4; },
       2, "125"},
      {"scavenger safety", "SCAV", true, none, 11, "1.0"},
      {"scavenger NaCl", "SCAV", true, none, 15, "115.0"},
      {"scavenger NaOH is 12 % of the NaCl once added", "SCAV", true, none, 16, "14"},
      // A dialog shown again keeps its tick: the button gives the same NaOH all the same.
      {"scavenger NaOH is 12 % of the NaCl with the box already ticked", "SCAV", true,
       [](core::DesignState&, Frm_InPutParam& w) { w.ChkAddOH.SetValue(1); }, 16, "14"},
  };
  const core::DesignState fresh = state;
  for (const DefaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    state = fresh;
    state.UnitSystem.Metric = core::ToFlag(c.metric);
    core::SetUnitFactors(state.UnitSystem);
    Frm_InPutParam& w = Open(c.code);
    // Here the state changes after the set-up, so these cases also show that the button reads
    // process, layout and system when it is pressed, and not as they were when the window opened.
    c.arrange(state, w);
    w.PicBulb_Click();
    const std::string text = c.box < 10 ? w.Text1(c.box).Text() : w.Text2(c.box - 10).Text();
    EXPECT_EQ(text, c.expected);
  }
}

// One press of the confirmation. The answers are queued beforehand and used in turn; messages
// lists the numbers of the boxes expected, so a box too many, too few or out of order fails the
// case.
struct CheckCase {
  const char* what;
  const char* code;
  std::function<void(core::DesignState&, Frm_InPutParam&)> arrange;
  std::vector<int> answers;   // the buttons pressed on the boxes, in turn
  std::vector<int> messages;  // the boxes shown, in order
  bool accepted;
};

TEST_F(InPutParamTest, TheConfirmationShowsTheMessagesOfItsChecksInOrder) {
  using namespace core::Msg;
  // Builds the arrange step for a SAC from its safety and its dosage. The inner function outlives
  // this call and copies the two pointers, which is enough because string literals last as long as
  // the program.
  auto sac = [](const char* safety, const char* dosage) {
    return [=](core::DesignState&, Frm_InPutParam& w) {
      w.Text1(1).SetText(safety);
      w.Text1(5).SetText(dosage);
    };
  };
  const CheckCase cases[] = {
      {"SAC accepted", "SAC", sac("0.9", "80"), {}, {}, true},
      {"SAC without safety", "SAC", sac("", "80"), {ui::mb::OK}, {FillInBoxes}, false},
      {"SAC letters", "SAC", sac("abc", "80"), {ui::mb::OK}, {InvalidNumber}, false},
      {"SAC spaces count as 0", "SAC", sac("  ", "80"), {ui::mb::OK}, {FillInBoxes}, false},
      {"SAC 1.05: no margin, No", "SAC", sac("1.05", "80"), {ui::mb::No}, {NoEngineeringMargin}, false},
      {"SAC 1.05: no margin, Yes", "SAC", sac("1.05", "80"), {ui::mb::Yes}, {NoEngineeringMargin}, true},
      {"SAC 1.2 locked", "SAC", sac("1.2", "80"), {ui::mb::OK}, {SafetyCoefficientOutOfRange}, false},
      {"SAC 1.2 unlocked",
       "SAC",
       [](core::DesignState& s, Frm_InPutParam& w) {
         s.RunState.Unlocked = core::FlagTrue;
         w.Text1(1).SetText("1.2");
         w.Text1(5).SetText("80");
       },
       {ui::mb::Yes},
       {NoEngineeringMargin},
       true},
      {"SAC dosage above the resin", "SAC", sac("0.9", "250"), {ui::mb::OK}, {RegenDosageOutOfRange}, false},
      {"pair: both empty points at the SAC box",
       "DUC",
       [](core::DesignState&, Frm_InPutParam&) {},
       {ui::mb::OK},
       {FillInBoxes},
       false},
      {"WAC ratio 104",
       "WAC",
       [](core::DesignState&, Frm_InPutParam& w) {
         w.Text1(0).SetText("0.9");
         w.Text1(2).SetText("104");
       },
       {ui::mb::OK},
       {RegenRatioBelow105},
       false},
      {"WAC ratio 109 in brackish softening",
       "WAC",
       [](core::DesignState& s, Frm_InPutParam& w) {
         // The limit depends on the process: 109 is above 105 and is still refused in brackish
         // softening, under the same message number.
         s.RunState.ProcessCode = core::process::BrackishSoftening;
         w.Text1(0).SetText("0.9");
         w.Text1(2).SetText("109");
       },
       {ui::mb::OK},
       {RegenRatioBelow105},
       false},
      {"anion 1.2 locked: margin first, then the limit",
       "SBA",
       [](core::DesignState&, Frm_InPutParam& w) {
         // The anion check runs in another order than the SAC check: the margin question comes
         // first, and only after Yes does the limit refuse the 1.2. Two answers are therefore
         // queued.
         w.Text2(1).SetText("1.2");
         w.Text2(5).SetText("80");
       },
       {ui::mb::Yes, ui::mb::OK},
       {NoEngineeringMargin, SafetyCoefficientOutOfRange},
       false},
      {"SBA empty organics box is accepted",
       "SBA",
       [](core::DesignState&, Frm_InPutParam& w) {
         w.Text2(1).SetText("0.9");
         w.Text2(5).SetText("80");
         w.Text2(8).SetText("");
       },
       {},
       {},
       true},
      {"SBA organics 86 and a dosage too low",
       "SBA",
       [](core::DesignState&, Frm_InPutParam& w) {
         w.Text2(1).SetText("0.9");
         // The dosage of 10 is below the fake's 30 and the organics of 86 are refused too. Both
         // boxes appear in one confirmation, so a first refusal does not end the checks here.
         w.Text2(5).SetText("10");
         w.Text2(8).SetText("86");
       },
       {ui::mb::OK, ui::mb::OK},
       {InputNotAccepted, RegenDosageOutOfRange},
       false},
      {"WBA ratio 105",
       "WBA",
       [](core::DesignState& s, Frm_InPutParam& w) {
         s.PlantConfig.AnionLayout = 1;
         w.Text2(0).SetText("0.9");
         w.Text2(2).SetText("105");
       },
       {ui::mb::OK},
       {RegenRatioMinimumOrganics},
       false},
      {"boron end point 4",
       "BSR",
       [](core::DesignState&, Frm_InPutParam& w) { w.TxtBSR(1).SetText("4"); },
       {ui::mb::OK},
       {InputNotAccepted},
       false},
      {"boron end point 15 and safety 1",
       "BSR",
       [](core::DesignState&, Frm_InPutParam& w) { w.TxtBSR(1).SetText("15"); },
       {},
       {},
       true},
      {"boron safety 1.01",
       "BSR",
       [](core::DesignState&, Frm_InPutParam& w) { w.TxtBSR(0).SetText("1.01"); },
       {ui::mb::OK},
       {SafetyCoefficientOutOfRange},
       false},
      {"scavenger safety 1.2 and efficiency 90",
       "SCAV",
       [](core::DesignState&, Frm_InPutParam& w) {
         // The scavenger refuses 1.2 without a margin question and still goes on to check the
         // efficiency. When unlocked it takes 1.25 with no box at all, unlike the SAC, which asks.
         w.Text2(1).SetText("1.2");
         w.Text2(5).SetText("100");
         w.Text2(8).SetText("90");
       },
       {ui::mb::OK, ui::mb::OK},
       {SafetyCoefficientOutOfRange, OrganicRemovalOutOfRange},
       false},
      {"scavenger efficiency 10 passes",
       "SCAV",
       [](core::DesignState&, Frm_InPutParam& w) {
         w.Text2(1).SetText("1");
         w.Text2(5).SetText("100");
         w.Text2(8).SetText("10");
       },
       {},
       {},
       true},
      {"scavenger 1.25 unlocked passes",
       "SCAV",
       [](core::DesignState& s, Frm_InPutParam& w) {
         s.RunState.Unlocked = core::FlagTrue;
         w.Text2(1).SetText("1.25");
         w.Text2(5).SetText("100");
         w.Text2(8).SetText("60");
       },
       {},
       {},
       true},
  };
  const core::DesignState fresh = state;
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    state = fresh;
    Frm_InPutParam& w = Open(c.code);
    w.Show();
    c.arrange(state, w);
    // The backend keeps the boxes of the earlier cases, so this case's boxes are those from this
    // count onwards.
    const std::size_t before = backend.MessageBoxes().size();
    for (int answer : c.answers) backend.AnswerMessageBox(answer);
    w.Command1_Click();
    std::vector<int> shown;
    for (std::size_t i = before; i < backend.MessageBoxes().size(); ++i) {
      shown.push_back(backend.MessageBoxes()[i].Request.Number);
    }
    EXPECT_EQ(shown, c.messages);
    // An accepted confirmation closes the window and a refused one leaves it open for correction.
    // The queue must also be empty at the end, as an unused answer would be taken by the first box
    // of the next case.
    EXPECT_EQ(w.IsShown(), !c.accepted);
    EXPECT_EQ(core::IsSet(w.Rejected) || w.IsShown(), !c.accepted);
    EXPECT_EQ(backend.PendingAnswers(), 0u);
  }
}

TEST_F(InPutParamTest, AcceptedValuesGoToTheRecordOfTheDesignType) {
  Frm_InPutParam& w = Open("SAC");
  w.Text1(1).SetText("0.9");
  w.Text1(5).SetText("80");
  w.Command1_Click();
  EXPECT_EQ(records.SacDesign.RegenLevel, 80);
  EXPECT_EQ(records.SacDesign.SafetyFactor, 0.9);

  // This design type writes to SacRvp instead of SacDesign. The 80 left in SacDesign proves that
  // the second confirmation touched only the record of its own type.
  state.RunState.DesignType = core::design_type::NewPlantCustomVessels;
  Open("SAC");
  w.Text1(1).SetText("0.8");
  w.Text1(5).SetText("90");
  w.Command1_Click();
  EXPECT_EQ(records.SacRvp.RegenLevel, 90);
  EXPECT_EQ(records.SacDesign.RegenLevel, 80);

  // A scavenger keeps its dosages even when its efficiency is refused.
  state.RunState.DesignType = core::design_type::NewPlant;
  Open("SCAV");
  w.Text2(1).SetText("0.9");
  w.Text2(5).SetText("120");
  w.Text2(8).SetText("0");
  backend.AnswerMessageBox(ui::mb::OK);
  w.Command1_Click();
  // The scavenger's values are written while the checks run, so a refused confirmation has already
  // changed the record: the 120 is stored, and so is the refused efficiency of 0.
  EXPECT_EQ(records.ScavengerDesign.NaClLevel, 120);
  EXPECT_EQ(records.ScavengerDesign.OrganicsRemoval, 0);
}

// Answering No to the derived-minimum question of an existing pair proposes the ratio of the
// existing-plant pair record, not the new-plant one.
TEST_F(InPutParamTest, ThePairRatioProposedAfterNoIsTheOneOfTheDesignType) {
  state.RunState.DesignType = core::design_type::Evaluation;
  state.PlantConfig.AnionLayout = 4;
  state.FeedWater.OrganicsPolar = 3;
  // The two pair records hold different ratios, 140 and 170, so the text proposed after No tells
  // which one was read. The entered 120 lies below the derived minimum of 134 named in the prompt,
  // which is what raises the question.
  records.AnionTrainRvp.TotalAnions = 3;
  records.AnionTrainRvp.DefaultRatioBase = 130;
  records.AnionTrainRvp.RegenRatio = 140;
  records.AnionTrainDesign.RegenRatio = 170;
  Frm_InPutParam& w = Open("DUA");
  w.Text2(0).SetText("0.9");
  w.Text2(1).SetText("0.9");
  w.Text2(2).SetText("120");
  w.ChkOptiOH.SetValue(1);
  backend.AnswerMessageBox(ui::mb::No, "134%");
  w.Command1_Click();
  EXPECT_EQ(test::MessageNumbers(backend), (std::vector<int>{core::Msg::RegenRatioBelowDerivedMinimum}));
  EXPECT_EQ(w.Text2(2).Text(), "140");
  EXPECT_TRUE(core::IsSet(w.Rejected));
}

// Performance evaluation: acid strength 1100 g/l, 550 kg give 500 litres and the dosage on the
// installed SAC volume.
TEST_F(InPutParamTest, AnAmountGivesTheVolumeAndTheDosage) {
  state.RunState.DesignType = core::design_type::Evaluation;
  state.RegenInput.AcidStrength = 1100;
  records.ResinVolumesRvp.SacVolume = 5;
  Frm_InPutParam& w = Open("SAC");
  w.Text1(3).SetText("550");
  // The conversion runs when the box loses focus, so the test calls that handler after setting the
  // text. 550 kg at 1100 g/l are 0.5 m3 or 500 litres, and 550 kg on 5 m3 of resin are 110 g/l.
  w.Text1_LostFocus(3);
  EXPECT_EQ(w.Text1(4).Text(), "500");
  EXPECT_EQ(w.Text1(5).Text(), "110.0");
  EXPECT_EQ(w.Label3.Caption(), "110.0");
  EXPECT_DOUBLE_EQ(w.DerivedDosage, 110);
  // The derived volume typed back leaves the amount; 3 % more replaces it.
  w.Text1(4).SetText("500");
  w.Text1_LostFocus(4);
  EXPECT_EQ(w.Text1(3).Text(), "550");
  // Going back from litres, 520 at 1.1 kg per litre give 572 kg. An edit of either box thus
  // updates the other.
  w.Text1(4).SetText("520");
  w.Text1_LostFocus(4);
  EXPECT_EQ(w.Text1(3).Text(), "572");
  // In a new design nothing converts.
  state.RunState.DesignType = core::design_type::NewPlant;
  w.Text1(3).SetText("1100");
  w.Text1_LostFocus(3);
  // The 1100 kg would be 1000 litres, so the 520 that stays in the box shows that the handler did
  // nothing for a new plant.
  EXPECT_EQ(w.Text1(4).Text(), "520");
}

struct PairDosageCase {
  const char* what;
  bool anion;          // the WBA+SBA pair, else the WAC+SAC pair
  bool delivered;      // entered in the H (OH) form, else in the Na (Cl) form
  double volume;       // the installed strong-resin volume, m3 (ft3)
  const char* amount;  // kg (lbs)
  bool accepted;
  const char* minimum;  // the minimum amount the refusal names
  bool metric = true;   // else ft3 and lbs, the fake SAC's levels from 2 lbs/ft3
};

// An evaluation in place: the pair dialog turns the amount into a dosage per litre of Na-form
// (Cl-form) resin. The fake SAC swells by 1.08 from Na to H, the fake SBA by 1.1 from Cl to OH;
// the SAC levels run from 40 g/l, the SBA levels from 30 g/l.
TEST_F(InPutParamTest, ThePairDosageIsPerLitreOfTheSaltForm) {
  // The accepted delivered-form cases pass only if the volume is converted: 125 kg on 3.24 m3
  // would be 38.6 g/l, below 40, but on 3.24 / 1.08 = 3.0 m3 they are 41.7. The salt-form cases
  // guard against converting twice: 115 kg on 3.0 / 1.08 = 2.78 m3 would wrongly pass with 41.4.
  // The minimum named is level times salt-form volume, so 40 x 3.0 = 120 kg, and 2 x 105.9 = 212
  // lbs.
  const PairDosageCase cases[] = {
      {"3.24 m3 of H-form SAC are 3.0 m3 of Na form: 125 kg are 41.7 g/l", false, true, 3.24, "125", true, ""},
      {"3.24 m3 of H-form SAC, 115 kg are 38.3 g/l", false, true, 3.24, "115", false, " 120 kg"},
      {"3.0 m3 of Na-form SAC, 115 kg are 38.3 g/l", false, false, 3.0, "115", false, " 120 kg"},
      {"3.0 m3 of Na-form SAC, 125 kg are 41.7 g/l", false, false, 3.0, "125", true, ""},
      {"4.4 m3 of OH-form SBA are 4.0 m3 of Cl form: 125 kg are 31.3 g/l", true, true, 4.4, "125", true, ""},
      {"4.0 m3 of Cl-form SBA, 115 kg are 28.8 g/l", true, false, 4.0, "115", false, " 120 kg"},
      {"114.4 ft3 of H-form SAC are 105.9 ft3 of Na form: 220 lbs are 2.08 lbs/ft3", false, true, 114.4, "220", true,
       "", false},
      {"114.4 ft3 of H-form SAC, 205 lbs are 1.94 lbs/ft3", false, true, 114.4, "205", false, " 212 lbs", false},
      {"105.9 ft3 of Na-form SAC, 205 lbs are 1.94 lbs/ft3", false, false, 105.9, "205", false, " 212 lbs", false},
  };
  for (const PairDosageCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = backend.MessageBoxes().size();
    state.UnitSystem.Metric = core::ToFlag(c.metric);
    core::SetUnitFactors(state.UnitSystem);
    // The fake's lower limit is a bare number in the units in force, so it has to change with
    // them. It is set in each round because the model keeps it from one case to the next.
    slots.Sac.Get<FakeSac>().levelMin = c.metric ? 40 : 2;
    state.RunState.DesignType = core::design_type::Evaluation;
    state.PlantConfig.CationLayout = 3;
    state.PlantConfig.AnionLayout = 3;
    // Only the side under test can be in the delivered form; the other side stays in its salt
    // form, so its swelling cannot influence the result.
    state.PlantConfig.CationHForm = core::ToFlag(!c.anion && c.delivered);
    state.PlantConfig.AnionOhForm = core::ToFlag(c.anion && c.delivered);
    state.RegenInput.AcidStrength = 1000;
    state.RegenInput.NaohStrength = 1000;
    slots.Sac.Get<FakeSac>().swelling = 1.08;
    stores.WriteSizeValue(core::StoSizVa::SacResinVolume, c.anion ? 3.0 : c.volume);
    stores.WriteSizeValue(core::StoSizVa::SbaResinVolume, c.anion ? c.volume : 4.0);
    records.AnionTrainRvp.DefaultRatioBase = 110;
    Frm_InPutParam& w = Open(c.anion ? "DUA" : "DUC");
    if (c.anion) {
      for (int i : {0, 1}) w.Text2(i).SetText("0.95");
      // The safeties and ratios are chosen to pass their own checks, which leaves the dosage as
      // the only thing that can be refused.
      w.Text2(2).SetText("160");
      w.Text2(3).SetText(c.amount);
    } else {
      for (int i : {0, 1}) w.Text1(i).SetText("0.95");
      w.Text1(2).SetText("150");
      w.Text1(3).SetText(c.amount);
    }
    // An answer is queued only when a refusal is expected, together with the text its prompt
    // should contain, so the amount is checked as well as the message number.
    if (!c.accepted) backend.AnswerMessageBox(ui::mb::OK, c.minimum);
    w.Command1_Click();
    const std::vector<int> refused{c.anion ? core::Msg::SbaDosageOutOfLimits : core::Msg::SacDosageOutOfLimits};
    const std::vector<int> shown = test::MessageNumbers(backend);
    EXPECT_EQ(std::vector<int>(shown.begin() + static_cast<std::ptrdiff_t>(before), shown.end()),
              c.accepted ? std::vector<int>{} : refused);
    EXPECT_EQ(core::IsSet(w.Rejected), !c.accepted);
  }
}

TEST_F(InPutParamTest, NaohAddedToTheBrineIsTwelvePerCentOfTheDosage) {
  state.RunState.ProcessCode = core::process::OrganicScavenger;
  Frm_InPutParam& w = Open("SCAV");
  w.Text2(5).SetText("100");
  w.ChkAddOH.SetValue(1);
  // 12 % of the 100 in the dosage box is 12. While the tick is set a label takes the place of the
  // NaOH box; taking it back returns the box with 0.
  EXPECT_EQ(w.Text2(6).Text(), "12");
  EXPECT_TRUE(w.LblOHtoBrine.Visible());
  EXPECT_FALSE(w.Text2(6).Visible());
  EXPECT_EQ(w.Label2(0).Caption(), "Selected Chemical(s) = NaCl 10% and NaOH 30%");
  w.ChkAddOH.SetValue(0);
  EXPECT_EQ(w.Text2(6).Text(), "0");
  EXPECT_TRUE(w.Text2(6).Visible());
}

// A dealkaliser's NaOH ticked and taken back leaves the window as its standard values set it:
// the brine's caption, the NaOH box as it was and the dealkaliser's own NaCl dosage, not the
// scavenger's (beyond the range of the resin, which the confirmation then refuses).
TEST_F(InPutParamTest, NaohTakenBackLeavesTheDealkaliserAsItsStandardValues) {
  using namespace core::Defaults;
  std::vector<double> table(core::WorkingStores::DefaultRecordCount);
  // The three NaCl standards differ, so the dosage tells which record was read: 120 for reverse
  // flow, 150 for co-flow and 200 for the scavenger. The last is above the fake SBA's limit of
  // 160.
  table[DealkSbaRevNacl - 1] = 120;
  table[DealkSbaCoNacl - 1] = 150;
  table[ScavNaclAlone - 1] = 200;
  table[SafetySba - 1] = 0.9;
  stores.WriteDefaultTable(true, table);
  for (const std::int16_t system : {core::regen::CoFlow, core::regen::AirBlock}) {
    SCOPED_TRACE(system);
    state.RunState.ProcessCode = core::process::DealkalisationSba;
    state.PlantConfig.AnionRegenSys = system;
    Frm_InPutParam& w = Open("SBA");
    w.Show();
    w.PicBulb_Click();
    // The texts are noted after the default button and before the tick, because this is the
    // condition that unticking has to bring back.
    const std::string caption = w.Label2(0).Caption();
    const std::string dosage = w.Text2(5).Text();
    const std::string naoh = w.Text2(6).Text();
    EXPECT_EQ(dosage, system == core::regen::CoFlow ? "150" : "120");
    w.ChkAddOH.SetValue(1);
    // 12 % of 150 is 18, and 12 % of 120 is 14.4, shown as 14.
    EXPECT_EQ(w.Text2(6).Text(), system == core::regen::CoFlow ? "18" : "14");
    w.ChkAddOH.SetValue(0);
    EXPECT_EQ(w.Label2(0).Caption(), caption);
    EXPECT_EQ(w.Text2(5).Text(), dosage);
    EXPECT_EQ(w.Text2(6).Text(), naoh);
  }
}

// A standard level outside the resin's range is offered as the nearest end of that range, so
// that the default button never fills in a value its own confirmation refuses.
TEST_F(InPutParamTest, TheDefaultButtonOffersOnlyLevelsTheCheckAccepts) {
  // One standard level and the text the window should offer for it. The after step fills in what
  // the button leaves open or takes the NaOH away, so that the confirmation at the end can
  // succeed.
  struct Case {
    const char* code;
    std::int16_t record;  // the standard the button reads
    double standard;
    std::function<void(Frm_InPutParam&)> after;  // what the engineer does past the button
    std::function<std::string(Frm_InPutParam&)> level;
    const char* expected;
  };
  const auto sac = [](Frm_InPutParam& w) { return w.Text1(5).Text(); };
  const auto anion = [](Frm_InPutParam& w) { return w.Text2(5).Text(); };
  const auto nothing = [](Frm_InPutParam&) {};
  const auto scavenger = [](Frm_InPutParam& w) { w.Text2(8).SetText("60"); };
  // The brine without NaOH takes its own standard, moved the same way.
  const auto brineAlone = [](Frm_InPutParam& w) {
    // The button leaves the NaOH ticked, so unticking it is a real change, and the handler then
    // reads the standard for brine alone. That second path has to keep to the resin's range too.
    w.ChkAddOH.SetValue(0);
    w.Text2(8).SetText("60");
  };
  using namespace core::Defaults;
  const Case cases[] = {
      // The SAC takes 40 to 200, the SBA 30 to 160, the scavenger 50 to 250.
      {"SAC", DemSacRevHcl, 20, nothing, sac, "40"},
      {"SAC", DemSacRevHcl, 500, nothing, sac, "200"},
      {"SAC", DemSacRevHcl, 90, nothing, sac, "90"},
      {"SBA", DemSbaRevNaoh, 10, nothing, anion, "30"},
      {"SBA", DemSbaRevNaoh, 300, nothing, anion, "160"},
      {"SCAV", ScavNaclNaoh, 15, scavenger, anion, "50.0"},
      {"SCAV", ScavNaclNaoh, 400, scavenger, anion, "250.0"},
      {"SCAV", ScavNaclAlone, 20, brineAlone, anion, "50.0"},
      {"SCAV", ScavNaclAlone, 900, brineAlone, anion, "250.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.standard));
    std::vector<double> table(core::WorkingStores::DefaultRecordCount);
    table[DemSacRevHcl - 1] = 90;
    table[DemSbaRevNaoh - 1] = 60;
    table[ScavNaclNaoh - 1] = 150;
    table[ScavNaclAlone - 1] = 160;
    table[ScavNaoh - 1] = 2;
    table[SafetySac - 1] = 0.9;
    table[SafetySba - 1] = 0.9;
    // The level under test goes in last, over the ordinary values above it. In the reverse order
    // the 90, 60, 150 or 160 would replace it and the case would test nothing.
    table[c.record - 1] = c.standard;
    stores.WriteDefaultTable(true, table);
    state.RunState.ProcessCode =
        std::string(c.code) == "SCAV" ? core::process::OrganicScavenger : core::process::Demineralisation;
    Frm_InPutParam& w = Open(c.code);
    w.Show();
    w.PicBulb_Click();
    c.after(w);
    EXPECT_EQ(c.level(w), c.expected);
    const std::size_t before = backend.MessageBoxes().size();
    w.Command1_Click();
    // The prompt is streamed only when the expectation fails. The list has then grown past the
    // earlier count, so back() has an element to read.
    EXPECT_EQ(backend.MessageBoxes().size(), before) << backend.MessageBoxes().back().Request.Prompt;
    EXPECT_FALSE(core::IsSet(w.Rejected));
  }
}

}  // namespace
}  // namespace plz::input
