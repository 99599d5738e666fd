/*
 * Joins the mechanical results window, the performance window and the fill that works between
 * them. The fill calls the two small adapter classes, which pass the calls on to the windows.
 */
#include "results/MechanicalResultWindows.h"

#include "ui/Ui.h"

namespace plz::results {

MechanicalResultWindows::MechanicalResultWindows(const shell::WindowContext& context, Frm_ResultDesiGn& performance)
    : window_(context.Ui.AddForm<Frm_ReSultSize>(context)),
      size_(window_),
      performance_(performance),
      fill_(context, performance_, size_) {
  // The hook is looked up at the moment of the question, so it may be set after construction;
  // until then the answer is FlagFalse.
  window_.FullResultOk = [this] {
    const MechanicalHooks& hooks = fill_.Hooks();
    return hooks.FullResultOk ? hooks.FullResultOk() : core::FlagFalse;
  };
}

void MechanicalResultWindows::SizeSide::ShowHeading(int column, const std::string& text) {
  window_.Label21(column).SetVisible(true);
  window_.Label21(column).SetCaption(text);
}

void MechanicalResultWindows::PerformanceSide::CloseTuning() {
  if (window_.FrCustVol.Visible()) window_.FrCustVol.SetVisible(false);
}

void MechanicalResultWindows::PerformanceSide::Leave() {
  window_.Hide();
  window_.Timer1.SetEnabled(false);
}

void MechanicalResultWindows::PerformanceSide::Hide() { window_.Hide(); }

// A hidden heading gives no value, which tells the caller to leave that column alone.
std::optional<std::string> MechanicalResultWindows::PerformanceSide::Heading(int column) {
  if (!window_.Label20(column).Visible()) return std::nullopt;
  return window_.Label20(column).Caption();
}

}  // namespace plz::results
