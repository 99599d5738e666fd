#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "projectfile/ProjectLayout.h"
#include "projectfile/ProjectLines.h"
#include "projectfile/WindowData.h"
#include "results/SavedOutletFigures.h"
#include "results/ShownResults.h"
#include "shell/WindowContext.h"

// "Edit results": the result windows refilled from the results saved in the open project file,
// without calculating. A window with a result sheet takes its cells through the sheet; the cells
// of the others are reached by window name, control name and index. A window that is not part
// of the program yet reads its lines past.
namespace plz::projectfile {

// How one saved line becomes a caption.
enum class Decode {
  Cell,          // a number unscaled, a word trimmed
  Number,        // always a number (0 for a word or an empty line)
  Positive,      // a number above 0 unscaled, anything else empty
  PositiveText,  // the line trimmed when it reads as a number above 0, else empty
  Text30,        // the line cut to 30 characters and trimmed
  Text60,        // the same with 60 characters
  // A line written as the caption stood (no padding): a number unscaled, a text with its blanks.
  Plain,
  PlainText60,  // a text with its blanks, cut to 60 characters
  PlainText30,  // the same with 30 characters
};

class SavedResultsReload {
 public:
  explicit SavedResultsReload(const shell::WindowContext& context);

  // The layout overview's Next in the Edit-results mode: the project file named by the open
  // project read whole and checked, then its results put into the windows. A file that cannot
  // be read or is damaged gives a message and changes no window.
  void LoadSavedDiResults();
  void LoadSavedDsnResults();
  // Whether the saved results were put into the windows since "Edit results" showed them
  // (Forget: they are shown anew, not put yet).
  bool Put() const { return put_; }
  void Forget() { put_ = false; }

  // The same on the lines of a file already read (tests).
  void LoadDi(const std::vector<std::string>& lines);
  void LoadDsn(const std::vector<std::string>& lines);

  // The estimates' figures of the results loaded last (none from a file that did not save them).
  const results::SavedOutletFigures& OutletFigures() const { return outlet_; }
  // The single-line captions of the results loaded last that their saved numbers do not bring
  // back as shown, put back over the cells' re-format.
  void PutShownCaptions();
  // The polishing captions and flow-sheet totals the file keeps as shown.
  void PutPolishShown(const std::vector<ShownCaption>& polish, const std::vector<ShownCaption>& regen);

 private:
  class Cursor;
  bool ReadFile(std::vector<std::string>& lines);
  void DisableSaving();
  void NotReadable(const std::string& why);

  void FillDi(const ProjectLayout& p);
  void FillDsn(const ProjectLayout& p);
  void FillOlderDi(Cursor& in);
  void FillOlderDsn(Cursor& in);
  // Loads the single-line design results, in the layout of their process.
  void LoadDsn();
  void PutDsn(Cursor& in, bool vessel, int col, int first, int count, Decode how);
  // A part of the single-line flow sheet: names, cells, concentrations or a waste fraction.
  using DsnRegenPart =
      std::variant<std::array<std::string, 11> results::SingleLineRegenSheet::*,
                   std::array<std::string, results::dsn_regen_cell::Count> results::SingleLineRegenSheet::*,
                   std::array<std::string, 3> results::SingleLineRegenSheet::*,
                   std::array<std::string, results::kDsnWasteRows> results::SingleLineRegenSheet::*>;
  void PutDsnRegen(Cursor& in, DsnRegenPart part, int first, int count, Decode how, bool zeroBlank = false);
  void ClearDiWindows();
  // The padding lines that keep the estimates' figures and the warning flags.
  template <std::size_t N>
  std::array<std::optional<double>, N> ReadFigures(Cursor& in);
  void PutOutletFigures(Cursor& in);
  void PutWarningFlags(Cursor& in);
  void PutLaterFigures(Cursor& in);
  void PutSilicaRisk(Cursor& in);
  void PutAcidStepFigures(Cursor& in);
  void PutLeakFigures(Cursor& in);
  void RecomputePolish(Cursor& in);
  // The waste cells in the patterns a calculation shows them in: of the waste-water sheet, or of
  // a single-line flow sheet's block. Over the waste-water sheet, the captions the file kept.
  void FormatWaste(const std::vector<ShownCaption>& shown);
  // The same for the waste block of the single-line flow sheet, with the captions the file kept.
  void FormatDsnWaste(const std::vector<ShownCaption>& kept);
  void PutShownDsnRegen(const std::vector<ShownCaption>& kept);
  std::string ShownWaste(const std::string& text, int row, bool low, bool singleLine) const;
  using Polish = results::PolishResultsSheet;
  template <std::size_t N>
  void PutPolish(Cursor& in, std::array<std::string, N> Polish::*part, int index, Decode how);
  // Reads the saved cells of the regeneration summary.
  void PutSummary(Cursor& in, Decode how);
  // Reads one line into a cell of the regeneration flow sheet (`zeroBlank`: a 0 comes back
  // empty), or into the dosage of an acid step.
  void PutRegen(Cursor& in, int row, int column, Decode how, bool zeroBlank = false);
  void PutRegenDosage(Cursor& in, int step, Decode how);
  // Reads one line into a cell of the polishing regeneration flow sheet: a step cell, the
  // summary, the units.
  using RegenCellOf = std::function<std::string&(results::PolishRegenSheet&)>;
  static RegenCellOf RowCell(int row, std::string results::PolishRegenRow::*cell);
  void PutPolishRegen(Cursor& in, RegenCellOf cell, Decode how, bool zeroBlank = false);
  void PutPolishRegenSummary(Cursor& in, Decode how);
  void PutPolishRegenUnits(Cursor& in, Decode unitHow, Decode captionHow);
  void ClearPolishRegen();
  // Reads one line into a cell of the low- or high-volume fraction of the waste-water sheet.
  void PutWaste(Cursor& in, int row, bool low, Decode how);
  // The mechanical results changed and shown; reads `count` lines into its cells from `first`.
  void ChangeMechanical(const std::function<void(results::MechanicalSheet&)>& change);
  void PutSize(Cursor& in, int first, int count, Decode how);
  // The performance results changed and shown; reads `count` lines into its cells from `first`,
  // one line into a resin name line.
  void ChangeDesign(const std::function<void(results::DesignSheet&)>& change);
  // The saved SAC base volume, with the SBA's of the design in memory.
  void PutSacBaseVolume(const std::string& text);
  void PutDesign(Cursor& in, int first, int count, Decode how);
  void PutDesignName(Cursor& in, int line, Decode how);
  // The resin names of the performance results, and its cell `from` into the mechanical cell `to`.
  void CopyDesignNames();
  void CopyDesignCell(int from, int to);
  // Reads the "SIZE EXTERNAL" cells into the external-vessel and in-leakage views.
  void PutCondensateWindows(Cursor& in, Decode vessels, Decode leak);

  // Reads `count` lines into cells first..first+count-1 of a control array.
  void Put(Cursor& in, std::string_view form, std::string_view control, int first, int count, Decode how,
           bool zeroBlank = false);
  void PutOne(Cursor& in, std::string_view form, std::string_view control, int index, Decode how,
              bool zeroBlank = false);
  std::string Decoded(std::string_view line, Decode how) const;
  LineDecoder Dec() const;
  bool UnitsDiffer(const ProjectLayout& p);

  const shell::WindowContext context_;
  WindowData w_;
  results::ShownResults sheets_;
  results::SavedOutletFigures outlet_;
  std::vector<ShownCaption> shown_;
  bool put_ = false;
};

}  // namespace plz::projectfile
