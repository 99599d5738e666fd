/*
 * Reads a scenario text into tokenized lines and plays them against a program. Run executes the
 * lines in turn; when a command makes the program wait on a window or box, the program calls back
 * into Step, AnswerMessageBox or AnswerInputBox, which take the lines that follow. All levels
 * share the one position next_, and current_ holds the line that a failure names. A failed check
 * throws Stop through the program's code up to Run, which turns it into a Result and stops the
 * program. A start line has to come before any line that touches the user interface.
 */
#include "Scenario.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "Golden.h"
#include "core/StartFolder.h"
#include "ui/Text.h"

namespace fs = std::filesystem;

namespace plz::scenario {

namespace {

using ui::text::EqualNoCase;

// How the runner stops: thrown through the program's code up to Run.
struct Stop {
  // Zero when no line is known, as in Tokenize, which sees only the text of a line.
  int Line;
  std::string Message;
};

std::string Trim(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return std::string(s.substr(a, b - a));
}

// A text as a scenario would write it: in quotes, with escapes for line ends and controls.
std::string Quote(std::string_view s) {
  std::string r = "\"";
  for (char c : s) {
    switch (c) {
      case '"': r += "\\\""; break;
      case '\\': r += "\\\\"; break;
      case '\r': r += "\\r"; break;
      case '\n': r += "\\n"; break;
      case '\t': r += "\\t"; break;
      default:
        // The cast matters: where char is signed, a byte of a UTF-8 letter is negative and would
        // pass for a control character. Byte 27 comes out as \x1B, and bytes from 128 up are
        // copied unchanged.
        if (static_cast<unsigned char>(c) < 32) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(c));
          r += buf;
        } else {
          r += c;
        }
    }
  }
  return r + "\"";
}

std::string Differ(const std::string& what, const std::string& expected, const std::string& actual) {
  return what + " differs\n  expected: " + Quote(expected) + "\n  actual:   " + Quote(actual);
}

// The whole text has to be a number: "7.5" and "1e3" qualify, while "12a" leaves end short of the
// last character and gives nothing.
std::optional<double> AsNumber(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size()) return std::nullopt;
  return v;
}

// "Frm.Ctl(3).Caption" into {"Frm", "Ctl(3)", "Caption"}: dots inside parentheses stay.
std::vector<std::string> SplitRef(const std::string& ref) {
  // Starting with one empty part means that parts[0] exists even for an empty reference, which
  // callers rely on.
  std::vector<std::string> parts(1);
  int depth = 0;
  for (char c : ref) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == '.' && depth == 0) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

struct Answer {
  const char* Name;
  int Value;
};
constexpr Answer kAnswers[] = {{"OK", ui::mb::OK},       {"Cancel", ui::mb::Cancel}, {"Abort", ui::mb::Abort},
                               {"Retry", ui::mb::Retry}, {"Ignore", ui::mb::Ignore}, {"Yes", ui::mb::Yes},
                               {"No", ui::mb::No}};

struct NamedValue {
  const char* Name;
  int Value;
};
constexpr NamedValue kButtonSets[] = {{"OKOnly", ui::mb::OKOnly},
                                      {"OKCancel", ui::mb::OKCancel},
                                      {"AbortRetryIgnore", ui::mb::AbortRetryIgnore},
                                      {"YesNoCancel", ui::mb::YesNoCancel},
                                      {"YesNo", ui::mb::YesNo},
                                      {"RetryCancel", ui::mb::RetryCancel}};
constexpr NamedValue kIcons[] = {{"None", 0},
                                 {"Critical", ui::mb::Critical},
                                 {"Question", ui::mb::Question},
                                 {"Exclamation", ui::mb::Exclamation},
                                 {"Information", ui::mb::Information}};
constexpr NamedValue kKeys[] = {{"Enter", ui::key::Return}, {"Return", ui::key::Return},  {"Escape", ui::key::Escape},
                                {"Space", ui::key::Space},  {"Backspace", ui::key::Back}, {"Tab", ui::key::Tab}};

// Finds a table row by name regardless of case, or null when the name is unknown, so each caller
// words its own failure.
template <class T, std::size_t N>
const T* Lookup(const T (&table)[N], std::string_view name) {
  for (const T& t : table) {
    if (EqualNoCase(t.Name, name)) return &t;
  }
  return nullptr;
}

// The way back from value to name for failure texts. A value without a row is shown as its number,
// so the message still says what was found.
template <class T, std::size_t N>
std::string NameOf(const T (&table)[N], int value) {
  for (const T& t : table) {
    if (t.Value == value) return t.Name;
  }
  return std::to_string(value);
}

// Accepts CR LF, a lone CR and a lone LF as line ends. A line end at the very end adds no empty
// line, but empty lines between others are kept: "a\r\n\r\nb" gives "a", "" and "b".
std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string cur;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\n' || c == '\r') {
      lines.push_back(cur);
      cur.clear();
      // Steps over the LF of a CR LF pair, which would otherwise count as a second, empty line.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

}  // namespace

// Cuts a line into quoted texts, single '=' signs and bare words, up to a '#' that stands outside
// quotes and parentheses. Quoted is recorded because many commands treat "cancel" and cancel, or
// "2" and 2, differently.
std::vector<Token> Tokenize(std::string_view line) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '=') {
      // An '=' is a token of its own even without spaces: Frm.Ctl.Caption=3 gives the three tokens
      // that ExpectProperty asks for.
      out.push_back({"=", false});
      ++i;
    } else if (c == '"') {
      Token t{"", true};
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\' && i < line.size()) {
          char e = line[i++];
          t.Text += e == 'r' ? '\r' : e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
          t.Text += d;
        }
      }
      if (!closed) throw Stop{0, "a quoted text is not closed"};
      out.push_back(t);
    } else {
      Token t;
      int depth = 0;
      while (i < line.size()) {
        char d = line[i];
        if (d == '(') ++depth;
        if (d == ')') --depth;
        // Inside parentheses spaces, '=' and '#' belong to the word, so a control's index stays
        // with its name.
        if (depth == 0 && (std::isspace(static_cast<unsigned char>(d)) || d == '=' || d == '#')) break;
        // An opening quote ends the bare word without being consumed, and the next round of the
        // outer loop reads it as a quoted text.
        if (d == '"' && depth == 0) break;
        t.Text += d;
        ++i;
      }
      out.push_back(t);
    }
  }
  return out;
}

