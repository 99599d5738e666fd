#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "app/Calculation.h"
#include "app/Program.h"
#include "ui/Controls.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

// The whole program on the headless backend, played by a user whose every choice comes from the
// fuzz input: which shown window and control, what is typed, how each box is answered, how long
// the clock runs. Every choice takes one byte; when the bytes run out the user closes what is
// open and answers each box with its cancelling button, so every run ends.
namespace plz::fuzz {

// The program's shipped data: $PLZ_DATA_DIR, else the build's data folder.
inline std::filesystem::path ShippedData() {
  if (const char* dir = std::getenv("PLZ_DATA_DIR"); dir != nullptr && *dir != '\0') return dir;
  return PLZ_FUZZ_DATA_DIR;
}

// The texts the user types: numbers of every kind the boxes meet, and words.
inline constexpr std::string_view kTypedTexts[] = {
    "",      "0",      "1",      "-1",  "12.5", "100", "2000",   "0.001",
    "1e308", "-1e308", "1e-320", "NaN", "inf",  "abc", "1,5",    "9999999999999999999999999999999999999999",
    " ",     "30",     "..",     "-",   "3000", "10",  "65",     "99.99",
    "1E5",   "A. B",   "%",      "50",  "5",    "0.5", "\u6C34",
};

class Player : public ui::HeadlessDriver {
 public:
  // The most user actions a run takes at the top level and inside nested loops together.
  static constexpr int kMaxActions = 400;
  // Nested-loop steps after the bytes ran out before the run gives up on a window that will not close.
  static constexpr int kMaxClosingSteps = 200;

  Player(ui::Ui& ui, std::string_view bytes) : ui_(ui), bytes_(bytes) {}

  bool Exhausted() const { return at_ >= bytes_.size() || actions_ >= kMaxActions; }

  // The next byte, or nullopt when none is left.
  std::optional<int> Take() {
    if (at_ >= bytes_.size()) return std::nullopt;
    return static_cast<unsigned char>(bytes_[at_++]);
  }
  int Pick(int count) {
    const auto b = Take();
    return (b && count > 0) ? *b % count : 0;
  }

  // The shown windows a user can act on: the modal one alone when there is one.
  std::vector<ui::Form*> ReachableForms() const {
    if (ui::Form* modal = ui_.ModalForm()) return {modal};
    std::vector<ui::Form*> shown;
    for (ui::Form* f : ui_.Forms()) {
      if (f->IsShown()) shown.push_back(f);
    }
    return shown;
  }

  // One action of the user on `form` (or a window the bytes pick). False when nothing was done.
  bool Act(ui::Form* form = nullptr) {
    if (Exhausted()) return false;
    ++actions_;
    const int kind = Pick(16);
    if (kind == 0) {
      ui::Backend& backend = ui_.TheBackend();
      if (auto* headless = dynamic_cast<ui::HeadlessBackend*>(&backend)) headless->Advance(100 * (1 + Pick(80)));
      return true;
    }
    if (form == nullptr) {
      const std::vector<ui::Form*> forms = ReachableForms();
      if (forms.empty()) return false;
      form = forms[static_cast<std::size_t>(Pick(static_cast<int>(forms.size())))];
    }
    if (kind == 1) {
      form->UserClose();
      return true;
    }
    if (kind == 2) {
      static constexpr int keys[] = {13, 27, 9, 32, 8};
      const int key = keys[Pick(5)];
      if (key == 9) {
        form->UserTab();
      } else {
        form->UserKeyStroke(key, key);
      }
      return true;
    }
    std::vector<ui::Control*> usable;
    for (ui::Control* c : form->Controls()) {
      if (c->Type() == ui::ControlType::Timer || c->Type() == ui::ControlType::CommonDialog) continue;
      if (c->Showing() && c->Usable()) usable.push_back(c);
    }
    if (usable.empty()) return false;
    ui::Control& c = *usable[static_cast<std::size_t>(Pick(static_cast<int>(usable.size())))];
    Use(c);
    return true;
  }

