#pragma once
#include <array>
#include <string>

namespace plz::cost {

// The entries of the cost input window as shown: the currency symbol and the costs of HCl, H2SO4
// and NaOH as typed. Empty texts while the window is not loaded.
struct CostInputView {
  std::string Currency;
  std::array<std::string, 3> ChemicalCosts{};

  bool operator==(const CostInputView&) const = default;
};

}  // namespace plz::cost
