#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The list of pH-control chemicals "StoAmine.plz": records of 61 bytes, four a chemical (the
// name in 30 characters, the formula in 15, then the cation and the anion equivalent weight as
// little-endian 64-bit floats), each field at the start of its record. No header, no count: the
// list ends with the file.
namespace plz::core {

struct AmineEntry {
  std::string Name;                   // UTF-8, trimmed
  std::string Formula;                // UTF-8, trimmed
  double CationEquivalentWeight = 0;  // mg of chemical per meq of cations; 0 none
  double AnionEquivalentWeight = 0;
  bool operator==(const AmineEntry&) const = default;
};

inline constexpr const char* AmineListFileName = "StoAmine.plz";
inline constexpr std::size_t AmineRecordLength = 61;

// The six chemicals the list always starts with.
std::vector<AmineEntry> StandardAmines();

// The chemicals of the bytes; a chemical whose four fields do not all lie in the bytes is
// dropped. The last record may end after its field.
std::vector<AmineEntry> DecodeAmineList(std::string_view bytes);
// Every chemical in four full records; names and formulas cut to their fields, padded with
// blanks, the filler bytes 0.
std::string EncodeAmineList(const std::vector<AmineEntry>& entries);

// The list of the file in the folder; nothing when there is no such file or it cannot be read.
// Reading never creates the file.
std::optional<std::vector<AmineEntry>> ReadAmineListFile(const std::filesystem::path& folder);
// Replaces the file atomically; FileError when it cannot be written.
void WriteAmineListFile(const std::filesystem::path& folder, const std::vector<AmineEntry>& entries);

// The readable source of the shipped list: one chemical a line, "name | formula | cation
// weight | anion weight", '#' starting a comment. SourceError on a malformed line.
std::vector<AmineEntry> ParseAmineListSource(std::string_view text);

}  // namespace plz::core
