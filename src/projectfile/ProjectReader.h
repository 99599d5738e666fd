#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/InputBook.h"
#include "core/WorkingStores.h"
#include "design/ChoiceStep.h"
#include "design/DesignRecords.h"
#include "projectfile/ProjectLayout.h"
#include "projectfile/ProjectLines.h"
#include "projectfile/WindowData.h"
#include "ui/Ui.h"

namespace plz::projectfile {

// What the reader asks of the program beyond the windows: the design engine's reading of the
// wizard windows into the configuration codes, and the navigation window.
struct ReaderHooks {
  std::function<void(design::ChoiceStep)> ReadProcessChoices;
  std::function<void()> ShowNavigation;
  std::function<void(std::string_view menu, bool enabled)> SetMenuEnabled;
  std::function<void(std::string_view key, bool visible)> SetToolButtonVisible;
  std::function<void(int button, bool enabled)> SetNavigation;
};

// Puts a checked project file back into the input windows, the design state, the header flags
// and the design-parameter records. It reads only lines the layout vouched for.
class ProjectReader {
 public:
  ProjectReader(ui::Ui& ui, core::InputBook& entries, core::DesignState& state, core::WorkingStores& stores,
                design::DesignRecords& records, ReaderHooks hooks);

  // The header flags and codes; the design type's dump-step record.
  void ApplyHeader(const ProjectLayout& p);
  // The input sections, then the design parameters and the known-parameters flags.
  void ApplySections(const ProjectLayout& p);
  // The resin names of the file that the resin window's lists do not offer for its plant.
  const std::vector<std::string>& UnheldResins() const { return unheld_; }

 private:
  void ApplyDumpStep(const ProjectHeader& h);
  void Reference(const ProjectLayout& p);
  void Upw(const ProjectLayout& p);
  void Plating(const ProjectLayout& p);
  void FeedWater(const ProjectLayout& p);
  void Condensate(const ProjectLayout& p);
  void PlantParam(const ProjectLayout& p);
  void Layout(const ProjectLayout& p);
  void WaterQuality(const ProjectLayout& p);
  void Regeneration(const ProjectLayout& p);
  void Resin(const ProjectLayout& p);
  void Polishing(const ProjectLayout& p);
  void Existing(const ProjectLayout& p);
  void NewParameters(const ProjectLayout& p);
  void KnownParameters();
  void Tuning(const ProjectLayout& p);
  double SavedVolume(const ProjectLayout& p, std::int16_t record) const;
  double TunedVolumeFactor(const ProjectLayout& p) const;
  // Every step runs guarded: a window's handler that fails is skipped, the next line is read.
  template <class Step>
  void Run(Step&& step);
  // Puts back the page's record as the window shows it, with what `fill` changes (each change
  // its own step).
  template <class Record, class Fill>
  void Change(core::InputPage<Record>& page, Fill&& fill);

  ui::Ui& ui_;
  core::InputBook& entries_;
  core::DesignState& state_;
  core::WorkingStores& stores_;
  design::DesignRecords& records_;
  ReaderHooks hooks_;
  WindowData w_;
  LineDecoder dec_;
  std::vector<std::string> unheld_;
};

}  // namespace plz::projectfile
