/*
 * Finds the page object that belongs to a page name at run time, although the pages differ in
 * type, and passes the window load or the loaded test on to it.
 */
#include "results/ShownResults.h"

namespace plz::results {

namespace {

// Calls `act` with the page of that name.
template <class Act>
auto OnPage(ResultBook& book, page::Name name, Act act) {
  switch (name) {
    case page::Waste: return act(book.Waste);
    case page::RegenSummary: return act(book.RegenSummary);
    case page::PolishResults: return act(book.PolishResults);
    case page::RegenFlowSheet: return act(book.RegenFlowSheet);
    case page::PolishRegen: return act(book.PolishRegen);
    case page::Mechanical: return act(book.Mechanical);
    case page::SingleLine: return act(book.SingleLine);
    case page::SingleLineRegen: return act(book.SingleLineRegen);
    case page::Design: return act(book.Design);
    case page::Overview: return act(book.Overview);
    case page::VesselPopup: return act(book.VesselPopup);
  }
  // Reached when the value matches none of the names above; the function then still returns a
  // result of the right type.
  return act(book.Waste);
}

}  // namespace

bool ShownResults::LoadWindow(page::Name page) const {
  return OnPage(book_, page, [](auto& p) { return p.LoadWindow(); });
}

bool ShownResults::WindowLoaded(page::Name page) const {
  return OnPage(book_, page, [](auto& p) { return p.WindowLoaded(); });
}

}  // namespace plz::results
