/*
 * Produces the spreadsheet exports by filling the first worksheet of a template and handing the
 * workbook over. The commands ask their question, if they have one, and go through RunExport to
 * OpenExcelReport, which binds the parsed template to Workbook, picks a filler by kind and
 * releases the workbook again. The fillers reach the cells through Sheet, so they need that
 * binding first. They report trouble by throwing; OpenExcelReport turns the exception into one
 * message, and because the hand-over comes after the filler, a half-filled workbook is not handed
 * over.
 */
#include "export/SheetExport.h"

#include <algorithm>
#include <ctime>
#include <exception>

#include "core/Codes.h"
#include "core/DataSources.h"
#include "core/DesignState.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/WorkingStores.h"
#include "cost/PriceList.h"
#include "shell/FormNames.h"
#include "shell/Shell.h"
#include "shell/WindowServices.h"
#include "ui/Form.h"
#include "ui/Text.h"
#include "ui/Ui.h"
#include "water/FeedSources.h"

namespace plz::exports {

namespace fs = std::filesystem;

// The result is empty for a number without a template, such as 2 or 3; OpenExcelReport turns that
// into an error before it looks for a file.
std::optional<std::string> TemplateName(std::int16_t kind) {
  switch (kind) {
    case workbook::IonicVariation: return "IonicVar.sheet";
    case workbook::CodingInfo: return "CodInfo.sheet";
    case workbook::Sources: return "Sources.sheet";
    case workbook::IncidentReport: return "Plenzo Incident Report.sheet";
    default: return std::nullopt;
  }
}

namespace {

// The first `count` characters of a UTF-8 text.
std::string LeftChars(const std::string& text, std::size_t count) {
  std::string out;
  std::size_t n = 0;
  for (const int cp : ui::text::CodePoints(text)) {
    // The test uses n before it grows: a count of 3 lets n = 0, 1 and 2 through and stops at the
    // fourth character, and a count of 0 returns an empty text. Walking code points keeps a
    // multi-byte character from being cut in two.
    if (n++ == count) break;
    out += ui::text::FromCodePoint(cp);
  }
  return out;
}

// A stored text at its full width: blank-padded to `width` characters.
std::string StoredWidth(const std::string& text, std::size_t width) {
  std::string out = LeftChars(text, width);
  // Code points are counted, not bytes. "né" at width 4 gets two blanks although it already takes
  // three bytes; padding by size() would leave the column one short.
  const std::size_t chars = ui::text::CodePoints(out).size();
  if (chars < width) out.append(width - chars, ' ');
  return out;
}

// The template's title: its file name without the extension.
std::string TitleOf(const std::string& templateName) { return fs::path(templateName).stem().string(); }

}  // namespace

std::array<std::string, kSourceLines> ReadSourceSheetLines(const fs::path& file) {
  core::TextFileReader in(file);
  std::array<std::string, kSourceLines> lines;
  for (int k = 0; k < kSourceLines; ++k) {
    // Tested before each read, so k is the number of lines already read: a file of 12 lines stops
    // at k = 12 and is reported as holding 12 of 33. Lines after the 33rd are not looked at.
    if (in.AtEnd()) {
      throw core::FileError("The source file " + file.filename().string() + " is cut short: it holds " +
                            std::to_string(k) + " of its " + std::to_string(kSourceLines) + " lines.");
    }
    // The cut comes before the trim, so leading blanks use up part of the ten characters: a line
    // that starts with four blanks keeps at most six characters of its value.
    lines[static_cast<std::size_t>(k)] = core::TrimText(LeftChars(in.ReadLine(), 10));
  }
  return lines;
}

SheetExport::SheetExport(const shell::WindowContext& context) : ctx_(context) {}

// An empty folder_ stands for the default, which is worked out anew at each call and so follows a
// changed StartFolder.
fs::path SheetExport::WorkbookFolder() const {
  return folder_.empty() ? ctx_.State.RunState.StartFolder / kWorkbookFolderName : folder_;
}

// ---- commands

void SheetExport::IncidentReport() {
  // Only an explicit Yes goes on; closing the question in another way leaves without an export.
  if (ctx_.Services.MainShell().ShowMessage(core::Msg::ReportProblemWorksheet) != ui::mb::Yes) return;
  RunExport(workbook::IncidentReport);
}

void SheetExport::CodingInfo() { RunExport(workbook::CodingInfo); }

void SheetExport::SourcesWorkbook() { RunExport(workbook::Sources); }

void SheetExport::ShowRegenWorksheet() {
  // Here only No stops the export, unlike the incident report, where everything but Yes does.
  if (ctx_.Services.MainShell().ShowMessage(core::Msg::WorksheetFollows) == ui::mb::No) return;
  RunExport(workbook::IonicVariation);
}

// Sets the busy state that OpenExcelReport takes down: that method restores the pointer and
// unloads the notice itself, on failure as well, so nothing has to be undone here for them.
void SheetExport::RunExport(std::int16_t kind) {
  ctx_.State.RunState.BusyMode = 2;
  ctx_.Ui.SetScreenMousePointer(ui::pointer::Hourglass);
  ctx_.Services.ShowForm(shell::form::Frm_PrintStarting);
  OpenExcelReport(kind);
  ctx_.State.RunState.BusyMode = 0;
}

void SheetExport::OpenExcelReport(std::int16_t kind) {
  // Stays empty unless the hand-over was reached and returned; the choice of the closing message
  // rests on it.
  std::optional<ui::WorkbookHandOver> handed;
  std::string error;
  try {
    const std::optional<std::string> name = TemplateName(kind);
    if (!name) throw ui::SpreadsheetError("There is no workbook of kind " + std::to_string(kind) + ".");
    const fs::path& start = ctx_.State.RunState.StartFolder;
    const std::optional<fs::path> file = core::FindFileNoCase(start, *name);
    if (!file) throw core::FileError("The workbook template \"" + *name + "\" is missing from " + start.string() + ".");
    // The inner try only rewords a parse error so that the message names the template. Other
    // exceptions pass on to the outer handler.
    try {
      Workbook = ui::ParseWorkbookSource(core::ReadWholeFile(*file), TitleOf(*name));
    } catch (const core::SourceError& e) {
      throw core::FileError("The workbook template \"" + *name + "\" cannot be read (" + e.what() + ").");
    }
    // The default branch can only be the incident report, because TemplateName has already refused
    // unknown kinds. A kind added there without a case here would be filled as an incident report.
    switch (kind) {
      case workbook::IonicVariation: FillIonVariationWorkbook(); break;
      case workbook::CodingInfo: FillCodingInfoSheet(); break;
      case workbook::Sources: FillSourcesSheet(); break;
      default: FillIncidentReport(); break;
    }
    handed = ctx_.Ui.HandOverWorkbook(*Workbook, WorkbookFolder());
  } catch (const std::exception& e) {
    error = e.what();
  }
  // Runs after success and failure alike, and before the message boxes: the workbook is released,
  // the pointer restored and the notice gone by the time the engineer has to answer.
  Workbook.reset();
  ctx_.Ui.SetScreenMousePointer(ui::pointer::Default);
  if (ui::Form* busy = ctx_.Services.FindForm(shell::form::Frm_PrintStarting); busy != nullptr && busy->Loaded())
    busy->Unload();
  ctx_.State.RunState.BusyMode = 0;
  // Three outcomes follow: nothing handed over, with the caught text; written and opened; written
  // but not opened, where the file exists and the engineer is told where to find it.
  if (!handed) {
    ctx_.Ui.MsgBox("The workbook could not be prepared:\n" + error + "\nNo workbook was written.",
                   ui::mb::OKOnly | ui::mb::Exclamation);
  } else if (handed->Opened) {
    ctx_.Ui.MsgBox("The workbook is written to\n" + handed->File.string() +
                       "\nand is being opened in your spreadsheet program. Save it there under a name of your own."
                       "\nShould no program open it, open the file from that folder.",
                   ui::mb::OKOnly | ui::mb::Information);
  } else {
    ctx_.Ui.MsgBox("The workbook is written to\n" + handed->File.string() + "\nbut no spreadsheet program opened it (" +
                       handed->Error + "). Open the file from that folder.",
                   ui::mb::OKOnly | ui::mb::Exclamation);
  }
}

// ---- cells

ui::Worksheet& SheetExport::Sheet() {
  if (!Workbook) throw ui::SpreadsheetError("No workbook is bound.");
  return Workbook->Sheet(1);
}

void SheetExport::Put(const std::string& address, ui::CellValue value) { Sheet().SetValue(address, std::move(value)); }

// ---- incident report

void SheetExport::FillIncidentReport() {
  Put("F13", "Version " + ctx_.State.RunState.Version);
  // E8 is read from the template and may hold a text, a whole number or a decimal number. Each is
  // turned into text for F136: 1042 gives "1042CIR". A cell of another type leaves the text empty,
  // so F136 becomes just "CIR".
  const ui::CellValue e8 = Sheet().Value("E8");
  const core::NumberSeparators seps = core::SeparatorsFor(ctx_.State.RunState.DecimalSeparator);
  std::string text;
  if (const auto* s = std::get_if<std::string>(&e8)) text = *s;
  if (const auto* i = std::get_if<std::int64_t>(&e8)) text = std::to_string(*i);
  if (const auto* d = std::get_if<double>(&e8)) text = core::DoubleText(*d, seps);
  Put("F136", text + "CIR");
  // What the program knows of the engineer and the day; the rest is the engineer's to fill.
  const core::Date today = hooks_.Today ? hooks_.Today() : core::LocalDateTime(std::time(nullptr)).date;
  Put("F9", core::FormatDate(today));
  if (hooks_.Designer) {
    const auto [name, company] = hooks_.Designer();
    // An empty name or company is not written, so the template's own content of the cell stays.
    if (!name.empty()) Put("F10", name);
    if (!company.empty()) Put("F11", company);
  }
  // What the program knows of the project at hand.
  const core::RunState& run = ctx_.State.RunState;
  // Without a design the report ends here, and F15 to F17 keep what the template holds.
  if (run.DesignType == core::design_type::None) return;
  // Starts as the general wording, which stays for a design type that matches none of the three
  // tests below.
  const char* designType = "New Plant Design";
  if (run.DesignType == core::design_type::Evaluation) designType = "Existing plant performance Evaluation";
  if (run.DesignType == core::design_type::Retrofit) designType = "Existing plant Retrofit";
  if (run.DesignType == core::design_type::NewPlantCustomVessels) designType = "New Plant Design with Custom vessels";
  const std::string process = core::TrimText(run.ProcessTitle);
  // The process title goes in front when there is one: "Softening" gives "Softening, New Plant
  // Design", and an empty title leaves the design type alone, without a comma.
  Put("F15", process.empty() ? std::string(designType) : process + ", " + designType);
  Put("F16", core::IsSet(ctx_.State.UnitSystem.Metric) ? "Metric system" : "US unit system");
  // The file's name only: the report leaves the machine.
  const std::string file = core::TrimText(hooks_.ProjectFileName ? hooks_.ProjectFileName() : "");
  if (!file.empty()) Put("F17", fs::path(file).filename().string());
}

// ---- price list

void SheetExport::FillCodingInfoSheet() {
  // A missing list is reported, never shown as 80 blank entries; a short one shows what it holds.
  const std::optional<fs::path> file = core::FindFileNoCase(ctx_.State.RunState.StartFolder, cost::PriceListFileName);
  if (!file) throw core::FileError(std::string("The resin price list ") + cost::PriceListFileName + " is missing.");
  const cost::PriceList list = cost::ReadPriceListFile(*file);
  Put("E1", "Structure of file 'StorPrix' used to record resin pricing");
  Put("E2", "Norvel Plenzo Team restricted");
  // Entry i goes to row 5 + i, its four fields each with a running number beside them. The numbers
  // advance by five an entry although four are shown: entry 2 stands in row 7 with 11, 12, 13 and
  // 14, and entry 3 starts at 16.
  for (int i = 0; i < cost::PriceEntryCount; ++i) {
    const cost::PriceEntry& e = list.Entries[static_cast<std::size_t>(i)];
    const std::string r = std::to_string(5 + i);
    Put("D" + r, StoredWidth(e.Name, cost::PriceNameWidth));
    Put("E" + r, std::int64_t{5 * i + 1});
    Put("B" + r, StoredWidth(e.Flag, cost::PriceFlagWidth));
    Put("C" + r, std::int64_t{5 * i + 2});
    Put("F" + r, StoredWidth(e.Form, cost::PriceFormWidth));
    Put("G" + r, std::int64_t{5 * i + 3});
    Put("H" + r, e.Price);
    Put("I" + r, std::int64_t{5 * i + 4});
  }
}

// ---- water sources

void SheetExport::FillSourcesSheet() {
  // The array is packed, so its index is not the box number: refs[2] is box 3 and refs[4] is box
  // 5. Without the hook five empty texts are written.
  const std::array<std::string, 5> refs =
      hooks_.ProjectReferences ? hooks_.ProjectReferences() : std::array<std::string, 5>{};
  Put("I5", core::IsSet(ctx_.State.UnitSystem.Metric) ? "Metric system" : "US unit system");
  Put("D8", refs[0]);
  Put("D9", refs[1]);
  Put("D10", refs[2]);
  Put("H9", refs[3]);
  Put("H10", refs[4]);
  // Beside the ion rows the unit the feed-water window stores its sources in, beside the flow its own.
  const bool metric = core::IsSet(ctx_.State.UnitSystem.Metric);
  Put("E14", metric ? "m3/h" : "gpm");
  for (int row = 15; row <= 25; ++row) Put("E" + std::to_string(row), metric ? "meq/l" : "ppm as CaCO3");
  const int n = ctx_.Stores.ReadWarnFlag(core::StoWarn::SourceCount);
  // Checked before a source file is opened, so a count out of range cannot run past the columns
  // meant for sources. Zero is valid and leaves the source cells as the template has them.
  if (n < 0 || n > water::kMaxSources) {
    throw ui::SpreadsheetError("The feed water is noted as mixed from " + std::to_string(n) + " sources; at most " +
                               std::to_string(water::kMaxSources) + " can be shown.");
  }
  for (int s = 1; s <= n; ++s) {
    const std::string name = water::SourceFileName(s);
    const std::optional<fs::path> file = core::FindFileNoCase(ctx_.State.RunState.StartFolder, name);
    // One missing file ends the whole export, so the sheet never shows a mix with a source left
    // out.
    if (!file) throw core::FileError("The file " + name + " of source " + std::to_string(s) + " is missing.");
    const auto lines = ReadSourceSheetLines(*file);
    for (int k = 0; k < kSourceLines; ++k) {
      // The first part of the address moves with the source and the second with the line: line
      // index 3 of source 2 goes to {7, 16}. The unit texts written to column E rely on the same
      // offset of 13.
      PutSourceValue(ui::CellAddress{5 + s, 13 + k}, lines[static_cast<std::size_t>(k)]);
    }
  }
}

// A source's value as a number shown with the decimals its line holds, so that the sheet can
// sum and weigh the sources; a line that holds no number stays a text.
void SheetExport::PutSourceValue(ui::CellAddress cell, const std::string& text) {
  const core::NumberSeparators seps = core::SeparatorsFor(ctx_.State.RunState.DecimalSeparator);
  const std::optional<double> number = core::ReadPlainNumber(text, seps);
  if (!number) {
    // An empty line leaves a blank cell, not an empty text.
    Sheet().SetValue(cell, text.empty() ? ui::CellValue{} : ui::CellValue{text});
    return;
  }
  // Counts the digits right after the decimal separator, so "12.50" is stored as 12.5 but shown
  // with two decimals. A number without a separator gets none.
  int decimals = 0;
  if (const std::size_t point = text.find(seps.decimal); point != std::string::npos) {
    for (std::size_t k = point + 1; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) ++decimals;
  }
  Sheet().SetValue(cell, *number);
  // The format is set after the value and caps the decimals at 10.
  Sheet().SetFormat(cell, ui::CellFormat{.Bold = false, .Decimals = std::min(decimals, 10)});
}

}  // namespace plz::exports
