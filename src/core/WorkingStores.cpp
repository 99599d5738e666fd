#include "core/WorkingStores.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <string>

#include "core/CalcError.h"
#include "core/Files.h"

namespace fs = std::filesystem;

namespace plz::core {

namespace {

constexpr std::size_t kFlagLength = 2;
constexpr std::size_t kValueLength = 8;

void PutInt16(std::span<std::byte> out, std::int16_t value) {
  const auto u = static_cast<std::uint16_t>(value);
  out[0] = static_cast<std::byte>(u & 0xFF);
  out[1] = static_cast<std::byte>(u >> 8);
}

std::int16_t GetInt16(std::span<const std::byte> in) {
  const auto u = static_cast<std::uint16_t>(std::to_integer<unsigned>(in[0]) | (std::to_integer<unsigned>(in[1]) << 8));
  return static_cast<std::int16_t>(u);
}

void PutDouble(std::span<std::byte> out, double value) {
  const auto u = std::bit_cast<std::uint64_t>(value);
  for (std::size_t i = 0; i < 8; ++i) out[i] = static_cast<std::byte>((u >> (8 * i)) & 0xFF);
}

// A damaged record holding a NaN or infinity reads 0.
double GetDouble(std::span<const std::byte> in) {
  std::uint64_t u = 0;
  for (std::size_t i = 0; i < 8; ++i) u |= static_cast<std::uint64_t>(std::to_integer<unsigned>(in[i])) << (8 * i);
  const double v = std::bit_cast<double>(u);
  return std::isfinite(v) ? v : 0.0;
}

// A NaN or infinity would be stored as a valid-looking record; it is a calculation fault instead.
void RequireFinite(double value, const char* file, std::int16_t record) {
  if (!std::isfinite(value)) {
    throw CalcError(std::string("Invalid number for record ") + std::to_string(record) + " of " + file);
  }
}

}  // namespace

WorkingStores::WorkingStores(fs::path startFolder, DesignState& state, std::unique_ptr<RecordAccess> access)
    : startFolder_(std::move(startFolder)), state_(state), access_(std::move(access)) {
  if (!access_) access_ = MakeFileRecordAccess();
}

fs::path WorkingStores::FilePath(const char* name) const { return ResolveFileNoCase(startFolder_, name); }

fs::path WorkingStores::DefaultTablePath(bool metric) const {
  return FilePath(metric ? MetricDefaultsFile : UsDefaultsFile);
}

std::int16_t WorkingStores::WriteWarnFlag(std::int16_t record, std::int16_t value) {
  std::array<std::byte, kFlagLength> bytes{};
  PutInt16(bytes, value);
  access_->Write(FilePath(WarnFile), record, kFlagLength, bytes);
  state_.RunState.Discard = value;
  return 0;
}

std::int16_t WorkingStores::ReadWarnFlag(std::int16_t record) {
  std::array<std::byte, kFlagLength> bytes{};
  if (!access_->Read(FilePath(WarnFile), record, kFlagLength, bytes)) return 0;
  return GetInt16(bytes);
}

void WorkingStores::ClearWarnFlags() {
  // One write of the whole range gives the same bytes as 81 single writes of 0.
  std::vector<std::byte> zeros(kFlagLength * WarnFlagCount, std::byte{0});
  access_->Write(FilePath(WarnFile), 1, kFlagLength, zeros);
  state_.RunState.Discard = 0;
}

void WorkingStores::WriteDoubles(const fs::path& path, std::int16_t first, std::span<const double> values) {
  std::vector<std::byte> bytes(values.size() * kValueLength);
  for (std::size_t i = 0; i < values.size(); ++i) {
    RequireFinite(values[i], path.filename().c_str(), static_cast<std::int16_t>(first + static_cast<int>(i)));
    PutDouble(std::span(bytes).subspan(i * kValueLength, kValueLength), values[i]);
  }
  access_->Write(path, first, kValueLength, bytes);
}

std::vector<double> WorkingStores::ReadDoubles(const fs::path& path, std::int16_t first, std::int16_t count) {
  std::vector<double> values(count > 0 ? static_cast<std::size_t>(count) : 0, 0.0);
  std::vector<std::byte> bytes(values.size() * kValueLength);
  if (values.empty() || !access_->Read(path, first, kValueLength, bytes)) return values;
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = GetDouble(std::span<const std::byte>(bytes).subspan(i * kValueLength, kValueLength));
  }
  return values;
}

