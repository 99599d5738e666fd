/*
 * Builds the main window from the specification tables: the constructor first makes the menus,
 * then the toolbar buttons, then the status panels. While it creates the menus it fills menus_,
 * which Mnu and HasMenu search later by name. The pointers in that map refer to controls made
 * through Add, so a lookup hands out the control itself.
 */
#include "shell/Frm_MaiN.h"

#include <vector>

#include "shell/MainMenu.h"
#include "shell/MenuNames.h"

namespace fs = std::filesystem;

namespace plz::shell {

namespace {
// Gives an empty string for an empty name and for a path that is no regular file. The error_code
// overload keeps a file-system error from throwing out of the constructor.
std::string PictureIn(const fs::path& folder, std::string_view name) {
  if (name.empty()) return {};
  std::error_code ec;
  const fs::path p = folder / std::string(name);
  return fs::is_regular_file(p, ec) ? p.string() : std::string();
}
}  // namespace

Frm_MaiN::Frm_MaiN(ui::Ui& ui, const fs::path& pictureFolder)
    : MDIForm(ui, std::string(names::MainWindow)),
      Plzbar(Add<ui::Toolbar>(std::string(names::Toolbar))),
      StatusBar2(Add<ui::StatusBar>(std::string(names::StatusBar))),
      CommonDialog1(Add<ui::CommonDialog>("CommonDialog1")) {
  SetCaption(std::string(names::DesignCaption));
  Move(0, 0, 15360, 11520);

  // Menus: each entry's container is the entry above it of one depth less.
  std::vector<ui::Menu*> parents;
  int separators = 0;
  for (const MenuEntrySpec& e : MainMenuEntries()) {
    // Separators get a running number so that their control names differ.
    const std::string name = IsSeparator(e) ? menu::mnuSep + std::to_string(++separators) : std::string(e.Name);
    ui::Menu& m = Add<ui::Menu>(name);
    m.SetCaption(std::string(e.Caption));
    m.SetEnabled(e.Enabled);
    m.SetVisible(e.Visible);
    m.SetHelpContextID(e.HelpTopic);
    if (!e.Shortcut.empty()) m.SetShortcut(std::string(e.Shortcut));
    // Cutting the list to the entry's depth leaves its ancestors only. After entries of depth 0, 1
    // and 2, one of depth 1 cuts the list to one element, and the depth 0 entry becomes its
    // parent. An entry may be at most one level deeper than the one before it, since a larger jump
    // would fill the gap with null pointers.
    parents.resize(static_cast<std::size_t>(e.Depth));
    if (e.Depth > 0) m.SetParentMenu(parents.back());
    parents.push_back(&m);
    // Separators stay out of the map, so Mnu throws for their names. With a repeated name, emplace
    // keeps the first entry.
    if (!IsSeparator(e)) menus_.emplace(name, &m);
  }

  for (const ToolButtonSpec& b : ToolbarButtons()) {
    ui::Toolbar::Button button;
    if (IsSeparator(b)) {
      button.Key = "sep" + std::to_string(b.Position);
      button.Style = 3;
    } else {
      button.Key = std::string(b.Key);
      button.ToolTipText = std::string(b.ToolTip);
      button.Image = PictureIn(pictureFolder, b.Image);
      button.Style = b.Toggle ? 1 : 0;
      button.Visible = b.Visible;
    }
    Plzbar.AddButton(button);
  }

  for (const StatusPanelSpec& s : StatusPanels()) {
    ui::StatusBar::Panel panel;
    panel.Key = std::string(s.Key);
    panel.ToolTipText = std::string(s.ToolTip);
    panel.Width = s.WidthTwips;
    StatusBar2.AddPanel(panel);
  }
}

ui::Menu& Frm_MaiN::Mnu(std::string_view name) const {
  auto it = menus_.find(name);
  if (it == menus_.end()) throw ui::UiError(340, "Control array element doesn't exist: " + std::string(name));
  return *it->second;
}

bool Frm_MaiN::HasMenu(std::string_view name) const { return menus_.count(name) != 0; }

}  // namespace plz::shell
