#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

namespace plz::scenario {

// The program a scenario drives. `start` builds a fresh one in a fresh start folder; later
// areas replace the sample program by the real start-up and add readers for their stores.
class Program {
 public:
  virtual ~Program() = default;
  // Builds the program (application object, windows) in `startFolder` (empty, created).
  virtual void Build(const std::filesystem::path& startFolder) = 0;
  // Runs its start-up; the runner plays the user from here on (a start-up that waits reads
  // the next lines).
  virtual void StartUp() = 0;
  // Ends it (forms, files); called before the next start and at the end of a scenario.
  virtual void Stop() = 0;
  virtual ui::Ui& TheUi() = 0;
  virtual ui::HeadlessBackend& Backend() = 0;
  // The text of a store record by its name ("StoWarn.SacPressureDropHigh"); nullopt when the
  // program has no such record.
  virtual std::optional<std::string> ReadRecord(std::string_view name) = 0;
};

struct Token {
  std::string Text;
  bool Quoted = false;
};

struct Result {
  bool Passed = true;
  int Line = 0;         // the line of the failure, 1-based
  std::string Message;  // "name:line: ..." with the difference
};

class Runner;
// A command of the scenario language: gets the tokens after its verb.
using Command = std::function<void(Runner&, const std::vector<Token>& args)>;

// Runs one scenario: one action a line; nested loops of the program (modal forms, waits) and
// message and input boxes read the following lines. Stops at the first failed expectation.
class Runner : private ui::HeadlessDriver {
 public:
  Runner(Program& program, std::string name, std::string_view text);
  ~Runner() override;
  Result Run();

  // Extending the language: a verb and what it does (a later area adds its own actions).
  void AddCommand(const std::string& verb, Command command);
  // Called before each line of the scenario's top level, with its words.
  void BeforeEachLine(Command hook) { beforeLine_ = std::move(hook); }
  // Called before each click that the runner makes on an acknowledged window, with the window and
  // the button's name.
  void BeforeEachAcknowledgedClick(std::function<void(Runner&, ui::Form&, const std::string&)> hook) {
    acknowledgedHook_ = std::move(hook);
  }
  // Called with each message box the program shows while the scenario answers it.
  void OnEachMessageBox(std::function<void(Runner&, const ui::MessageBoxRequest&)> hook) {
    messageHook_ = std::move(hook);
  }
  // Answers a message box that the next line of the scenario is not about (nullopt: none, and the
  // scenario fails on it as without the hook).
  void AnswerUnexpectedBoxes(std::function<std::optional<int>(Runner&, const ui::MessageBoxRequest&)> hook) {
    unexpectedBox_ = std::move(hook);
  }
  // Plays a modal window that the next line of the scenario does not act on (false: not played,
  // and the line runs as without the hook).
  void AnswerUnexpectedWindows(std::function<bool(Runner&, ui::Form&)> hook) { unexpectedWindow_ = std::move(hook); }
  // A top-level line that failed with the text: true when the hook took the failure and the
  // scenario goes on with the next line.
  void KeepGoingAfter(std::function<bool(Runner&, const std::vector<Token>&, const std::string&)> hook) {
    keepGoing_ = std::move(hook);
  }

  // For commands.
  [[noreturn]] void Fail(const std::string& text) const;
  Program& TheProgram() { return *program_; }
  ui::Ui& TheUi();
  const std::filesystem::path& StartFolder() const { return folder_; }
  // "Frm_X.Control(3)" to a usable control (fails naming what is wrong).
  ui::Control& UsableControl(const std::string& ref);
  ui::Form& ShownForm(const std::string& name);
  // The lines starting with "|" that follow the current line, without the "| " mark.
  std::vector<std::string> TakeBlock();
  // The words of the lines after the current one, in order, up to the first for which `visit`
  // returns false.
  void VisitLaterLines(const std::function<bool(const std::vector<Token>&)>& visit) const;
  // Passes over the lines after the current one up to the first for which `stop` returns true
  // (that line is the next to run), or to the end.
  void SkipLinesUntil(const std::function<bool(const std::vector<Token>&)>& stop);
  // Runs a line made by a command as if it stood in the scenario at the current line.
  void ExecuteLine(std::string_view text);
  // The runner as the backend's driver, for an action that plays the user itself for a while.
  ui::HeadlessDriver& AsDriver() { return *this; }
  // Forgets every acknowledged window and message and every remembered text: the scenario that
  // follows in the same program answers only what it acknowledges itself.
  void ForgetAnswers();
  // Forgets every acknowledged window (the acknowledged messages and remembered texts stay).
  void ForgetAcknowledgedWindows();

