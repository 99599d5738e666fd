/*
 * Prints a one-page summary of a plant design: a heading, a table and a closing block. In most
 * table rows the feed water stands at the left, the exchanger columns in the middle and the
 * polishing columns at the right. The page is built strictly in order, because a printed line is
 * often begun by one step, or even one method, and ended by a later one, and font, colour and
 * print position carry over in the same way. Cell texts travel as small deferred readers, so the
 * results are looked up inside the guarded step that prints them and a failing cell costs only
 * itself. The column shifts are kept in the shared print job and must be set before the first row.
 */
#include "printing/ShortReport.h"

#include <ctime>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "printing/PrintLabels.h"
#include "printing/PrintedRules.h"
#include "printing/TextEnds.h"
#include "printing/TrainCodes.h"
#include "resins/CationResinModel.h"
#include "resins/MixedBedResinModel.h"
#include "resins/ReadyMixedBedResinModel.h"
#include "resins/ScavengerResinModel.h"
#include "resins/UpwMixedBedResinModel.h"
#include "results/ShownResults.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace plz::printing {

namespace {

using ui::Tab;

namespace simple_result = labels::print_simple_result;
namespace prow = results::polish_row;
namespace pcol = results::polish_col;
namespace drow = results::design_row;
namespace srow = results::size_row;
// The performance and the mechanical results share their column order.
static_assert(results::size_col::Wac == results::column::Wac &&
              results::size_col::WacSac == results::column::CationPair &&
              results::size_col::Sac == results::column::Sac && results::size_col::Wba == results::column::Wba &&
              results::size_col::WbaSba == results::column::AnionPair &&
              results::size_col::Sba == results::column::Sba &&
              results::size_col::SecondWba == results::column::SecondWba &&
              results::size_col::Scavenger == results::column::Scavenger);
constexpr const char* kBrand = "Tarvon";

// In UTF-8 a byte of the form 10xxxxxx continues a character, and the mask keeps just the two top
// bits. The degree sign is C2 B0: B0 masks to 80 and is a continuation, C2 masks to C0 and starts
// a character.
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The first n characters of a UTF-8 text.
std::string FirstChars(const std::string& text, std::size_t n) {
  // i counts bytes while chars counts characters. Each round steps over one lead byte and the
  // continuation bytes behind it, so the cut never falls inside a character: the first 2
  // characters of "m³/h" are 3 bytes. A text shorter than n comes back whole, and an empty one
  // stays empty.
  std::size_t i = 0;
  for (std::size_t chars = 0; i < text.size() && chars < n; ++chars) {
    ++i;
    while (i < text.size() && Continuation(static_cast<unsigned char>(text[i]))) ++i;
  }
  return text.substr(0, i);
}

// n must not be negative: the cast would turn it into a huge length and the string constructor
// would throw.
std::string Underscores(int n) { return std::string(static_cast<std::size_t>(n), '_'); }

}  // namespace

// A selected font is kept if its name begins with Arial in any letter case, so "Arial Narrow"
// survives. Any other choice, an empty one included, is replaced by an Arial that depends on the
// language: "Times" gives "Arial CE" for Polish and plain "Arial" for a language not named here.
std::string ShortReportFont(const std::string& selected, const std::string& language) {
  const std::string upper = core::UpperText(language);
  if (core::UpperText(selected).substr(0, 5) == "ARIAL") return selected;
  if (upper == "RUSSIAN") return "Arial Cyr";
  if (upper == "POLISH") return "Arial CE";
  return "Arial";
}

// env is moved from here, so the label reader and the reference reader are built from the member
// env_ and not from the parameter. Members are initialised in the order of their declaration,
// which is why env_ has to be declared before both of them.
ShortReport::ShortReport(ReportEnv env, const design::ResinSlots& slots)
    : env_(std::move(env)), labels_(env_.File, env_.Job, env_.Skips), slots_(slots), references_(env_) {}

// ---- helpers

void ShortReport::Step(const std::function<void()>& statement) { core::SkipOnFailure(env_.Skips, statement); }

bool ShortReport::Metric() const { return core::IsSet(env_.State.UnitSystem.Metric); }

// Numbers are formatted with the decimal separator of the run state, so the figures printed
// through here agree with each other whatever the machine's own locale is.
std::string ShortReport::Fmt(double value, std::string_view pattern) const {
  return core::Format(value, pattern, core::SeparatorsFor(env_.State.RunState.DecimalSeparator));
}

// Lets the size of the value choose the pattern; used where a fixed number of decimals would not
// suit both small and large concentrations.
std::string ShortReport::ByMagnitude(double value) const { return Fmt(value, core::ChooseFormatByMagnitude(value)); }

void ShortReport::Blue() { env_.Printer.SetForeColor(kBlue); }
void ShortReport::TextColour() { env_.Printer.SetForeColor(ui::sys::ButtonText); }

// Makes room for the optional columns. A second WBA in front of a layered bed moves the anion
// columns 16 places to the right, and a placed scavenger moves everything from the WAC column on
// by 16. Both shifts are zeroed first, so that a value left in the job from an earlier layout
// cannot linger.
void ShortReport::SetShifts() {
  const core::PlantConfig& c = env_.State.PlantConfig;
  env_.Job.ColumnShift = 0;
  if (c.AnionLayout == core::anion_layout::WbaThenLayered) env_.Job.ColumnShift = 16;
  env_.Job.ScavengerShift = 0;
  if (core::scavenger::IsPlaced(c.ScavengerPos)) env_.Job.ScavengerShift = 16;
}

// Returns a reader, not a text: the sheet is looked up when PrintCells or polishAt calls it, which
// is inside their guarded step. Row and column are captured by value, but the report itself by
// pointer, so a reader must not outlive the report.
ShortReport::Source ShortReport::Design(int row, int col) const {
  return [this, row, col] { return results::ShownResults(env_.Book).Design()(row, col); };
}
// Unlike Design(), this reads at once. Callers that want a failure confined to one unit have to
// call it inside a step, as the unit lambdas of the rows do.
std::string ShortReport::DesignUnit(int row) const { return results::ShownResults(env_.Book).Design().Units[row]; }
std::string ShortReport::DesignCellText(int row, int col) const {
  return results::ShownResults(env_.Book).Design()(row, col);
}
ShortReport::Source ShortReport::Mechanical(int row, int col) const {
  return [this, row, col] { return results::ShownResults(env_.Book).Mechanical()(row, col); };
}
ShortReport::Source ShortReport::Polish(int row, int col) const {
  return [this, row, col] { return PolishText(row, col); };
}
std::string ShortReport::PolishText(int row, int col) const {
  return results::ShownResults(env_.Book).PolishResults()(row, col);
}

// Builds the eight slots of a table row in their printed order: scavenger, WAC, cation pair, SAC,
// second WBA, WBA, anion pair, SBA. The member pointer chooses the sheet, Design or Mechanical.
// Slots not wanted stay empty functions, which PrintCells passes over; callers also use such a gap
// to put in a text of their own, as the regenerant rows do with slot 0. Nothing is read from the
// sheet yet.
ShortReport::Row ShortReport::Cells(Source (ShortReport::*source)(int, int) const, int sheetRow, Beside beside,
                                    bool pairs) const {
  namespace col = results::column;
  Row row;
  if (beside == Beside::Both) row[0] = (this->*source)(sheetRow, col::Scavenger);
  row[1] = (this->*source)(sheetRow, col::Wac);
  if (pairs) row[2] = (this->*source)(sheetRow, col::CationPair);
  row[3] = (this->*source)(sheetRow, col::Sac);
  if (beside != Beside::None) row[4] = (this->*source)(sheetRow, col::SecondWba);
  row[5] = (this->*source)(sheetRow, col::Wba);
  if (pairs) row[6] = (this->*source)(sheetRow, col::AnionPair);
  row[7] = (this->*source)(sheetRow, col::Sba);
  return row;
}

