#pragma once
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DesignState.h"
#include "core/InputBook.h"
#include "core/InputSections.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "results/ResultBook.h"
#include "shell/FormNames.h"
#include "shell/Frm_YesNo.h"
#include "shell/Message.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "shell/Project.h"
#include "shell/Shell.h"
#include "shell/WindowContext.h"
#include "shell/WindowServices.h"
#include "support/TempFolder.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

namespace plz::test {

// The shell's services as a window under test asks for them: they act on the real main and
// navigation windows and record the navigation buttons set, the help topics opened and About.
// Close Project is only recorded (OnCloseProject), never run; HelpEnabled, when set, stands for
// the state of the Help menu.
class RecordingServices : public shell::WindowServices {
 public:
  using WindowServices::WindowServices;

  bool HelpMenuEnabled() const override { return HelpEnabled ? HelpEnabled() : WindowServices::HelpMenuEnabled(); }
  void OpenHelp(int topic) override {
    HelpTopics.push_back(topic);
    WindowServices::OpenHelp(topic);
  }
  void SetNavigation(int button, bool enabled) override {
    Navigation[button] = enabled;
    WindowServices::SetNavigation(button, enabled);
  }
  void CloseProject() override {
    ++CloseProjectCalls;
    if (OnCloseProject) OnCloseProject();
  }
  void SetStatusPanel(std::string_view key, const std::string& text) override {
    if (OnStatusPanel) OnStatusPanel(key, text);
    WindowServices::SetStatusPanel(key, text);
  }
  void SetMenuEnabled(std::string_view name, bool enabled) override {
    if (OnMenuEnabled) OnMenuEnabled(name, enabled);
    WindowServices::SetMenuEnabled(name, enabled);
  }
  bool ShowForm(std::string_view name, bool modal = false) override {
    if (OnShowForm) OnShowForm(name);
    return WindowServices::ShowForm(name, modal);
  }
  void ShowQuickSelection() override {
    ++QuickSelectionShown;
    if (OnQuickSelection) OnQuickSelection();
  }
  void ShowAbout() override {
    ++AboutShown;
    WindowServices::ShowAbout();
  }
  void ShowInformationText(const std::string& text) override {
    if (OnInformation) OnInformation(text);
    WindowServices::ShowInformationText(text);
  }

  std::function<bool()> HelpEnabled;
  std::vector<int> HelpTopics;
  std::map<int, bool> Navigation;  // the last state asked of each button
  std::function<void()> OnCloseProject;
  int CloseProjectCalls = 0;
  std::function<void(std::string_view key, const std::string& text)> OnStatusPanel;
  std::function<void(std::string_view name, bool enabled)> OnMenuEnabled;
  std::function<void(std::string_view name)> OnShowForm;
  int AboutShown = 0;
  // The one-line texts asked of the information window.
  std::function<void(const std::string& text)> OnInformation;
  // The quick selection is only recorded, never shown.
  std::function<void()> OnQuickSelection;
  int QuickSelectionShown = 0;
};

// What a window under test needs around it: a start folder, the design state and stores, a
// headless forms layer, the message routine with its information dialog, the snapshot sections,
// the resin slots, design records and results book, and the shell with its services. Test fixtures derive from
// it and add their windows after these members; Context() is what their constructors take.
struct ShellHarness {
  ShellHarness() { services.Road().Follow(state.RunState); }

  TempFolder folder;
  core::DesignState state;
  core::WorkingStores stores{folder.Path(), state};
  ui::HeadlessBackend backend;
  results::ResultBook book;  // before the forms layer: its windows paint it
  core::InputBook entries;
  ui::Ui ui{backend};
  shell::Message message;
  shell::MessageInputs messageInputs{state, stores};
  shell::Frm_YesNo& dialog = ui.AddForm<shell::Frm_YesNo>(message);
  shell::MessageRoutine routine{ui, message, messageInputs, dialog, stores, folder.Path()};
  core::InputSections sections{folder.Path(), state, stores};
  design::ResinSlots slots;
  design::DesignRecords records;
  shell::Shell shell{ui, state, stores, routine, shell::ShellOptions{folder.Path(), {}}};
  shell::Project project{ui, state, stores, slots, shell};
  RecordingServices services{ui, shell, project};

  shell::WindowContext Context() {
    return {ui, state, stores, sections, routine, messageInputs, dialog, services, slots, records, book, entries};
  }

  // Stand-ins for the step windows of other areas, registered with the navigator by their form
  // names: entering one records its label in `steps`, loading it "Load" and the label, and
  // unloading it once loaded "Unload" and the label.
  void StandInSteps(std::vector<std::string>& steps,
                    std::initializer_list<std::pair<std::string_view, std::string>> named) {
    for (const auto& [form, label] : named) {
      // Named apart from the window itself, which an area under test may add beside it.
      ui::Form& window = ui.AddForm<ui::Form>("StandIn" + std::string(form));
      window.On().Load = [&steps, label] { steps.push_back("Load" + label); };
      window.On().Unload = [&steps, label](bool&) { steps.push_back("Unload" + label); };
      services.Road().Register(form, window, [&steps, label] { steps.push_back(label); });
    }
  }
  // One stand-in step, which runs `entered` when the navigator enters it.
  void StandInStep(std::string_view form, std::function<void()> entered) {
    services.Road().Register(form, ui.AddForm<ui::Form>("StandIn" + std::string(form)), std::move(entered));
  }
};

}  // namespace plz::test
