#include "printing/Questionnaires.h"

#include "core/GuardedStep.h"
#include "printing/PrintLabels.h"

namespace plz::printing {

namespace {

using ui::Tab;

const std::string kRule(103, '_');
constexpr const char* kSpecify = "   _______________";
constexpr const char* kValue = "______";
constexpr const char* kFlow = "_______";
constexpr const char* kBlank = "_______";
constexpr const char* kLongBlank = "________________";
constexpr const char* kConcentrations = "HCl % _______  H2SO4 % _______   NaOH % _______";
constexpr const char* kAmounts = "HCl _______    H2SO4 _______  _______  _______    NaOH _______";
constexpr const char* kVesselBlanks =
    "_______    _______        _______      _______    _______    _______        _______      _______";
constexpr const char* kEvaluationHeader =
    "[WAC]    [WAC|SAC]    [WAC SAC]    [SAC]      [WBA]    [WBA|SBA]     [WBA SBA]      [SBA]";
constexpr const char* kRetrofitHeader =
    "[WAC]    [WAC|SAC]    [WAC SAC]    [SAC]      [WBA]    [WBA|SBA]     [WBA SBA]     [SBA]";
constexpr int kRemarkLines = 20;

}  // namespace

std::string Questionnaires::Next() {
  env_.File.ReadLabel(env_.Job.LineBuffer);
  return LabelText(env_.Job.LineBuffer);
}

std::string Questionnaires::NextOrLast() {
  core::SkipOnFailure(env_.Skips, [&] { env_.File.ReadLabel(env_.Job.LineBuffer); });
  return LabelText(env_.Job.LineBuffer);
}

std::string Questionnaires::Label(const LabelKey& key) {
  for (int n = env_.File.LinesBefore(key); n > 0; --n) NextOrLast();
  return NextOrLast();
}

void Questionnaires::Skip(int lines) {
  for (env_.Job.Index = 1; env_.Job.Index <= lines; ++env_.Job.Index) NextOrLast();
}

void Questionnaires::Step(const std::function<void()>& statement) { core::SkipOnFailure(env_.Skips, statement); }

void Questionnaires::Box(const char* box) {
  env_.Printer.SetFontBold(true);
  env_.Printer.Print({box});
  env_.Printer.SetFontBold(false);
}

void Questionnaires::Logo(double top) {
  ui::Printer& p = env_.Printer;
  Step([&] { p.SetScaleMode(ui::scale::Centimetres); });
  // The logo the print setup loaded from the start folder; without one it is left out.
  Step([&] { p.PaintPicture(env_.Settings().LogoPicture, 14.0, top); });
  Step([&] { p.SetScaleMode(ui::scale::Twips); });
}

// Opens the file, shows the notice, finds "!!PRINT FORM", prints the logo and the two title
// lines: `titlesBefore` labels read before the titles, `titlesAfter` after them.
void Questionnaires::Start(bool blankLineFirst, int titlesBefore, int titlesAfter, double logoTop) {
  ui::Printer& p = env_.Printer;
  env_.OpenLanguageFile();
  env_.ShowNotice();
  env_.File.Seek(env_.Job.LineBuffer, "!!PRINT FORM");
  for (int i = 0; i < titlesBefore; ++i) Next();
  p.SetPrintQuality(ui::kHighPrintQuality);
  if (blankLineFirst) p.PrintLine();
  p.SetScaleMode(ui::scale::Centimetres);
  // From here on a failing statement is skipped.
  reportFont_ = env_.Settings().Font;
  if (reportFont_.empty()) reportFont_ = "Arial";
  Logo(logoTop);
  Step([&] {
    p.SetFontName(reportFont_);
    p.SetFontSize(14);
    p.SetFontBold(true);
    p.SetFontItalic(true);
  });
  Step([&] { p.PrintLine({Tab(4), NextOrLast()}); });
  Step([&] {
    p.SetFontSize(14);
    p.SetFontBold(true);
  });
  Step([&] { p.PrintLine({Tab(4), NextOrLast()}); });
  Step([&] {
    p.SetFontBold(false);
    p.SetFontItalic(false);
    p.SetFontSize(10);
  });
  Skip(titlesAfter);
  Step([&] { PrintFormCommonPart(); });
}

void Questionnaires::Finish() {
  env_.File.Close();
  env_.Job.FileNumber = 0;
  env_.CloseNotice();
}

// ---- the common part

void Questionnaires::PrintFormCommonPart() {
  ui::Printer& p = env_.Printer;
  auto bold = [&](bool on) { p.SetFontBold(on); };
  auto choice = [&](int count) {
    // `count` answers: each with its check box; the last starred, with the specify field.
    for (int i = 1; i <= count; ++i) {
      const std::string label = Next();
      if (i < count) {
        p.Print({label, "  "});
        Box();
        p.Print({"   "});
      } else {
        p.Print({label + "*", "  "});
        Box();
        p.PrintLine({kSpecify});
      }
    }
  };

  p.PrintLine();
  p.PrintLine({Tab(5), kRule});
  p.PrintLine();
  for (int row = 0; row < 3; ++row) {
    bold(true);
    p.Print({Tab(6), Next()});
    p.PrintLine({Tab(70), Next()});
    bold(false);
  }
  p.PrintLine({Tab(5), kRule});
  p.PrintLine();
  p.SetFontSize(9);

  bold(true);
  p.PrintLine({Tab(6), Next()});
  bold(false);
  // The first answers; the starred one is kept for the questionnaire's own rows.
  p.Print({Tab(9)});
  for (int i = 1; i <= 4; ++i) {
    p.Print({Next(), "  "});
    Box();
    p.Print({"   "});
  }
  env_.Job.CationTrainCode = Next();
  p.Print({env_.Job.CationTrainCode + "*", "  "});
  Box();
  p.PrintLine({kSpecify});
  Next();  // line 20: not printed
  p.PrintLine();

  bold(true);
  p.Print({Tab(6), Next(), "    "});
  bold(false);
  choice(5);
  Next();  // line 27: not printed
  p.PrintLine();

  bold(true);
  p.Print({Tab(6), Next(), "   "});
  p.PrintLine({Next()});
  bold(false);
  p.PrintLine();
  p.Print({Tab(35)});
  choice(4);
  p.PrintLine();
  p.PrintLine({Tab(8), "* " + Next()});
  p.PrintLine();
  bold(true);
  p.Print({Tab(6), Next(), " "});
  p.PrintLine({Next(), " "});
  bold(false);
  p.PrintLine();

  // The concentration unit of the analysis: meq/l and five units of the file.
  bold(true);
  p.Print({Tab(8), Next(), "   "});
  bold(false);
  p.Print({"meq/l", " "});
  Box("[_]");
  for (int i = 0; i < 5; ++i) {
    p.Print({" ", Next(), i < 4 ? "  " : " "});
    Box("[_]");
  }
  p.PrintLine();
  p.PrintLine();

  // The water analysis.
  bold(true);
  p.Print({Tab(20), Next()});
  p.PrintLine({Tab(50), Next()});
  bold(false);
  p.Print({Tab(14), Next(), Tab(35), kValue});
  p.PrintLine({Tab(45), Next(), Tab(66), kValue});
  p.PrintLine();
  p.Print({Tab(14), Next(), Tab(35), kValue});
  p.PrintLine({Tab(45), Next(), Tab(66), kValue});
  p.PrintLine();
  p.Print({Tab(45), Next(), Tab(66), kValue});
  p.Print({Tab(76), Next(), Tab(103), kValue});
  p.PrintLine({Tab(114), Next(), Tab(124), kValue});
  p.PrintLine();
  p.Print({Tab(14), Next(), Tab(35), kValue});
  p.Print({Tab(45), Next(), Tab(66), kValue});
  p.Print({Tab(76), Next(), Tab(103), kValue});
  p.PrintLine({Tab(114), Next(), Tab(124), kValue});
  p.PrintLine();
  p.Print({Tab(14), Next(), Tab(35), kValue});
  p.Print({Tab(45), Next(), Tab(66), kValue});
  p.PrintLine({Tab(76), Next(), Tab(103), kValue});
  p.PrintLine();
  p.Print({Tab(14), Next(), Tab(35), kValue});
  p.Print({Tab(45), Next(), Tab(66), kValue});
  p.Print({Tab(76), Next(), Tab(103), kValue});
  const std::string organics = Next();  // read in both unit systems
  p.PrintLine({Tab(114), Metric() ? organics : std::string("or TOC"), Tab(124), kValue});
  p.PrintLine();
  p.Print({Tab(45), Next(), Tab(66), kValue});
  p.PrintLine({Tab(76), Next(), Tab(103), kValue});
  p.PrintLine();
  p.Print({Tab(45), Next(), Tab(66), kValue});
  p.Print({Tab(76), Next(), Tab(103), kValue});
  p.PrintLine({Tab(116), Next(), Tab(124), kValue});
  p.PrintLine();
  bold(true);
  p.Print({Tab(14), Next()});
  bold(false);
  p.Print({Tab(35), kValue});
  bold(true);
  p.Print({Tab(45), Next()});
  bold(false);
  p.Print({Tab(66), kValue, Tab(76)});
  p.SetFontSize(8);
  p.Print({Next(), " "});
  p.PrintLine({Next()});
  p.SetFontSize(9);
  p.PrintLine();

  // The flows.
  bold(true);
  p.PrintLine({Tab(6), Next()});
  bold(false);
  p.PrintLine();
  p.Print({Tab(10), Next(), " ", Metric() ? "m3/h : " : "gpm : ", " ", kFlow});
  p.PrintLine({Tab(63), Next(), " ", kFlow});
  p.PrintLine();
  p.Print({Tab(20), Next(), " ", kFlow});
  p.PrintLine({Tab(60), Next(), " ", kFlow});
}

// ---- new plant

void Questionnaires::PrintNewPlantForm() {
  namespace k = labels::print_new_form;
  ui::Printer& p = env_.Printer;
  try {
    Start(true, 4, 1, 0.15);
    env_.File.Seek(env_.Job.LineBuffer, k::kMarker);
  } catch (...) {
    Finish();
    throw;
  }
  auto bold = [&](bool on) { p.SetFontBold(on); };
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.Print({Tab(6), Label(k::NewPlantQuestionBold), "  "});
    bold(false);
    constexpr LabelKey answers[] = {k::NewPlantRegenerationAnswer1, k::NewPlantRegenerationAnswer2,
                                    k::NewPlantRegenerationAnswer3, k::NewPlantRegenerationAnswer4};
    for (int i = 0; i < 4; ++i) {
      p.Print({Label(answers[i]), "  "});
      Box();
      if (i < 3) p.Print({"  "});
    }
    p.PrintLine();
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.Print({Tab(6), Label(k::NewPlantBeforeTheAcidAndCausticFieldsBold)});
    bold(false);
    p.PrintLine({Tab(60), kConcentrations});
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.Print({Tab(6), Label(k::NewPlantHeadingOfTheQualityRowsBold)});
    bold(false);
    p.Print({Tab(45), Label(k::NewPlantQualityRow1ConductivityBeforeTheUnitAndTheFieldAfterTheWBA), " ", "µS/cm", "  ",
             "After WBA : ", " ", kBlank});
    p.Print({Tab(90), Label(k::NewPlantQualityRow1FieldAfterTheSBA), " ", kBlank});
    p.PrintLine({Tab(113), Label(k::NewPlantQualityRow1FieldAfterTheMixedBed), " ", kBlank});
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.Print({Tab(45), Label(k::NewPlantQualityRow2)});
    p.Print({Tab(90), Label(k::NewPlantQualityRow2FieldAfterTheSBA), " ", kBlank});
    p.PrintLine({Tab(113), Label(k::NewPlantQualityRow2FieldAfterTheMixedBed), " ", kBlank});
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(45), env_.Job.CationTrainCode + "*", "  ", kLongBlank}); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.Print({Tab(6), Label(k::NewPlantTwoWayQuestionBold)});
    bold(false);
    p.Print({Tab(60), Label(k::NewPlantTwoWayAnswer1), Tab(65)});
    Box();
    p.Print({Tab(81), Label(k::NewPlantTwoWayAnswer2), Tab(89)});
    Box();
    p.PrintLine();
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.PrintLine({Tab(6), Label(k::NewPlantClosingHeadingBold)});
    bold(false);
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.Print({Tab(6)});
    p.SetFontSize(8);
    p.PrintLine({Label(k::NewPlantNoteInSmallPrint)});
  });
  Finish();
}

