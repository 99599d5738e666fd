/*
 * Shows the sizes of the external regeneration vessels as a grid of labels, three vessels by three
 * columns. The constructor lays out the captions and metric units. Loading swaps the units when
 * the plant is not metric, asks the hook for the sizes and turns them into sheet_, which Paint
 * writes to the labels. Other code reads that view through Sheet and replaces it through Put.
 */
#include "input/Frm_ExtVesselSize.h"

#include "core/Codes.h"
#include "core/NumberText.h"
#include "shell/FormNames.h"

namespace plz::input {

Frm_ExtVesselSize::Frm_ExtVesselSize(ui::Ui& ui, core::DesignState& state, shell::WindowServices& services,
                                     const InputHooks& hooks)
    : Form(ui, shell::form::Frm_ExtVesselSize), state_(state), services_(services), hooks_(hooks) {
  SetCaption("External regeneration vessels - Condensate polishing ");
  SetBorderStyle(3);
  SetClientSize(8400, 2700);
  const char* columns[3] = {"Diameter", "Internal area", "Cylindrical height"};
  const char* units[3] = {"mm", "m²", "mm"};
  for (int k = 0; k < 3; ++k) {
    Label1(k + 1).Move(4200 + 1350 * k, 120, 1300, 300);
    Label1(k + 1).SetCaption(columns[k]);
    Label1(k + 1).SetAlignment(2);
    Label2(k).Move(4200 + 1350 * k, 420, 1300, 300);
    Label2(k).SetCaption(units[k]);
    Label2(k).SetAlignment(2);
  }
  const char* rows[3] = {"Cation exchanger regeneration vessel SAC (1)",
                         "MB separation and SAC (MB) regeneration vessel", "Anion exchanger regeneration vessel"};
  for (int v = 0; v < 3; ++v) {
    Label3(v).Move(120, 840 + 420 * v, 4000, 300);
    Label3(v).SetCaption(rows[v]);
    for (int k = 0; k < 3; ++k) {
      Label4(3 * v + k).Move(4200 + 1350 * k, 840 + 420 * v, 1300, 300);
      Label4(3 * v + k).SetBorderStyle(1);
      Label4(3 * v + k).SetAlignment(1);
    }
  }
  Command1.Move(3600, 2160, 1200, 400);
  Command1.SetCaption("&OK");
  Command1.SetDefault(true);
  On().Load = [this] { Form_Load(); };
  Command1.On().Click = [this](int) { Hide(); };
}

const ExternalVesselView& Frm_ExtVesselSize::Sheet() const {
  static const ExternalVesselView kFresh;
  return Loaded() ? sheet_ : kFresh;
}

void Frm_ExtVesselSize::Put(const ExternalVesselView& view) {
  // Loading must come first: Form_Load fills sheet_ from the design and would overwrite a view
  // assigned before it.
  Load();
  sheet_ = view;
  Paint();
}

void Frm_ExtVesselSize::Paint() {
  for (int v = 0; v < ext_vessel::Count; ++v) {
    // Three labels per vessel, as placed in the constructor: v = 1 and k = 2 write Label4(5).
    for (int k = 0; k < ext_col::Count; ++k) Label4(3 * v + k).SetCaption(sheet_(v, k));
  }
}

void Frm_ExtVesselSize::Form_Load() {
  if (!core::IsSet(state_.UnitSystem.Metric)) {
    Label2(0).SetCaption("feet");
    Label2(1).SetCaption("ft²");
    Label2(2).SetCaption("feet");
  }
  // Without a hook the sizes are default-constructed, so the view is still filled and painted.
  const ExternalVesselSizes sizes = hooks_.ExternalVessels ? hooks_.ExternalVessels() : ExternalVesselSizes{};
  const std::int16_t layout = state_.PlantConfig.PolishLayout;
  sheet_ = FillExternalVessels(sizes, layout, state_.UnitSystem, core::SeparatorsFor(state_.RunState.DecimalSeparator));
  Paint();
  if (layout == core::polish_layout::SacSbaSac) Label3(0).SetCaption(Label3(0).Caption() + " and SAC (2)");
}

}  // namespace plz::input
