#pragma once
#include <string>
#include <string_view>

#include "ui/Form.h"
#include "ui/Text.h"

namespace plz::scenario {

// Whether the window is one of the program's results: a result sheet, the waste water, the
// vessel sizes of an existing plant or the condensate's leakage.
inline bool IsResultWindow(const ui::Form& form) {
  const std::string name = ui::text::Lower(form.Name());
  return name.rfind("frm_result", 0) == 0 || name == "frm_wasteconc" || name == "frm_extvesselsize" ||
         name == "frm_condleak";
}

// The box of a calculation that ended on an error (app::Calculation::kStoppedText).
inline constexpr std::string_view kStoppedText = "The calculation stopped.";

}  // namespace plz::scenario
