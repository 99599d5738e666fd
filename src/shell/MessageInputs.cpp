/*
 * Answers the lookups made while a message is composed, turning a key into text or into a yes or
 * no. A text key goes first to the provider registered for it and then to a value worked out from
 * the design state or the working stores; providers run at each lookup, so the text follows the
 * current inputs. An unknown key gives an empty text or false and never an error.
 */
#include "shell/MessageInputs.h"

#include <charconv>

#include "core/CalcError.h"
#include "core/Codes.h"
#include "core/MessageValues.h"
#include "core/NumberText.h"
#include "core/StoreRecords.h"
#include "shell/Folders.h"

namespace plz::shell {

namespace {
// The whole text has to be the number: "3" and "03" equal 3, while "", "3x" and "+3" equal
// nothing, since from_chars takes no plus sign and must stop at the very end.
bool Equals(std::string_view text, int value) {
  int n = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc() && ptr == text.data() + text.size() && n == value;
}
}  // namespace

// A second registration under the same key replaces the first. Setting an empty function brings
// the state's value back, because Value skips empty providers.
void MessageInputs::SetValue(std::string key, std::function<std::string()> provider) {
  values_[std::move(key)] = std::move(provider);
}

// Hands out a copy, so a caller can keep the present provider, register another and put the first
// one back afterwards.
std::function<std::string()> MessageInputs::ValueProvider(std::string_view key) const {
  const auto it = values_.find(key);
  return it != values_.end() ? it->second : std::function<std::string()>{};
}

void MessageInputs::SetCondition(std::string key, std::function<bool()> provider) {
  conditions_[std::move(key)] = std::move(provider);
}

int MessageInputs::ProcessCode() const { return state_.RunState.ProcessCode; }
bool MessageInputs::UsUnits() const { return !core::IsSet(state_.UnitSystem.Metric); }
char MessageInputs::DecimalSeparator() const { return state_.RunState.DecimalSeparator; }

std::string MessageInputs::Value(std::string_view key) const {
  const auto it = values_.find(key);
  if (it != values_.end() && it->second) return it->second();
  return StateValue(key);
}

std::string MessageInputs::StateValue(std::string_view key) const {
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  const bool unlocked = core::IsSet(state_.RunState.Unlocked);
  const auto defaultText = [&](std::int16_t record) {
    return core::DoubleText(stores_.ReadDefaultValue(record), seps);
  };
  // The limits of the endpoint and proportion boxes: the default record while unlocked.
  const auto limitText = [&](std::int16_t record, double locked) {
    // For MaxWbaShareLba this gives 60 while the program is locked and the stored default record
    // once it is unlocked.
    return unlocked ? defaultText(record) : core::DoubleText(locked, seps);
  };
  // The level limits as the range check rounds them: lbs/ft3 to one decimal.
  const char* levelFormat = core::IsSet(state_.UnitSystem.Metric) ? "##0" : "##0.0";
  if (key == "RegLevelMin") return core::Format(state_.RunState.RegLevelMin, levelFormat, seps);
  if (key == "RegLevelMax") return core::Format(state_.RunState.RegLevelMax, levelFormat, seps);
  // Adds the three acid step dosages as they stand in the store, so the sum follows an edit at the
  // next lookup.
  if (key == "StepSum") {
    const double sum = stores_.ReadRegenValue(core::StoRegVa::AcidStep1Dosage) +
                       stores_.ReadRegenValue(core::StoRegVa::AcidStep2Dosage) +
                       stores_.ReadRegenValue(core::StoRegVa::AcidStep3Dosage);
    return core::Format(sum, "##0.0", seps);
  }
  if (key == "LbaStepwiseSilicaLoad") return defaultText(core::Defaults::LbaStepwiseSilicaLoad);
  if (key == "FeedSuspendedSolids") return defaultText(core::Defaults::FeedSuspendedSolids);
  if (key == "MaxWbaEndpointOverrun") return limitText(core::Defaults::MaxWbaEndpointOverrun, 80);
  if (key == "MaxWacEndpointOverrun") return limitText(core::Defaults::MaxWacEndpointOverrun, 80);
  if (key == "MaxWbaShareLba") return limitText(core::Defaults::MaxWbaShareLba, 60);
  if (key == "CurrentFolder") return state_.RunState.StartFolder.string();
  if (key == "LiteratureFolder") return FindNoCase(state_.RunState.StartFolder, kLiteratureFolderName).string();
  if (key == "ResidualSilicaLimit") {
    // The feed-water window may register the silica of its box in place of the one read in.
    return core::DoubleText(core::ResidualSilicaLimit(unlocked, state_.RunState.ProcessCode, state_.FeedWater.Silica,
                                                      state_.PlantConfig.CationLayout, state_.PlantConfig.AnionLayout),
                            seps);
  }
  if (key == "RecommendedRatio") {
    try {
      return core::RegenRatioRecommendedText(state_.FeedWater.OrganicsPolar, state_.FeedWater.StrongAnions,
                                             state_.UnitSystem.Concentration, seps);
    } catch (const core::CalcError&) {
      return {};  // no anions: the box shows no figure rather than failing its caller
    }
  }
  return {};
}

bool MessageInputs::Condition(std::string_view key) const {
  // 13 and 11 are the lengths of the prefixes including "=", so "cationlayout=2" compares "2" with
  // the layout. These built-in keys are tested before the registered ones: unlike a value, they
  // can't be replaced through SetCondition.
  if (key.starts_with("cationlayout=")) return Equals(key.substr(13), state_.PlantConfig.CationLayout);
  if (key.starts_with("designtype=")) return Equals(key.substr(11), state_.RunState.DesignType);
  if (key == "cocurrent") return state_.PlantConfig.CationRegenSys == core::regen::CoFlow;
  const auto it = conditions_.find(key);
  return it != conditions_.end() && it->second && it->second();
}

}  // namespace plz::shell