// Parses the whole text up front but starts nothing. Blank lines and comment lines are dropped,
// while number goes on counting them, so failures name the line as seen in an editor.
Runner::Runner(Program& program, std::string name, std::string_view text) : program_(&program), name_(std::move(name)) {
  std::istringstream in{std::string(text)};
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string trimmed = Trim(raw);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    Line l{number, trimmed, {}};
    // A '|' line keeps only its raw text and has no tokens. Code that looks at the tokens of a
    // line must therefore allow for an empty list.
    if (trimmed[0] != '|') {
      try {
        l.Tokens = Tokenize(trimmed);
      } catch (const Stop& s) {
        // A syntax error does not leave the constructor. It is stored as a command that fails when
        // its turn comes, so the earlier lines are still played and the failure gets its line
        // number.
        l.Tokens = {{"!syntax", false}, {s.Message, true}};
      }
    }
    lines_.push_back(std::move(l));
  }
}

Runner::~Runner() { StopProgram(); }

// Verbs are stored in lower case, as Execute looks them up. Execute asks this table before its own
// verbs, so a command added under a built-in name replaces it, and adding a verb twice keeps the
// later one.
void Runner::AddCommand(const std::string& verb, Command command) {
  commands_[ui::text::Lower(verb)] = std::move(command);
}

void Runner::Fail(const std::string& text) const {
  int line = current_ ? current_->Number : 0;
  std::string where = name_ + ":" + std::to_string(line) + ": ";
  std::string head = current_ ? current_->Raw : std::string("(end)");
  throw Stop{line, where + head + "\n  " + text};
}

// Several commands call this and ignore the result, just to get the failure text when nothing has
// been started.
ui::Ui& Runner::TheUi() {
  if (!started_) Fail("the program is not started: a scenario begins with start");
  return program_->TheUi();
}

// Two try blocks work together: the inner one turns foreign exceptions into Stop by calling Fail,
// while the current line is still known, and the outer one turns Stop into the result. Stop has no
// base class, so the inner handlers let it pass.
Result Runner::Run() {
  Result result;
  auto failed = [&](int line, std::string message) {
    result.Passed = false;
    result.Line = line;
    result.Message = std::move(message);
  };
  try {
    try {
      while (next_ < lines_.size()) {
        const Line& l = lines_[next_++];
        current_ = &l;
        // The hook runs only with a started program, so it does not see the first start line.
        if (beforeLine_ && started_) {
          beforeLine_(*this, l.Tokens);
          // What goes wrong inside a callback may be caught by the program's own handlers; the
          // backend's list of failures shows it all the same.
          CheckNoSwallowedFailure();
        }
        if (!keepGoing_) {
          Execute(l, Context::Top);
          CheckNoSwallowedFailure();
          continue;
        }
        try {
          Execute(l, Context::Top);
          CheckNoSwallowedFailure();
        } catch (const Stop& s) {
          // Only a Stop is offered to the hook; false ends the run with that failure. Other
          // exceptions go straight to the handlers below and end the run whatever the hook would
          // say.
          if (!keepGoing_(*this, l.Tokens, s.Message)) throw;
        }
      }
      // Answers queued in the backend that no box has asked for fail the scenario, even if each
      // line passed.
      if (started_ && program_->Backend().PendingAnswers() > 0) Fail("scripted answers were left over");
    } catch (const ui::ScriptFailure& f) {
      Fail(f.what());
    } catch (const ui::UiError& e) {
      Fail("run-time error " + std::to_string(e.Number()) + ": " + e.what());
    } catch (const std::exception& e) {
      Fail(std::string("error: ") + e.what());
    }
  } catch (const Stop& s) {
    failed(s.Line, s.Message);
  }
  // Reached after success and failure alike, so the start folder is removed in both cases.
  StopProgram();
  return result;
}

// Looks ahead from the line after the current one without moving next_; visit returns false to end
// the walk early. Block lines are handed over as empty token lists.
void Runner::VisitLaterLines(const std::function<bool(const std::vector<Token>&)>& visit) const {
  for (std::size_t k = next_; k < lines_.size(); ++k) {
    if (!visit(lines_[k].Tokens)) return;
  }
}

// Leaves next_ on the line that stop accepts, so that line is the next one played. Without a match
// all remaining lines are skipped.
void Runner::SkipLinesUntil(const std::function<bool(const std::vector<Token>&)>& stop) {
  while (next_ < lines_.size() && !stop(lines_[next_].Tokens)) ++next_;
}

// Plays a line that is not part of the scenario. It borrows the current number and leaves current_
// alone, so a failed check names the scenario line being played. A blank or comment text does
// nothing.
void Runner::ExecuteLine(std::string_view text) {
  Line line{current_ != nullptr ? current_->Number : 0, std::string(text), Tokenize(text)};
  if (line.Tokens.empty()) return;
  Execute(line, Context::Top);
}

void Runner::ForgetAnswers() {
  ForgetAcknowledgedWindows();
  acknowledgedMessages_.clear();
  remembered_.clear();
}

void Runner::ForgetAcknowledgedWindows() { acknowledged_.clear(); }

// The backend's list is compared with the count already seen: with 2 seen and 5 present, the entry
// at index 2 is reported and all 5 count as seen. The count is moved before Fail throws, so a run
// that keeps going does not meet the same failure again.
void Runner::CheckNoSwallowedFailure() {
  if (!started_) return;
  const auto& failures = program_->Backend().Failures();
  if (failures.size() > failuresSeen_) {
    std::string first = failures[failuresSeen_];
    failuresSeen_ = failures.size();
    Fail(first);
  }
}

