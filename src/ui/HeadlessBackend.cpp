/*
 * Stands in for the user and the desktop: calls that would open a window or wait for input take
 * their outcome from queues a test filled beforehand. Message boxes and input boxes each have a
 * queue of answers, while modal loops, waits and DoEvents share one queue of steps, so the order
 * of those calls in the test matters. With the queue in question empty, boxes and nested loops ask
 * the driver, if one is set, and otherwise end in Fail. Requests are recorded for later
 * inspection, and time stands still except in Advance.
 */
#include "ui/HeadlessBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "ui/Form.h"
#include "ui/Text.h"
#include "ui/Ui.h"

namespace plz::ui {

const char* ButtonSetName(int set) {
  switch (set) {
    case mb::OKOnly: return "OKOnly";
    case mb::OKCancel: return "OKCancel";
    case mb::AbortRetryIgnore: return "AbortRetryIgnore";
    case mb::YesNoCancel: return "YesNoCancel";
    case mb::YesNo: return "YesNo";
    case mb::RetryCancel: return "RetryCancel";
  }
  return "?";
}

const char* AnswerName(int answer) {
  switch (answer) {
    case mb::OK: return "OK";
    case mb::Cancel: return "Cancel";
    case mb::Abort: return "Abort";
    case mb::Retry: return "Retry";
    case mb::Ignore: return "Ignore";
    case mb::Yes: return "Yes";
    case mb::No: return "No";
  }
  return "?";
}

std::vector<int> PossibleAnswers(const MessageBoxRequest& r) {
  switch (r.ButtonSet()) {
    case mb::OKCancel: return {mb::OK, mb::Cancel};
    case mb::AbortRetryIgnore: return {mb::Abort, mb::Retry, mb::Ignore};
    case mb::YesNoCancel: return {mb::Yes, mb::No, mb::Cancel};
    case mb::YesNo: return {mb::Yes, mb::No};
    case mb::RetryCancel: return {mb::Retry, mb::Cancel};
    // OKOnly lands here, and so does a set with no case of its own, which ButtonSetName shows as
    // "?".
    default: return {mb::OK};
  }
}

std::string DescribeMessageBox(const MessageBoxRequest& r, const std::string& defaultTitle) {
  // Number 12, title "Save", prompt "Replace?" and the set YesNo give: (message 12) "Save":
  // "Replace?" [YesNo]. A number of 0 drops the first part.
  return (r.Number ? "(message " + std::to_string(r.Number) + ") " : std::string()) + "\"" +
         (r.Title.empty() ? defaultTitle : r.Title) + "\": \"" + r.Prompt + "\" [" + ButtonSetName(r.ButtonSet()) + "]";
}

HeadlessBackend::HeadlessBackend() = default;

// The text is stored and reported before the throw, so Failures() still shows it when a caller
// catches the exception. Callers rely on this not returning: MessageBox would otherwise go on with
// answer 0.
void HeadlessBackend::Fail(const std::string& text) {
  failures_.push_back(text);
  if (report_) {
    report_(text);
  } else {
    std::fprintf(stderr, "headless script failure: %s\n", text.c_str());
  }
  throw ScriptFailure(text);
}

void HeadlessBackend::AnswerMessageBox(int answer, std::string expectText) {
  answers_.push_back(Answer{answer, std::move(expectText)});
}

void HeadlessBackend::ExpectSkip(std::string expectText) { expectedSkips_.push_back(std::move(expectText)); }

bool HeadlessBackend::HidesFault(const core::SkippedStep& step) {
  if (step.Kind != core::SkipKind::Run) return false;
  switch (step.Number) {
    case 0:      // not an error of the platform: a fault of the program
    case 9:      // subscript out of range
    case 28:     // out of stack space
    case 340:    // control array element does not exist
    case 360:    // object already loaded
    case 381:    // invalid property array index
    case 400:    // form already displayed
    case 401:    // non-modal form over a modal one
    case 438:    // object does not support the property or method
    case 35600:  // index out of bounds
    case 35601:  // element not found
    case 35602:  // key not unique
      return true;
    default: return false;
  }
}

void HeadlessBackend::StepSkipped(const core::SkippedStep& step) {
  if (!HidesFault(step)) return;
  // Only the oldest expectation is compared, so expectations must be queued in the order the skips
  // occur. Skips that HidesFault lets pass have returned already and use none up.
  if (!expectedSkips_.empty() && step.What.find(expectedSkips_.front()) != std::string::npos) {
    expectedSkips_.pop_front();
    return;
  }
  Fail("Unexpected skipped failure at " + step.Where + ": " +
       (step.Number ? "error " + std::to_string(step.Number) + " " : std::string()) + step.What);
}

void HeadlessBackend::AnswerInputBox(std::optional<std::string> answer, std::string expectPrompt) {
  inputAnswers_.push_back(InputAnswer{std::move(answer), std::move(expectPrompt)});
}

void HeadlessBackend::WhenModal(std::string formName, std::function<void()> step) {
  steps_.push_back(Step{Step::Modal, std::move(formName), std::move(step)});
}

void HeadlessBackend::WhenWaiting(std::function<void()> step) {
  steps_.push_back(Step{Step::Wait, "", std::move(step)});
}

void HeadlessBackend::OnDoEvents(std::function<void()> step) {
  steps_.push_back(Step{Step::Events, "", std::move(step)});
}

int HeadlessBackend::MessageBox(const MessageBoxRequest& r) {
  std::string what = DescribeMessageBox(r, "");
  Answer a{0, ""};
  // A queued answer goes before the driver and is used up even if a check below then fails. An
  // answer from the driver carries no expected text, so only the button check applies to it.
  if (!answers_.empty()) {
    a = answers_.front();
    answers_.pop_front();
  } else if (auto given = driver_ ? driver_->AnswerMessageBox(r) : std::nullopt) {
    a.Value = *given;
  } else {
    Fail("Unexpected message box " + what);
  }
  if (!a.Text.empty() && r.Prompt.find(a.Text) == std::string::npos) {
    Fail("Message box " + what + " does not contain the expected text \"" + a.Text + "\"");
  }
  // Yes as the answer to an OKCancel box fails here, since that box can give only OK or Cancel.
  // Boxes that fail a check are not added to boxes_.
  auto possible = PossibleAnswers(r);
  if (std::find(possible.begin(), possible.end(), a.Value) == possible.end()) {
    Fail("Message box " + what + " has no " + AnswerName(a.Value) + " button for the scripted answer " +
         std::to_string(a.Value));
  }
  boxes_.push_back(ShownMessageBox{r, a.Value});
  idleDoEvents_ = 0;
  return a.Value;
}

std::string HeadlessBackend::InputBox(const InputBoxRequest& r) {
  std::string what = "\"" + r.Title + "\": \"" + r.Prompt + "\"";
  InputAnswer a;
  if (!inputAnswers_.empty()) {
    a = inputAnswers_.front();
    inputAnswers_.pop_front();
  } else if (auto given = driver_ ? driver_->AnswerInputBox(r) : std::nullopt) {
    a.Value = *given;
  } else {
    Fail("Unexpected input box " + what);
  }
  if (!a.Prompt.empty() && r.Prompt.find(a.Prompt) == std::string::npos) {
    Fail("Input box " + what + " does not contain the expected prompt \"" + a.Prompt + "\"");
  }
  inputs_.push_back(r);
  // Cancel and an empty text typed look the same to the caller.
  return a.Value.value_or("");
}

void HeadlessBackend::RunLoop(const LoopInfo& info, const std::function<bool()>& done) {
  // The condition is tested before each step, so a loop that is already done uses up nothing. One
  // step runs per pass; if it leaves the form open, another step must be waiting.
  while (!done()) {
    idleDoEvents_ = 0;
    // The driver is asked only when the queue is empty. A queued step of the wrong kind is a
    // failure and is not passed over in the driver's favour.
    if (steps_.empty() && driver_) {
      if (!driver_->Step(info)) Fail("Nothing answers the " + info.What);
    } else {
      if (steps_.empty() || steps_.front().Kind == Step::Events) Fail("Nothing scripted for the " + info.What);
      Step s = std::move(steps_.front());
      if (info.ModalForm) {
        if (s.Kind != Step::Modal || !text::EqualNoCase(s.FormName, info.ModalForm->Name())) {
          Fail("The " + info.What + " came up, but the next scripted step is for " +
               (s.Kind == Step::Modal ? "modal form " + s.FormName : std::string("a wait")));
        }
      } else if (s.Kind != Step::Wait) {
        Fail("A " + info.What + " came up, but the next scripted step is for modal form " + s.FormName);
      }
      // Removed before it runs, because the step may itself open a modal form: the nested RunLoop
      // must then find the following step at the front.
      steps_.pop_front();
      s.Act();
    }
    if (ui_) ui_->FireDueTimers();
  }
}

void HeadlessBackend::DoEvents() {
  // The first 1000000 idle calls pass and the next one fails. The count restarts before the throw,
  // so a caller that catches it gets the full allowance again. Timers firing below do not reset
  // it.
  if (++idleDoEvents_ > kMaxIdleDoEvents) {
    idleDoEvents_ = 0;
    Fail("DoEvents ran " + std::to_string(kMaxIdleDoEvents) +
         " times with nothing happening: a loop that waits for the user must use Ui::WaitUntil");
  }
  // At most one step runs per call, and a modal or wait step at the front holds back the DoEvents
  // steps behind it.
  if (!steps_.empty() && steps_.front().Kind == Step::Events) {
    idleDoEvents_ = 0;
    Step s = std::move(steps_.front());
    steps_.pop_front();
    s.Act();
  }
  if (ui_) ui_->FireDueTimers();
}

// The clock stops at each due time on the way, so handlers read the time they were due. From 0
// with timers due at 100 and 200, Advance(250) fires at 100, then at 200, and ends at 250. A
// negative ms counts as 0 but still fires what is due.
void HeadlessBackend::Advance(std::int64_t ms) {
  idleDoEvents_ = 0;
  std::int64_t target = now_ + std::max<std::int64_t>(ms, 0);
  while (ui_) {
    auto next = ui_->NextTimerDue();
    if (!next || *next > target) break;
    // A timer already overdue must not turn the clock back.
    now_ = std::max(now_, *next);
    ui_->FireDueTimers();
  }
  now_ = target;
}

void HeadlessBackend::ShowHelp(const std::filesystem::path&, int topic) { helpTopics_.push_back(topic); }

void HeadlessBackend::FormShown(Form& form) { formsShown_.push_back(form.Name()); }

MailResult HeadlessBackend::ComposeMail(const MailMessage& message) {
  std::vector<std::string> call{kMailProgram};
  for (auto& a : MailArguments(message)) call.push_back(std::move(a));
  mails_.push_back(std::move(call));
  // The call is recorded even when it is made to fail, and the error is cleared so that it affects
  // one composition only.
  if (!mailError_.empty()) {
    MailResult failed{false, mailError_};
    mailError_.clear();
    return failed;
  }
  return {true, {}};
}

OpenResult HeadlessBackend::OpenWrittenFile(const std::filesystem::path& file) {
  filesOpened_.push_back(file);
  if (!openError_.empty()) {
    OpenResult failed{false, openError_};
    openError_.clear();
    return failed;
  }
  return {true, {}};
}

bool HeadlessBackend::MoveToTrash(const std::filesystem::path& file) {
  std::error_code ec;
  // The file is really deleted, not moved. A file that does not exist gives false and is not
  // recorded.
  if (!std::filesystem::remove(file, ec) || ec) return false;
  trashed_.push_back(file);
  return true;
}

// Rough metrics of a proportional font: half the size wide, 1.2 times the size high.
int HeadlessBackend::TextWidth(const Font& font, const std::string& text) {
  // Counts code points, not bytes, so an accented letter in UTF-8 is not measured twice. At 20
  // twips to the point, 5 characters in size 8 give 5 * 8 * 20 * 0.5 = 400.
  auto chars = static_cast<double>(text::CodePoints(text).size());
  return static_cast<int>(std::lround(chars * font.Size * 20.0 * 0.5));
}

int HeadlessBackend::TextHeight(const Font& font, const std::string&) {
  // The text is ignored, so line breaks add no height: size 8 gives 192 twips.
  return static_cast<int>(std::lround(font.Size * 20.0 * 1.2));
}

}  // namespace plz::ui
