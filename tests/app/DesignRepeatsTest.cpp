#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "PlenzoProgram.h"
#include "Scenario.h"
#include "core/Codes.h"
#include "core/DesignState.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

// Whole designs played through the windows: every regeneration flow sheet adds up.
namespace plz::app {
namespace {

namespace fs = std::filesystem;
using scenario::PlenzoProgram;
using scenario::Runner;
using scenario::Token;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// A design: the input lines of a scenario file up to the click that starts the calculation, with
// some lines replaced.
struct RepeatedDesign {
  const char* name;
  const char* scenario;
  std::vector<std::pair<std::string, std::string>> replaced;
  // Plants in place: the scenario is played as written through this line, the calculation
  // included; empty: through the resin choice, whose Continue the autopilot then answers.
  const char* through = "";
};

constexpr const char* kCalculationStart = "click Frm_ChoiCeReSin.CmdContinue";

std::string InputsOf(const RepeatedDesign& d) {
  const std::string text = ReadFile(fs::path(PLZ_SCENARIO_DIR) / (std::string(d.scenario) + ".scn"));
  const std::string through = d.through;
  std::string out;
  for (std::string line : TextLines(text)) {
    if (!through.empty() && line == through) return out + line + "\n";
    if (through.empty() && line == kCalculationStart) return out;
    for (const auto& [from, to] : d.replaced) {
      if (line == from) {
        line = to;
        break;
      }
    }
    out += line + "\n";
  }
  ADD_FAILURE() << d.scenario << " has no line \"" << (through.empty() ? kCalculationStart : d.through) << "\"";
  return out;
}

void Click(ui::Form& form, const char* name) {
  ui::Control* c = form.Find(name);
  if (c == nullptr || !c->Usable()) return;
  if (c->Focusable() && form.ActiveControl() != c) c->SetFocus();
  c->UserClick();
}

// Plays the engineer through a calculation and its results: every question answered Yes (OK when
// that is the only button), every design-parameter dialog confirmed with its default values.
class Autopilot : public ui::HeadlessDriver {
 public:
  Autopilot(ui::HeadlessBackend& backend, Runner& runner) : backend_(backend), previous_(&runner.AsDriver()) {
    backend.SetDriver(this);
  }
  ~Autopilot() override { backend_.SetDriver(previous_); }
  Autopilot(const Autopilot&) = delete;
  Autopilot& operator=(const Autopilot&) = delete;

  std::vector<std::string> Messages;  // number and text of every box, in turn

  bool Step(const ui::LoopInfo& loop) override {
    // A window that its own buttons do not close is left to fail the run.
    if (loop.ModalForm == nullptr || ++steps_ > 200) return false;
    ui::Form& form = *loop.ModalForm;
    if (form.Name() == "Frm_InPutParam") {
      Click(form, "CmdBulb");
      Click(form, "Command1");
      return true;
    }
    // The design-warning reminder and the information dialog of a message.
    if (form.Name() == "Frm_WarNingReMinder") {
      Click(form, "CmdOK");
      return true;
    }
    if (form.Name() == "Frm_YesNo") {
      Click(form, "CmdYes");
      return true;
    }
    return false;
  }
  std::optional<int> AnswerMessageBox(const ui::MessageBoxRequest& box) override {
    Messages.push_back(std::to_string(box.Number) + ": " + box.Prompt);
    // The saves are the test's own steps.
    if (box.Number == core::Msg::SaveBeforeNextStep) return ui::mb::No;
    switch (box.ButtonSet()) {
      case ui::mb::YesNo:
      case ui::mb::YesNoCancel: return ui::mb::Yes;
      case ui::mb::OKCancel: return ui::mb::OK;
      default: return ui::mb::OK;
    }
  }
  std::optional<std::optional<std::string>> AnswerInputBox(const ui::InputBoxRequest&) override { return {}; }