// ---- existing plant: evaluation and retrofit

void Questionnaires::ExistingPlantFirstPage(bool retrofit) {
  ui::Printer& p = env_.Printer;
  auto bold = [&](bool on) { p.SetFontBold(on); };
  const bool metric = Metric();
  const char* length = metric ? "mm" : "feet";
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.Print({Tab(6), NextOrLast()});
    bold(false);
    p.PrintLine({Tab(42), NextOrLast(), " ", NextOrLast(), " ", NextOrLast()});
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.SetFontItalic(true);
    p.Print({Tab(8), NextOrLast()});
    p.SetFontItalic(false);
    p.Print({Tab(44)});
    p.SetFontName("Arial");
    bold(true);
    p.PrintLine({retrofit ? kRetrofitHeader : kEvaluationHeader});
    bold(false);
    p.SetFontName(reportFont_);
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(8), NextOrLast(), Tab(42), kVesselBlanks}); });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(8), NextOrLast(), "     ", length, Tab(42), kVesselBlanks}); });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(8), NextOrLast(), "   ", length, Tab(42), kVesselBlanks}); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    const std::string volume = NextOrLast();
    const std::string unit = NextOrLast();  // read in both unit systems
    p.PrintLine({Tab(8), volume, "  ", metric ? unit : std::string(retrofit ? " ft3" : "ft3"), Tab(42), kVesselBlanks});
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(8), NextOrLast(), " ", NextOrLast(), Tab(42), kVesselBlanks}); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.SetFontSize(8);
    p.SetFontItalic(true);
    p.Print({Tab(8), NextOrLast()});
    p.SetFontSize(9);
    p.SetFontItalic(false);
    p.PrintLine({Tab(130), NextOrLast(), p.Page()});
  });
  Step([&] { p.NewPage(); });
}