double WorkingStores::ReadDouble(const char* file, std::int16_t record) {
  return ReadDoubles(FilePath(file), record, 1)[0];
}

void WorkingStores::WriteRegenValue(std::int16_t record, double value) {
  WriteDoubles(FilePath(RegenFile), record, std::span(&value, 1));
}
double WorkingStores::ReadRegenValue(std::int16_t record) { return ReadDouble(RegenFile, record); }
void WorkingStores::ClearRegenValues() {
  WriteDoubles(FilePath(RegenFile), 1, std::vector<double>(RegenResultCount, 0.0));
}
void WorkingStores::WriteRegenValues(std::int16_t first, std::span<const double> values) {
  WriteDoubles(FilePath(RegenFile), first, values);
}
std::vector<double> WorkingStores::ReadRegenValues(std::int16_t first, std::int16_t count) {
  return ReadDoubles(FilePath(RegenFile), first, count);
}

void WorkingStores::WriteSizeValue(std::int16_t record, double value) {
  WriteDoubles(FilePath(SizeFile), record, std::span(&value, 1));
}
double WorkingStores::ReadSizeValue(std::int16_t record) { return ReadDouble(SizeFile, record); }
void WorkingStores::ClearSizeValues() { WriteDoubles(FilePath(SizeFile), 1, std::vector<double>(SizeValueCount, 0.0)); }

void WorkingStores::WriteCustomValue(std::int16_t record, double value) {
  WriteDoubles(FilePath(CustomFile), record, std::span(&value, 1));
}
double WorkingStores::ReadCustomValue(std::int16_t record) { return ReadDouble(CustomFile, record); }
void WorkingStores::ClearCustomValues() {
  WriteDoubles(FilePath(CustomFile), 1, std::vector<double>(CustomValueCount, 0.0));
}

double WorkingStores::ReadDefaultValue(std::int16_t record) {
  return ReadDoubles(DefaultTablePath(IsSet(state_.UnitSystem.Metric)), record, 1)[0];
}

std::vector<double> WorkingStores::ReadDefaultTable(bool metric) {
  return ReadDoubles(DefaultTablePath(metric), 1, DefaultRecordCount);
}

void WorkingStores::WriteDefaultTable(bool metric, std::span<const double> values) {
  WriteDoubles(DefaultTablePath(metric), 1, values.first(std::min<std::size_t>(values.size(), DefaultRecordCount)));
}

std::optional<std::vector<double>> WorkingStores::TryReadDefaultTable(bool metric) {
  std::vector<std::byte> bytes(DefaultRecordCount * kValueLength);
  if (!access_->Read(DefaultTablePath(metric), 1, kValueLength, bytes)) return std::nullopt;
  std::vector<double> values(DefaultRecordCount);
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = GetDouble(std::span<const std::byte>(bytes).subspan(i * kValueLength, kValueLength));
  }
  return values;
}

bool WorkingStores::TryWriteDefaultTable(bool metric, std::span<const double> values) {
  const fs::path path = DefaultTablePath(metric);
  values = values.first(std::min<std::size_t>(values.size(), DefaultRecordCount));
  std::vector<std::byte> bytes(values.size() * kValueLength);
  for (std::size_t i = 0; i < values.size(); ++i) {
    RequireFinite(values[i], path.filename().c_str(), static_cast<std::int16_t>(i + 1));
    PutDouble(std::span(bytes).subspan(i * kValueLength, kValueLength), values[i]);
  }
  return access_->Replace(path, bytes);
}

}  // namespace plz::core
