/*
 * Keeps the program's working values as numbered records of small binary files, and decides by
 * mode where those records live. In Files mode each access goes straight to the record access
 * object. In Held mode a store is loaded into an image at first use, changed in memory and saved
 * by Flush, while Revalidate lets go of images whose file has changed on disk. In Detached mode
 * the images start empty and stay in memory. The typed methods pack and unpack values and leave
 * the mode to ReadRecords, WriteRecords and ReplaceRecords.
 */
#include "core/WorkingStores.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>

#include "core/CalcError.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/StoreRecords.h"

namespace fs = std::filesystem;

namespace plz::core {

namespace {

// The Warn store has records of the first length, the other stores of the second. Record n starts
// at byte (n - 1) x length, so record 3 is at byte 4 among flags and at byte 16 among values.
constexpr std::size_t kFlagLength = 2;
constexpr std::size_t kValueLength = 8;

void PutInt16(std::span<std::byte> out, std::int16_t value) {
  const auto u = static_cast<std::uint16_t>(value);
  out[0] = static_cast<std::byte>(u & 0xFF);
  out[1] = static_cast<std::byte>(u >> 8);
}

// Joined as unsigned first, then reinterpreted: bytes 255 and 255 make 65535, which reads as -1.
std::int16_t GetInt16(std::span<const std::byte> in) {
  const auto u = static_cast<std::uint16_t>(std::to_integer<unsigned>(in[0]) | (std::to_integer<unsigned>(in[1]) << 8));
  return static_cast<std::int16_t>(u);
}

// Low byte first, as GetDouble reads it back; the two must agree for existing files to stay
// readable.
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

// Replaces the held store's file with its bytes; false when it cannot be saved.
template <class Image, class StampOf>
bool SaveImage(Image& image, const StampOf& stampOf, Durability durability, std::string* failure = nullptr) {
  try {
    // A failed save leaves the image marked as changed, with its old stamp, so that the next Flush
    // tries again.
    SaveFileAtomically(image.Path,
                       std::string_view(reinterpret_cast<const char*>(image.Bytes.data()), image.Bytes.size()),
                       durability);
  } catch (const FileError& e) {
    if (failure != nullptr) *failure = e.what();
    return false;
  }
  image.Changed = false;
  // Taken after the save; with the old stamp, Revalidate would take the program's own save for a
  // change from outside.
  image.Stamp = stampOf(image.Path);
  image.OnDisk = image.Bytes;
  return true;
}

}  // namespace

WorkingStores::WorkingStores(fs::path startFolder, DesignState& state, std::unique_ptr<RecordAccess> access)
    : startFolder_(std::move(startFolder)), state_(state), access_(std::move(access)) {
  if (!access_) access_ = MakeFileRecordAccess();
}

WorkingStores::WorkingStores(fs::path startFolder, DesignState& state, StoreMode mode)
    : WorkingStores(std::move(startFolder), state) {
  // Setting the mode after the other constructor has run is early enough, as stores are loaded at
  // first use and not during construction.
  mode_ = mode;
}

const char* WorkingStores::FileName(Store store) {
  switch (store) {
    case Warn: return WarnFile;
    case Regen: return RegenFile;
    case Size: return SizeFile;
    case Custom: return CustomFile;
    case MetricDefaults: return MetricDefaultsFile;
    default: return UsDefaultsFile;
  }
}

fs::path WorkingStores::FilePath(const char* name) const { return ResolveFileNoCase(startFolder_, name); }

// Being const, this cannot load a store: it gives the path of an image already loaded, or else
// works the path out. Detached mode joins folder and name without looking in the folder.
fs::path WorkingStores::DefaultTablePath(bool metric) const {
  const Store store = DefaultsStore(metric);
  if (mode_ != StoreMode::Files && images_[store].Loaded) return images_[store].Path;
  if (mode_ == StoreMode::Detached) return startFolder_ / FileName(store);
  return FilePath(FileName(store));
}

// Size, time and inode together tell whether a file is still the one that was read. The inode
// shows a file replaced by another of equal size and time. When the file cannot be examined, the
// empty stamp makes it count as missing.
WorkingStores::FileStamp WorkingStores::StampOf(const fs::path& path) const {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {};
  return {true, static_cast<std::uintmax_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
          static_cast<std::uintmax_t>(st.st_ino)};
}

// Outside Files mode, asking for the path also loads the store.
fs::path WorkingStores::StorePath(Store store) {
  if (mode_ == StoreMode::Files) return FilePath(FileName(store));
  return Loaded(store).Path;
}

// The store's file read once: its name looked up without regard to case, its bytes kept.
WorkingStores::Image& WorkingStores::Loaded(Store store) {
  Image& image = images_[store];
  if (image.Loaded) return image;
  // Revalidate clears only the Loaded flag, so bytes, stamp and marks from the earlier load are
  // dropped here.
  image = Image{};
  // Set before the file is read, so that a missing or unreadable file is not tried again at every
  // access.
  image.Loaded = true;
  if (mode_ == StoreMode::Detached) {
    image.Path = startFolder_ / FileName(store);
    return image;
  }
  image.Path = FilePath(FileName(store));
  // The stamp comes before the read: if the file changes in between, the stamp no longer matches
  // and Revalidate has it read again.
  image.Stamp = StampOf(image.Path);
  if (!image.Stamp.Exists) return image;
  try {
    const std::string data = ReadWholeFile(image.Path);
    image.Bytes.resize(data.size());
    if (!data.empty()) std::memcpy(image.Bytes.data(), data.data(), data.size());
    image.OnDisk = image.Bytes;
  } catch (const FileError&) {
    // From here on, reads and writes of this store go to the file through the access object, so
    // the empty image never stands in for contents that could not be read.
    image.Unreadable = true;
  }
  return image;
}

// As the file gives them: zero past its end, nothing before record 1.
bool WorkingStores::ReadRecords(Store store, std::int32_t first, std::size_t length, std::span<std::byte> out) {
  if (mode_ == StoreMode::Files) return access_->Read(StorePath(store), first, length, out);
  const Image& image = Loaded(store);
  if (image.Unreadable) return access_->Read(image.Path, first, length, out);
  // Zeroed before any test, so the caller's buffer is defined even when the answer is false.
  std::fill(out.begin(), out.end(), std::byte{0});
  if (first < 1) return false;
  // Reading 16 bytes from record 3 of 8-byte values starts at byte 16; if the image has 20 bytes,
  // 4 are copied and 12 stay zero.
  const std::size_t at = static_cast<std::size_t>(first - 1) * length;
  if (at < image.Bytes.size()) {
    std::memcpy(out.data(), image.Bytes.data() + at, std::min(out.size(), image.Bytes.size() - at));
  }
  return true;
}

// As the file takes them: the bytes grow to the last one written, a gap before them zero.
void WorkingStores::WriteRecords(Store store, std::int32_t first, std::size_t length,
                                 std::span<const std::byte> bytes) {
  if (mode_ == StoreMode::Files) {
    access_->Write(StorePath(store), first, length, bytes);
    return;
  }
  Image& image = Loaded(store);
  if (image.Unreadable) {
    access_->Write(image.Path, first, length, bytes);
    return;
  }
  if (first < 1 || bytes.empty()) return;
  const std::size_t at = static_cast<std::size_t>(first - 1) * length;
  // A value put in record 5 of an empty value store gives 40 bytes, the first 32 of them zero. The
  // image never shrinks here.
  if (image.Bytes.size() < at + bytes.size()) image.Bytes.resize(at + bytes.size(), std::byte{0});
  std::memcpy(image.Bytes.data() + at, bytes.data(), bytes.size());
  image.Changed = true;
  // A missing file is created by its first use, as the file-backed stores create it.
  if (mode_ == StoreMode::Held && !image.Stamp.Exists) {
    // The result can be ignored: after a failure the image stays changed, and both the next write
    // and Flush try again.
    SaveImage(
        image, [this](const fs::path& path) { return StampOf(path); }, DurabilityOf(store));
  }
}

// The whole file replaced at once, now: its caller must know whether it was written.
bool WorkingStores::ReplaceRecords(Store store, std::span<const std::byte> bytes) {
  replaceFailure_.clear();
  if (mode_ == StoreMode::Files) return access_->Replace(StorePath(store), bytes, replaceFailure_);
  Image& image = Loaded(store);
  if (image.Unreadable) return access_->Replace(image.Path, bytes, replaceFailure_);
  // The work is done on a copy, so that a failed save leaves the image as it was. Bytes of the
  // image beyond the given ones are kept.
  std::vector<std::byte> data = image.Bytes;
  if (data.size() < bytes.size()) data.resize(bytes.size(), std::byte{0});
  if (!bytes.empty()) std::memcpy(data.data(), bytes.data(), bytes.size());
  if (mode_ == StoreMode::Held) {
    try {
      SaveFileAtomically(image.Path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    } catch (const FileError& e) {
      replaceFailure_ = e.what();
      return false;
    }
    image.Stamp = StampOf(image.Path);
    image.Changed = false;
    // Copied before the move below, which empties the local data.
    image.OnDisk = data;
  }
  image.Bytes = std::move(data);
  return true;
}

bool WorkingStores::Flush() {
  // Files mode has already written everything and Detached mode has nothing to save, so both
  // report success.
  if (mode_ != StoreMode::Held) return true;
  bool all = true;
  flushFailure_.clear();
  for (int store = 0; store < StoreCount; ++store) {
    Image& image = images_[static_cast<std::size_t>(store)];
    if (!image.Loaded || image.Unreadable || !image.Changed) continue;
    // Values changed and then put back need no write, provided that the file is still the one last
    // read or saved. If it was altered meanwhile, the image is written over it.
    if (image.Stamp.Exists && image.Bytes == image.OnDisk && StampOf(image.Path) == image.Stamp) {
      image.Changed = false;
      continue;
    }
    const auto saved = SaveImage(
        image, [this](const fs::path& path) { return StampOf(path); }, DurabilityOf(static_cast<Store>(store)),
        &flushFailure_);
    // One failure does not stop the other stores from being saved; the failure text is that of the
    // last one that failed.
    if (!saved) all = false;
  }
  return all;
}

void WorkingStores::Revalidate() {
  if (mode_ != StoreMode::Held) return;
  for (Image& image : images_) {
    // An image with unsaved changes is kept even if its file changed, so the program's own values
    // win. The others are only marked here and are read again at their next use.
    if (image.Loaded && !image.Changed && StampOf(image.Path) != image.Stamp) image.Loaded = false;
  }
}

// Whichever record is written, its value also becomes the run state's Discard. The result is 0 in
// every case.
std::int16_t WorkingStores::WriteWarnFlag(std::int16_t record, std::int16_t value) {
  std::array<std::byte, kFlagLength> bytes{};
  PutInt16(bytes, value);
  WriteRecords(Warn, record, kFlagLength, bytes);
  state_.RunState.Discard = value;
  return 0;
}

// A failed read gives 0, the same as a flag that is off.
std::int16_t WorkingStores::ReadWarnFlag(std::int16_t record) {
  std::array<std::byte, kFlagLength> bytes{};
  if (!ReadRecords(Warn, record, kFlagLength, bytes)) return 0;
  return GetInt16(bytes);
}

void WorkingStores::ClearWarnFlags() {
  // One write of the whole range gives the same bytes as 81 single writes of 0. The print
  // setup's waste-water option among them is the engineer's: it stays as the print setup shows it.
  const std::int16_t printWaste = ReadWarnFlag(StoWarn::PrintWasteComposition);
  std::vector<std::byte> zeros(kFlagLength * WarnFlagCount, std::byte{0});
  PutInt16(
      std::span(zeros).subspan(kFlagLength * static_cast<std::size_t>(StoWarn::PrintWasteComposition - 1), kFlagLength),
      printWaste);
  WriteRecords(Warn, 1, kFlagLength, zeros);
  state_.RunState.Discard = 0;
}

void WorkingStores::WriteDoubles(Store store, std::int16_t first, std::span<const double> values) {
  std::vector<std::byte> bytes(values.size() * kValueLength);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Every value is checked before anything is written, so a NaN at the end of a run leaves the
    // whole store untouched. The record number in the message counts from the first one.
    RequireFinite(values[i], FileName(store), static_cast<std::int16_t>(first + static_cast<int>(i)));
    PutDouble(std::span(bytes).subspan(i * kValueLength, kValueLength), values[i]);
  }
  WriteRecords(store, first, kValueLength, bytes);
}

// A count of zero or less gives an empty result; a failed read gives the requested number of
// zeros, so callers can index without checking.
std::vector<double> WorkingStores::ReadDoubles(Store store, std::int16_t first, std::int16_t count) {
  std::vector<double> values(count > 0 ? static_cast<std::size_t>(count) : 0, 0.0);
  std::vector<std::byte> bytes(values.size() * kValueLength);
  if (values.empty() || !ReadRecords(store, first, kValueLength, bytes)) return values;
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = GetDouble(std::span<const std::byte>(bytes).subspan(i * kValueLength, kValueLength));
  }
  return values;
}

