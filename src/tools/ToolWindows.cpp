/*
 * Registers the tool windows and shows them on demand: the converter and the calculator start over
 * on each call, while the tools window keeps its state.
 */
#include "tools/ToolWindows.h"

namespace plz::tools {
namespace {

void ShowAfresh(ui::Form& form) {
  // When Unload reports false the open window is left as it is, without Load or Show.
  if (form.Loaded() && !form.Unload()) return;
  form.Load();
  form.Show();
}

}  // namespace

ToolWindows::ToolWindows(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                         shell::MessageRoutine& messages, const std::filesystem::path& pictureFolder)
    : converter_(ui.AddForm<Frm_UnitConverTer>(state)),
      calcAid_(ui.AddForm<Frm_CalcAid>(state, messages)),
      toolKit_(ui.AddForm<Frm_ToolKit>(stores, converter_, calcAid_, pictureFolder)) {}

void ToolWindows::ShowUnitConverter() { ShowAfresh(converter_); }

void ToolWindows::ShowVesselCalculator() { ShowAfresh(calcAid_); }

void ToolWindows::ShowToolKit() {
  toolKit_.Load();
  toolKit_.Show();
}

}  // namespace plz::tools
