#include "shell/MessageInputs.h"

#include <charconv>

namespace plz::shell {

namespace {
bool Equals(std::string_view text, int value) {
  int n = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc() && ptr == text.data() + text.size() && n == value;
}
}  // namespace

void MessageInputs::SetValue(std::string key, std::function<std::string()> provider) {
  values_[std::move(key)] = std::move(provider);
}

void MessageInputs::SetCondition(std::string key, std::function<bool()> provider) {
  conditions_[std::move(key)] = std::move(provider);
}

int MessageInputs::ProcessCode() const { return state_.RunState.ProcessCode; }
bool MessageInputs::UsUnits() const { return !core::IsSet(state_.UnitSystem.Metric); }
char MessageInputs::DecimalSeparator() const { return state_.RunState.DecimalSeparator; }

std::string MessageInputs::Value(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() || !it->second ? std::string() : it->second();
}

bool MessageInputs::Condition(std::string_view key) const {
  if (key.starts_with("cationlayout=")) return Equals(key.substr(13), state_.PlantConfig.CationLayout);
  if (key.starts_with("designtype=")) return Equals(key.substr(11), state_.RunState.DesignType);
  const auto it = conditions_.find(key);
  return it != conditions_.end() && it->second && it->second();
}

}  // namespace plz::shell
