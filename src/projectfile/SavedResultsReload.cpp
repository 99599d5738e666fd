#include "projectfile/SavedResultsReload.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

#include "core/CalcError.h"
#include "core/Codes.h"
#include "core/DesignState.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "design/Modcalc_WasTe.h"
#include "input/ShownCondensate.h"
#include "projectfile/DesignShown.h"
#include "projectfile/MechanicalShown.h"
#include "projectfile/OlderProjectLayout.h"
#include "projectfile/PolishShown.h"
#include "projectfile/SummaryShown.h"
#include "projectfile/WasteShown.h"
#include "results/BaseVolumes.h"
#include "shell/CommandNames.h"
#include "shell/MenuNames.h"
#include "shell/MessageRoutine.h"
#include "shell/Project.h"
#include "shell/WindowServices.h"
#include "ui/Controls.h"
#include "ui/Ui.h"

namespace fs = std::filesystem;

namespace plz::projectfile {

namespace {

struct EndOfFile {};

// The name lines of the older layout in their file order.
constexpr int kOlderNameLines[] = {1, 2, 3, 4, 7, 8, 9, 10, 13, 14, 15, 16, 5, 11, 17};
}  // namespace

// The lines read one after the other; reading past the last one ends the reading. What the
// lines say is gathered first and put into the windows only when the reading got far enough.
class SavedResultsReload::Cursor {
 public:
  Cursor(const std::vector<std::string>& lines, std::size_t next) : lines_(lines), next_(next) {}
  const std::string& Next() {
    if (next_ >= lines_.size()) throw EndOfFile{};
    return lines_[next_++];
  }
  void Skip(std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) Next();
  }
  void Seek(std::size_t index) { next_ = index; }
  void Then(std::function<void()> step) { plan_.push_back(std::move(step)); }
  std::vector<std::function<void()>>& Plan() { return plan_; }

 private:
  const std::vector<std::string>& lines_;
  std::size_t next_;
  std::vector<std::function<void()>> plan_;
};

SavedResultsReload::SavedResultsReload(const shell::WindowContext& context)
    : context_(context), w_(context.Ui), sheets_(context.Book) {}

LineDecoder SavedResultsReload::Dec() const {
  return LineDecoder(core::SeparatorsFor(context_.State.RunState.DecimalSeparator));
}

std::string SavedResultsReload::Decoded(std::string_view line, Decode how) const {
  const LineDecoder dec = Dec();
  switch (how) {
    case Decode::Cell: return dec.Cell(line);
    case Decode::Number: return dec.NumberCell(line);
    case Decode::Positive: return dec.PositiveCell(line);
    case Decode::PositiveText: return dec.Number(line) > 0 ? LineDecoder::Trimmed30(line) : std::string();
    case Decode::Text60: return core::TrimText(OneLine(CutChars(line, 60)));
    case Decode::Plain: return dec.PlainCell(line);
    case Decode::PlainText60: return LineDecoder::PlainText(line, 60);
    case Decode::PlainText30: return LineDecoder::PlainText(line, 30);
    case Decode::Text30: break;
  }
  return LineDecoder::Trimmed30(line);
}

void SavedResultsReload::PutOne(Cursor& in, std::string_view form, std::string_view control, int index, Decode how,
                                bool zeroBlank) {
  std::string text = Decoded(in.Next(), how);
  if (zeroBlank && text == "0") text.clear();
  in.Then([this, f = std::string(form), c = std::string(control), index, text = std::move(text)] {
    w_.SetText(f, c, index, text);
  });
}

void SavedResultsReload::Put(Cursor& in, std::string_view form, std::string_view control, int first, int count,
                             Decode how, bool zeroBlank) {
  for (int i = first; i < first + count; ++i) PutOne(in, form, control, i, how, zeroBlank);
}

// One line into a cell of the regeneration flow sheet, or into the dosage of an acid step.
void SavedResultsReload::PutRegen(Cursor& in, int row, int column, Decode how, bool zeroBlank) {
  std::string text = Decoded(in.Next(), how);
  if (zeroBlank && text == "0") text.clear();
  in.Then([this, row, column, text = std::move(text)] {
    sheets_.EditRegenFlowSheet([&](results::RegenFlowSheetView& sheet) { sheet(row, column) = text; });
  });
}

void SavedResultsReload::PutRegenDosage(Cursor& in, int step, Decode how) {
  in.Then([this, step, text = Decoded(in.Next(), how)] {
    sheets_.EditRegenFlowSheet(
        [&](results::RegenFlowSheetView& sheet) { sheet.StepDosage[static_cast<std::size_t>(step)] = text; });
  });
}

// A step cell of the polishing regeneration flow sheet.
SavedResultsReload::RegenCellOf SavedResultsReload::RowCell(int row, std::string results::PolishRegenRow::*cell) {
  return [row, cell](results::PolishRegenSheet& s) -> std::string& {
    return s.Rows.at(static_cast<std::size_t>(row)).*cell;
  };
}

void SavedResultsReload::PutPolishRegen(Cursor& in, RegenCellOf cell, Decode how, bool zeroBlank) {
  std::string text = Decoded(in.Next(), how);
  if (zeroBlank && text == "0") text.clear();
  in.Then([this, cell = std::move(cell), text = std::move(text)] {
    sheets_.EditPolishRegen([&](results::PolishRegenSheet& sheet) { cell(sheet) = text; });
  });
}

// The summary up to the stock volume (the scavenger's cells are not saved).
void SavedResultsReload::PutPolishRegenSummary(Cursor& in, Decode how) {
  for (int k = 0; k <= results::polish_regen_summary::StockVolume; ++k) {
    PutPolishRegen(
        in, [k](results::PolishRegenSheet& s) -> std::string& { return s.Summary.at(static_cast<std::size_t>(k)); },
        how);
  }
}

// The unit cells, then, ten lines on, the summary's three unit captions.
void SavedResultsReload::PutPolishRegenUnits(Cursor& in, Decode unitHow, Decode captionHow) {
  for (int u = 0; u < results::PolishRegenSheet::kUnits; ++u) {
    PutPolishRegen(
        in, [u](results::PolishRegenSheet& s) -> std::string& { return s.Unit.at(static_cast<std::size_t>(u)); },
        unitHow);
  }
  in.Skip(10);
  using Sheet = results::PolishRegenSheet;
  for (auto caption : {&Sheet::ExcessUnit, &Sheet::ChemicalUnit, &Sheet::StockUnit})
    PutPolishRegen(
        in, [caption](Sheet& s) -> std::string& { return s.*caption; }, captionHow);
}

