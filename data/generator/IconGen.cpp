// Draws the program's icon in the sizes of the desktop's icon theme as PNG files with alpha:
//   plz_icongen SOURCE OUTPUT-FOLDER SIZE...
// writes OUTPUT-FOLDER/<n>x<n>/apps/plenzo.png for each size n. SOURCE lists the shapes on a
// 256 x 256 canvas (see data/icon/plenzo-icon.txt); each pixel is sampled 8 x 8 times.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Turns a text list of shapes into square icons: ReadShapes parses the list once, then for each
// requested size Draw samples the shapes into RGBA bytes and Png wraps those bytes as a file. The
// order of the list carries meaning throughout, because the first shape is the mask outside which
// nothing is painted and later shapes cover earlier ones. Errors travel as exceptions to main,
// which prints them and returns 1; icons written before the error stay on disk.
struct Rgb {
  double r = 0, g = 0, b = 0;
};

struct Shape {
  enum Kind { RoundedRect, Disc, Polygon } kind = Disc;
  std::vector<double> v;  // x0 y0 x1 y1 radius | cx cy radius | x y x y ...
  Rgb colour;

  bool Inside(double x, double y) const {
    switch (kind) {
      case RoundedRect: {
        const double r = v[4];
        // The nearest point of the rectangle shrunk by the radius. Along a straight edge only one
        // axis differs from it, so the circle test bites only at the corners: with corner (0,0)
        // and radius 20, point (5,5) clamps to (20,20), and 225 + 225 > 400 puts it outside. The
        // radius may be at most half the shorter side, since std::clamp needs its low bound not
        // above its high one.
        const double cx = std::clamp(x, v[0] + r, v[2] - r), cy = std::clamp(y, v[1] + r, v[3] - r);
        if (x < v[0] || x > v[2] || y < v[1] || y > v[3]) return false;
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
      }
      case Disc: return (x - v[0]) * (x - v[0]) + (y - v[1]) * (y - v[1]) <= v[2] * v[2];
      case Polygon: {
        bool in = false;
        const std::size_t n = v.size() / 2;
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
          const double xi = v[2 * i], yi = v[2 * i + 1], xj = v[2 * j], yj = v[2 * j + 1];
          // Even-odd rule: each edge crossed to the right of the point flips the answer. The first
          // test also rules out horizontal edges, so the division never sees yj == yi.
          if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
      }
    }
    return false;
  }
};

Rgb ParseColour(const std::string& text, int line) {
  if (text.size() != 7 || text[0] != '#') throw std::runtime_error("line " + std::to_string(line) + ": #rrggbb");
  const unsigned long v = std::stoul(text.substr(1), nullptr, 16);
  // Channels become fractions of 1: "#ff8000" gives 1.0, about 0.502 and 0.
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

std::vector<Shape> ReadShapes(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<Shape> shapes;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    // Skipped lines still advance the counter in the loop header, so error messages give the true
    // source line.
    if (text.empty() || text[0] == '#') continue;
    std::istringstream words(text);
    std::string kind;
    words >> kind;
    Shape s;
    std::string word;
    if (kind == "rounded-rect" || kind == "disc") {
      s.kind = kind == "disc" ? Shape::Disc : Shape::RoundedRect;
      const std::size_t count = kind == "disc" ? 3 : 5;
      for (std::size_t k = 0; k < count; ++k) {
        double d = 0;
        if (!(words >> d)) throw std::runtime_error("line " + std::to_string(line) + ": a number is missing");
        s.v.push_back(d);
      }
      words >> word;
      // With the colour absent, word is still empty and ParseColour rejects the line.
      s.colour = ParseColour(word, line);
    } else if (kind == "polygon") {
      // The colour comes before the points here because their number is open.
      s.kind = Shape::Polygon;
      words >> word;
      s.colour = ParseColour(word, line);
      while (words >> word) {
        const std::size_t comma = word.find(',');
        if (comma == std::string::npos) throw std::runtime_error("line " + std::to_string(line) + ": x,y");
        s.v.push_back(std::stod(word.substr(0, comma)));
        s.v.push_back(std::stod(word.substr(comma + 1)));
      }
      if (s.v.size() < 6) throw std::runtime_error("line " + std::to_string(line) + ": a polygon of three points");
    } else {
      throw std::runtime_error("line " + std::to_string(line) + ": unknown shape \"" + kind + "\"");
    }
    shapes.push_back(std::move(s));
  }
  // Draw reads shapes[0] unconditionally, so an empty list must not get through.
  if (shapes.empty()) throw std::runtime_error("no shapes in " + file.string());
  return shapes;
}

