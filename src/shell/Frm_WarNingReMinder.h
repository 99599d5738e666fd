#pragma once
#include <string>
#include <vector>

#include "ui/Form.h"

namespace plz::shell {

// The reminder window: shows the collected design warnings one by one, modally.
class Frm_WarNingReMinder : public ui::Form {
 public:
  explicit Frm_WarNingReMinder(ui::Ui& ui);

  ui::Label& LblTitle = Add<ui::Label>("LblTitle");
  ui::Label& LblCount = Add<ui::Label>("LblCount");
  ui::Label& LblWarning = Add<ui::Label>("LblWarning");
  ui::CommandButton& CmdOK = Add<ui::CommandButton>("CmdOK");

  // Shows each text in turn; returns when the last one has been acknowledged or the window closed.
  void ShowWarnings(const std::vector<std::string>& texts);
};

}  // namespace plz::shell
