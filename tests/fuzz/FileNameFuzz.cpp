#include <system_error>

#include "FuzzSupport.h"
#include "core/Cp1252.h"
#include "core/FileError.h"
#include "core/Files.h"

// A name typed by the engineer: the checks that let it become a file name, and the Windows-1252
// text it is stored as. A name the checks accept must stay in its folder and be creatable there.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plz::core;
  const std::string name = plz::fuzz::Bytes(data, size);
  const std::string stored = Utf8ToCp1252(name);
  if (IsValidUtf8(name) && stored.size() > name.size()) __builtin_trap();
  if (!IsValidUtf8(Cp1252ToUtf8(stored))) __builtin_trap();
  if (Utf8ToCp1252(Cp1252ToUtf8(stored)) != stored) __builtin_trap();
  if (CheckTypedFileName(name) != TypedNameProblem::None) return 0;
  if (!IsSafeFileName(name) || name.find('/') != std::string::npos) __builtin_trap();
  const std::filesystem::path folder = plz::fuzz::ScratchFolder() / "names";
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = ResolveFileNoCase(folder, name);
  if (path.parent_path() != folder) __builtin_trap();
  try {
    SaveFileAtomically(path, "x");
  } catch (const FileError&) {
    __builtin_trap();  // an accepted name the file system refuses
  }
  std::error_code ec;
  std::filesystem::remove(path, ec);
  return 0;
}
