#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/SkipLog.h"
#include "ui/Backend.h"
#include "ui/Form.h"

namespace plz::ui {

class HeadlessPrintDevice;
class Printer;

// The forms layer of one application object: the registry of forms, the active form, the event
// recursion guard, timers, and the services of the backend.
class Ui {
 public:
  // The skip log is the application's; without one the Ui keeps its own.
  explicit Ui(Backend& backend);
  Ui(Backend& backend, core::SkipLog& skips);
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;
  ~Ui();

  Backend& TheBackend() const { return *backend_; }
  // Where guarded steps record the failures they skip; the backend sees each one.
  core::SkipLog& Skips() const { return *skips_; }

  // Registers a form: constructs it (its design) and ends its design. The form lives as long as
  // the Ui.
  template <class F, class... Args>
  F& AddForm(Args&&... args) {
    auto f = std::make_unique<F>(*this, std::forward<Args>(args)...);
    F& ref = *f;
    Register(std::move(f));
    return ref;
  }
  Form* FindForm(std::string_view name) const;  // without regard to case
  // The named forms are likely to be opened next (see Backend::PrepareWindows); unknown names
  // are passed over.
  void PrepareWindows(std::span<const std::string_view> names) const;
  std::vector<Form*> Forms() const;

  Form* ActiveForm() const { return active_; }
  // The innermost form shown modally, null when none.
  Form* ModalForm() const { return modal_.empty() ? nullptr : modal_.back(); }

  // Title of message and input boxes that give none.
  const std::string& AppTitle() const { return appTitle_; }
  void SetAppTitle(const std::string& t) { appTitle_ = t; }
  const std::filesystem::path& HelpFile() const { return helpFile_; }
  void SetHelpFile(const std::filesystem::path& f) { helpFile_ = f; }

  // Services.
  int MsgBox(const std::string& prompt, int buttons = mb::OKOnly, const std::string& title = "", int helpTopic = 0);
  int MsgBox(const MessageBoxRequest& request);
  std::string InputBox(const std::string& prompt, const std::string& title = "", const std::string& def = "");
  void DoEvents();
  Rect ScreenWorkArea() const;
  // Where a form's client area lies on the screen, as the backend draws it (twips).
  Rect ClientOnScreen(const Form& form) const { return backend_->ClientOnScreen(form); }
  // The placement a form gets each time it is shown, before it is drawn (the shell's keeps every
  // window inside the main window).
  void SetPlacement(std::function<void(Form&)> place) { place_ = std::move(place); }
  int ScreenMousePointer() const { return screenPointer_; }
  void SetScreenMousePointer(int p);
  void ShowHelp(int topic);  // topic 0: the contents
  bool MoveToTrash(const std::filesystem::path& file);
  MailResult ComposeMail(const MailMessage& message) { return backend_->ComposeMail(message); }
  // The one opener of the files the program writes (workbooks, PDFs): hands the file to the
  // desktop, which opens it in the program of its type, and returns at once. A file that is not
  // there is refused.
  OpenResult OpenWrittenFile(const std::filesystem::path& file);
  // Writes the workbook as a new file in the folder (created when missing; an earlier file is
  // never replaced) and opens it. FileError or SpreadsheetError when the folder or the file
  // cannot be written; nothing is left then.
  WorkbookHandOver HandOverWorkbook(const Workbook& workbook, const std::filesystem::path& folder);
  // The printer of the program, on the backend's printers.
  Printer& ThePrinter() { return *printer_; }

  // The clock, and waits that let events run: Wait returns after `ms` milliseconds or as soon
  // as stop() is true; WaitUntil returns when done() is true.
  std::int64_t NowMs() const;
  void Wait(std::int64_t ms, const std::function<bool()>& stop = {});
  void WaitUntil(const std::function<bool()>& done, const std::string& what);

  // Fires every timer whose time has come, earliest first, each at most once per call. Backends
  // call this from their loops.
  void FireDueTimers();
  // The earliest time a timer is due, if any timer runs.
  std::optional<std::int64_t> NextTimerDue() const;

  // The recursion guard: runs an event handler one level deeper; error 28 "Out of stack space"
  // beyond kMaxEventDepth nested events.
  static constexpr int kMaxEventDepth = 200;
  void RunEvent(const std::function<void()>& call);
  int EventDepth() const { return depth_; }

  // Called by forms.
  void Place(Form& f) {
    if (place_) place_(f);
  }
  void FormShown(Form& f);
  void FormHiding(Form& f, bool unloading);
  void RunModal(Form& f);

 private:
  void Register(std::unique_ptr<Form> f);
  void Activate(Form* f);

  Backend* backend_;
  core::SkipLog ownSkips_;
  core::SkipLog* skips_;
  std::vector<std::unique_ptr<Form>> forms_;
  Form* active_ = nullptr;
  std::vector<Form*> activation_;  // shown forms, most recently active last
  std::vector<Form*> modal_;
  int depth_ = 0;
  int screenPointer_ = pointer::Default;
  std::string appTitle_ = "Plenzo";
  std::filesystem::path helpFile_;
  std::unique_ptr<HeadlessPrintDevice> ownPrintDevice_;
  std::unique_ptr<Printer> printer_;
  std::function<void(Form&)> place_;
};

}  // namespace plz::ui
