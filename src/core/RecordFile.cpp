/*
 * Turns a record number and an offset into a byte position and moves numbers, text and whole
 * records to and from it. Reads copy out of the image that Current keeps in image_, after it has
 * compared the file's stamp with the one taken when the bytes were read. Writes all end in
 * WriteAt, which drops the image first, so the next read goes back to the disk. Range checks come
 * before any file access, and failures of the system calls that open, read or write leave as
 * FileError.
 */
#include "core/RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include "core/Checked.h"
#include "core/Cp1252.h"
#include "core/FileError.h"

namespace plz::core {
namespace {

// Closes its descriptor on every way out, a thrown FileError included. Copying is deleted because
// two owners would close the same number twice.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Hands the descriptor over, so that the destructor does not close it again; WriteAt needs this
  // to see the result of close itself.
  int release() {
    const int f = fd_;
    fd_ = -1;
    return f;
  }

 private:
  int fd_;
};

// Puts the value together byte by byte, lowest first, so the result does not depend on the
// machine's byte order: 34 12 gives 0x1234. The cast to unsigned char keeps bytes from 0x80 up
// from being sign-extended into the higher bits. Too few bytes raise std::out_of_range from at(),
// not FileError.
template <class U>
U Decode(std::string_view b, std::size_t at = 0) {
  U v = 0;
  for (std::size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(static_cast<unsigned char>(b.at(at + i))) << (8 * i);
  return v;
}

template <class U>
std::string Encode(U v) {
  std::string b(sizeof(U), '\0');
  for (std::size_t i = 0; i < sizeof(U); ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return b;
}

}  // namespace

// Opens nothing. A length below 1 is refused here because RecordCount divides by it.
RecordFile::RecordFile(std::filesystem::path path, int recordLength) : path_(std::move(path)), length_(recordLength) {
  if (recordLength < 1) throw FileError("Bad record length");
}

int RecordFile::RecordCount() const {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path_, ec);
  if (ec) return 0;
  // Rounds up: 25 bytes in records of 10 give (25 + 9) / 10 = 3.
  return static_cast<int>((size + length_ - 1) / length_);
}

namespace {

std::int64_t Ns(const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }

}  // namespace

// The reference returned points into image_ and holds only until the next write or re-read, so
// callers copy what they need at once.
const std::string& RecordFile::Current() const {
  // The change time is compared as well as the modification time, since a writer that sets the
  // latter back still moves the former.
  const auto stampOf = [](const struct stat& st) {
    return Stamp{true,           static_cast<std::int64_t>(st.st_size), Ns(st.st_mtim),
                 Ns(st.st_ctim), static_cast<std::uint64_t>(st.st_ino), static_cast<std::uint64_t>(st.st_dev)};
  };
  struct stat st {};
  // Without bytes yet there is nothing to compare: the file is opened at once.
  if (image_) {
    if (::stat(path_.c_str(), &st) != 0) {
      if (errno != ENOENT) throw FileError("Cannot open " + path_.string() + ": " + std::strerror(errno));
      // The empty image's stamp has Exists false, which no stamp from stampOf equals, so a file
      // that appears later is noticed and read.
      image_ = Image{};  // a missing file reads zero bytes
      return image_->Bytes;
    }
    if (image_->At == stampOf(st)) return image_->Bytes;
    // Dropped before the file is opened again: if that fails, no outdated bytes stay behind to be
    // served.
    image_.reset();
  }
  Fd fd(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) {
      image_ = Image{};
      return image_->Bytes;
    }
    throw FileError("Cannot open " + path_.string() + ": " + std::strerror(errno));
  }
  // The stamp before the read: a change while reading shows at the next read.
  if (::fstat(fd.get(), &st) != 0) throw FileError("Cannot read " + path_.string() + ": " + std::strerror(errno));
  Image image{stampOf(st), std::string(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)), '\0')};
  std::size_t done = 0;
  while (done < image.Bytes.size()) {
    const ssize_t r = ::pread(fd.get(), image.Bytes.data() + done, image.Bytes.size() - done, static_cast<off_t>(done));
    // An interrupted call has moved nothing, so it is repeated from the same position.
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) throw FileError("Cannot read " + path_.string() + ": " + std::strerror(errno));
    if (r == 0) break;  // the file became shorter: the rest reads as zero bytes
    done += static_cast<std::size_t>(r);
  }
  image.Bytes.resize(done);
  image_ = std::move(image);
  return image_->Bytes;
}