void Questionnaires::PrintPlantEvaluationForm() {
  ui::Printer& p = env_.Printer;
  try {
    Start(false, 0, 5, 0.1);
    env_.File.Seek(env_.Job.LineBuffer, "!!PRINT EVALUATION FORM");
  } catch (...) {
    Finish();
    throw;
  }
  auto bold = [&](bool on) { p.SetFontBold(on); };
  const bool metric = Metric();
  ExistingPlantFirstPage(false);
  Step([&] {
    p.SetFontSize(9);
    p.PrintLine();
  });
  Logo(0.1);
  Step([&] {
    p.SetFontName(reportFont_);
    p.SetFontSize(14);
    p.SetFontBold(true);
    p.SetFontItalic(true);
    p.PrintLine({Tab(4), NextOrLast()});
  });
  Step([&] {
    p.SetFontSize(14);
    bold(true);
    p.PrintLine({Tab(4), NextOrLast()});
    bold(false);
    p.SetFontItalic(false);
    p.SetFontSize(10);
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(5), kRule}); });
  Step([&] {
    p.PrintLine();
    p.SetFontSize(9);
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.PrintLine({Tab(6), NextOrLast()});
    bold(false);
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.Print({Tab(10)});
    for (int i = 0; i < 4; ++i) {
      p.Print({NextOrLast(), "  "});
      Box();
      if (i < 3) p.Print({"   "});
    }
    p.PrintLine();
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.Print({Tab(6), NextOrLast()});
    bold(false);
    p.PrintLine({Tab(58), kConcentrations});
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(8), NextOrLast(), "  ", metric ? "kg 100%" : "Lbs 100%", Tab(50), kAmounts}); });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(8), NextOrLast(), Tab(50), kAmounts}); });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(8), NextOrLast(), Tab(50), kAmounts}); });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(8), NextOrLast(), "  ", metric ? "°C" : "°F", Tab(50), kAmounts}); });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.PrintLine({Tab(6), NextOrLast()});
    p.PrintLine();
    bold(false);
  });
  Step([&] {
    p.Print({Tab(20), NextOrLast(), " ", metric ? "µS/cm" : "µmho/cm", "  ", "After WBA : ", " ", kBlank});
    p.Print({Tab(70), NextOrLast(), " ", kBlank});
    p.PrintLine({Tab(97), NextOrLast(), " ", kBlank});
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.Print({Tab(20), NextOrLast()});
    p.Print({Tab(70), NextOrLast(), " ", kBlank});
    p.PrintLine({Tab(97), NextOrLast(), " ", kBlank});
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(20), env_.Job.CationTrainCode + "*", "  ", kLongBlank}); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.Print({Tab(6), NextOrLast()});
    bold(false);
    p.Print({Tab(56), NextOrLast(), Tab(61)});
    Box();
    p.Print({Tab(73), NextOrLast(), Tab(80)});
    Box();
    p.PrintLine();
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.PrintLine({Tab(6), NextOrLast()});
    bold(false);
  });
  for (env_.Job.Index = 1; env_.Job.Index <= kRemarkLines; ++env_.Job.Index) Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(130), NextOrLast(), p.Page()}); });
  Finish();
}

