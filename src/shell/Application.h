#pragma once
#include <filesystem>
#include <functional>
#include <memory>

#include "core/DesignState.h"
#include "core/FolderLock.h"
#include "core/InputBook.h"
#include "core/InputSections.h"
#include "core/NumberText.h"
#include "core/SkipLog.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "shell/Frm_YesNo.h"
#include "shell/Message.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "shell/Project.h"
#include "shell/Shell.h"
#include "shell/WindowContext.h"
#include "shell/WindowServices.h"
#include "ui/Backend.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

namespace plz::shell {

struct ApplicationOptions {
  std::filesystem::path StartFolder;    // the per-user data folder
  std::filesystem::path ShippedFolder;  // the program's shipped data files; empty for none
  // The number format of the user's locale; "." and "," when not given.
  std::function<core::NumberSeparators()> LocaleNumbers = {};
  // The working stores held in memory and written at the end of a run, on save and on exit;
  // Files reads and writes every record on its file.
  core::StoreMode Stores = core::StoreMode::Held;
  // Keeps the data folder to this copy of the program; unset: no lock (each test has a folder
  // of its own).
  core::FolderLocker LockDataFolder = {};
};

// The one application object: it owns all program state. Nothing lives outside it.
class Application {
 public:
  // Without a backend the program runs headless (tests). The results book is the program's: the
  // application only hands it on to the windows (Context()).
  Application(ApplicationOptions options, results::ResultBook& book, std::unique_ptr<ui::Backend> backend = nullptr);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  const std::filesystem::path& StartFolder() const { return options_.StartFolder; }
  const std::filesystem::path& ShippedFolder() const { return options_.ShippedFolder; }

  core::DesignState& State() { return state_; }
  const core::DesignState& State() const { return state_; }
  core::WorkingStores& Stores() { return stores_; }
  core::InputSections& Inputs() { return inputs_; }
  design::ResinSlots& ResinSlots() { return resinSlots_; }
  // The unit design records of the last calculation and their existing-plant twins.
  design::DesignRecords& Records() { return records_; }

  // The failures guarded steps skipped: what failed and where (the forms reach it through Ui()).
  core::SkipLog& Skips() { return skips_; }

  // The windows and services of the user interface.
  ui::Ui& Ui() { return *ui_; }
  // The headless backend when the program runs without one of its own, else null.
  ui::HeadlessBackend* Headless() { return headless_; }

  // The numbered messages.
  shell::Message& Message() { return message_; }
  shell::MessageInputs& MessageInputs() { return *messageInputs_; }
  shell::MessageRoutine& Messages() { return *messages_; }
  // The information dialog the message routine shows.
  shell::Frm_YesNo& Dialog() { return *dialog_; }

  // The shell: main window, start-up and exit.
  shell::Shell& Shell() { return *shell_; }
  // The project commands: close and reset, new project, quick selection, navigation window.
  shell::Project& Project() { return *project_; }
  // What every window asks of the shell, and the bundle a window constructor takes.
  shell::WindowServices& Services() { return *services_; }
  shell::WindowContext Context() {
    return {*ui_,     state_,     stores_,     inputs_,  *messages_, *messageInputs_,
            *dialog_, *services_, resinSlots_, records_, book_,      entries_};
  }
  // Runs the start-up sequence; returns when the welcome window's wait has begun or ended.
  // False when another running copy holds the data folder: this one has said so, touched
  // nothing there and is to end.
  bool StartUp();
  // Whether another running copy held the data folder when this one was made.
  bool FolderInUse() const { return folderInUse_; }
  // True once a confirmed exit has ended the program.
  bool Ended() const { return shell_->Ended(); }

 private:
  ApplicationOptions options_;
  bool folderInUse_ = false;  // before the lock, which sets it
  std::unique_ptr<core::FolderLock> folderLock_;
  core::SkipLog skips_;
  core::DesignState state_;
  core::WorkingStores stores_;
  core::InputSections inputs_;
  design::ResinSlots resinSlots_;
  design::DesignRecords records_;
  results::ResultBook& book_;
  core::InputBook entries_;
  std::unique_ptr<ui::Backend> backend_;
  ui::HeadlessBackend* headless_ = nullptr;
  std::unique_ptr<ui::Ui> ui_;
  shell::Message message_;
  std::unique_ptr<shell::MessageInputs> messageInputs_;
  Frm_YesNo* dialog_ = nullptr;
  std::unique_ptr<shell::MessageRoutine> messages_;
  std::unique_ptr<shell::Shell> shell_;
  std::unique_ptr<shell::Project> project_;
  std::unique_ptr<shell::WindowServices> services_;
};

}  // namespace plz::shell
