#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "core/DesignState.h"
#include "printing/DesignReport.h"
#include "printing/Frm_PrintStarting.h"
#include "printing/Frm_PrntConFig.h"
#include "printing/PrintJob.h"
#include "printing/PrintLanguageFile.h"
#include "printing/Questionnaires.h"
#include "printing/RegenPages.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::printing {

// The questionnaires of the "Print Requested Information form" menu.
enum class Questionnaire { NewPlant, PlantRetrofit, PlantEvaluation };

// The report sections that other areas print, called by the print jobs at their places. The
// program sets every one; a section left unset is a wiring fault (a debug build stops at it, a
// release build prints nothing there). The sections marked "skips" skip
// their own failing statements; the others leave a failure to the job (message 67).
struct ReportSections {
  std::function<void()> PrintRegenResults;       // skips; reads on after the design parameters
  std::function<void()> PrintRegenTiming;        // skips
  std::function<void()> PrintPolishingStage;     // skips
  std::function<void()> PrintScavengerStage;     // skips
  std::function<void()> PrintCondensateBasis;    // skips
  std::function<void()> PrintCondensateDesign;   // skips
  std::function<void()> PrintShortResultPage;    // skips
  std::function<void()> PrintSingleStageResult;  // skips
  std::function<void()> PrintSingleStageRegenOut;
  std::function<void()> PrintCostEvaluation;  // opens and closes the language file itself
  // frm_MaiN.FullReSultOk: the shown results were loaded from the project file.
  std::function<bool()> SavedResultsShown;
  // The estimates' figures that the loaded results were saved with.
  std::function<results::SavedOutletFigures()> SavedOutlet;
  // The design warnings of the full report: collects them afresh and hands their texts to the
  // warning report (nothing when none were collected after the calculation); failures reach the
  // job. Unset, the job lists the warning flags itself.
  std::function<void(const std::function<void(const std::vector<std::string>&)>& print)> CollectForReport;
  // The number of warnings the report will print, for its page count.
  std::function<int()> WarningCount;
  // The vessel pictures of the layout overview's row, worked out from the design.
  std::function<std::vector<std::string>()> VesselPictures;
  // The estimated waste-water table of the regeneration page, for the polishing section as well,
  // with the labels of its section; no handling of its own (a failure reaches the caller).
  std::function<void(const WasteLabels&)> PrintWasteComposition;
};

// The kinds of detailed report, by process and layout.
enum class ReportKind { SingleStage, CostEvaluation, Full };

// The printing of the program: the print setup and its settings, the printing notice, the shared
// print state and language file, the questionnaires, and the one busy flag of a running print
// job. The application object owns one.
class Printing {
 public:
  explicit Printing(const shell::WindowContext& context);
  Printing(const Printing&) = delete;
  Printing& operator=(const Printing&) = delete;

  Frm_PrntConFig& Setup() { return setup_; }
  Frm_PrintStarting& Notice() { return notice_; }
  PrintJob& Job() { return job_; }
  PrintLanguageFile& LanguageFile() { return file_; }
  PrintSetupHooks& Hooks() { return hooks_; }
  PrintSettings Settings() const { return setup_.Settings(); }

  // Start-up: the printer's folder and number format. The setup window loads, applies the saved
  // settings and stays loaded, hidden, when the settings or the window are first needed.
  void ApplyAtStartUp();
  // "Print setup" and its toolbar button.
  void ShowPrintSetup();
  // The PDF-writer command: off when it is on (the default printer again), else the program's
  // own writer (a printer whose name holds "PDF" only where the list lacks it).
  void TogglePdfWriter();
  bool PdfWriterActive() const;
  // After a print job: where it went, when a desktop printer whose name holds "PDF" took it.
  void SayWhereItWent();
  // The questionnaire menus: portrait, the questionnaire, the end of its document; on a failure
  // message 67 and the document discarded.
  void PrintQuestionnaire(Questionnaire which);
  // The print jobs of the results: the detailed report, the short report, and the main window's
  // "Print short design results", which prints the short report where it applies.
  void PrintDetailedResults();
  void PrintShortResults();
  void PrintShortDesignResults();
  ReportKind DetailedReportKind() const;
  ReportSections& Sections() { return sections_; }
  DesignReport& Report() { return report_; }
  // The design warnings of the last report.
  const std::vector<std::string>& ReportWarnings() const { return warnings_; }

  // The e-mail command: without a stored designer, message 214 and the setup in mail mode.
  // `send` runs when a designer is known (the send dialog of the project files).
  void SendMail(const std::function<void()>& send);

  // Opens the language file of the chosen language for the current job; on a failure nothing is
  // open and the first read fails.
  void OpenPrintLanguageFile();
  // The printing notice: shown for 3 seconds; closed at the end of the job.
  void ShowNotice();
  void CloseNotice();

  // True while a print job runs; the commands that would disturb it are refused.
  bool Busy() const { return busy_; }
  // Whether a main-window command may run now.
  bool CommandAllowed(std::string_view name) const;
  // Runs a print job with the busy flag set, cleared on every way out; false (nothing run) when
  // a job is already running.
  bool RunJob(const std::function<void()>& job);
  // The document title of the current project for the PDF writer.
  std::string DocumentTitle() const;

 private:
  void Message(int number);
  // The job's opening of the language file; false when it is not open.
  bool OpenJobFile();
  void CloseJobFile();
  void LayoutPage();
  void WarningReportAfterLayout();
  // Empties the warning list and collects the kinds from `first` to `last` into it.
  void CollectWarnings(int last);
  void Section(const std::function<void()>& section);
  bool LayoutNine() const;

  ui::Ui& ui_;
  core::DesignState& state_;
  shell::MessageRoutine& messages_;
  shell::WindowServices& services_;
  PrintSetupHooks hooks_;
  PrintJob job_;
  PrintLanguageFile file_;
  Frm_PrntConFig& setup_;
  Frm_PrintStarting& notice_;
  Questionnaires questionnaires_;
  ReportSections sections_;
  DesignReport report_;
  std::vector<std::string> warnings_;
  core::WorkingStores& stores_;
  design::ResinSlots& slots_;
  bool busy_ = false;
};

}  // namespace plz::printing
