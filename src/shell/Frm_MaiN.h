#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "ui/Form.h"
#include "ui/Ui.h"

namespace plz::shell {

// The main window: menu bar, toolbar Plzbar and status bar StatusBar2, built from the tables of
// MainMenu.h. Its handlers are set by the shell.
class Frm_MaiN : public ui::MDIForm {
 public:
  Frm_MaiN(ui::Ui& ui, const std::filesystem::path& pictureFolder);

  // A menu entry by name; error 340 for a name the menu does not have.
  ui::Menu& Mnu(std::string_view name) const;
  bool HasMenu(std::string_view name) const;
  const std::map<std::string, ui::Menu*, std::less<>>& Menus() const { return menus_; }

  ui::Toolbar& Plzbar;
  ui::StatusBar& StatusBar2;
  ui::CommonDialog& CommonDialog1;

 private:
  std::map<std::string, ui::Menu*, std::less<>> menus_;
};

}  // namespace plz::shell
