#pragma once
#include <cstdint>
#include <string>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "tools/converter/UnitConversions.h"
#include "ui/Form.h"

namespace plz::tools {

// The unit converter: pick a quantity, type a value into the box of any of its units and read
// it in the others. Reads only the unit system and the decimal separator of the design state.
class Frm_UnitConverTer : public ui::Form {
 public:
  Frm_UnitConverTer(ui::Ui& ui, const core::DesignState& state);

  ui::Label& Label3 = Add<ui::Label>("Label3");
  ui::ComboBox& List1 = Add<ui::ComboBox>("List1");  // a drop-down list of the unit types
  ui::PictureBox& Picture1 = Add<ui::PictureBox>("Picture1");
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");  // the entry boxes
  ui::Label& Label4 = Add<ui::Label>("Label4");
  ui::ControlArray<ui::TextBox>& Text1 = AddArray<ui::TextBox>("Text1", 0, 5);
  ui::Line& Line2 = Add<ui::Line>("Line2");
  ui::Line& Line4 = Add<ui::Line>("Line4");
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");  // the converted values
  ui::Label& Label5 = Add<ui::Label>("Label5");
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 5);
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 5);
  ui::Line& Line1 = Add<ui::Line>("Line1");
  ui::Line& Line3 = Add<ui::Line>("Line3");
  ui::CommandButton& CmdClose = Add<ui::CommandButton>("CmdClose");

  // 0 while a quantity is being set up, 1 once a set-up has finished.
  std::int16_t SetUpDone = 0;

  // Shows the six rows with empty entry boxes and hides the separator lines.
  void ShowAllUnitRows();

  // The reference display of one quantity.
  void SetUpAbsoluteViscosity() { SetUp("Absolute Viscosity"); }
  void SetUpArea() { SetUp("Area"); }
  void SetUpConcentration() { SetUp("Concentration"); }
  void SetUpDensity() { SetUp("Density"); }
  void SetUpIonConcentration() { SetUp("Ion Concentration"); }
  void SetUpIonExchangeCapacity() { SetUp("Ion Exchange Capacity"); }
  void SetUpLength() { SetUp("Length"); }
  void SetUpLinearFlowRate() { SetUp("Linear Flow Rate"); }
  void SetUpMass() { SetUp("Mass"); }
  void SetUpOrganicsConcentration() { SetUp("Organics concentration"); }
  void SetUpPressure() { SetUp("Pressure"); }
  void SetUpSpecificFlow() { SetUp("Specific Flow"); }
  void SetUpTemperature() { SetUp("Temperature"); }
  void SetUpVolume() { SetUp("Volume"); }
  void SetUpVolumeFlowRate() { SetUp("Volume Flow Rate"); }

 private:
  void List1_Click();
  void Text1_Change(int index);
  void Text1_Click(int index);
  void SelectAll(int index);
  void SetUp(std::string_view name);
  void SetUp(const QuantityTable& q);
  // The conversion block of a quantity for a change of box `index`; sets skipReformat when the
  // block formats its own values.
  void Convert(const QuantityTable& q, int index, bool& skipReformat);
  void ConvertTemperature(int row);
  void DisplayPass();
  const QuantityTable* SelectedQuantity() const;
  double Value(int row) const;
  core::NumberSeparators Separators() const;

  const core::DesignState& state_;
};

}  // namespace plz::tools
