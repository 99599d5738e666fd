#pragma once
#include <utility>

#include "results/DesignSheet.h"
#include "results/MechanicalSheet.h"
#include "results/OverviewSheet.h"
#include "results/PolishRegenSheet.h"
#include "results/PolishResultsSheet.h"
#include "results/RegenFlowSheet.h"
#include "results/RegenSummary.h"
#include "results/SingleLineSheet.h"
#include "results/VesselPopupSheet.h"
#include "results/WasteSheet.h"

namespace plz::results {

// The pages of the book by name, for the calls that act on a page's window.
namespace page {
enum Name {
  Waste,
  RegenSummary,
  PolishResults,
  RegenFlowSheet,
  PolishRegen,
  Mechanical,
  SingleLine,
  SingleLineRegen,
  Design,
  Overview,
  VesselPopup,
};
}  // namespace page

// The window that paints a page, as the page meets it.
template <class Sheet>
class PagePainter {
 public:
  // Whether the window is loaded (never loads it).
  virtual bool Loaded() const = 0;
  // What the page reads while the window is not loaded.
  virtual const Sheet& Unloaded() const = 0;
  // Loads the window hidden, or shown as it was.
  virtual void Load() = 0;
  // Loads the window and shows the sheet (nothing for a page not written from outside).
  virtual void Put(const Sheet& sheet) = 0;
  // Whether Put shows the sheet (false: a page not written from outside).
  virtual bool Writes() const = 0;

 protected:
  ~PagePainter() = default;
};

// One sheet of the book: the text of every cell as its window shows it. The window keeps its
// cells here (Held, kept across an unload as a window's fields are) and paints the page while it
// is part of the program.
template <class Sheet>
class ResultPage {
 public:
  ResultPage() = default;
  explicit ResultPage(Sheet absent) : absent_(std::move(absent)) {}
  ResultPage(const ResultPage&) = delete;
  ResultPage& operator=(const ResultPage&) = delete;

  // The sheet as shown: the held one while the window is loaded, what the window shows
  // unloaded otherwise, the page's own blank while no window paints it.
  const Sheet& Get() const {
    if (painter_ == nullptr) return absent_;
    return painter_->Loaded() ? held_ : painter_->Unloaded();
  }
  // Has the window load and show the sheet; nothing while no window paints the page.
  void Put(const Sheet& sheet) {
    if (painter_ != nullptr) painter_->Put(sheet);
  }
  // Put of the sheet as shown with `change` made to it; the held sheet is changed where it lies
  // while the window is loaded, a copy otherwise.
  template <class Change>
  void Edit(Change&& change) {
    if (painter_ == nullptr || !painter_->Writes()) return;
    if (painter_->Loaded()) {
      change(held_);
      painter_->Put(held_);
      return;
    }
    Sheet sheet = painter_->Unloaded();
    change(sheet);
    painter_->Put(sheet);
  }
  // Loads the window (hidden, or shown as it was); false while no window paints the page.
  bool LoadWindow() {
    if (painter_ == nullptr) return false;
    painter_->Load();
    return true;
  }
  // Whether a window paints the page and is loaded (never loads it).
  bool WindowLoaded() const { return painter_ != nullptr && painter_->Loaded(); }

  // The window's side.
  Sheet& Held() { return held_; }
  const Sheet& Held() const { return held_; }
  void Attach(PagePainter<Sheet>& painter) { painter_ = &painter; }
  void Detach(const PagePainter<Sheet>& painter) {
    if (painter_ == &painter) painter_ = nullptr;
  }

 private:
  Sheet absent_{};
  Sheet held_{};
  PagePainter<Sheet>* painter_ = nullptr;
};

// A window's registration as the painter of its page, for the window's lifetime: the window's
// Loaded, Load, Sheet (what it shows; its unloaded state while not loaded) and Put, where it has
// one (a page without it is not written from outside).
template <class Sheet, class Window>
class PageLink final : PagePainter<Sheet> {
 public:
  PageLink(ResultPage<Sheet>& page, Window& window) : page_(page), window_(window) { page_.Attach(*this); }
  ~PageLink() { page_.Detach(*this); }
  PageLink(const PageLink&) = delete;
  PageLink& operator=(const PageLink&) = delete;

  Sheet& Held() const { return page_.Held(); }

 private:
  bool Loaded() const override { return window_.Loaded(); }
  const Sheet& Unloaded() const override { return window_.Sheet(); }
  void Load() override { window_.Load(); }
  void Put(const Sheet& sheet) override {
    if constexpr (requires { window_.Put(sheet); }) window_.Put(sheet);
  }
  bool Writes() const override {
    return requires(const Sheet& sheet) { window_.Put(sheet); };
  }

  ResultPage<Sheet>& page_;
  Window& window_;
};

// The results of the program as shown, one page per result sheet. The application owns it
// beside the design records; the result windows paint it, and every other area reads and
// writes it through ShownResults.
struct ResultBook {
  ResultBook();

  ResultPage<WasteSheet> Waste;
  ResultPage<RegenSummarySheet> RegenSummary;
  ResultPage<PolishResultsSheet> PolishResults;
  ResultPage<RegenFlowSheetView> RegenFlowSheet;
  ResultPage<PolishRegenSheet> PolishRegen;
  ResultPage<MechanicalSheet> Mechanical;
  ResultPage<SingleLineSheet> SingleLine;
  ResultPage<SingleLineRegenSheet> SingleLineRegen;
  ResultPage<DesignSheet> Design;
  ResultPage<OverviewSheet> Overview;
  ResultPage<VesselPopupSheet> VesselPopup;
};

}  // namespace plz::results
