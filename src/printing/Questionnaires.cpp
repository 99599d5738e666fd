/*
 * Prints three blank questionnaires, for a new plant, an existing plant to evaluate and one to
 * retrofit, with labels read from the print-language file and answer fields drawn as underscores
 * and check boxes. Each begins with Start, which opens the file and prints the titles and the part
 * common to the three, then seeks the marker of its own section and prints its own rows. The two
 * for an existing plant share the layout of their first page and add a second. The steps share the
 * printer's font, scale and position, the place reached in the file and the fields of the print
 * job, so their order matters.
 */
#include "printing/Questionnaires.h"

#include <initializer_list>

#include "core/GuardedStep.h"
#include "printing/PrintLabels.h"

namespace plz::printing {

namespace {

using ui::Tab;

// The questionnaires use a rule of their own width, 103 characters, not the 101 or 104 of the
// shared rules in PrintedRules.h.
const std::string kRule(103, '_');
// The three leading blanks set the field off from the check box printed just before it.
constexpr const char* kSpecify = "   _______________";
constexpr const char* kValue = "______";
constexpr const char* kFlowBlank = "_______";
constexpr const char* kBlank = "_______";
constexpr const char* kLongBlank = "________________";
// Formulas and fields are literals, so this text is the same in each language and takes no label
// from the file.
constexpr const char* kConcentrations = "HCl % _______  H2SO4 % _______   NaOH % _______";
// H2SO4 has three blanks, HCl and NaOH one each. The evaluation form prints this same text from
// column 50 on its four amount rows, so the blanks stand under each other.
constexpr const char* kAmounts = "HCl _______    H2SO4 _______  _______  _______    NaOH _______";
// Eight blanks, one for each of the eight vessel codes in the two headers below. The gaps are set
// by hand, so a code added to or moved in a header needs the same change here.
constexpr const char* kVesselBlanks =
    "_______    _______        _______      _______    _______    _______        _______      _______";
constexpr const char* kEvaluationHeader =
    "[WAC]    [WAC|SAC]    [WAC SAC]    [SAC]      [WBA]    [WBA|SBA]     [WBA SBA]      [SBA]";
// Differs from the evaluation header only in the gap before the last code: five blanks instead of
// six.
constexpr const char* kRetrofitHeader =
    "[WAC]    [WAC|SAC]    [WAC SAC]    [SAC]      [WBA]    [WBA|SBA]     [WBA SBA]     [SBA]";
// Room for written answers at the foot of the second page. The page number is printed after these
// lines, so a larger count pushes it further down.
constexpr int kRemarkLines = 20;

// The lines of an existing plant's first page, alike in the evaluation and the retrofit sections.
struct FirstPageKeys {
  // The fields stand in the order in which the page prints them. Both tables below fill them by
  // position and they all have the same type, so the compiler does not notice two swapped keys: a
  // new field needs a key at the same place in each table.
  LabelKey Question, Beside, Field, After, Arrangement, Names, Diameter, Depth, Volume, VolumeUnit, Year, Filling, Note,
      Page;
};
// Keys of the evaluation section; they can be read only after the file has been moved to that
// section's marker.
constexpr FirstPageKeys kEvaluationFirstPage{
    labels::print_evaluation_form::EvaluationFirstQuestionBold,
    labels::print_evaluation_form::EvaluationBesideTheQuestion,
    labels::print_evaluation_form::EvaluationFieldForTheNumberOfLines,
    labels::print_evaluation_form::EvaluationAfterTheField,
    labels::print_evaluation_form::EvaluationBeforeTheArrangementCodesItalic,
    labels::print_evaluation_form::EvaluationVesselRow1,
    labels::print_evaluation_form::EvaluationVesselRow2BeforeTheLengthUnit,
    labels::print_evaluation_form::EvaluationVesselRow3BeforeTheLengthUnit,
    labels::print_evaluation_form::EvaluationVesselRow4,
    labels::print_evaluation_form::EvaluationVesselRow4MetricVolumeUnitUSUnitsPrintFt3,
    labels::print_evaluation_form::EvaluationVesselRow5,
    labels::print_evaluation_form::EvaluationVesselRow5SecondWord,
    labels::print_evaluation_form::EvaluationNoteUnderTheTableSmallItalic,
    labels::print_evaluation_form::EvaluationWordBeforeThePageNumberFirstPage};
// The same fourteen places as the evaluation table, filled from the retrofit section.
constexpr FirstPageKeys kRetrofitFirstPage{
    labels::print_retrofit_form::RetrofitFirstQuestionBold,
    labels::print_retrofit_form::RetrofitBesideTheQuestion,
    labels::print_retrofit_form::RetrofitFieldForTheNumberOfLines,
    labels::print_retrofit_form::RetrofitAfterTheField,
    labels::print_retrofit_form::RetrofitBeforeTheArrangementCodesItalic,
    labels::print_retrofit_form::RetrofitVesselRow1,
    labels::print_retrofit_form::RetrofitVesselRow2BeforeTheLengthUnit,
    labels::print_retrofit_form::RetrofitVesselRow3BeforeTheLengthUnit,
    labels::print_retrofit_form::RetrofitVesselRow4,
    labels::print_retrofit_form::RetrofitVesselRow4MetricVolumeUnitUSUnitsPrintFt3,
    labels::print_retrofit_form::RetrofitVesselRow5,
    labels::print_retrofit_form::RetrofitVesselRow5SecondWord,
    labels::print_retrofit_form::RetrofitNoteUnderTheTableSmallItalic,
    labels::print_retrofit_form::RetrofitWordBeforeThePageNumberFirstPage};

}  // namespace

// Runs one group of statements. A failure ends the group at that statement and the form goes on
// with the next group, so statements that should survive each other's failure belong in separate
// steps.
void Questionnaires::Step(const std::function<void()>& statement) { core::SkipOnFailure(env_.Skips, statement); }

// Bold is switched off afterwards, not put back to what it was: text after a box is plain, and a
// caller that wants bold must set it again.
void Questionnaires::Box(const char* box) {
  env_.Printer.SetFontBold(true);
  env_.Printer.Print({box});
  env_.Printer.SetFontBold(false);
}

// The picture's place is given in centimetres, 14 across and `top` down, so the scale is changed
// for it and set to twips afterwards. With three separate steps the scale still goes back when the
// picture cannot be painted.
void Questionnaires::Logo(double top) {
  ui::Printer& p = env_.Printer;
  Step([&] { p.SetScaleMode(ui::scale::Centimetres); });
  // The logo the print setup loaded from the start folder; without one it is left out.
  Step([&] { p.PaintPicture(env_.Settings().LogoPicture, 14.0, top); });
  Step([&] { p.SetScaleMode(ui::scale::Twips); });
}

// Opens the file, shows the notice, finds "!!PRINT FORM", prints the logo and the questionnaire's
// two title lines, then the common part. A line before the first title that cannot be read fails.
void Questionnaires::Start(bool blankLineFirst, const LabelKey& firstTitle, const LabelKey& secondTitle,
                           double logoTop) {
  ui::Printer& p = env_.Printer;
  // The file must be open before the marker is sought. Opening it also closes a file that an
  // earlier job left open.
  env_.OpenLanguageFile();
  env_.ShowNotice();
  env_.File.Seek(env_.Job.LineBuffer, labels::print_form::kMarker);
  // Read through the unguarded reader, so that a failure leaves this function and the caller gives
  // the form up before a title is printed. The title itself is printed further down.
  labels_.Unguarded().ReadTo(firstTitle);
  // The printer calls from here to the scale mode stand outside Step: a printer that fails at one
  // of them ends the job, and PrintQuestionnaire drops the document and shows its message.
  p.SetPrintQuality(ui::kHighPrintQuality);
  if (blankLineFirst) p.PrintLine();
  p.SetScaleMode(ui::scale::Centimetres);
  // From here on a failing statement is skipped.
  reportFont_ = env_.Settings().Font;
  // An empty setting falls back to Arial. The name is kept in a member because
  // ExistingPlantFirstPage changes the font for the vessel codes and has to return to it, and the
  // second pages set it once more.
  if (reportFont_.empty()) reportFont_ = "Arial";
  Logo(logoTop);
  // The font is set in one step and the title printed in the next, so that a font that cannot be
  // set still leaves the title on the page.
  Step([&] {
    p.SetFontName(reportFont_);
    p.SetFontSize(14);
    p.SetFontBold(true);
    p.SetFontItalic(true);
  });
  Step([&] { p.PrintLine({Tab(4), labels_.Label(firstTitle)}); });
  // When the font name failed above, the rest of that step was dropped. Setting size and weight
  // again gives the second title its look all the same.
  Step([&] {
    p.SetFontSize(14);
    p.SetFontBold(true);
  });
  Step([&] { p.PrintLine({Tab(4), labels_.Label(secondTitle)}); });
  // The common part relies on starting in plain 10-point type; it sets no size itself until it
  // goes down to 9 below its header block.
  Step([&] {
    p.SetFontBold(false);
    p.SetFontItalic(false);
    p.SetFontSize(10);
  });
  labels_.ReadTo(labels::print_form::CommonPartHeaderLeftOfTheFirstRow);
  // The whole common part is one step: the first label that cannot be read ends it there, and the
  // questionnaire goes on with its own section, which the caller finds by its marker.
  Step([&] { PrintFormCommonPart(); });
}

// Serves both ways out of a form: after the last row, and before a failure of the opening part is
// passed on. The file number goes to 0 together with the closing, as 0 is what the job holds while
// no language file is open.
void Questionnaires::Finish() {
  env_.File.Close();
  env_.Job.FileNumber = 0;
  env_.CloseNotice();
}

// ---- the common part

void Questionnaires::PrintFormCommonPart() {
  namespace k = labels::print_form;
  ui::Printer& p = env_.Printer;
  auto bold = [&](bool on) { p.SetFontBold(on); };
  // With this reader a failed label leaves the function instead of being passed over, which is
  // what lets the single step in Start end the common part.
  LabelReader unguarded = labels_.Unguarded();
  auto choice = [&](std::initializer_list<LabelKey> answers) {
    // The answers, each with its check box; the last starred, with the specify field.
    std::size_t i = 0;
    for (const LabelKey& key : answers) {
      const std::string text = unguarded.Label(key);
      // The count is raised before the test: with five answers the first four give 1 to 4, less
      // than 5, and get a box and a gap, while the fifth takes the other branch. The answer that
      // needs the star must therefore be the last in the list.
      if (++i < answers.size()) {
        p.Print({text, "  "});
        Box();
        p.Print({"   "});
      } else {
        p.Print({text + "*", "  "});
        Box();
        p.PrintLine({kSpecify});
      }
    }
  };

  p.PrintLine();
  p.PrintLine({Tab(5), kRule});
  p.PrintLine();
  constexpr LabelKey header[3][2] = {{k::CommonPartHeaderLeftOfTheFirstRow, k::CommonPartHeaderRightOfTheFirstRow},
                                     {k::CommonPartHeaderLeftOfTheSecondRow, k::CommonPartHeaderRightOfTheSecondRow},
                                     {k::CommonPartHeaderLeftOfTheThirdRow, k::CommonPartHeaderRightOfTheThirdRow}};
  // Print leaves the line open and PrintLine ends it, so the two texts of a row stand side by
  // side, at columns 6 and 70.
  for (const auto& row : header) {
    bold(true);
    p.Print({Tab(6), unguarded.Label(row[0])});
    p.PrintLine({Tab(70), unguarded.Label(row[1])});
    bold(false);
  }
  p.PrintLine({Tab(5), kRule});
  p.PrintLine();
  p.SetFontSize(9);

  bold(true);
  p.PrintLine({Tab(6), unguarded.Label(k::CommonPartQuestionHeadingOfTheRawWaterSourceBold)});
  bold(false);
  // The first answers; the starred one is kept for the questionnaire's own rows.
  p.Print({Tab(9)});
  // The line stays open after the fourth answer, so that the starred one follows on it. `choice`
  // does not serve here because the text of the starred answer is also stored.
  for (const LabelKey& key : {k::CommonPartSourceAnswer1WellWater, k::CommonPartSourceAnswer2RiverOrLakeWater,
                              k::CommonPartSourceAnswer3TownWater, k::CommonPartSourceAnswer4SeaOrBrackishWater}) {
    p.Print({unguarded.Label(key), "  "});
    Box();
    p.Print({"   "});
  }
  // Stored without its star in the shared print job. Each questionnaire prints it again among its
  // quality rows, adding the star there, so this line has to run before those rows.
  env_.Job.CationTrainCode =
      unguarded.Label(k::CommonPartSourceAnswer5StarredPrintedAgainWithAFieldByEachQuestionnaire);
  p.Print({env_.Job.CationTrainCode + "*", "  "});
  Box();
  p.PrintLine({kSpecify});
  p.PrintLine();

  bold(true);
  p.Print({Tab(6), unguarded.Label(k::CommonPartQuestionHeadingOfTheWaterUseBold), "    "});
  bold(false);
  choice({k::CommonPartUseAnswer1, k::CommonPartUseAnswer2, k::CommonPartUseAnswer3, k::CommonPartUseAnswer4,
          k::CommonPartUseAnswer5Starred});
  p.PrintLine();

  bold(true);
  p.Print({Tab(6), unguarded.Label(k::CommonPartQuestionHeadingOfThePretreatmentBold), "   "});
  p.PrintLine({unguarded.Label(k::CommonPartBesideTheHeadingBold)});
  bold(false);
  p.PrintLine();
  p.Print({Tab(35)});
  choice({k::CommonPartPretreatmentAnswer1, k::CommonPartPretreatmentAnswer2,
          k::CommonPartPretreatmentAnswer3ActivatedCarbon, k::CommonPartPretreatmentAnswer4Starred});
  p.PrintLine();
  // Explains the star that the source row and `choice` put on their last answers, and so comes
  // after the last of these questions.
  p.PrintLine({Tab(8), "* " + unguarded.Label(k::CommonPartFootnoteToTheStarredAnswers)});
  p.PrintLine();
  bold(true);
  p.Print({Tab(6), unguarded.Label(k::CommonPartAnalysisHeadingBold), " "});
  p.PrintLine({unguarded.Label(k::CommonPartBesideTheAnalysisHeadingBold), " "});
  bold(false);
  p.PrintLine();

  // The concentration unit of the analysis: meq/l and five units of the file.
  bold(true);
  p.Print({Tab(8), unguarded.Label(k::CommonPartUnitChoiceBoldMeqLComesFirst), "   "});
  bold(false);
  // The first unit is a literal, so it takes no label from the file; the loop below reads the
  // other five.
  p.Print({"meq/l", " "});
  Box("[_]");
  constexpr LabelKey units[] = {k::CommonPartUnitChoice2, k::CommonPartUnitChoice3, k::CommonPartUnitChoice4,
                                k::CommonPartUnitChoice5, k::CommonPartUnitChoice6FrenchDegrees};
  // The bound is the number of units in the array above, and `i < 4` gives the last one a shorter
  // gap. A unit added to the array needs both numbers raised.
  for (int i = 0; i < 5; ++i) {
    p.Print({" ", unguarded.Label(units[i]), i < 4 ? "  " : " "});
    Box("[_]");
  }
  p.PrintLine();
  p.PrintLine();

  // The water analysis.
  bold(true);
  p.Print({Tab(20), unguarded.Label(k::CommonPartColumnHeadingOfTheCationsBold)});
  p.PrintLine({Tab(50), unguarded.Label(k::CommonPartColumnHeadingOfTheAnionsBold)});
  bold(false);
  // The analysis is a grid of label and field pairs: cations at columns 14 and 35, anions at 45
  // and 66, a third pair at 76 and 103 and a fourth near 114 and 124. The last pair of a row uses
  // PrintLine, the ones before it Print.
  p.Print({Tab(14), unguarded.Label(k::CommonPartAnalysisRow1Cation), Tab(35), kValue});
  p.PrintLine({Tab(45), unguarded.Label(k::CommonPartAnalysisRow1AnionBicarbonate), Tab(66), kValue});
  p.PrintLine();
  p.Print({Tab(14), unguarded.Label(k::CommonPartAnalysisRow2Cation), Tab(35), kValue});
  p.PrintLine({Tab(45), unguarded.Label(k::CommonPartAnalysisRow2Anion), Tab(66), kValue});
  p.PrintLine();
  // A row without a cation starts at column 45 and leaves the cation columns empty, as rows 7 and
  // 8 do too.
  p.Print({Tab(45), unguarded.Label(k::CommonPartAnalysisRow3Anion), Tab(66), kValue});
  p.Print({Tab(76), unguarded.Label(k::CommonPartAnalysisRow3ThirdPair), Tab(103), kValue});
  p.PrintLine({Tab(114), unguarded.Label(k::CommonPartAnalysisRow3FourthPairTemperature), Tab(124), kValue});
  p.PrintLine();
  p.Print({Tab(14), unguarded.Label(k::CommonPartAnalysisRow4Cation), Tab(35), kValue});
  p.Print({Tab(45), unguarded.Label(k::CommonPartAnalysisRow4Anion), Tab(66), kValue});
  p.Print({Tab(76), unguarded.Label(k::CommonPartAnalysisRow4ThirdPair), Tab(103), kValue});
  p.PrintLine({Tab(114), unguarded.Label(k::CommonPartAnalysisRow4FourthPairTurbidity), Tab(124), kValue});
  p.PrintLine();
  p.Print({Tab(14), unguarded.Label(k::CommonPartAnalysisRow5Cation), Tab(35), kValue});
  p.Print({Tab(45), unguarded.Label(k::CommonPartAnalysisRow5Anion), Tab(66), kValue});
  p.PrintLine({Tab(76), unguarded.Label(k::CommonPartAnalysisRow5ThirdPair), Tab(103), kValue});
  p.PrintLine();
  p.Print({Tab(14), unguarded.Label(k::CommonPartAnalysisRow6Cation), Tab(35), kValue});
  p.Print({Tab(45), unguarded.Label(k::CommonPartAnalysisRow6Anion), Tab(66), kValue});
  p.Print({Tab(76), unguarded.Label(k::CommonPartAnalysisRow6ThirdPair), Tab(103), kValue});
  // Read in both unit systems.
  const std::string organics = unguarded.Label(k::CommonPartAnalysisRow6FourthPairMetricUnitsUSUnitsPrintOrTOC);
  // US units print a literal instead, and the label read above is then dropped. Reading it inside
  // the condition would make the sequence of reads differ between the two unit systems.
  p.PrintLine({Tab(114), Metric() ? organics : std::string("or TOC"), Tab(124), kValue});
  p.PrintLine();
  p.Print({Tab(45), unguarded.Label(k::CommonPartAnalysisRow7Anion), Tab(66), kValue});
  p.PrintLine({Tab(76), unguarded.Label(k::CommonPartAnalysisRow7ThirdPair), Tab(103), kValue});
  p.PrintLine();
  p.Print({Tab(45), unguarded.Label(k::CommonPartAnalysisRow8Anion), Tab(66), kValue});
  p.Print({Tab(76), unguarded.Label(k::CommonPartAnalysisRow8ThirdPair), Tab(103), kValue});
  p.PrintLine({Tab(116), unguarded.Label(k::CommonPartAnalysisRow8FourthPairFreeChlorine), Tab(124), kValue});
  p.PrintLine();
  bold(true);
  p.Print({Tab(14), unguarded.Label(k::CommonPartAnalysisTotalsOfTheCationsBold)});
  bold(false);
  p.Print({Tab(35), kValue});
  bold(true);
  p.Print({Tab(45), unguarded.Label(k::CommonPartAnalysisTotalsOfTheAnionsBold)});
  bold(false);
  // The tab to column 76 is printed while the type is still 9 points, and the line stays open, so
  // the note in 8 points begins beside the totals.
  p.Print({Tab(66), kValue, Tab(76)});
  p.SetFontSize(8);
  p.Print({unguarded.Label(k::CommonPartNoteBesideTheTotalsFirstLineSmallPrint), " "});
  p.PrintLine({unguarded.Label(k::CommonPartNoteBesideTheTotalsSecondLineSmallPrint)});
  // The flow rows below, and the questionnaire's own rows after them, count on this return to 9
  // points.
  p.SetFontSize(9);
  p.PrintLine();

  // The flows.
  bold(true);
  p.PrintLine({Tab(6), unguarded.Label(k::CommonPartFlowHeadingBold)});
  bold(false);
  p.PrintLine();
  // Only the unit word depends on the unit system. It is a literal, so the same labels are read
  // either way.
  p.Print({Tab(10), unguarded.Label(k::CommonPartFlowRow1WithTheFlowUnit), " ", Metric() ? "m3/h : " : "gpm : ", " ",
           kFlowBlank});
  p.PrintLine({Tab(63), unguarded.Label(k::CommonPartFlowRow1Right), " ", kFlowBlank});
  p.PrintLine();
  p.Print({Tab(20), unguarded.Label(k::CommonPartFlowRow2Left), " ", kFlowBlank});
  p.PrintLine({Tab(60), unguarded.Label(k::CommonPartFlowRow2Right), " ", kFlowBlank});
}

// ---- new plant

void Questionnaires::PrintNewPlantForm() {
  namespace k = labels::print_new_form;
  ui::Printer& p = env_.Printer;
  try {
    // The opening and the search for the section can throw. Finish then closes the file and the
    // notice before the failure goes on to PrintQuestionnaire, which discards the document. The
    // rows after this block run in steps, so the Finish at the end is reached.
    Start(true, labels::print_form::CommonPartNewPlantQuestionnaireFirstTitleLine,
          labels::print_form::CommonPartNewPlantQuestionnaireSecondTitleLine, 0.15);
    // Moving to the section by its marker makes the rows below independent of how far the common
    // part got in the file.
    env_.File.Seek(env_.Job.LineBuffer, k::kMarker);
  } catch (...) {
    Finish();
    throw;
  }
  auto bold = [&](bool on) { p.SetFontBold(on); };
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.Print({Tab(6), labels_.Label(k::NewPlantQuestionBold), "  "});
    bold(false);
    constexpr LabelKey answers[] = {k::NewPlantRegenerationAnswer1, k::NewPlantRegenerationAnswer2,
                                    k::NewPlantRegenerationAnswer3, k::NewPlantRegenerationAnswer4};
    // The line stays open through the four answers; the gap is printed between them but not after
    // the last, and the PrintLine below the loop ends the row.
    for (int i = 0; i < 4; ++i) {
      p.Print({labels_.Label(answers[i]), "  "});
      Box();
      if (i < 3) p.Print({"  "});
    }
    p.PrintLine();
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.Print({Tab(6), labels_.Label(k::NewPlantBeforeTheAcidAndCausticFieldsBold)});
    bold(false);
    // The fixed column puts the fields in the same place for each language, as long as the label
    // before them ends short of it.
    p.PrintLine({Tab(60), kConcentrations});
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.Print({Tab(6), labels_.Label(k::NewPlantHeadingOfTheQualityRowsBold)});
    bold(false);
    p.Print({Tab(45), labels_.Label(k::NewPlantQualityRow1ConductivityBeforeTheUnitAndTheFieldAfterTheWBA), " ",
             "µS/cm", "  ", "After WBA : ", " ", kBlank});
    p.Print({Tab(90), labels_.Label(k::NewPlantQualityRow1FieldAfterTheSBA), " ", kBlank});
    p.PrintLine({Tab(113), labels_.Label(k::NewPlantQualityRow1FieldAfterTheMixedBed), " ", kBlank});
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.Print({Tab(45), labels_.Label(k::NewPlantQualityRow2)});
    p.Print({Tab(90), labels_.Label(k::NewPlantQualityRow2FieldAfterTheSBA), " ", kBlank});
    p.PrintLine({Tab(113), labels_.Label(k::NewPlantQualityRow2FieldAfterTheMixedBed), " ", kBlank});
  });
  Step([&] { p.PrintLine(); });
  // Uses the text that the common part stored in the job, so this row reads nothing from the file.
  Step([&] { p.PrintLine({Tab(45), env_.Job.CationTrainCode + "*", "  ", kLongBlank}); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.Print({Tab(6), labels_.Label(k::NewPlantTwoWayQuestionBold)});
    bold(false);
    // The tab after each answer gives its box a fixed column, so the boxes do not shift with the
    // length of the translated words.
    p.Print({Tab(60), labels_.Label(k::NewPlantTwoWayAnswer1), Tab(65)});
    Box();
    p.Print({Tab(81), labels_.Label(k::NewPlantTwoWayAnswer2), Tab(89)});
    Box();
    p.PrintLine();
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.PrintLine({Tab(6), labels_.Label(k::NewPlantClosingHeadingBold)});
    bold(false);
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    // The tab is printed before the size changes, so the small note starts from column 6 as set in
    // 9-point type.
    p.Print({Tab(6)});
    p.SetFontSize(8);
    p.PrintLine({labels_.Label(k::NewPlantNoteInSmallPrint)});
  });
  Finish();
}

