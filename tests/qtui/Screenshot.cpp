/*
 * Writes a picture as a PNG file: the signature, the header chunk, the packed rows in one or more
 * data chunks, and the end chunk, in this order. `SaveShot` drives zlib row by row, and `Chunk`
 * frames each piece with its length and checksum. Both share `ok`: after one failed write nothing
 * more is written, and the result is false.
 */
#include "qtui/Screenshot.h"

#include <zlib.h>

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace plz::test {

namespace {

// The checksum covers the type and the data but not the length. `data` may be null when `size` is
// 0, which gives a chunk of 12 bytes.
void Chunk(QFile& out, const char (&type)[5], const unsigned char* data, std::size_t size, bool& ok) {
  std::array<unsigned char, 8> head{};
  qToBigEndian(static_cast<std::uint32_t>(size), head.data());
  std::copy(type, type + 4, head.begin() + 4);
  uLong crc = crc32(0, head.data() + 4, 4);
  if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
  std::array<unsigned char, 4> tail{};
  qToBigEndian(static_cast<std::uint32_t>(crc), tail.data());
  ok = ok && out.write(reinterpret_cast<const char*>(head.data()), head.size()) == qint64(head.size());
  if (size > 0) ok = ok && out.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
  ok = ok && out.write(reinterpret_cast<const char*>(tail.data()), tail.size()) == qint64(tail.size());
}

}  // namespace

bool SaveShot(const QImage& shot, const QString& file) {
  if (shot.isNull()) return false;
  // The toolkit's conversion lays each row out in the file's order of bytes.
  const bool alpha = shot.hasAlphaChannel();
  const QImage image = shot.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
  const int width = image.width(), height = image.height();
  // QImage pads its rows to 4 bytes, and the padding must stay out of the file: 37 opaque pixels
  // are 111 bytes of a 112-byte row.
  const auto rowBytes = static_cast<uInt>(width * (alpha ? 4 : 3));

  std::array<unsigned char, 13> header{};
  qToBigEndian(static_cast<std::uint32_t>(width), header.data());
  qToBigEndian(static_cast<std::uint32_t>(height), header.data() + 4);
  header[8] = 8;              // bits a channel
  header[9] = alpha ? 6 : 2;  // truecolour, with alpha or without
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  bool ok = out.write("\x89PNG\r\n\x1a\n", 8) == 8;
  Chunk(out, "IHDR", header.data(), header.size(), ok);

  // The rows packed into a buffer of a few pages, each buffer full one picture data chunk.
  z_stream z{};
  if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) return false;
  std::vector<unsigned char> packed(std::size_t(1) << 16);
  auto flush = [&] {
    const std::size_t size = packed.size() - z.avail_out;
    if (size > 0) Chunk(out, "IDAT", packed.data(), size, ok);
    z.next_out = packed.data();
    z.avail_out = static_cast<uInt>(packed.size());
  };
  z.next_out = packed.data();
  z.avail_out = static_cast<uInt>(packed.size());
  unsigned char filter = 0;  // none: the row as it is
  int state = Z_OK;
  auto pack = [&](const unsigned char* bytes, uInt size, int mode) {
    z.next_in = const_cast<Bytef*>(bytes);
    z.avail_in = size;
    do {
      // Emptied before each call, since deflate cannot go on without room. When finishing, a full
      // buffer means that more output may wait.
      if (z.avail_out == 0) flush();
      state = deflate(&z, mode);
    } while (state == Z_OK && (z.avail_in > 0 || (mode == Z_FINISH && z.avail_out == 0)));
  };
  for (int y = 0; y < height && state == Z_OK; ++y) {
    pack(&filter, 1, Z_NO_FLUSH);
    // Only the last row ends the stream, so `state` reaches Z_STREAM_END just when all rows are
    // packed.
    if (state == Z_OK) pack(image.constScanLine(y), rowBytes, y + 1 == height ? Z_FINISH : Z_NO_FLUSH);
  }
  const bool finished = state == Z_STREAM_END;
  if (finished) flush();
  deflateEnd(&z);
  Chunk(out, "IEND", nullptr, 0, ok);
  out.close();
  return finished && ok && out.error() == QFile::NoError;
}

}  // namespace plz::test
