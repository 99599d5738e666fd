#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "results/ResultBook.h"
#include "results/ShownResults.h"

namespace plz::results::test {
namespace {

// A window as a page meets it: loaded or not, what it shows unloaded, and a Put that loads it and
// keeps the sheet in the page, as the result windows do.
struct BookTestWindow {
  explicit BookTestWindow(ResultPage<WasteSheet>& page) : link(page, *this) {}
  bool Loaded() const { return loaded; }
  bool Load() {
    ++loads;
    loaded = true;
    return true;
  }
  const WasteSheet& Sheet() const { return loaded ? link.Held() : unloaded; }
  void Put(const WasteSheet& sheet) {
    Load();
    link.Held() = sheet;
  }

  bool loaded = false;
  int loads = 0;
  WasteSheet unloaded;
  PageLink<WasteSheet, BookTestWindow> link;
};

// The same without a Put: a page that is only read from outside.
struct BookReadOnlyWindow {
  explicit BookReadOnlyWindow(ResultPage<WasteSheet>& page) : link(page, *this) {}
  bool Loaded() const { return true; }
  void Load() {}
  const WasteSheet& Sheet() const { return link.Held(); }
  PageLink<WasteSheet, BookReadOnlyWindow> link;
};

WasteSheet BookSheet(const char* first) {
  WasteSheet s;
  s.Low[0] = first;
  return s;
}

TEST(ResultBook, APageReadsAsItsWindowShowsIt) {
  enum Step { Nothing, Load, Put };
  struct Case {
    const char* Name;
    bool Window;
    Step Do;
    std::string Read;  // the first cell the page reads afterwards
    bool Loaded;       // the window loaded afterwards
  };
  const Case cases[] = {
      {"no window: the page's blank", false, Nothing, "", false},
      {"no window: a write does nothing", false, Put, "", false},
      {"window not loaded: what it shows unloaded", true, Nothing, "unloaded", false},
      {"loaded: the held sheet", true, Load, "held", true},
      {"a write loads the window and shows the sheet", true, Put, "written", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ResultPage<WasteSheet> page;
    std::unique_ptr<BookTestWindow> w;
    if (c.Window) {
      w = std::make_unique<BookTestWindow>(page);
      w->unloaded = BookSheet("unloaded");
      page.Held() = BookSheet("held");
    }
    const ResultPage<WasteSheet>& read = page;
    if (c.Do == Load) EXPECT_TRUE(page.LoadWindow());
    if (c.Do == Put) page.Put(BookSheet("written"));
    EXPECT_EQ(read.Get().Low[0], c.Read);
    EXPECT_EQ(page.WindowLoaded(), c.Loaded);
    if (!c.Window) EXPECT_FALSE(page.LoadWindow()) << "no window to load";
  }
}

TEST(ResultBook, TheHeldSheetOutlivesAnUnloadAndAGoneWindowLeavesTheBlank) {
  ResultPage<WasteSheet> page(BookSheet("blank"));
  auto w = std::make_unique<BookTestWindow>(page);
  page.Put(BookSheet("written"));
  EXPECT_EQ(w->loads, 1);
  w->loaded = false;
  EXPECT_EQ(page.Get().Low[0], "") << "unloaded: the window's unloaded sheet";
  EXPECT_EQ(page.Held().Low[0], "written") << "kept, as a window's fields are";
  w.reset();
  EXPECT_EQ(page.Get().Low[0], "blank");
  page.Put(BookSheet("late"));
  EXPECT_EQ(page.Get().Low[0], "blank") << "a write after the window is gone does nothing";
}

TEST(ResultBook, APageWithoutAPutIsNotWrittenFromOutside) {
  ResultPage<WasteSheet> page;
  BookReadOnlyWindow w(page);
  page.Held() = BookSheet("shown");
  page.Put(BookSheet("written"));
  EXPECT_EQ(page.Get().Low[0], "shown");
}

// An edit is a write of the sheet as shown with the change made to it: the window loads and shows
// its unloaded sheet changed, or its held one; without a window, or on a page not written from
// outside, nothing changes.
TEST(ResultBook, AnEditWritesTheSheetAsShownChanged) {
  struct Case {
    const char* Name;
    bool Window;
    bool Loaded;      // before the edit
    std::string Low;  // the first two cells read afterwards
    std::string High;
  };
  const Case cases[] = {
      {"no window: nothing", false, false, "", ""},
      {"not loaded: the unloaded sheet changed", true, false, "unloaded", "changed"},
      {"loaded: the held sheet changed", true, true, "held", "changed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ResultPage<WasteSheet> page;
    std::unique_ptr<BookTestWindow> w;
    if (c.Window) {
      w = std::make_unique<BookTestWindow>(page);
      w->unloaded = BookSheet("unloaded");
      page.Held() = BookSheet("held");
      w->loaded = c.Loaded;
    }
    page.Edit([](WasteSheet& sheet) { sheet.High[0] = "changed"; });
    EXPECT_EQ(page.Get().Low[0], c.Low);
    EXPECT_EQ(page.Get().High[0], c.High);
    if (w) EXPECT_TRUE(w->loaded);
  }
  ResultPage<WasteSheet> page;
  BookReadOnlyWindow w(page);
  page.Held() = BookSheet("shown");
  page.Edit([](WasteSheet& sheet) { sheet.Low[0] = "changed"; });
  EXPECT_EQ(page.Get().Low[0], "shown") << "a page without a Put is not written from outside";
}

TEST(ResultBook, WithoutWindowsEveryPageReadsAsItsOwnBlank) {
  ResultBook book;
  const ShownResults shown(book);
  EXPECT_EQ(shown.Waste(), WasteSheet{});
  EXPECT_EQ(shown.RegenSummary(), RegenSummarySheet{}) << "the summary's design texts";
  EXPECT_EQ(shown.PolishResults(), PolishResultsSheet{});
  EXPECT_EQ(shown.RegenFlowSheet(), RegenFlowSheetView{});
  EXPECT_EQ(shown.Mechanical(), MechanicalSheet{});
  EXPECT_EQ(shown.SingleLine(), SingleLineSheet{});
  EXPECT_EQ(shown.SingleLineRegen(), SingleLineRegenSheet{});
  EXPECT_EQ(shown.Design(), DesignSheet{});
  EXPECT_EQ(shown.Overview(), OverviewSheet{});
  // The polishing regeneration flow sheet without its window has no text at all.
  const PolishRegenSheet& regen = shown.PolishRegen();
  for (const std::string* text :
       {&regen.TotalHours, &regen.TotalWater, &regen.ExcessUnit, &regen.ChemicalUnit, &regen.StockUnit}) {
    EXPECT_EQ(*text, "");
  }
  EXPECT_NE(PolishRegenSheet{}.TotalHours, "") << "a sheet of its own has its design texts";
  for (page::Name p : {page::Waste, page::RegenSummary, page::PolishResults, page::RegenFlowSheet, page::PolishRegen,
                       page::Mechanical, page::SingleLine, page::SingleLineRegen, page::Design, page::Overview}) {
    EXPECT_FALSE(shown.LoadWindow(p)) << p;
    EXPECT_FALSE(shown.WindowLoaded(p)) << p;
  }
}

}  // namespace
}  // namespace plz::results::test
