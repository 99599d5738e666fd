#include "BoxSweep.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ResultWindows.h"
#include "core/NumberText.h"
#include "ui/Controls.h"
#include "ui/HeadlessBackend.h"
#include "ui/Text.h"

namespace plz::scenario {

namespace {

const std::string kNines(400, '9');
// Beyond any plant, no number, a comma that is no decimal separator here, an emptied box and a
// character of another script.
const std::string kExtremeTexts[] = {"1e308", "-1e308", "1e-320", kNines, "NaN", "inf", "abc", "", "1,5", "\u6C34"};
// Boxes whose text the window computes from others when the focus leaves (the condensate's
// dissolved solids from its conductivity, its cation and anion totals from the ions): what was typed there
// gives way without a message; so does the UPW loop's specific flow, which follows from its two
// conductivities.
const std::string kComputedBoxes[] = {"Frm_CondAnaL.Text1(4)", "Frm_CondAnaL.Text1(11)", "Frm_CondAnaL.Text1(12)",
                                      "Frm_PlantParam.ValPlant(11)"};
// Twin boxes of one figure in two units (the condensate's degrees C and F): an emptied one is
// filled again from its twin.
const std::string kTwinBoxes[] = {"Frm_CondAnaL.Text1(1)", "Frm_CondAnaL.Text1(2)"};

// Plays the user while a box is swept: every message is counted and answered so that the engineer
// stays where he is (Yes to "continue?", OK), input boxes are cancelled, a window that opens is closed.
class SweepAnswers : public ui::HeadlessDriver {
 public:
  static constexpr int kMaxSteps = 2000;
  int Messages = 0;
  // The text of a box that stopped a calculation while a box was swept.
  std::string Stopped;

  bool Step(const ui::LoopInfo& loop) override {
    if (++steps_ > kMaxSteps) throw ui::ScriptFailure("the sweep met a " + loop.What + " that did not end");
    if (loop.ModalForm != nullptr && loop.ModalForm->IsShown()) {
      loop.ModalForm->UserClose();
    } else if (loop.ModalForm == nullptr) {
      return false;
    }
    return true;
  }
  std::optional<int> AnswerMessageBox(const ui::MessageBoxRequest& box) override {
    ++Messages;
    if (box.Prompt.starts_with(kStoppedText)) Stopped = box.Prompt;
    const std::vector<int> answers = ui::PossibleAnswers(box);
    for (const int pick : {ui::mb::Yes, ui::mb::OK, ui::mb::Retry}) {
      for (const int a : answers) {
        if (a == pick) return a;
      }
    }
    return answers.empty() ? ui::mb::OK : answers.front();
  }
  std::optional<std::optional<std::string>> AnswerInputBox(const ui::InputBoxRequest&) override {
    return std::optional<std::string>();
  }