// The step cells and units emptied before the saved ones come back.
void SavedResultsReload::ClearPolishRegen() {
  results::PolishRegenSheet sheet = sheets_.PolishRegen();
  for (results::PolishRegenRow& row : sheet.Rows) {
    for (std::string* cell : {&row.Name, &row.Value, &row.Flow, &row.Velocity, &row.Duration, &row.Water, &row.Volume})
      cell->clear();
  }
  for (std::string& unit : sheet.Unit) unit.clear();
  sheet.Summary[results::polish_regen_summary::ScavengerWater].clear();
  sheet.Summary[results::polish_regen_summary::ScavengerTime].clear();
  sheets_.Put(sheet);
}

// The polishing totals and the cells the file does not hold, once the polishing windows are back.
void SavedResultsReload::RecomputePolish(Cursor& in) {
  in.Then([this] { context_.Services.RunCommand(shell::command::RecomputePolishResults); });
}

// ---- Entries ----

void SavedResultsReload::DisableSaving() {
  context_.Services.SetMenuEnabled(shell::menu::mnu_Save, false);
  context_.Services.SetMenuEnabled(shell::menu::Mnu_SaveAs, false);
}

void SavedResultsReload::NotReadable(const std::string& why) {
  const std::string name = fs::path(context_.Services.CurrentProject().File().NameofFiLe).filename().string();
  context_.Ui.MsgBox("The saved results of " + name + " cannot be shown:\n" + why + "\nNo result window was changed.",
                     ui::mb::OKOnly | ui::mb::Critical);
}

bool SavedResultsReload::ReadFile(std::vector<std::string>& lines) {
  const std::string& name = context_.Services.CurrentProject().File().NameofFiLe;
  try {
    lines = SplitProjectLines(core::ReadWholeFile(name));
  } catch (const std::exception&) {
    context_.Messages.TheMessage().Number = core::Msg::FileNotFound;
    context_.Messages.ShowMessage();
    return false;
  }
  return true;
}

// Loaded results are never saved again: Save stays disabled whatever the windows' loading did.
void SavedResultsReload::LoadSavedDiResults() {
  put_ = true;
  DisableSaving();
  std::vector<std::string> lines;
  if (ReadFile(lines)) LoadDi(lines);
  DisableSaving();
}

void SavedResultsReload::LoadSavedDsnResults() {
  put_ = true;
  DisableSaving();
  std::vector<std::string> lines;
  if (ReadFile(lines)) LoadDsn(lines);
  DisableSaving();
}

namespace {

bool CurrentFormat(const std::vector<std::string>& lines) {
  return lines.size() >= 3 && LineDecoder::Trimmed30(lines[2]) == kFormatTag;
}

// The index of the line after the first "DESIGN_RESULT" that follows the input sections of an
// older file; nullopt when the file is damaged or holds none. Typed texts sit in the sections
// before, so none of them is taken for the keyword.
std::optional<std::size_t> OlderResultsStart(const std::vector<std::string>& lines, bool metric,
                                             const core::NumberSeparators& seps, std::string& why) {
  OlderResult read = ReadOlderProject(lines, metric, seps);
  if (!read.Project) {
    why = read.Mismatch != 0 ? "the file does not fit the program's units or number format"
                             : "line " + std::to_string(read.Error.Line) + ": " + read.Error.What;
    return std::nullopt;
  }
  const OlderProject& p = *read.Project;
  std::size_t from = p.Parameters;
  for (const Span* s : {&p.Plating, &p.FeedWater, &p.Condensate, &p.PlantParam, &p.Layout, &p.WaterQuality, &p.PlantEnd,
                        &p.Regeneration, &p.Resin, &p.Polishing, &p.Existing, &p.Scavenger})
    if (s->Present()) from = std::max(from, s->First + s->Count);
  if (p.SafetyFactor) from = std::max(from, *p.SafetyFactor);
  for (std::size_t k = from; k < lines.size(); ++k) {
    if (LineDecoder::Trimmed30(lines[k]) == "DESIGN_RESULT") return k + 1;
  }
  why = "it holds no saved results";
  return std::nullopt;
}

}  // namespace

// The cells come back as they were shown, so a file of the other unit system is refused.
bool SavedResultsReload::UnitsDiffer(const ProjectLayout& p) {
  if (p.Header.Metric == core::IsSet(context_.State.UnitSystem.Metric)) return false;
  context_.Messages.TheMessage().Number = core::Msg::UnitSystemMismatch;
  context_.Messages.ShowMessage();
  return true;
}

void SavedResultsReload::LoadDi(const std::vector<std::string>& lines) {
  outlet_ = {};
  if (CurrentFormat(lines)) {
    LayoutResult read = ReadProjectLayout(lines);
    if (!read.Project) {
      NotReadable("line " + std::to_string(read.Error.Line) + ": " + read.Error.What);
      return;
    }
    if (UnitsDiffer(*read.Project)) return;
    if (!read.Project->DiDesign.Present()) {
      context_.Messages.TheMessage().Number = core::Msg::OldFileNoEditResults;
      context_.Messages.ShowMessage();
      return;
    }
    FillDi(*read.Project);
    return;
  }
  std::string why;
  const auto start = OlderResultsStart(lines, core::IsSet(context_.State.UnitSystem.Metric),
                                       core::SeparatorsFor(context_.State.RunState.DecimalSeparator), why);
  if (!start) {
    NotReadable(why);
    return;
  }
  Cursor in(lines, *start);
  FillOlderDi(in);
}

void SavedResultsReload::LoadDsn(const std::vector<std::string>& lines) {
  outlet_ = {};
  shown_.clear();
  if (CurrentFormat(lines)) {
    LayoutResult read = ReadProjectLayout(lines);
    if (!read.Project) {
      NotReadable("line " + std::to_string(read.Error.Line) + ": " + read.Error.What);
      return;
    }
    if (UnitsDiffer(*read.Project)) return;
    if (!read.Project->Dsn.Present()) {
      context_.Messages.TheMessage().Number = core::Msg::OldFileNoEditResults;
      context_.Messages.ShowMessage();
      return;
    }
    FillDsn(*read.Project);
    return;
  }
  std::string why;
  const auto start = OlderResultsStart(lines, core::IsSet(context_.State.UnitSystem.Metric),
                                       core::SeparatorsFor(context_.State.RunState.DecimalSeparator), why);
  if (!start) {
    NotReadable(why);
    return;
  }
  if (*start >= lines.size() || LineDecoder::Trimmed30(lines[*start]) != "DSN") {
    context_.Messages.TheMessage().Number = core::Msg::OldFileNoEditResults;
    context_.Messages.ShowMessage();
    return;
  }
  Cursor in(lines, *start + 1);
  FillOlderDsn(in);
}

