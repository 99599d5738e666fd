#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ProgramPlay.h"
#include "core/Files.h"
#include "shell/Shell.h"
#include "ui/Text.h"

namespace {

namespace ui = plz::ui;

constexpr const char* kFileName = "received.k0";
// The most windows of one result chain.
constexpr int kMaxChain = 40;

// What every shown window displays: its labels' captions and its boxes' texts, by window and control.
using Screen = std::map<std::string, std::string>;

Screen Displayed(ui::Ui& ui) {
  Screen screen;
  for (ui::Form* f : ui.Forms()) {
    if (!f->IsShown()) continue;
    for (ui::Control* c : f->Controls()) {
      if (!c->Showing()) continue;
      const std::string name = f->Name() + "." + c->FullName();
      if (c->Type() == ui::ControlType::Label) {
        screen[name] = c->Property("Caption");
      } else if (c->Type() == ui::ControlType::TextBox) {
        screen[name] = c->Property("Text");
      }
    }
  }
  return screen;
}

ui::Control* UsableButton(ui::Form& f, const char* name) {
  ui::Control* c = f.Find(name, -1);
  return (c != nullptr && c->Showing() && c->Usable()) ? c : nullptr;
}

// The engineer of a received project: picks it in the open window, goes on through every window
// with its Next, Continue or OK, answers every box with its first button and every input box
// with Cancel.
class Engineer : public ui::HeadlessDriver {
 public:
  static constexpr int kMaxSteps = 400;

  explicit Engineer(ui::Ui& ui) : ui_(ui) {}

  // Goes on from the window in front; false when it has no button that goes on.
  bool GoOn(ui::Form& f) {
    if (++steps_ > kMaxSteps) throw ui::ScriptFailure("more than " + std::to_string(kMaxSteps) + " steps");
    if (ui::text::EqualNoCase(f.Name(), "Frm_OpenPzFiLe")) {
      auto* list = dynamic_cast<ui::ListControl*>(f.Find("Filelist", -1));
      if (list != nullptr && list->Usable()) {
        for (int i = 0; i < list->ListCount(); ++i) {
          if (list->List(i) == kFileName) list->UserSelect(i);
        }
      }
      if (ui::Control* open = UsableButton(f, "CmdOpen")) {
        open->UserClick();
        return true;
      }
    }
    for (const char* name : {"CmdNext", "CmdContinue", "CmdOK", "CmdOk", "Command1", "CmdYes", "CmdClose"}) {
      if (ui::Control* c = UsableButton(f, name)) {
        c->UserClick();
        return true;
      }
    }
    return false;
  }

  bool Step(const ui::LoopInfo& loop) override {
    if (loop.ModalForm != nullptr && loop.ModalForm->IsShown()) {
      if (!GoOn(*loop.ModalForm)) loop.ModalForm->UserClose();
      return true;
    }
    if (++steps_ > kMaxSteps) throw ui::ScriptFailure("a wait did not end");
    if (auto* headless = dynamic_cast<ui::HeadlessBackend*>(&ui_.TheBackend())) {
      headless->Advance(1000);
    }
    return true;
  }
  std::optional<int> AnswerMessageBox(const ui::MessageBoxRequest& box) override {
    const std::vector<int> answers = ui::PossibleAnswers(box);
    return answers.empty() ? ui::mb::OK : answers.front();
  }
  std::optional<std::optional<std::string>> AnswerInputBox(const ui::InputBoxRequest&) override {
    return std::optional<std::string>();
  }

 private:
  ui::Ui& ui_;
  int steps_ = 0;
};

// Opens the received project and shows its saved results; walks the result chain by Next and
// returns what each window of it showed, the first being the window the opening showed. Empty
// when "Edit results" is not offered.
std::vector<Screen> OpenAndWalk(plz::fuzz::PlayedProgram& program) {
  plz::shell::Shell& shell = program.Plenzo().App().Shell();
  ui::Ui& ui = program.Ui();
  shell.RunCommand("mnu_OpenProject");
  std::vector<Screen> chain;
  ui::Form* main = ui.FindForm("Frm_MaiN");
  ui::Control* results = main != nullptr ? main->Find("Mnu_popup_DisPlayReSult", -1) : nullptr;
  if (results == nullptr || !results->Enabled()) return chain;
  shell.RunCommand("Mnu_popup_DisPlayReSult");
  for (int k = 0; k < kMaxChain; ++k) {
    chain.push_back(Displayed(ui));
    for (ui::Form* f : ui.Forms()) {
      if (f->IsShown()) chain.back()[""] += f->Name() + " ";
    }
    ui::Form* front = nullptr;
    for (ui::Form* f : ui.Forms()) {
      if (f->IsShown() && UsableButton(*f, "CmdNext") != nullptr && !ui::text::EqualNoCase(f->Name(), "Frm_Navigate")) {
        front = f;
      }
    }
    if (front == nullptr) break;
    UsableButton(*front, "CmdNext")->UserClick();
  }
  return chain;
}

}  // namespace

// A project file received from elsewhere (either format): opened, its results shown with "Edit
// results" and walked window by window, saved over itself when Save is offered, closed and opened
// again. The results must come back as they were shown.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = plz::fuzz::Bytes(data, size);
  const plz::fuzz::FreshFolder folder;
  std::vector<Screen> first, second;
  {
    plz::fuzz::PlayedProgram program(folder.Path());
    Engineer engineer(program.Ui());
    program.Drive(engineer);
    try {
      program.Plenzo().StartUp();
      program.Plenzo().App().Headless()->Advance(8000);  // the welcome window closes
      std::filesystem::create_directories(folder.Path() / "ProjPlz");
      plz::core::SaveFileAtomically(folder.Path() / "ProjPlz" / kFileName, bytes);
      first = OpenAndWalk(program);
      // Results a project does not hold (an older file) are not compared.
      if (first.size() < 2) return 0;
      // Shown saved results are never saved again: Save is used only when the engineer can.
      plz::shell::Shell& shell = program.Plenzo().App().Shell();
      if (shell.Main().Mnu("mnu_Save").Enabled()) shell.RunCommand("mnu_Save");
      shell.RunCommand("Mnu_CloseProject");
      second = OpenAndWalk(program);
    } catch (const ui::ScriptFailure&) {
      return 0;
    }
  }
  if (second.size() != first.size()) {
    std::fprintf(stderr, "the reopened project showed %zu result windows, before %zu\n", second.size(), first.size());
    for (const auto* chain : {&first, &second}) {
      for (const Screen& s : *chain) std::fprintf(stderr, "  shown: %s\n", s.at("").c_str());
    }
    std::abort();
  }
  for (std::size_t w = 0; w < first.size(); ++w) {
    for (const auto& [control, text] : first[w]) {
      const auto it = second[w].find(control);
      if (it != second[w].end() && it->second != text) {
        std::fprintf(stderr, "window %zu of the chain: %s showed \"%s\", after saving and reopening \"%s\"\n", w,
                     control.c_str(), text.c_str(), it->second.c_str());
        std::abort();
      }
    }
  }
  return 0;
}