  // HeadlessDriver: inside a modal window or a wait, one action; with the bytes spent, the window
  // is closed (or the clock runs) until the loop ends.
  bool Step(const ui::LoopInfo& loop) override {
    if (!Exhausted() && Act(loop.ModalForm)) return true;
    if (++closingSteps_ > kMaxClosingSteps) {
      throw ui::ScriptFailure("the " + loop.What + " did not end after " + std::to_string(kMaxClosingSteps) +
                              " closing steps");
    }
    if (auto* headless = dynamic_cast<ui::HeadlessBackend*>(&ui_.TheBackend())) headless->Advance(1000);
    if (loop.ModalForm != nullptr && loop.ModalForm->IsShown()) {
      // Escape first (the cancel button), then the close box.
      if (closingSteps_ % 2 == 1) {
        loop.ModalForm->UserKeyStroke(27, 27);
      } else {
        loop.ModalForm->UserClose();
      }
    }
    return true;
  }
  std::optional<int> AnswerMessageBox(const ui::MessageBoxRequest& box) override {
    // A calculation that stops on an error no check caught is a finding, not a box to answer.
    if (box.Prompt.starts_with(app::Calculation::kStoppedText)) {
      std::fprintf(stderr, "fault: %s\n", box.Prompt.c_str());
      std::abort();
    }
    const std::vector<int> answers = ui::PossibleAnswers(box);
    if (answers.empty()) return ui::mb::OK;
    if (!Exhausted()) return answers[static_cast<std::size_t>(Pick(static_cast<int>(answers.size())))];
    for (const int cancel : {ui::mb::Cancel, ui::mb::No, ui::mb::Abort}) {
      for (const int a : answers) {
        if (a == cancel) return a;
      }
    }
    return answers.front();
  }
  std::optional<std::optional<std::string>> AnswerInputBox(const ui::InputBoxRequest&) override {
    if (Exhausted()) return std::optional<std::string>();
    const int k = Pick(static_cast<int>(std::size(kTypedTexts)) + 1);
    if (k == 0) return std::optional<std::string>();
    return std::optional<std::string>(std::string(kTypedTexts[k - 1]));
  }

 private:
  void Use(ui::Control& c) {
    using ui::ControlType;
    switch (c.Type()) {
      case ControlType::TextBox:
      case ControlType::RichTextBox: {
        if (c.Focusable() && c.Parent().ActiveControl() != &c && !c.SetFocus()) return;
        static_cast<ui::TextBox&>(c).UserType(std::string(kTypedTexts[Pick(static_cast<int>(std::size(kTypedTexts)))]));
        return;
      }
      case ControlType::ComboBox: {
        auto& combo = static_cast<ui::ComboBox&>(c);
        if (combo.Style() != 2 && Pick(2) == 0) {
          if (c.Parent().ActiveControl() != &c && !c.SetFocus()) return;
          combo.UserType(std::string(kTypedTexts[Pick(static_cast<int>(std::size(kTypedTexts)))]));
          return;
        }
        if (combo.ListCount() > 0) combo.UserSelect(Pick(combo.ListCount()));
        return;
      }
      case ControlType::ListBox:
      case ControlType::FileList:
      case ControlType::DirList:
      case ControlType::DriveList: {
        auto* list = dynamic_cast<ui::ListControl*>(&c);
        if (list == nullptr) {
          c.UserClick();
        } else if (list->ListCount() > 0) {
          const int entry = Pick(list->ListCount());
          if (Pick(4) == 0) {
            list->SetListIndex(entry);
            c.UserDblClick();
          } else {
            list->UserSelect(entry);
          }
        }
        return;
      }
      case ControlType::TabControl: {
        auto& tabs = static_cast<ui::TabControl&>(c);
        if (tabs.Tabs() > 0) tabs.UserSelectTab(Pick(tabs.Tabs()));
        return;
      }
      case ControlType::UpDown: {
        auto& spin = static_cast<ui::UpDown&>(c);
        if (Pick(2) == 0) {
          spin.UserUp();
        } else {
          spin.UserDown();
        }
        return;
      }
      case ControlType::Toolbar: {
        auto& bar = static_cast<ui::Toolbar&>(c);
        if (bar.ButtonCount() == 0) return;
        const auto& b = bar.ButtonAt(1 + Pick(bar.ButtonCount()));
        if (b.Visible && b.Enabled) bar.UserClickButton(b.Key);
        return;
      }
      case ControlType::StatusBar: {
        auto& status = static_cast<ui::StatusBar&>(c);
        if (status.PanelCount() > 0) status.UserClickPanel(1 + Pick(status.PanelCount()));
        return;
      }
      default:
        if (Pick(8) == 0) {
          c.UserDblClick();
        } else {
          c.UserClick();
        }
    }
  }