void Runner::StartProgram(bool sameFolder) {
  // Has to be asked before StopProgram, which clears started_.
  if (sameFolder && !started_) Fail("restart needs a program that was started");
  StopProgram(sameFolder);
  std::random_device rd;
  // After a restart folder_ is still set and the loop does not run. Otherwise create_directory
  // returns false for a name that exists already, and another random one is tried, up to 100
  // times.
  for (int attempt = 0; attempt < 100 && folder_.empty(); ++attempt) {
    fs::path p = fs::temp_directory_path() / ("plz-scenario-" + std::to_string(rd()));
    if (fs::create_directory(p)) folder_ = p;
  }
  if (folder_.empty()) Fail("cannot create a start folder");
  program_->Build(folder_);
  // Set before StartUp, because the start-up may itself wait or open boxes. It then calls back
  // into this runner, whose commands insist on a started program. The driver below has to be in
  // place for the same reason.
  started_ = true;
  auto& backend = program_->Backend();
  backend.SetDriver(this);
  backend.OnFailure([](const std::string&) {});  // the runner reports them
  // Failures already listed at this point are not charged to the first line of the new program.
  failuresSeen_ = backend.Failures().size();
  program_->StartUp();
}

// May be called repeatedly: after Run has stopped the program, the destructor finds nothing left
// to do. keepFolder serves restart, where the new program must find the files of the old one.
void Runner::StopProgram(bool keepFolder) {
  if (started_) {
    started_ = false;
    // Detached first, so that windows closing during Stop do not ask the runner for further lines.
    program_->Backend().SetDriver(nullptr);
    program_->Stop();
  }
  if (!folder_.empty() && !keepFolder) {
    std::error_code ec;
    // The error_code overload reports trouble without throwing, which suits a call that also comes
    // from the destructor.
    fs::remove_all(folder_, ec);
    folder_.clear();
  }
}

// Finds a form the way a user could reach it: it must be shown, and if a modal form is open it
// must be that one.
ui::Form& Runner::ShownForm(const std::string& name) {
  ui::Form* f = TheUi().FindForm(name);
  if (!f) Fail("there is no form " + name);
  if (!f->IsShown()) Fail(name + " is not shown");
  ui::Form* modal = TheUi().ModalForm();
  if (modal && modal != f) Fail(name + " is behind the modal form " + modal->Name());
  return *f;
}

// Resolves Form.Control or Form.Control(index) and refuses what a user could not operate, that is,
// hidden or disabled controls. Commands that act go through here; expect does not, so it can read
// a hidden control.
ui::Control& Runner::UsableControl(const std::string& ref) {
  auto parts = SplitRef(ref);
  if (parts.size() != 2) Fail("'" + ref + "' is not a control: write Form.Control or Form.Control(index)");
  ui::Form& f = ShownForm(parts[0]);
  auto [name, arg] = ui::text::SplitArgument(parts[1]);
  // -1 stands for a reference without an index. If that finds nothing but element 0 exists, the
  // name is a control array, and the message says how to write it.
  int index = arg ? ui::text::ToInt(*arg) : -1;
  ui::Control* c = f.Find(name, index);
  if (!c && index < 0 && f.Find(name, 0)) Fail(name + " is a control array: name an element, " + name + "(0)");
  if (!c) Fail(f.Name() + " has no control " + parts[1]);
  if (!c->Showing()) Fail(f.Name() + "." + c->FullName() + " is hidden");
  if (!c->Usable()) Fail(f.Name() + "." + c->FullName() + " is disabled");
  return *c;
}

// Takes the run of '|' lines that follows and moves next_ past it. The bar and one space are
// removed, so "|  x" gives " x" and a bare "|" gives an empty line. Blank lines and comments do
// not end a block, since the constructor has already dropped them.
std::vector<std::string> Runner::TakeBlock() {
  std::vector<std::string> block;
  while (next_ < lines_.size() && !lines_[next_].Raw.empty() && lines_[next_].Raw[0] == '|') {
    std::string s = lines_[next_].Raw.substr(1);
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    block.push_back(s);
    ++next_;
  }
  return block;
}

// One turn of a loop in which the program waits. An acknowledged window is answered first, then
// the hook for unexpected windows may act, and otherwise the next line of the scenario is played.
bool Runner::Step(const ui::LoopInfo& loop) {
  if (loop.ModalForm != nullptr) {
    if (auto it = acknowledged_.find(ui::text::Lower(loop.ModalForm->Name())); it != acknowledged_.end()) {
      // One counter serves windows and boxes together, and it keeps a window that returns after
      // each click from looping forever.
      if (++acknowledgedClicks_ > kMaxAcknowledgedClicks) {
        Fail("the acknowledged window " + loop.ModalForm->Name() + " came back more than " +
             std::to_string(kMaxAcknowledgedClicks) + " times");
      }
      for (const std::string& button : it->second) {
        // An earlier button of the list may have closed the window, which makes the rest
        // pointless. The second check, after the hook, is there because the hook may close it too.
        if (!loop.ModalForm->IsShown()) break;
        if (acknowledgedHook_) acknowledgedHook_(*this, *loop.ModalForm, button);
        if (!loop.ModalForm->IsShown()) break;
        UsableControl(loop.ModalForm->Name() + "." + button).UserClick();
      }
      return true;
    }
  }
  if (loop.ModalForm != nullptr && unexpectedWindow_ && !NextLineActsOn(*loop.ModalForm)) {
    if (++acknowledgedClicks_ > kMaxAcknowledgedClicks) {
      Fail("the window " + loop.ModalForm->Name() + " came back more than " + std::to_string(kMaxAcknowledgedClicks) +
           " times");
    }
    if (unexpectedWindow_(*this, *loop.ModalForm)) return true;
  }
  const Line* outer = current_;
  if (next_ >= lines_.size()) Fail("the scenario ended while the " + loop.What + " was still open");
  // Moved on before Execute, because the line may open a further window or box, whose callback
  // then has to find the line after this one.
  const Line& l = lines_[next_++];
  current_ = &l;
  Execute(l, Context::Loop);
  CheckNoSwallowedFailure();
  // Back to the line that opened the loop, so a later failure in it is reported there. When
  // Execute throws, this is skipped and the failure keeps the inner line.
  current_ = outer;
  return true;
}