namespace {
// Runs the gathered steps; a step that fails is skipped.
void Apply(core::SkipLog& skips, std::vector<std::function<void()>>& plan) {
  for (auto& step : plan) core::SkipOnFailure(skips, step);
  plan.clear();
}
}  // namespace

// ---- Demineralisation line ----

void SavedResultsReload::ClearDiWindows() {
  // The copies beside the second WBA (from 129) keep their text.
  ChangeDesign([](results::DesignSheet& sheet) {
    for (int i = 0; i <= 128; ++i) sheet.Cells[i].clear();
    sheet.Names = {};
    sheet.BaseVolumes = {};
  });
  ChangeMechanical([](results::MechanicalSheet& sheet) {
    sheet.Cells = {};
    sheet.Names = {};
  });
}

void SavedResultsReload::ChangeMechanical(const std::function<void(results::MechanicalSheet&)>& change) {
  const results::MechanicalSheet* shown =
      sheets_.LoadWindow(results::page::Mechanical) ? &sheets_.Mechanical() : nullptr;
  if (shown == nullptr) return;
  results::MechanicalSheet sheet = *shown;
  change(sheet);
  sheets_.Put(sheet);
}

void SavedResultsReload::PutSize(Cursor& in, int first, int count, Decode how) {
  for (int i = first; i < first + count; ++i) {
    in.Then([this, i, text = Decoded(in.Next(), how)] {
      // One cell, changed where the loaded window holds the sheet.
      if (sheets_.LoadWindow(results::page::Mechanical))
        sheets_.EditMechanical([&](results::MechanicalSheet& sheet) { sheet.Cells[i] = text; });
    });
  }
}

void SavedResultsReload::ChangeDesign(const std::function<void(results::DesignSheet&)>& change) {
  sheets_.LoadWindow(results::page::Design);
  results::DesignSheet sheet = sheets_.Design();
  change(sheet);
  sheets_.Put(sheet);
}

// The next n lines as figures; a line that holds no number (such as "Nothing") gives none.
template <std::size_t N>
std::array<std::optional<double>, N> SavedResultsReload::ReadFigures(Cursor& in) {
  const core::NumberSeparators seps = Dec().Separators();
  std::array<std::optional<double>, N> figures;
  for (std::optional<double>& figure : figures) figure = core::ReadNumber(LineDecoder::Trimmed30(in.Next()), seps);
  return figures;
}

// Lines of "Nothing" in a file saved before the figures were kept: none.
void SavedResultsReload::PutOutletFigures(Cursor& in) {
  const auto figures = ReadFigures<5>(in);
  in.Then([this, figures] {
    outlet_.Conductivity = figures[0];
    outlet_.SilicaLeak = figures[1];
    outlet_.SbaOrganics = figures[2];
    outlet_.WbaOrganics = figures[3];
    outlet_.PolishOrganics = figures[4];
  });
}

// The WBA's vessel area and the caustic sent to waste, after the warning flags.
void SavedResultsReload::PutLaterFigures(Cursor& in) {
  const auto figures = ReadFigures<4>(in);
  in.Then([this, figures] {
    outlet_.WbaArea = figures[0];
    outlet_.ThoroughfareNaoh = figures[1];
    outlet_.EndConductivity = figures[2];
    outlet_.SbaBaseVolume = figures[3];
  });
}

// The silica risk of the design, which the header gives as a dump step or none: a caustic in
// two steps comes back from here ("Nothing" in a file saved before it was kept).
void SavedResultsReload::PutSilicaRisk(Cursor& in) {
  const std::optional<double> code = ReadFigures<1>(in)[0];
  if (!code || *code != core::silica_risk::TwoSteps) return;
  in.Then([this] {
    design::DesignRecords& r = context_.Records;
    (context_.State.RunState.DesignType == core::design_type::NewPlant ? r.RegenDesign.SilicaRisk
                                                                       : r.RegenRvp.SilicaRisk) =
        core::silica_risk::TwoSteps;
  });
}

// The stepwise acid's figures after the silica risk ("Nothing" in a file saved before they were
// kept: the report then works the steps out from the flow sheet).
void SavedResultsReload::PutAcidStepFigures(Cursor& in) {
  const auto figures = ReadFigures<4>(in);
  in.Then([this, figures] {
    outlet_.AcidStep2Concentration = figures[0];
    outlet_.AcidStep3Concentration = figures[1];
    outlet_.AcidStepSacVolume = figures[2];
    outlet_.AcidStepBasis = figures[3];
  });
}

// The leakages of the single-stage report, after the warning flags.
void SavedResultsReload::PutLeakFigures(Cursor& in) {
  const auto figures = ReadFigures<2>(in);
  in.Then([this, figures] {
    outlet_.HardnessLeak = figures[0];
    outlet_.NitrateLeak = figures[1];
  });
}

// The flags of the saved design warnings back in the warning store, as the calculation left
// them; the engineer's own options among the records are not the design's and stay.
void SavedResultsReload::PutWarningFlags(Cursor& in) {
  in.Then([this, flags = ReadWarningFlagsLine(in.Next())] {
    for (const auto& [record, value] : flags) {
      if (record == core::StoWarn::PrintOutletQuality || record == core::StoWarn::MailIntroPending) continue;
      context_.Stores.WriteWarnFlag(record, value);
    }
  });
}

void SavedResultsReload::PutSacBaseVolume(const std::string& text) {
  context_.State.SavedResult.VolumeText = text;
  ChangeDesign([&](results::DesignSheet& sheet) {
    sheet.BaseVolumes = results::DesignBaseVolumes(context_.State, context_.Stores, context_.Records);
    sheet.BaseVolumes[results::column::Sac] = text;
    if (outlet_.SbaBaseVolume) {
      const core::NumberSeparators seps = core::SeparatorsFor(context_.State.RunState.DecimalSeparator);
      sheet.BaseVolumes[results::column::Sba] = core::Format(*outlet_.SbaBaseVolume, "#,##0", seps);
    }
  });
}

void SavedResultsReload::PutDesign(Cursor& in, int first, int count, Decode how) {
  for (int i = first; i < first + count; ++i) {
    in.Then([this, i, text = Decoded(in.Next(), how)] {
      // One cell, changed where the loaded window holds the sheet.
      sheets_.LoadWindow(results::page::Design);
      sheets_.EditDesign([&](results::DesignSheet& sheet) { sheet.Cells[i] = text; });
    });
  }
}

