#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/DesignState.h"
#include "core/MessageCatalogue.h"

namespace plz::shell {

// What the messages read of the program: the design state, and the values and conditions
// that the windows and modules owning them register by name ("Co2Conductivity", "wacsacselected").
class MessageInputs : public core::MessageContext {
 public:
  explicit MessageInputs(const core::DesignState& state) : state_(state) {}

  void SetValue(std::string key, std::function<std::string()> provider);
  void SetCondition(std::string key, std::function<bool()> provider);

  int ProcessCode() const override;
  bool UsUnits() const override;
  char DecimalSeparator() const override;
  // A registered value; empty when nobody gives it.
  std::string Value(std::string_view key) const override;
  // A registered condition; "cationlayout=N" and "designtype=N" read the design state.
  bool Condition(std::string_view key) const override;

 private:
  const core::DesignState& state_;
  std::map<std::string, std::function<std::string()>, std::less<>> values_;
  std::map<std::string, std::function<bool()>, std::less<>> conditions_;
};

}  // namespace plz::shell