// The field must lie within one record. The test subtracts offset from length_ instead of adding
// count to it, which could overflow an int.
std::string RecordFile::ReadBytes(int record, int offset, int count) const {
  if (record < 1) throw FileError("Bad record number");
  if (offset < 0 || count < 0 || count > length_ - offset) throw FileError("Bad record length");
  // Zero-filled first, so whatever the file does not cover stays zero: a 4-byte field at byte 260
  // of a 262-byte file gets two bytes from the file and two zeros.
  std::string bytes(static_cast<std::size_t>(count), '\0');
  const std::string& file = Current();
  // Worked out in 64 bits, as a high record number times the length can exceed an int.
  const auto pos =
      static_cast<std::uint64_t>(record - 1) * static_cast<std::uint64_t>(length_) + static_cast<std::uint64_t>(offset);
  if (pos < file.size()) {
    const auto n = std::min<std::uint64_t>(bytes.size(), file.size() - pos);
    file.copy(bytes.data(), static_cast<std::size_t>(n), static_cast<std::size_t>(pos));
  }
  return bytes;
}

// The whole block comes from one call of Current, so its records belong to the same image. The
// total size is limited to what an int holds.
std::string RecordFile::ReadRecords(int record, int count) const {
  if (record < 1) throw FileError("Bad record number");
  if (count < 0) throw FileError("Bad record length");
  const auto first = static_cast<std::uint64_t>(record - 1) * static_cast<std::uint64_t>(length_);
  const auto size = static_cast<std::uint64_t>(count) * static_cast<std::uint64_t>(length_);
  if (size > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) throw FileError("Bad record length");
  std::string bytes(static_cast<std::size_t>(size), '\0');
  const std::string& file = Current();
  if (first < file.size()) {
    const auto n = std::min<std::uint64_t>(size, file.size() - first);
    file.copy(bytes.data(), static_cast<std::size_t>(n), static_cast<std::size_t>(first));
  }
  return bytes;
}

// An empty text still reaches WriteAt, which creates a missing file and extends a short one up to
// the position; WriteRecords skips empty input instead.
void RecordFile::WriteBytes(int record, int offset, std::string_view bytes) {
  if (record < 1) throw FileError("Bad record number");
  if (offset < 0 || offset > length_ || bytes.size() > static_cast<std::size_t>(length_ - offset))
    throw FileError("Bad record length");
  WriteAt(record, offset, bytes);
}

void RecordFile::WriteRecords(int record, std::string_view bytes) {
  if (record < 1) throw FileError("Bad record number");
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) throw FileError("Bad record length");
  if (!bytes.empty()) WriteAt(record, 0, bytes);
}