void SavedResultsReload::PutDesignName(Cursor& in, int line, Decode how) {
  in.Then([this, line, text = Decoded(in.Next(), how)] {
    sheets_.LoadWindow(results::page::Design);
    sheets_.EditDesign([&](results::DesignSheet& sheet) { sheet.Names[line] = text; });
  });
}

void SavedResultsReload::CopyDesignNames() {
  ChangeMechanical([this](results::MechanicalSheet& sheet) {
    sheets_.LoadWindow(results::page::Design);
    const results::DesignSheet& design = sheets_.Design();
    // The mechanical sheet names the scavenger's resin without its maker.
    const int noMaker = results::SizeName(results::size_name::Maker, results::size_name::Scavenger);
    for (int i = 0; i < results::kSizeNameCount; ++i) sheet.Names[i] = i == noMaker ? "" : design.Names[i];
  });
}

void SavedResultsReload::CopyDesignCell(int from, int to) {
  ChangeMechanical([&](results::MechanicalSheet& sheet) {
    sheets_.LoadWindow(results::page::Design);
    sheet.Cells[to] = sheets_.Design().Cells[from];
  });
}

void SavedResultsReload::FillDi(const ProjectLayout& p) {
  core::DesignState& s = context_.State;
  Cursor in(p.Lines, p.DiDesign.First + 2);
  in.Then([this] { ClearDiWindows(); });
  for (int i = 0; i < results::kDesignNameCount; ++i) PutDesignName(in, i, Decode::Text30);
  PutDesign(in, 0, results::kDesignCellCount, Decode::Cell);
  PutOutletFigures(in);
  PutWarningFlags(in);
  PutLaterFigures(in);
  PutSilicaRisk(in);
  // The end-point silica the design worked to ("Nothing" in a file saved before it was kept, and
  // before a new plant's was).
  in.Then([this, figure = ReadFigures<1>(in)[0]] { outlet_.EndSilica = figure; });
  PutAcidStepFigures(in);
  // The file keeps the volume in thousandths (in US units those that print the whole number the
  // calculation printed); the report of the calculation rounds it up to 25 and prints no decimals,
  // and so does the report of the saved results.
  in.Then([this, volume = Dec().Number(in.Next())] {
    const core::DesignState& s = context_.State;
    const bool metric = core::IsSet(s.UnitSystem.Metric);
    double litres = volume / 1000.0;
    // In metric units the file raised the volume to the next 0.025 litre: one kept at a half litre
    // came from just below it, which the calculation printed as the litre below.
    if (metric && volume >= 1000 && std::fmod(volume, 1000.0) == 500) litres -= 0.0125;
    const double v = core::RoundUpTo25(litres, metric);
    PutSacBaseVolume(core::Format(v, "#,###,##0", core::SeparatorsFor(s.RunState.DecimalSeparator)));
  });

  in.Seek(p.DiSize.First + 1);
  in.Then([this] { CopyDesignNames(); });
  PutSize(in, 0, results::kSizeCellCount, Decode::Cell);
  in.Then([this, shown = ReadShownCaptionsLine(in.Next())] {
    ChangeMechanical(
        [&](results::MechanicalSheet& sheet) { PutShownMechanical(sheet, shown, LineEncoder(Dec().Separators())); });
  });
  in.Then([this, shown = ReadShownCaptionsLine(in.Next())] {
    ChangeDesign([&](results::DesignSheet& sheet) { PutShownDesign(sheet, shown, LineEncoder(Dec().Separators())); });
  });

  // The regeneration flow sheet: rows 0 to 25, the scavenger rows without some columns.
  in.Seek(p.DiRegen.First + 1);
  namespace col = results::regen_col;
  in.Then([this] { sheets_.Put(sheets_.RegenFlowSheet()); });  // loads the window
  for (int r = 0; r <= results::regen_row::SecondCausticInjection; ++r) {
    // The scavenger's step names are captions of the window; files written before they were
    // saved hold empty lines there, which keep the captions.
    const bool scavengerName = r >= results::regen_row::ScavengerRinse && r <= results::regen_row::ScavengerBackwash;
    if (!scavengerName) {
      PutRegen(in, r, col::StepName, Decode::Plain, true);
    } else if (std::string name = Decoded(in.Next(), Decode::Plain); !name.empty()) {
      in.Then([this, r, name = std::move(name)] {
        results::RegenFlowSheetView sheet = sheets_.RegenFlowSheet();
        sheet(r, col::StepName) = name;
        sheets_.Put(sheet);
      });
    }
    if (r <= 21 || r == 25) PutRegen(in, r, col::Remark, Decode::Cell, true);
    if (r <= 20 || r == 25) PutRegen(in, r, col::RemarkUnit, Decode::Cell, true);
    for (int c : {col::FlowRate, col::Velocity, col::Duration}) PutRegen(in, r, c, Decode::Number, true);
    PutRegen(in, r, col::WaterKind, Decode::Text30);
    PutRegen(in, r, col::Volume, Decode::Number, true);
  }
  if (s.PlantConfig.AcidType == core::acid::SulfuricStepwise && s.PlantConfig.CationLayout > core::cation_layout::Sac) {
    // The rows of the acid steps through the WAC sit in a frame of their own.
    in.Then([this] {
      results::RegenFlowSheetView sheet = sheets_.RegenFlowSheet();
      sheet.StepFrameVisible = true;
      sheets_.Put(sheet);
    });
  }
  if (LineDecoder::Trimmed30(in.Next()) == kWaterBlockageTag) {
    // The water-blockage rows as they were shown.
    for (int r : results::kWaterBlockageRows) {
      for (int c : results::kWaterBlockageColumns) PutRegen(in, r, c, Decode::Text30);
    }
    in.Then([this] {
      results::RegenFlowSheetView sheet = sheets_.RegenFlowSheet();
      sheet.Row26Shown = !sheet(results::regen_row::CationWaterBlockage, results::regen_col::WaterKind).empty();
      sheet.Row27Shown = !sheet(results::regen_row::AnionWaterBlockage, results::regen_col::WaterKind).empty();
      sheets_.Put(sheet);
    });
    in.Skip(25 - 1 - kWaterBlockageLines);
  } else {
    in.Skip(25 - 1);
  }
  for (int i = 0; i < 6; ++i) PutRegenDosage(in, i, Decode::Cell);
  in.Then([this, shown = ReadShownCaptionsLine(in.Next())] {
    results::RegenFlowSheetView sheet = sheets_.RegenFlowSheet();
    sheet.Shown = {};  // a file without the line keeps none
    for (const ShownCaption& c : shown) {
      if (c.Key.size() < 2 || c.Key.front() != 'f') continue;
      const std::optional<std::size_t> k = ShownKeyIndex(std::string_view(c.Key).substr(1));
      if (!k || *k >= static_cast<std::size_t>(results::RegenFlowSheetView::kRows * results::regen_col::Count))
        continue;
      sheet.Shown[*k / results::regen_col::Count][*k % results::regen_col::Count] = c.Caption;
    }
    sheets_.Put(sheet);
  });

  in.Seek(p.DiNeutral.First + 1);
  PutSummary(in, Decode::Cell);
  in.Then([this, shown = ReadShownCaptionsLine(in.Next())] {
    results::RegenSummarySheet sheet = sheets_.RegenSummary();
    PutShownSummary(sheet, shown, LineEncoder(Dec().Separators()));
    sheets_.Put(sheet);
  });
  // The waste cells' captions (a file written before they were kept holds "Nothing" there).
  const std::vector<ShownCaption> wasteShown = ReadShownCaptionsLine(in.Next());

  // The polishing results, when the file has them.
  in.Seek(p.DiPolish.First + 1);
  double polishArea = 0;
  double polishSwelling = 0;
  if (p.DiPolish.Count == static_cast<std::size_t>(length::DiPolish)) {
    // The names as they were written (earlier files wrote them trimmed).
    for (int k = 0; k < results::polish_name::Count; ++k) PutPolish(in, &Polish::ResinNames, k, Decode::PlainText30);
    for (int k = 0; k <= 68; ++k) PutPolish(in, &Polish::Cells, k, Decode::Cell);
    PutPolish(in, &Polish::RowCaptions, results::polish_row::SilicaLoad, Decode::Text30);
    PutPolish(in, &Polish::RowCaptions, results::polish_row::PressureDrop, Decode::Text30);
    const std::vector<ShownCaption> polishShown = ReadShownCaptionsLine(in.Next());
    polishArea = ShownPolishArea(polishShown);
    polishSwelling = ShownPolishSwelling(polishShown);
    in.Skip(17 + 1);
    in.Then([this] { ClearPolishRegen(); });
    using Row = results::PolishRegenRow;
    for (int r = 0; r < results::PolishRegenSheet::kRows; ++r) {
      PutPolishRegen(in, RowCell(r, &Row::Name), Decode::PlainText60);
      PutPolishRegen(in, RowCell(r, &Row::Value), Decode::Cell, true);
      for (auto cell : {&Row::Flow, &Row::Velocity, &Row::Duration})
        PutPolishRegen(in, RowCell(r, cell), Decode::Number, true);
      PutPolishRegen(in, RowCell(r, &Row::Water), Decode::Text30);
      PutPolishRegen(in, RowCell(r, &Row::Volume), Decode::Number, true);
    }
    const std::vector<ShownCaption> regenShown = ReadShownCaptionsLine(in.Next());
    in.Skip(19);
    PutPolishRegenSummary(in, Decode::Cell);
    in.Skip(10);
    PutPolishRegenUnits(in, Decode::Cell, Decode::Text60);
    in.Skip(10);
    if (s.PlantConfig.PolishLayout == core::polish_layout::SacSba) {
      in.Then([this] {
        results::PolishRegenSheet sheet = sheets_.PolishRegen();
        sheet.WideRow7 = true;
        sheets_.Put(sheet);
      });
    }
    RecomputePolish(in);
    // Over the numbers formatted again and the totals worked out from the rounded rows: the
    // captions as the calculation showed them, where the file keeps them.
    in.Then([this, polishShown, regenShown] { PutPolishShown(polishShown, regenShown); });
  }
  const double runTime = Dec().Number(in.Next()) / 1000.0;
  in.Then([this, runTime, polishArea, polishSwelling] {
    context_.State.SavedResult.RunTime = runTime;
    context_.State.SavedResult.PolishVesselArea = polishArea;
    context_.State.SavedResult.PolishSwelling = polishSwelling;
  });

  in.Seek(p.SizeExternal.First + 1);
  PutCondensateWindows(in, Decode::Cell, Decode::Positive);
  in.Seek(p.WasteCompo.First + 1);
  // The waste cells were written as they stood: an empty cell comes back empty, a 0 as 0.
  for (int i = 0; i < results::waste_row::Count; ++i) {
    PutWaste(in, i, true, Decode::Cell);
    PutWaste(in, i, false, Decode::Cell);
  }
  in.Then([this, wasteShown] { FormatWaste(wasteShown); });
  Apply(context_.Ui.Skips(), in.Plan());
}

