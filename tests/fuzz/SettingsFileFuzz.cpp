/*
 * Feeds arbitrary bytes to the settings parser, where a crash or an escaping exception fails.
 */
#include "FuzzSupport.h"
#include "shell/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = plz::fuzz::Bytes(data, size);
  const plz::shell::SettingsRead read = plz::shell::ParseSettingsFile(bytes);
  (void)read;
  return 0;
}