// ---- existing plant: evaluation and retrofit

void Questionnaires::ExistingPlantFirstPage(bool retrofit) {
  ui::Printer& p = env_.Printer;
  // This choice, the header of vessel codes and one blank before "ft3" are all that differs
  // between the two forms here. The caller must already have moved the file to the section that
  // `retrofit` names.
  const FirstPageKeys& keys = retrofit ? kRetrofitFirstPage : kEvaluationFirstPage;
  auto bold = [&](bool on) { p.SetFontBold(on); };
  const bool metric = Metric();
  // Used for both the diameter and the depth, so US units ask for both in feet.
  const char* length = metric ? "mm" : "feet";
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.Print({Tab(6), labels_.Label(keys.Question)});
    bold(false);
    // The elements of a braced list are evaluated from left to right, so the three labels are read
    // in the order in which they are printed.
    p.PrintLine({Tab(42), labels_.Label(keys.Beside), " ", labels_.Label(keys.Field), " ", labels_.Label(keys.After)});
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.SetFontItalic(true);
    p.Print({Tab(8), labels_.Label(keys.Arrangement)});
    p.SetFontItalic(false);
    p.Print({Tab(44)});
    // The codes are printed in Arial whatever font the setup holds, because their gaps are set by
    // hand. The rows below go back to the report font.
    p.SetFontName("Arial");
    bold(true);
    p.PrintLine({retrofit ? kRetrofitHeader : kEvaluationHeader});
    bold(false);
    p.SetFontName(reportFont_);
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(8), labels_.Label(keys.Names), Tab(42), kVesselBlanks}); });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(8), labels_.Label(keys.Diameter), "     ", length, Tab(42), kVesselBlanks}); });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(8), labels_.Label(keys.Depth), "   ", length, Tab(42), kVesselBlanks}); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    // Both labels are read into variables first; inside the condition below, the unit would be
    // read with metric units only.
    const std::string volume = labels_.Label(keys.Volume);
    const std::string unit = labels_.Label(keys.VolumeUnit);  // read in both unit systems
    // The string conversion gives both branches of the condition one type.
    p.PrintLine({Tab(8), volume, "  ", metric ? unit : std::string(retrofit ? " ft3" : "ft3"), Tab(42), kVesselBlanks});
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.PrintLine({Tab(8), labels_.Label(keys.Year), " ", labels_.Label(keys.Filling), Tab(42), kVesselBlanks});
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    // The note is small italic type, but the page number on the same line is not, so size and
    // slope are put back before it is printed.
    p.SetFontSize(8);
    p.SetFontItalic(true);
    p.Print({Tab(8), labels_.Label(keys.Note)});
    p.SetFontSize(9);
    p.SetFontItalic(false);
    p.PrintLine({Tab(130), labels_.Label(keys.Page), p.Page()});
  });
  // A step of its own: the second page begins even when the line above was cut short.
  Step([&] { p.NewPage(); });
}

