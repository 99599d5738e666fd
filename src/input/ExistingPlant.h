#pragma once
#include <utility>
#include <vector>

#include "core/InputBook.h"
#include "core/InputSections.h"
#include "core/inputs/ExistingPlantInputs.h"
#include "input/ExistingPlantLinks.h"
#include "input/Frm_FeedDaTaRvp.h"
#include "shell/WindowContext.h"

namespace plz::input {

// The existing-plant description window, registered once with the forms layer and as the
// snapshot section of its step, and the painter of the input book's existing-plant page. The
// window keeps a reference to the hooks: the object lives as long as the program runs it.
class ExistingPlant : public core::InputPainter<core::ExistingPlantInputs> {
 public:
  explicit ExistingPlant(const shell::WindowContext& context);
  ExistingPlant(const ExistingPlant&) = delete;
  ExistingPlant& operator=(const ExistingPlant&) = delete;
  ~ExistingPlant();

  Frm_FeedDaTaRvp& Window() const { return window_; }
  ExistingPlantHooks& Hooks() { return hooks_; }

  // Shows the window without waiting, loading it first when needed.
  void Show() { window_.Show(); }
  // The step after the resin or polishing window: the window shown, or, when the vessels are
  // chosen from the list automatically, the calculation started at once without it.
  void Continue();
  // The vessels of columns given other diameters (m, US ft) by "Change vessel(s) diameter": the
  // window shows them, and the snapshot, and with it the project saved, keeps them.
  void TakeChangedDiameters(const std::vector<std::pair<int, double>>& columns);

  bool Loaded() const override { return window_.Loaded(); }
  core::ExistingPlantInputs Read() override { return window_.Inputs(); }
  void Put(const core::ExistingPlantInputs& record) override { window_.ShowInputs(record); }
  core::ExistingPlantInputs Held() const override;

 private:
  core::InputSections& inputs_;
  core::InputBook& entries_;
  ExistingPlantHooks hooks_;
  Frm_FeedDaTaRvp& window_;
};

}  // namespace plz::input