// Asks in a fixed order: the hook that sees each box, the acknowledged answers by number, the hook
// for unexpected boxes, and last the scenario's own lines. A box numbered 0 cannot be
// acknowledged.
std::optional<int> Runner::AnswerMessageBox(const ui::MessageBoxRequest& box) {
  if (messageHook_) messageHook_(*this, box);
  if (auto it = acknowledgedMessages_.find(box.Number); box.Number != 0 && it != acknowledgedMessages_.end()) {
    if (++acknowledgedClicks_ > kMaxAcknowledgedClicks) {
      Fail("the acknowledged message " + std::to_string(box.Number) + " came back more than " +
           std::to_string(kMaxAcknowledgedClicks) + " times");
    }
    auto possible = ui::PossibleAnswers(box);
    // An acknowledged answer is not taken on trust: Yes for a box with only OK fails here, just
    // like a scripted answer further down.
    if (std::find(possible.begin(), possible.end(), it->second) == possible.end()) {
      Fail("the acknowledged answer is no button of the message box: " + ui::DescribeMessageBox(box, ""));
    }
    return it->second;
  }
  if (unexpectedBox_ && !NextLineAboutBox("message")) {
    if (++acknowledgedClicks_ > kMaxAcknowledgedClicks) {
      Fail("the message " + std::to_string(box.Number) + " came back more than " +
           std::to_string(kMaxAcknowledgedClicks) + " times");
    }
    // Without an answer from the hook the box falls through to the scenario lines.
    if (const std::optional<int> answer = unexpectedBox_(*this, box)) return answer;
  }
  const Line* outer = current_;
  std::string what = ui::DescribeMessageBox(box, "");
  // Any number of "expect message" lines may check the same box; the loop ends with the "answer
  // message" line.
  while (true) {
    if (next_ >= lines_.size()) Fail("the scenario ended while a message box waited for an answer: " + what);
    const Line& l = lines_[next_];
    const auto& t = l.Tokens;
    bool aboutBox = t.size() >= 2 && (EqualNoCase(t[0].Text, "expect") || EqualNoCase(t[0].Text, "answer")) &&
                    EqualNoCase(t[1].Text, "message");
    current_ = &l;
    if (!aboutBox) Fail("a message box waits for an answer: " + what);
    // The line is consumed only once it is known to concern the box. A line about something else
    // stays at next_, so a run that keeps going can still play it.
    ++next_;
    std::vector<Token> args(t.begin() + 2, t.end());
    if (EqualNoCase(t[0].Text, "expect")) {
      CheckMessageBox(box, args);
      continue;
    }
    if (args.size() != 1) Fail("write: answer message OK|Cancel|Yes|No|Abort|Retry|Ignore");
    int answer = 0;
    if (const Answer* a = Lookup(kAnswers, args[0].Text)) {
      answer = a->Value;
    } else {
      // An answer that is no known name is read as a button value, and the check below refuses it
      // if the box has no such button.
      answer = ui::text::ToInt(args[0].Text);
    }
    auto possible = ui::PossibleAnswers(box);
    if (std::find(possible.begin(), possible.end(), answer) == possible.end()) {
      Fail("the message box has no " + args[0].Text + " button: " + what);
    }
    current_ = outer;
    return answer;
  }
}

// Looks at the next line without consuming it. With false, the hook for unexpected boxes gets its
// chance before the scenario is asked.
bool Runner::NextLineAboutBox(std::string_view kind) const {
  if (next_ >= lines_.size()) return false;
  const auto& t = lines_[next_].Tokens;
  return t.size() >= 2 && (EqualNoCase(t[0].Text, "expect") || EqualNoCase(t[0].Text, "answer")) &&
         EqualNoCase(t[1].Text, kind);
}

// Decides whether the scenario itself deals with the open window. At the end of the scenario it
// does not, so the hook may step in instead of the run failing.
bool Runner::NextLineActsOn(const ui::Form& form) const {
  if (next_ >= lines_.size()) return false;
  const auto& t = lines_[next_].Tokens;
  if (t.size() < 2) return true;
  // A line that names no window (advance, results, printed ...) runs while the window waits.
  const std::string& ref = t[1].Text;
  const std::size_t dot = ref.find('.');
  const std::string named = ref.substr(0, dot);
  if (EqualNoCase(named, form.Name())) return true;
  if (EqualNoCase(t[0].Text, "expect") && (EqualNoCase(named, "record") || EqualNoCase(named, "file"))) return true;
  // A dot names a window, and so does the bare argument of close and press. While another form is
  // open, "click Other.CmdOK" and "close Other" give false, but "advance 800" gives true.
  const bool namesWindow =
      dot != std::string::npos || EqualNoCase(t[0].Text, "close") || EqualNoCase(t[0].Text, "press");
  return !namesWindow;
}

// The two optionals differ: the outer one says that an answer was given, which holds on each
// return here, and the inner one is empty when the box was cancelled.
std::optional<std::optional<std::string>> Runner::AnswerInputBox(const ui::InputBoxRequest& box) {
  const Line* outer = current_;
  std::string what = Quote(box.Title) + ": " + Quote(box.Prompt);
  while (true) {
    if (next_ >= lines_.size()) Fail("the scenario ended while an input box waited for an answer: " + what);
    const Line& l = lines_[next_];
    const auto& t = l.Tokens;
    bool aboutBox = t.size() >= 2 && (EqualNoCase(t[0].Text, "expect") || EqualNoCase(t[0].Text, "answer")) &&
                    EqualNoCase(t[1].Text, "input");
    current_ = &l;
    if (!aboutBox) Fail("an input box waits for an answer: " + what);
    ++next_;
    std::vector<Token> args(t.begin() + 2, t.end());
    if (EqualNoCase(t[0].Text, "expect")) {
      if (args.empty() || !args[0].Quoted) Fail("write: expect input \"prompt\" [title \"title\"] [default \"text\"]");
      if (args[0].Text != box.Prompt) Fail(Differ("the input box prompt", args[0].Text, box.Prompt));
      for (std::size_t i = 1; i + 1 < args.size(); i += 2) {
        if (EqualNoCase(args[i].Text, "title") && args[i + 1].Text != box.Title) {
          Fail(Differ("the input box title", args[i + 1].Text, box.Title));
        } else if (EqualNoCase(args[i].Text, "default") && args[i + 1].Text != box.Default) {
          Fail(Differ("the input box default", args[i + 1].Text, box.Default));
        }
      }
      continue;
    }
    if (args.size() != 1) Fail("write: answer input \"text\" or answer input cancel");
    current_ = outer;
    // Only the bare word cancels; "cancel" in quotes is typed into the box as text.
    if (!args[0].Quoted && EqualNoCase(args[0].Text, "cancel")) return std::optional<std::string>{};
    return std::optional<std::string>{args[0].Text};
  }
}