 private:
  ui::HeadlessBackend& backend_;
  ui::HeadlessDriver* previous_;
  int steps_ = 0;
};

// What one walk through the results saw.
struct Walk {
  std::vector<std::string> Faults;  // steps and amounts that do not add up
  int FlowSheets = 0;
  int Steps = 0;  // flow-sheet steps checked
  // The equivalents of one regeneration's waste water (low-volume fraction) against what the
  // plant removed and the regenerants it used, as the result windows show them.
  struct Balance {
    const char* what;
    double waste, expected;
    double rounding;  // of the fraction's volume as shown, relative
  };
  std::vector<Balance> Waste;
};

class ResultWalk {
 public:
  ResultWalk(PlenzoProgram& program, Walk& walk) : program_(program), walk_(walk) {}

  // Next through the result windows to the design-complete window, checking each flow sheet.
  void WalkToTheEnd(Runner& runner) {
    ui::Ui& ui = program_.TheUi();
    for (int n = 0; n < 20; ++n) {
      ui::Form* shown = ui.ActiveForm();
      if (shown == nullptr || !shown->IsShown() || Next(shown->Name()) == nullptr) {
        shown = nullptr;
        for (ui::Form* f : ui.Forms()) {
          if (f->IsShown() && Next(f->Name()) != nullptr) shown = f;
        }
      }
      if (shown == nullptr) runner.Fail("no result window is shown");
      const std::string name = shown->Name();
      if (name == "Frm_CalcOver") return;
      if (name == "Frm_ResultDesiGn") KeepAmounts(*shown);
      if (name == "Frm_ReSultReg") CheckDeminSheet(*shown);
      if (name == "Frm_ReSultDSN") gross_ = Caption(*shown, "Label7", 4);
      if (name == "Frm_ReSultDSNreg") {
        CheckSingleLineSheet(*shown);
        SofteningWaste(*shown);
      }
      if (name == "Frm_ResultNeuTral") DeminWaste(runner, *shown);
      Click(*shown, Next(name));
      if (ui.ActiveForm() == shown) runner.Fail(name + " stayed after " + Next(name));
    }
    runner.Fail("the results never reached the design-complete window");
  }

 private:
  static const char* Next(const std::string& form) {
    static const std::map<std::string, const char*> next = {
        {"Frm_ReSultShow", "CmdNext"}, {"Frm_ResultDesiGn", "CmdNext"},  {"Frm_ReSultSize", "CmdNext"},
        {"Frm_ReSultReg", "CmdNext"},  {"Frm_ResultNeuTral", "CmdNext"}, {"Frm_ReSultDSN", "CmdRegen"},
        {"Frm_ReSultDSNreg", "CmdOk"}, {"Frm_CalcOver", "CmdOk"}};
    const auto it = next.find(form);
    return it == next.end() ? nullptr : it->second;
  }

  const core::DesignState& State() { return program_.Plenzo().App().State(); }
  core::NumberSeparators Seps() { return core::SeparatorsFor(State().RunState.DecimalSeparator); }

  std::string Caption(ui::Form& f, const char* name, int index) {
    auto* label = dynamic_cast<ui::Label*>(f.Find(name, index));
    return label ? label->Caption() : std::string();
  }
  // A number as shown and half a unit of its last digit; nothing for an empty or other cell.
  std::optional<std::pair<double, double>> Shown(const std::string& text) {
    const core::NumberSeparators seps = Seps();
    if (text.empty() || !core::IsNumeric(text, seps)) return std::nullopt;
    const auto point = text.find(seps.decimal);
    const int digits = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return std::pair{core::ParseNumber(text, seps), 0.5 * std::pow(10.0, -digits)};
  }

  // volume = flow x minutes / (60 metric, 1 US), within the rounding of the three cells shown.
  void CheckStep(const std::string& where, const std::string& flowText, const std::string& minutesText,
                 const std::string& volumeText) {
    const auto flow = Shown(flowText);
    const auto minutes = Shown(minutesText);
    const auto volume = Shown(volumeText);
    if (!flow || !minutes || !volume || flow->first <= 0 || minutes->first <= 0) return;
    ++walk_.Steps;
    const double k = static_cast<double>(State().UnitSystem.MinutesMetric);
    const double expected = flow->first * minutes->first / k;
    const double slack = volume->second + (flow->second * minutes->first + flow->first * minutes->second) / k;
    if (std::fabs(volume->first - expected) > slack * 1.0001) {
      walk_.Faults.push_back(where + ": " + volumeText + " shown for " + flowText + " during " + minutesText +
                             " min (" + std::to_string(expected) + ")");
    }
  }