// Prints the filled slots of a row and leaves the line open, so that the polishing cells can
// follow on it. The caller has to end the line or rely on the next tab back to column 5.
void ShortReport::PrintCells(const Row& row, bool bold) {
  const int a = A();
  const int s = S();
  // Print columns of the eight slots. With a = 0 and s = 0 they are 77, 77, 85, 93, 112, 112, 122
  // and 130; with a = 16 the last three become 128, 138 and 146. The closing block repeats these
  // positions by hand, so a change here has to be made there too.
  const std::array<int, 8> columns = {77, 77 + s, 85 + s, 93 + s, 112 + s, 112 + a + s, 122 + a + s, 130 + a + s};
  for (std::size_t k = 0; k < row.size(); ++k) {
    if (!row[k]) continue;
    // With s = 0 the scavenger and the WAC share column 77, so a scavenger text must not be
    // printed unless a scavenger is placed, even if the slot holds a reader.
    if (k == 0 && !core::scavenger::IsPlaced(env_.State.PlantConfig.ScavengerPos)) continue;
    // With a = 0 the second WBA would fall on the column of the WBA itself, here 112 + s.
    if (k == 4 && a == 0) continue;
    // One step for each cell: if a lookup fails, the cells to its right are still printed, and at
    // their own columns, because each sets its own tab.
    Step([&] {
      ui::Printer& p = env_.Printer;
      if (bold) p.SetFontBold(false);
      p.Print({Tab(columns[k])});
      // The text is fetched before bold is switched on. If the lookup throws, the step ends with
      // bold still off and the following cells are not affected.
      const std::string text = row[k]();
      if (bold) p.SetFontBold(true);
      p.Print({text});
      if (bold) p.SetFontBold(false);
    });
  }
}

// A member of the polishing model, whatever family the slot holds; a member the model does not
// have fails its statement.
std::string ShortReport::PolishMember(const char* member) const {
  // The model family is found by trying one type after the other. A family that matches but lacks
  // the asked name leaves the chain and reaches the throw at the end: "NameCationMB" asked of a
  // cation resin, for instance. An empty slot throws its own error. Both are meant to be called
  // inside a step, which then drops just that cell.
  const design::ResinSlot& slot = slots_.Polishing;
  const std::string name = member;
  if (const auto* mb = slot.As<resins::MixedBedResinModel>()) {
    if (name == "GradeResin") return mb->GradeResin;
    if (name == "NameCationMB") return mb->NameCationMB;
    if (name == "NameAnionMB") return mb->NameAnionMB;
  } else if (const auto* ready = slot.As<resins::ReadyMixedBedResinModel>()) {
    if (name == "GradeResin") return ready->GradeResin;
    if (name == "NameResin") return ready->NameResin;
  } else if (const auto* upw = slot.As<resins::UpwMixedBedResinModel>()) {
    if (name == "GradeResin") return upw->GradeResin;
    if (name == "NameResin") return upw->NameResin;
  } else if (const auto* cation = slot.As<resins::CationResinModel>()) {
    if (name == "GradeResin") return cation->GradeResin;
    if (name == "NameResin") return cation->NameResin;
  } else if (slot.Empty()) {
    throw core::CalcError("Object variable not set: the polishing resin slot is empty");
  }
  throw core::CalcError("Object doesn't support this property or method: " + name);
}

// Any name other than "GradeResin" yields the resin name; the callers pass only these two. The
// conversion to std::string makes the comparison one of texts and not of pointers.
std::string ShortReport::ScavengerMember(const char* member) const {
  const resins::ScavengerResinModel& model = slots_.Scavenger.Get<resins::ScavengerResinModel>();
  return std::string(member) == "GradeResin" ? model.GradeResin : model.NameResin;
}

// ---- the page

void ShortReport::PrintShortResultPage() {
  // StartUp has to come first, since it sets the column shifts, the feed factor, the font and the
  // position in the label file that the other parts build on.
  StartUp();
  Heading();
  ResinRows();
  RegenerationRows();
  VesselRows();
  // The closing block is guarded as a whole. Its own statements are not, so a failure in it gives
  // up the remainder of the block but does not leave this method.
  Step([&] { PrintShortResultQuality(); });
}

void ShortReport::StartUp() {
  ui::Printer& p = env_.Printer;
  SetShifts();
  // Used by VesselRows to convert the total anions for non-metric reports. 50 / 2.92 is about
  // 17.12, so a total of 10 is printed as about 171; in metric units the factor of 1 leaves the
  // value as it is.
  feedFactor_ = Metric() ? 1.0 : 50 / 2.92;
  Step([&] {
    const PrintSettings settings = env_.Settings();
    p.SetFontName(ShortReportFont(settings.Font, settings.Language));
  });
  // The label reader works on this same file and job, so the file is moved to the report's marker
  // before Heading asks for the first label.
  Step([&] { env_.File.Seek(env_.Job.LineBuffer, simple_result::kMarker); });
  Step([&] { p.SetPrintQuality(ui::kHighPrintQuality); });
  Step([&] { p.PrintLine(); });
  // The logo's position is given in centimetres, the text that follows is laid out in twips. The
  // three steps are separate on purpose: if the logo cannot be painted, the scale is still set
  // back, and the rest of the page keeps its layout.
  Step([&] { p.SetScaleMode(ui::scale::Centimetres); });
  Step([&] { PaintReportLogo(p, env_.Settings(), 20.0, 0.0); });
  Step([&] { p.SetScaleMode(ui::scale::Twips); });
}

std::string ShortReport::TrainText() {
  const core::PlantConfig& c = env_.State.PlantConfig;
  PrintJob& job = env_.Job;
  // Fills the train codes in the job from the layouts. It has to run before the switch, because
  // cation and anion below are references to the fields it fills.
  BuildTrainCodes(job, c.CationLayout, c.AnionLayout, c.PolishLayout, c.ScavengerPos);
  const std::string& cation = job.CationTrainCode;
  const std::string& anion = job.AnionTrainCode;
  std::string text;
  switch (env_.State.PlantInput.DegasifierPos) {
    // The degasifier stands inside the cation group here, between WAC and SAC, so the ready cation
    // code cannot be used and the group is spelled out, with the scavenger between degasifier and
    // SAC if it is placed behind the WAC.
    case core::degasifier::BeforeSac:
      text = (c.ScavengerPos == core::scavenger::BehindWac ? "[WAC]-[Deg]-[Scavenger]-[SAC]-" : "[WAC]-[Deg]-[SAC]-") +
             anion;
      break;
    case core::degasifier::BeforeWba: text = cation + "-[Deg]-" + anion; break;
    // Here the degasifier splits the anion group, so that group is spelled out instead. With a
    // cation code of "[SAC]" and a layout that has both a WBA and a strong column the text becomes
    // "[SAC]-[WBA]-[Deg]-[SBA]"; with the SBA layout the WBA part drops out and it is
    // "[SAC]-[Deg]-[SBA]".
    case core::degasifier::BeforeSba:
      text = cation;
      if (c.AnionLayout != core::anion_layout::Sba) text += "-[WBA]";
      text += "-[Deg]-";
      if (core::layout::HasStrongColumn(c.AnionLayout)) text += "[SBA]";
      break;
    default: text = cation + "-" + anion; break;
  }
  // Added after the switch, so that a scavenger in front precedes the train whichever case built
  // it. The polishing code then follows at the end, set off by blanks around its dash.
  if (c.ScavengerPos == core::scavenger::InFront) text = "[Scavenger]-" + text;
  if (core::layout::HasStage(c.PolishLayout)) text += " - " + job.PolishTrainCode;
  return text;
}

