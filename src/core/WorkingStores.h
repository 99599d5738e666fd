#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/DesignState.h"
#include "core/Files.h"
#include "core/RecordAccess.h"
#include "core/StoreRecords.h"

namespace plz::core {

// Where the records of the stores live.
enum class StoreMode {
  Files,     // every call reads or writes its file
  Held,      // each file read once into memory; Flush writes the changed ones, each atomically
  Detached,  // in memory only: no file is ever read or written
};

// The four working stores and the default-parameter tables: files of fixed-length records in
// the start folder. A record never written reads 0; a missing file is created by its first use.
// Store failures never reach the caller: a failed read gives 0, a failed write is dropped.
// Held stores give the same bytes on disk after a Flush as Files stores after the same calls.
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
  WorkingStores(std::filesystem::path startFolder, DesignState& state, StoreMode mode);

  const std::filesystem::path& StartFolder() const { return startFolder_; }
  StoreMode Mode() const { return mode_; }

  // Held stores: writes every store whose bytes differ from its file, each file replaced as a
  // whole; false when one could not be written (it stays changed and is written by the next Flush).
  // Files and detached stores have nothing to write.
  bool Flush();
  // Why the last Flush that returned false could not write a store (the system's reason).
  const std::string& FlushFailure() const { return flushFailure_; }
  // Held stores: a store not changed in memory is read again on its next use when its file
  // changed on disk since it was read or written (another program, a file copied in).
  void Revalidate();

  // Warning-flag store, 16-bit records. WriteWarnFlag returns 0.
  std::int16_t WriteWarnFlag(std::int16_t record, std::int16_t value);
  std::int16_t ReadWarnFlag(std::int16_t record);
  void ClearWarnFlags();  // records 1 to 81 but the print setup's record 66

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
  // Why the last write of a whole table failed ("Cannot save <file>: <reason>").
  const std::string& ReplaceFailure() const { return replaceFailure_; }

  std::filesystem::path FilePath(const char* name) const;
  std::filesystem::path DefaultTablePath(bool metric) const;

 private:
  enum Store { Warn, Regen, Size, Custom, MetricDefaults, UsDefaults, StoreCount };
  // What the file was when last read or written: a change on disk shows in one of these.
  struct FileStamp {
    bool Exists = false;
    std::uintmax_t Size = 0;
    std::int64_t ModifiedNs = 0;
    std::uintmax_t Inode = 0;
    bool operator==(const FileStamp&) const = default;
  };
  // A held store: the file's bytes, and the name it was found under (resolved once).
  struct Image {
    bool Loaded = false;
    bool Unreadable = false;  // the file could not be read: every call goes to the file
    bool Changed = false;     // written in memory since the file was last written
    std::filesystem::path Path;
    std::vector<std::byte> Bytes;
    std::vector<std::byte> OnDisk;  // what the file holds: a store written back unchanged is not saved
    FileStamp Stamp;
  };

  static const char* FileName(Store store);
  static Store DefaultsStore(bool metric) { return metric ? MetricDefaults : UsDefaults; }
  // The four working stores are rewritten by every run: not synced. The default tables are the
  // engineer's own: synced.
  static Durability DurabilityOf(Store store) {
    return store == MetricDefaults || store == UsDefaults ? Durability::Synced : Durability::Working;
  }
  std::filesystem::path StorePath(Store store);
  Image& Loaded(Store store);
  bool ReadRecords(Store store, std::int32_t first, std::size_t length, std::span<std::byte> out);
  void WriteRecords(Store store, std::int32_t first, std::size_t length, std::span<const std::byte> bytes);
  bool ReplaceRecords(Store store, std::span<const std::byte> bytes);
  FileStamp StampOf(const std::filesystem::path& path) const;

  double ReadDouble(Store store, std::int16_t record);
  void WriteDoubles(Store store, std::int16_t first, std::span<const double> values);
  std::vector<double> ReadDoubles(Store store, std::int16_t first, std::int16_t count);

  std::filesystem::path startFolder_;
  DesignState& state_;
  std::unique_ptr<RecordAccess> access_;
  StoreMode mode_ = StoreMode::Files;
  std::array<Image, StoreCount> images_{};
  std::string flushFailure_;
  std::string replaceFailure_;
};

}  // namespace plz::core