// The external regeneration vessels (only for an external regeneration), then the three
// in-leakage rows, flow before capacity.
void SavedResultsReload::PutCondensateWindows(Cursor& in, Decode vessels, Decode leak) {
  const bool external = context_.State.PlantConfig.CationRegenSys == core::regen::CondensateExternal;
  for (int v = 0; v < input::ext_vessel::Count; ++v) {
    for (int k = 0; k < input::ext_col::Count; ++k) {
      if (!external) {
        in.Next();
        continue;
      }
      std::string text = Decoded(in.Next(), vessels);
      // A saved size is shown in the window's own format, as the calculation showed it (in feet
      // "2.0", which the saved thousandths alone bring back as "2").
      const core::NumberSeparators seps = Dec().Separators();
      if (vessels == Decode::Cell && core::IsNumeric(text, seps))
        text = input::ExternalVesselText(k, core::ParseNumber(text, seps),
                                         core::IsSet(context_.State.UnitSystem.Metric), seps);
      in.Then([this, v, k, text = std::move(text)] {
        const input::ShownCondensate condensate(context_.Ui);
        input::ExternalVesselView view = condensate.ExternalVessels();
        view(v, k) = text;
        condensate.Put(view);
      });
    }
  }
  for (int i = 0; i < input::CondenserLeakView::kRows; ++i) {
    const std::string flowLine(in.Next());
    const std::string capacityLine(in.Next());
    const std::string flowText = Decoded(flowLine, leak);
    // The hours of a row with a flow come back as shown: a "0" there is a run below one hour.
    const std::string capacityText = leak == Decode::Positive && !flowText.empty() ? Decoded(capacityLine, Decode::Cell)
                                                                                   : Decoded(capacityLine, leak);
    for (const bool flow : {true, false}) {
      in.Then([this, i, flow, text = flow ? flowText : capacityText] {
        const input::ShownCondensate condensate(context_.Ui);
        // An empty saved row leaves an unloaded window so: the print keeps the design's own case.
        if (text.empty() && condensate.LoadedLeak() == nullptr) return;
        input::CondenserLeakView view = condensate.Leak();
        (flow ? view.Flow : view.Capacity)[i] = text;
        condensate.Put(view);
      });
    }
  }
}

