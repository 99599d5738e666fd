#pragma once
#include <optional>
#include <string>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"

namespace plz::shell {

// The design-complete window at the end of the result chain: what the engineer can do next,
// and a link that shows the layout overview again.
class Frm_CalcOver : public ui::Form {
 public:
  Frm_CalcOver(ui::Ui& ui, core::DesignState& state, WindowServices& services);

  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 11);
  ui::PictureBox& picPlenzo = Add<ui::PictureBox>("picPlenzo");
  ui::ControlArray<ui::Shape>& Shape1 = AddArray<ui::Shape>("Shape1", 0, 2);

 private:
  void Form_Load();
  void Label1_Click(int index);

  core::DesignState& state_;
  WindowServices& services_;
};

// The information window: no code of its own; its callers fill the label and show it.
class Frm_ShowInfo : public ui::Form {
 public:
  explicit Frm_ShowInfo(ui::Ui& ui);

  // Loads the window afresh with the text, 1000 twips high and 3800 wide, not modal.
  void ShowText(const std::string& text);
  // ShowText in a larger font, 1050 twips high: the flow an injection step needs.
  void ShowStepFlow(const std::string& text);
  // Why the first caustic out of the SBA goes to waste: a red title, two lines and the amount.
  void ShowThoroughfare(const std::string& amount);
  // One red line in a borderless frame (the caustic concentration and temperature of a cell),
  // each step recorded in the skip log when it fails.
  void ShowNote(const std::string& text);

  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 3);  // 0 to 2 hidden until used
  // The sheet of a compared design, in Frame1, hidden until used: the vessel captions (Label8)
  // over their regeneration systems (Label7), and rows of a caption (Label2), a cost (Label3)
  // and its unit (Label4).
  ui::ControlArray<ui::Label>& Label8 = AddArray<ui::Label>("Label8", 0, 3);
  ui::ControlArray<ui::Label>& Label7 = AddArray<ui::Label>("Label7", 0, 3);
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 2);
  ui::ControlArray<ui::Label>& Label3 = AddArray<ui::Label>("Label3", 0, 2);
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", 0, 2);
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  // The organic-load sheet, in Frame2: a title, the column headings (Label1 4 to 6), the SBA row
  // (Label3 3 to 6) and the WBA row (Label2 3 to 6), the brine-washing footnote.
  ui::Label& Label6 = Add<ui::Label>("Label6");
  ui::Label& Label5 = Add<ui::Label>("Label5");
  ui::Shape& Shape1 = Add<ui::Shape>("Shape1");
  // Closes the organic-load sheet (Escape and Enter too); the keys go back to the window it was
  // opened over.
  ui::CommandButton& CmdClose = Add<ui::CommandButton>("CmdClose");

  // One anion row of the organic-load sheet; nothing for a figure the resin cannot give.
  struct OrganicRow {
    bool Present = false;  // the layout has this exchanger
    std::string Name;      // "TARVON grade name"
    std::optional<double> MaxLoad, BrineLoad, Efficiency;
  };
  // Shows the sheet modeless: the loads divided by the organics factor (g/l as KMnO4, US: as TOC).
  void ShowOrganicLoads(const OrganicRow& sba, const OrganicRow& wba, bool metric, float organics,
                        const core::NumberSeparators& seps);
};

}  // namespace plz::shell
