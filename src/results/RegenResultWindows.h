#pragma once
#include <functional>

#include "design/Modcalc_WasTe.h"
#include "results/Frm_WasTeConc.h"
#include "shell/WindowContext.h"

namespace plz::results {

// What the regeneration result windows need of the calculation; unset hooks do nothing.
struct RegenResultHooks {
  // The unrounded inputs of the waste composition of the finished design.
  std::function<design::WasteInputs()> WasteInputs;
};

// The regeneration results: the waste-water window, registered once with the forms layer. The
// application object owns one and joins its hooks.
class RegenResultWindows {
 public:
  explicit RegenResultWindows(const shell::WindowContext& context);
  RegenResultWindows(const RegenResultWindows&) = delete;
  RegenResultWindows& operator=(const RegenResultWindows&) = delete;

  RegenResultHooks& Hooks() { return hooks_; }
  Frm_WasTeConc& Waste() { return waste_; }

  // Computes the composition from the numbers of the design (never from the rounded cells, so
  // that a revisit writes the same texts) and writes it into the window without showing it.
  void CalcWasteComposition();
  // The composition last computed.
  const design::WasteComposition& Composition() const { return composition_; }

 private:
  core::DesignState& state_;
  RegenResultHooks hooks_;
  Frm_WasTeConc& waste_;
  design::WasteComposition composition_;
};

}  // namespace plz::results