double WorkingStores::ReadDouble(Store store, std::int16_t record) {
  std::array<std::byte, kValueLength> bytes{};
  if (!ReadRecords(store, record, kValueLength, bytes)) return 0.0;
  return GetDouble(bytes);
}

void WorkingStores::WriteRegenValue(std::int16_t record, double value) {
  // The span points at the parameter itself, which is enough because the bytes are packed before
  // the call returns.
  WriteDoubles(Regen, record, std::span(&value, 1));
}
double WorkingStores::ReadRegenValue(std::int16_t record) { return ReadDouble(Regen, record); }
// Clearing writes zeros over the known range instead of emptying the file, so its records stay in
// place.
void WorkingStores::ClearRegenValues() { WriteDoubles(Regen, 1, std::vector<double>(RegenResultCount, 0.0)); }
void WorkingStores::WriteRegenValues(std::int16_t first, std::span<const double> values) {
  WriteDoubles(Regen, first, values);
}
std::vector<double> WorkingStores::ReadRegenValues(std::int16_t first, std::int16_t count) {
  return ReadDoubles(Regen, first, count);
}

void WorkingStores::WriteSizeValue(std::int16_t record, double value) {
  WriteDoubles(Size, record, std::span(&value, 1));
}
double WorkingStores::ReadSizeValue(std::int16_t record) { return ReadDouble(Size, record); }
void WorkingStores::ClearSizeValues() { WriteDoubles(Size, 1, std::vector<double>(SizeValueCount, 0.0)); }

