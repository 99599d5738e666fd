#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/DesignState.h"
#include "core/InputBook.h"
#include "core/InputSections.h"
#include "core/WorkingStores.h"
#include "design/DesignRecords.h"
#include "design/ResinSlots.h"
#include "projectfile/ProjectLines.h"
#include "projectfile/WindowData.h"
#include "results/ResultBook.h"
#include "results/SavedOutletFigures.h"
#include "ui/Ui.h"

namespace plz::projectfile {

// What a save writes besides the windows and the design state.
struct SaveHeader {
  std::string NameRef;         // the reference drawn for this save
  std::string UserFileDescri;  // the description typed in the save dialog
  std::string MasterFiLe;      // the master of a design re-run with another feed water
  // What the reports of the reopened results print as the calculation's report did: the
  // figures of the treated-water estimates and the warning flags (record, value) the design
  // warnings read.
  results::SavedOutletFigures Outlet;
  std::vector<std::pair<std::int16_t, std::int16_t>> WarningFlags;
};

// The SAC resin volume the saved design results keep (litres, or ft3 in US units): the new
// design's or the evaluated plant's; a DI-water polishing line designs none.
double SavedSacVolume(const core::DesignState& state, core::WorkingStores& stores,
                      const design::DesignRecords& records);
// Whether the saved results can keep that volume (the file keeps it in millilitres as a 32-bit
// number); the same volume in both unit systems.
bool FileHoldsSacVolume(const core::DesignState& state, double volume);

// Builds the whole project file in memory: the header, every section with its fixed number of
// lines, and the tail. A value that cannot be formed raises, so that nothing is saved.
class ProjectWriter {
 public:
  ProjectWriter(ui::Ui& ui, results::ResultBook& book, core::InputBook& entries, core::DesignState& state,
                core::WorkingStores& stores, core::InputSections& inputs, design::DesignRecords& records,
                design::ResinSlots& slots);

  std::vector<std::string> Build(const SaveHeader& header);

  // The process description of header line 1.
  std::string ProcessDescription();
  // The source count n of the MULTIFEED section written by the last Build, 0 when none was:
  // the feed-source files 1 to n + 1 end with a save that holds them.
  int FeedSourcesWritten() const { return feedSourcesWritten_; }

 private:
  using Lines = std::vector<std::string>;
  void Header(Lines& out, const SaveHeader& h);
  void Reference(Lines& out);
  void UpwBranch(Lines& out);
  void Plating(Lines& out);
  void FeedWater(Lines& out);
  void Condensate(Lines& out);
  void PlantParam(Lines& out);
  void Layout(Lines& out);
  void WaterQuality(Lines& out);
  void Regeneration(Lines& out);
  void Resin(Lines& out);
  void Polishing(Lines& out);
  void Existing(Lines& out);
  void KeepEvaluatedForms(core::ExistingPlantInputs& plant) const;
  void NewParameters(Lines& out);
  void DiResults(Lines& out, const SaveHeader& h);
  void DsnResults(Lines& out, const SaveHeader& h);
  std::string Figure(const std::optional<double>& value) const;
  // The silica risk of the current design: 1 a dump step, 2 the caustic in two steps.
  std::int16_t SilicaRisk() const;
  TunedRecords Tuning() const;
  std::vector<ShownCaption> UnlikeSaved(const results::SingleLineSheet& dsn) const;
  std::vector<ShownCaption> UnlikeSavedRegen(const results::RegenFlowSheetView& reg) const;
  void EcoData(Lines& out);
  void MultiFeed(Lines& out);
  void Tail(Lines& out, const SaveHeader& h);

  // The lines of a section, checked against the count it must have.
  template <class Body>
  void Section(Lines& out, std::size_t count, Body&& body);
  void Nothing(Lines& out, int times);
  std::string Cell(std::string_view form, std::string_view control, int index) const;
  double Number(const std::string& text) const;
  bool HasPolishingStage() const;
  bool MixedBed() const;
  std::string TrainText();
  core::LayoutInputs DesignedLayout() const;

  ui::Ui& ui_;
  results::ResultBook& book_;
  core::InputBook& entries_;
  core::DesignState& state_;
  core::WorkingStores& stores_;
  core::InputSections& inputs_;
  design::DesignRecords& records_;
  design::ResinSlots& slots_;
  WindowData w_;
  LineEncoder enc_;
  int feedSourcesWritten_ = 0;
};

}  // namespace plz::projectfile
