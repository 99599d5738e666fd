#pragma once
#include "cost/CostInputView.h"
#include "cost/CostResultsSheet.h"
#include "ui/Ui.h"

namespace plz::cost {

// The one way other areas (printing) meet the cost windows: the sheet of the results window and
// the entries of the cost input window, as shown. Reading loads no window.
class ShownCost {
 public:
  explicit ShownCost(ui::Ui& ui) : ui_(ui) {}

  // The comparison table; nothing while the results window is not part of the program or not
  // loaded.
  const CostResultsSheet* Results() const;
  // The cost input window's entries; empty texts while it is not part of the program or not
  // loaded.
  CostInputView Input() const;

 private:
  ui::Ui& ui_;
};

}  // namespace plz::cost