// The steps depend on each other through the printer: many set a font that the next one prints in,
// or leave bold on for the value to come and let a later step switch it off. They can be skipped
// one by one on failure, but not reordered.
void ShortReport::Heading() {
  ui::Printer& p = env_.Printer;
  auto trim = [](const std::string& text) { return core::TrimText(text); };
  // Line 2 and 3: the title.
  Step([&] { p.Print({Tab(5)}); });
  Step([&] {
    p.SetFontSize(16);
    p.SetFontBold(true);
    p.SetFontItalic(true);
    Blue();
  });
  const std::string l1 = labels_.Label(simple_result::ShortReportLine1TitleFirstLine16Points);
  Step([&] { p.PrintLine({l1}); });
  Step([&] {
    p.SetFontSize(20);
    p.SetFontBold(true);
  });
  Step([&] { p.Print({Tab(3)}); });
  const std::string l2 = labels_.Label(simple_result::ShortReportLine2TitleSecondLine20Points);
  Step([&] { p.PrintLine({l2}); });
  Step([&] {
    TextColour();
    p.SetFontBold(false);
    p.SetFontItalic(false);
    p.SetFontSize(9);
  });
  Step([&] { p.PrintLine(); });
  // Line 5: the banner.
  Step([&] { Blue(); });
  Step([&] { p.Print({Tab(5)}); });
  Step([&] {
    p.SetFontSize(12);
    p.SetFontBold(true);
    p.SetFontItalic(true);
  });
  // The banner is one single line: 5 underscores, the first caption, 42 underscores, the second
  // caption and 50 more. Only the last piece ends the line, so the pieces before it must use
  // Print.
  Step([&] { p.Print({Underscores(5)}); });
  const std::string l3 = labels_.Label(simple_result::ShortReportLine3BannerAboveTheReferences);
  Step([&] { p.Print({l3}); });
  Step([&] { p.Print({Underscores(42)}); });
  const std::string l4 = labels_.Label(simple_result::ShortReportLine4BannerAboveTheAddressee);
  Step([&] { p.Print({l4}); });
  Step([&] { p.PrintLine({Underscores(50)}); });
  Step([&] {
    TextColour();
    p.SetFontBold(false);
    p.SetFontItalic(false);
  });
  Step([&] { p.PrintLine(); });
  Step([&] { p.SetFontSize(9); });
  // Lines 7 to 9: the references and the addressee. They are read as the engineer left them,
  // without loading or closing the reference window.
  const std::string l5 = labels_.Label(simple_result::ShortReportLine5EngineeringCompanyAddressReferences);
  Step([&] { p.Print({Tab(5), l5, Tab(36)}); });
  // Declared outside the step, so that the lines below can still be printed if the reading fails;
  // they then show the values the structure was constructed with.
  ReferenceValues r;
  Step([&] { r = references_.ReadReferences(); });
  Step([&] {
    p.SetFontBold(true);
    p.Print({trim(r.Text[1]), " - ", trim(r.Text[2]), Tab(75), trim(r.Text[3])});
    p.SetFontBold(false);
  });
  const std::string l6 = labels_.Label(simple_result::ShortReportLine6TheDesignsAddressee);
  Step([&] {
    p.Print({Tab(107)});
    p.SetFontBold(true);
    p.Print({l6});
    p.SetFontBold(false);
    p.Print({Tab(131)});
    p.SetFontBold(true);
  });
  // The addressee is the engineering company or the plant user, whose names are also printed under
  // their own labels. It comes out bold, because the step before left bold on. If neither is
  // chosen nothing is printed and the line stays open; the tab to column 5 of the next label then
  // moves on to the next line.
  Step([&] {
    if (r.Engineering) {
      p.PrintLine({trim(r.Text[1])});
    } else if (r.PlantUser) {
      p.PrintLine({trim(r.Text[4])});
    }
  });
  const std::string l7 = labels_.Label(simple_result::ShortReportLine7PlantUserAndLocation);
  Step([&] {
    p.SetFontBold(false);
    p.Print({Tab(5), l7, Tab(36)});
    p.SetFontBold(true);
    p.PrintLine({trim(r.Text[4]), " - ", trim(r.Text[5])});
  });
  const std::string l9 = labels_.Label(simple_result::ShortReportLine9CourtesyTitleAndNameOfThePersonTheDesignGoesTo);
  Step([&] {
    p.SetFontBold(false);
    p.Print({Tab(107), l9, Tab(131)});
    p.SetFontBold(true);
    p.PrintLine({trim(r.Courtesy), " ", trim(r.Text[6])});
  });
  // Line 10: date and preparer; line 11: how to reach the designer.
  const PrintSettings settings = env_.Settings ? env_.Settings() : PrintSettings{};
  const std::string l10 = labels_.Label(simple_result::ShortReportLine10TodaysDate);
  Step([&] {
    // A supplied date wins; without one the local date of the machine is printed.
    const core::Date today = env_.Today ? env_.Today() : core::LocalDateTime(std::time(nullptr)).date;
    p.SetFontBold(false);
    p.Print({Tab(5), l10, "  ", core::FormatDate(today)});
  });
  const std::string l11 = labels_.Label(simple_result::ShortReportLine11WhoPreparedTheProject);
  Step([&] {
    // The preparer entered for the project goes before the one from the settings. Both are trimmed
    // first, so an entry of blanks counts as not filled in.
    const std::string prepared = trim(r.Text[0]).empty() ? trim(settings.DesignerReference[0]) : trim(r.Text[0]);
    p.Print({Tab(43), l11, "  ", prepared});
    p.SetFontBold(false);
  });
  const std::string l12 = labels_.Label(simple_result::ShortReportLine12HeadOfTheDesignersContactLine);
  Step([&] {
    p.Print({Tab(5), l12});
    p.SetFontSize(9);
    p.SetFontItalic(false);
    p.SetFontBold(false);
    // Leaves the printer at column 75 in 8 point italics for the telephone label of the next step;
    // the size goes back to 9 after the number.
    p.Print({Tab(75)});
    p.SetFontItalic(true);
    p.SetFontSize(8);
  });
  const std::string l13 = labels_.Label(simple_result::ShortReportLine13BeforeTheDesignersTelephoneNumber8Points);
  Step([&] {
    p.Print({l13, "  "});
    p.SetFontBold(true);
    p.Print({trim(settings.DesignerReference[8]), std::string(6, ' ')});
    p.SetFontBold(false);
    p.SetFontSize(9);
  });
  const std::string l14 = labels_.Label(simple_result::ShortReportLine14BeforeTheDesignersEMailAddress);
  Step([&] {
    p.Print({l14, "   "});
    p.SetFontBold(true);
    p.PrintLine({trim(settings.DesignerReference[3])});
  });
  Step([&] {
    p.SetFontBold(false);
    p.SetFontItalic(false);
    p.PrintLine();
  });
  // Line 13: the project file and the design's kind.
  Step([&] { p.Print({Tab(5)}); });
  Step([&] {
    p.SetFontSize(8);
    p.SetFontItalic(true);
  });
  const std::string l15 = labels_.Label(simple_result::ShortReportLine15ProjectFileReferenceAndDesignKind8Points);
  Step([&] {
    // Both sources are optional, and a missing one prints as an empty text so that the design kind
    // still appears.
    const std::string file = trim(env_.ProjectFile ? env_.ProjectFile() : "");
    const std::string reference = trim(env_.ProjectReference ? env_.ProjectReference() : "");
    p.Print({l15, file, "  ", reference, "  "});
    // Two of the kinds leave the line open and the others end it. Either way the rule lands on the
    // next line, because a tab to column 5 behind a longer text starts a new line, while on a
    // fresh line it simply moves there.
    switch (env_.State.RunState.DesignType) {
      case core::design_type::NewPlant: p.Print({"- NPD"}); break;
      case core::design_type::Evaluation: p.Print({"- EPE"}); break;
      case core::design_type::Retrofit: p.PrintLine({"- EPR"}); break;
      default: p.PrintLine({"- NPDc"}); break;
    }
  });
  // Lines 14 to 16: the rule and the table's heading line.
  Step([&] {
    p.Print({Tab(5)});
    Blue();
    p.PrintLine({Underscores(175)});
    TextColour();
  });
  Step([&] { p.PrintLine(); });
  const std::string l16 = labels_.Label(simple_result::ShortReportLine16FeedWaterHalfOfTheTableBeforeItsUnit);
  Step([&] {
    p.Print({Tab(5)});
    p.SetFontBold(true);
    p.SetFontItalic(true);
    p.Print({l16});
    p.SetFontBold(false);
    p.SetFontItalic(false);
    p.Print({"  ", Metric() ? "meq/l" : "ppm as CacO3", "   "});
  });
  const std::string l18 = labels_.Label(simple_result::ShortReportLine18DesignHalfOfTheTableBeforeTheTrain);
  Step([&] {
    p.Print({std::string(10, ' ')});
    p.SetFontBold(true);
    p.SetFontItalic(true);
    p.Print({l18, "  "});
    p.SetFontItalic(false);
    p.SetFontBold(false);
  });
  Step([&] { p.Print({TrainText()}); });
  // Only sets the stage: position, bold and italics are for the polishing heading, which ResinRows
  // prints as its first text and after which it switches both off.
  Step([&] {
    p.Print({Tab(PolishLeft())});
    p.SetFontBold(true);
    p.SetFontItalic(true);
  });
}