void SavedResultsReload::PutWaste(Cursor& in, int row, bool low, Decode how) {
  in.Then([this, row, low, text = Decoded(in.Next(), how)] {
    sheets_.EditWaste([&](results::WasteSheet& sheet) { (low ? sheet.Low : sheet.High)[row] = text; });
  });
}

// One line into a cell, resin name or row caption of the polishing results.
template <std::size_t N>
void SavedResultsReload::PutPolish(Cursor& in, std::array<std::string, N> Polish::*part, int index, Decode how) {
  in.Then([this, part, index, text = Decoded(in.Next(), how)] {
    if (!sheets_.LoadWindow(results::page::PolishResults)) return;
    sheets_.EditPolishResults([&](Polish& sheet) { (sheet.*part)[static_cast<std::size_t>(index)] = text; });
  });
}

// The times and waters up to the total water, then the balance and chemicals, one cell a line.
void SavedResultsReload::PutSummary(Cursor& in, Decode how) {
  for (int i = 0; i <= results::summary_time::TotalWater; ++i) {
    in.Then([this, i, text = Decoded(in.Next(), how)] {
      results::RegenSummarySheet sheet = sheets_.RegenSummary();
      sheet.Times[i] = text;
      sheets_.Put(sheet);
    });
  }
  const LineDecoder dec = Dec();
  for (int i = 0; i < results::summary_balance::Count; ++i) {
    const std::string_view line = in.Next();
    std::string text = Decoded(line, how);
    // The window shows a balance of 0 blank, and a blank is saved blank: a saved 0 is a figure
    // the window showed below its last decimal, as "0.0000". The amounts to neutralise are
    // the exception: their residues of balanced excesses are 0, shown and kept blank.
    namespace b = results::summary_balance;
    const bool neutralising = i == b::CausticToNeutralise || i == b::AcidToNeutralise ||
                              i == b::AcidToNeutraliseVolume || i == b::CausticToNeutraliseVolume;
    if (how == Decode::Cell && !neutralising && core::IsNumeric(LineDecoder::Trimmed30(line), dec.Separators()) &&
        dec.Number(line) == 0)
      text = core::Format(0, "0.0000", dec.Separators());
    in.Then([this, i, text = std::move(text)] {
      results::RegenSummarySheet sheet = sheets_.RegenSummary();
      sheet.Balance[i] = text;
      sheets_.Put(sheet);
    });
  }
}

// A saved waste cell in the pattern a calculation shows it in (ReformattedWaste).
std::string SavedResultsReload::ShownWaste(const std::string& text, int row, bool low, bool singleLine) const {
  const core::DesignState& s = context_.State;
  const WasteCellForm form{singleLine, s.RunState.ProcessCode, core::IsSet(s.UnitSystem.Metric)};
  return ReformattedWaste(text, form, row, low, Dec().Separators());
}

void SavedResultsReload::FormatWaste(const std::vector<ShownCaption>& shown) {
  results::WasteSheet sheet = sheets_.Waste();
  for (int i = 0; i < results::waste_row::Count; ++i) {
    sheet.Low[i] = ShownWaste(sheet.Low[i], i, true, false);
    sheet.High[i] = ShownWaste(sheet.High[i], i, false, false);
  }
  PutShownWaste(sheet, shown, LineEncoder(Dec().Separators()));
  sheets_.Put(sheet);
}

void SavedResultsReload::FormatDsnWaste(const std::vector<ShownCaption>& kept) {
  const results::SingleLineRegenSheet* shown =
      sheets_.LoadWindow(results::page::SingleLineRegen) ? &sheets_.SingleLineRegen() : nullptr;
  if (shown == nullptr) return;
  results::SingleLineRegenSheet sheet = *shown;
  for (int i = 0; i < results::kDsnWasteRows; ++i) {
    sheet.Low[i] = ShownWaste(sheet.Low[i], i, true, true);
    sheet.High[i] = ShownWaste(sheet.High[i], i, false, true);
  }
  PutShownDsnWaste(sheet, kept, LineEncoder(Dec().Separators()));
  if (sheet != *shown) sheets_.Put(sheet);
}

