#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/RecordAccess.h"
#include "core/StoreRecords.h"

namespace plz::core {

// The four working stores and the default-parameter tables: files of fixed-length records in
// the start folder. A record never written reads 0; a missing file is created by its first use.
// Store failures never reach the caller: a failed read gives 0, a failed write is dropped.
class WorkingStores {
 public:
  static constexpr const char* WarnFile = "StoWarn";
  static constexpr const char* RegenFile = "StoRegVa";
  static constexpr const char* SizeFile = "StoSizVa";
  static constexpr const char* CustomFile = "StoCusPz";
  static constexpr const char* MetricDefaultsFile = "DefoMetr.plz";
  static constexpr const char* UsDefaultsFile = "DefoUSA.plz";

  static constexpr std::int16_t WarnFlagCount = 81;  // the design-warning flags
  static constexpr std::int16_t RegenResultCount = 100;
  static constexpr std::int16_t SizeValueCount = 69;
  static constexpr std::int16_t CustomValueCount = 59;
  static constexpr std::int16_t DefaultRecordCount = 114;

  // `state` gives the unit system that chooses the default table and receives RunState.Discard.
  WorkingStores(std::filesystem::path startFolder, DesignState& state, std::unique_ptr<RecordAccess> access = nullptr);

  const std::filesystem::path& StartFolder() const { return startFolder_; }

  // Warning-flag store, 16-bit records. WriteWarnFlag returns 0.
  std::int16_t WriteWarnFlag(std::int16_t record, std::int16_t value);
  std::int16_t ReadWarnFlag(std::int16_t record);
  void ClearWarnFlags();  // records 1 to 81

  // Regeneration-value store, 64-bit records.
  void WriteRegenValue(std::int16_t record, double value);
  double ReadRegenValue(std::int16_t record);
  void ClearRegenValues();  // records 1 to 100
  // Block access for the regeneration result blocks and the design-parameter records.
  void WriteRegenValues(std::int16_t first, std::span<const double> values);
  std::vector<double> ReadRegenValues(std::int16_t first, std::int16_t count);

  // Vessel-size store, 64-bit records.
  void WriteSizeValue(std::int16_t record, double value);
  double ReadSizeValue(std::int16_t record);
  void ClearSizeValues();  // records 1 to 69

  // Custom-value store, 64-bit records, 0 meaning no custom value.
  void WriteCustomValue(std::int16_t record, double value);
  double ReadCustomValue(std::int16_t record);
  void ClearCustomValues();  // records 1 to 59

  // Default-parameter table of the current unit system.
  double ReadDefaultValue(std::int16_t record);
  // The whole table of one unit system, as the default-parameter editor loads and saves it.
  std::vector<double> ReadDefaultTable(bool metric);
  void WriteDefaultTable(bool metric, std::span<const double> values);
  // The same for a caller that must know: nothing when the file cannot be read, false when it
  // cannot be written.
  std::optional<std::vector<double>> TryReadDefaultTable(bool metric);
  bool TryWriteDefaultTable(bool metric, std::span<const double> values);

  std::filesystem::path FilePath(const char* name) const;
  std::filesystem::path DefaultTablePath(bool metric) const;

 private:
  double ReadDouble(const char* file, std::int16_t record);
  void WriteDoubles(const std::filesystem::path& path, std::int16_t first, std::span<const double> values);
  std::vector<double> ReadDoubles(const std::filesystem::path& path, std::int16_t first, std::int16_t count);

  std::filesystem::path startFolder_;
  DesignState& state_;
  std::unique_ptr<RecordAccess> access_;
};

}  // namespace plz::core
