#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/Dates.h"
#include "shell/WindowContext.h"
#include "ui/Spreadsheet.h"

// The spreadsheet exports: a workbook template of the start folder is bound, its first
// worksheet filled from the design, the price list or the feed-water sources, and the workbook
// handed to the engineer's spreadsheet program as a new file of the workbook folder.
namespace plz::exports {

// The workbook kinds.
namespace workbook {
inline constexpr std::int16_t IonicVariation = 1;
inline constexpr std::int16_t CodingInfo = 4;
inline constexpr std::int16_t Sources = 5;
inline constexpr std::int16_t IncidentReport = 6;
}  // namespace workbook

// The template of a kind in the start folder ("IonicVar.sheet"); nothing for another kind.
std::optional<std::string> TemplateName(std::int16_t kind);
// The folder below the start folder where handed-over workbooks are written.
inline constexpr const char* kWorkbookFolderName = "Workbooks";

// The 33 lines of a feed-water source file as the sources sheet shows them: each cut to its
// first 10 characters, then trimmed. FileError when the file cannot be read or is cut short.
inline constexpr int kSourceLines = 33;
std::array<std::string, kSourceLines> ReadSourceSheetLines(const std::filesystem::path& file);

// What the exports read of other areas; each is needed only by the kinds that use it.
struct SheetExportHooks {
  // The project reference boxes Text1(0), (1), (3), (4) and (5), as typed.
  std::function<std::array<std::string, 5>()> ProjectReferences;
  // LeakSBA of the anion model in the SBA slot; raises when the slot holds no model.
  std::function<double()> NitrateLeak;
  // The main window's project file path and reference name.
  std::function<std::string()> ProjectFileName;
  std::function<std::string()> ProjectReference;
  // The designer's name and company of the print setup; empty when it names no designer.
  std::function<std::pair<std::string, std::string>()> Designer;
  // Today's date; the system clock while unset.
  std::function<core::Date()> Today;
};

// The profile band of a breakthrough point in per cent: 1 below 25, ..., 6 from 65.
int ProfileBand(float alkBreakPct);
// The factors of the outlet and blended tables by band (1 to 6) and column F to N (0 to 8).
double BicarbonateFactor(int band, int column);
double ChlorideFactor(int band, int column);

class SheetExport {
 public:
  explicit SheetExport(const shell::WindowContext& context);
  SheetExport(const SheetExport&) = delete;
  SheetExport& operator=(const SheetExport&) = delete;

  SheetExportHooks& Hooks() { return hooks_; }

  // The commands: the incident report after message 89, the coding information without a
  // question, the sources (the feed-water window has asked message 163), the ion variation
  // after message 163.
  void IncidentReport();
  void CodingInfo();
  void SourcesWorkbook();
  void ShowRegenWorksheet();

  // The busy notice around OpenExcelReport.
  void RunExport(std::int16_t kind);
  // Binds the template of the kind, fills it and hands it over; then the default pointer, the
  // busy window unloaded and RunState.BusyMode 0. A failure is reported to the engineer and
  // leaves no file.
  void OpenExcelReport(std::int16_t kind);

  // The fillers, on the bound workbook (SpreadsheetError when none is bound).
  void FillIncidentReport();
  void FillCodingInfoSheet();
  void FillSourcesSheet();
  void FillIonVariationWorkbook();
  void FillOutletIonTable();
  void FillBlendedIonTable();

  // The set-up value of the ion-variation tables (kept until the next ion-variation export).
  float AlkBreakPct = 0;
  // The bound workbook, only during OpenExcelReport (tests bind one to call a filler).
  std::optional<ui::Workbook> Workbook;

  // Where workbooks are written: the start folder's "Workbooks" unless set.
  std::filesystem::path WorkbookFolder() const;
  void SetWorkbookFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

 private:
  ui::Worksheet& Sheet();
  void Put(const std::string& address, ui::CellValue value);
  void PutSourceValue(ui::CellAddress cell, const std::string& text);
  double Leak() const;
  double OneDecimal(double value) const;

  shell::WindowContext ctx_;
  SheetExportHooks hooks_;
  std::filesystem::path folder_;
};

}  // namespace plz::exports
