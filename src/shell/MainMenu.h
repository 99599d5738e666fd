#pragma once
#include <span>
#include <string_view>

#include "shell/FormNames.h"

// The main window's menu tree, toolbar and status bar, as data.
namespace plz::shell {

// One entry of the menu tree. Entries are listed in display order; an entry's submenu entries
// follow it with a depth one larger. Depth 0 entries are the menu bar's titles.
struct MenuEntrySpec {
  std::string_view Name = {};     // control name; empty for a separator
  std::string_view Caption = {};  // "&" marks the access key, "&&" shows a single "&"; "-" for a separator
  int Depth = 0;
  bool Enabled = true;
  bool Visible = true;
  int HelpTopic = 0;               // F1 topic, 0 for none
  std::string_view Shortcut = {};  // "Ctrl+S"; empty for none
};

inline bool IsSeparator(const MenuEntrySpec& e) { return e.Caption == "-"; }

// The complete menu tree of the main window, at start.
std::span<const MenuEntrySpec> MainMenuEntries();

// The entry with this name, or nullptr.
const MenuEntrySpec* FindMenuEntry(std::string_view name);

// A toolbar button. Separators have an empty key.
struct ToolButtonSpec {
  int Position = 0;               // 1-based, left to right
  std::string_view Key = {};      // empty for a separator
  std::string_view ToolTip = {};  // empty for none
  std::string_view Image = {};    // picture file below the shipped "pictures" folder; empty for none
  std::string_view Guard1 = {};   // menu entries that must be enabled for the button to act
  std::string_view Guard2 = {};
  bool Visible = true;            // at start
  bool Toggle = false;            // shown pressed or not
  std::string_view Command = {};  // the menu entry whose command the button runs; empty for none
};

inline bool IsSeparator(const ToolButtonSpec& b) { return b.Key.empty(); }

std::span<const ToolButtonSpec> ToolbarButtons();
const ToolButtonSpec* FindToolButton(std::string_view key);

// A status-bar panel, left to right.
struct StatusPanelSpec {
  int Index = 0;  // 1-based
  std::string_view Key = {};
  std::string_view ToolTip = {};
  int WidthTwips = 0;
};

std::span<const StatusPanelSpec> StatusPanels();

// Main-window names used by the shell's own code.
namespace names {
inline constexpr std::string_view MainWindow = form::frm_MaiN;
inline constexpr std::string_view Toolbar = "Plzbar";
inline constexpr std::string_view StatusBar = "StatusBar2";
inline constexpr std::string_view DesignCaption = "PLENZO                    ";
inline constexpr std::string_view LoadingCaption =
    "Plenzo is Loading, please wait . . . Plenzo is Loading, please wait . . . "
    "Plenzo is Loading, please wait . . . Plenzo is Loading, please wait . . .";
inline constexpr std::string_view CaptionPrefix = "PLENZO version ";
inline constexpr std::string_view PdfLectureActiveCaption = "PDF files lecture active";

inline constexpr std::string_view PanelSystem = "SysTem";
inline constexpr std::string_view PanelCurrency = "SelCur";
inline constexpr std::string_view PanelProgStep = "ProgStep";
inline constexpr std::string_view PanelDesignType = "DesTyp";
inline constexpr std::string_view PanelFileNow = "FileNow";
inline constexpr std::string_view PanelFinUpNow = "FinUpNow";
}  // namespace names

// The six menu entries that DisableDefaultEditMenus and EnableDefaultEditMenus switch.
std::span<const std::string_view> DefaultEditMenus();

}  // namespace plz::shell
