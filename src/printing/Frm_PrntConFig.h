#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "printing/PrintSettings.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"

namespace plz::printing {

struct PrintSetupHooks {
  // The send-file window in its mail mode, modal (after OK in mail mode).
  std::function<void()> OpenMailSendDialog;
};

// "Custom print setup": the engineer's print setup and the store of the print settings for the
// whole run. Loaded at start-up (it reads "PrntConf.txt"), kept loaded and hidden.
class Frm_PrntConFig : public ui::Form {
 public:
  static constexpr int kMaxCopies = 99;
  static constexpr int kDesignerFolded = 700;
  static constexpr int kDesignerOpen = 4500;
  // The designed print choices: the outlet quality on, the waste-water composition off.
  static constexpr int kOutletQualityDesigned = 1;
  static constexpr int kWasteCompositionDesigned = 0;

  Frm_PrntConFig(ui::Ui& ui, const shell::WindowContext& context, PrintSetupHooks& hooks);

  PrintSettings Settings() const;
  // Whether `printer` is the PDF writer of the "PDF Writer" command: the program's own writer,
  // or a printer whose name holds "PDF" where the printer list lacks the program's writer.
  bool IsPdfWriter(const std::string& printer) const;
  // Writes "PrntConf.txt"; failures are not reported.
  // False, with the reason said, when the file cannot be written.
  bool SaveConfPrt();
  void ListPrintLanguages();
  void CopiesUp();
  void CopiesDown();
  // Places the window on the screen: half the screen less half the window, 40 twips further
  // left and 400 higher.
  void CenterForm();
  // Shown by the print-setup command: the settings as they are now come back on Cancel.
  void ShowSetup();
  // Shown by the e-mail command: mail mode, "Save configuration at exit" checked.
  void ShowMailMode();
  // The start-up's application of the saved settings: OK's steps through the close request.
  void ApplyAtStartUp();
  // The start-up's application put off until the settings or the window are first needed
  // (Settings, ShowSetup, ShowMailMode, ApplyDueStartUp): it asks the desktop's printers.
  // The print choices of the stored settings are written at once, where the reports read them.
  void DeferStartUp();
  // Runs the application put off, once.
  void ApplyDueStartUp();
  // The designer stored in the file: the first 30 characters of line 1, trimmed.
  std::string StoredDesigner() const;
  // The designer as the window holds it now ("Prepared by *", trimmed), saved or not; while the
  // window is not loaded, the one the stored settings give it (without asking for the printers).
  std::string Designer() const;

