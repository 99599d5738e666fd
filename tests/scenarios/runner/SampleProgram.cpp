/*
 * Builds a four-form program and keeps its computed results in a map that scenarios can query.
 * Build creates the application and its forms and hands the input form the record map, the options
 * dialog and the start folder. StartUp then shows the welcome form, waits, and brings up the main
 * and input forms, so Build has to come first. A calculation goes into the map, where ReadRecord
 * finds it, and a save writes a text file into the start folder. Stop drops the application but
 * leaves the records.
 */
#include "SampleProgram.h"

#include <cstdlib>
#include <fstream>

#include "ui/Text.h"

namespace plz::scenario {

namespace {

using Records = std::map<std::string, std::string, std::less<>>;

class Frm_SampleOptions : public ui::Form {
 public:
  explicit Frm_SampleOptions(ui::Ui& ui) : Form(ui, "Frm_SampleOptions") {
    SetCaption("Units");
    SetClientSize(3000, 1600);
    SetBorderStyle(3);
    Option1(0).SetCaption("m3/h");
    Option1(1).SetCaption("gpm");
    Option1(0).SetValue(true);
    CmdOK.SetCaption("OK");
    CmdOK.SetDefault(true);
    CmdCancel.SetCaption("Cancel");
    CmdCancel.SetCancel(true);
    CmdOK.On().Click = [this](int) {
      // Chosen is set before Hide, because the opener reads it once its modal Show has returned.
      Chosen = Option1(1).Value() ? "gpm" : "m3/h";
      Hide();
    };
    // Chosen is left as it is; it reads as cancelled because the opener emptied it before showing
    // the form.
    CmdCancel.On().Click = [this](int) { Hide(); };
  }
  ui::ControlArray<ui::OptionButton>& Option1 = AddArray<ui::OptionButton>("Option1", 0, 1);
  ui::CommandButton& CmdOK = Add<ui::CommandButton>("CmdOK");
  ui::CommandButton& CmdCancel = Add<ui::CommandButton>("CmdCancel");
  std::string Chosen;  // empty: cancelled
};

class Frm_SampleInput : public ui::Form {
 public:
  Frm_SampleInput(ui::Ui& ui, Records& records, Frm_SampleOptions& options, const std::filesystem::path& folder)
      : Form(ui, "Frm_SampleInput"), records_(records), options_(options), folder_(folder) {
    SetCaption("Flow and volume");
    SetMDIChild(true);
    SetClientSize(5000, 3000);
    LblFlow.SetCaption("Flow");
    LblUnit.SetCaption("m3/h");
    TxtFlow.SetTabIndex(0);
    TxtHours.SetTabIndex(1);
    TxtHours.SetText("8");
    CmdCalc.SetCaption("&Calculate");
    CmdCalc.SetDefault(true);
    CmdCalc.SetTabIndex(2);
    CmdOptions.SetCaption("Units...");
    CmdSave.SetCaption("Save...");
    // Saving becomes possible once Calculate has put a volume in LblVolume.
    CmdSave.SetEnabled(false);
    LstPreset.AddItem("one shift");
    LstPreset.AddItem("round the clock");
    // The index follows the order of the AddItem calls above: 1 is "round the clock" and gives 24
    // hours, anything else gives 8.
    LstPreset.On().Click = [this](int) { TxtHours.SetText(LstPreset.ListIndex() == 1 ? "24" : "8"); };

    // Digits and one decimal point only.
    TxtFlow.On().KeyPress = [this](int, int& key) {
      bool digit = key >= '0' && key <= '9';
      // A point counts only while the text holds none: after "1.5" another '.' ends up as key 0,
      // while a digit or Backspace passes unchanged.
      bool point = key == '.' && TxtFlow.Text().find('.') == std::string::npos;
      if (!digit && !point && key != ui::key::Back) key = 0;
    };
    TxtFlow.On().Change = [this](int) {
      // The volume shown belongs to the previous flow, so it is wiped and cannot be saved until
      // the next calculation.
      LblVolume.SetCaption("");
      CmdSave.SetEnabled(false);
    };
    CmdCalc.On().Click = [this](int) { Calculate(); };
    CmdOptions.On().Click = [this](int) {
      // Emptied first, so that a unit chosen in an earlier opening is not taken for a new choice
      // after Cancel.
      options_.Chosen.clear();
      options_.Show(true);
      if (!options_.Chosen.empty()) LblUnit.SetCaption(options_.Chosen);
      options_.Unload();
    };
    CmdSave.On().Click = [this](int) { Save(); };
  }

  void Calculate() {
    // Returns before anything is stored, so an earlier record keeps its value.
    if (TxtFlow.Text().empty()) {
      TheUi().MsgBox("Enter the flow.", ui::mb::OKOnly + ui::mb::Exclamation, "Sample");
      TxtFlow.SetFocus();
      return;
    }
    // strtod gives 0 for an empty text, so empty hours yield a volume of 0; a flow of "2.5" over
    // "8" hours yields 20.
    double volume = std::strtod(TxtFlow.Text().c_str(), nullptr) * std::strtod(TxtHours.Text().c_str(), nullptr);
    LblVolume.SetCaption(ui::PropText(volume));
    // The record gets the same text as the label, so a scenario can check either one.
    records_["Sample.Volume"] = ui::PropText(volume);
    CmdSave.SetEnabled(true);
  }

  void Save() {
    std::string name = TheUi().InputBox("File name", "Save", "result");
    if (name.empty()) return;
    // Binary mode keeps the "\r\n" written below as it stands. The name "result" becomes
    // result.txt, and a file already there is overwritten.
    std::ofstream out(folder_ / (name + ".txt"), std::ios::binary);
    out << "Flow;" << TxtFlow.Text() << ";" << LblUnit.Caption() << "\r\n"
        << "Hours;" << TxtHours.Text() << "\r\n"
        << "Volume;" << LblVolume.Caption() << "\r\n";
  }

