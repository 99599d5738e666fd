#include "EditsAfterDesign.h"

#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Scenario.h"
#include "core/Codes.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Text.h"
#include "ui/Ui.h"

namespace plz::scenario {

namespace {

using ui::text::EqualNoCase;

constexpr const char* kNone = "none";
constexpr const char* kTune = "fine tuning";
constexpr const char* kDiameter = "vessel diameter";
constexpr const char* kAcid = "acid through the WAC";
constexpr const char* kRatio = "mixed bed ratio";
constexpr const char* kBvh = "bed volumes per hour";
constexpr int kYes = 6;

std::optional<double> Figure(std::string_view text) {
  static const core::NumberSeparators seps = core::SeparatorsFor('.');
  const std::string t = core::TrimText(std::string(text));
  if (t.empty()) return std::nullopt;
  return core::ReadFormattedNumber(t, seps);
}

std::string Caption(const ui::Control* c) {
  if (const auto* label = dynamic_cast<const ui::Label*>(c)) return label->Caption();
  if (const auto* box = dynamic_cast<const ui::TextBox*>(c)) return box->Text();
  return {};
}

std::string Text(double v, int decimals) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(decimals);
  out << v;
  return out.str();
}

bool ButtonOffered(ui::Ui& ui, int index) {
  const ui::Form* nav = ui.FindForm("Frm_Navigate");
  if (nav == nullptr || !nav->Loaded()) return false;
  const ui::Control* c = nav->Find("CmdNavig", index);
  return c != nullptr && c->Enabled() && c->Visible();
}

std::optional<double> Record(Runner& run, const std::string& name) {
  const auto text = run.TheProgram().ReadRecord(name);
  if (!text) return std::nullopt;
  return core::ReadNumber(*text, core::SeparatorsFor('.'));
}

// The flow sheet's acid through the WAC can be typed: sulphuric acid on a cation train.
bool AcidCellOffered(Runner& run) {
  if (!ButtonOffered(run.TheUi(), core::nav::RegenFlowSheet)) return false;
  const auto acid = Record(run, "PlantConfig.AcidType");
  const auto layout = Record(run, "PlantConfig.CationLayout");
  if (!acid || !layout || *acid == core::acid::Hcl || *layout == core::cation_layout::Sac) return false;
  const ui::Form* sheet = run.TheUi().FindForm("Frm_ReSultReg");
  return sheet != nullptr && sheet->Loaded() && Figure(Caption(sheet->Find("Label14", 6))).value_or(0) > 0;
}

struct EditState {
  std::string Chosen;
};

// A volume box of the fine tuning and the cell of the volume it tunes.
struct TuneBox {
  const char* Box;
  int Index;
  const char* Cell;
  int CellIndex;
};

// The first volume box of the fine tuning shown (the SAC's first on the performance results of a
// line, the first column's on those of a single vessel line) at half as much again; where no box
// takes a volume, the rest of the scenario is passed over.
void EditVolume(Runner& run, const EditHooks& hooks) {
  const std::pair<const char*, std::vector<TuneBox>> windows[] = {
      {"Frm_ResultDesiGn",
       {{"Text1", 1, "Label16", 1},
        {"Text1", 0, "Label16", 0},
        {"Text1", 3, "Label16", 3},
        {"Text1", 2, "Label16", 2},
        {"Text1", 128, "Label16", 94}}},
      {"Frm_ReSultDSN", {{"TxtVol", 0, "Label7", 0}, {"TxtVol", 1, "Label10", 0}}},
  };
  for (const auto& [name, boxes] : windows) {
    ui::Form* window = run.TheUi().FindForm(name);
    if (window == nullptr || !window->IsShown()) continue;
    for (const TuneBox& t : boxes) {
      const ui::Control* c = window->Find(t.Box, t.Index);
      if (c == nullptr || !c->Usable()) continue;
      const auto shown = Figure(Caption(window->Find(t.Cell, t.CellIndex)));
      if (!shown || *shown <= 0) continue;
      const bool whole = *shown >= 100;
      const std::string ref = std::string(name) + "." + t.Box + "(" + std::to_string(t.Index) + ")";
      const std::string typed = whole ? Text(std::round(*shown * 1.5), 0) : Text(*shown * 1.5, 2);
      hooks.Note("changed after the design: " + ref + " from " + Caption(window->Find(t.Cell, t.CellIndex)) + " to " +
                 typed);
      run.ExecuteLine("type " + ref + " \"" + typed + "\"");
      run.ExecuteLine("press " + ref + " Tab");
      run.ExecuteLine("click " + std::string(name) + ".CmdCalc");
      return;
    }
  }
  // A plant whose volumes the fine tuning does not take (no box open): the change is not made.
  run.SkipLinesUntil([](const std::vector<Token>&) { return false; });
}

// The first vessel of the diameters dialog, an eighth wider (metric: to 50 mm; US: to a hundredth of a foot).
void EditDiameter(Runner& run, const EditHooks& hooks) {
  ui::Form* dialog = run.TheUi().FindForm("Frm_CusTomDia");
  if (dialog == nullptr || !dialog->IsShown()) run.Fail("edit diameter: the diameters dialog is not shown");
  for (int k = 0; k < 16; ++k) {
    const ui::Control* c = dialog->Find("LblCustDia", k);
    if (c == nullptr) break;
    if (!c->Usable()) continue;
    const auto shown = Figure(Caption(c));
    if (!shown || *shown <= 0) continue;
    const bool metric = *shown > 100;
    const double wider = metric ? std::round(*shown * 1.125 / 50) * 50 : std::round(*shown * 112.5) / 100;
    hooks.Note("changed after the design: Frm_CusTomDia.LblCustDia(" + std::to_string(k) + ") from " + Caption(c) +
               " to " + Text(wider, metric ? 0 : 2));
    run.ExecuteLine("click Frm_CusTomDia.LblCustDia(" + std::to_string(k) + ")");
    run.ExecuteLine("type Frm_CusTomDia.TxtFeed \"" + Text(wider, metric ? 0 : 2) + "\"");
    run.ExecuteLine("click Frm_CusTomDia.CmdOk");
    return;
  }
  run.Fail("edit diameter: the dialog shows no vessel diameter");
}

// The acid through the WAC at twice its concentration, and the sheet calculated again.
void EditAcid(Runner& run, const EditHooks& hooks) {
  ui::Form* sheet = run.TheUi().FindForm("Frm_ReSultReg");
  if (sheet == nullptr || !sheet->IsShown()) run.Fail("edit acid: the regeneration flow sheet is not shown");
  const auto shown = Figure(Caption(sheet->Find("Label14", 6)));
  if (!shown) run.Fail("edit acid: the flow sheet shows no acid through the WAC");
  hooks.Note("changed after the design: Frm_ReSultReg.Label14(6) from " + Caption(sheet->Find("Label14", 6)) + " to " +
             Text(*shown * 2, 2));
  run.TheProgram().Backend().AnswerInputBox(Text(*shown * 2, 2));
  // The sheet asks whether the design is to be calculated with the value typed.
  run.TheProgram().Backend().AnswerMessageBox(kYes);
  run.ExecuteLine("click Frm_ReSultReg.Label14(6)");
  if (run.TheProgram().Backend().PendingAnswers() > 0) run.Fail("edit acid: the cell asked for no concentration");
  run.ExecuteLine("click Frm_ReSultReg.CmdCalc");
}

}  // namespace

