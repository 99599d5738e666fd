#include <algorithm>

#include "app/Program.h"
#include "core/Codes.h"
#include "core/Files.h"
#include "core/Msg.h"
#include "printing/CondensateReport.h"
#include "printing/CostPrint.h"
#include "printing/PolishingPages.h"
#include "printing/PrintScreen.h"
#include "printing/RegenPages.h"
#include "printing/ShortReport.h"
#include "printing/SingleStageReport.h"
#include "results/LayoutPlan.h"
#include "results/ModelMembers.h"
#include "shell/CommandNames.h"
#include "shell/MenuNames.h"

namespace plz::app {

// The print setup, the PDF writer, the questionnaires and the e-mail command of the main window;
// while a print job runs, the commands that would disturb it are refused.
void Program::WirePrinting() {
  shell::Shell& shell = app_.Shell();
  shell.Hooks().ApplyPrintSettings = [this] { printing_.ApplyAtStartUp(); };
  shell.SetCommand(shell::menu::Mnu_PrintConfig, [this] { printing_.ShowPrintSetup(); });
  shell.SetCommand(shell::command::ShowPrintSetup, [this] { printing_.ShowPrintSetup(); });
  shell.SetCommand(shell::menu::mnu_PDFWriter, [this] { printing_.TogglePdfWriter(); });
  shell.SetCommand(shell::menu::Mnu_PrntScreen,
                   [this] { printing::PrintScreen(app_.Context(), printing_, Desktop()); });
  shell.SetCommand(shell::menu::Mnu_FormNewPlant,
                   [this] { printing_.PrintQuestionnaire(printing::Questionnaire::NewPlant); });
  shell.SetCommand(shell::menu::Mnu_FormPlantRetrofit,
                   [this] { printing_.PrintQuestionnaire(printing::Questionnaire::PlantRetrofit); });
  shell.SetCommand(shell::menu::Mnu_FormPlantEval,
                   [this] { printing_.PrintQuestionnaire(printing::Questionnaire::PlantEvaluation); });
  // The result reports, enabled by the run control once the results are complete.
  // Both first offer to save a project never saved (not results loaded from a file).
  const auto offerSave = [this] {
    if (!core::IsSet(app_.State().RunState.ProjectSaved) && !core::IsSet(water_.Main().FullReSultOk) &&
        app_.Shell().ShowMessage(core::Msg::SaveBeforeNextStep) == ui::mb::Yes) {
      app_.Services().RunCommand(shell::command::Mnu_SaveAs);
    }
  };
  // Saved results are whole as soon as they are shown: printed before the chain is walked, they
  // are put into the result windows first, as the layout overview's Next puts them.
  const auto putSaved = [this] {
    projectfile::SavedResultsReload& reload = projectFile_.Files().Reload();
    if (!core::IsSet(water_.Main().FullReSultOk) || reload.Put()) return;
    if (singleResults_.PutSavedResults()) return;
    if (!designResults_.PerformanceFill().PutSavedResults()) return;
    mechanical_.Fill().PutSavedCells();
    regenResults_.PutSavedResults();
  };
  shell.SetCommand(shell::menu::Mnu_PrntDesignResult, [this, offerSave, putSaved] {
    if (printing_.Busy()) return;
    offerSave();
    putSaved();
    printing_.PrintDetailedResults();
  });
  shell.SetCommand(shell::menu::Mnu_PrntShortResult, [this, offerSave, putSaved] {
    if (printing_.Busy()) return;
    offerSave();
    putSaved();
    printing_.PrintShortDesignResults();
  });
  printing_.Sections().SavedResultsShown = [this] { return core::IsSet(water_.Main().FullReSultOk); };
  printing_.Sections().VesselPictures = [this] {
    std::vector<std::string> files;
    const core::DesignState& s = app_.State();
    for (const auto& unit : results::PlanLayout(s, app_.Records().ResinVolumesRvp).Slots) {
      std::string name = unit ? unit->Picture : "";
      if (!name.empty() && name[0] == '\\') name = name.substr(1);
      const std::filesystem::path file = core::ResolveFileNoCase(s.RunState.StartFolder, name);
      files.push_back(!name.empty() && std::filesystem::exists(file) ? file.string() : "");
    }
    return files;
  };
  // The condensate-polishing report: its first page, then its design page.
  printing_.Sections().PrintCondensateBasis = [this] {
    printing::CondensateReport(printing_.Report().Env()).PrintCondensateBasis();
  };
  printing_.Sections().PrintCondensateDesign = [this] {
    printing::CondensateReport(printing_.Report().Env()).PrintCondensateDesign();
  };
  // The warning report of the detailed report prints the reminder's collection.
  printing_.Sections().CollectForReport = [this](const auto& print) { warnings_.CollectForReport(print); };
  printing_.Sections().WarningCount = [this] { return warnings_.ReportCount(); };
  // The polishing and scavenger sections of the detailed report.
  auto polishing = std::make_shared<printing::PolishingPages>(
      printing_.Report().Env(),
      printing::PolishingHooks{[this]() -> std::optional<double> {
                                 const resins::CationResinModel* model = app_.ResinSlots().Polishing.Cation();
                                 if (model == nullptr) return std::nullopt;
                                 return model->SwellinG;
                               },
                               [this](const printing::WasteLabels& labels) {
                                 const auto& print = printing_.Sections().PrintWasteComposition;
                                 if (print) print(labels);
                               },
                               [this] { regenResults_.CalcWasteComposition(); }});
  printing_.Sections().PrintPolishingStage = [polishing] { polishing->PrintPolishingStage(); };
  printing_.Sections().PrintScavengerStage = [polishing] { polishing->PrintScavengerStage(); };
  // The single-stage report of the single-line processes.
  printing::SingleStageHooks single;
  single.GradeResin = [](const design::ResinSlot& slot) { return results::model::GradeResin(slot); };
  single.NameResin = [](const design::ResinSlot& slot) { return results::model::NameResin(slot); };
  single.NitrateLeak = [this] { return results::model::LeakSBA(app_.ResinSlots().Sba); };
  single.CalcWasteComposition = [this] {
    if (singleResults_.Hooks().CalcWasteComposition) singleResults_.Hooks().CalcWasteComposition();
  };
  auto singleStage =
      std::make_shared<printing::SingleStageReport>(printing_.Report().Env(), app_.ResinSlots(), std::move(single));
  printing_.Sections().PrintSingleStageResult = [singleStage] { singleStage->PrintSingleStageResult(); };
  printing_.Sections().PrintSingleStageRegenOut = [singleStage] { singleStage->PrintSingleStageRegenOut(); };
  // The short report's page.
  printing_.Sections().PrintShortResultPage = [this] {
    printing::ShortReport(printing_.Report().Env(), app_.ResinSlots()).PrintShortResultPage();
  };
  // The regeneration page of a demineralisation line, from the regeneration windows.
  auto regenPages = [this] {
    return printing::RegenPages(printing_.Report().Env(), {[this] { regenResults_.CalcWasteComposition(); }});
  };
  printing_.Sections().PrintRegenResults = [regenPages] { regenPages().PrintRegenResults(); };
  printing_.Sections().PrintRegenTiming = [regenPages] { regenPages().PrintRegenTiming(); };
  printing_.Sections().PrintWasteComposition = [regenPages](const printing::WasteLabels& labels) {
    regenPages().PrintWasteComposition(labels);
  };
  // The printed cost comparison, from the cost windows and the comparison's own state.
  printing_.Sections().PrintCostEvaluation = [this] {
    printing::CostPrintHooks hooks;
    hooks.Comparison = [this] {
      const cost::CostEvaluation& eval = cost_.Evaluation();
      printing::CostComparisonValues values;
      values.Columns = eval.Column;
      std::copy_n(eval.WaterCosts.begin(), values.WaterCosts.size(), values.WaterCosts.begin());
      std::copy_n(eval.ProjectLines.begin(), values.ProjectLines.size(), values.ProjectLines.begin());
      values.ExistingLine = eval.ProjectLines.at(cost::ExistingLineSlot);
      values.Existing = core::IsSet(eval.ExistingInfoGiven);
      return values;
    };
    hooks.OpenLanguageFile = [this] { printing_.OpenPrintLanguageFile(); };
    hooks.ShowMessage = [this](int number) { app_.Shell().ShowMessage(number); };
    printing::CostPrint(printing_.Report().Env(), std::move(hooks)).PrintCostEvaluation();
  };
  shell.SetCommandGate([this](std::string_view name) { return printing_.CommandAllowed(name); });
}

}  // namespace plz::app
