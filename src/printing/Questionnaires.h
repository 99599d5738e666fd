#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "core/SkipLog.h"
#include "printing/PrintJob.h"
#include "printing/PrintLanguageFile.h"
#include "printing/PrintSettings.h"
#include "ui/Printer.h"

namespace plz::printing {

// What the questionnaires print with: the printer, the shared print state and language file,
// the print settings and the unit system, the opening of the language file and the notice.
struct QuestionnaireEnv {
  ui::Printer& Printer;
  PrintJob& Job;
  PrintLanguageFile& File;
  core::SkipLog& Skips;
  std::function<PrintSettings()> Settings;
  std::function<bool()> Metric;
  std::function<void()> OpenLanguageFile;
  std::function<void()> ShowNotice;
  std::function<void()> CloseNotice;
};

// The three blank requested-information questionnaires and the block of questions they share.
// Each prints on the current printer document; the caller sets the orientation and ends (or on
// a failure discards) the document. A failure before the questionnaire's own rows, or a missing
// section marker, leaves it as a FileError or UiError.
class Questionnaires {
 public:
  explicit Questionnaires(QuestionnaireEnv env) : env_(std::move(env)), labels_(env_.File, env_.Job, env_.Skips) {}

  void PrintFormCommonPart();
  void PrintNewPlantForm();
  void PrintPlantEvaluationForm();
  void PrintPlantRetrofitForm();

 private:
  void Step(const std::function<void()>& statement);
  void Box(const char* box = "[__]");
  void Logo(double top);
  void Start(bool blankLineFirst, const LabelKey& firstTitle, const LabelKey& secondTitle, double logoTop);
  void Finish();
  void ExistingPlantFirstPage(bool retrofit);
  bool Metric() const { return env_.Metric ? env_.Metric() : true; }

  QuestionnaireEnv env_;
  LabelReader labels_;
  std::string reportFont_ = "Arial";
};

}  // namespace plz::printing