// The polishing heading, the resin names, volumes, flows and net throughputs, with the cations
// of the feed water.
void ShortReport::ResinRows() {
  ui::Printer& p = env_.Printer;
  const core::FeedWater& f = env_.State.FeedWater;
  const int polish = env_.State.PlantConfig.PolishLayout;
  // halves marks the layouts with two resins side by side, single the range of layouts in general.
  // The two tests may overlap, so the chains below ask for halves first; asked the other way
  // round, a two-resin layout inside the range would lose its right column.
  const bool halves = polish == core::polish_layout::MixedBed || polish == core::polish_layout::SacSba;
  const bool single = polish >= core::polish_layout::Wac && polish <= core::polish_layout::SacSbaAfterWba;
  const std::string l19 = labels_.Label(simple_result::ShortReportLine19HeadingOfThePolishingColumns);
  Step([&] { p.PrintLine({l19}); });
  Step([&] {
    p.SetFontItalic(false);
    p.SetFontBold(false);
  });
  auto left = [&](const std::string& label, double value) {
    Step([&] { p.Print({Tab(5), label}); });
    Step([&] { p.Print({Tab(29), Feed(value)}); });
  };
  auto label = [&](const std::string& text) { Step([&] { p.Print({Tab(36), text}); }); };
  // The cell is read before anything is printed. If that fails, neither the tab nor the line end
  // is sent, and the line is closed by the next row's tab to column 5.
  auto polishAt = [&](int column, const Source& cell, bool end) {
    Step([&] {
      const std::string text = cell();
      if (end) {
        p.PrintLine({Tab(column), text});
      } else {
        p.Print({Tab(column), text});
      }
    });
  };
  auto endLine = [&] { Step([&] { p.PrintLine(); }); };
  // The capture copies the string. That matters because the reader runs later, in PrintCells, when
  // a temporary such as the one made from kBrand is gone.
  auto text = [](const std::string& value) -> Source { return [value] { return value; }; };
  namespace dn = results::design_name;
  // The names of a line over the exchanger columns, the scavenger's own given.
  auto names = [this](int line, Source scavenger) -> Row {
    auto name = [this, line](int column) -> Source {
      return [this, line, column] {
        return results::ShownResults(env_.Book).Design().Names[results::DesignName(line, column)];
      };
    };
    return {std::move(scavenger), name(dn::Wac), {}, name(dn::Sac),
            name(dn::SecondWba),  name(dn::Wba), {}, name(dn::Sba)};
  };
  // Only the pointer is captured, so member has to be a string literal or something else that
  // lives as long as the reader.
  auto scavenger = [this](const char* member) -> Source { return [this, member] { return ScavengerMember(member); }; };
  auto polishMember = [this](const char* member) -> Source { return [this, member] { return PolishMember(member); }; };

  // The brand line: every design item bold.
  PrintCells(names(dn::Maker, text(kBrand)), true);
  if (halves) {
    // Ends at the next row's tab to column 5.
    for (int column : {PolishLeft(), PolishRight()}) {
      Step([&] {
        p.Print({Tab(column)});
        p.SetFontBold(true);
        p.Print({kBrand});
        p.SetFontBold(false);
      });
    }
  } else if (single) {
    Step([&] {
      p.Print({Tab(PolishLeft())});
      p.SetFontBold(true);
      p.PrintLine({kBrand});
      p.SetFontBold(false);
    });
  } else {
    endLine();
  }

  // The product line.
  const std::string l20 = labels_.Label(simple_result::ShortReportLine20FeedWaterCalcium);
  left(l20, f.Calcium);
  const std::string l21 = labels_.Label(simple_result::ShortReportLine21ResinProductLineRow);
  label(l21);
  PrintCells(names(dn::Grade, scavenger("GradeResin")));
  if (halves) {
    polishAt(PolishLeft(), polishMember("GradeResin"), false);
    polishAt(PolishRight(), polishMember("GradeResin"), true);
  } else if (single) {
    polishAt(PolishLeft(), polishMember("GradeResin"), true);
  } else {
    endLine();
  }

  // The grade.
  const std::string l22 = labels_.Label(simple_result::ShortReportLine22FeedWaterMagnesium);
  left(l22, f.Magnesium);
  const std::string l23 = labels_.Label(simple_result::ShortReportLine23ResinGradeRow);
  label(l23);
  PrintCells(names(dn::Name, scavenger("NameResin")));
  if (halves) {
    // A two-resin polisher has a cation and an anion name of its own, whereas the product line
    // above printed the same grade in both columns.
    polishAt(PolishLeft(), polishMember("NameCationMB"), false);
    polishAt(PolishRight(), polishMember("NameAnionMB"), true);
  } else if (single) {
    polishAt(PolishLeft(), polishMember("NameResin"), true);
  } else {
    endLine();
  }

  // The resin volume, as delivered.
  const std::string l24 = labels_.Label(simple_result::ShortReportLine24FeedWaterSodium);
  left(l24, f.Sodium);
  const std::string l25 = labels_.Label(simple_result::ShortReportLine25ResinVolumeRowFollowedByTheMark1);
  label(l25 + "(1)");
  const std::string l26 = labels_.Label(simple_result::ShortReportLine26ResinVolumeUnitMetricUnits);
  Step([&] { p.Print({Tab(65), Metric() ? l26 : std::string("ft3")}); });
  // No pair values here: a volume is printed for the single columns only, unlike the flow and the
  // throughputs below, which also have a figure for a pair.
  PrintCells(Cells(&ShortReport::Design, drow::Volume, Beside::Both, false));
  if (halves) {
    polishAt(PolishLeft(), Polish(prow::VolumePerVessel, pcol::Left), false);
    polishAt(PolishRight(), Polish(prow::VolumePerVessel, pcol::Right), true);
  } else if (single) {
    polishAt(PolishLeft(), Polish(prow::VolumePerVessel, pcol::Left), true);
  } else {
    endLine();
  }

  // The gross service flow.
  const std::string l27 = labels_.Label(simple_result::ShortReportLine27FeedWaterPotassium);
  left(l27, f.Potassium);
  const std::string l28 = labels_.Label(simple_result::ShortReportLine28ServiceFlowRow);
  label(l28);
  Step([&] { p.Print({Tab(65), Metric() ? "m3/h" : "gpm"}); });
  PrintCells(Cells(&ShortReport::Design, drow::GrossFlow, Beside::Both, true));
  if (halves) {
    // Both polishing resins carry the same flow, so one value is printed at the shared position
    // instead of one for each half.
    polishAt(PolishShared(), Polish(prow::FlowRate, pcol::MixedBed), true);
  } else if (single) {
    polishAt(PolishLeft(), Polish(prow::FlowRate, pcol::Left), true);
  } else {
    endLine();
  }

  // The net throughput per cycle.
  const std::string l29 = labels_.Label(simple_result::ShortReportLine29FeedWaterOtherCations);
  left(l29, f.OtherCations);
  const std::string l30 = labels_.Label(simple_result::ShortReportLine30NetThroughputRow);
  label(l30);
  Step([&] { p.Print({Tab(65), DesignUnit(results::design_row::NetThroughput)}); });
  PrintCells(Cells(&ShortReport::Design, drow::NetThroughput, Beside::Both, true));
  if (halves) {
    const Source shared = Polish(prow::NetThroughput, pcol::MixedBed);
    // The stored text is formatted again to group its thousands, so that 1234567 reads as
    // 1,234,567 where the comma is the grouping sign. Capturing by reference is good enough here,
    // because polishAt calls the reader before it returns.
    polishAt(
        PolishShared(),
        [&] {
          return core::FormatText(shared(), "#,###,##0", core::SeparatorsFor(env_.State.RunState.DecimalSeparator));
        },
        true);
  } else if (single) {
    polishAt(PolishLeft(), Polish(prow::NetThroughput, pcol::Left), true);
  } else {
    endLine();
  }
  // Starts the first line of RegenerationRows: its label for the total cations is printed there
  // without a tab of its own and takes the position and the bold from here.
  Step([&] {
    p.Print({Tab(5)});
    p.SetFontBold(true);
  });
}

