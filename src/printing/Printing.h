#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "core/DesignState.h"
#include "printing/Frm_PrintStarting.h"
#include "printing/Frm_PrntConFig.h"
#include "printing/PrintJob.h"
#include "printing/PrintLanguageFile.h"
#include "printing/Questionnaires.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::printing {

// The questionnaires of the "Print Requested Information form" menu.
enum class Questionnaire { NewPlant, PlantRetrofit, PlantEvaluation };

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

  // Start-up: the setup window loads, applies the saved settings and stays loaded, hidden.
  void ApplyAtStartUp();
  // "Print setup" and its toolbar button.
  void ShowPrintSetup();
  // The PDF-writer command: off when it is on (the default printer again), else the first
  // printer whose name holds "PDF".
  void TogglePdfWriter();
  bool PdfWriterActive() const;
  // The questionnaire menus: portrait, the questionnaire, the end of its document; on a failure
  // message 67 and the document discarded.
  void PrintQuestionnaire(Questionnaire which);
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
  bool busy_ = false;
};

}  // namespace plz::printing