// Reads an optional bare number, then an optional quoted text, then pairs of attribute and value,
// as in: expect message 201 "Text" buttons YesNo default 2. What is not mentioned is not checked.
void Runner::CheckMessageBox(const ui::MessageBoxRequest& box, const std::vector<Token>& args) {
  std::string what = ui::DescribeMessageBox(box, "");
  std::size_t i = 0;
  // The number must be unquoted, so a message whose whole text is "12" can still be expected by
  // its text.
  if (i < args.size() && !args[i].Quoted && AsNumber(args[i].Text)) {
    int n = ui::text::ToInt(args[i].Text);
    if (n != box.Number)
      Fail(Differ("the message number", std::to_string(n), std::to_string(box.Number)) + "\n  box: " + what);
    ++i;
  }
  if (i < args.size() && args[i].Quoted) {
    if (args[i].Text != box.Prompt) Fail(Differ("the message text", args[i].Text, box.Prompt));
    ++i;
  }
  for (; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) Fail("'" + args[i].Text + "' needs a value");
    const std::string& key = args[i].Text;
    const std::string& v = args[i + 1].Text;
    if (EqualNoCase(key, "containing")) {
      if (box.Prompt.find(v) == std::string::npos)
        Fail("the message text does not contain " + Quote(v) + "\n  actual: " + Quote(box.Prompt));
    } else if (EqualNoCase(key, "buttons")) {
      const NamedValue* b = Lookup(kButtonSets, v);
      if (!b) Fail("unknown buttons " + v + " (OKOnly, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel)");
      if (b->Value != box.ButtonSet())
        Fail(Differ("the button set of the message", b->Name, NameOf(kButtonSets, box.ButtonSet())) +
             "\n  box: " + what);
    } else if (EqualNoCase(key, "icon")) {
      const NamedValue* b = Lookup(kIcons, v);
      if (!b) Fail("unknown icon " + v + " (None, Critical, Question, Exclamation, Information)");
      if (b->Value != box.Icon())
        Fail(Differ("the message icon", b->Name, NameOf(kIcons, box.Icon())) + "\n  box: " + what);
    } else if (EqualNoCase(key, "title")) {
      if (v != box.Title) Fail(Differ("the message title", v, box.Title));
    } else if (EqualNoCase(key, "default")) {
      int want = ui::text::ToInt(v);
      // Scenarios count buttons from 1 and the box counts from 0: "default 2" matches a
      // DefaultButton of 1.
      if (want != box.DefaultButton() + 1)
        Fail(Differ("the default button", v, std::to_string(box.DefaultButton() + 1)));
    } else if (EqualNoCase(key, "help")) {
      int want = ui::text::ToInt(v);
      // A topic counts only if the box has a Help button; without one the expectation fails
      // whatever number HelpTopic holds.
      if (!box.HasHelpButton() || want != box.HelpTopic) {
        Fail(Differ("the help topic", v, box.HasHelpButton() ? std::to_string(box.HelpTopic) : "no Help button"));
      }
    } else {
      Fail("unknown message attribute '" + key + "' (containing, buttons, icon, title, default, help)");
    }
  }
}