  void CheckDeminSheet(ui::Form& f) {
    ++walk_.FlowSheets;
    const int al = State().PlantConfig.AnionLayout;
    const bool anionPair = al >= 3 && al <= 8;
    for (int r = 0; r <= 27; ++r) {
      // The caustic injected into a WBA + SBA pair is shown by the SBA's own regeneration level,
      // its minutes by the pair's caustic: the two differ by design.
      if (anionPair && (r == 13 || r == 25)) continue;
      CheckStep("Frm_ReSultReg row " + std::to_string(r) + " \"" + Caption(f, "Label13", r) + "\"",
                Caption(f, "Label16", r), Caption(f, "Label18", r), Caption(f, "Label20", r));
    }
    CheckDeminAmounts(f);
  }

  void CheckSingleLineSheet(ui::Form& f) {
    ++walk_.FlowSheets;
    for (int r = 0; r <= 8; ++r) {
      CheckStep("Frm_ReSultDSNreg row " + std::to_string(r) + " \"" + Caption(f, "Label1", r) + "\"",
                Caption(f, "Label4", 5 * r), Caption(f, "Label4", 5 * r + 2), Caption(f, "Label4", 5 * r + 4));
    }
  }

  // The chemical amounts of the performance results (cells 64 to 69) and the gross throughput
  // per cycle of the SBA column (cell 27; an anion pair shows its own there too).
  void KeepAmounts(ui::Form& f) {
    for (int i = 0; i < 6; ++i) amounts_[i] = Caption(f, "Label16", 64 + i);
    anionGross_ = Caption(f, "Label16", 27);
  }

  double Number(ui::Form& f, const char* name, int index) {
    const auto n = Shown(Caption(f, name, index));
    return n ? n->first : 0;
  }
  // Equivalents of a feed concentration times a displayed volume: meq/l x m3, or grains per
  // gallon as CaCO3 x gallons.
  double FeedEq(double concentration, double volume) {
    const auto& u = State().UnitSystem;
    return core::IsSet(u.Metric) ? concentration * volume : concentration * volume * kGrainEq;
  }
  // Equivalents of a summary figure: eq, or kilograins as CaCO3.
  double SummaryEq(double figure) { return core::IsSet(State().UnitSystem.Metric) ? figure : figure * 1000 * kGrainEq; }
  // Grams of an ion from mg/l in a displayed volume.
  double Grams(double mgPerLitre, double volume) {
    return mgPerLitre * volume / static_cast<double>(State().UnitSystem.WaterVolume);
  }

  // The summary's balance and then the waste water it leads to: the cations in the waste are the
  // cations removed and the caustic's sodium; the strong anions are the acid's and the chloride,
  // nitrate and sulfate removed; the free acid or alkalinity is the netted excess.
  void DeminWaste(Runner& runner, ui::Form& summary) {
    const double salinity = SummaryEq(Number(summary, "Label2", 0));
    const double acid = SummaryEq(Number(summary, "Label2", 1));
    const double excessAcid = SummaryEq(Number(summary, "Label2", 2));
    const double caustic = SummaryEq(Number(summary, "Label2", 4));
    const double excessCaustic = SummaryEq(Number(summary, "Label2", 5));
    ui::Control* button = summary.Find("CmdWaste");
    if (button == nullptr || !button->Usable()) runner.Fail("the summary offers no waste water");
    button->UserClick();
    ui::Form* waste = nullptr;
    for (ui::Form* f : program_.TheUi().Forms()) {
      if (f->Name() == "Frm_WasTeConc" && f->IsShown()) waste = f;
    }
    if (waste == nullptr) runner.Fail("CmdWaste showed no waste water");
    const double low = Number(*waste, "Label2", 0);
    const double rounding = Rounding(Caption(*waste, "Label2", 0));
    auto ion = [&](int row, double eqWeight) { return Grams(Number(*waste, "Label2", row), low) / eqWeight; };
    const double cations = ion(1, 20) + ion(2, 12.15) + ion(3, 23) + ion(4, 39);
    const double anions = ion(5, 35.5) + ion(6, 62) + ion(7, 48);
    const auto& fw = State().FeedWater;
    const double strongRemoved = FeedEq(fw.Chloride + fw.Nitrate + fw.Sulfate, Number(anionGross_));
    // The free acid and alkalinity cells: meq/l, or grains per gallon as CaCO3.
    const double free = FeedEq(Number(*waste, "Label2", 8) - Number(*waste, "Label2", 9), low);
    walk_.Waste.push_back({"cations", cations, salinity + caustic, rounding});
    walk_.Waste.push_back({"strong anions", anions, acid + strongRemoved, rounding});
    walk_.Waste.push_back({"excess acid less excess caustic", free, excessAcid - excessCaustic, rounding});
    Click(*waste, "Command1");
  }

