#pragma once
#include <array>
#include <optional>
#include <string>

#include "core/Codes.h"
#include "core/DesignState.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "design/DesignParameterDialog.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"

namespace plz::input {

// The design-parameter dialog: a unit design stops and asks the engineer for the parameters of
// one exchanger (the code in Label9). Modal; it can only be left by a confirmation that passes
// the checks of its code, whose validators hand the accepted values to the unit design records.
class Frm_InPutParam : public ui::Form {
 public:
  // Painted on the boxes that are not in use.
  static constexpr ui::Colour kInactive = 13099753;

  explicit Frm_InPutParam(ui::Ui& ui, const shell::WindowContext& context);

  // The caller's protocol: a fresh load, the code and the values written, shown modally, the
  // boxes read back into the record, then unloaded.
  void Exchange(design::DesignParameterDialog& dialog);

  // Handlers.
  void SetUpDesignParameters();
  void Command1_Click();
  void PicBulb_Click();
  void ChkFullReg_Click();
  void ChkOptiH_Click();
  void ChkOptiOH_Click();
  void ChkAddOH_Click();
  void ChkNeut_Click();
  void ChkSoAsh_Click();
  void Text1_LostFocus(int index);
  void Text2_LostFocus(int index);

  // The default values per code.
  void DefaultWacParameters();
  void DefaultSacParameters();
  void DefaultDucParameters();
  void DefaultWbaParameters();
  void DefaultSbaParameters();
  void DefaultDuaParameters();
  void DefaultScavengerParameters();
  // The validators per code.
  void CheckWacParameters();
  void CheckSacParameters();
  void CheckDucParameters();
  void CheckWbaParameters();
  void CheckSbaParameters();
  void CheckDuaParameters();
  void CheckScavengerParameters();