  // Printer, font, language.
  ui::Label& LblPrinter = Add<ui::Label>("LblPrinter");
  ui::ListBox& List1 = Add<ui::ListBox>("List1");
  ui::Label& LblFont = Add<ui::Label>("LblFont");
  ui::ListBox& List2 = Add<ui::ListBox>("List2");
  ui::Label& LblLanguage = Add<ui::Label>("LblLanguage");
  ui::ListBox& List3 = Add<ui::ListBox>("List3");
  // Paper and copies.
  ui::Frame& FraPaper = Add<ui::Frame>("FraPaper");
  ui::ControlArray<ui::OptionButton>& Option1 = AddArray<ui::OptionButton>("Option1", 0, 1);
  ui::Label& LblCopies = Add<ui::Label>("LblCopies");
  ui::Label& Label4 = Add<ui::Label>("Label4");
  ui::CommandButton& CmdCopiesDown = Add<ui::CommandButton>("CmdCopiesDown");
  ui::CommandButton& CmdCopiesUp = Add<ui::CommandButton>("CmdCopiesUp");
  // Options.
  ui::Frame& FraOptions = Add<ui::Frame>("FraOptions");
  ui::CheckBox& Check3 = Add<ui::CheckBox>("Check3");
  ui::CheckBox& Check4 = Add<ui::CheckBox>("Check4");
  ui::CheckBox& Check7 = Add<ui::CheckBox>("Check7");
  ui::CheckBox& Check8 = Add<ui::CheckBox>("Check8");
  ui::CheckBox& Check5 = Add<ui::CheckBox>("Check5");
  ui::CheckBox& Check1 = Add<ui::CheckBox>("Check1");
  // Disclaimer.
  ui::Frame& FraDisclaimer = Add<ui::Frame>("FraDisclaimer");
  ui::Label& Label2 = Add<ui::Label>("Label2");
  ui::ControlArray<ui::TextBox>& Text2 = AddArray<ui::TextBox>("Text2", 0, 3);
  ui::CommandButton& CmdOkDisclaimer = Add<ui::CommandButton>("CmdOkDisclaimer");
  ui::CommandButton& CmdNoDisclaimer = Add<ui::CommandButton>("CmdNoDisclaimer");
  // Logo.
  ui::Frame& FraLogo = Add<ui::Frame>("FraLogo");
  ui::Label& LblLogo = Add<ui::Label>("LblLogo");
  ui::ComboBox& Combo4 = Add<ui::ComboBox>("Combo4");
  ui::Image& Image1 = Add<ui::Image>("Image1");
  // Designer references.
  ui::Frame& FraDesigner = Add<ui::Frame>("FraDesigner");
  ui::CommandButton& CmdInputRef = Add<ui::CommandButton>("CmdInputRef");
  ui::ControlArray<ui::Label>& LblID = AddArray<ui::Label>("LblID", 0, 9);
  ui::ControlArray<ui::TextBox>& TxtID = AddArray<ui::TextBox>("TxtID", 0, 8);
  ui::CommandButton& CmdOkDesigner = Add<ui::CommandButton>("CmdOkDesigner");
  ui::CommandButton& CmdCancelDesigner = Add<ui::CommandButton>("CmdCancelDesigner");
  // Window.
  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::CommandButton& CmdOk = Add<ui::CommandButton>("CmdOk");
  ui::CommandButton& CmdCancel = Add<ui::CommandButton>("CmdCancel");
  ui::Label& LblStep = Add<ui::Label>("LblStep");
  ui::Label& LblForce = Add<ui::Label>("LblForce");

 private:
  struct Snapshot {
    std::string Printer;
    std::vector<std::string> Fonts;
    int Font = -1;
    bool FontsEnabled = true;
    int Language = -1;
    std::vector<std::string> Logos;
    int Logo = -1;
    int Paper = 0;
    std::string Copies;
    std::array<int, 6> Checks{};
    std::array<std::string, 9> References;
    std::array<std::string, 4> Disclaimer;
  };

  void Layout();
  void FormLoad();
  void FormActivate();
  void FollowUnitSystem();
  void LockPlatingOptions();
  void ApplySetupFile();
  void LoadPreview();
  void PrinterSelected();
  void FontSelected();
  void LanguageSelected();
  void LogoSelected();
  void DisclaimerChecked();
  void OpenDesigner();
  void AcceptDesigner();
  void FoldDesigner();
  void Ok();
  void Cancel();
  Snapshot Take() const;
  void Restore(const Snapshot& s);
  void SelectEntry(ui::ListControl& list, const std::string& text, bool lastFirst = false);
  void SelectLogo(const std::string& name);
  // A bare file name found in the start folder, or empty.
  std::filesystem::path LogoFile(const std::string& name) const;
  void Message(int number);
  std::filesystem::path StartFolder() const;
  std::string Selected(const ui::ListBox& list) const;
  std::array<ui::CheckBox*, 6> Checks() const;

  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::MessageRoutine& messages_;
  shell::WindowServices& services_;
  PrintSetupHooks& hooks_;
  Snapshot shown_;
  bool applyingAtStartUp_ = false;  // the stored settings applied without the window shown
  bool startUpDue_ = false;         // the start-up's application is put off
  bool applyingDue_ = false;        // the application put off runs: its choices are written
  bool quiet_ = false;              // restoring or applying: the lists' selection behaviour does not run
};

}  // namespace plz::printing