  // A softener's waste holds the brine's chloride: the hardness removed as calcium and magnesium
  // chloride, the rest as sodium chloride.
  void SofteningWaste(ui::Form& f) {
    if (State().RunState.ProcessCode != core::process::Softening) return;
    const double low = Number(f, "Label9", 0);
    const double hardness = Grams(Number(f, "Label9", 2), low) / 55.5 + Grams(Number(f, "Label9", 3), low) / 47.65;
    const double brine = Grams(Number(f, "Label9", 1), low) / 58.5 + hardness;
    const auto& fw = State().FeedWater;
    const double injected = Number(f, "Label3", 1) * 10 * Number(f, "Label4", 24) /
                            static_cast<double>(State().UnitSystem.WaterVolume) * 1000 / 58.5;
    const double rounding = Rounding(Caption(f, "Label9", 0));
    walk_.Waste.push_back({"hardness", hardness, FeedEq(fw.Calcium + fw.Magnesium, Number(gross_)), rounding});
    walk_.Waste.push_back({"chloride", brine, injected, rounding});
  }
  double Number(const std::string& text) {
    const auto n = Shown(text);
    return n ? n->first : 0;
  }
  double Rounding(const std::string& text) {
    const auto n = Shown(text);
    return n && n->first > 0 ? n->second / n->first : 1;
  }

  // One grain of CaCO3, 64.79891 mg, in equivalents of 50 g.
  static constexpr double kGrainEq = 0.06479891 / 50;

  // The regenerant of the injection rows (volume x concentration) against the amount of the
  // performance results.
  void CheckDeminAmounts(ui::Form& f) {
    const core::DesignState& s = State();
    const auto& u = s.UnitSystem;
    const int cl = s.PlantConfig.CationLayout;
    const int al = s.PlantConfig.AnionLayout;
    const auto injected = [&](std::initializer_list<int> rows) {
      double amount = 0, slack = 0;
      for (int r : rows) {
        const auto v = Shown(Caption(f, "Label20", r));
        const auto c = Shown(Caption(f, "Label14", r));
        if (!v || !c) continue;
        const double k = 10 / (static_cast<double>(u.Mass) * static_cast<double>(u.WaterVolume));
        amount += v->first * c->first * k;
        slack += (v->second * c->first + v->first * c->second) * k;
      }
      return std::pair{amount, slack};
    };
    const auto compare = [&](const char* what, std::pair<double, double> sheet, const std::string& shown) {
      const auto amount = Shown(shown);
      if (!amount || sheet.first <= 0) return;
      if (std::fabs(sheet.first - amount->first) > (sheet.second + amount->second) * 1.0001) {
        walk_.Faults.push_back(std::string(what) + ": the flow sheet injects " + std::to_string(sheet.first) +
                               ", the performance results show " + shown);
      }
    };
    // The acid and caustic injected into a pair follow the SAC's and the SBA's own regeneration
    // levels, not the pair's amounts: only the single exchangers are compared.
    if (cl == core::cation_layout::Sac)
      compare("acid", s.PlantConfig.AcidType == core::acid::SulfuricStepwise ? injected({3, 4, 5}) : injected({3}),
              amounts_[2]);
    if (al == core::anion_layout::Wba || al == core::anion_layout::Sba)
      compare("caustic", injected({13, 25}), amounts_[al == core::anion_layout::Wba ? 3 : 5]);
  }

