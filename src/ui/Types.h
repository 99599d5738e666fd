#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace plz::ui {

// Colours are the platform's longs: 0x00BBGGRR, or a system colour 0x800000nn.
using Colour = std::uint32_t;

constexpr Colour Rgb(int r, int g, int b) {
  return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr bool IsSystemColour(Colour c) { return (c & 0x80000000u) != 0; }

namespace sys {
constexpr Colour ScrollBars = 0x80000000u;
constexpr Colour Desktop = 0x80000001u;
constexpr Colour ActiveTitleBar = 0x80000002u;
constexpr Colour WindowBackground = 0x80000005u;
constexpr Colour WindowFrame = 0x80000006u;
constexpr Colour MenuText = 0x80000007u;
constexpr Colour WindowText = 0x80000008u;
constexpr Colour TitleBarText = 0x80000009u;
constexpr Colour ApplicationWorkspace = 0x8000000Cu;
constexpr Colour Highlight = 0x8000000Du;
constexpr Colour HighlightText = 0x8000000Eu;
constexpr Colour ButtonFace = 0x8000000Fu;
constexpr Colour ButtonShadow = 0x80000010u;
constexpr Colour GrayText = 0x80000011u;
constexpr Colour ButtonText = 0x80000012u;
constexpr Colour InfoText = 0x80000017u;
constexpr Colour InfoBackground = 0x80000018u;
}  // namespace sys

struct Font {
  std::string Name = "MS Sans Serif";
  double Size = 8.25;  // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikethrough = false;
  bool operator==(const Font&) const = default;
};

// A rectangle in twips.
struct Rect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const Rect&) const = default;
};

constexpr int kTwipsPerPixel = 15;

// Message box buttons, icons and answers as the platform numbers them.
namespace mb {
constexpr int OKOnly = 0;
constexpr int OKCancel = 1;
constexpr int AbortRetryIgnore = 2;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int DefaultButton1 = 0;
constexpr int DefaultButton2 = 256;
constexpr int DefaultButton3 = 512;
constexpr int HelpButton = 16384;

constexpr int OK = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace mb

// Why a form is being unloaded (the QueryUnload reason).
namespace unload {
constexpr int FormControlMenu = 0;  // the user closed it
constexpr int FormCode = 1;         // Unload from code
constexpr int AppWindows = 2;
constexpr int AppTaskManager = 3;
constexpr int FormMDIForm = 4;  // its MDI parent is closing
constexpr int FormOwner = 5;
}  // namespace unload

// Screen.MousePointer and control MousePointer values.
namespace pointer {
constexpr int Default = 0;
constexpr int Arrow = 1;
constexpr int Cross = 2;
constexpr int IBeam = 3;
constexpr int Hourglass = 11;
constexpr int NoDrop = 12;
constexpr int ArrowHourglass = 13;
constexpr int ArrowQuestion = 14;
constexpr int Custom = 99;
}  // namespace pointer

// Key codes used by KeyPress and KeyDown.
namespace key {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Delete = 46;
constexpr int F1 = 112;  // F2 .. F12 follow
}  // namespace key

// A misuse of a form or control, as the platform raises it at run time (number and text kept).
class UiError : public std::runtime_error {
 public:
  UiError(int number, const std::string& text) : std::runtime_error(text), number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};

// A failure of a headless test script (an unexpected message box, a modal form nothing answers).
// Deliberately not derived from std::exception: guarded steps that catch std::exception must not
// swallow a failed test.
class ScriptFailure {
 public:
  explicit ScriptFailure(std::string text) : text_(std::move(text)) {}
  const std::string& what() const { return text_; }

 private:
  std::string text_;
};

struct MessageBoxRequest {
  std::string Prompt;
  int Buttons = mb::OKOnly;  // button set + icon + default button + HelpButton
  std::string Title;         // the program title when empty
  std::string HelpFile;
  int HelpTopic = 0;
  int Number = 0;  // the catalogue number of a numbered message, 0 for none

  int ButtonSet() const { return Buttons & 7; }
  int Icon() const { return Buttons & 0x70; }
  int DefaultButton() const { return (Buttons >> 8) & 3; }  // 0 first, 1 second, 2 third
  bool HasHelpButton() const { return (Buttons & mb::HelpButton) != 0; }
};

struct InputBoxRequest {
  std::string Prompt;
  std::string Title;
  std::string Default;
};

}  // namespace plz::ui