// Throughputs, capacities and the regeneration, with the anions of the feed water.
void ShortReport::RegenerationRows() {
  ui::Printer& p = env_.Printer;
  const core::DesignState& s = env_.State;
  const core::FeedWater& f = s.FeedWater;
  const int polish = s.PlantConfig.PolishLayout;
  const int anion = s.PlantConfig.AnionLayout;
  const core::NumberSeparators seps = core::SeparatorsFor(s.RunState.DecimalSeparator);
  auto left = [&](const std::string& label, double value) {
    Step([&] { p.Print({Tab(5), label}); });
    Step([&] { p.Print({Tab(29), Feed(value)}); });
  };
  auto label = [&](const std::string& text) { Step([&] { p.Print({Tab(36), text}); }); };
  auto unit = [&](const std::function<std::string()>& text) { Step([&] { p.Print({Tab(65), text()}); }); };
  auto endLine = [&] { Step([&] { p.PrintLine(); }); };
  // The chemicals and their amounts of both polishing columns, or nothing without polishing.
  auto polishPair = [&](int row) {
    // A layout at or below None still needs its line ended. Otherwise the two halves are separate
    // steps, and the right one ends the line even if the left one failed.
    if (polish <= core::polish_layout::None) {
      endLine();
      return;
    }
    Step([&] { p.Print({Tab(PolishLeft()), PolishText(row, pcol::Left)}); });
    Step([&] { p.PrintLine({Tab(PolishRight()), PolishText(row, pcol::Right)}); });
  };

  // Gross throughput.
  const std::string l31 = labels_.Label(simple_result::ShortReportLine31FeedWaterTotalCationsBold);
  // Printed at the tab and in the bold that ResinRows left behind; bold goes off before the value.
  Step([&] { p.Print({l31}); });
  Step([&] { p.SetFontBold(false); });
  Step([&] { p.Print({Tab(29), Feed(f.TotalCations)}); });
  const std::string l32 = labels_.Label(simple_result::ShortReportLine32GrossThroughputRow);
  label(l32);
  // The unit starts at column 65 and the first cell at 77, so a long unit is cut to 8 characters.
  // The cut counts characters and not bytes, which keeps a sign such as ³ intact.
  unit([&] { return FirstChars(DesignUnit(results::design_row::GrossThroughput), 8); });
  PrintCells(Cells(&ShortReport::Design, drow::GrossThroughput, Beside::Both, true));
  if (polish == core::polish_layout::MixedBed || polish == core::polish_layout::SacSba) {
    Step([&] {
      p.PrintLine({Tab(PolishShared()),
                   core::FormatText(PolishText(prow::GrossThroughput, pcol::MixedBed), "#,###,##0", seps)});
    });
  } else if (polish >= core::polish_layout::Wac && polish <= core::polish_layout::SacSbaAfterWba) {
    Step([&] { p.PrintLine({Tab(PolishLeft()), PolishText(prow::GrossThroughput, pcol::Left)}); });
  } else {
    endLine();
  }

  // Operating capacity.
  const std::string l33 = labels_.Label(simple_result::ShortReportLine33OperatingCapacityRowFollowedByTheMark2);
  // There is no feed water value on this line, so it begins directly at the row label, and no
  // polishing value either, so it ends after the exchanger columns.
  label(l33 + " (2)");
  unit([&] { return DesignUnit(results::design_row::OperatingCapacity); });
  PrintCells(Cells(&ShortReport::Design, drow::OperatingCapacity, Beside::SecondWba, true));
  endLine();

  // Regenerant chemicals; the scavenger's brine with its caustic.
  const std::string l34 = labels_.Label(simple_result::ShortReportLine34FeedWaterChloride);
  left(l34, f.Chloride);
  const std::string l35 = labels_.Label(simple_result::ShortReportLine35RegenerantChemicalRow);
  label(l35);
  // Beside::SecondWba leaves slot 0 empty, and the scavenger's own text is put there before the
  // row is printed.
  Row chemicals = Cells(&ShortReport::Design, drow::Regenerant, Beside::SecondWba, false);
  chemicals[0] = [this] {
    const results::DesignSheet& design = results::ShownResults(env_.Book).Design();
    const std::string caustic = design.Cells[results::ScavengerNaohCell(results::design_row::Regenerant)];
    std::string text = design(results::design_row::Regenerant, results::column::Scavenger);
    // The caustic is added only if its cell holds something: "NaCl" and "NaOH" give "NaCl & NaOH",
    // while an empty caustic cell leaves "NaCl" without a dangling sign.
    if (!caustic.empty()) text += " & " + caustic;
    return text;
  };
  PrintCells(chemicals);
  polishPair(prow::RegenerantChemical);

  // Chemical amounts as 100 %.
  const std::string l36 = labels_.Label(simple_result::ShortReportLine36FeedWaterNitrate);
  left(l36, f.Nitrate);
  const std::string l37 = labels_.Label(simple_result::ShortReportLine37RegenerantAmountRow);
  label(l37);
  unit([&] { return DesignUnit(results::design_row::ChemicalAmount); });
  Row amounts = Cells(&ShortReport::Design, drow::ChemicalAmount, Beside::None, true);
  // As in the row above, but the caustic amount is trimmed, so that padding in the cell does not
  // widen the gap: "120" and "  15" become "120 & 15". The row is built without a second WBA
  // amount.
  amounts[0] = [this] {
    const results::DesignSheet& design = results::ShownResults(env_.Book).Design();
    const std::string caustic = design.Cells[results::ScavengerNaohCell(results::design_row::ChemicalAmount)];
    std::string text = design(results::design_row::ChemicalAmount, results::column::Scavenger);
    if (!caustic.empty()) text += " & " + core::TrimText(caustic);
    return text;
  };
  PrintCells(amounts);
  polishPair(prow::RegenerantAmount);

  // Regenerant temperature of the anion side; the line ends at the next tab to column 5.
  const std::string l38 = labels_.Label(simple_result::ShortReportLine38FeedWaterSulfate);
  left(l38, f.Sulfate);
  const std::string l39 = labels_.Label(simple_result::ShortReportLine39RegenerantTemperatureRowAnionSide);
  label(l39);
  unit([&] { return std::string(Metric() ? "°C" : "°F"); });
  const double temperature = Metric() ? s.RegenInput.RegenTempC : s.RegenInput.RegenTempF;
  // The temperature is no sheet cell, so it is placed by hand at the columns PrintCells uses for
  // the anion pair and the SBA. The first is filled for a layout that is a train, the second from
  // the Sba layout upwards; otherwise just the tab is sent.
  Step([&] {
    p.Print({Tab(122 + A() + S())});
    if (core::layout::IsTrain(anion)) p.Print({Fmt(temperature, "##0")});
  });
  Step([&] {
    p.Print({Tab(130 + A() + S())});
    if (anion >= core::anion_layout::Sba) p.Print({Fmt(temperature, "##0")});
  });

  // Ratio to stoichiometry.
  const std::string l40 = labels_.Label(simple_result::ShortReportLine40FeedWaterChlorideNitrateSulfateAndOtherAnions);
  // The four anions are added in their stored unit and converted once, as a sum.
  left(l40, f.Nitrate + f.Chloride + f.Sulfate + f.OtherAnions);
  const std::string l41 = labels_.Label(simple_result::ShortReportLine41RatioToStoichiometryRow);
  label(l41);
  unit([] { return std::string("%"); });
  PrintCells(Cells(&ShortReport::Design, drow::RegenRatio, Beside::None, true));
  endLine();

  // Regeneration system.
  const std::string l42 = labels_.Label(simple_result::ShortReportLine42FeedWaterPAlkalinity);
  left(l42, f.PAlkalinity);
  const std::string l43 = labels_.Label(simple_result::ShortReportLine43RegenerationSystemRow);
  label(l43);
  Step([&] { p.Print({Tab(65)}); });
  const std::string l44 = labels_.Label(simple_result::ShortReportLine44RegenerationSystemOfTheScavenger);
  Row systems = Cells(&ShortReport::Design, drow::RegenSystem, Beside::SecondWba, false);
  // A fixed label instead of a sheet cell. PrintCells still drops it if no scavenger is placed.
  systems[0] = [l44] { return l44; };
  PrintCells(systems);
  const std::string l45 = labels_.Label(simple_result::ShortReportLine45RegenerationSystemOfAMixedBedPolisher);
  // The mixed bed has one system and one label at the shared position, while SacSba prints the
  // same label over both columns. These two are tested before the general case, which would
  // otherwise take them if they lie above Wac and print a single label at the left.
  if (polish == core::polish_layout::MixedBed) {
    Step([&] { p.PrintLine({Tab(PolishShared()), l45}); });
  } else if (polish == core::polish_layout::SacSba) {
    const std::string l46 = labels_.Label(simple_result::ShortReportLine46RegenerationSystemOfThePolishingColumns);
    Step([&] { p.PrintLine({Tab(PolishLeft()), l46, Tab(PolishRight()), l46}); });
  } else if (polish >= core::polish_layout::Wac) {
    const std::string l46 = labels_.Label(simple_result::ShortReportLine46RegenerationSystemOfThePolishingColumns);
    Step([&] { p.PrintLine({Tab(PolishLeft()), l46}); });
  } else {
    Step([&] { p.Print({Tab(PolishLeft())}); });
    const std::string l47 = labels_.Label(simple_result::ShortReportLine47PolishingColumnOfALineWithoutPolishing);
    Step([&] { p.PrintLine({l47}); });
  }
}

