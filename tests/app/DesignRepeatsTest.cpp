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

std::vector<std::string> Lines(const std::string& text) {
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
struct Design {
  const char* name;
  const char* scenario;
  std::vector<std::pair<std::string, std::string>> replaced;
};

constexpr const char* kCalculationStart = "click Frm_ChoiCeReSin.CmdContinue";

std::string InputsOf(const Design& d) {
  const std::string text = ReadFile(fs::path(PLZ_SCENARIO_DIR) / (std::string(d.scenario) + ".scn"));
  std::string out;
  for (std::string line : Lines(text)) {
    if (line == kCalculationStart) return out;
    for (const auto& [from, to] : d.replaced) {
      if (line == from) line = to;
    }
    out += line + "\n";
  }
  ADD_FAILURE() << d.scenario << " has no line \"" << kCalculationStart << "\"";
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
};

class Results {
 public:
  Results(PlenzoProgram& program, Walk& walk) : program_(program), walk_(walk) {}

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
      if (name == "Frm_ReSultDSNreg") CheckSingleLineSheet(*shown);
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

  // The chemical amounts of the performance results (cells 64 to 69).
  void KeepAmounts(ui::Form& f) {
    for (int i = 0; i < 6; ++i) amounts_[i] = Caption(f, "Label16", 64 + i);
  }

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
    if (cl == 2) compare("acid", s.PlantConfig.AcidType == 2 ? injected({3, 4, 5}) : injected({3}), amounts_[2]);
    if (al == 1 || al == 2) compare("caustic", injected({13, 25}), amounts_[al == 1 ? 3 : 5]);
  }

  PlenzoProgram& program_;
  Walk& walk_;
  std::array<std::string, 6> amounts_{};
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
      Results(program_, walk_).WalkToTheEnd(r);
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
  const Design designs[] = {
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
  for (const Design& d : designs) {
    SCOPED_TRACE(d.name);
    DesignRun run(d.name, InputsOf(d) + "calculate " + kCalculationStart + "\nresults\n");
    const scenario::Result r = run.Run();
    ASSERT_TRUE(r.Passed) << r.Message;
    EXPECT_EQ(run.Walked().FlowSheets, 1);
    EXPECT_GT(run.Walked().Steps, 2);
    for (const std::string& fault : run.Walked().Faults) ADD_FAILURE() << fault;
  }
}

}  // namespace
}  // namespace plz::app