void WorkingStores::WriteCustomValue(std::int16_t record, double value) {
  WriteDoubles(Custom, record, std::span(&value, 1));
}
double WorkingStores::ReadCustomValue(std::int16_t record) { return ReadDouble(Custom, record); }
void WorkingStores::ClearCustomValues() { WriteDoubles(Custom, 1, std::vector<double>(CustomValueCount, 0.0)); }

double WorkingStores::ReadDefaultValue(std::int16_t record) {
  // The table follows the unit system at the moment of the call, so the same record can give
  // another value after a change of units.
  return ReadDouble(DefaultsStore(IsSet(state_.UnitSystem.Metric)), record);
}

std::vector<double> WorkingStores::ReadDefaultTable(bool metric) {
  return ReadDoubles(DefaultsStore(metric), 1, DefaultRecordCount);
}

void WorkingStores::WriteDefaultTable(bool metric, std::span<const double> values) {
  // Values beyond the table's length are ignored; a shorter span leaves the later records as they
  // are.
  WriteDoubles(DefaultsStore(metric), 1, values.first(std::min<std::size_t>(values.size(), DefaultRecordCount)));
}

// Unlike ReadDefaultTable, this tells a failed read, which gives nothing, from a table of zeros.
// In Held mode a missing file still reads as zeros.
std::optional<std::vector<double>> WorkingStores::TryReadDefaultTable(bool metric) {
  const Store store = DefaultsStore(metric);
  // The editor reads the file as it is now, whatever changed it since.
  if (mode_ == StoreMode::Held && images_[store].Loaded && !images_[store].Changed &&
      StampOf(images_[store].Path) != images_[store].Stamp) {
    images_[store].Loaded = false;
  }
  std::vector<std::byte> bytes(DefaultRecordCount * kValueLength);
  if (!ReadRecords(store, 1, kValueLength, bytes)) return std::nullopt;
  std::vector<double> values(DefaultRecordCount);
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = GetDouble(std::span<const std::byte>(bytes).subspan(i * kValueLength, kValueLength));
  }
  return values;
}

bool WorkingStores::TryWriteDefaultTable(bool metric, std::span<const double> values) {
  // Cleared here as well as in ReplaceRecords, since a value that is not finite throws before that
  // call and would leave an older message standing.
  replaceFailure_.clear();
  const Store store = DefaultsStore(metric);
  values = values.first(std::min<std::size_t>(values.size(), DefaultRecordCount));
  std::vector<std::byte> bytes(values.size() * kValueLength);
  for (std::size_t i = 0; i < values.size(); ++i) {
    RequireFinite(values[i], FileName(store), static_cast<std::int16_t>(i + 1));
    PutDouble(std::span(bytes).subspan(i * kValueLength, kValueLength), values[i]);
  }
  // Goes through ReplaceRecords rather than WriteRecords, so in Held mode the table is on disk
  // when this returns true, without waiting for Flush.
  return ReplaceRecords(store, bytes);
}

}  // namespace plz::core
