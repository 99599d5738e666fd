#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Currency.h"
#include "core/DesignState.h"
#include "core/WorkingStores.h"
#include "cost/CostWindows.h"
#include "cost/PriceList.h"
#include "shell/Frm_YesNo.h"
#include "shell/Message.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "support/HeadlessUi.h"
#include "support/ShellHarness.h"
#include "support/TempFolder.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

namespace plz::cost {

// The currency and price windows with the message routine, headless, in a fresh start folder;
// the hooks record what they were asked to do.
class CostFixture : public ::testing::Test, public test::ShellHarness {
 protected:
  CostFixture() {
    state.RunState.StartFolder = folder.Path();
    core::SetUnitFactors(state.UnitSystem);
    test::ReportScriptFailures(backend);
    auto& h = windows.Hooks();
    services.OnStatusPanel = [this](std::string_view key, const std::string& s) {
      if (key == "SelCur") calls.push_back("panel " + s);
    };
    services.OnQuickSelection = [this] { calls.push_back("quick selection"); };
    services.OnCloseProject = [this] { calls.push_back("close project"); };
    h.Today = [] { return 46357; };
  }

  void WriteCurrencies(const core::CurrencyTable& table) {
    test::WriteFileBytes(folder / core::CurrencyFileName, core::EncodeCurrencyFile(table));
  }
  core::CurrencyTable Currencies() const { return core::ReadCurrencyFile(folder / core::CurrencyFileName); }
  void WritePrices(const PriceList& list) {
    test::WriteFileBytes(folder / PriceListFileName, EncodePriceListFile(list));
  }
  PriceList Prices() const { return ReadPriceListFile(folder / PriceListFileName); }
  // A list of empty entries with a few named ones.
  static PriceList SampleList() {
    PriceList list;
    for (int k = 0; k < PriceEntryCount; ++k) list.Entries[static_cast<std::size_t>(k)] = EmptyPriceEntry(k);
    list.Entries[0] = {"Orvane K1", "N", "H", 12.34, 0};
    list.Entries[1] = {"Orvane N1", "N", "Cl", 100, 1};
    list.Entries[2] = {"Orvane NM", "N", "OH", 99.999, 2};
    list.Entries[3] = {"Orvane B1", "N", "FB", 0, 3};
    list.Entries[50] = {"Tarvon KG-2", "R", "H", 4, 50};
    list.Date = DateEntry(37656);
    return list;
  }
  // The next message box must be message `number` (its text holds `fragment`).
  void Answer(const std::string& fragment, int answer = ui::mb::OK) { backend.AnswerMessageBox(answer, fragment); }

  CostWindows windows{Context()};
  std::vector<std::string> calls;
};

}  // namespace plz::cost