void AddEditCommands(Runner& runner, EditHooks hooks) {
  // offered Frm_X.Control: the lines up to "offered end" run where the program offers the
  // control (enabled), and are passed over where it does not.
  runner.AddCommand("offered", [](Runner& run, const std::vector<Token>& args) {
    if (args.size() != 1) run.Fail("write: offered Frm_X.Control | offered end");
    if (EqualNoCase(args[0].Text, "end")) return;
    const std::string& ref = args[0].Text;
    const std::size_t dot = ref.find('.');
    const ui::Form* form = dot == std::string::npos ? nullptr : run.TheUi().FindForm(ref.substr(0, dot));
    const ui::Control* c = form == nullptr ? nullptr : form->Find(ref.substr(dot + 1));
    if (c != nullptr && c->Enabled()) return;
    run.SkipLinesUntil([](const std::vector<Token>& t) {
      return t.size() == 2 && EqualNoCase(t[0].Text, "offered") && EqualNoCase(t[1].Text, "end");
    });
  });
  auto state = std::make_shared<EditState>();
  runner.AddCommand("edit", [state, hooks](Runner& run, const std::vector<Token>& args) {
    if (args.empty()) run.Fail("write: edit choose | when NAME | done | volume | diameter | acid");
    const std::string& what = args[0].Text;
    if (EqualNoCase(what, "choose")) {
      std::vector<std::string> values{kNone};
      if (ButtonOffered(run.TheUi(), core::nav::FineTuneVolumes)) values.emplace_back(kTune);
      if (ButtonOffered(run.TheUi(), core::nav::ChangeDiameters)) values.emplace_back(kDiameter);
      if (AcidCellOffered(run)) values.emplace_back(kAcid);
      if (ButtonOffered(run.TheUi(), core::nav::MixedBedRatio)) values.emplace_back(kRatio);
      if (ButtonOffered(run.TheUi(), core::nav::DesignBvh)) values.emplace_back(kBvh);
      state->Chosen = values[static_cast<std::size_t>(hooks.Choose(values))];
      if (state->Chosen != kNone) hooks.Note("changed after the design: " + state->Chosen);
      if (state->Chosen == kNone) run.SkipLinesUntil([](const std::vector<Token>&) { return false; });
      return;
    }
    if (EqualNoCase(what, "when")) {
      std::string name;
      for (std::size_t k = 1; k < args.size(); ++k) name += (k > 1 ? " " : "") + args[k].Text;
      if (name == state->Chosen) return;
      run.SkipLinesUntil([](const std::vector<Token>& t) {
        return t.size() >= 2 && EqualNoCase(t[0].Text, "edit") &&
               (EqualNoCase(t[1].Text, "when") || EqualNoCase(t[1].Text, "done"));
      });
      return;
    }
    if (EqualNoCase(what, "done")) return;
    if (EqualNoCase(what, "volume")) return EditVolume(run, hooks);
    if (EqualNoCase(what, "diameter")) return EditDiameter(run, hooks);
    if (EqualNoCase(what, "acid")) return EditAcid(run, hooks);
    run.Fail("write: edit choose | when NAME | done | volume | diameter | acid");
  });
}

}  // namespace plz::scenario