void Questionnaires::PrintPlantEvaluationForm() {
  namespace k = labels::print_evaluation_form;
  ui::Printer& p = env_.Printer;
  try {
    // This form prints no blank line before its titles and puts the logo at 0.1 cm, where the
    // other two pass a blank line and 0.15. The logo of its second page uses the same height.
    Start(false, labels::print_form::CommonPartEvaluationQuestionnaireFirstTitleLine,
          labels::print_form::CommonPartEvaluationQuestionnaireSecondTitleLine, 0.1);
    env_.File.Seek(env_.Job.LineBuffer, k::kMarker);
  } catch (...) {
    Finish();
    throw;
  }
  auto bold = [&](bool on) { p.SetFontBold(on); };
  const bool metric = Metric();
  // Prints the rest of page one and ends by starting page two; the steps below count on a new
  // page.
  ExistingPlantFirstPage(false);
  Step([&] {
    p.SetFontSize(9);
    p.PrintLine();
  });
  // Start painted the logo on the first page only, so the second page needs its own, before the
  // titles beside it.
  Logo(0.1);
  Step([&] {
    p.SetFontName(reportFont_);
    p.SetFontSize(14);
    p.SetFontBold(true);
    p.SetFontItalic(true);
    p.PrintLine({Tab(4), labels_.Label(k::EvaluationSecondPageFirstTitleLine)});
  });
  // Also ends the title look: what follows on this page counts on plain type, first at 10 points
  // and then at 9 below the rule.
  Step([&] {
    p.SetFontSize(14);
    bold(true);
    p.PrintLine({Tab(4), labels_.Label(k::EvaluationSecondPageSecondTitleLine)});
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
    p.PrintLine({Tab(6), labels_.Label(k::EvaluationRegenerationQuestionBold)});
    bold(false);
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.Print({Tab(10)});
    const LabelKey answers[] = {k::EvaluationRegenerationAnswer1, k::EvaluationRegenerationAnswer2,
                                k::EvaluationRegenerationAnswer3, k::EvaluationRegenerationAnswer4};
    for (int i = 0; i < 4; ++i) {
      p.Print({labels_.Label(answers[i]), "  "});
      Box();
      if (i < 3) p.Print({"   "});
    }
    p.PrintLine();
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.Print({Tab(6), labels_.Label(k::EvaluationBeforeTheAcidAndCausticFieldsBold)});
    bold(false);
    p.PrintLine({Tab(58), kConcentrations});
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    // The mass unit stands on the first amount row only. The next two rows carry no unit of their
    // own, and the fourth row has the temperature.
    p.PrintLine({Tab(8), labels_.Label(k::EvaluationAmountRow1WithTheMassUnit), "  ", metric ? "kg 100%" : "Lbs 100%",
                 Tab(50), kAmounts});
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(8), labels_.Label(k::EvaluationAmountRow2), Tab(50), kAmounts}); });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(8), labels_.Label(k::EvaluationAmountRow3), Tab(50), kAmounts}); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.PrintLine({Tab(8), labels_.Label(k::EvaluationAmountRow4WithTheTemperatureUnit), "  ", metric ? "°C" : "°F",
                 Tab(50), kAmounts});
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    // The blank line is printed before bold goes off, in the same step, so it is left out together
    // with a heading that fails.
    bold(true);
    p.PrintLine({Tab(6), labels_.Label(k::EvaluationHeadingOfTheQualityRowsBold)});
    p.PrintLine();
    bold(false);
  });
  Step([&] {
    // One µS/cm equals one µmho/cm, so only the name of the unit changes and a figure written in
    // the field means the same in both systems.
    p.Print({Tab(20), labels_.Label(k::EvaluationQualityRow1BeforeTheUnitAndTheFieldAfterTheWBA), " ",
             metric ? "µS/cm" : "µmho/cm", "  ", "After WBA : ", " ", kBlank});
    p.Print({Tab(70), labels_.Label(k::EvaluationQualityRow1FieldAfterTheSBA), " ", kBlank});
    p.PrintLine({Tab(97), labels_.Label(k::EvaluationQualityRow1FieldAfterTheMixedBed), " ", kBlank});
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.Print({Tab(20), labels_.Label(k::EvaluationQualityRow2)});
    p.Print({Tab(70), labels_.Label(k::EvaluationQualityRow2FieldAfterTheSBA), " ", kBlank});
    p.PrintLine({Tab(97), labels_.Label(k::EvaluationQualityRow2FieldAfterTheMixedBed), " ", kBlank});
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(20), env_.Job.CationTrainCode + "*", "  ", kLongBlank}); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.Print({Tab(6), labels_.Label(k::EvaluationTwoWayQuestionBold)});
    bold(false);
    p.Print({Tab(56), labels_.Label(k::EvaluationTwoWayAnswer1), Tab(61)});
    Box();
    p.Print({Tab(73), labels_.Label(k::EvaluationTwoWayAnswer2), Tab(80)});
    Box();
    p.PrintLine();
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.PrintLine({Tab(6), labels_.Label(k::EvaluationClosingHeadingBoldRoomForAnswersFollows)});
    bold(false);
  });
  // Counts in the job's shared Index, which runs from 1 to 20 and is left at 21. Each line is its
  // own step, so one that fails costs only itself.
  for (env_.Job.Index = 1; env_.Job.Index <= kRemarkLines; ++env_.Job.Index) Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(130), labels_.Label(k::EvaluationWordBeforeThePageNumberSecondPage), p.Page()}); });
  // Closes the file and the notice only; the document stays open for PrintQuestionnaire, which
  // ends it.
  Finish();
}