 private:
  int steps_ = 0;
};

// Types `text` into the box and leaves it with Tab; false when the focus could not reach it.
bool TypeAndLeave(ui::Form& form, ui::TextBox& box, const std::string& text) {
  if (!box.Usable()) return false;
  if (form.ActiveControl() != &box && !box.SetFocus()) return false;
  // An edit of the whole text: also takes an empty text back.
  box.UserEdited(text, static_cast<int>(text.size()));
  form.UserTab();
  return true;
}

// Whether the window went on from the box: it is closed or hidden, or the box no longer shows
// (the next page of a two-page window).
bool WentOn(const ui::Form& form, const ui::TextBox& box) { return !form.IsShown() || !box.Showing(); }

void Sweep(Runner& run, ui::Form& form, const std::string& goOnName) {
  ui::HeadlessBackend& backend = run.TheProgram().Backend();
  SweepAnswers answers;
  backend.SetDriver(&answers);
  struct Restore {
    ui::HeadlessBackend& Backend;
    Runner& Run;
    ~Restore() { Backend.SetDriver(&Run.AsDriver()); }
  } restore{backend, run};
  std::vector<ui::TextBox*> boxes;
  for (ui::Control* c : form.Controls()) {
    if (c->Type() == ui::ControlType::TextBox && c->Showing() && c->Usable())
      boxes.push_back(static_cast<ui::TextBox*>(c));
  }
  std::vector<std::string> faults;
  // The separators the runner types with: the program's default, the point.
  const core::NumberSeparators seps = core::SeparatorsFor('.');
  for (ui::TextBox* swept : boxes) {
    if (!form.IsShown()) break;
    ui::TextBox& box = *swept;
    if (!box.Usable()) continue;
    // What every box shows: a box may fill another one (days into hours), and each gets its text back.
    std::vector<std::string> before;
    for (ui::TextBox* b : boxes) before.push_back(b->Text());
    const std::size_t self = static_cast<std::size_t>(std::find(boxes.begin(), boxes.end(), swept) - boxes.begin());
    for (const std::string& extreme : kExtremeTexts) {
      if (!box.Usable() || !form.IsShown()) break;
      if (form.ActiveControl() != &box && !box.SetFocus()) break;
      const int messages = answers.Messages;
      if (extreme.empty()) {
        box.UserEdited("", 0);
      } else {
        box.UserType(extreme);
      }
      const std::string typed = box.Text();
      form.UserTab();
      const bool computed = std::find(std::begin(kComputedBoxes), std::end(kComputedBoxes),
                                      form.Name() + "." + box.FullName()) != std::end(kComputedBoxes);
      const bool twin = extreme.empty() && std::find(std::begin(kTwinBoxes), std::end(kTwinBoxes),
                                                     form.Name() + "." + box.FullName()) != std::end(kTwinBoxes);
      if (answers.Messages == messages && box.Text() != typed && !computed && !twin) {
        faults.push_back(form.Name() + "." + box.FullName() + " turned \"" + typed.substr(0, 20) + "\" into \"" +
                         box.Text().substr(0, 20) + "\" without a word");
      }
      // A number box that still holds a figure beyond any plant, or no number, must not let the
      // window go on with it: the engineer clicks on (an emptied box may mean "none"). A box that
      // held no number before is a text box (a name) and takes any text.
      const bool numberBox = core::ReadNumber(before[self], seps).has_value() && !computed;
      if (numberBox && !extreme.empty() && box.Text() == extreme && form.IsShown()) {
        ui::Control& goOn = run.UsableControl(form.Name() + "." + goOnName);
        const int atClick = answers.Messages;
        goOn.UserClick();
        if (!answers.Stopped.empty()) {
          run.Fail("the sweep met a stopped calculation after " + form.Name() + "." + goOnName + " with \"" +
                   extreme.substr(0, 20) + "\" in " + box.FullName() + ": " + answers.Stopped);
        }
        if (WentOn(form, box)) {
          run.Fail("the sweep of " + form.Name() + " went on with \"" + extreme.substr(0, 20) + "\" in " +
                   box.FullName() + (answers.Messages == atClick ? " without a word" : " after a message") +
                   (form.IsShown() ? " (the box is hidden now)" : " (the window is closed)"));
        }
        if (answers.Messages == atClick) {
          faults.push_back(form.Name() + "." + goOnName + " with \"" + extreme.substr(0, 20) + "\" in " +
                           box.FullName() + " said nothing");
        }
      }
      if (!answers.Stopped.empty()) {
        run.Fail("the sweep met a stopped calculation with \"" + extreme.substr(0, 20) + "\" in " + form.Name() + "." +
                 box.FullName() + ": " + answers.Stopped);
      }
    }
    // The swept box first, then the others, until every box shows what it showed (a few rounds).
    if (form.IsShown() && box.Text() != before[self]) TypeAndLeave(form, box, before[self]);
    for (int round = 0; round < 3; ++round) {
      for (std::size_t k = 0; k < boxes.size() && form.IsShown(); ++k) {
        if (boxes[k]->Text() != before[k] && boxes[k]->Usable()) TypeAndLeave(form, *boxes[k], before[k]);
      }
    }
    // Boxes that fill each other when one is emptied (degrees C and F) cannot both be emptied by
    // typing: those get their text back as the window's own code would set it.
    for (std::size_t k = 0; k < boxes.size() && form.IsShown(); ++k) {
      if (boxes[k]->Text() != before[k]) boxes[k]->SetText(before[k]);
    }
  }
  if (!faults.empty()) {
    std::string text = "the sweep of " + form.Name() + " found:";
    for (const std::string& f : faults) text += "\n  " + f;
    run.Fail(text);
  }
}

}  // namespace

void AddBoxSweep(Runner& runner) {
  // A calculation stopped by an error that no check caught is a fault, even where the scenario
  // expects it.
  runner.OnEachMessageBox([](Runner& run, const ui::MessageBoxRequest& box) {
    if (box.Prompt.starts_with(kStoppedText)) run.Fail("the sweep met a stopped calculation: " + box.Prompt);
  });
  // The design-parameter dialogs that the runner answers are swept before their OK too.
  runner.BeforeEachAcknowledgedClick([](Runner& run, ui::Form& form, const std::string& button) {
    if (ui::text::Lower(button) == "command1") Sweep(run, form, button);
  });
  // The window swept last, until something is typed or chosen: a second click that goes on from
  // it (a two-step Next) finds its boxes swept already, and sweeping them again would undo the
  // first step.
  auto lastSwept = std::make_shared<std::string>();
  runner.BeforeEachLine([lastSwept](Runner& run, const std::vector<Token>& words) {
    if (words.empty()) return;
    for (const char* edit : {"type", "press", "select", "dblclick"}) {
      if (ui::text::EqualNoCase(words[0].Text, edit)) lastSwept->clear();
    }
    if (words.size() < 2 || !ui::text::EqualNoCase(words[0].Text, "click")) return;
    const std::string& ref = words[1].Text;
    const std::size_t dot = ref.find('.');
    if (dot == std::string::npos) return;
    ui::Form* form = run.TheUi().FindForm(ref.substr(0, dot));
    if (form == nullptr || !form->IsShown()) return;
    if (ui::Form* modal = run.TheUi().ModalForm(); modal != nullptr && modal != form) return;
    // Only before the buttons that go on from a window: its boxes are filled by then.
    const std::string control = ui::text::Lower(ref.substr(dot + 1));
    // The assisted trials go on with Calculate, a custom vessel list with Next (CmdStart).
    for (const char* go : {"cmdnext", "cmdcontinue", "cmdok", "command1", "cmdcalc", "cmdstart"}) {
      if (control != go) continue;
      if (*lastSwept == form->Name()) return;
      *lastSwept = form->Name();
      return Sweep(run, *form, ref.substr(dot + 1));
    }
    lastSwept->clear();
  });
}

}  // namespace plz::scenario
