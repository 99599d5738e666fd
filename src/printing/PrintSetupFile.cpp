#include "printing/PrintSetupFile.h"

#include <cctype>

#include "core/Cp1252.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "printing/PrintLanguageFile.h"

namespace plz::printing {

namespace {
constexpr std::size_t kMaxBytes = 1u << 20;
}

std::size_t PrintSetupFieldWidth(int line) {
  if (line == 7) return 0;
  return line >= 22 ? 170 : 40;
}

std::string FormatPrintSetupFile(const std::vector<std::string>& lines) {
  std::string out;
  for (int k = 1; k <= kPrintSetupLines; ++k) {
    const std::string value = static_cast<std::size_t>(k) <= lines.size() ? lines[static_cast<std::size_t>(k - 1)] : "";
    const std::size_t width = PrintSetupFieldWidth(k);
    out += core::Utf8ToCp1252(width ? FitLabel(value, width) : value);
    out += "\r\n";
  }
  return out;
}

PrintSetupRead ParsePrintSetupFile(std::string_view bytes) {
  PrintSetupRead read;
  if (bytes.size() > kMaxBytes) return read;
  core::TextFileReader reader = core::TextFileReader::FromBytes(std::string(bytes));
  for (int k = 1; k <= kPrintSetupLines && !reader.AtEnd(); ++k) {
    std::string line = reader.ReadLine();
    const std::size_t width = PrintSetupFieldWidth(k);
    if (width) line = FitLabel(line, width);
    read.Lines.push_back(std::move(line));
    if (k == 2) {
      read.Applies = core::TrimText(read.Lines[1]) == "1";
      if (!read.Applies) break;
    }
  }
  return read;
}

std::optional<PrintSetupRead> ReadPrintSetupFile(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxBytes) return std::nullopt;
  try {
    return ParsePrintSetupFile(core::ReadWholeFile(file));
  } catch (const core::FileError&) {
    return std::nullopt;
  }
}

double LeadingValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      number += c;
      digits = true;
    } else if (c == '.' && !point) {
      number += c;
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0;
  if (number == "." || number == "-." || number == "+.") return 0;
  return core::ReadNumber(number, core::SeparatorsFor('.')).value_or(0);
}

}  // namespace plz::printing
