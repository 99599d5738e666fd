#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Msg.h"

namespace plz::core {

// Icons and buttons of the platform message box.
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, InfoDialog };

// Answer codes of the platform message box.
inline constexpr int AnswerOk = 1;
inline constexpr int AnswerCancel = 2;
inline constexpr int AnswerYes = 6;
inline constexpr int AnswerNo = 7;

// Answer codes of the information dialog (`Frm_YesNo.YNaction`).
inline constexpr int DialogNone = 0;
inline constexpr int DialogNo = 1;
inline constexpr int DialogYes = 2;
inline constexpr int DialogCancel = 3;

inline constexpr std::string_view StandardTitle = "Plenzo - User' Information - Vuv";
inline constexpr std::string_view DialogCaption = "Plenzo - User' Information";
inline constexpr std::string_view HelpFileName = "vizozoruv.ura";

// A plain message box.
struct MessageBoxSpec {
  MsgIcon Icon = MsgIcon::None;
  MsgButtons Buttons = MsgButtons::Ok;
  int DefaultAnswer = 0;   // answer code of the default button; 0 the first button
  int HelpTopic = 0;       // a Help button at this topic of HelpFileName; 0 none
  std::string_view Title;  // own title before the number; empty the standard title
};

// One button of the information dialog; an empty caption keeps the design caption.
struct DialogButtonSpec {
  std::string_view Caption;
  bool Visible = true;
  int Width = 0;  // twips; 0 keeps the design size
  int Left = 0;   // twips; 0 keeps the design position
};

// What the message routine prepares on `Frm_YesNo` before it shows a message there.
struct DialogSpec {
  DialogButtonSpec No;                       // CmdNo, answer 1
  DialogButtonSpec Yes;                      // CmdYes, answer 2
  DialogButtonSpec Cancel{{}, false, 0, 0};  // CmdCancel, answer 3; "Help" makes it a help button
  bool NoIsDefault = false;
  bool ShowImage2 = false;
  bool ShowFrame3 = false;
  int HelpTopic = 0;
  // Notices with "OK" and "Hide": the working-store record that hides them for good.
  int HideRecord = 0;
  bool HideAsksConfirmation = false;     // Hide asks "Are you sure ..." first
  bool HidesTreatedWaterWindow = false;  // the routine hides the treated-water window first
};

// One form of a message: shown when `When` holds (empty: always).
// Text lines are separated by '\n'. Placeholders:
//   {Arg}            the text of Message.Arg
//   {=Key}           a value the context supplies as text
//   {n:0.06}         a number written with the program's decimal separator
//   {?Cond|A|B}      A when Cond holds, else B (B may be left out); A and B may hold placeholders
// Conditions: "us" (US units), "process=6" or "process=12,13", "arg=text", "argend=text",
// "=Key=text" (a context value equals text), "!Cond", "A&B"; any other name is asked of the context.
struct MessageForm {
  std::string_view When;
  MessageBoxSpec Box;
  std::string_view Text;
  DialogSpec Dialog;
};

struct MessageEntry {
  int Number = 0;
  std::string_view Name;
  std::vector<MessageForm> Forms;
};

// What a message reads of the program's state when it is composed.
class MessageContext {
 public:
  virtual ~MessageContext() = default;
  virtual int ProcessCode() const = 0;
  virtual bool UsUnits() const = 0;
  virtual char DecimalSeparator() const = 0;
  virtual std::string Value(std::string_view key) const = 0;
  virtual bool Condition(std::string_view key) const = 0;
};

// A message made ready to show.
struct ComposedMessage {
  int Number = 0;
  MessageBoxSpec Box;
  DialogSpec Dialog;
  std::vector<std::string> Lines;
  std::string Title;  // the plain box title; the dialog builds its own

  bool IsDialog() const { return Box.Buttons == MsgButtons::InfoDialog; }
  std::string Text() const;  // the lines joined by '\n'
};

// The whole catalogue, sorted by number.
const std::vector<MessageEntry>& MessageCatalogue();

// The entry of a number, nullptr when the number has none.
const MessageEntry* FindMessage(int number);

// The message number as three digits: 6 -> "006", 45 -> "045", above 99 unchanged.
std::string ThreeDigitNumber(int number);

// Builds the lines, box and title of a message; an unknown number composes an empty box.
ComposedMessage ComposeMessage(int number, std::string_view arg, const MessageContext& context);

}  // namespace plz::core
