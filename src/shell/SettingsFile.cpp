/*
 * Keeps the program's settings in a nine-line text file in the start folder. Writing builds the
 * whole text in memory before handing it to an atomic save; reading loads the whole file, splits
 * it and picks values by line position. The order of lines in FormatSettingsFile and the indexes
 * in ParseSettingsFile must therefore change together. A file that cannot be opened or is too
 * short raises no error: the values it lacks stay as SettingsRead initialises them.
 */
#include "shell/SettingsFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/FileError.h"
#include "core/Files.h"
#include "core/Text.h"
#include "shell/Folders.h"

namespace fs = std::filesystem;

namespace plz::shell {

namespace {

constexpr std::size_t kFieldWidth = 100;
constexpr std::size_t kLineCount = 9;

// Pads only, never cuts: "Metric" gets 94 spaces, while a word of 100 characters or more passes
// unchanged.
std::string Field(std::string word) {
  if (word.size() < kFieldWidth) word.append(kFieldWidth - word.size(), ' ');
  return word;
}

// Blank lines are kept, since dropping one would shift the later values to wrong indexes.
std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string current;
  bool pending = false;  // characters or a line end seen since the last line was taken
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(current);
      current.clear();
      pending = false;
      // CR LF counts as one line end; taken as two, it would put the fourth line at index 6
      // instead of 3.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      current.push_back(c);
      pending = true;
    }
  }
  // Keeps a last line that has no line end, without adding an empty one after a final line end.
  if (pending) lines.push_back(current);
  return lines;
}

// The platform's text-to-boolean conversion: "True"/"False" in any capitals, or a number (non-zero is true).
std::optional<bool> ToBoolean(const std::string& text) {
  const std::string u = core::UpperText(text);
  if (u == "TRUE") return true;
  if (u == "FALSE") return false;
  if (text.empty()) return std::nullopt;
  std::size_t i = 0;
  if (text[i] == '-' || text[i] == '+') ++i;
  bool digits = false;
  bool nonZero = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
      nonZero = nonZero || c != '0';
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // A lone sign or point is no number. "-0.5" gives true, "0.0" false, "1e3" no value.
  if (!digits) return std::nullopt;
  return nonZero;
}

}  // namespace

std::string FormatSettingsFile(const SettingsValues& v) {
  // The "Nothing" lines hold places, so that the folder stays at index 8.
  const std::string lines[kLineCount] = {
      Field(v.Metric ? "Metric" : "US units"),
      Field(v.DecimalSeparator != '.' ? "Comma" : "Period"),
      "Nothing",
      v.PdfLecture ? "True" : "False",
      "Nothing",
      "Nothing",
      "Nothing",
      "Nothing",
      v.ProjectsFolder,
  };
  std::string out;
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

SettingsRead ParseSettingsFile(const std::string& bytes) {
  const std::vector<std::string> lines = SplitLines(bytes);
  SettingsRead r;
  if (lines.size() >= 1) r.Metric = core::UpperText(core::TrimText(lines[0])) == "METRIC";
  if (lines.size() >= 4) {
    const std::string pdf = core::TrimText(lines[3]);
    r.PdfLecture = ToBoolean(pdf);
    // Case matters here, unlike in ToBoolean: "TRUE" sets PdfLecture but leaves this false.
    r.PdfLectureCaptionActive = pdf == "True";
  }
  if (lines.size() >= 9) {
    const std::string folder = core::TrimText(lines[8]);
    // An empty line would send the project dialogs nowhere: it stands for the default folder.
    r.ProjectsFolder = (folder == "plz" || folder.empty()) ? std::string("plz") : folder;
  }
  return r;
}

SettingsRead ReadSettingsFile(const fs::path& startFolder) {
  // Binary mode hands the line ends to SplitLines untranslated.
  std::ifstream in(FindNoCase(startFolder, kSettingsFileName), std::ios::binary);
  if (!in) return {};
  std::ostringstream s;
  s << in.rdbuf();
  return ParseSettingsFile(s.str());
}

bool WriteSettingsFile(const fs::path& startFolder, const SettingsValues& values, std::string* failure) {
  try {
    core::SaveFileAtomically(FindNoCase(startFolder, kSettingsFileName), FormatSettingsFile(values));
    return true;
  } catch (const core::FileError& e) {
    if (failure != nullptr) *failure = e.what();
    return false;
  }
}

}  // namespace plz::shell