  PlenzoProgram& program_;
  Walk& walk_;
  std::array<std::string, 6> amounts_{};
  std::string anionGross_, gross_;
};

// A runner over the real program with the actions of these tests:
//   calculate click F.C | calculate command Name   the calculation, played by the autopilot
//   results                                         Next through the results, checking them
class DesignRun {
 public:
  DesignRun(const std::string& name, const std::string& text) : runner_(program_, name, text) {
    scenario::AddPlenzoCommands(runner_);
    runner_.AddCommand("calculate", [this](Runner& r, const std::vector<Token>& args) {
      if (args.size() != 2) r.Fail("write: calculate click F.C, or calculate command Name");
      Autopilot pilot(program_.Backend(), r);
      if (args[0].Text == "click") {
        r.UsableControl(args[1].Text).UserClick();
      } else if (!program_.Plenzo().App().Shell().RunCommand(args[1].Text)) {
        r.Fail("no command " + args[1].Text);
      }
      for (const std::string& m : pilot.Messages) messages_.push_back(m);
    });
    runner_.AddCommand("results", [this](Runner& r, const std::vector<Token>&) {
      Autopilot pilot(program_.Backend(), r);
      ResultWalk(program_, walk_).WalkToTheEnd(r);
    });
  }

  scenario::Result Run() { return runner_.Run(); }
  const Walk& Walked() const { return walk_; }
  const std::vector<std::string>& Messages() const { return messages_; }