  ui::Ui& ui_;
  std::string_view bytes_;
  std::size_t at_ = 0;
  int actions_ = 0;
  int closingSteps_ = 0;
};

// The program built in a fresh start folder of its own, played by `player` from its start-up.
class PlayedProgram {
 public:
  explicit PlayedProgram(const std::filesystem::path& startFolder) {
    shell::ApplicationOptions options;
    options.StartFolder = startFolder;
    options.ShippedFolder = ShippedData();
    program_ = std::make_unique<app::Program>(std::move(options));
  }
  app::Program& Plenzo() { return *program_; }
  ui::Ui& Ui() { return program_->App().Ui(); }
  void Drive(ui::HeadlessDriver& driver) {
    program_->App().Headless()->SetDriver(&driver);
    program_->App().Headless()->OnFailure([](const std::string&) {});
  }
  // A skipped step that hides a fault of the program, or a situation no user could answer, ends
  // the run as a finding.
  void CheckNoFault() const {
    const std::vector<std::string>& failures = program_->App().Headless()->Failures();
    if (failures.empty()) return;
    std::fprintf(stderr, "fault: %s\n", failures.front().c_str());
    std::abort();
  }

 private:
  std::unique_ptr<app::Program> program_;
};

// The names in a folder (not below it); none when it cannot be read.
inline std::set<std::string> FolderEntries(const std::filesystem::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    names.insert(it->path().filename().string());
  }
  return names;
}

// What the program may not touch: the folder it was started from and the folder that holds its
// start folder. A file or folder that appears in either during a run (a damaged setting that
// names a relative folder, say) ends the run as a finding.
class OutsideWrites {
 public:
  explicit OutsideWrites(const std::filesystem::path& startFolder)
      : start_(startFolder.filename().string()),
        here_(std::filesystem::current_path()),
        beside_(startFolder.parent_path()),
        hereBefore_(FolderEntries(here_)),
        besideBefore_(FolderEntries(beside_)) {}
  void Check() const {
    Compare(here_, hereBefore_, "");
    Compare(beside_, besideBefore_, start_);
  }

 private:
  static void Compare(const std::filesystem::path& folder, const std::set<std::string>& before,
                      const std::string& allowed) {
    for (const std::string& name : FolderEntries(folder)) {
      if (name == allowed || before.contains(name)) continue;
      std::fprintf(stderr, "fault: the program wrote \"%s\" outside its start folder\n", (folder / name).c_str());
      std::abort();
    }
  }
  std::string start_;
  std::filesystem::path here_;
  std::filesystem::path beside_;
  std::set<std::string> hereBefore_;
  std::set<std::string> besideBefore_;
};

// A fresh, empty start folder for each run, removed afterwards.
class FreshFolder {
 public:
  FreshFolder() : path_(ScratchFolder() / ("start-" + std::to_string(++count_))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~FreshFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  FreshFolder(const FreshFolder&) = delete;
  FreshFolder& operator=(const FreshFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  static inline int count_ = 0;
  std::filesystem::path path_;
};

}  // namespace plz::fuzz
