#pragma once
#include <filesystem>
#include <optional>
#include <string>

// plenzo.ini: the program-wide settings, nine positional lines ended by CRLF.
namespace plz::shell {

inline constexpr const char* kSettingsFileName = "plenzo.ini";

// The values the file is written from.
struct SettingsValues {
  bool Metric = false;
  char DecimalSeparator = '.';
  bool PdfLecture = false;
  std::string ProjectsFolder = "plz";
};

// What a read found; a line that is missing or does not convert leaves its value unset.
struct SettingsRead {
  std::optional<bool> Metric;
  std::optional<bool> PdfLecture;
  bool PdfLectureCaptionActive = false;  // line 4 is exactly "True"
  std::optional<std::string> ProjectsFolder;
};

// The nine lines, byte for byte.
std::string FormatSettingsFile(const SettingsValues& values);

// Reads the lines of `bytes` (CRLF, LF or CR line ends; the last may lack one).
SettingsRead ParseSettingsFile(const std::string& bytes);

// Reads plenzo.ini in `startFolder`; a missing or unreadable file reads as empty.
SettingsRead ReadSettingsFile(const std::filesystem::path& startFolder);

// Writes plenzo.ini in `startFolder` whole, through a temporary file, so that a failed
// write leaves the old file. Returns false when it could not be written, with the reason in
// `failure` when given.
bool WriteSettingsFile(const std::filesystem::path& startFolder, const SettingsValues& values,
                       std::string* failure = nullptr);

}  // namespace plz::shell
