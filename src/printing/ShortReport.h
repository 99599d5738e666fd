#pragma once
#include <array>
#include <functional>
#include <string>

#include "design/ResinSlots.h"
#include "printing/DesignReport.h"
#include "printing/LabelKey.h"

namespace plz::printing {

// The printer font of the short report: the selected font when it is an Arial face, else the
// Arial face of the print language's character set.
std::string ShortReportFont(const std::string& selected, const std::string& language);

// The one-page landscape short report of a demineralisation line: the heading with the
// project references and the train, one table with the feed water on its left and a column
// per exchanger on its right, and the closing block with the notes, the disclaimer, the safety
// coefficients and the version. Labels come from the "!!PRINT SIMPLE RESULT" section of the
// open language file, values from the polishing results' sheet, the other result windows read
// by name and the design state.
class ShortReport {
 public:
  ShortReport(ReportEnv env, const design::ResinSlots& slots);

  // The whole page; every failing statement is skipped, nothing reaches the caller.
  void PrintShortResultPage();
  // The closing block; its first failing statement ends it and reaches the caller.
  void PrintShortResultQuality();

  // The train of the heading, from the layout codes and the degasifier's place.
  std::string TrainText();

 private:
  // A cell's text, read when it prints; an empty source leaves its column out with its tab.
  using Source = std::function<std::string()>;
  // The exchanger columns in print order: scavenger, WAC, WAC+SAC, SAC, second WBA, WBA,
  // WBA+SBA, SBA.
  using Row = std::array<Source, 8>;

  void Step(const std::function<void()>& statement);
  std::string Fmt(double value, std::string_view pattern) const;
  std::string ByMagnitude(double value) const;
  std::string Feed(double value) const { return ByMagnitude(value * feedFactor_); }
  bool Metric() const;
  void Blue();
  void TextColour();
  int A() const { return static_cast<int>(env_.Job.ColumnShift); }
  int S() const { return static_cast<int>(env_.Job.ScavengerShift); }
  int PolishLeft() const { return 151 + A() + S(); }
  int PolishShared() const { return 159 + A() + S(); }
  int PolishRight() const { return 170 + A() + S(); }
  void SetShifts();

  // A cell of the performance sheet by row and column (results::design_row, results::column),
  // the unit caption of a row and a cell's text.
  Source Design(int row, int col) const;
  std::string DesignUnit(int row) const;
  std::string DesignCellText(int row, int col) const;
  // A cell of the mechanical sheet (results::size_row, results::size_col).
  Source Mechanical(int row, int col) const;
  // A cell of the polishing results (results::polish_row, results::polish_col).
  Source Polish(int row, int col) const;
  std::string PolishText(int row, int col) const;
  // The cells a row prints beside its six columns: the second WBA's and the scavenger's, the
  // second WBA's alone, or none.
  enum class Beside { Both, SecondWba, None };
  // A row of a sheet over the exchanger columns; without pairs the two pair columns are left out.
  Row Cells(Source (ShortReport::*source)(int, int) const, int sheetRow, Beside beside, bool pairs) const;
  // Tabs to each printed column of the row and prints its cell; `bold` prints each cell bold.
  void PrintCells(const Row& row, bool bold = false);
  std::string PolishMember(const char* member) const;
  std::string ScavengerMember(const char* member) const;

  void StartUp();
  void Heading();
  void ResinRows();
  void RegenerationRows();
  void VesselRows();

  ReportEnv env_;
  LabelReader labels_;
  const design::ResinSlots& slots_;
  DesignReport references_;
  double feedFactor_ = 1;
};

}  // namespace plz::printing
