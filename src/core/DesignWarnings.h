#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plz::core {

// The kinds of design warnings the reminder collects.
enum class WarningKind : std::int16_t { ProcessDesign = 1, MechanicalDesign = 2, Regeneration = 3, Polishing = 4 };

// Resin models whose flow limit a warning text quotes.
enum class WarningResin { Wac, Sac, Wba, Sba, Polishing };

// What the warning texts read: the warning flags and the design results they quote.
class WarningSources {
 public:
  virtual ~WarningSources() = default;
  virtual std::int16_t ReadWarnFlag(std::int16_t record) = 0;
  // `f_BvHmax` of the resin model; fails with CalcError when the slot holds no model.
  virtual double BvhMax(WarningResin resin) = 0;
};

struct WarningSettings {
  std::int16_t ProcessCode = 0;
  bool Metric = true;
  char DecimalSeparator = '.';
  float SpecificFlow = 1;  // UnitSystem.SpecificFlow
};

// The warning texts of one kind for the flags that are set, in the order the reminder lists them.
std::vector<std::string> DesignWarningTexts(WarningKind kind, WarningSources& sources, const WarningSettings& settings);

// The design warnings collected after a calculation.
struct WarningReminder {
  std::vector<std::string> Texts;
  std::int16_t Count() const { return static_cast<std::int16_t>(Texts.size()); }
  void Clear() { Texts.clear(); }
};

// What CollectDesignWarnings needs besides the texts.
struct WarningCollection {
  bool PrintReady = false;  // frm_MaiN.PrintReaDy
  std::function<void(std::int16_t record, std::int16_t value)> WriteWarnFlag;
  std::function<void(const std::vector<std::string>& texts)> ShowReminder;  // modal
};

// Unless printing, empties the list first; appends the texts of `kind`; when the list is not
// empty sets `StoWarn.WarningsCollected` and, unless printing, shows the reminder and empties
// the list again. Failures of the sources reach the caller.
void CollectDesignWarnings(WarningKind kind, WarningReminder& reminder, WarningSources& sources,
                           const WarningSettings& settings, const WarningCollection& collection);

}  // namespace plz::core
