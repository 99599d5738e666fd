#pragma once
#include "results/SingleLineSheet.h"

// The short names the single-line fills give the cells of both sheets: the performance and vessel
// rows of the two columns, the step rows and columns of the flow sheet, its name lines and
// concentrations.
namespace plz::results::single_fill {

namespace perf = dsn_row;
namespace vessel = dsn_vessel;
namespace step = dsn_regen_row;
namespace flow_col = dsn_regen_col;
namespace name = dsn_regen_name;
namespace conc = dsn_regen_conc;
inline constexpr int kFirst = dsn_col::First;
inline constexpr int kSecond = dsn_col::Second;
inline constexpr int kTotalMinutes = dsn_regen_cell::TotalMinutes;
inline constexpr int kTotalVolume = dsn_regen_cell::TotalVolume;
constexpr int Step(int row, int column) { return DsnRegenCell(row, column); }

}  // namespace plz::results::single_fill
