/*
 * Compares bytes with a stored reference and describes the first difference, or rewrites the
 * reference when the environment asks for it. Both paths open the file in binary, so differing
 * line endings count. An empty result means success; a reference that cannot be opened gives a
 * message instead.
 */
#include "Golden.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace plz::scenario {

namespace fs = std::filesystem;

fs::path GoldenFolder() { return fs::path(PLZ_SCENARIO_FILES) / "golden"; }

namespace {

bool Refreshing() {
  const char* value = std::getenv("PLZ_GOLDEN_REFRESH");
  return value != nullptr && std::string(value) == "1";
}

std::string Printable(const std::string& bytes) {
  std::string out;
  for (const char c : bytes) {
    // Without the cast, UTF-8 bytes could be negative where char is signed and fall below 32.
    const auto u = static_cast<unsigned char>(c);
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (u < 32) {
      out += "\\x" + std::string(1, "0123456789abcdef"[u >> 4]) + "0123456789abcdef"[u & 15];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string CompareWithGolden(const std::string& actual, const std::string& name) {
  const fs::path reference = GoldenFolder() / name;
  if (Refreshing()) {
    std::error_code ec;
    fs::create_directories(reference.parent_path(), ec);
    std::ofstream out(reference, std::ios::binary | std::ios::trunc);
    out << actual;
    // Closing flushes what is buffered, so a late write failure still shows in the state tested
    // next.
    out.close();
    return out ? std::string() : "cannot write the reference " + reference.string();
  }
  std::ifstream in(reference, std::ios::binary);
  if (!in) return "no reference " + name + " (PLZ_GOLDEN_REFRESH=1 writes it)";
  std::ostringstream s;
  s << in.rdbuf();
  const std::string want = s.str();
  if (want == actual) return "";
  // If one text begins the other, this ends at the shorter length.
  std::size_t at = 0;
  while (at < actual.size() && at < want.size() && actual[at] == want[at]) ++at;
  int line = 1;
  for (std::size_t k = 0; k < at; ++k) line += want[k] == '\n' ? 1 : 0;
  // Offset 50 quotes up to 60 bytes from byte 30.
  const std::size_t from = at > 20 ? at - 20 : 0;
  return "differs from the reference " + name + " at offset " + std::to_string(at) + ", line " + std::to_string(line) +
         " (" + std::to_string(actual.size()) + " bytes, the reference " + std::to_string(want.size()) +
         ")\n  reference: \"" + Printable(want.substr(std::min(from, want.size()), 60)) + "\"\n  actual:    \"" +
         Printable(actual.substr(std::min(from, actual.size()), 60)) + "\"";
}

}  // namespace plz::scenario