// Plays one line. Added commands come first, then the built-in verbs, each of which returns, so
// reaching the end means the verb is unknown.
void Runner::Execute(const Line& line, Context context) {
  const auto& t = line.Tokens;
  // Has to come before t[0] is read, because a '|' line has no tokens. Those that belong to a file
  // check were already consumed by TakeBlock.
  if (line.Raw[0] == '|') Fail("a '|' line belongs below 'expect file \"name\" lines'");
  const std::string verb = ui::text::Lower(t[0].Text);
  std::vector<Token> args(t.begin() + 1, t.end());
  auto need = [&](std::size_t n, const char* usage) {
    if (args.size() < n) Fail(std::string("write: ") + usage);
  };
  (void)context;

  if (verb == "!syntax") Fail(args[0].Text);
  if (auto it = commands_.find(verb); it != commands_.end()) {
    it->second(*this, args);
    return;
  }
  if (verb == "start" || verb == "restart") {
    // Starting would destroy the program whose wait loop is still on the call stack.
    if (context != Context::Top) Fail(verb + " cannot run while the program waits");
    StartProgram(verb == "restart");
    return;
  }
  // Answers are consumed by the box callbacks, so one that arrives here has no open box to go to.
  if (verb == "answer") {
    Fail(args.empty() || !EqualNoCase(args[0].Text, "input") ? "no message box is open to answer"
                                                             : "no input box is open to answer");
  }
  if (verb == "expect") {
    need(1, "expect Form.Control.Property = value | expect message ... | expect file ... | expect record ...");
    const std::string what = ui::text::Lower(args[0].Text);
    std::vector<Token> rest(args.begin() + 1, args.end());
    if (what == "message" && !args[0].Quoted) Fail("no message box is open");
    if (what == "input" && !args[0].Quoted) Fail("no input box is open");
    if (what == "file" && !args[0].Quoted) return ExpectFile(rest);
    if (what == "record" && !args[0].Quoted) return ExpectRecord(rest);
    return ExpectProperty(args);
  }
  if (verb == "advance") {
    need(1, "advance 800 | advance 800ms | advance 8s");
    std::string v = args[0].Text;
    std::int64_t factor = 1;
    // "ms" is tested before "s", as both end in the same letter: 800ms and 800 stay 800, and 8s
    // becomes 8 times 1000. The 64-bit factor keeps the product from overflowing an int.
    if (v.size() > 2 && EqualNoCase(v.substr(v.size() - 2), "ms")) {
      v.resize(v.size() - 2);
    } else if (v.size() > 1 && (v.back() == 's' || v.back() == 'S')) {
      v.pop_back();
      factor = 1000;
    }
    TheUi();
    program_->Backend().Advance(ui::text::ToInt(v) * factor);
    return;
  }
  if (verb == "remember") {
    need(1, "remember Form.Control.Property");
    // Stored under the lower-case reference, so "expect ... = remembered" finds it however it is
    // written. Remembering it again replaces the value.
    remembered_[ui::text::Lower(args[0].Text)] = PropertyText(args[0].Text);
    return;
  }
  if (verb == "acknowledge") {
    need(1, "acknowledge Form.Button [Button ...] | acknowledge message N Answer");
    if (EqualNoCase(args[0].Text, "message") && !args[0].Quoted) {
      need(3, "acknowledge message N OK|Cancel|Yes|No|Abort|Retry|Ignore");
      const Answer* a = Lookup(kAnswers, args[2].Text);
      if (!a || !AsNumber(args[1].Text)) Fail("write: acknowledge message N OK|Cancel|Yes|No|Abort|Retry|Ignore");
      acknowledgedMessages_[ui::text::ToInt(args[1].Text)] = a->Value;
      return;
    }
    const auto parts = SplitRef(args[0].Text);
    if (parts.size() != 2) Fail("write: acknowledge Form.Button [Button ...]");
    std::vector<std::string> buttons{parts[1]};
    // The further words are plain button names of the same form, which Step clicks in this order.
    // The entry stays in force until it is forgotten or acknowledged anew.
    for (std::size_t k = 1; k < args.size(); ++k) buttons.push_back(args[k].Text);
    acknowledged_[ui::text::Lower(parts[0])] = buttons;
    return;
  }
  if (verb == "close") {
    need(1, "close Form");
    ui::Form& f = ShownForm(args[0].Text);
    f.UserClose();
    return;
  }
  if (verb == "press") {
    need(2, "press Form[.Control] Enter|Escape|Tab|Space|Backspace|\"c\"");
    auto parts = SplitRef(args[0].Text);
    ui::Form* form = nullptr;
    if (parts.size() == 1) {
      form = &ShownForm(parts[0]);
    } else {
      ui::Control& c = UsableControl(args[0].Text);
      form = &c.Parent();
      // A key goes to the control with the focus, so the focus is moved there first. If it cannot
      // move, the key is not sent and the line ends without a failure.
      if (form->ActiveControl() != &c && c.Focusable() && !c.SetFocus()) return;
    }
    // A character or Enter sets both values; Delete and the function keys have a code only and
    // leave ascii at 0.
    int ascii = 0, code = 0;
    const std::string& k = args[1].Text;
    if (args[1].Quoted) {
      auto cps = ui::text::CodePoints(k);
      if (cps.size() != 1) Fail("press takes one character");
      ascii = cps[0];
      code = ui::KeyCodeOf(ascii);
    } else if (const NamedValue* n = Lookup(kKeys, k)) {
      ascii = code = n->Value;
    } else if (EqualNoCase(k, "Delete")) {
      code = ui::key::Delete;
    } else if (k.size() >= 2 && (k[0] == 'F' || k[0] == 'f') && AsNumber(k.substr(1))) {
      int number = ui::text::ToInt(k.substr(1));
      if (number < 1 || number > 12) Fail("unknown key " + k);
      // F5 becomes F1 + 4, which relies on the codes of F1 to F12 being consecutive.
      code = ui::key::F1 + number - 1;
    } else {
      Fail("unknown key " + k + " (Enter, Escape, Tab, Space, Backspace, Delete, F1 .. F12 or \"c\")");
    }
    if (code == ui::key::Tab) {
      form->UserTab();
    } else {
      form->UserKeyStroke(code, ascii);
    }
    return;
  }
  if (verb == "click" || verb == "dblclick") {
    need(1, "click Form.Control[(index)] [button \"key\" | panel n | up | down | \"list entry\"]");
    ui::Control& c = UsableControl(args[0].Text);
    // A click with an entry on a list is the same as select, and it has to be caught before the
    // forms of click that take other second arguments.
    if (verb == "click" && args.size() == 2 && dynamic_cast<ui::ListControl*>(&c)) return SelectEntry(c, args[1]);
    if (verb == "dblclick") {
      c.UserDblClick();
      return;
    }
    if (args.size() >= 3 && EqualNoCase(args[1].Text, "button") && c.Type() == ui::ControlType::Toolbar) {
      auto& tb = static_cast<ui::Toolbar&>(c);
      const auto& b = tb.ButtonAt(args[2].Text);
      // UsableControl has checked the toolbar only; the state of the single button needs its own
      // check.
      if (!b.Visible) Fail("toolbar button " + Quote(b.Key) + " is hidden");
      if (!b.Enabled) Fail("toolbar button " + Quote(b.Key) + " is disabled");
      tb.UserClickButton(b.Key);
    } else if (args.size() >= 3 && EqualNoCase(args[1].Text, "panel") && c.Type() == ui::ControlType::StatusBar) {
      static_cast<ui::StatusBar&>(c).UserClickPanel(ui::text::ToInt(args[2].Text));
    } else if (args.size() >= 2 && c.Type() == ui::ControlType::UpDown && EqualNoCase(args[1].Text, "up")) {
      static_cast<ui::UpDown&>(c).UserUp();
    } else if (args.size() >= 2 && c.Type() == ui::ControlType::UpDown && EqualNoCase(args[1].Text, "down")) {
      static_cast<ui::UpDown&>(c).UserDown();
    } else if (args.size() == 1) {
      c.UserClick();
    } else {
      Fail("cannot click " + args[1].Text + " on a " + ui::TypeName(c.Type()));
    }
    return;
  }
  if (verb == "select") {
    need(2, "select Form.List \"entry\" | select Form.List index | select Form.Tabs tab");
    ui::Control& c = UsableControl(args[0].Text);
    if (c.Type() == ui::ControlType::TabControl) {
      auto& tabs = static_cast<ui::TabControl&>(c);
      int tab = ui::text::ToInt(args[1].Text);
      // Tabs are counted from 0, so the last one is Tabs() - 1.
      if (tab < 0 || tab >= tabs.Tabs()) Fail("there is no tab " + args[1].Text);
      if (!tabs.TabVisible(tab) || !tabs.TabEnabled(tab)) Fail("tab " + args[1].Text + " is hidden or disabled");
      tabs.UserSelectTab(tab);
      return;
    }
    return SelectEntry(c, args[1]);
  }
  if (verb == "type") {
    need(2, "type Form.Control \"text\"");
    ui::Control& c = UsableControl(args[0].Text);
    // Typing moves the focus as a user would, which lets the Validate of the control being left
    // refuse. Unlike press, this reports a failure, since the text would not arrive.
    if (c.Focusable() && c.Parent().ActiveControl() != &c && !c.SetFocus()) {
      Fail("the focus stayed on " + c.Parent().ActiveControl()->FullName() + ": its Validate kept it");
    }
    if (c.Type() == ui::ControlType::TextBox || c.Type() == ui::ControlType::RichTextBox) {
      static_cast<ui::TextBox&>(c).UserType(args[1].Text);
    } else if (c.Type() == ui::ControlType::ComboBox && static_cast<ui::ComboBox&>(c).Style() != 2) {
      static_cast<ui::ComboBox&>(c).UserType(args[1].Text);
    } else {
      Fail("cannot type into a " + std::string(ui::TypeName(c.Type())));
    }
    return;
  }
  Fail("unknown action '" + t[0].Text + "'");
}