// The vessels, with the rest of the feed water.
void ShortReport::VesselRows() {
  ui::Printer& p = env_.Printer;
  const core::DesignState& s = env_.State;
  const core::FeedWater& f = s.FeedWater;
  const int polish = s.PlantConfig.PolishLayout;
  const bool metric = Metric();
  auto label = [&](const std::string& text) { Step([&] { p.Print({Tab(36), text}); }); };
  namespace size_row = results::size_row;
  auto unit = [&](int row) {
    Step([&] { p.Print({Tab(65), results::ShownResults(env_.Book).Mechanical().Units[row]}); });
  };
  auto endLine = [&] { Step([&] { p.PrintLine(); }); };
  // The polishing cells after the SBA cell; `bedHeight` puts the single polisher's bed height in
  // the left place.
  auto polishing = [&](int row, bool bedHeight) {
    if (polish == core::polish_layout::MixedBed) {
      Step([&] { p.PrintLine({Tab(PolishShared()), PolishText(row, pcol::MixedBed)}); });
    } else if (polish <= core::polish_layout::None) {
      endLine();
    } else {
      Step([&] {
        std::string text;
        if (bedHeight) {
          // The bed height is not stored but derived as volume over area: a volume of 1500 on an
          // area of 0.75 gives 2,000 with the metric pattern, 30 on 12 gives 2.5 with the other.
          // The volume is taken back from its shown text, so it has to be parsed with the same
          // decimal separator the results were written with.
          const double volume = core::ParseNumber(PolishText(prow::VolumePerVessel, pcol::Left),
                                                  core::SeparatorsFor(s.RunState.DecimalSeparator));
          // Shown from the project file, the area is the one saved with the results.
          const double area = env_.SavedResultsShown && env_.SavedResultsShown() ? s.SavedResult.PolishVesselArea
                                                                                 : env_.Records.PolishDesign.VesselArea;
          text = Fmt(core::CheckedDiv(volume, area), metric ? "#,##0" : "##0.0");
        } else {
          text = PolishText(row, pcol::Left);
        }
        p.Print({Tab(PolishLeft()), text});
      });
      // A step of its own, so the line is still ended if the height on the left could not be
      // worked out.
      Step([&] { p.PrintLine({Tab(PolishRight()), PolishText(row, pcol::Right)}); });
    }
  };

  const std::string l48 = labels_.Label(simple_result::ShortReportLine48FeedWaterMAlkalinity);
  Step([&] { p.Print({Tab(5), l48}); });
  Step([&] { p.Print({Tab(29), Feed(f.MAlkalinity)}); });
  const std::string l49 = labels_.Label(simple_result::ShortReportLine49VesselDiameterRow);
  label(l49);
  unit(size_row::Diameter);
  PrintCells(Cells(&ShortReport::Mechanical, srow::Diameter, Beside::Both, true));
  polishing(prow::VesselDiameter, false);

  const std::string l50 = labels_.Label(simple_result::ShortReportLine50FeedWaterAnionsWithSilicaAndFreeCO2Bold);
  Step([&] {
    p.Print({Tab(5)});
    p.SetFontBold(true);
    p.Print({l50});
    p.SetFontBold(false);
  });
  Step([&] {
    // Silica and free CO2 are divided by their molar masses, 60 and 44, and so count with one
    // equivalent per mole. Silica 12, anions 5 and CO2 8.8 give 0.2 + 5 + 0.2 = 5.4. For ppm as
    // CaCO3 the two are multiplied by the equivalent weight 50 and the anions by the feed factor:
    // 85.6 + 10 + 10 prints as 106.
    const double total = metric ? f.Silica / 60 + f.TotalAnions + f.FreeCo2 / 44
                                : f.TotalAnions * feedFactor_ + f.Silica / 60 * 50 + f.FreeCo2 / 44 * 50;
    p.Print({Tab(29), metric ? ByMagnitude(total) : Fmt(total, "###0")});
  });
  const std::string l51 = labels_.Label(simple_result::ShortReportLine51RegeneratedResinHeightRow);
  label(l51);
  unit(size_row::HeightRegenerated);
  PrintCells(Cells(&ShortReport::Mechanical, srow::HeightRegenerated, Beside::Both, true));
  // The height is derived from volume and area only for a lone WAC or SAC polisher; the other
  // layouts show the text of the polishing sheet.
  polishing(prow::RegeneratedHeight, polish == core::polish_layout::Wac || polish == core::polish_layout::Sac);

  Step([&] { p.Print({Tab(5), metric ? "SiO2  mg/l" : "SiO2  ppm"}); });
  // Silica, and the free CO2 further down, keep their own weight unit, which is why they are not
  // passed through Feed like the ions above.
  Step([&] { p.Print({Tab(29), ByMagnitude(f.Silica)}); });
  const std::string l52 = labels_.Label(simple_result::ShortReportLine52InertLayerTypeRow);
  label(l52);
  PrintCells(Cells(&ShortReport::Mechanical, srow::InertType, Beside::SecondWba, true));
  endLine();

  const std::string l53 = labels_.Label(simple_result::ShortReportLine53FeedWaterFreeCarbonDioxideBeforeItsUnit);
  Step([&] { p.Print({Tab(5), l53, " ", metric ? "mg/l" : "ppm"}); });
  Step([&] { p.Print({Tab(29), ByMagnitude(f.FreeCo2)}); });
  const std::string l54 = labels_.Label(simple_result::ShortReportLine54InertLayerHeightRow);
  label(l54);
  // The unit of the inert layer's height is taken from the row of the exhausted resin height.
  unit(size_row::HeightExhausted);
  PrintCells(Cells(&ShortReport::Mechanical, srow::InertHeight, Beside::SecondWba, true));
  endLine();

  const std::string l55 = labels_.Label(simple_result::ShortReportLine55FeedWaterPH);
  Step([&] { p.Print({Tab(5), l55}); });
  Step([&] { p.Print({Tab(29), Fmt(f.Ph, "#0.0")}); });
  const std::string l56 = labels_.Label(simple_result::ShortReportLine56CylindricalHeightRow);
  label(l56);
  unit(size_row::CylindricalHeight);
  PrintCells(Cells(&ShortReport::Mechanical, srow::CylindricalHeight, Beside::Both, true));
  polishing(prow::CylindricalHeight, false);

  const std::string l57 = labels_.Label(simple_result::ShortReportLine57FeedWaterTemperatureBeforeItsUnit);
  Step([&] { p.Print({Tab(5), l57, " ", metric ? "°C" : "°F"}); });
  // Both temperatures are kept in the feed water data, so the one of the chosen system is picked
  // and nothing is converted.
  Step([&] { p.Print({Tab(29), Fmt(metric ? f.TempC : f.TempF, "##0")}); });
  const std::string l58 = labels_.Label(simple_result::ShortReportLine58LinearVelocityRow);
  label(l58);
  unit(size_row::Velocity);
  PrintCells(Cells(&ShortReport::Mechanical, srow::Velocity, Beside::Both, true));
  polishing(prow::LinearVelocity, false);
}

