#include "printing/Printing.h"

#include <array>

#include "core/CalcError.h"
#include "core/Codes.h"
#include "core/DesignWarnings.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/InputSections.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/Wiring.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "resins/MixedBedResinModel.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/WacResinModel.h"
#include "resins/WbaResinModel.h"
#include "shell/Folders.h"
#include "shell/MenuNames.h"
#include "shell/Project.h"
#include "ui/Printer.h"

namespace plz::printing {

namespace {

// The commands that must wait while a print job runs: they print, or close the project or
// unload the windows a job reads.
constexpr std::array<std::string_view, 14> kRefusedWhileBusy = {shell::menu::Mnu_PrntDesignResult,
                                                                shell::menu::Mnu_PrntShortResult,
                                                                shell::menu::Mnu_FormNewPlant,
                                                                shell::menu::Mnu_FormPlantRetrofit,
                                                                shell::menu::Mnu_FormPlantEval,
                                                                shell::menu::Mnu_CloseProject,
                                                                shell::menu::Mnu_popup_StartCalcSame,
                                                                shell::menu::Mnu_popup_StartCalcNew,
                                                                shell::menu::Mnu_popup_CalcWithFixDia,
                                                                shell::menu::mnu_popup_CalcDiffWater,
                                                                shell::menu::mnu_PDFWriter,
                                                                shell::menu::mnu_ExiT,
                                                                shell::menu::mnu_OpenProject,
                                                                shell::menu::MnuSendMail};

}  // namespace

Printing::Printing(const shell::WindowContext& context)
    : ui_(context.Ui),
      state_(context.State),
      messages_(context.Messages),
      services_(context.Services),
      setup_(context.Ui.AddForm<Frm_PrntConFig>(context, hooks_)),
      notice_(context.Ui.AddForm<Frm_PrintStarting>(
          context.State, [this] { return ui_.ThePrinter().DeviceName(); },
          [this] { return setup_.Settings().Language; })),
      questionnaires_(QuestionnaireEnv{
          context.Ui.ThePrinter(), job_, file_, context.Ui.Skips(), [this] { return setup_.Settings(); },
          [this] { return core::IsSet(state_.UnitSystem.Metric); }, [this] { OpenPrintLanguageFile(); },
          [this] { ShowNotice(); }, [this] { CloseNotice(); }}),
      report_(ReportEnv{
          context.Ui,
          context.Ui.ThePrinter(),
          job_,
          file_,
          context.Ui.Skips(),
          context.State,
          context.Stores,
          context.Inputs,
          context.Records,
          context.Book,
          context.Entries,
          [this] { return setup_.Settings(); },
          // The report names the project file, not where it lies on this machine.
          [this] {
            const std::string file = core::TrimText(services_.CurrentProject().File().NameofFiLe);
            return file.empty() ? file : std::filesystem::path(file).filename().string();
          },
          [this] { return services_.CurrentProject().File().NameRef; },
          [this] { return sections_.SavedResultsShown && sections_.SavedResultsShown(); },
          [this]() -> std::optional<double> {
            const auto* sba = slots_.Sba.As<resins::SbaResinModel>();
            if (sba == nullptr) return std::nullopt;
            return sba->LeakSBA;
          },
          {},
          [this] { return sections_.VesselPictures ? sections_.VesselPictures() : std::vector<std::string>(); },
          [this] { return sections_.WarningCount ? sections_.WarningCount() : static_cast<int>(warnings_.size()); },
          [this] {
            const bool saved = sections_.SavedResultsShown && sections_.SavedResultsShown();
            return saved && sections_.SavedOutlet ? sections_.SavedOutlet() : results::SavedOutletFigures{};
          }}),
      stores_(context.Stores),
      slots_(context.Slots) {}

void Printing::Message(int number) {
  messages_.TheMessage().Number = number;
  messages_.ShowMessage();
}

void Printing::ApplyAtStartUp() {
  ui::Printer& printer = ui_.ThePrinter();
  printer.SetPdfFolder(shell::FindNoCase(state_.RunState.StartFolder, shell::kPdfFolderName));
  printer.SetNumberSeparators(core::SeparatorsFor(state_.RunState.DecimalSeparator));
  // The saved settings are applied when first needed: they ask the desktop for its printers,
  // which the start need not wait for.
  setup_.DeferStartUp();
}

void Printing::ShowPrintSetup() { setup_.ShowSetup(); }

bool Printing::PdfWriterActive() const { return setup_.IsPdfWriter(ui_.ThePrinter().DeviceName()); }

void Printing::SayWhereItWent() {
  // A desktop printer whose name holds "PDF" writes its file where the desktop sets it, not where
  // the program's writer does: the engineer is told which printer it was.
  const std::string printer = core::TrimText(ui_.ThePrinter().DeviceName());
  if (setup_.IsPdfWriter(printer) || core::UpperText(printer).find("PDF") == std::string::npos) return;
  // In lines as the catalogue's messages are, so that the box stays as narrow as they are.
  ui_.MsgBox("The report was printed on the desktop printer \"" + printer +
                 "\",\nwhich saves its PDF files where the desktop sets it, not in the PDF folder of Plenzo.\n"
                 "Choose \"" +
                 ui::kPdfWriterName + "\" (Options, Activate PDF Writer) for a PDF file there.",
             ui::mb::OKOnly | ui::mb::Information);
}

void Printing::TogglePdfWriter() {
  if (busy_) return;
  setup_.ApplyDueStartUp();
  ui::Printer& printer = ui_.ThePrinter();
  ui::ListBox& list = setup_.List1;
  if (PdfWriterActive()) {
    // Back to the default printer; the unsaved settings of the setup stay as they are.
    printer.SelectDefaultPrinter();
    for (int i = 0; i < list.ListCount(); ++i) {
      if (list.List(i) == printer.DeviceName()) list.SetListIndex(i);
    }
  } else {
    // The program's own writer before any other printer whose name holds "PDF", which is taken only
    // where the list lacks the program's writer.
    int found = -1;
    for (int i = 0; i < list.ListCount() && found < 0; ++i) {
      if (list.List(i) == ui::kPdfWriterName) found = i;
    }
    for (int i = 0; i < list.ListCount() && found < 0; ++i) {
      if (core::UpperText(list.List(i)).find("PDF") != std::string::npos) found = i;
    }
    // The program's own writer is always in the list, so a search that finds nothing (and its
    // "no PDF writer" message) cannot happen: the message stays unused.
    if (found >= 0) list.SetListIndex(found);
  }
  const bool active = PdfWriterActive();
  services_.SetToolButtonValue(shell::toolbar::PDFWriter, active ? 1 : 0);
  ui::Menu& menu = services_.Menu(shell::menu::mnu_PDFWriter);
  menu.SetCaption(active ? "PDF Writer active" : "Activate PDF Writer");
  menu.SetChecked(active);
}

std::string Printing::DocumentTitle() const {
  const std::string file = core::TrimText(services_.CurrentProject().File().NameofFiLe);
  if (file.empty()) return "Plenzo";
  return std::filesystem::path(file).stem().string();
}

void Printing::OpenPrintLanguageFile() {
  job_.LanguageFileName = setup_.Settings().Language + ".lge";
  job_.FileNumber = 0;
  file_.Close();
  if (setup_.Settings().Language.empty()) return;
  const auto found = core::FindFileNoCase(state_.RunState.StartFolder, job_.LanguageFileName);
  if (found && file_.Open(*found)) job_.FileNumber = 1;
}

void Printing::ShowNotice() {
  state_.RunState.BusyMode = 0;
  notice_.Load();
}

void Printing::CloseNotice() { notice_.Unload(); }

bool Printing::CommandAllowed(std::string_view name) const {
  if (!busy_) return true;
  for (std::string_view refused : kRefusedWhileBusy) {
    if (refused == name) return false;
  }
  return true;
}

bool Printing::RunJob(const std::function<void()>& job) {
  if (busy_) return false;
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{busy_};
  busy_ = true;
  job();
  return true;
}

void Printing::PrintQuestionnaire(Questionnaire which) {
  RunJob([&] {
    ui::Printer& printer = ui_.ThePrinter();
    try {
      printer.SetDocumentTitle(DocumentTitle());
      printer.SetOrientation(ui::orientation::Portrait);
      switch (which) {
        case Questionnaire::NewPlant: questionnaires_.PrintNewPlantForm(); break;
        case Questionnaire::PlantRetrofit: questionnaires_.PrintPlantRetrofitForm(); break;
        case Questionnaire::PlantEvaluation: questionnaires_.PrintPlantEvaluationForm(); break;
      }
      printer.EndDoc();
      SayWhereItWent();
    } catch (const std::exception&) {
      // The unfinished document is dropped, so that the next job does not print on it.
      printer.KillDoc();
      file_.Close();
      job_.FileNumber = 0;
      if (notice_.Loaded()) notice_.Unload();
      Message(core::Msg::PrinterNotReady);
    }
  });
}

// ---- the print jobs of the results

namespace {

namespace P = core::process;

// The warning flags and the flow limits of the resin models that the warning texts quote.
class ReportWarningSources : public core::WarningSources {
 public:
  ReportWarningSources(core::WorkingStores& stores, design::ResinSlots& slots) : stores_(stores), slots_(slots) {}
  std::int16_t ReadWarnFlag(std::int16_t record) override { return stores_.ReadWarnFlag(record); }
  double BvhMax(core::WarningResin resin) override {
    switch (resin) {
      case core::WarningResin::Wac: return slots_.Wac.Get<resins::WacResinModel>().f_BvHmax();
      case core::WarningResin::Sac: return slots_.Sac.Get<resins::SacResinModel>().f_BvHmax();
      case core::WarningResin::Wba: return slots_.Wba.Get<resins::WbaResinModel>().f_BvHmax();
      case core::WarningResin::Sba: return slots_.Sba.Get<resins::SbaResinModel>().f_BvHmax();
      case core::WarningResin::Polishing: return slots_.Polishing.Get<resins::MixedBedResinModel>().f_BvHmax();
    }
    throw core::CalcError("Object variable not set");
  }