// A quoted entry is looked up by its text, a bare one is taken as an index from 0: "2" is the
// entry reading 2, while 2 is the third entry.
void Runner::SelectEntry(ui::Control& c, const Token& entry) {
  auto* list = dynamic_cast<ui::ListControl*>(&c);
  if (!list) Fail("cannot select in a " + std::string(ui::TypeName(c.Type())));
  int index = -1;
  if (entry.Quoted) {
    // Runs backwards so that the first of several equal entries wins: with "a", "b", "a" the index
    // ends at 0.
    for (int i = list->ListCount() - 1; i >= 0; --i) {
      if (list->List(i) == entry.Text) index = i;
    }
    if (index < 0) {
      std::string entries;
      for (int i = 0; i < list->ListCount(); ++i) entries += (i ? ", " : "") + Quote(list->List(i));
      Fail("no entry " + Quote(entry.Text) + " in " + c.FullName() +
           "; entries: " + (entries.empty() ? "none" : entries));
    }
  } else {
    index = ui::text::ToInt(entry.Text);
    if (index < 0 || index >= list->ListCount()) Fail(c.FullName() + " has no entry " + entry.Text);
  }
  list->UserSelect(index);
}

namespace {

// Answers the properties of a form as text, with names compared regardless of case. The first few
// describe its state in the running program, the others come from its property set.
std::string FormProperty(ui::Ui& ui, ui::Form& f, const std::string& name) {
  using ui::PropText;
  if (EqualNoCase(name, "Loaded")) return PropText(f.Loaded());
  if (EqualNoCase(name, "Shown") || EqualNoCase(name, "Visible")) return PropText(f.IsShown());
  if (EqualNoCase(name, "Modal")) return PropText(f.IsModal());
  if (EqualNoCase(name, "Active")) return PropText(ui.ActiveForm() == &f);
  const ui::FormProps& p = f.Props();
  if (EqualNoCase(name, "ActiveControl")) return f.ActiveControl() ? f.ActiveControl()->FullName() : "";
  if (EqualNoCase(name, "Caption")) return p.Caption;
  if (EqualNoCase(name, "Left")) return PropText(p.Geometry.Left);
  if (EqualNoCase(name, "Top")) return PropText(p.Geometry.Top);
  if (EqualNoCase(name, "Width")) return PropText(p.Geometry.Width);
  if (EqualNoCase(name, "Height")) return PropText(p.Geometry.Height);
  if (EqualNoCase(name, "ScaleWidth")) return PropText(p.ClientWidth);
  if (EqualNoCase(name, "ScaleHeight")) return PropText(p.ClientHeight);
  if (EqualNoCase(name, "Enabled")) return PropText(p.Enabled);
  if (EqualNoCase(name, "MousePointer")) return PropText(p.MousePointer);
  // Run catches this UiError and reports it as run-time error 438 with the text given here.
  throw ui::UiError(438, "Object doesn't support this property or method: " + f.Name() + "." + name);
}

}  // namespace

// Turns a two-part reference into a form property and a three-part one into a control property.
// Both expect and remember read through here, so their texts are comparable.
std::string Runner::PropertyText(const std::string& ref) {
  auto parts = SplitRef(ref);
  ui::Ui& ui = TheUi();
  ui::Form* f = ui.FindForm(parts[0]);
  if (!f) Fail("there is no form " + parts[0]);
  // Loaded and Shown are read without loading: a window not loaded is not shown either.
  if (parts.size() == 2 && (EqualNoCase(parts[1], "Loaded") || EqualNoCase(parts[1], "Shown") || f->Loaded())) {
    auto [name, arg] = ui::text::SplitArgument(parts[1]);
    // Catches a forgotten property: Form.Control has two parts like Form.Property and would
    // otherwise be reported as an unknown property of the form.
    if (f->Find(name, arg ? ui::text::ToInt(*arg) : -1)) Fail("'" + ref + "' names a control: add the property");
    return FormProperty(ui, *f, parts[1]);
  }
  if (!f->Loaded()) Fail(f->Name() + " is not loaded (expect " + f->Name() + ".Loaded = False checks that)");
  if (parts.size() == 3) {
    auto [name, arg] = ui::text::SplitArgument(parts[1]);
    ui::Control* c = f->Find(name, arg ? ui::text::ToInt(*arg) : -1);
    if (!c) Fail(f->Name() + " has no control " + parts[1]);
    return c->Property(parts[2]);
  }
  Fail("write: expect Form.Property = value or expect Form.Control.Property = value");
}

// Compares texts exactly, so "20.0" does not equal "20" here, unlike in ExpectRecord.
void Runner::ExpectProperty(const std::vector<Token>& args) {
  if (args.size() != 3 || args[1].Text != "=") Fail("write: expect Form.Control.Property = value");
  const std::string& ref = args[0].Text;
  std::string want = args[2].Text;
  // Unquoted only; the quoted word "remembered" is an ordinary expected value.
  if (!args[2].Quoted && EqualNoCase(want, "remembered")) {
    const auto it = remembered_.find(ui::text::Lower(ref));
    if (it == remembered_.end()) Fail("nothing was remembered of " + ref);
    want = it->second;
  }
  const std::string actual = PropertyText(ref);
  if (actual != want) Fail(Differ(ref, want, actual));
}

