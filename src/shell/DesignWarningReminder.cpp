/*
 * Collects the design warnings of four kinds, numbered 1 to 4, for the reminder window, the
 * printed report, a count and a list of flags. The core functions form the texts, and small
 * adapters here supply them with warning flags from the working stores and with the resin values.
 * The report methods first look at the WarningsCollected flag: without it the printing and
 * counting ones stop, while the flag list still checks the organic-load mark. The collected texts
 * gather in one reminder member, which the report run clears first.
 */
#include "shell/DesignWarningReminder.h"

#include <algorithm>
#include <cmath>

#include "core/CalcError.h"
#include "core/StoreRecords.h"

namespace plz::shell {

namespace {

class StoreSources : public core::WarningSources {
 public:
  // Both arguments are kept by reference, so they must outlive this object; a lambda passed
  // directly would become a temporary function that is gone after construction.
  StoreSources(core::WorkingStores& stores, const std::function<double(core::WarningResin)>& bvhMax)
      : stores_(stores), bvhMax_(bvhMax) {}
  std::int16_t ReadWarnFlag(std::int16_t record) override { return stores_.ReadWarnFlag(record); }
  double BvhMax(core::WarningResin resin) override {
    // An unset function becomes a CalcError, which FlagsForReport catches for each kind;
    // ReportCount has no handler for it.
    if (!bvhMax_) throw core::CalcError("Object variable not set");
    return bvhMax_(resin);
  }

 private:
  core::WorkingStores& stores_;
  const std::function<double(core::WarningResin)>& bvhMax_;
};

// The flags that the warning texts read, in the order first read.
class RecordingSources : public StoreSources {
 public:
  using StoreSources::StoreSources;
  std::int16_t ReadWarnFlag(std::int16_t record) override {
    const std::int16_t value = StoreSources::ReadWarnFlag(record);
    // Keeps one entry per record in first-read order: reads of 7, 3, 7 leave 7, 3.
    if (std::find(records_.begin(), records_.end(), record) == records_.end()) records_.push_back(record);
    return value;
  }
  const std::vector<std::int16_t>& Records() const { return records_; }

 private:
  std::vector<std::int16_t> records_;
};

}  // namespace

DesignWarningReminder::DesignWarningReminder(core::WorkingStores& stores, const core::DesignState& state,
                                             Frm_WarNingReMinder& window,
                                             std::function<double(core::WarningResin)> bvhMax,
                                             std::function<bool()> printReady)
    : stores_(stores), state_(state), window_(window), bvhMax_(std::move(bvhMax)), printReady_(std::move(printReady)) {}

core::WarningSettings DesignWarningReminder::Settings() const {
  return {state_.RunState.ProcessCode, core::IsSet(state_.UnitSystem.Metric), state_.RunState.DecimalSeparator,
          state_.UnitSystem.SpecificFlow};
}

void DesignWarningReminder::CollectDesignWarnings(std::int16_t kind) {
  // The number is cast to WarningKind below, so anything outside 1 to 4 is dropped here without a
  // message.
  if (kind < 1 || kind > 4) return;
  StoreSources sources(stores_, bvhMax_);
  const core::WarningSettings settings = Settings();
  core::WarningCollection collection;
  // A missing printReady_ function counts as not ready.
  collection.PrintReady = printReady_ && printReady_();
  collection.WriteWarnFlag = [this](std::int16_t record, std::int16_t value) { stores_.WriteWarnFlag(record, value); };
  collection.ShowReminder = [this](const std::vector<std::string>& texts) { window_.ShowWarnings(texts); };
  core::CollectDesignWarnings(static_cast<core::WarningKind>(kind), reminder_, sources, settings, collection);
}

void DesignWarningReminder::CollectForReport(
    const std::function<void(const std::vector<std::string>&)>& printWarningReport) {
  if (stores_.ReadWarnFlag(core::StoWarn::WarningsCollected) != 1) return;
  // The reminder outlives this call, so texts from an earlier collection could otherwise reach the
  // report.
  reminder_.Clear();
  for (std::int16_t kind = 1; kind <= 4; ++kind) CollectDesignWarnings(kind);
  if (printWarningReport) printWarningReport(reminder_.Texts);
}

int DesignWarningReminder::ReportCount() {
  if (stores_.ReadWarnFlag(core::StoWarn::WarningsCollected) != 1) return 0;
  StoreSources sources(stores_, bvhMax_);
  std::size_t count = 0;
  for (std::int16_t kind = 1; kind <= 4; ++kind) {
    count += core::DesignWarningTexts(static_cast<core::WarningKind>(kind), sources, Settings()).size();
  }
  return static_cast<int>(count);
}

std::vector<std::pair<std::int16_t, std::int16_t>> DesignWarningReminder::FlagsForReport() {
  namespace W = core::StoWarn;
  std::vector<std::pair<std::int16_t, std::int16_t>> flags;
  const bool collected = stores_.ReadWarnFlag(W::WarningsCollected) == 1;
  if (collected) {
    RecordingSources sources(stores_, bvhMax_);
    for (std::int16_t kind = 1; kind <= 4; ++kind) {
      try {
        (void)core::DesignWarningTexts(static_cast<core::WarningKind>(kind), sources, Settings());
      } catch (const core::CalcError&) {
        // A text that cannot be formed (a resin slot without model) ends its kind, as in the
        // report: the flags read up to it are the ones the report prints.
      }
    }
    // Runs after all kinds, so flags read before a failed text are still listed; a flag whose
    // value is 0 is left out.
    for (const std::int16_t record : sources.Records()) {
      if (const std::int16_t value = stores_.ReadWarnFlag(record); value != 0) flags.emplace_back(record, value);
    }
  }
  // The report's organic-load mark as the calculation left it, where reopening the project would
  // set it otherwise (from the brine-wash option, which a load below the plain limit clears it of),
  // with or without design warnings.
  const std::int16_t mark = stores_.ReadWarnFlag(W::AnionOrganicLoadExceeded);
  // The stored number is rounded to a whole one before the comparison; in the default rounding
  // mode halves go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2.
  const auto option =
      static_cast<std::int16_t>(std::nearbyint(stores_.ReadRegenValue(core::StoRegVa::AcceptBrineWash)));
  const bool listed = std::any_of(flags.begin(), flags.end(),
                                  [](const auto& flag) { return flag.first == W::AnionOrganicLoadExceeded; });
  // With mark 0 and option 1 the pair is added with value 0, the one way a zero enters the list;
  // with both at 1 nothing is added here. The listed test prevents a second entry for the same
  // record.
  if (mark != option && !listed) flags.emplace_back(W::AnionOrganicLoadExceeded, mark);
  if (collected) flags.emplace_back(W::WarningsCollected, 1);
  return flags;
}

}  // namespace plz::shell
