#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/DesignState.h"
#include "core/MessageCatalogue.h"
#include "core/WorkingStores.h"

namespace plz::shell {

// What the messages read of the program: the design state, the working stores, and the values
// and conditions that the windows and modules owning them register by name ("Co2Conductivity",
// "wacsacselected"). A registered value takes the place of the one read from the state.
class MessageInputs : public core::MessageContext {
 public:
  MessageInputs(const core::DesignState& state, core::WorkingStores& stores) : state_(state), stores_(stores) {}

  void SetValue(std::string key, std::function<std::string()> provider);
  // The provider registered for the key; empty when none is.
  std::function<std::string()> ValueProvider(std::string_view key) const;
  void SetCondition(std::string key, std::function<bool()> provider);

  int ProcessCode() const override;
  bool UsUnits() const override;
  char DecimalSeparator() const override;
  // A registered value, else one of the state ("RegLevelMin", "RegLevelMax", "StepSum",
  // "LbaStepwiseSilicaLoad", "FeedSuspendedSolids", "MaxWbaEndpointOverrun", "MaxWacEndpointOverrun",
  // "MaxWbaShareLba", "CurrentFolder", "LiteratureFolder", "RecommendedRatio",
  // "ResidualSilicaLimit"); empty when nobody gives it.
  std::string Value(std::string_view key) const override;
  // A registered condition; "cationlayout=N", "designtype=N" and "cocurrent" (the cation side
  // regenerated co-currently) read the design state.
  bool Condition(std::string_view key) const override;

 private:
  std::string StateValue(std::string_view key) const;

  const core::DesignState& state_;
  core::WorkingStores& stores_;
  std::map<std::string, std::function<std::string()>, std::less<>> values_;
  std::map<std::string, std::function<bool()>, std::less<>> conditions_;
};

}  // namespace plz::shell
