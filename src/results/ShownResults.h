#pragma once
#include "results/ResultBook.h"

namespace plz::results {

// The one way other areas (printing, the project file, "Edit results") meet the result
// windows: the pages of the book, the displayed text of every cell named by what it holds.
// A read gives the sheet as shown, a fresh one while its window is not part of the program or
// not loaded; a write has the window load (shown or not, as it was) and show the sheet. Where a
// reader needs a window loaded first (its row captions follow the design in memory), it says so
// with LoadWindow before the read.
class ShownResults {
 public:
  explicit ShownResults(ResultBook& book) : book_(book) {}

  // Loads the page's window hidden (shown as it was); false while it is not part of the program.
  bool LoadWindow(page::Name page) const;
  // Whether the page's window is loaded (never loads it).
  bool WindowLoaded(page::Name page) const;

  const WasteSheet& Waste() const { return book_.Waste.Get(); }
  void Put(const WasteSheet& sheet) const { book_.Waste.Put(sheet); }
  template <class Change>
  void EditWaste(Change&& change) const {
    book_.Waste.Edit(change);
  }
  const RegenSummarySheet& RegenSummary() const { return book_.RegenSummary.Get(); }
  void Put(const RegenSummarySheet& sheet) const { book_.RegenSummary.Put(sheet); }
  // The polishing results; the window's design state while it is not loaded.
  const PolishResultsSheet& PolishResults() const { return book_.PolishResults.Get(); }
  void Put(const PolishResultsSheet& sheet) const { book_.PolishResults.Put(sheet); }
  template <class Change>
  void EditPolishResults(Change&& change) const {
    book_.PolishResults.Edit(change);
  }
  // The regeneration flow sheet; the window's design state while it is not loaded.
  const RegenFlowSheetView& RegenFlowSheet() const { return book_.RegenFlowSheet.Get(); }
  void Put(const RegenFlowSheetView& sheet) const { book_.RegenFlowSheet.Put(sheet); }
  // Put of the sheet as shown with `change` made to it (ResultPage::Edit).
  template <class Change>
  void EditRegenFlowSheet(Change&& change) const {
    book_.RegenFlowSheet.Edit(change);
  }
  // The polishing regeneration flow sheet; while the window is not loaded, the sheet it would
  // show on loading; no text at all without the window.
  const PolishRegenSheet& PolishRegen() const { return book_.PolishRegen.Get(); }
  void Put(const PolishRegenSheet& sheet) const { book_.PolishRegen.Put(sheet); }
  template <class Change>
  void EditPolishRegen(Change&& change) const {
    book_.PolishRegen.Edit(change);
  }
  // The mechanical results; an empty sheet while the window is not loaded.
  const MechanicalSheet& Mechanical() const { return book_.Mechanical.Get(); }
  void Put(const MechanicalSheet& sheet) const { book_.Mechanical.Put(sheet); }
  template <class Change>
  void EditMechanical(Change&& change) const {
    book_.Mechanical.Edit(change);
  }
  // The single-line design results; an empty sheet while the window is not loaded.
  const SingleLineSheet& SingleLine() const { return book_.SingleLine.Get(); }
  void Put(const SingleLineSheet& sheet) const { book_.SingleLine.Put(sheet); }
  // The single-line regeneration flow sheet; an empty sheet while the window is not loaded.
  const SingleLineRegenSheet& SingleLineRegen() const { return book_.SingleLineRegen.Get(); }
  void Put(const SingleLineRegenSheet& sheet) const { book_.SingleLineRegen.Put(sheet); }
  template <class Change>
  void EditSingleLineRegen(Change&& change) const {
    book_.SingleLineRegen.Edit(change);
  }
  // The performance results; an empty sheet while the window is not loaded.
  const DesignSheet& Design() const { return book_.Design.Get(); }
  void Put(const DesignSheet& sheet) const { book_.Design.Put(sheet); }
  template <class Change>
  void EditDesign(Change&& change) const {
    book_.Design.Edit(change);
  }
  // The layout overview; a fresh sheet while the window is not loaded.
  const OverviewSheet& Overview() const { return book_.Overview.Get(); }
  // The overview's vessel pop-up; a fresh sheet while the window is not loaded.
  const VesselPopupSheet& VesselPopup() const { return book_.VesselPopup.Get(); }

 private:
  ResultBook& book_;
};

}  // namespace plz::results
