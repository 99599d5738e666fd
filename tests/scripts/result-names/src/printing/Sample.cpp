// Samples the check must find: by-name reads of result windows outside their area.
#include "ui/Ui.h"

namespace sample {

constexpr const char* kWaste = "Frm_WasTeConc";

std::string Read(plz::ui::Ui& ui) { return ui.FindForm("Frm_ResultDesiGn")->Find("Label16", 3)->Property("Caption"); }

}  // namespace sample

namespace sample {

bool Shown(plz::ui::Ui& ui) {
  plz::ui::Form* overview = ui.FindForm("Frm_ReSultShow");
  return overview->Find("ImgVessel", 0)->Visible();
}

// The same through the declared form names.
std::string Height(plz::ui::Ui& ui) {
  plz::ui::Form* sizes = ui.FindForm(plz::shell::form::Frm_ReSultSize);
  return sizes->Find("Label3", 1)->Property("Caption");
}

}  // namespace sample