void Questionnaires::PrintPlantRetrofitForm() {
  ui::Printer& p = env_.Printer;
  try {
    Start(true, 2, 3, 0.15);
    env_.File.Seek(env_.Job.LineBuffer, "!!PRINT RETROFIT FORM");
  } catch (...) {
    Finish();
    throw;
  }
  auto bold = [&](bool on) { p.SetFontBold(on); };
  const bool metric = Metric();
  ExistingPlantFirstPage(true);
  Step([&] {
    p.SetFontSize(9);
    p.PrintLine();
  });
  Logo(0.15);
  Step([&] {
    p.SetFontName(reportFont_);
    p.SetFontSize(14);
    p.SetFontBold(true);
    p.SetFontItalic(true);
    p.PrintLine({Tab(4), NextOrLast()});
  });
  Step([&] {
    p.SetFontSize(14);
    bold(true);
    p.PrintLine({Tab(4), NextOrLast()});
    bold(false);
    p.SetFontItalic(false);
    p.SetFontSize(10);
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(5), kRule}); });
  Step([&] {
    p.PrintLine();
    p.SetFontSize(9);
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.PrintLine({Tab(6), NextOrLast()});
    bold(false);
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.Print({Tab(10)});
    for (int i = 0; i < 4; ++i) {
      p.Print({NextOrLast(), "  "});
      Box();
      if (i < 3) p.Print({"   "});
    }
    p.PrintLine();
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.Print({Tab(6), NextOrLast()});
    bold(false);
    p.PrintLine({Tab(56), kConcentrations});
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.PrintLine({Tab(6), NextOrLast()});
    p.PrintLine();
    bold(false);
  });
  Step([&] {
    p.Print({Tab(20), NextOrLast(), " ", metric ? "µS/cm" : "µmho/cm", "  ", "After WBA : ", " ", kBlank});
    p.Print({Tab(70), NextOrLast(), " ", kBlank});
    p.PrintLine({Tab(97), NextOrLast(), " ", kBlank});
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.Print({Tab(20), NextOrLast()});
    p.Print({Tab(70), NextOrLast(), " ", kBlank});
    p.PrintLine({Tab(97), NextOrLast(), " ", kBlank});
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(20), env_.Job.CationTrainCode + "*", "  ", kLongBlank}); });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.Print({Tab(6), NextOrLast()});
    bold(false);
    p.Print({Tab(56), NextOrLast(), Tab(61)});
    Box();
    p.Print({Tab(76), NextOrLast(), Tab(82)});
    Box();
    p.PrintLine();
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.PrintLine({Tab(6), NextOrLast()});
    bold(false);
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.Print({Tab(20), NextOrLast(), Tab(43)});
    Box();
    p.Print({Tab(53), NextOrLast(), Tab(75)});
    Box();
    p.Print({Tab(84), NextOrLast(), Tab(115)});
    Box();
    p.PrintLine();
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.PrintLine({Tab(6), NextOrLast()});
    bold(false);
  });
  for (env_.Job.Index = 1; env_.Job.Index <= kRemarkLines; ++env_.Job.Index) Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(130), NextOrLast(), p.Page()}); });
  Finish();
}

}  // namespace plz::printing