// RGBA rows, alpha not premultiplied.
std::vector<std::uint8_t> Draw(const std::vector<Shape>& shapes, int size) {
  constexpr int kSamples = 8;
  std::vector<std::uint8_t> px(static_cast<std::size_t>(size * size * 4));
  // Canvas units per pixel: 8 at size 32, which puts the samples one unit apart.
  const double scale = 256.0 / size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Rgb sum;
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // The added 0.5 samples the middle of each subcell; at size 32 the first sample lies at
          // 0.5.
          const double cx = (x + (sx + 0.5) / kSamples) * scale, cy = (y + (sy + 0.5) / kSamples) * scale;
          if (!shapes[0].Inside(cx, cy)) continue;
          const Shape* top = &shapes[0];
          // No early exit: the last shape containing the sample is the visible one.
          for (const Shape& s : shapes)
            if (s.Inside(cx, cy)) top = &s;
          sum.r += top->colour.r;
          sum.g += top->colour.g;
          sum.b += top->colour.b;
          ++covered;
        }
      }
      std::uint8_t* p = &px[static_cast<std::size_t>((y * size + x) * 4)];
      // Dividing by the covered samples alone keeps edge pixels at full colour, leaving the fade
      // to alpha. A pixel without coverage keeps its initial zeros and avoids a division by zero.
      if (covered > 0) {
        p[0] = static_cast<std::uint8_t>(std::lround(sum.r / covered * 255));
        p[1] = static_cast<std::uint8_t>(std::lround(sum.g / covered * 255));
        p[2] = static_cast<std::uint8_t>(std::lround(sum.b / covered * 255));
      }
      // Alpha is the covered share of 64 samples: 32 give 127.5, rounded to 128.
      p[3] = static_cast<std::uint8_t>(std::lround(covered * 255.0 / (kSamples * kSamples)));
    }
  }
  return px;
}

// Most significant byte first, as PNG requires.
void Put32(std::string& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out += static_cast<char>((v >> s) & 255);
}

// The length counts the data alone, while the checksum covers the four type letters as well.
void Chunk(std::string& out, const char* type, const std::string& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  Put32(out, static_cast<std::uint32_t>(
                 crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

std::string Png(const std::vector<std::uint8_t>& rgba, int size) {
  std::string raw;
  for (int y = 0; y < size; ++y) {
    raw += '\0';  // no filter
    raw.append(reinterpret_cast<const char*>(&rgba[static_cast<std::size_t>(y * size * 4)]),
               static_cast<std::size_t>(size * 4));
  }
  // Starts as the worst-case size; compress2 overwrites it with the real one, to which the buffer
  // is then cut.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                static_cast<uLong>(raw.size()), 9) != Z_OK) {
    throw std::runtime_error("cannot compress the picture");
  }
  packed.resize(packedSize);
  std::string out = "\x89PNG\r\n\x1a\n";
  std::string header;
  Put32(header, static_cast<std::uint32_t>(size));
  Put32(header, static_cast<std::uint32_t>(size));
  // The explicit length is needed because the bytes include zeros, at which a plain literal would
  // end.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  Chunk(out, "IHDR", header);
  Chunk(out, "IDAT", packed);
  Chunk(out, "IEND", "");
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: plz_icongen SOURCE OUTPUT-FOLDER SIZE...\n";
    return 2;
  }
  try {
    const std::vector<Shape> shapes = ReadShapes(argv[1]);
    for (int a = 3; a < argc; ++a) {
      const int size = std::stoi(argv[a]);
      // The upper limit also keeps Draw's int product size * size * 4 small: 4,194,304 at 1024.
      if (size < 8 || size > 1024) throw std::runtime_error(std::string("a size of 8 to 1024 pixels: ") + argv[a]);
      const std::string n = std::to_string(size);
      const std::filesystem::path folder = std::filesystem::path(argv[2]) / (n + "x" + n) / "apps";
      std::filesystem::create_directories(folder);
      std::ofstream out(folder / "plenzo.png", std::ios::binary | std::ios::trunc);
      out << Png(Draw(shapes, size), size);
      if (!out) throw std::runtime_error("cannot write " + (folder / "plenzo.png").string());
    }
  } catch (const std::exception& e) {
    std::cerr << "plz_icongen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
