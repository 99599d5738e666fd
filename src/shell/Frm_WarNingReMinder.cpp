/*
 * Reuses one modal window for a whole list of warnings. ShowWarnings fills the labels and shows
 * the window once per text, and whether the form is still loaded afterwards tells it if the user
 * pressed OK or closed the window.
 */
#include "shell/Frm_WarNingReMinder.h"

#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace plz::shell {

Frm_WarNingReMinder::Frm_WarNingReMinder(ui::Ui& ui) : Form(ui, form::Frm_WarNingReMinder) {
  SetCaption("Plenzo - Design warning reminder");
  SetBorderStyle(3);
  SetClientSize(6600, 2760);
  LblTitle.Move(240, 120, 6120, 375);
  LblTitle.SetCaption("W A R N I N G");
  LblTitle.SetAlignment(2);
  LblTitle.SetFontBold(true);
  LblTitle.SetFontSize(12);
  LblTitle.SetForeColor(ui::Rgb(255, 0, 0));
  LblCount.Move(240, 540, 6120, 255);
  LblCount.SetAlignment(2);
  LblWarning.Move(240, 900, 6120, 1095);
  LblWarning.SetWordWrap(true);
  LblWarning.SetAlignment(2);
  LblWarning.SetFontBold(true);
  CmdOK.Move(2640, 2160, 1335, 420);
  CmdOK.SetCaption("OK");
  CmdOK.SetDefault(true);
  // With both settings Enter and Esc press OK, so Esc goes on to the next warning.
  CmdOK.SetCancel(true);
  // Hides instead of unloading: the form has to stay loaded, or ShowWarnings would stop after the
  // first text.
  CmdOK.On().Click = [this](int) { Hide(); };
}

// An empty list shows nothing and goes straight to Unload.
void Frm_WarNingReMinder::ShowWarnings(const std::vector<std::string>& texts) {
  const int count = static_cast<int>(texts.size());
  for (int i = 0; i < count; ++i) {
    LblCount.SetCaption("Warning " + std::to_string(i + 1) + " of " + std::to_string(count));
    LblWarning.SetCaption(texts[i]);
    Show(true);
    if (!Loaded()) return;  // closed with its close box: the rest is not shown
  }
  Unload();
}

}  // namespace plz::shell
