#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/InputBook.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "projectfile/OlderProjectLayout.h"
#include "projectfile/ProjectReader.h"
#include "projectfile/WindowData.h"
#include "ui/Ui.h"

namespace plz::projectfile {

// "#,##0" for 0, "#,##0.000" below 0.1 (negative values too), "#,##0.00" below 10,
// "#,##0.0" below 100, "#,##0" from there.
std::string ChooseFormatForValue(double value);

// Puts a checked file of the previous format into the input windows, the design state and the
// design-parameter records, line by line in the order of the file.
class OlderProjectReader {
 public:
  OlderProjectReader(ui::Ui& ui, core::InputBook& entries, core::DesignState& state, core::WorkingStores& stores,
                     design::DesignRecords& records, ReaderHooks hooks, const OlderProject& p);

  // The header flags and codes.
  void ApplyHeader();
  // The reference window, the input sections, the design parameters and the scavenger.
  void ApplySections();
  // The resin names of the file that the resin window's lists do not hold.
  const std::vector<std::string>& UnheldResins() const { return unheld_; }

 private:
  void Reference();
  void Plating();
  void FeedWater();
  void Condensate();
  void PlantParam();
  void Layout();
  void WaterQuality();
  void PlantEnd();
  void Regeneration();
  void Resin();
  void Polishing();
  void Existing();
  void CloseInputs();
  void Parameters();
  void Scavenger();
  template <class Step>
  void Run(Step&& step);
  // Puts back the page's record as the window shows it, with what `fill` changes (each change
  // its own step).
  template <class Record, class Fill>
  void Change(core::InputPage<Record>& page, Fill&& fill);

  double Number(const std::string& line) const;
  // A value line: the number over the scale in the display format it chooses.
  std::string Value(const std::string& line);
  // A store value line: the value line's text read back, so that it keeps the shown decimals.
  double StoreValue(const std::string& line);
  std::int16_t Index(const std::string& line) const { return dec_.Index(line); }

  ui::Ui& ui_;
  core::InputBook& entries_;
  core::DesignState& state_;
  core::WorkingStores& stores_;
  design::DesignRecords& records_;
  ReaderHooks hooks_;
  const OlderProject& p_;
  WindowData w_;
  LineDecoder dec_;
  std::string format_ = "#,##0";  // the display format of the last value line
  std::vector<std::string> unheld_;
};

}  // namespace plz::projectfile