void RecordFile::WriteAt(int record, int offset, std::string_view bytes) {
  // Dropped before anything is written, so a write that fails halfway is also followed by a fresh
  // read.
  image_.reset();
  // There is no O_TRUNC, so the other records stay as they are.
  Fd fd(::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
  if (fd.get() < 0) throw FileError("Cannot open " + path_.string() + ": " + std::strerror(errno));
  const off_t pos = static_cast<off_t>(record - 1) * length_ + offset;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) throw FileError("Cannot write " + path_.string() + ": " + std::strerror(errno));
  // Done only when the file is too short, since ftruncate would cut a longer one. With records of
  // 10, writing record 4 into a 12-byte file first extends it to 30 bytes.
  if (st.st_size < pos && ::ftruncate(fd.get(), pos) != 0)  // the gap reads as zero bytes
    throw FileError("Cannot write " + path_.string() + ": " + std::strerror(errno));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t w = ::pwrite(fd.get(), bytes.data() + done, bytes.size() - done, pos + static_cast<off_t>(done));
    if (w < 0 && errno == EINTR) continue;
    // Zero counts as a failure too, because the loop would otherwise never end.
    if (w <= 0) throw FileError("Cannot write " + path_.string() + ": " + std::strerror(errno));
    done += static_cast<std::size_t>(w);
  }
  // Some file systems report a failed write only at close, so its result is checked here.
  if (::close(fd.release()) != 0) throw FileError("Cannot write " + path_.string() + ": " + std::strerror(errno));
}

std::string RecordFile::ReadRecord(int record) const { return ReadBytes(record, 0, length_); }

void RecordFile::WriteRecord(int record, std::string_view bytes) { WriteBytes(record, 0, bytes); }

std::int16_t RecordFile::ReadInt16(int record, int offset) const {
  // Decoded unsigned, then reinterpreted as signed: FF FF becomes 0xFFFF and then -1.
  return static_cast<std::int16_t>(Decode<std::uint16_t>(ReadBytes(record, offset, 2)));
}

void RecordFile::WriteInt16(int record, std::int16_t value, int offset) {
  WriteBytes(record, offset, Encode(static_cast<std::uint16_t>(value)));
}

std::int32_t RecordFile::ReadInt32(int record, int offset) const {
  return static_cast<std::int32_t>(Decode<std::uint32_t>(ReadBytes(record, offset, 4)));
}

void RecordFile::WriteInt32(int record, std::int32_t value, int offset) {
  WriteBytes(record, offset, Encode(static_cast<std::uint32_t>(value)));
}

float RecordFile::ReadSingle(int record, int offset) const {
  // The bits are taken over as they are, not converted: 00 00 80 3F reads as 1.0.
  const float v = std::bit_cast<float>(Decode<std::uint32_t>(ReadBytes(record, offset, 4)));
  return std::isfinite(v) ? v : 0.0f;
}

void RecordFile::WriteSingle(int record, float value, int offset) {
  // Called for its exception alone, before WriteBytes, so a refused value leaves the file
  // untouched.
  Checked(value);
  WriteBytes(record, offset, Encode(std::bit_cast<std::uint32_t>(value)));
}

double RecordFile::ReadDouble(int record, int offset) const { return DoubleAt(ReadBytes(record, offset, 8), 0); }

std::int16_t RecordFile::Int16At(std::string_view bytes, std::size_t at) {
  return static_cast<std::int16_t>(Decode<std::uint16_t>(bytes, at));
}

double RecordFile::DoubleAt(std::string_view bytes, std::size_t at) {
  const double v = std::bit_cast<double>(Decode<std::uint64_t>(bytes, at));
  return std::isfinite(v) ? v : 0.0;
}

void RecordFile::WriteDouble(int record, double value, int offset) {
  Checked(value);
  WriteBytes(record, offset, Encode(std::bit_cast<std::uint64_t>(value)));
}

std::string RecordFile::ReadText(int record, int width, int offset) const {
  std::string bytes = ReadBytes(record, offset, width);
  std::string kept;
  for (const char c : bytes)
    if (c != '\0') kept += c;
  return Cp1252ToUtf8(kept);
}

void RecordFile::WriteText(int record, std::string_view utf8, int width, int offset) {
  // Converted before it is sized, because width counts Windows-1252 bytes, one per character;
  // cutting the UTF-8 could split a character.
  std::string bytes = Utf8ToCp1252(utf8);
  bytes.resize(static_cast<std::size_t>(width < 0 ? 0 : width), ' ');
  WriteBytes(record, offset, bytes);
}

}  // namespace plz::core
