#include "app/Program.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/Msg.h"
#include "design/ModelRecordLinks.h"
#include "design/ProcessChoices.h"

namespace plz::app {

Program::Program(shell::ApplicationOptions options, std::unique_ptr<ui::Backend> backend)
    : app_(std::move(options), std::move(backend)),
      water_(app_.Ui(), app_.State(), app_.Stores(), app_.Inputs(), app_.Messages(), app_.MessageInputs()),
      treated_(app_.Ui(), app_.State(), app_.Stores(), app_.Inputs(), app_.Messages(), app_.MessageInputs(),
               app_.Dialog(), water_.FeedWater()),
      tools_(app_.Ui(), app_.State(), app_.Stores(), app_.Messages(), app_.StartFolder() / "pictures"),
      inputs_(app_.Ui(), app_.State(), app_.Stores(), app_.Messages(), app_.MessageInputs()),
      cost_(app_.Ui(), app_.State(), app_.Messages()),
      projectFile_(app_.Ui(), app_.State(), app_.Stores(), app_.Shell(), app_.Project()),
      plant_(app_.Ui(), app_.State(), app_.Stores(), app_.Inputs(), app_.Messages(), app_.Dialog(),
             app_.ResinSlots()),
      polish_(app_.Ui(), app_.State(), app_.Stores(), app_.Inputs(), app_.Messages(), app_.ResinSlots()),
      regen_(app_.Ui(), app_.State(), app_.Stores(), app_.Inputs(), app_.Messages()),
      layout_(app_.Ui(), app_.State(), app_.Messages(), app_.MessageInputs(), app_.Shell().ShowVessel()),
      resinChoice_(app_.Ui(), app_.State(), app_.Stores(), app_.Inputs(), app_.Messages()) {
  WireMainWindow();
  WireWaterWindows();
  WireInputWindows();
  WireCostWindows();
  WireDefaultEditor();
  WireProjectFileWindows();
  WirePlantParam();
  WirePolishChoice();
  WireRegenParam();
  WireChoiceLayout();
  WireResinChoice();
  WireNavigateSteps();
  design::LinkModelsToRecords(app_.ResinSlots(), app_.Records());
}

void Program::ReadProcessChoices(int mode) {
  // Every wizard window that is loaded gives its part; the others read as empty.
  design::ProcessChoiceInput in;
  if (layout_.Window().Loaded()) in.Layout = layout_.Window().Choices();
  if (const input::Frm_ChoiCeReSin& w = resinChoice_.Window(); w.Loaded()) {
    auto list = [](const ui::ListBox& box) {
      design::ListChoice choice;
      for (int k = 0; k < box.ListCount(); ++k) choice.Items.push_back(box.List(k));
      if (box.ListIndex() >= 0) choice.Selected.push_back(static_cast<std::int16_t>(box.ListIndex()));
      return choice;
    };
    in.Resin.LstSAC = list(w.LstSAC);
    in.Resin.LstSBA = list(w.LstSBA);
    in.Resin.LstWAC = list(w.LstWAC);
    in.Resin.LstWBA = list(w.LstWBA);
    in.Resin.LstSCAV = list(w.LstSCAV);
    in.Resin.option1_0 = w.option1(0).Value();
    in.Resin.option2_0 = w.option2(0).Value();
  }
  if (polish_.Window().Loaded()) {
    auto list = [](const input::PolishList& from) {
      design::ListChoice to;
      to.Items = from.Items;
      if (from.Selected >= 0) to.Selected.push_back(static_cast<std::int16_t>(from.Selected));
      return to;
    };
    const input::PolishChoices c = polish_.Window().Choices();
    in.Polish.LstVesCond = list(c.LstVesCond);
    in.Polish.LstSAC = list(c.LstSAC);
    in.Polish.LstSBA = list(c.LstSBA);
    in.Polish.LstMBready = list(c.LstMBready);
    in.Polish.LstScav = list(c.LstScav);
    in.Polish.Option8_0 = c.Option8_0;
    in.Polish.OptReg = c.OptReg;
    in.Polish.Option6 = static_cast<std::int16_t>(c.Option6);
    in.Polish.Option1_0 = c.Option1_0;
    in.Polish.Option2_0 = c.Option2_0;
    in.Polish.Check1 = c.Check1;
  }
  design::ReadProcessChoices(static_cast<std::int16_t>(mode), in,
                             design::ChoiceTargets{app_.State(), app_.Stores(), app_.ResinSlots()});
}

void Program::WireMainWindow() {
  shell::Shell& shell = app_.Shell();
  // The toolbar buttons "ToolKit" and "FeedWater" run these too.
  shell.SetCommand("mnu_Tools", [this] { tools_.ShowToolKit(); });
  shell.SetCommand("mnu_FeedWater", [this] { water_.ShowFeedWaterSummary(); });
  // The "Default water analysis" menu.
  shell.SetCommand("Mnu_EditDefoWaTer", [this] { water_.ViewDefaultWaters(); });
  shell.SetCommand("Mnu_CreateDefoWaTer", [this] { water_.CreateDefaultWater(); });
  shell.SetCommand("Mnu_ChanGeDefoWaTer", [this] { water_.ModifyDefaultWater(); });
  shell.SetCommand("mnu_DeLDefoWaTer", [this] { water_.DeleteDefaultWater(); });
  shell.SetCommand("mnu_DownDefoWater", [this] { water_.DownloadTypicalAnalyses(); });
  // Custom vessel lists: all but a new list close the project first, whatever the answer.
  shell.SetCommand("Mnu_CustLineEntry", [this] { inputs_.OpenCustomVesselList("Enter"); });
  const std::pair<const char*, const char*> closingFirst[] = {
      {"Mnu_CustLineModif", "Modif"}, {"Mnu_CustLineEdit", "Edit"}, {"mnu_DelCustLine", "Delete"}};
  for (const auto& [command, mode] : closingFirst) {
    shell.SetCommand(command, [this, &shell, mode = std::string(mode)] {
      shell.RunCommand("Mnu_CloseProject");
      inputs_.OpenCustomVesselList(mode);
    });
  }
}

void Program::WireWaterWindows() {
  shell::Shell& shell = app_.Shell();
  shell::Project& project = app_.Project();
  project.Hooks().ForgetSavedResults = [this] { water_.Main().FullReSultOk = core::FlagFalse; };
  water::FeedWaterHooks& hooks = water_.Hooks();
  hooks.EnableNavigation = [&project](int button, bool enabled) { project.SetNavigation(button, enabled); };
  hooks.CloseProject = [&shell] { shell.RunCommand("Mnu_CloseProject"); };
  hooks.ShowAbout = [&shell] { shell.ShowAbout(); };
  hooks.HelpMenuEnabled = [&shell] { return shell.Main().Mnu("mnu_Help").Enabled(); };
  hooks.OpenHelp = [&shell](int topic) { shell.OpenHelp(topic); };
  hooks.EnableDefaultWaterMenu = [&shell](bool enabled) { shell.Main().Mnu("Mnu_Default").SetEnabled(enabled); };
  hooks.EnableCloseProjectMenu = [&shell] { shell.Main().Mnu("Mnu_CloseProject").SetEnabled(true); };
  hooks.CenterOnMainForm = [&shell](ui::Form& window) { CenterOnMainForm(window, shell.Main()); };
  hooks.CenterOnMainFormHigh = [&shell](ui::Form& window) { CenterOnMainFormHigh(window, shell.Main()); };
  hooks.ShowProcessTitle = [&shell](const std::string& title) {
    shell.Main().StatusBar2.SetPanelText("ProgStep", title);
  };
  hooks.EnableFeedWaterMenu = [&shell] { shell.Main().Mnu("mnu_FeedWater").SetEnabled(true); };
  hooks.EnableUnitSystemMenus = [&shell](bool enabled) {
    shell.Main().Mnu("mnu_Metric").SetEnabled(enabled);
    shell.Main().Mnu("Mnu_NonMetric").SetEnabled(enabled);
  };
}

void Program::WireInputWindows() {
  shell::Shell& shell = app_.Shell();
  shell::Project& project = app_.Project();
  input::InputHooks& hooks = inputs_.Hooks();
  hooks.EnableNavigation = [&project](int button, bool enabled) { project.SetNavigation(button, enabled); };
  hooks.HelpMenuEnabled = [&shell] { return shell.Main().Mnu("mnu_Help").Enabled(); };
  hooks.OpenHelp = [&shell](int topic) { shell.OpenHelp(topic); };
  hooks.CenterOnMainFormHigh = [&shell](ui::Form& window) { CenterOnMainFormHigh(window, shell.Main()); };
  inputs_.ConnectVesselSelection(app_.Inputs());

  water::TreatedWaterHooks& treated = treated_.Hooks();
  treated.EnableNavigation = [&project](int button, bool enabled) { project.SetNavigation(button, enabled); };
  treated.CloseProject = [&shell] { shell.RunCommand("Mnu_CloseProject"); };
  treated.ShowAbout = [&shell] { shell.ShowAbout(); };
  treated.HelpMenuEnabled = [&shell] { return shell.Main().Mnu("mnu_Help").Enabled(); };
  treated.OpenHelp = [&shell](int topic) { shell.OpenHelp(topic); };
  treated.CenterOnMainForm = [&shell](ui::Form& window) { CenterOnMainForm(window, shell.Main()); };
  treated.CenterOnMainFormHigh = [&shell](ui::Form& window) { CenterOnMainFormHigh(window, shell.Main()); };
}

void Program::WireCostWindows() {
  shell::Shell& shell = app_.Shell();
  // The currency panel of the status bar runs this command too.
  shell.SetCommand("Mnu_UpdCurrency", [this] { cost_.CurrencyEditor().ShowInMainContext(); });
  const std::pair<const char*, cost::PricingMode> pricing[] = {{"mnu_UpdResinPrice", cost::PricingMode::Update},
                                                               {"mnu_AddResinToPrice", cost::PricingMode::Add},
                                                               {"mnu_ReplaceResin", cost::PricingMode::Replace},
                                                               {"mnu_DelResinPrice", cost::PricingMode::Delete}};
  for (const auto& [command, mode] : pricing) {
    shell.SetCommand(command, [this, &shell, mode = mode] {
      shell.Main().Mnu("mnu_Metric").SetEnabled(false);
      shell.Main().Mnu("Mnu_NonMetric").SetEnabled(false);
      shell.RunCommand("Mnu_CloseProject");
      cost_.ShowPriceEditor(mode);
    });
  }

  cost::CostHooks& hooks = cost_.Hooks();
  hooks.CenterOnMainForm = [&shell](ui::Form& window) { CenterOnMainForm(window, shell.Main()); };
  hooks.CenterOnMainFormHigh = [&shell](ui::Form& window) { CenterOnMainFormHigh(window, shell.Main()); };
  hooks.ShowCurrencyPanel = [&shell](const std::string& symbol) {
    shell.Main().StatusBar2.SetPanelText("SelCur", symbol);
  };
  hooks.ShowQuickSelection = [&shell] {
    if (shell.Hooks().ShowQuickSelection) shell.Hooks().ShowQuickSelection();
  };
  hooks.CloseProject = [&shell] { shell.RunCommand("Mnu_CloseProject"); };
  hooks.ShowAbout = [&shell] { shell.ShowAbout(); };
}

void Program::WireProjectFileWindows() {
  shell::Shell& shell = app_.Shell();
  projectfile::ProjectReferenceHooks& hooks = projectFile_.Hooks();
  hooks.CenterOnMainForm = [&shell](ui::Form& window) { CenterOnMainForm(window, shell.Main()); };
  // The other first input windows are found by name once their subsystems register them.
  hooks.ShowFeedWater = [this] { water_.FeedWater().Show(); };
  water_.Hooks().ShowProjectReference = [this] { projectFile_.Reference().Show(); };
}

void Program::WireDefaultEditor() {
  shell::Shell& shell = app_.Shell();
  inputs_.Hooks().CenterOnMainForm = [&shell](ui::Form& window) { CenterOnMainForm(window, shell.Main()); };
  // Closing the project enables the unit-system entries again; the editor keeps the table it loaded.
  shell.SetCommand("Mnu_DefoChange", [this, &shell] {
    shell.Main().Mnu("mnu_Metric").SetEnabled(false);
    shell.Main().Mnu("Mnu_NonMetric").SetEnabled(false);
    app_.Messages().TheMessage().Number = core::Msg::DefaultsEditorNotice;
    app_.Messages().ShowMessage();
    shell.RunCommand("Mnu_CloseProject");
    inputs_.DefaultParameters().Show();
  });
}

void Program::WirePlantParam() {
  shell::Shell& shell = app_.Shell();
  shell::Project& project = app_.Project();
  input::PlantParamHooks& hooks = plant_.Hooks();
  water::Frm_FeedWaTer& feed = water_.FeedWater();
  hooks.FeedWaterText = [&feed](input::FeedValue value) -> std::string {
    switch (value) {
      case input::FeedValue::TotalCations: return feed.LblWater(water::Row::TotalCations).Caption();
      case input::FeedValue::PAlkalinity: return feed.LblWater(water::Row::PAlkalinity).Caption();
      case input::FeedValue::MAlkalinity: return feed.LblWater(water::Row::MAlkalinity).Caption();
      case input::FeedValue::Fma: return feed.LblWater(water::Row::Fma).Caption();
      case input::FeedValue::Silica: return feed.TxtWater(water::Box::Silica).Text();
      case input::FeedValue::FreeCo2: return feed.TxtWater(water::Box::FreeCo2).Text();
      case input::FeedValue::SourcesTotal: return feed.Label26(0).Caption();
    }
    return {};
  };
  hooks.FeedIsMixture = [&feed] { return feed.option1(1).Value(); };
  hooks.ShowFeedWater = [&feed] { feed.Show(); };
  hooks.ShowExWaterQuality = [this] { treated_.Requirements().Show(); };
  hooks.EnableNavigation = [&project](int button, bool enabled) { project.SetNavigation(button, enabled); };
  hooks.ShowAbout = [&shell] { shell.ShowAbout(); };
  hooks.HelpMenuEnabled = [&shell] { return shell.Main().Mnu("mnu_Help").Enabled(); };
  hooks.OpenHelp = [&shell](int topic) { shell.OpenHelp(topic); };
  hooks.CenterOnMainForm = [&shell](ui::Form& window) { CenterOnMainForm(window, shell.Main()); };

  // The windows that read this one's boxes, and the steps that lead to it.
  water::TreatedWaterHooks& treated = treated_.Hooks();
  treated.ShowPlantParam = [this] { plant_.Show(); };
  treated.PlantNetFlowText = [this] { return plant_.NetFlowText(); };
  treated.PlantLinesText = [this] { return plant_.LinesText(); };
  treated.PlantResidualCo2Text = [this] { return plant_.ResidualCo2Text(); };
  treated.NoDegasifier = [this] { return plant_.NoDegasifier(); };
  water_.Hooks().ShowPlantParam = [this] { plant_.Show(); };
  hooks.ReadProcessChoices = [this](int mode) { ReadProcessChoices(mode); };
}

void Program::WirePolishChoice() {
  shell::Shell& shell = app_.Shell();
  shell::Project& project = app_.Project();
  input::PolishChoiceHooks& hooks = polish_.Hooks();
  hooks.ReadProcessChoices = [this](int mode) { ReadProcessChoices(mode); };
  hooks.ShowExWaterQuality = [this] { treated_.Requirements().Show(); };
  hooks.EnableNavigation = [&project](int button, bool enabled) { project.SetNavigation(button, enabled); };
  hooks.ShowAbout = [&shell] { shell.ShowAbout(); };
  hooks.HelpMenuEnabled = [&shell] { return shell.Main().Mnu("mnu_Help").Enabled(); };
  hooks.OpenHelp = [&shell](int topic) { shell.OpenHelp(topic); };
  hooks.CenterOnMainForm = [&shell](ui::Form& w) { CenterOnMainForm(w, shell.Main()); };
  // The ready-to-use path of the treated-water window leads here.
  treated_.Hooks().ShowChoicePolish = [this] { polish_.Show(); };
}

void Program::WireRegenParam() {
  shell::Shell& shell = app_.Shell();
  shell::Project& project = app_.Project();
  input::RegenParamHooks& hooks = regen_.Hooks();
  water::Frm_FeedWaTer& feed = water_.FeedWater();
  hooks.FeedWaterValueText = [&feed](int row) { return feed.LblWater(row).Caption(); };
  hooks.FeedWaterBoxText = [&feed](int box) { return feed.TxtWater(box).Text(); };
  hooks.ShowPlantParam = [this] { plant_.Show(); };
  hooks.ShowExWaterQuality = [this] { treated_.Requirements().Show(); };
  hooks.RunNewDesignCalculation = [&shell] { shell.RunCommand("Mnu_popup_StartCalcNew"); };
  hooks.EnableNavigation = [&project](int button, bool enabled) { project.SetNavigation(button, enabled); };
  hooks.ShowAbout = [&shell] { shell.ShowAbout(); };
  hooks.HelpMenuEnabled = [&shell] { return shell.Main().Mnu("mnu_Help").Enabled(); };
  hooks.OpenHelp = [&shell](int topic) { shell.OpenHelp(topic); };
  hooks.CenterOnMainForm = [&shell](ui::Form& window) { CenterOnMainForm(window, shell.Main()); };

  // The steps that lead here.
  treated_.Hooks().ShowReGenPaRam = [this] { regen_.Show(); };
  treated_.Hooks().LoadReGenPaRam = [this] { regen_.Load(); };
  plant_.Hooks().ShowReGenPaRam = [this] { regen_.Show(); };
}

void Program::WireChoiceLayout() {
  shell::Shell& shell = app_.Shell();
  shell::Project& project = app_.Project();
  input::ChoiceLayoutHooks& hooks = layout_.Hooks();
  water::Frm_FeedWaTer& feed = water_.FeedWater();
  hooks.FeedWaterText = [&feed](input::LayoutFeed value) -> std::string {
    switch (value) {
      case input::LayoutFeed::TotalCations: return feed.LblWater(water::Row::TotalCations).Caption();
      case input::LayoutFeed::MAlkalinity: return feed.LblWater(water::Row::MAlkalinity).Caption();
      case input::LayoutFeed::TotalAnions: return feed.LblWater(water::Row::TotalAnions).Caption();
      case input::LayoutFeed::Fma: return feed.LblWater(water::Row::Fma).Caption();
      case input::LayoutFeed::TempC: return feed.TxtWater(water::Box::TempC).Text();
      case input::LayoutFeed::TempF: return feed.TxtWater(water::Box::TempF).Text();
    }
    return {};
  };
  hooks.ShowFeedWater = [&feed] { feed.Show(); };
  hooks.ShowProjectReference = [this] { projectFile_.Reference().Show(); };
  hooks.ShowPlantParam = [this] { plant_.Show(); };
  hooks.ShowExWaterQuality = [this] { treated_.Requirements().Show(); };
  hooks.ReadProcessChoices = [this](int mode) { ReadProcessChoices(mode); };
  hooks.ShowAbout = [&shell] { shell.ShowAbout(); };
  hooks.HelpMenuEnabled = [&shell] { return shell.Main().Mnu("mnu_Help").Enabled(); };
  hooks.OpenHelp = [&shell](int topic) { shell.OpenHelp(topic); };
  hooks.EnableNavigation = [&project](int button, bool enabled) { project.SetNavigation(button, enabled); };
  hooks.CenterOnMainForm = [&shell](ui::Form& window) { CenterOnMainForm(window, shell.Main()); };
  hooks.MainWindowRect = [&shell] {
    const ui::Form& main = shell.Main();
    return ui::Rect{main.Left(), main.Top(), main.Width(), main.Height()};
  };

  // The steps that lead here, and the plant window's look at the anion layout.
  water_.Hooks().ShowChoiceLayout = [this] { layout_.Show(); };
  treated_.Hooks().ShowChoiceLayout = [this] { layout_.Show(); };
  input::PlantParamHooks& plant = plant_.Hooks();
  plant.ShowChoiceLayout = [this] { layout_.Show(); };
  plant.AnionLayoutSelected = [this](int entry) { return layout_.AnionLayoutSelected(entry); };
  plant.SelectAnionLayout = [this](int entry) { layout_.SelectAnionLayout(entry); };
}

void Program::WireResinChoice() {
  shell::Shell& shell = app_.Shell();
  shell::Project& project = app_.Project();
  input::ResinChoiceHooks& hooks = resinChoice_.Hooks();
  water::Frm_FeedWaTer& feed = water_.FeedWater();
  hooks.FeedWaterText = [&feed](input::ResinFeedValue value) -> std::string {
    switch (value) {
      case input::ResinFeedValue::PAlkalinity: return feed.LblWater(water::Row::PAlkalinity).Caption();
      case input::ResinFeedValue::MAlkalinity: return feed.LblWater(water::Row::MAlkalinity).Caption();
      case input::ResinFeedValue::Fma: return feed.LblWater(water::Row::Fma).Caption();
      case input::ResinFeedValue::Silica: return feed.TxtWater(water::Box::Silica).Text();
      case input::ResinFeedValue::FreeCo2: return feed.TxtWater(water::Box::FreeCo2).Text();
      case input::ResinFeedValue::TempC: return feed.TxtWater(water::Box::TempC).Text();
      case input::ResinFeedValue::TempF: return feed.TxtWater(water::Box::TempF).Text();
    }
    return {};
  };
  hooks.ReadProcessChoices = [this](int mode) { ReadProcessChoices(mode); };
  hooks.ShowExWaterQuality = [this] { treated_.Requirements().Show(); };
  hooks.ShowPlantParam = [this] { plant_.Show(); };
  hooks.StartCalcNew = [&shell] { shell.RunCommand("Mnu_popup_StartCalcNew"); };
  hooks.OrganicLoad = [&shell] { shell.RunCommand("mnu_OrgLoad"); };
  hooks.EnableOrganicLoadMenu = [&shell](bool enabled) { shell.Main().Mnu("mnu_OrgLoad").SetEnabled(enabled); };
  hooks.EnableNavigation = [&project](int button, bool enabled) { project.SetNavigation(button, enabled); };
  hooks.ShowAbout = [&shell] { shell.ShowAbout(); };
  hooks.HelpMenuEnabled = [&shell] { return shell.Main().Mnu("mnu_Help").Enabled(); };
  hooks.OpenHelp = [&shell](int topic) { shell.OpenHelp(topic); };
  hooks.CenterOnMainForm = [&shell](ui::Form& form) { CenterOnMainForm(form, shell.Main()); };
  hooks.ShowReGenPaRam = [this] { regen_.Show(); };
  hooks.ShowChoicePolish = [this] { polish_.Show(); };

  // The steps that lead here. A new regenerant unloads the window, so that its models are made
  // afresh from a new load.
  plant_.Hooks().ShowChoiceResin = [this] { resinChoice_.Show(); };
  polish_.Hooks().ShowChoiceResin = [this] { resinChoice_.Show(); };
  regen_.Hooks().ShowChoiceResin = [this] { resinChoice_.Show(); };
  regen_.Hooks().LoadChoiceResin = [this] { resinChoice_.Window().Load(); };
  regen_.Hooks().UnloadChoiceResin = [this] {
    core::RunState& run = app_.State().RunState;
    const core::Flag before = run.ProgramUnload;
    run.ProgramUnload = core::FlagTrue;
    resinChoice_.Window().Unload();
    run.ProgramUnload = before;
  };
}

void Program::ReloadStoredInputs() {
  core::RunState& run = app_.State().RunState;
  // With custom vessels selected automatically or by hand the existing-plant section stays.
  const std::int16_t last = run.VesselSelect > 0 ? core::Section::Polish : core::Section::DataRvp;
  for (std::int16_t section = core::Section::Reference; section <= last; ++section) {
    app_.Inputs().RestoreFormSection(section);
  }
  run.InputsUnloaded = core::FlagFalse;
}

bool Program::ReturnToInputStep() {
  shell::Project& project = app_.Project();
  core::RunState& run = app_.State().RunState;
  // Leaving the result step hides the window activated last.
  project.LeaveResultsStep();
  project.ResetRunState();  // also forgets loaded saved results
  if (core::IsSet(run.InputsUnloaded)) ReloadStoredInputs();
  if (core::IsSet(run.CalcRunning)) return false;
  project.CusTomChangeCancel();
  return true;
}

void Program::ShowFeedWaterStep() {
  app_.Shell().Main().Mnu("Mnu_Default").SetEnabled(true);
  const int process = app_.State().RunState.ProcessCode;
  auto showByName = [this](std::string_view name) {
    if (ui::Form* window = app_.Ui().FindForm(name)) window->Show();
  };
  if (process == 6) {
    showByName("Frm_CondAnaL");
    return;
  }
  if (process == 9) {
    treated_.Requirements().Show();
    return;
  }
  if (process == 12 || process == 13) {
    showByName("Frm_Eplating");
    return;
  }
  water::Frm_FeedWaTer& feed = water_.FeedWater();
  feed.Load();
  if (process == 15) {
    // The second page holds the boron analysis of an RO permeate.
    feed.Frame2.SetVisible(true);
    feed.Frame7.SetVisible(false);
    feed.Label7.SetCaption("Reverse Osmosis permeate");
    feed.Check2.SetValue(1);
    feed.Label19(0).SetCaption("Boron concentration as B");
    for (int k : {2, 4, 5, 6, 8}) feed.Label19(k).SetEnabled(false);
    for (int k : {1, 4, 5, 7}) feed.Label20(k).SetEnabled(false);
    feed.CmdEval.SetEnabled(false);
    feed.Label21.SetEnabled(false);
    for (int k : {17, 19, 20, 24, 25}) {
      feed.TxtWater(k).SetBackColor(13099753);
      feed.TxtWater(k).SetEnabled(false);
    }
    feed.TxtWater(15).SetLeft(3300);
    feed.Label20(0).SetLeft(4250);
  } else {
    feed.Frame2.SetVisible(false);
    feed.Frame7.SetVisible(true);
  }
  feed.Show();
}

void Program::WireNavigateSteps() {
  shell::Shell& shell = app_.Shell();
  shell.SetCommand("Mnu_popup_FeedWater", [this] {
    if (ReturnToInputStep()) ShowFeedWaterStep();
  });
  shell.SetCommand("mnu_popup_ChoiceLayout", [this] {
    if (!ReturnToInputStep()) return;
    core::RunState& run = app_.State().RunState;
    if (run.DesignType == 3) app_.Shell().ShowMessage(core::Msg::CheckExistingSizesAfterLayoutChange);
    if (core::IsSet(run.ProgramUnload)) resinChoice_.Window().Unload();
    layout_.Show();
  });
  shell.SetCommand("mnu_popup_PlantParam", [this] {
    if (ReturnToInputStep()) plant_.Show();
  });
  shell.SetCommand("Mnu_popup_ExWaterQuality", [this] {
    if (!ReturnToInputStep()) return;
    water::Frm_ExWaterQuality& window = treated_.Requirements();
    window.Load();
    window.Frame2.SetVisible(false);
    window.Show();
    app_.Project().CusTomChangeCancel();
  });
  shell.SetCommand("Mnu_popup_RegParam", [this] {
    if (ReturnToInputStep()) regen_.Show();
  });
  shell.SetCommand("Mnu_popup_ResinChoice", [this] {
    if (!ReturnToInputStep()) return;
    app_.Shell().Main().Mnu("mnu_OrgLoad").SetEnabled(true);
    resinChoice_.Show();
  });
  shell.SetCommand("mnu_popup_ChoicePolish", [this] {
    if (!ReturnToInputStep()) return;
    app_.Shell().Main().Mnu("mnu_OrgLoad").SetEnabled(true);
    polish_.Show();
  });
  // Mnu_popup_PlantDescri stays without a command: the existing-plant description window is
  // not part of this program yet.
}

}  // namespace plz::app