 private:
  PlenzoProgram program_;
  Runner runner_;
  Walk walk_;
  std::vector<std::string> messages_;
};

// Every step of every regeneration flow sheet is its flow for its time, and the regenerant it
// injects is the amount the performance results show.
TEST(DesignRepeats, EveryFlowSheetStepIsItsFlowForItsTime) {
  const RepeatedDesign designs[] = {
      {"WAC+SAC and WBA+SBA, co-current", "regen-demin-flowsheet", {}},
      {"WAC+SAC and WBA+SBA at 300 m3/h",
       "regen-demin-flowsheet",
       {{"type Frm_PlantParam.ValPlant(0) \"100\"", "type Frm_PlantParam.ValPlant(0) \"300\""}}},
      {"SAC and SBA, co-current", "calc-demin-run", {}},
      {"SAC and SBA at 250 m3/h",
       "calc-demin-run",
       {{"type Frm_PlantParam.ValPlant(0) \"100\"", "type Frm_PlantParam.ValPlant(0) \"250\""}}},
      {"softening", "calc-softening-results", {}},
      {"dealkalisation on WAC", "calc-dealk-wac-results", {}},
      {"dealkalisation with softening", "calc-dealk-soft-results", {}},
      {"nitrate removal", "calc-nitrate-results", {}},
  };
  for (const RepeatedDesign& d : designs) {
    SCOPED_TRACE(d.name);
    DesignRun run(d.name, InputsOf(d) + "calculate " + kCalculationStart + "\nresults\n");
    const scenario::Result r = run.Run();
    ASSERT_TRUE(r.Passed) << r.Message;
    EXPECT_EQ(run.Walked().FlowSheets, 1);
    EXPECT_GT(run.Walked().Steps, 2);
    for (const std::string& fault : run.Walked().Faults) ADD_FAILURE() << fault;
  }
}

// The waste water of one regeneration holds what the plant removed and what its regenerants
// brought: new plants and plants in place, metric and US, demineralisation lines
// and softeners.
TEST(DesignRepeats, TheWasteWaterHoldsTheRemovedIonsAndTheRegenerants) {
  constexpr const char* kCalculated = "expect record RunState.CalcRunning = False";
  const RepeatedDesign designs[] = {
      {"new SAC and SBA", "calc-demin-run", {}},
      {"new WAC+SAC and WBA+SBA", "regen-demin-flowsheet", {}},
      {"new WAC+SAC and WBA+SBA, constant H2SO4",
       "regen-demin-flowsheet",
       {{"type Frm_FeedWaTer.TxtWater(0) \"3\"", "type Frm_FeedWaTer.TxtWater(0) \"0.5\""},
        {"type Frm_FeedWaTer.TxtWater(1) \"1\"", "type Frm_FeedWaTer.TxtWater(1) \"0.5\""},
        {"type Frm_FeedWaTer.TxtWater(2) \"1\"", "type Frm_FeedWaTer.TxtWater(2) \"4\""},
        {"click Frm_ReGenPaRam.CmdContinue", "click Frm_ReGenPaRam.Option1(1)\nclick Frm_ReGenPaRam.CmdContinue"}}},
      {"new softener", "calc-softening-results", {}},
      {"SAC and SBA in place", "existing-demin-balancing", {}, kCalculated},
      {"SAC and SBA in place, US units", "existing-demin-balancing-us", {}, kCalculated},
      {"trains in place, HCl", "existing-train-regen-hcl", {}, kCalculated},
      {"trains in place, HCl, US units", "existing-train-regen-hcl-us", {}, kCalculated},
      {"trains in place, constant H2SO4", "existing-train-regen-constant", {}, kCalculated},
      {"trains retrofitted, stepwise H2SO4", "existing-train-regen-stepwise", {}, kCalculated},
      {"softener in place", "existing-softening-evaluation", {}, kCalculated},
      {"softener retrofitted", "existing-softening-regen-retrofit", {}, kCalculated},
      {"softener retrofitted, US units",
       "existing-softening-regen-retrofit",
       {{"click Frm_StartFast.CmdClose", "click Frm_StartFast.CmdClose\nclick Frm_MaiN.Mnu_NonMetric"},
        {"type Frm_FeedWaTer.TxtWater(0) \"3\"", "type Frm_FeedWaTer.TxtWater(0) \"150\""},
        {"type Frm_FeedWaTer.TxtWater(1) \"1\"", "type Frm_FeedWaTer.TxtWater(1) \"50\""},
        {"type Frm_FeedWaTer.TxtWater(2) \"1\"", "type Frm_FeedWaTer.TxtWater(2) \"50\""},
        {"type Frm_FeedWaTer.TxtWater(6) \"3\"", "type Frm_FeedWaTer.TxtWater(6) \"150\""},
        {"type Frm_FeedWaTer.TxtWater(8) \"1\"", "type Frm_FeedWaTer.TxtWater(8) \"50\""},
        {"type Frm_FeedWaTer.TxtWater(11) \"1\"", "type Frm_FeedWaTer.TxtWater(11) \"50\""},
        {"type Frm_PlantParam.ValPlant(0) \"20\"", "type Frm_PlantParam.ValPlant(0) \"88.06\""},
        {"type Frm_ExWaterQuality.Text1(0) \"0.02\"", "type Frm_ExWaterQuality.Text1(0) \"1\""},
        {"type Frm_ExWaterQuality.Text1(1) \"0.1\"", "type Frm_ExWaterQuality.Text1(1) \"5\""},
        {"type Frm_FeedDaTaRvp.TxtDia(2) \"1200\"", "type Frm_FeedDaTaRvp.TxtDia(2) \"3.937\""},
        {"type Frm_FeedDaTaRvp.TxtWall(2) \"8\"", "type Frm_FeedDaTaRvp.TxtWall(2) \"0.315\""},
        {"type Frm_FeedDaTaRvp.TxtCyl(2) \"2000\"", "type Frm_FeedDaTaRvp.TxtCyl(2) \"6.562\""}},
       kCalculated},
  };
  for (const RepeatedDesign& d : designs) {
    SCOPED_TRACE(d.name);
    const std::string played = *d.through ? InputsOf(d) : InputsOf(d) + "calculate " + kCalculationStart + "\n";
    DesignRun run(d.name, played + "results\n");
    const scenario::Result r = run.Run();
    ASSERT_TRUE(r.Passed) << r.Message;
    ASSERT_FALSE(run.Walked().Waste.empty());
    for (const Walk::Balance& b : run.Walked().Waste) {
      SCOPED_TRACE(b.what);
      EXPECT_GT(std::fabs(b.expected), 0);
      // Within 2 %, and the rounding of the volume by which the concentrations are shown.
      EXPECT_NEAR(b.waste, b.expected, (0.02 + b.rounding) * std::fabs(b.expected)) << b.waste << " eq in the waste";
    }
  }
}

}  // namespace
}  // namespace plz::app
