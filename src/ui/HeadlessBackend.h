#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/Backend.h"
#include "ui/Printer.h"

namespace plz::ui {

class Ui;

// Something that plays the user while the program waits: the scenario runner reads its next
// lines. Each call returns nullopt (or false) when it has nothing for the situation.
class HeadlessDriver {
 public:
  virtual ~HeadlessDriver() = default;
  virtual bool Step(const LoopInfo& loop) = 0;  // one user step inside a nested loop
  virtual std::optional<int> AnswerMessageBox(const MessageBoxRequest& box) = 0;
  // The text typed, or an empty optional inside for Cancel.
  virtual std::optional<std::optional<std::string>> AnswerInputBox(const InputBoxRequest& box) = 0;
};

// Runs forms without a window, for tests. Everything a user would answer is scripted in
// advance: message boxes and input boxes take the next scripted answer, modal forms and waits
// run the next scripted step. Anything unscripted is a script failure: it is reported (see
// OnFailure) and thrown as ScriptFailure.
class HeadlessBackend : public Backend {
 public:
  HeadlessBackend();

  void Attach(Ui& ui) override { ui_ = &ui; }
  void Detach(Ui& ui) override {
    if (ui_ == &ui) ui_ = nullptr;
  }

  // Message boxes. `expectText`, when not empty, must be part of the prompt.
  void AnswerMessageBox(int answer, std::string expectText = "");
  // Input boxes: nullopt answers Cancel (the box gives "").
  void AnswerInputBox(std::optional<std::string> answer, std::string expectPrompt = "");

  struct ShownMessageBox {
    MessageBoxRequest Request;
    int Answer = 0;
  };
  const std::vector<ShownMessageBox>& MessageBoxes() const { return boxes_; }
  const std::vector<InputBoxRequest>& InputBoxes() const { return inputs_; }
  std::size_t PendingAnswers() const { return answers_.size() + inputAnswers_.size(); }

  // A step run inside the next nested loop: a modal form (its name must match) or a wait (empty
  // name). The step acts like a user (clicks a button, advances the clock).
  void WhenModal(std::string formName, std::function<void()> step);
  void WhenWaiting(std::function<void()> step);
  // A step run by a later DoEvents (a progress loop polling for a Cancel click).
  void OnDoEvents(std::function<void()> step);
  // DoEvents alone never plays the user: a loop that waits for the user calls Ui::WaitUntil.
  // A loop calling DoEvents this often with nothing happening fails instead of hanging.
  static constexpr long kMaxIdleDoEvents = 1000000;
  std::size_t PendingSteps() const { return steps_.size(); }

  // A driver asked whenever nothing is scripted in advance (null for none).
  void SetDriver(HeadlessDriver* driver) { driver_ = driver; }

  // The test clock: moves time forward, firing timers on the way at their due times.
  void Advance(std::int64_t ms);
  std::int64_t NowMs() override { return now_; }

  void SetScreenWorkArea(Rect r) { workArea_ = r; }

  // Where failures go besides the thrown ScriptFailure (a test adds them to its failures).
  void OnFailure(std::function<void(const std::string&)> report) { report_ = std::move(report); }
  const std::vector<std::string>& Failures() const { return failures_; }
  [[noreturn]] void Fail(const std::string& text);

  // Skipped failures. A guarded step that skips a calculation or file failure, or one of the
  // platform's ordinary run-time errors (a focus that cannot be set, a value of the wrong type),
  // goes on; a skip that hides a fault (a control, element or index that does not exist, any
  // error the platform does not have) fails the script unless a test expects it here: the next
  // such skip whose text contains `expectText` is accepted.
  void ExpectSkip(std::string expectText);
  void StepSkipped(const core::SkippedStep& step) override;
  static bool HidesFault(const core::SkippedStep& step);

  // What the services were asked.
  const std::vector<int>& HelpTopics() const { return helpTopics_; }
  const std::vector<std::filesystem::path>& Trashed() const { return trashed_; }
  const std::vector<int>& PointerChanges() const { return pointers_; }
  // Mail: the argument lists of the mail program, and the answer of the next composition.
  const std::vector<std::vector<std::string>>& MailsComposed() const { return mails_; }
  void FailNextMail(std::string error) { mailError_ = std::move(error); }
  MailResult ComposeMail(const MailMessage& message) override;

  // Written files handed to the desktop (workbooks, PDFs), and the answer of the next.
  const std::vector<std::filesystem::path>& FilesOpened() const { return filesOpened_; }
  void FailNextOpen(std::string error) { openError_ = std::move(error); }
  OpenResult OpenWrittenFile(const std::filesystem::path& file) override;

  // Backend.
  void RunLoop(const LoopInfo& info, const std::function<bool()>& done) override;
  void DoEvents() override;
  int MessageBox(const MessageBoxRequest&) override;
  std::string InputBox(const InputBoxRequest&) override;
  Rect ScreenWorkArea() override { return workArea_; }
  void ShowHelp(const std::filesystem::path& helpFile, int topic) override;
  bool MoveToTrash(const std::filesystem::path& file) override;
  int TextWidth(const Font& font, const std::string& text) override;
  int TextHeight(const Font& font, const std::string& text) override;
  void MousePointerChanged(int pointer) override { pointers_.push_back(pointer); }
  // The names of the forms in the order they were shown (each time a hidden form shows).
  void FormShown(Form& form) override;
  const std::vector<std::string>& FormsShown() const { return formsShown_; }
  // The printers: documents printed are recorded there.
  ui::PrintDevice* Printing() override { return &printDevice_; }
  HeadlessPrintDevice& PrintRecorder() { return printDevice_; }

 private:
  struct Answer {
    int Value;
    std::string Text;
  };
  struct InputAnswer {
    std::optional<std::string> Value;
    std::string Prompt;
  };
  struct Step {
    enum { Modal, Wait, Events } Kind;
    std::string FormName;
    std::function<void()> Act;
  };

  Ui* ui_ = nullptr;
  HeadlessPrintDevice printDevice_;
  std::int64_t now_ = 0;
  Rect workArea_{0, 0, 1920 * kTwipsPerPixel, 1040 * kTwipsPerPixel};
  std::deque<Answer> answers_;
  std::deque<InputAnswer> inputAnswers_;
  std::deque<Step> steps_;
  std::deque<std::string> expectedSkips_;
  HeadlessDriver* driver_ = nullptr;
  std::function<void(const std::string&)> report_;
  std::vector<ShownMessageBox> boxes_;
  std::vector<InputBoxRequest> inputs_;
  std::vector<std::string> formsShown_;
  std::vector<std::string> failures_;
  std::vector<int> helpTopics_;
  std::vector<std::filesystem::path> trashed_;
  std::vector<int> pointers_;
  std::vector<std::vector<std::string>> mails_;
  std::string mailError_;
  std::vector<std::filesystem::path> filesOpened_;
  std::string openError_;
  long idleDoEvents_ = 0;  // DoEvents calls since anything was scripted or the clock moved
};

// Describes a message box for failure texts: title, prompt and buttons.
std::string DescribeMessageBox(const MessageBoxRequest& r, const std::string& defaultTitle);
// The answers a box's buttons can give.
std::vector<int> PossibleAnswers(const MessageBoxRequest& r);
const char* ButtonSetName(int set);  // "OKOnly", "YesNo", ...
const char* AnswerName(int answer);  // "OK", "Yes", ...

}  // namespace plz::ui
