#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/DesignState.h"

// The currency table "Currency.plz": eleven entries of four 40-byte records each (selected
// flag, name of 20 characters, unit symbol of 10 characters, rate per US dollar).
namespace plz::core {

inline constexpr const char* CurrencyFileName = "Currency.plz";
inline constexpr int CurrencyEntryCount = 11;
inline constexpr int CurrencyRecordLength = 40;
inline constexpr int CurrencyNameWidth = 20;
inline constexpr int CurrencyUnitWidth = 10;

using CurrencyTable = std::array<CurrencyState, CurrencyEntryCount>;

// Every entry as stored; fields past the end of the file read 0 or empty. FileError when the
// file cannot be read.
CurrencyTable ReadCurrencyFile(const std::filesystem::path& path);

// The bytes of a complete file (1,760 bytes): each field at the start of its record, texts
// in Windows-1252 cut or padded with blanks, the rest of each record zero.
std::string EncodeCurrencyFile(const CurrencyTable& table);

// Loads the first entry whose selected flag is 1 into `currency`; when none is, or the file
// cannot be read, `currency` keeps what it held.
void LoadSelectedCurrency(const std::filesystem::path& startFolder, CurrencyState& currency);

// Currency source: one entry per line, "selected | name | symbol | rate | reason", at most
// eleven lines; entries not listed stay empty.
CurrencyTable ParseCurrencySource(std::string_view text);

}  // namespace plz::core