  ui::Label& LblFlow = Add<ui::Label>("LblFlow");
  ui::TextBox& TxtFlow = Add<ui::TextBox>("TxtFlow");
  ui::Label& LblUnit = Add<ui::Label>("LblUnit");
  ui::TextBox& TxtHours = Add<ui::TextBox>("TxtHours");
  ui::Label& LblVolume = Add<ui::Label>("LblVolume");
  ui::CommandButton& CmdCalc = Add<ui::CommandButton>("CmdCalc");
  ui::CommandButton& CmdOptions = Add<ui::CommandButton>("CmdOptions");
  ui::CommandButton& CmdSave = Add<ui::CommandButton>("CmdSave");
  ui::ListBox& LstPreset = Add<ui::ListBox>("LstPreset");

 private:
  Records& records_;
  Frm_SampleOptions& options_;
  std::filesystem::path folder_;
};

class Frm_SampleMain : public ui::MDIForm {
 public:
  Frm_SampleMain(ui::Ui& ui, Frm_SampleInput& input) : MDIForm(ui, "Frm_SampleMain"), input_(input) {
    SetCaption("Sample");
    mnuFile.SetCaption("&File");
    mnuFileSave.SetCaption("&Save...");
    mnuFileSave.SetShortcut("Ctrl+S");
    mnuFileSave.SetParentMenu(&mnuFile);
    mnuFileExit.SetCaption("E&xit");
    mnuFileExit.SetParentMenu(&mnuFile);
    Toolbar1.AddButton({"calc", "", "Calculate", "calc.bmp"});
    StatusBar1.AddPanel({"state", "Ready"});
    StatusBar1.AddPanel({"clock", ""});
    Timer1.SetInterval(1000);

    On().QueryUnload = [this](bool& cancel, int) {
      // Only Yes lets the window close; any other answer cancels the unload.
      cancel = TheUi().MsgBox("Do you want to exit?", ui::mb::YesNo + ui::mb::Question, "Sample") != ui::mb::Yes;
    };
    mnuFileSave.On().Click = [this](int) { input_.CmdSave.Press(); };
    mnuFileExit.On().Click = [this](int) { Unload(); };
    Toolbar1.On().ButtonClick = [this](int, const std::string& key) {
      // The toolbar calls Calculate directly, so an empty flow brings up the same message as the
      // button does.
      if (key == "calc") input_.Calculate();
    };
    Timer1.On().Timer = [this](int) {
      ++seconds_;
      StatusBar1.SetPanelText("clock", std::to_string(seconds_) + " s");
    };
  }

  ui::Menu& mnuFile = Add<ui::Menu>("mnuFile");
  ui::Menu& mnuFileSave = Add<ui::Menu>("mnuFileSave");
  ui::Menu& mnuFileExit = Add<ui::Menu>("mnuFileExit");
  ui::Toolbar& Toolbar1 = Add<ui::Toolbar>("Toolbar1");
  ui::StatusBar& StatusBar1 = Add<ui::StatusBar>("StatusBar1");
  ui::Timer& Timer1 = Add<ui::Timer>("Timer1");

 private:
  Frm_SampleInput& input_;
  int seconds_ = 0;
};

class Frm_SampleWelcome : public ui::Form {
 public:
  explicit Frm_SampleWelcome(ui::Ui& ui) : Form(ui, "Frm_SampleWelcome") {
    SetBorderStyle(0);
    LblNotice.SetCaption("Loading...");
    LblNotice.On().Click = [this](int) { Clicked = true; };
    // Reset on each load, so a click from an earlier showing cannot end the next wait at once.
    On().Load = [this] { Clicked = false; };
  }
  ui::Label& LblNotice = Add<ui::Label>("LblNotice");
  bool Clicked = false;
};

}  // namespace

void SampleProgram::Build(const std::filesystem::path& startFolder) {
  // A rebuilt program starts without results of the previous one; the map object itself stays, and
  // the new input form refers to it.
  records_.clear();
  shell::ApplicationOptions options;
  options.StartFolder = startFolder;
  options.ShippedFolder = ShippedFolder();
  app_ = std::make_unique<shell::Application>(std::move(options), book_);
  ui::Ui& ui = app_->Ui();
  // The order follows the constructor arguments: the input form needs the dialog, and the main
  // form needs the input form.
  auto& unitsDialog = ui.AddForm<Frm_SampleOptions>();
  auto& input = ui.AddForm<Frm_SampleInput>(records_, unitsDialog, startFolder);
  ui.AddForm<Frm_SampleMain>(input);
  ui.AddForm<Frm_SampleWelcome>();
}

void SampleProgram::StartUp() {
  ui::Ui& ui = app_->Ui();
  // The cast relies on Build having registered this name with exactly this class.
  auto& welcome = static_cast<Frm_SampleWelcome&>(*ui.FindForm("Frm_SampleWelcome"));
  welcome.Show();
  ui.Wait(3000, [&] { return welcome.Clicked; });
  welcome.Unload();
  // The main form comes first because the input form is an MDI child.
  ui.FindForm("Frm_SampleMain")->Show();
  ui.FindForm("Frm_SampleInput")->Show();
}

void SampleProgram::Stop() { app_.reset(); }

std::optional<std::string> SampleProgram::ReadRecord(std::string_view name) {
  // The map's transparent comparison (std::less<>) finds a string_view without building a
  // std::string.
  auto it = records_.find(name);
  if (it == records_.end()) return std::nullopt;
  return it->second;
}

}  // namespace plz::scenario