void SavedResultsReload::FillOlderDi(Cursor& in) {
  const core::DesignState& s = context_.State;
  const core::PlantConfig& c = s.PlantConfig;
  // Everything up to the run time must be there; the optional blocks after it end quietly.
  try {
    std::string first = in.Next();
    if (LineDecoder::Trimmed30(first) == "DI") first = in.Next();
    in.Then([this] { ClearDiWindows(); });
    in.Then([this, t = Decoded(first, Decode::Text30)] {
      ChangeDesign([&](results::DesignSheet& sheet) { sheet.Names[kOlderNameLines[0]] = t; });
    });
    for (std::size_t k = 1; k < std::size(kOlderNameLines); ++k) PutDesignName(in, kOlderNameLines[k], Decode::Text30);
    PutDesign(in, 0, 110, Decode::Text30);
    in.Skip(20);
    in.Then([this, t = Decoded(in.Next(), Decode::Text30)] { PutSacBaseVolume(t); });
    in.Skip(1);
    in.Then([this] {
      CopyDesignNames();
      for (int i = 0; i <= 3; ++i) CopyDesignCell(i, i);
    });
    PutSize(in, 4, 78, Decode::Text30);
    in.Skip(20);
    in.Then([this] {
      // The scavenger rows are in a block of their own, when the file has one.
      results::RegenFlowSheetView sheet = sheets_.RegenFlowSheet();
      for (int r = results::regen_row::ScavengerRinse; r <= results::regen_row::ScavengerBackwash; ++r)
        for (int c = results::regen_col::FlowRate; c <= results::regen_col::Volume; ++c) sheet(r, c).clear();
      sheets_.Put(sheet);
    });
    in.Skip(1);
    for (int r = 0; r <= 20; ++r) {
      for (int col = 0; col < results::regen_col::Count; ++col) PutRegen(in, r, col, Decode::Text30);
    }
    in.Skip(10);
    for (int i = 0; i < 6; ++i) PutRegenDosage(in, i, Decode::Text30);
    in.Skip(10 + 1);
    PutSummary(in, Decode::Text30);
    in.Skip(20 + 1);
    const int process = s.RunState.ProcessCode;
    if (c.CationLayout == core::layout::WorkingMixedBed || c.AnionLayout == core::layout::WorkingMixedBed ||
        core::layout::HasStage(c.PolishLayout) || process == core::process::CondensatePolishing ||
        process == core::process::DiPolishing) {
      for (int k : {results::polish_name::Left, results::polish_name::Right})
        PutPolish(in, &Polish::ResinNames, k, Decode::Text30);
      for (int k = 0; k < 68; ++k) PutPolish(in, &Polish::Cells, k, Decode::Text30);
      in.Skip(20 + 1);
      in.Then([this] { ClearPolishRegen(); });
      using Row = results::PolishRegenRow;
      for (int r = 0; r < results::PolishRegenSheet::kRows; ++r) {
        PutPolishRegen(in, RowCell(r, &Row::Name), Decode::Text60);
        for (auto cell : {&Row::Value, &Row::Flow, &Row::Velocity, &Row::Duration, &Row::Water, &Row::Volume})
          PutPolishRegen(in, RowCell(r, cell), Decode::Text30);
      }
      in.Skip(20);
      PutPolishRegenSummary(in, Decode::Text30);
      in.Skip(10);
      PutPolishRegenUnits(in, Decode::Text30, Decode::Text60);
      in.Skip(10);
      if (c.PolishLayout == core::polish_layout::SacSba) {
        in.Then([this] {
          results::PolishRegenSheet sheet = sheets_.PolishRegen();
          sheet.WideRow7 = true;
          sheets_.Put(sheet);
        });
      }
      RecomputePolish(in);
    }
    const double runTime = Dec().Number(in.Next());
    in.Then([this, runTime] { context_.State.SavedResult.RunTime = runTime; });
  } catch (const EndOfFile&) {
    NotReadable("the file ends inside its saved results");
    return;
  }
  // The optional blocks, each behind its block line; the file may end anywhere among them.
  try {
    if (LineDecoder::Trimmed30(in.Next()) == "SIZE EXTERNAL") {
      PutCondensateWindows(in, Decode::Text30, Decode::PositiveText);
    }
    if (LineDecoder::Trimmed30(in.Next()) == "WASTE COMPO") {
      for (int i = results::waste_row::Volume; i <= results::waste_row::FreeAlkalinity; ++i) {
        PutWaste(in, i, true, Decode::Text30);
        PutWaste(in, i, false, Decode::PositiveText);
      }
    }
    const std::string block = LineDecoder::Trimmed30(in.Next());
    if (block == "SCAVENGER RESULT") {
      const std::string name = LineDecoder::Trimmed30(in.Next());
      in.Then([this, t = name.substr(name.size() - std::min<std::size_t>(3, name.size()))] {
        ChangeDesign([&](results::DesignSheet& sheet) { sheet.Names[6] = t; });
      });
      PutDesign(in, 128, 1, Decode::Text30);
      PutDesign(in, 110, 5, Decode::Text30);
      for (int i : {118, 117, 121, 123, 125, 127, 120, 122, 124}) PutDesign(in, i, 1, Decode::Text30);
      PutSize(in, 97, 5, Decode::Text30);
      PutSize(in, 105, 1, Decode::Text30);
      PutSize(in, 107, 3, Decode::Text30);
      in.Then([this] { CopyDesignCell(128, 96); });
    } else if (block == "SCAVRESULT NEW") {
      PutDesignName(in, 12, Decode::Text30);
      PutDesignName(in, 6, Decode::Text30);
      PutDesign(in, 110, 19, Decode::Text30);
      PutSize(in, 97, 13, Decode::Text30);
      in.Then([this] { CopyDesignCell(128, 96); });
      for (int r = results::regen_row::ScavengerRinse; r <= results::regen_row::ScavengerBackwash; ++r) {
        for (int col = results::regen_col::FlowRate; col <= results::regen_col::Volume; ++col)
          PutRegen(in, r, col, Decode::Text30);
      }
      if (LineDecoder::Trimmed30(in.Next()) == "WASTE COMPO SCAV") {
        for (int i = results::waste_row::ScavengerVolume; i <= results::waste_row::ScavengerOrganics; ++i) {
          PutWaste(in, i, true, Decode::Text30);
          PutWaste(in, i, false, Decode::PositiveText);
        }
      }
    }
  } catch (const EndOfFile&) {
    // A block the file ends in is left out; what came before it stands.
  }
  Apply(context_.Ui.Skips(), in.Plan());
}

// ---- Single-line processes ----

void SavedResultsReload::LoadDsn() {
  if (sheets_.LoadWindow(results::page::SingleLine)) sheets_.Put(sheets_.SingleLine());
}

// Lines into cells of a column of the single-line design results: performance cells by number,
// or vessel rows.
void SavedResultsReload::PutDsn(Cursor& in, bool vessel, int col, int first, int count, Decode how) {
  for (int i = first; i < first + count; ++i) {
    in.Then([this, vessel, col, i, text = Decoded(in.Next(), how)] {
      const results::SingleLineSheet* shown =
          sheets_.LoadWindow(results::page::SingleLine) ? &sheets_.SingleLine() : nullptr;
      if (shown == nullptr) return;
      results::SingleLineSheet sheet = *shown;
      (vessel ? sheet.Vessels[col][i] : sheet.Cells[col][i]) = text;
      sheets_.Put(sheet);
    });
  }
}

// The captions as the calculation showed them where their saved number reads otherwise; one that
// does not stand for the number its cell holds, or names no cell, is passed over.
void SavedResultsReload::PutShownCaptions() {
  if (shown_.empty() || !sheets_.LoadWindow(results::page::SingleLine)) return;
  results::SingleLineSheet sheet = sheets_.SingleLine();
  const LineEncoder enc(Dec().Separators());
  for (const ShownCaption& c : shown_) {
    const char kind = c.Key.front();
    std::size_t col = 0, i = 0;
    const char* first = c.Key.data() + 1;
    const char* last = c.Key.data() + c.Key.size();
    const auto a = std::from_chars(first, last, col);
    if ((kind != 'c' && kind != 'v') || a.ec != std::errc() || a.ptr == last || *a.ptr != '.') continue;
    const auto b = std::from_chars(a.ptr + 1, last, i);
    if (b.ec != std::errc() || b.ptr != last) continue;
    auto put = [&](auto& cells) {
      if (col >= cells.size() || i >= cells[col].size()) return;
      std::string& cell = cells[col][i];
      const core::NumberSeparators& seps = enc.Separators();
      if (!core::IsNumeric(c.Caption, seps)) return;
      // A figure shown as 0 reads back as zero, which the re-format shows blank.
      if (cell.empty()) {
        if (core::ParseNumber(c.Caption, seps) == 0) cell = c.Caption;
        return;
      }
      if (!core::IsNumeric(cell, seps)) return;
      try {
        if (enc.ResultText(c.Caption) == enc.ResultText(cell)) cell = c.Caption;
      } catch (const core::CalcError&) {
        // A caption or cell that scales to no finite number cannot show the cell's number: the
        // cell keeps the text read back, as for any caption that stands for another number.
      }
    };
    if (kind == 'c') put(sheet.Cells);
    if (kind == 'v') put(sheet.Vessels);
  }
  sheets_.Put(sheet);
}

