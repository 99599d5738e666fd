#pragma once
#include <string>

#include "core/DesignState.h"
#include "core/NumberText.h"
#include "core/SkipLog.h"
#include "cost/CostEvaluation.h"
#include "cost/CostResultsSheet.h"

// The yearly cost model of one column of the comparison: regenerations a year, the yearly
// chemicals and service water, their costs, the resin cost, the ten-year operating cost and the
// cost of one m3 (1,000 US gallons) of demineralised water.
namespace plz::cost {

// The cells of the comparison table as display text, row by row:: and column 0 to 4. The results
// window is one; a test keeps them in a map.
class CostRows {
 public:
  virtual ~CostRows() = default;
  virtual std::string Cell(int row, int column) const = 0;
  virtual void SetCell(int row, int column, const std::string& text) = 0;
};

// What the model reads besides the column's figures: the plant codes of the column, the unit
// factors, the costs of the cost input window (currency per ton or per 1,000 lbs; water per m3
// or per 1,000 US gallons), its rate and the manpower cost of one day (US dollars).
struct CostInputs {
  const core::PlantConfig& Config;
  const core::UnitSystem& Units;
  core::NumberSeparators Seps;
  double Hcl = 0;
  double H2so4 = 0;
  double Naoh = 0;
  double WaterCost = 0;
  double Rate = 0;
  double ManpowerPerDay = 0;
};

// Cleanings a year from the cleaning class (tens cation, last digit anion): 21 gives 2 and 1.
struct Cleanings {
  int Cation = 0;
  int Anion = 0;
};
Cleanings CleaningsOfClass(int filteredLoadClass);

// Regenerations per day of the column from the number of lines shown in its row 4. Raises on a
// division by zero; the values not reached keep what they held.
void ComputeRegenerationsPerDay(CostEvaluation& eval, const CostRows& rows, const core::NumberSeparators& seps);

// The yearly costs in three passes, each taking the DI water cost of the pass before. Raises at
// the first step that cannot be computed; the values it would have set after that keep theirs.
void ComputeColumnCosts(CostEvaluation& eval, const CostRows& rows, const CostInputs& in);

// The cost rows of a column (resin, chemicals, water, regeneration, ten years, per m3 and the
// relative rows), emptied: its costs are missing.
void ClearColumnCosts(CostRows& rows, int column);

// The yearly block of a design column read from its project file: every step that fails is
// skipped and the rows it would have written keep their text. False when the costs could not be
// computed; the cost rows are empty then.
bool RunDesignColumnYear(CostEvaluation& eval, CostRows& rows, const CostInputs& in, int filteredLoadClass,
                         core::SkipLog& skips);

}  // namespace plz::cost
