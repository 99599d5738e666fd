#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Dates.h"
#include "core/DesignState.h"
#include "core/InputBook.h"
#include "core/InputSections.h"
#include "core/NumberText.h"
#include "core/SkipLog.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "printing/PrintJob.h"
#include "printing/PrintLanguageFile.h"
#include "printing/PrintSettings.h"
#include "results/ResultBook.h"
#include "results/SavedOutletFigures.h"
#include "ui/Printer.h"
#include "ui/Ui.h"

namespace plz::printing {

// What the pages of the detailed report print with. A result window with a sheet is read through
// results::ShownResults; the other result windows and the input windows by form and control name
// through the forms registry, so that a window not built yet prints nothing; the input windows' values come from the
// working snapshot, and an open window is never reloaded or closed by a print.
struct ReportEnv {
  ui::Ui& Ui;
  ui::Printer& Printer;
  PrintJob& Job;
  PrintLanguageFile& File;
  core::SkipLog& Skips;
  core::DesignState& State;
  core::WorkingStores& Stores;
  core::InputSections& Inputs;
  const design::DesignRecords& Records;
  results::ResultBook& Book;
  core::InputBook& Entries;
  std::function<PrintSettings()> Settings;
  // The main window's project file and reference.
  std::function<std::string()> ProjectFile;
  std::function<std::string()> ProjectReference;
  // frm_MaiN.FullReSultOk: the shown results were loaded from the project file.
  std::function<bool()> SavedResultsShown;
  // The silica leakage of the SBA model; none without one.
  std::function<std::optional<double>()> SbaSilicaLeak;
  std::function<core::Date()> Today;
  // The files of the vessel pictures of the plant's row, as the layout overview draws them (an
  // empty name: a slot without picture), for when the overview is not loaded.
  std::function<std::vector<std::string>()> PlannedVessels;
  // The number of design warnings collected for the warning report.
  std::function<int()> WarningCount;
  // The estimates' figures saved with the results shown; none while they are the calculation's.
  std::function<results::SavedOutletFigures()> SavedOutlet;

  // An input page as the working snapshot of the last calculation holds it; without that section,
  // as its window shows it while it is loaded; else none. The window is not loaded for this.
  template <class Record>
  std::optional<Record> HeldOrShown(const core::InputPage<Record>& page, std::int16_t section) const {
    if (!Inputs.ReadSection(section).AtEnd()) return page.Held();
    if (page.WindowLoaded()) return page.Get();
    return std::nullopt;
  }
};

// The chosen report logo at (left, top) in centimetres: the program's own logos at their own
// size, any other picture stretched to 5.5 x 2.5 cm.
void PaintReportLogo(ui::Printer& printer, const PrintSettings& settings, double left, double top);

// The project references as the design-basis page prints them.
struct ReferenceValues {
  std::array<std::string, 8> Text;  // 0 prepared by, 1-3 engineering company, 4-5 plant user, 6 person, 7 further
  bool Engineering = false;         // the design's addressee boxes
  bool PlantUser = false;
  std::string Courtesy;
};

// The boxes of the required treated-water quality that the report prints.
struct QualityValues {
  std::array<std::string, 4> Requirement;          // average, end-point conductivity; average, end-point silica
  std::array<std::string, 2> RequirementAltUnits;  // the two conductivities as sodium
  std::array<std::string, 18> PolishingData;
};

// The electro-plating inputs of the last calculation.
struct PlatingValues {
  int EntryMode = 0;  // 0 species in g/h, 1 ions, 2 equivalent loads typed directly
  std::array<std::string, 8> PlantData;
  std::array<std::string, 4> EquivalentLoad;  // 1 to 3
  std::vector<std::array<std::string, 5>> Items;
};

// The pages of the detailed report that this area prints: the design basis (with the plating
// page of the electro-plating processes), the design parameters, the plant layout page and the
// warning report. Each prints on the current printer document from the label lines of the open
// language file; failing statements are skipped unless a page says otherwise.
class DesignReport {
 public:
  explicit DesignReport(ReportEnv env) : env_(std::move(env)), labels_(env_.File, env_.Job, env_.Skips) {}

  void PrintDesignBasis();
  void PrintPlatingData();
  void PrintDesignParameters();
  // Fails (for the job's message 67) when its section or a picture cannot be read. The page
  // numbers itself unless a warning report follows it (SetWarningReportFollows).
  void PrintDesignLayout();
  void SetWarningReportFollows(bool follows) { warningReportFollows_ = follows; }
  // The warning report from its own opening of the language file.
  void PrintWarningReport(const std::vector<std::string>& warnings);
  // The estimated treated-water quality into the job's estimate fields.
  void EstimateOutletQuality();
  // The figures of those estimates that the calculation's records give, to be saved with its
  // results; the job's estimates stay as they were.
  results::SavedOutletFigures OutletFiguresToSave();

  // The values of the input windows that the report reads: from the working snapshot when it
  // holds the section, else from the window when it is loaded; never loads or unloads one.
  ReferenceValues ReadReferences() const;
  std::string WaterName() const;
  QualityValues ReadQuality() const;
  PlatingValues ReadPlating() const;

  // What the pages print with, for the other pages of the reports.
  const ReportEnv& Env() const { return env_; }
  // The day the reports print as today (the clock's own day without one).
  void SetToday(std::function<core::Date()> today) { env_.Today = std::move(today); }

  // The cell columns of the design-parameter page.
  int ShiftedColumn(int column) const;

 private:
  bool warningReportFollows_ = false;
  void Step(const std::function<void()>& statement);
  std::string Fmt(double value, std::string_view pattern) const;
  std::string ByMagnitude(double value) const;
  std::string TextByMagnitude(const std::string& text) const;
  double Parse(const std::string& text) const;
  bool Metric() const;
  int Process() const { return env_.State.RunState.ProcessCode; }
  std::string DesignKindMark() const;
  void SectionRule();
  void Blue();
  void TextColour();
  std::string ReportFont() const;
  std::int16_t PageCount() const;
  // The train's codes; a working mixed bed's is the given line.
  std::string TrainText(const std::string& mixedBed);
  bool TopDistributorMark() const;
  void UnloadHiddenWindow(const char* name);
  void EstimateOutletQuality(const results::SavedOutletFigures& saved, bool polishSodium);

  // Blocks of the design-basis page.
  void TitleBlock();
  void HeaderBlock();
  void FeedWaterBlock();
  void PlantRows();
  void QualityRows();
  void RegenerantRows();
  void ClosingBlock();
  void Footer();
  // Rows of the design-parameter page.
  void ParameterHeading();
  void VolumeRows();
  void FlowRows();
  void LoadRows();
  void VesselRows();
  void ParameterNotes();
  // A cell by row and column and a row's unit caption of the performance sheet
  // (results::design_row, results::column).
  std::string DesignText(int row, int col) const;
  // A column of the performance results' base volumes (results::DesignSheet::BaseVolume).
  std::string BaseVolumeText(int col) const;
  std::string DesignUnit(int row) const;
  // A row of the performance results: label, unit and the row's cells, with the second WBA's cell.
  void CellRow(const std::string& label, const std::string& unit, int row);
  // A row of the mechanical results: label, unit and the row's cells, with the second WBA's cell.
  void SizeRow(const std::string& label, const std::string& unit, int row);

  ReportEnv env_;
  LabelReader labels_;
  float silicaLeakFloor_ = 0.01f;
  double concentrationFactor_ = 1;
  std::string keptTemperatureLabel_;
  QualityValues quality_;
};

}  // namespace plz::printing