void SavedResultsReload::PutPolishShown(const std::vector<ShownCaption>& polish,
                                        const std::vector<ShownCaption>& regen) {
  const LineEncoder enc(Dec().Separators());
  if (!polish.empty() && sheets_.LoadWindow(results::page::PolishResults)) {
    results::PolishResultsSheet sheet = sheets_.PolishResults();
    PutShownPolish(sheet, polish, enc);
    sheets_.Put(sheet);
  }
  if (!regen.empty()) {
    results::PolishRegenSheet sheet = sheets_.PolishRegen();
    PutShownPolishRegen(sheet, regen, enc);
    sheets_.Put(sheet);
  }
}

// Lines into cells of one part of the single-line flow sheet.
void SavedResultsReload::PutDsnRegen(Cursor& in, DsnRegenPart part, int first, int count, Decode how, bool zeroBlank) {
  for (int i = first; i < first + count; ++i) {
    std::string text = Decoded(in.Next(), how);
    if (zeroBlank && text == "0") text.clear();
    in.Then([this, part, i, text = std::move(text)] {
      if (!sheets_.LoadWindow(results::page::SingleLineRegen)) return;
      sheets_.EditSingleLineRegen([&](results::SingleLineRegenSheet& sheet) {
        std::visit([&](auto member) { (sheet.*member).at(static_cast<std::size_t>(i)) = text; }, part);
      });
    });
  }
}

void SavedResultsReload::FillDsn(const ProjectLayout& p) {
  Cursor in(p.Lines, p.Dsn.First + 2);
  in.Then([this] { LoadDsn(); });
  namespace col = results::dsn_col;
  PutDsn(in, false, col::First, 0, results::dsn_row::Count, Decode::Cell);
  PutDsn(in, false, col::Second, 0, results::dsn_row::Count, Decode::Cell);
  PutWarningFlags(in);
  PutLeakFigures(in);
  const std::vector<ShownCaption> shown = ReadShownCaptionsLine(in.Next());
  in.Skip(14);
  PutDsn(in, true, col::First, 0, results::dsn_vessel::Count, Decode::Cell);
  PutDsn(in, true, col::Second, 0, results::dsn_vessel::Count, Decode::Cell);
  in.Then([this, shown] { shown_ = shown; });
  in.Skip(12 + 1);
  in.Then([this] { sheets_.LoadWindow(results::page::SingleLineRegen); });
  using Sheet = results::SingleLineRegenSheet;
  PutDsnRegen(in, &Sheet::Names, 0, 11, Decode::PlainText60);
  in.Skip(11);
  // A concentration cell may hold a remark ("(*) 10% NaCl + 1.25% NaOH"); the waste cells were
  // written as they stood, so an empty one comes back empty.
  PutDsnRegen(in, &Sheet::Concentrations, 0, 2, Decode::Cell, true);
  PutDsnRegen(in, &Sheet::Cells, 0, 45, Decode::Cell, true);
  in.Skip(15);
  PutDsnRegen(in, &Sheet::Cells, 45, 2, Decode::Number, true);
  PutDsnRegen(in, &Sheet::High, 0, 5, Decode::Cell);
  PutDsnRegen(in, &Sheet::Low, 0, 5, Decode::Cell);
  // The waste cells' captions (a file written before they were kept holds "Nothing" there).
  in.Then([this, wasteShown = ReadShownCaptionsLine(in.Next())] { FormatDsnWaste(wasteShown); });
  in.Skip(1);  // the design edits, read with the project's options
  in.Then([this, regenShown = ReadShownCaptionsLine(in.Next())] { PutShownDsnRegen(regenShown); });
  Apply(context_.Ui.Skips(), in.Plan());
}

void SavedResultsReload::PutShownDsnRegen(const std::vector<ShownCaption>& kept) {
  const results::SingleLineRegenSheet* shown =
      sheets_.LoadWindow(results::page::SingleLineRegen) ? &sheets_.SingleLineRegen() : nullptr;
  if (shown == nullptr || kept.empty()) return;
  results::SingleLineRegenSheet sheet = *shown;
  projectfile::PutShownDsnRegen(sheet, kept, LineEncoder(Dec().Separators()));
  sheets_.Put(sheet);
}

void SavedResultsReload::FillOlderDsn(Cursor& in) {
  try {
    in.Then([this] { LoadDsn(); });
    namespace col = results::dsn_col;
    namespace row = results::dsn_row;
    PutDsn(in, false, col::First, results::DsnCell(row::Name, col::First), 1, Decode::Text30);
    PutDsn(in, false, col::First, results::DsnCell(row::Grade, col::First), 1, Decode::Text30);
    PutDsn(in, false, col::Second, results::DsnCell(row::Name, col::Second), 1, Decode::Text30);
    PutDsn(in, false, col::Second, results::DsnCell(row::Grade, col::Second), 1, Decode::Text30);
    PutDsn(in, false, col::First, 0, 15, Decode::Text30);
    in.Skip(14);
    PutDsn(in, false, col::Second, 0, 14, Decode::Text30);
    in.Skip(15);
    PutDsn(in, true, col::First, 0, 11, Decode::Text30);
    in.Skip(15);
    PutDsn(in, true, col::Second, 0, 11, Decode::Text30);
    in.Skip(15 + 1);
    in.Then([this] { sheets_.LoadWindow(results::page::SingleLineRegen); });
    using Sheet = results::SingleLineRegenSheet;
    PutDsnRegen(in, &Sheet::Names, 0, 8, Decode::Text60);
    in.Skip(15);
    PutDsnRegen(in, &Sheet::Concentrations, 0, 2, Decode::Text30);
    PutDsnRegen(in, &Sheet::Cells, 0, 40, Decode::Text30);
    in.Skip(15);
    PutDsnRegen(in, &Sheet::Cells, 45, 2, Decode::Text30);
  } catch (const EndOfFile&) {
    NotReadable("the file ends inside its saved results");
    return;
  }
  Apply(context_.Ui.Skips(), in.Plan());
}

}  // namespace plz::projectfile
