#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "core/WorkingStores.h"
#include "cost/CostEvaluation.h"
#include "cost/CostLinks.h"
#include "cost/Frm_CostEco.h"
#include "cost/Frm_ResultEco.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowContext.h"
#include "shell/WindowServices.h"

namespace plz::cost {

// The plant in place before a retrofit, as the retrofit reference window leaves it: lines,
// lines in service, net flow per line, net throughput per line and cycle, the acid, acid and
// caustic per regeneration as 100 %, the DI, DC and FR service water per regeneration, the
// duration of one regeneration and the resin volumes per line (WAC, SAC, WBA, SBA) in their
// reference forms.
struct RetrofitFigures {
  std::string LinesText;
  double Lines = 0;
  double LinesInService = 0;
  double NetFlow = 0;
  double Throughput = 0;
  bool Hydrochloric = true;
  double Acid = 0;
  double Caustic = 0;
  double DiWater = 0;
  double DcWater = 0;
  double FrWater = 0;
  double Duration = 0;
  std::array<double, 4> Volumes{};
  bool WbaVolumeGiven = false;  // the reference WBA volume is shown: the SBA is priced as Orvane N1
};

// The comparison of up to five saved designs: the engineer picks the project files one after
// another, each fills one column of the results window, the plant in place before a retrofit
// may follow as one more column, then the columns are compared and the window is shown.
class CostComparison {
 public:
  CostComparison(const shell::WindowContext& context, CostHooks& hooks, CostEvaluation& eval, Frm_CostEco& input,
                 Frm_ResultEco& results);

  // The figures of the retrofit reference window; unset or empty: no existing-plant column.
  std::function<std::optional<RetrofitFigures>()> ReadRetrofit;

  // The whole run: the picking loop to its end, the engineer's cancel or a file that cannot be
  // compared.
  void RunCostComparison();
  // Whether a file picked in the file dialog can be compared (message 74 or 96 when not); it
  // puts the file's water cost, as stored, into the cost input window. NoCost: the file holds
  // none, the dialog asks the engineer for it (TakeWaterCost).
  enum class Pick { Refused, Taken, NoCost };
  Pick AcceptPickedFile(const std::filesystem::path& file);
  // A file clicked in the pick list: false, after message 74, when it cannot be compared (not a
  // demineralisation, RO permeate or DI polishing design, or without cost data).
  bool PreviewPickedFile(const std::filesystem::path& file);
  // A feed-water cost the engineer typed for a file without one, into the cost input window.
  void TakeWaterCost(const std::string& typed);
  // The program's default feed-water cost in the selected currency, "##0.00".
  std::string DefaultWaterCost() const;

  // One design column from its project file, then its yearly block. False when the file ends
  // or fails before its "ECODATA" line (nothing after the header is taken then).
  bool ReadDesignColumn(const std::filesystem::path& file);
  // The column of the plant in place, at the index after the last design.
  void FillExistingColumn(const RetrofitFigures& plant);
  // The comparison across the filled columns, the window sized and shown.
  void CompareAndShow(bool existing);
  // The end of a cancelled picking: the file dialog and the cost input window unloaded, the
  // picking flag cleared and Delete Project enabled again.
  void CancelPicking();

 private:
  bool Comparable(const std::vector<std::string>& lines) const;
  int CompareCount() const;
  CostInputs Inputs() const;
  core::NumberSeparators Separators() const;
  double Price(int record) const;

  core::DesignState& state_;
  core::WorkingStores& stores_;
  shell::MessageRoutine& messages_;
  shell::WindowServices& services_;
  CostHooks& hooks_;
  CostEvaluation& eval_;
  Frm_CostEco& input_;
  Frm_ResultEco& results_;
};

}  // namespace plz::cost