// ---- the closing block: no statement of its own is skipped

void ShortReport::PrintShortResultQuality() {
  ui::Printer& p = env_.Printer;
  const core::DesignState& s = env_.State;
  const core::FeedWater& f = s.FeedWater;
  const core::PlantConfig& c = s.PlantConfig;
  const bool metric = Metric();
  const bool evaluation = s.RunState.DesignType == core::design_type::Evaluation;
  // The shift of the anion columns is worked out again before the positions below are taken. The
  // scavenger's shift is not, and stays as SetShifts left it.
  env_.Job.ColumnShift = 0;
  if (c.AnionLayout == core::anion_layout::WbaThenLayered) env_.Job.ColumnShift = 16;
  const int a = A();
  const int sh = S();
  // Labels read through this reader are not skipped one by one; a failure leaves the method and
  // ends at the step in PrintShortResultPage.
  LabelReader unguarded = labels_.Unguarded();

  // Line 1: total organics, and the pressure drops at the feed temperature.
  p.Print({Tab(5), unguarded.Label(simple_result::ShortReportLine59FeedWaterTotalOrganicsBeforeItsUnit), " ",
           metric ? "mg/l" : "ppm"});
  const double organics = core::CheckedDiv(f.OrganicsNonPolar + f.OrganicsPolar, s.UnitSystem.Organics);
  p.Print({Tab(29), Fmt(organics, "#0.0")});
  p.Print({Tab(36), unguarded.Label(simple_result::ShortReportLine60PressureDropRowBeforeTheFeedTemperature), " ",
           Fmt(metric ? f.TempC : f.TempF, "##0"), " ", metric ? "°C" : "°F"});
  {
    namespace col = results::size_col;
    const results::MechanicalSheet& size = results::ShownResults(env_.Book).Mechanical();
    constexpr int dp = results::size_row::PressureDrop;
    // The pressure drops are printed at the same columns as a row of PrintCells, but directly,
    // without a step for each cell. The scavenger and the second WBA are again left out when they
    // are not there, since they would share a column with their neighbour.
    p.Print({Tab(65), size.Units[dp]});
    if (core::scavenger::IsPlaced(c.ScavengerPos)) p.Print({Tab(77), size(dp, col::Scavenger)});
    p.Print({Tab(77 + sh), size(dp, col::Wac)});
    p.Print({Tab(85 + sh), size(dp, col::WacSac)});
    p.Print({Tab(93 + sh), size(dp, col::Sac)});
    if (a != 0) p.Print({Tab(112 + sh), size(dp, col::SecondWba)});
    p.Print({Tab(112 + a + sh), size(dp, col::Wba)});
    p.Print({Tab(122 + a + sh), size(dp, col::WbaSba)});
    p.Print({Tab(130 + a + sh), size(dp, col::Sba)});
  }
  const std::string l61 = unguarded.Label(simple_result::ShortReportLine61PolishingPressureDropBeforeItsTemperature);
  // Just the end of this caption is printed: its last 8 characters behind a mixed bed's value, or
  // the last 5 behind the separate label for two columns.
  const std::string caption = results::ShownResults(env_.Book).PolishResults().RowCaptions[prow::PressureDrop];
  if (c.PolishLayout == core::polish_layout::MixedBed) {
    p.PrintLine({Tab(159 + a + sh), PolishText(prow::PressureDrop, pcol::MixedBed), " ", LastChars(caption, 8)});
  } else if (c.PolishLayout >= core::polish_layout::SacSba) {
    p.Print({Tab(151 + a + sh), PolishText(prow::PressureDrop, pcol::Left), "    ", l61, " ", LastChars(caption, 5)});
    p.PrintLine({Tab(170 + a + sh), PolishText(prow::PressureDrop, pcol::Right)});
  } else {
    p.PrintLine();
  }

  // Line 2: the non-polar share, and the ionic forms.
  p.Print({Tab(5), unguarded.Label(simple_result::ShortReportLine62FeedWaterShareOfNonPolarOrganics), Tab(29)});
  // The share is shown only if both parts are above zero, which also rules out a division by zero.
  // Non-polar 1 and polar 3 print as 25; with one part missing the place stays blank.
  if (f.OrganicsNonPolar > 0 && f.OrganicsPolar > 0) {
    p.Print({Fmt(f.OrganicsNonPolar * 100 / (f.OrganicsNonPolar + f.OrganicsPolar), "##0")});
  }
  const std::string l63 = unguarded.Label(simple_result::ShortReportLine63IonicFormRow);
  const std::string l64 = unguarded.Label(simple_result::ShortReportLine64IonicFormRowPerformanceEvaluation);
  p.Print({Tab(36), evaluation ? l64 : l63});
  const std::string l65 = unguarded.Label(simple_result::ShortReportLine65IonicFormScavenger);
  if (core::scavenger::IsPlaced(c.ScavengerPos)) p.Print({Tab(77), l65});
  const std::string l66 = unguarded.Label(simple_result::ShortReportLine66IonicFormWAC);
  p.Print({Tab(77 + sh)});
  // The tab is sent in any case, the label only for layouts above Sac, that is, those which
  // compare as having more than the SAC alone.
  if (c.CationLayout > core::cation_layout::Sac) p.Print({l66});
  const std::string l67 = unguarded.Label(simple_result::ShortReportLine67IonicFormSACInHydrogenForm);
  const std::string l68 = unguarded.Label(simple_result::ShortReportLine68IonicFormSACInAnotherForm);
  // The choice hangs on the exact word in the sheet, blanks at its ends aside. Anything else, an
  // empty cell included, gets the label for another form; the SBA below is treated alike with
  // "Chloride".
  p.Print(
      {Tab(93 + sh),
       core::TrimText(DesignCellText(results::design_row::IonicForm, results::column::Sac)) == "Hydrogen" ? l67 : l68});
  const std::string l69 = unguarded.Label(simple_result::ShortReportLine69IonicFormWBA);
  if (a != 0) p.Print({Tab(112 + sh), l69});
  p.Print({Tab(112 + a + sh)});
  // No weak base label for an SBA alone or for a working mixed bed, although the tab has already
  // been sent.
  if (c.AnionLayout != core::anion_layout::Sba && c.AnionLayout != core::layout::WorkingMixedBed) p.Print({l69});
  const std::string l70 = unguarded.Label(simple_result::ShortReportLine70IonicFormSBAInChlorideForm);
  const std::string l71 = unguarded.Label(simple_result::ShortReportLine71IonicFormSBAInAnotherForm);
  p.Print({Tab(130 + a + sh)});
  if (c.AnionLayout > core::anion_layout::Wba)
    p.Print({core::TrimText(DesignCellText(results::design_row::IonicForm, results::column::Sba)) == "Chloride" ? l70
                                                                                                                : l71});
  const std::string l72 = unguarded.Label(simple_result::ShortReportLine72IonicFormPolishingCationResinInHydrogenForm);
  const std::string l73 = unguarded.Label(simple_result::ShortReportLine73IonicFormPolishingCationResinInAnotherForm);
  const std::string l74 = unguarded.Label(simple_result::ShortReportLine74IonicFormPolishingAnionResinInHydroxideForm);
  const std::string l75 = unguarded.Label(simple_result::ShortReportLine75IonicFormPolishingAnionResinInAnotherForm);
  const bool hydrogen = c.PolishHForm == core::FlagTrue;
  const std::string cationWord = hydrogen ? l72 : l73;
  const std::string anionWord = c.PolishOhForm == core::FlagTrue ? l74 : l75;
  // There is no branch for a design without polishing: the line then stays open and is closed by
  // the tab to column 5 that begins the suspended solids.
  if (c.PolishLayout == core::polish_layout::MixedBed || c.PolishLayout == core::polish_layout::SacSba) {
    p.Print({Tab(151 + a + sh), cationWord});
    p.PrintLine({Tab(170 + a + sh), anionWord});
  } else if (c.PolishLayout == core::polish_layout::Wac) {
    // A WAC polisher takes the hydrogen label without looking at the form flag.
    p.PrintLine({Tab(151 + a + sh), l72});
  } else if (c.PolishLayout == core::polish_layout::Sac || c.PolishLayout == core::polish_layout::SacSbaAfterWba) {
    // Left open after the hydrogen form: the next tab to column 5 starts the next line.
    if (hydrogen) {
      p.Print({Tab(151 + a + sh), cationWord});
    } else {
      p.PrintLine({Tab(151 + a + sh), cationWord});
    }
  }

  // Line 3: suspended solids and the note of the design type.
  p.Print({Tab(5), unguarded.Label(simple_result::ShortReportLine76FeedWaterSuspendedSolidsBeforeItsUnit) +
                       (metric ? " mg/l" : " ppm")});
  p.Print({Tab(29), Fmt(f.Suspended, "#0.00")});
  const std::string l77 = unguarded.Label(simple_result::ShortReportLine77NoteOfTheSuspendedSolidsLine);
  const std::string l78 =
      unguarded.Label(simple_result::ShortReportLine78NoteOfTheSuspendedSolidsLinePerformanceEvaluation);
  p.PrintLine({Tab(36), evaluation ? l78 : l77});

  // Line 4: the notes.
  p.Print({Tab(5)});
  p.SetFontSize(8);
  p.SetFontItalic(true);
  p.Print({unguarded.Label(simple_result::ShortReportLine79SmallNote8PointsItalic)});
  p.SetFontSize(9);
  p.SetFontItalic(false);
  const std::string l80 = unguarded.Label(simple_result::ShortReportLine80FirstPartOfTheNote);
  p.Print({Tab(36), l80, " "});
  p.PrintLine({unguarded.SavedLabel(simple_result::ShortReportLine81SecondPartOfTheNoteReadIntoTheKeptLabelField)});

  // The rule, the disclaimer with the safety coefficients, the bold line and the version.
  p.Print({Tab(5)});
  Blue();
  p.PrintLine({Underscores(161)});
  p.SetFontSize(8);
  p.Print({Tab(5)});
  p.SetFontItalic(true);
  // Read once, so the four disclaimer lines come from the same state of the settings.
  const PrintSettings settings = env_.Settings();
  p.PrintLine({settings.Disclaimer[0]});
  p.Print({Tab(155)});
  TextColour();
  namespace R = core::StoRegVa;
  const std::string gap(10, ' ');
  // The four safety coefficients follow in the order WAC, SAC, WBA, SBA, ten blanks apart, in the
  // text colour between two blue parts. Size 8 and italics are still on from the disclaimer.
  p.PrintLine({Fmt(env_.Stores.ReadRegenValue(R::WacSafetyCoefficientCopy), "0.00"), gap,
               Fmt(env_.Stores.ReadRegenValue(R::SacSafetyCoefficientCopy), "0.00"), gap,
               Fmt(env_.Stores.ReadRegenValue(R::WbaSafetyCoefficientCopy), "0.00"), gap,
               Fmt(env_.Stores.ReadRegenValue(R::SbaSafetyCoefficientCopy), "0.00")});
  p.Print({Tab(5)});
  Blue();
  p.PrintLine({settings.Disclaimer[1]});
  p.PrintLine({Tab(5), settings.Disclaimer[2]});
  p.PrintLine({Tab(5), settings.Disclaimer[3]});
  p.Print({Tab(5)});
  p.SetFontBold(true);
  p.PrintLine(
      {unguarded.SavedLabel(simple_result::ShortReportLine82BoldLineBelowTheDisclaimerReadIntoTheKeptLabelField)});
  p.SetFontBold(false);
  p.Print({Tab(5)});
  TextColour();
  p.Print({unguarded.Label(simple_result::ShortReportLine83BeforeTheProgramVersion), " ", s.RunState.Version});
  // Leaves the printer in size 10, upright and in the text colour for whatever is printed next.
  // The last line itself is not ended.
  p.SetFontSize(10);
  p.SetFontItalic(false);
}

}  // namespace plz::printing