  std::string Code() const { return Label9.Caption(); }
  // -1 while a validator refuses an entry.
  core::Flag Rejected = core::FlagFalse;
  // The dosage derived from an amount typed in a performance evaluation.
  double DerivedDosage = 0;
  // A level and the amount and dosage texts written from it; while both boxes still show them,
  // the level stands as it is, not as the rounded amount gives it back.
  struct GivenLevel {
    double Level = 0;
    std::string Amount;
    std::string Dosage;
  };
  GivenLevel cationGiven_;
  GivenLevel anionGiven_;
  // The NaOH box of a dealkaliser as it stood before "Add NaOH to NaCl brine" was ticked.
  std::optional<std::string> naohBeforeTick_;
  // The given level while the amount and dosage boxes show what it wrote, else 0.
  static double Unchanged(const GivenLevel& given, const ui::TextBox& amount, const ui::TextBox& dosage);

  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::ControlArray<ui::OptionButton>& Option1 = AddArray<ui::OptionButton>("Option1", 0, 2);
  ui::CheckBox& Check6 = Add<ui::CheckBox>("Check6");
  ui::CheckBox& ChkFullScan = Add<ui::CheckBox>("ChkFullScan");
  ui::Frame& Frame4 = Add<ui::Frame>("Frame4");
  ui::Shape& Shape2 = Add<ui::Shape>("Shape2");
  ui::Label& Label10 = Add<ui::Label>("Label10");
  ui::Shape& Shape1 = Add<ui::Shape>("Shape1");
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 0);
  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::PictureBox& PicBulb = Add<ui::PictureBox>("PicBulb");
  ui::CommandButton& CmdBulb = Add<ui::CommandButton>("CmdBulb");
  ui::CommandButton& Command1 = Add<ui::CommandButton>("Command1");
  ui::Label& Label9 = Add<ui::Label>("Label9");

  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::ControlArray<ui::TextBox>& Text1 = AddArray<ui::TextBox>("Text1", 0, 6);
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 6);
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", 0, 6);
  ui::CheckBox& ChkFullReg = Add<ui::CheckBox>("ChkFullReg");
  ui::CheckBox& ChkOptiH = Add<ui::CheckBox>("ChkOptiH");
  ui::Label& Label3 = Add<ui::Label>("Label3");

  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::ControlArray<ui::TextBox>& Text2 = AddArray<ui::TextBox>("Text2", 0, 8);
  ui::ControlArray<ui::Label>& Label5 = AddArray<ui::Label>("Label5", 0, 8);
  ui::ControlArray<ui::Label>& Label7 = AddArray<ui::Label>("Label7", 0, 8);
  ui::CheckBox& ChkOptiOH = Add<ui::CheckBox>("ChkOptiOH");
  ui::CheckBox& ChkAddOH = Add<ui::CheckBox>("ChkAddOH");
  ui::CheckBox& ChkBrineOk = Add<ui::CheckBox>("ChkBrineOk");
  ui::Label& Label8 = Add<ui::Label>("Label8");
  ui::Label& LblOHtoBrine = Add<ui::Label>("LblOHtoBrine");
  ui::Label& Label6 = Add<ui::Label>("Label6");

  ui::Frame& Frame5 = Add<ui::Frame>("Frame5");
  ui::ControlArray<ui::TextBox>& TxtBSR = AddArray<ui::TextBox>("TxtBSR", 0, 5);
  ui::ControlArray<ui::Label>& LblBSR = AddArray<ui::Label>("LblBSR", 0, 9);
  ui::CheckBox& ChkNeut = Add<ui::CheckBox>("ChkNeut");
  ui::CheckBox& ChkSoAsh = Add<ui::CheckBox>("ChkSoAsh");

 private:
  void Design();
  void DesignHeader();
  void DesignCationFrame();
  void DesignAnionFrame();
  void DesignBoronFrame();
  void DesignStartState();
  void Form_Load();
  void Form_Activate();

  // Row states: a row enabled has its captions and box enabled and the box painted active.
  void EnableCation(int index);
  void EnableAnion(int index);
  static void Paint(ui::TextBox& box, bool active);
  void PaintBand(ui::Colour colour);

  // Texts of the chemicals.
  std::string AcidText() const;         // "HCl 33" / "H2SO4 96"
  std::string AcidConcText() const;     // "33"
  std::string VolText() const;          // "liters " / "Gals "
  std::string Num(double value) const;  // the shortest plain text
  std::string Fmt(double value, std::string_view pattern) const;
  double Val(const std::string& text) const;
  double Val(const ui::TextBox& box) const { return Val(box.Text()); }
  bool IsNumberText(const std::string& text) const;
  core::NumberSeparators Separators() const;

  int Process() const { return state_.RunState.ProcessCode; }
  int DesignType() const { return state_.RunState.DesignType; }
  bool NewPlant() const { return DesignType() == core::design_type::NewPlant; }
  bool Metric() const { return core::IsSet(state_.UnitSystem.Metric); }
  bool ReadyPolishing() const;  // ready-to-use resins in a polishing layout
  double Default(std::int16_t record) const;
  // A standard level of kind 1 (SAC), 2 (SBA) or 3 (scavenger), moved to the nearest end of the
  // resin's accepted range when it lies outside it.
  double OfferedLevel(double standard, std::int16_t kind);

  int ShowMessage(int number);
  // A refusal: the message, the focus on the box with its text selected, Rejected set.
  void Reject(ui::TextBox& box, int number);
  // The same for an empty box that must be filled, named by its row caption.
  void RejectMissing(ui::TextBox& box, const ui::Label& caption);
  // A safety coefficient refused: an empty box asks for the boxes to be filled in (message 14), a
  // figure of 0 or less is answered with the box's name and range.
  void RejectSafety(ui::TextBox& box, const ui::Label& caption, const ui::Label& unit);
  void FocusAndSelect(ui::TextBox& box);
  bool Yes(int number) { return ShowMessage(number) == 6; }
  void SetDosageLimitValues(double volume, double swelling);

  // The common checks of the confirmation; false on the first refusal.
  bool CheckCationFrame();
  bool CheckAnionFrame();
  bool CheckBoronFrame();

  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::MessageRoutine& messages_;
  shell::MessageInputs& messageInputs_;
  shell::WindowServices& services_;
  design::ResinSlots& slots_;
  design::DesignRecords& records_;
  // The set-up runs once per show, not at every activation.
  // The operating modes the caller allows (duo-bed trains); the others are disabled.
  std::array<bool, 3> duoBedAllowed_{true, true, true};
  // Disables the modes the caller does not allow, after the set-up and the options that enable them.
  void KeepDuoBedOptionsAllowed();
  // Why the calculation stops when the engineer leaves the window by its close box or Escape.
  static constexpr const char* kStoppedText =
      "The design-parameter window was closed before its values were confirmed.";
  // The close box and Escape: asks whether to stop the calculation, and ends the show if so.
  void OfferToStop();
  bool stopRequested_ = false;
  bool setUp_ = false;
};

}  // namespace plz::input
