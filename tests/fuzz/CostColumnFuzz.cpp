#include <memory>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "core/Currency.h"
#include "core/Files.h"
#include "core/NumberText.h"
#include "cost/CostWindows.h"
#include "cost/PriceList.h"
#include "support/ShellHarness.h"
#include "ui/HeadlessBackend.h"

namespace {

// Plays an engineer who answers every message with its first button and cancels input boxes.
class FirstAnswer : public plz::ui::HeadlessDriver {
 public:
  bool Step(const plz::ui::LoopInfo&) override { return false; }
  std::optional<int> AnswerMessageBox(const plz::ui::MessageBoxRequest& box) override {
    namespace mb = plz::ui::mb;
    switch (box.ButtonSet()) {
      case mb::AbortRetryIgnore: return mb::Abort;
      case mb::RetryCancel: return mb::Retry;
      case mb::YesNo:
      case mb::YesNoCancel: return mb::Yes;
      default: return mb::OK;
    }
  }
  std::optional<std::optional<std::string>> AnswerInputBox(const plz::ui::InputBoxRequest&) override {
    return std::optional<std::string>();
  }
};

// The cost windows around a start folder with a currency and a price list, fresh for each input.
struct CostBench : plz::test::ShellHarness {
  CostBench() {
    plz::core::SetUnitFactors(state.UnitSystem);
    plz::core::CurrencyTable t;
    t[0] = {1, "US Dollar", "USD", 1};
    plz::core::SaveFileAtomically(folder / plz::core::CurrencyFileName, plz::core::EncodeCurrencyFile(t));
    plz::cost::PriceList list;
    for (int k = 0; k < plz::cost::PriceEntryCount; ++k)
      list.Entries[static_cast<std::size_t>(k)] = plz::cost::EmptyPriceEntry(k);
    list.Entries[0] = {"Resin A", "N", "H", 5, 0};
    list.Entries[10] = {"Resin B", "N", "OH", 10, 10};
    plz::core::SaveFileAtomically(folder / plz::cost::PriceListFileName, plz::cost::EncodePriceListFile(list));
    state.RunState.StartFolder = folder.Path();
    backend.SetDriver(&driver);
  }
  FirstAnswer driver;
  plz::cost::CostWindows windows{Context()};
};

}  // namespace

// A project file picked for the cost comparison: the pick's check, then its design column read
// into the results window, in each unit system.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = plz::fuzz::Bytes(data, size);
  for (const bool metric : {true, false}) {
    auto bench = std::make_unique<CostBench>();
    bench->state.UnitSystem.Metric = metric ? plz::core::FlagTrue : plz::core::FlagFalse;
    plz::core::SetUnitFactors(bench->state.UnitSystem);
    const std::filesystem::path file = bench->folder / "picked.k0";
    plz::core::SaveFileAtomically(file, bytes);
    try {
      (void)bench->windows.Comparison().AcceptPickedFile(file);
      bench->windows.Evaluation().Column = 0;
      (void)bench->windows.Comparison().ReadDesignColumn(file);
    } catch (const plz::ui::ScriptFailure&) {
      // A window the reader asked for that a headless run cannot show.
    }
  }
  return 0;
}
