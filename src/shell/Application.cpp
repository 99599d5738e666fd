#include "shell/Application.h"

#include <csignal>

#include "core/Currency.h"
#include "core/Msg.h"
#include "core/StartFolder.h"
#include "ui/Ui.h"

namespace plz::shell {

namespace {

// Past a file-size limit a write fails with "File too large" and the save says so, as on a full
// disk, instead of the signal ending the program with the session.
ApplicationOptions WithFileSizeSignalIgnored(ApplicationOptions options) {
  std::signal(SIGXFSZ, SIG_IGN);
  return options;
}

// The lock of the data folder, taken before anything else touches the folder.
std::unique_ptr<core::FolderLock> LockFolder(const ApplicationOptions& options, bool& inUse) {
  inUse = false;
  if (!options.LockDataFolder) return nullptr;
  std::error_code ec;
  std::filesystem::create_directories(options.StartFolder, ec);
  std::unique_ptr<core::FolderLock> lock = options.LockDataFolder(options.StartFolder);
  inUse = lock == nullptr;
  return lock;
}

}  // namespace

Application::Application(ApplicationOptions options, results::ResultBook& book, std::unique_ptr<ui::Backend> backend)
    : options_(WithFileSizeSignalIgnored(std::move(options))),
      folderLock_(LockFolder(options_, folderInUse_)),
      stores_(options_.StartFolder, state_, options_.Stores),
      inputs_(options_.StartFolder, state_, stores_),
      book_(book),
      backend_(std::move(backend)) {
  if (!backend_) {
    auto headless = std::make_unique<ui::HeadlessBackend>();
    headless_ = headless.get();
    backend_ = std::move(headless);
  } else {
    headless_ = dynamic_cast<ui::HeadlessBackend*>(backend_.get());
  }
  ui_ = std::make_unique<ui::Ui>(*backend_, skips_);
  inputs_.SetSkipLog(skips_);
  if (!folderInUse_) {
    core::SeedStartFolder(options_.StartFolder, options_.ShippedFolder);
    core::SeedDefaultWaters(options_.StartFolder, options_.ShippedFolder);
  }
  state_.RunState.StartFolder = options_.StartFolder;
  core::SetUnitFactors(state_.UnitSystem);

  messageInputs_ = std::make_unique<shell::MessageInputs>(state_, stores_);
  dialog_ = &ui_->AddForm<Frm_YesNo>(message_);
  messages_ =
      std::make_unique<MessageRoutine>(*ui_, message_, *messageInputs_, *dialog_, stores_, options_.StartFolder);

  ShellOptions shellOptions;
  shellOptions.StartFolder = options_.StartFolder;
  shellOptions.LocaleNumbers = options_.LocaleNumbers;
  shell_ = std::make_unique<shell::Shell>(*ui_, state_, stores_, *messages_, std::move(shellOptions));
  project_ = std::make_unique<shell::Project>(*ui_, state_, stores_, resinSlots_, *shell_);
  services_ = std::make_unique<shell::WindowServices>(*ui_, *shell_, *project_);
  services_->Road().Follow(state_.RunState);
  shell_->Hooks().LoadSelectedCurrency = [this] {
    core::LoadSelectedCurrency(options_.StartFolder, state_.CurrencyState);
  };
}

bool Application::StartUp() {
  if (folderInUse_) {
    message_.Number = core::Msg::DataFolderInUse;
    message_.Arg = options_.StartFolder.string();
    messages_->ShowMessage();
    return false;
  }
  if (folderLock_ && !folderLock_->Problem().empty())
    ui_->MsgBox(folderLock_->Problem(), ui::mb::OKOnly | ui::mb::Exclamation);
  shell_->StartUp();
  return true;
}

// The windows go first, so that what they write on the way out reaches the files too.
Application::~Application() {
  services_.reset();
  project_.reset();
  shell_.reset();
  messages_.reset();
  messageInputs_.reset();
  ui_.reset();
  // A copy refused its data folder leaves the files to the copy that holds it.
  if (!folderInUse_) stores_.Flush();
}

}  // namespace plz::shell