 private:
  core::WorkingStores& stores_;
  design::ResinSlots& slots_;
};

bool SingleStageProcess(int process) {
  return process == P::Softening || process == P::DealkalisationSba || process == P::DealkalisationSoftening ||
         process == P::NitrateRemoval || process == P::OrganicScavenger || process == P::BoronRemoval;
}

}  // namespace

bool Printing::LayoutNine() const {
  return state_.PlantConfig.CationLayout == core::layout::WorkingMixedBed ||
         state_.PlantConfig.AnionLayout == core::layout::WorkingMixedBed;
}

ReportKind Printing::DetailedReportKind() const {
  const bool costDone = stores_.ReadWarnFlag(core::StoWarn::CostEvaluationDone) == 1;
  // A comparison closes the open project first (design type 0): the process left in the state
  // then belongs to no project and does not make the job a single-stage report.
  const bool projectOpen = state_.RunState.DesignType != core::design_type::None;
  if ((projectOpen || !costDone) && (state_.PlantConfig.CationLayout == core::cation_layout::Wac ||
                                     SingleStageProcess(state_.RunState.ProcessCode))) {
    return ReportKind::SingleStage;
  }
  if (costDone) return ReportKind::CostEvaluation;
  return ReportKind::Full;
}

bool Printing::OpenJobFile() {
  OpenPrintLanguageFile();
  if (!file_.IsOpen()) job_.FileNumber = 0;
  return file_.IsOpen();
}

void Printing::CloseJobFile() {
  file_.Close();
  job_.FileNumber = 0;
}

void Printing::Section(const std::function<void()>& section) {
  if (core::CallPointSet(static_cast<bool>(section), "a report section (ReportSections)")) {
    core::SkipOnFailure(ui_.Skips(), section);
  }
}

void Printing::CollectWarnings(int last) {
  warnings_.clear();
  ReportWarningSources sources(stores_, slots_);
  const core::WarningSettings settings{state_.RunState.ProcessCode, core::IsSet(state_.UnitSystem.Metric),
                                       state_.RunState.DecimalSeparator, state_.UnitSystem.SpecificFlow};
  for (int kind = 1; kind <= last; ++kind) {
    for (std::string& text : core::DesignWarningTexts(static_cast<core::WarningKind>(kind), sources, settings)) {
      warnings_.push_back(std::move(text));
    }
  }
}

void Printing::LayoutPage() {
  if (!setup_.Settings().DesignLayout) return;
  if (!OpenJobFile()) throw core::FileError("the print-language file cannot be opened");
  ui_.ThePrinter().NewPage();
  report_.PrintDesignLayout();
  CloseJobFile();
}

// The layout page and, when warnings were gathered and the report is wanted, the warning report
// after it. The flag that says warnings were collected outlives the flags themselves (a later
// calculation without warnings, a project reopened), so an empty list prints no report and the
// layout page keeps its page number.
void Printing::WarningReportAfterLayout() {
  const bool report = !warnings_.empty() && setup_.Settings().WarningReport;
  report_.SetWarningReportFollows(report);
  LayoutPage();
  report_.SetWarningReportFollows(false);
  if (report) report_.PrintWarningReport(warnings_);
}

void Printing::PrintDetailedResults() {
  RunJob([&] {
    ui::Printer& printer = ui_.ThePrinter();
    const core::PlantConfig& c = state_.PlantConfig;
    const int process = state_.RunState.ProcessCode;
    // A design with a mixed-bed layout prints no estimated quality; the design basis decides
    // that for this job and the engineer's option in the store stays as it is.
    if (!OpenJobFile()) return;
    // The report's title is this job's: a report that sets none prints no other job's title.
    job_.ReportTitle.clear();
    try {
      printer.SetDocumentTitle(DocumentTitle());
      printer.SetOrientation(ui::orientation::Portrait);
      ShowNotice();
      const PrintSettings settings = setup_.Settings();
      const int copies = settings.Copies;
      const ReportKind kind = DetailedReportKind();
      for (int copy = 1; copy <= copies; ++copy) {
        job_.CopyIndex = static_cast<std::int16_t>(copy);
        // Every copy reads the language file from its first line.
        if (copy > 1 && kind != ReportKind::CostEvaluation && !OpenJobFile()) {
          throw core::FileError("the print-language file cannot be opened");
        }
        switch (kind) {
          case ReportKind::SingleStage:
            Section(sections_.PrintSingleStageResult);
            if (core::CallPointSet(static_cast<bool>(sections_.PrintSingleStageRegenOut),
                                   "ReportSections.PrintSingleStageRegenOut")) {
              sections_.PrintSingleStageRegenOut();
            }
            CloseJobFile();
            // The process and mechanical warnings, on the warning report as for the full report.
            warnings_.clear();
            if (stores_.ReadWarnFlag(core::StoWarn::WarningsCollected) == 1) CollectWarnings(2);
            WarningReportAfterLayout();
            printer.EndDoc();
            break;
          case ReportKind::CostEvaluation:
            CloseJobFile();
            Section(sections_.PrintCostEvaluation);
            printer.EndDoc();
            break;
          case ReportKind::Full: {
            const bool upw = core::IsUpw(process);
            if (process == P::CondensatePolishing) {
              Section(sections_.PrintCondensateBasis);
              printer.NewPage();
            } else {
              Section([&] { report_.PrintDesignBasis(); });
              file_.Seek(job_.LineBuffer, "!!DESIGN PARAM");
              if (!upw) printer.NewPage();
            }
            const bool noParameters =
                LayoutNine() || process == P::CondensatePolishing || process == P::DiPolishing || upw;
            if (!noParameters) {
              Section([&] { report_.PrintDesignParameters(); });
              printer.NewPage();
              Section(sections_.PrintRegenResults);
              Section(sections_.PrintRegenTiming);
            }
            if ((core::layout::HasStage(c.PolishLayout) || process == P::DiPolishing || upw ||
                 c.CationRegenSys == core::regen::WorkingMixedBed) &&
                !core::IsSet(state_.RunState.ChangeWater) && process != P::CondensatePolishing) {
              if (!(LayoutNine() || process == P::DiPolishing || upw)) printer.NewPage();
              Section(sections_.PrintPolishingStage);
            }
            if (core::scavenger::IsPlaced(c.ScavengerPos)) {
              printer.NewPage();
              Section(sections_.PrintScavengerStage);
            }
            if (process == P::CondensatePolishing) Section(sections_.PrintCondensateDesign);
            CloseJobFile();
            warnings_.clear();
            if (sections_.CollectForReport) {
              sections_.CollectForReport([&](const std::vector<std::string>& texts) { warnings_ = texts; });
            } else if (stores_.ReadWarnFlag(core::StoWarn::WarningsCollected) == 1) {
              CollectWarnings(4);
            }
            WarningReportAfterLayout();
            printer.EndDoc();
            break;
          }
        }
      }
      CloseJobFile();
      CloseNotice();
      SayWhereItWent();
    } catch (const std::exception&) {
      // The copy under way is dropped, so that the next job does not print on it.
      printer.KillDoc();
      CloseJobFile();
      if (notice_.Loaded()) notice_.Unload();
      Message(core::Msg::PrinterNotReady);
    }
  });
}

void Printing::PrintShortResults() {
  RunJob([&] {
    ui::Printer& printer = ui_.ThePrinter();
    if (!OpenJobFile()) return;
    try {
      printer.SetDocumentTitle(DocumentTitle());
      ShowNotice();
      const int process = state_.RunState.ProcessCode;
      // Each document's warnings from an emptied list: process and mechanical design.
      auto warnings = [&] {
        if (stores_.ReadWarnFlag(core::StoWarn::WarningsCollected) == 1) CollectWarnings(2);
      };
      if (state_.PlantConfig.CationLayout > core::cation_layout::Wac && process != P::Softening &&
          process != P::DealkalisationSba && process != P::DealkalisationSoftening && process != P::NitrateRemoval) {
        printer.SetOrientation(ui::orientation::Landscape);
        const int copies = setup_.Settings().Copies;
        for (int copy = 1; copy <= copies; ++copy) {
          job_.CopyIndex = static_cast<std::int16_t>(copy);
          if (copy > 1 && !OpenJobFile()) throw core::FileError("the print-language file cannot be opened");
          Section(sections_.PrintShortResultPage);
          warnings();
          printer.EndDoc();
        }
      } else {
        printer.SetOrientation(ui::orientation::Portrait);
        Section(sections_.PrintSingleStageResult);
        warnings_.clear();
        warnings();
        if (!warnings_.empty()) report_.PrintWarningReport(warnings_);
        printer.EndDoc();
      }
      CloseJobFile();
      CloseNotice();
      SayWhereItWent();
    } catch (const std::exception&) {
      printer.KillDoc();
      CloseJobFile();
      if (notice_.Loaded()) notice_.Unload();
      Message(core::Msg::PrinterNotReady);
    }
  });
}

void Printing::PrintShortDesignResults() {
  const int process = state_.RunState.ProcessCode;
  const bool shortReport = core::IsDemineralisationLine(process) &&
                           state_.PlantConfig.CationRegenSys != core::regen::WorkingMixedBed &&
                           state_.PlantConfig.AnionRegenSys != core::regen::WorkingMixedBed;
  // Without the short page the detailed report serves.
  if (shortReport && sections_.PrintShortResultPage) {
    PrintShortResults();
  } else {
    PrintDetailedResults();
  }
}

void Printing::SendMail(const std::function<void()>& send) {
  if (setup_.StoredDesigner().empty()) {
    Message(core::Msg::OfferDesignerReferences);
    if (messages_.TheMessage().Answer == std::to_string(ui::mb::Yes)) setup_.ShowMailMode();
    return;
  }
  if (send) send();
}

}  // namespace plz::printing