void Runner::ExpectFile(const std::vector<Token>& args) {
  if (args.size() < 2 || !args[0].Quoted) {
    Fail(
        "write: expect file \"name\" exists|missing|bytes \"...\"|contains \"...\"|lines (and | lines below)|golden "
        "\"reference\"");
  }
  TheUi();
  fs::path rel(args[0].Text);
  // Joining an absolute path would replace the start folder altogether, and ".." could climb out
  // of it. Any ".." is refused, even in a path that would come back inside.
  if (rel.is_absolute() || std::any_of(rel.begin(), rel.end(), [](const fs::path& p) { return p == ".."; })) {
    Fail("a file of the start folder is named without a folder above it: " + Quote(args[0].Text));
  }
  fs::path file = folder_ / rel;
  const std::string& how = args[1].Text;
  // A folder of that name does not count as the file, so "missing" passes for it.
  bool exists = fs::is_regular_file(file);
  if (EqualNoCase(how, "missing")) {
    if (exists) Fail("the file " + Quote(args[0].Text) + " exists");
    return;
  }
  if (!exists) Fail("there is no file " + Quote(args[0].Text) + " in the start folder");
  if (EqualNoCase(how, "exists")) return;
  // Binary, so that line ends and control bytes are compared as they were written.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  const std::string bytes = s.str();
  if (EqualNoCase(how, "bytes")) {
    if (args.size() < 3) Fail("write: expect file \"name\" bytes \"...\"");
    const std::string& want = args[2].Text;
    if (bytes == want) return;
    // Finds the first differing byte; if one text begins with the other, that is the length of the
    // shorter. For a difference at 25 the excerpts start at 15 and show up to 30 bytes.
    std::size_t at = 0;
    while (at < bytes.size() && at < want.size() && bytes[at] == want[at]) ++at;
    // an excerpt from a little before the first difference
    std::size_t from = at > 10 ? at - 10 : 0;
    std::string dots = from > 0 ? "..." : "";
    Fail("the bytes of " + Quote(args[0].Text) + " differ at offset " + std::to_string(at) + " (file " +
         std::to_string(bytes.size()) + " bytes, expected " + std::to_string(want.size()) + ")\n  expected: " + dots +
         Quote(want.substr(std::min(from, want.size()), 30)) + "\n  actual:   " + dots +
         Quote(bytes.substr(std::min(from, bytes.size()), 30)));
  }
  if (EqualNoCase(how, "golden")) {
    if (args.size() != 3 || !args[2].Quoted) Fail("write: expect file \"name\" golden \"reference\"");
    // An empty text means that the file matches; otherwise it says how the file differs and
    // completes the sentence below.
    if (const std::string differs = CompareWithGolden(bytes, args[2].Text); !differs.empty()) {
      Fail("the file " + Quote(args[0].Text) + " " + differs);
    }
    return;
  }
  if (EqualNoCase(how, "contains")) {
    if (args.size() < 3) Fail("write: expect file \"name\" contains \"...\"");
    if (bytes.find(args[2].Text) == std::string::npos)
      Fail("the file " + Quote(args[0].Text) + " does not contain " + Quote(args[2].Text));
    return;
  }
  if (EqualNoCase(how, "lines")) {
    std::vector<std::string> want = TakeBlock();
    std::vector<std::string> got = SplitLines(bytes);
    // Runs to the longer of the two lists, so a file that ends early and one with extra lines both
    // fail. The two size checks come before the comparison, which indexes both lists.
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
      std::string n = std::to_string(i + 1);
      if (i >= got.size())
        Fail("the file " + Quote(args[0].Text) + " ends before line " + n + "\n  expected: " + Quote(want[i]));
      if (i >= want.size())
        Fail("the file " + Quote(args[0].Text) + " has more lines than expected\n  line " + n + ": " + Quote(got[i]));
      if (want[i] != got[i]) Fail(Differ("line " + n + " of " + Quote(args[0].Text), want[i], got[i]));
    }
    return;
  }
  Fail("unknown file check '" + how + "' (exists, missing, bytes, contains, lines, golden)");
}

void Runner::ExpectRecord(const std::vector<Token>& args) {
  if (args.size() != 3 || args[1].Text != "=") Fail("write: expect record Store.Name = value");
  TheUi();
  auto actual = program_->ReadRecord(args[0].Text);
  if (!actual) Fail("the program has no store record " + args[0].Text);
  auto a = AsNumber(*actual), w = AsNumber(args[2].Text);
  // Two numbers are compared by value, so "20.0" matches "20", with no tolerance for rounding. If
  // either is not a number, the texts must be identical.
  if (a && w ? *a == *w : *actual == args[2].Text) return;
  Fail(Differ("the record " + args[0].Text, args[2].Text, *actual));
}

Result RunFile(Program& program, const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Result{false, 0, file.string() + ": cannot read the scenario"};
  std::ostringstream s;
  s << in.rdbuf();
  Runner runner(program, file.filename().string(), s.str());
  return runner.Run();
}

// Replaces each ${NAME} in a single pass: "a${X}b" with X = 1 gives "a1b". An unclosed or unknown
// name throws, so a misspelt one cannot slip into a scenario as text.
std::string SubstituteValues(std::string_view text, const std::map<std::string, std::string>& values) {
  std::string out;
  std::size_t at = 0;
  while (true) {
    const std::size_t open = text.find("${", at);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find('}', open + 2);
    if (close == std::string_view::npos) throw std::invalid_argument("a ${ without its }");
    const std::string name(text.substr(open + 2, close - open - 2));
    const auto it = values.find(name);
    if (it == values.end()) throw std::invalid_argument("no value for ${" + name + "}");
    out.append(text.substr(at, open - at));
    out += it->second;
    // Goes on behind the closing brace in the original text, so an inserted value that contains
    // "${" itself is not expanded again.
    at = close + 1;
  }
  out.append(text.substr(at));
  return out;
}

std::filesystem::path ShippedFolder() {
  // getenv gives null when the variable is unset, and that is passed on as an empty text.
  const char* overridden = std::getenv("PLZ_DATA_DIR");
  std::filesystem::path folder = core::ShippedDataFolder("/proc/self/exe", overridden ? overridden : "");
  if (const std::string missing = core::MissingShippedFolderText(folder); !missing.empty()) {
    // When a program's Build calls this during a start line, Run catches the exception and reports
    // the text as that line's failure.
    throw std::runtime_error(missing);
  }
  return folder;
}

}  // namespace plz::scenario