 private:
  struct Line {
    int Number;
    std::string Raw;
    std::vector<Token> Tokens;
  };
  enum class Context { Top, Loop, MessageBox, InputBox };

  void Execute(const Line& line, Context context);
  void StartProgram(bool sameFolder);
  void StopProgram(bool keepFolder = false);
  void CheckNoSwallowedFailure();
  // Whether the next line expects or answers a box of the kind ("message"), or acts on the window.
  bool NextLineAboutBox(std::string_view kind) const;
  bool NextLineActsOn(const ui::Form& form) const;
  // HeadlessDriver
  bool Step(const ui::LoopInfo& loop) override;
  std::optional<int> AnswerMessageBox(const ui::MessageBoxRequest& box) override;
  std::optional<std::optional<std::string>> AnswerInputBox(const ui::InputBoxRequest& box) override;

  void ExpectProperty(const std::vector<Token>& args);
  // The text of "Form.Property" or "Form.Control.Property".
  std::string PropertyText(const std::string& ref);
  void ExpectFile(const std::vector<Token>& args);
  void ExpectRecord(const std::vector<Token>& args);
  void SelectEntry(ui::Control& c, const Token& entry);
  void CheckMessageBox(const ui::MessageBoxRequest& box, const std::vector<Token>& args);

  Program* program_;
  std::string name_;
  std::vector<Line> lines_;
  std::size_t next_ = 0;
  const Line* current_ = nullptr;
  std::filesystem::path folder_;
  bool started_ = false;
  std::size_t failuresSeen_ = 0;
  std::map<std::string, Command> commands_;
  Command beforeLine_;
  std::function<void(Runner&, const ui::MessageBoxRequest&)> messageHook_;
  std::function<void(Runner&, ui::Form&, const std::string&)> acknowledgedHook_;
  std::function<std::optional<int>(Runner&, const ui::MessageBoxRequest&)> unexpectedBox_;
  std::function<bool(Runner&, ui::Form&)> unexpectedWindow_;
  std::function<bool(Runner&, const std::vector<Token>&, const std::string&)> keepGoing_;
  // Modal windows answered by the runner: the form's name (lower case) and the buttons clicked in
  // turn; numbered messages answered by it; how many times the runner answered.
  std::map<std::string, std::vector<std::string>> acknowledged_;
  std::map<int, int> acknowledgedMessages_;  // message number, answer
  int acknowledgedClicks_ = 0;
  // The texts kept by "remember", by their reference in lower case.
  std::map<std::string, std::string> remembered_;
};

// Splits a line into words and "quoted texts" (escapes \" \\ \r \n \t); "#" outside quotes
// starts a comment and "=" is a word of its own.
std::vector<Token> Tokenize(std::string_view line);

Result RunFile(Program& program, const std::filesystem::path& file);

// The text with every ${NAME} replaced by its value (names of letters, digits and '_'); an
// unknown name throws std::invalid_argument naming it.
std::string SubstituteValues(std::string_view text, const std::map<std::string, std::string>& values);

// The most clicks of acknowledged windows in one scenario; one more fails it.
inline constexpr int kMaxAcknowledgedClicks = 500;

// The program's shipped data, found as the program finds it: $PLZ_DATA_DIR, else share/plenzo
// beside the runner's bin folder. A missing folder stops the scenario with the reason.
std::filesystem::path ShippedFolder();

}  // namespace plz::scenario
