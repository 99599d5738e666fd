#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/SkipLog.h"
#include "ui/Mail.h"
#include "ui/Spreadsheet.h"
#include "ui/Types.h"

namespace plz::ui {

class Control;
class Form;
class PrintDevice;
class Ui;

// What became of a written file handed to the desktop to open.
struct OpenResult {
  bool Opened = false;  // the desktop took the file to open in the program of its type
  std::string Error;    // why not
};

// What a nested loop is waiting for.
struct LoopInfo {
  Form* ModalForm = nullptr;  // the form shown modally, or null for a wait
  std::string What;           // for messages: "modal form Frm_X" or "wait ..."
};

// The platform under the forms layer. The Qt backend draws forms and turns user actions into
// calls on the controls (UserClick, UserType, ...); the headless backend runs tests.
class Backend {
 public:
  virtual ~Backend() = default;

  // Called once by the Ui that runs on this backend (loops fire its timers).
  virtual void Attach(Ui&) {}
  // Called by that Ui as it goes, before its forms: nothing may reach them afterwards.
  virtual void Detach(Ui&) {}

  // Notifications; the forms layer has already changed its data.
  virtual void FormLoaded(Form&) {}
  virtual void FormShown(Form&) {}
  virtual void FormHidden(Form&) {}
  virtual void FormUnloaded(Form&) {}
  virtual void FormChanged(Form&) {}  // a form property (caption, geometry, ...)
  virtual void ControlChanged(Control&) {}
  virtual void FocusChanged(Form&, Control*) {}
  virtual void TimersChanged() {}  // the next timer due time may have moved
  virtual void MousePointerChanged(int /*pointer*/) {}
  // Forms the engineer is likely to open next, not shown now: a backend may build their windows
  // while it is idle, so that they come at once.
  virtual void PrepareWindows(const std::vector<Form*>& /*forms*/) {}
  // A guarded step failed and was skipped (recorded in the skip log).
  virtual void StepSkipped(const core::SkippedStep&) {}

  // Runs events until done() is true (a modal form closed, a wait ended). The loop must call
  // Ui::FireDueTimers while it runs.
  virtual void RunLoop(const LoopInfo& info, const std::function<bool()>& done) = 0;
  // Processes pending events once and fires due timers.
  virtual void DoEvents() = 0;

  // The clock in milliseconds since an arbitrary start.
  virtual std::int64_t NowMs() = 0;

  // Services.
  virtual int MessageBox(const MessageBoxRequest&) = 0;      // the answer (mb::OK ...)
  virtual std::string InputBox(const InputBoxRequest&) = 0;  // "" on Cancel
  virtual Rect ScreenWorkArea() = 0;                         // twips
  // Where a form's client area lies on the screen (twips); for the main window the part below its
  // menu bar and toolbar and above its status bar. By default reckoned from the form's geometry
  // (ui::ReckonedClientOnScreen).
  virtual Rect ClientOnScreen(const Form& form);
  virtual void ShowHelp(const std::filesystem::path& helpFile, int topic) = 0;  // topic 0: contents
  virtual bool MoveToTrash(const std::filesystem::path& file) = 0;              // false when it failed
  // Starts the engineer's mail program with a composed message and returns at once; a backend
  // without one refuses.
  virtual MailResult ComposeMail(const MailMessage&) { return {false, "no mail program"}; }
  // Hands a file the program has written (a workbook, a PDF) to the desktop, which opens it in
  // the program of its type; returns at once, never waiting for that program. A backend without
  // a desktop refuses.
  virtual OpenResult OpenWrittenFile(const std::filesystem::path&) { return {false, "no desktop to open files"}; }
  // Text extent in twips for a font (printing layout, AutoSize).
  virtual int TextWidth(const Font& font, const std::string& text) = 0;
  virtual int TextHeight(const Font& font, const std::string& text) = 0;
  // The desktop's printers; null for a backend without any (the Ui then records documents).
  virtual PrintDevice* Printing() { return nullptr; }
};

}  // namespace plz::ui