void Questionnaires::PrintPlantRetrofitForm() {
  namespace k = labels::print_retrofit_form;
  ui::Printer& p = env_.Printer;
  try {
    // The same order as in the evaluation form: the opening, the section marker, the shared first
    // page, then this form's own second page.
    Start(true, labels::print_form::CommonPartRetrofitQuestionnaireFirstTitleLine,
          labels::print_form::CommonPartRetrofitQuestionnaireSecondTitleLine, 0.15);
    env_.File.Seek(env_.Job.LineBuffer, k::kMarker);
  } catch (...) {
    Finish();
    throw;
  }
  auto bold = [&](bool on) { p.SetFontBold(on); };
  const bool metric = Metric();
  // Must be called with true here, as the file now stands in the retrofit section and the other
  // keys belong to the evaluation's.
  ExistingPlantFirstPage(true);
  Step([&] {
    p.SetFontSize(9);
    p.PrintLine();
  });
  // The height repeats the 0.15 cm given to Start, so the logo sits alike on both pages.
  Logo(0.15);
  Step([&] {
    p.SetFontName(reportFont_);
    p.SetFontSize(14);
    p.SetFontBold(true);
    p.SetFontItalic(true);
    p.PrintLine({Tab(4), labels_.Label(k::RetrofitSecondPageFirstTitleLine)});
  });
  Step([&] {
    p.SetFontSize(14);
    bold(true);
    p.PrintLine({Tab(4), labels_.Label(k::RetrofitSecondPageSecondTitleLine)});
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
    p.PrintLine({Tab(6), labels_.Label(k::RetrofitAimQuestionBold)});
    bold(false);
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.Print({Tab(10)});
    const LabelKey answers[] = {k::RetrofitAimAnswer1, k::RetrofitAimAnswer2, k::RetrofitAimAnswer3,
                                k::RetrofitAimAnswer4};
    // Asks for the aim of the retrofit where the evaluation form asks about regeneration; the
    // layout of the four answers is the same.
    for (int i = 0; i < 4; ++i) {
      p.Print({labels_.Label(answers[i]), "  "});
      Box();
      if (i < 3) p.Print({"   "});
    }
    p.PrintLine();
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.Print({Tab(6), labels_.Label(k::RetrofitBeforeTheAcidAndCausticFieldsBold)});
    bold(false);
    // Only the concentrations are asked for here; the amount rows of the evaluation form have no
    // counterpart.
    p.PrintLine({Tab(56), kConcentrations});
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.PrintLine({Tab(6), labels_.Label(k::RetrofitHeadingOfTheQualityRowsBold)});
    p.PrintLine();
    bold(false);
  });
  Step([&] {
    p.Print({Tab(20), labels_.Label(k::RetrofitQualityRow1BeforeTheUnitAndTheFieldAfterTheWBA), " ",
             metric ? "µS/cm" : "µmho/cm", "  ", "After WBA : ", " ", kBlank});
    p.Print({Tab(70), labels_.Label(k::RetrofitQualityRow1FieldAfterTheSBA), " ", kBlank});
    p.PrintLine({Tab(97), labels_.Label(k::RetrofitQualityRow1FieldAfterTheMixedBed), " ", kBlank});
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    p.Print({Tab(20), labels_.Label(k::RetrofitQualityRow2)});
    p.Print({Tab(70), labels_.Label(k::RetrofitQualityRow2FieldAfterTheSBA), " ", kBlank});
    p.PrintLine({Tab(97), labels_.Label(k::RetrofitQualityRow2FieldAfterTheMixedBed), " ", kBlank});
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(20), env_.Job.CationTrainCode + "*", "  ", kLongBlank}); });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.Print({Tab(6), labels_.Label(k::RetrofitTwoWayQuestionBold)});
    bold(false);
    p.Print({Tab(56), labels_.Label(k::RetrofitTwoWayAnswer1), Tab(61)});
    Box();
    p.Print({Tab(76), labels_.Label(k::RetrofitTwoWayAnswer2), Tab(82)});
    Box();
    p.PrintLine();
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.PrintLine({Tab(6), labels_.Label(k::RetrofitThreeWayQuestionBold)});
    bold(false);
  });
  Step([&] { p.PrintLine(); });
  Step([&] {
    // Three answers share one line, with their boxes at columns 43, 75 and 115. A longer label has
    // to end before the column of its box.
    p.Print({Tab(20), labels_.Label(k::RetrofitThreeWayAnswer1), Tab(43)});
    Box();
    p.Print({Tab(53), labels_.Label(k::RetrofitThreeWayAnswer2), Tab(75)});
    Box();
    p.Print({Tab(84), labels_.Label(k::RetrofitThreeWayAnswer3), Tab(115)});
    Box();
    p.PrintLine();
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine(); });
  Step([&] {
    bold(true);
    p.PrintLine({Tab(6), labels_.Label(k::RetrofitClosingHeadingBoldRoomForAnswersFollows)});
    bold(false);
  });
  // The same count of lines as in the evaluation form, so a change to the constant moves the page
  // number on both.
  for (env_.Job.Index = 1; env_.Job.Index <= kRemarkLines; ++env_.Job.Index) Step([&] { p.PrintLine(); });
  Step([&] { p.PrintLine({Tab(130), labels_.Label(k::RetrofitWordBeforeThePageNumberSecondPage), p.Page()}); });
  Finish();
}

}  // namespace plz::printing
