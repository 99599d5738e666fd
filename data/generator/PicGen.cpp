// Draws the vessel pictures of the layout overview and the small pictures of its pop-ups as
// 24-bit BMP files:
//   plz_picgen SOURCE OUTPUT-FOLDER
// SOURCE lists one picture a line: file name, what it shows, regeneration system (see
// data/pictures/vessels.txt). The drawings are this program's own: a vessel with its resin bed,
// the flows of service and regeneration as arrows, and short labels in a small block font.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/Files.h"

namespace {

struct Rgb {
  std::uint8_t r, g, b;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kShell{70, 80, 92};
constexpr Rgb kInside{238, 243, 248};
constexpr Rgb kWater{111, 168, 220};
constexpr Rgb kService{31, 95, 168};
constexpr Rgb kRegen{192, 57, 43};
constexpr Rgb kText{32, 48, 64};
constexpr Rgb kPlate{90, 90, 90};
constexpr Rgb kFace{233, 226, 199};  // a button's face

class Canvas {
 public:
  Canvas(int w, int h, Rgb fill) : w_(w), h_(h), px_(static_cast<std::size_t>(w * h), fill) {}
  int W() const { return w_; }
  Rgb At(int x, int y) const { return px_[static_cast<std::size_t>(y * w_ + x)]; }
  int H() const { return h_; }
  void Set(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[static_cast<std::size_t>(y * w_ + x)] = c;
  }
  void Rect(int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Set(x, y, c);
  }
  void Disc(double cx, double cy, double r, Rgb c) {
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
      for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) Set(x, y, c);
  }
  void Line(int x0, int y0, int x1, int y1, int width, Rgb c) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1;
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2.0, c);
    }
  }
  // A vessel outline with dished ends: the inside of the shape in `inside`, then the wall.
  bool InVessel(int x, int y, int x0, int y0, int x1, int y1) const {
    const int r = (x1 - x0) / 2;
    const double cx = (x0 + x1) / 2.0;
    const int head = r / 2;
    if (x < x0 || x > x1 || y < y0 || y > y1) return false;
    auto inEllipse = [&](double cy) {
      const double dx = (x - cx) / r;
      const double dy = (y - cy) / head;
      return dx * dx + dy * dy <= 1.0;
    };
    if (y < y0 + head) return inEllipse(y0 + head);
    if (y > y1 - head) return inEllipse(y1 - head);
    return true;
  }
  std::string Bmp() const {
    const int row = (w_ * 3 + 3) / 4 * 4;
    const std::uint32_t size = 54 + static_cast<std::uint32_t>(row * h_);
    std::string b;
    auto u16 = [&](std::uint32_t v) {
      b.push_back(static_cast<char>(v & 0xff));
      b.push_back(static_cast<char>((v >> 8) & 0xff));
    };
    auto u32 = [&](std::uint32_t v) {
      u16(v & 0xffff);
      u16(v >> 16);
    };
    b += "BM";
    u32(size);
    u32(0);
    u32(54);
    u32(40);
    u32(static_cast<std::uint32_t>(w_));
    u32(static_cast<std::uint32_t>(h_));
    u16(1);
    u16(24);
    u32(0);
    u32(static_cast<std::uint32_t>(row * h_));
    u32(3780);  // 96 dpi
    u32(3780);
    u32(0);
    u32(0);
    for (int y = h_ - 1; y >= 0; --y) {
      for (int x = 0; x < w_; ++x) {
        const Rgb c = px_[static_cast<std::size_t>(y * w_ + x)];
        b.push_back(static_cast<char>(c.b));
        b.push_back(static_cast<char>(c.g));
        b.push_back(static_cast<char>(c.r));
      }
      for (int pad = w_ * 3; pad < row; ++pad) b.push_back('\0');
    }
    return b;
  }

 private:
  int w_, h_;
  std::vector<Rgb> px_;
};

// A 5 x 7 block font for the labels.
const std::map<char, std::array<const char*, 7>>& Glyphs() {
  static const std::map<char, std::array<const char*, 7>> kGlyphs = {
      {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
      {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
      {'C', {".####", "#....", "#....", "#....", "#....", "#....", ".####"}},
      {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
      {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
      {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
      {'G', {".####", "#....", "#....", "#.###", "#...#", "#...#", ".###."}},
      {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
      {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
      {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
      {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
      {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
      {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
      {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
      {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
      {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
      {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
      {'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
      {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
      {'X', {"#...#", ".#.#.", "..#..", "..#..", "..#..", ".#.#.", "#...#"}},
      {'Y', {"#...#", ".#.#.", "..#..", "..#..", "..#..", "..#..", "..#.."}},
      {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
      {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
  };
  return kGlyphs;
}

void Text(Canvas& c, const std::string& text, int cy, int scale, Rgb colour) {
  const int width = static_cast<int>(text.size()) * 6 * scale - scale;
  int x = (c.W() - width) / 2;
  for (char ch : text) {
    const auto it = Glyphs().find(ch);
    if (it != Glyphs().end()) {
      for (int gy = 0; gy < 7; ++gy)
        for (int gx = 0; gx < 5; ++gx)
          if (it->second[static_cast<std::size_t>(gy)][gx] == '#')
            c.Rect(x + gx * scale, cy + gy * scale, x + gx * scale + scale - 1, cy + gy * scale + scale - 1, colour);
    }
    x += 6 * scale;
  }
}

// An arrow along x from y0 to y1 (down when y1 > y0).
void Arrow(Canvas& c, int x, int y0, int y1, Rgb colour) {
  c.Line(x, y0, x, y1, 3, colour);
  const int dir = y1 > y0 ? 1 : -1;
  for (int i = 0; i < 6; ++i) c.Rect(x - i, y1 - dir * i, x + i, y1 - dir * i, colour);
}

struct Resin {
  Rgb base, bead;
};
Resin ResinOf(const std::string& unit) {
  if (unit == "wac") return {{236, 190, 120}, {205, 150, 80}};
  if (unit == "sac") return {{190, 110, 50}, {150, 80, 30}};
  if (unit == "wba") return {{236, 226, 150}, {205, 190, 100}};
  if (unit == "sba") return {{245, 215, 110}, {215, 175, 60}};
  if (unit == "scav") return {{150, 120, 100}, {110, 85, 70}};
  return {{200, 200, 200}, {160, 160, 160}};
}

// Fills the part of the vessel between two heights with a resin and a bead pattern.
void Bed(Canvas& c, int x0, int y0, int x1, int y1, int from, int to, Resin resin, bool mixed, Resin other) {
  for (int y = from; y <= to; ++y)
    for (int x = x0; x <= x1; ++x)
      if (c.InVessel(x, y, x0, y0, x1, y1)) c.Set(x, y, resin.base);
  int n = 0;
  for (int y = from + 3; y <= to - 2; y += 6)
    for (int x = x0 + 4 + ((y / 6) % 2) * 3; x <= x1 - 3; x += 6) {
      if (!c.InVessel(x, y, x0 + 2, y0 + 2, x1 - 2, y1 - 2)) continue;
      c.Disc(x, y, 1.6, mixed && (n++ % 2 == 0) ? other.bead : resin.bead);
    }
}

Canvas Vessel(const std::string& unit, const std::string& system) {
  Canvas c(103, 222, kWhite);
  const int x0 = 20, x1 = 82, y0 = 34, y1 = 196;
  // Pipes in and out.
  c.Rect(48, 20, 54, y0 + 4, kWater);
  c.Rect(48, y1 - 4, 54, 212, kWater);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (c.InVessel(x, y, x0, y0, x1, y1)) c.Set(x, y, kInside);

  const bool packed = system == "pbed";
  const int bedTop = packed ? y0 + 16 : y0 + 58;
  const int bedBottom = y1 - 8;
  const bool layeredCation = unit == "lbc";
  const bool layeredAnion = unit == "lba";
  if (layeredCation || layeredAnion) {
    const Resin weak = ResinOf(layeredCation ? "wac" : "wba");
    const Resin strong = ResinOf(layeredCation ? "sac" : "sba");
    const int middle = (bedTop + bedBottom) / 2;
    Bed(c, x0, y0, x1, y1, bedTop, middle, weak, false, weak);
    Bed(c, x0, y0, x1, y1, middle + 1, bedBottom, strong, false, strong);
    if (system == "stvsep" || packed) c.Rect(x0 + 1, middle - 1, x1 - 1, middle + 1, kPlate);
  } else if (unit == "mixbed" || unit == "mbready") {
    Bed(c, x0, y0, x1, y1, bedTop, bedBottom, ResinOf("sac"), true, ResinOf("sba"));
  } else {
    Bed(c, x0, y0, x1, y1, bedTop, bedBottom, ResinOf(unit), false, ResinOf(unit));
  }
  if (packed) c.Rect(x0 + 4, bedTop - 3, x1 - 4, bedTop - 2, kPlate);  // the upper nozzle plate
  if (system == "block") {
    // The collector at the bed surface that holds the bed down during the upflow regeneration.
    c.Rect(x0 + 3, bedTop + 8, x1 - 3, bedTop + 10, kPlate);
    c.Rect(x1 - 3, bedTop + 6, x1 + 8, bedTop + 12, kPlate);
  }
  // The wall.
  for (int y = y0 - 2; y <= y1 + 2; ++y)
    for (int x = x0 - 2; x <= x1 + 2; ++x)
      if (!c.InVessel(x, y, x0, y0, x1, y1) && c.InVessel(x, y, x0 - 2, y0 - 2, x1 + 2, y1 + 2)) c.Set(x, y, kShell);

  // Service down on the left; the regeneration down (co-current) or up (counter-current) on the right.
  Arrow(c, 10, 60, 120, kService);
  if (system == "cfr" || unit == "mixbed" || unit == "scav") {
    Arrow(c, 93, 60, 120, kRegen);
  } else if (system != "none") {
    Arrow(c, 93, 140, 80, kRegen);
  }

  std::string label = unit == "mixbed" ? "MB" : unit == "mbready" ? "MB" : unit;
  std::transform(label.begin(), label.end(), label.begin(), [](unsigned char ch) { return std::toupper(ch); });
  Text(c, label, 5, 2, kText);  // clear of the slot number above the picture
  std::string sys = system == "cfr"      ? "CFR"
                    : system == "stv"    ? "STV"
                    : system == "pbed"   ? "PBED"
                    : system == "block"  ? "BLOCK"
                    : system == "stvsep" ? "STV-SEP"
                    : unit == "mbready"  ? "READY"
                                         : "";
  if (!sys.empty()) Text(c, sys, 214, 1, kText);
  return c;
}

// Copies a picture into a larger one with its top left corner at (x, y).
void Paste(Canvas& to, int x, int y, const Canvas& source) {
  for (int yy = 0; yy < source.H(); ++yy)
    for (int xx = 0; xx < source.W(); ++xx) to.Set(x + xx, y + yy, source.At(xx, yy));
}

// The flow diagram of dealkalisation with softening: the WAC and the softener in two vessels
// (system "SAC-WAC", each stv, pbed or cfr, or "two" for any other pair) or layered in one
// ("layered", "layered-sep" with the plate between the beds), the water led from the WAC into
// the softener.
// Two vessels side by side: the cation and the anion column of a train.
Canvas VesselPair(const std::string& system) {
  const Canvas cation = Vessel("sac", system);
  const Canvas anion = Vessel("sba", system);
  Canvas c(cation.W() + anion.W(), std::max(cation.H(), anion.H()), kWhite);
  Paste(c, 0, 0, cation);
  Paste(c, cation.W(), 0, anion);
  return c;
}

// The drawing scaled down to fit a box of w x h pixels, its proportions kept and centred on white;
// each pixel is the mean of the source pixels it covers. A drawing that fits is only centred.
Canvas Fitted(const Canvas& source, int w, int h) {
  const double s = std::min({1.0, static_cast<double>(w) / source.W(), static_cast<double>(h) / source.H()});
  const int fw = std::max(1, static_cast<int>(std::lround(source.W() * s)));
  const int fh = std::max(1, static_cast<int>(std::lround(source.H() * s)));
  Canvas c(w, h, kWhite);
  const int ox = (w - fw) / 2, oy = (h - fh) / 2;
  for (int y = 0; y < fh; ++y) {
    const int sy0 = std::min(source.H() - 1, static_cast<int>(y / s));
    const int sy1 = std::max(sy0 + 1, std::min(source.H(), static_cast<int>((y + 1) / s)));
    for (int x = 0; x < fw; ++x) {
      const int sx0 = std::min(source.W() - 1, static_cast<int>(x / s));
      const int sx1 = std::max(sx0 + 1, std::min(source.W(), static_cast<int>((x + 1) / s)));
      long r = 0, g = 0, b = 0, n = 0;
      for (int sy = sy0; sy < sy1; ++sy)
        for (int sx = sx0; sx < sx1; ++sx) {
          const Rgb p = source.At(sx, sy);
          r += p.r;
          g += p.g;
          b += p.b;
          ++n;
        }
      c.Set(ox + x, oy + y,
            Rgb{static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n)});
    }
  }
  return c;
}

Canvas DealkSoftening(const std::string& system) {
  Canvas c(390, 160, kWhite);
  const auto scaled = [](const Canvas& v) {
    // The vessel pictures at seven tenths of their size.
    Canvas s(72, 156, kWhite);
    for (int y = 0; y < s.H(); ++y)
      for (int x = 0; x < s.W(); ++x) s.Set(x, y, v.At(x * v.W() / s.W(), y * v.H() / s.H()));
    return s;
  };
  if (system == "layered" || system == "layered-sep") {
    const Canvas v = scaled(Vessel("lbc", system == "layered-sep" ? "stvsep" : "cfr"));
    c.Rect(20, 30, 150, 34, kWater);  // raw water in
    Arrow(c, 150, 30, 40, kService);
    Paste(c, 159, 2, v);
    c.Rect(195, 150, 330, 154, kWater);  // softened and dealkalised water out
    return c;
  }
  std::string sac = "cfr", wac = "cfr";
  const auto dash = system.find('-');
  if (dash != std::string::npos) {
    sac = system.substr(0, dash);
    wac = system.substr(dash + 1);
  }
  const Canvas left = scaled(Vessel("wac", wac));
  const Canvas right = scaled(Vessel("sac", sac));
  c.Rect(10, 16, 90, 20, kWater);
  Paste(c, 80, 2, left);
  // From the bottom of the WAC to the top of the softener.
  c.Rect(113, 150, 200, 154, kWater);
  c.Rect(200, 16, 204, 154, kWater);
  c.Rect(200, 16, 240, 20, kWater);
  Paste(c, 238, 2, right);
  c.Rect(274, 150, 380, 154, kWater);
  Arrow(c, 370, 120, 148, kService);
  return c;
}

Canvas Degasifier() {
  Canvas c(103, 222, kWhite);
  const int x0 = 26, x1 = 76;
  c.Rect(x0, 40, x1, 176, kInside);
  // The packing.
  for (int y = 70; y <= 150; y += 8)
    for (int x = x0 + 3; x <= x1 - 3; x += 8) c.Line(x, y, x + 5, y + 5, 2, ResinOf("wba").bead);
  c.Rect(x0 - 12, 176, x1 + 12, 206, kInside);  // the sump
  c.Rect(x0 - 12, 190, x1 + 12, 206, kWater);
  for (int x = x0 - 2; x <= x1 + 2; ++x) {
    c.Set(x, 38, kShell), c.Set(x, 39, kShell);
  }
  c.Rect(x0 - 2, 38, x0 - 1, 176, kShell);
  c.Rect(x1 + 1, 38, x1 + 2, 176, kShell);
  c.Rect(x0 - 14, 174, x0 - 13, 208, kShell);
  c.Rect(x1 + 13, 174, x1 + 14, 208, kShell);
  c.Rect(x0 - 14, 207, x1 + 14, 208, kShell);
  // Water in at the top, air blown in below the packing and out at the top.
  c.Rect(x1 + 3, 56, x1 + 18, 60, kWater);
  c.Disc(14, 162, 9, kPlate);
  c.Disc(14, 162, 4, kWhite);
  c.Rect(20, 158, x0 - 2, 166, kPlate);
  c.Rect(48, 28, 54, 38, kPlate);
  Arrow(c, 51, 36, 24, kPlate);
  Text(c, "DEG", 5, 2, kText);
  return c;
}

// The picture of a Back or Next button of the result windows: a blue arrow pointing left or
// right on the windows' background.
Canvas ButtonArrow(bool next) {
  Canvas c(48, 24, kFace);
  auto x = [&](int v) { return next ? v : 47 - v; };
  for (int y = 9; y <= 14; ++y)
    for (int v = 6; v <= 28; ++v) c.Set(x(v), y, kService);
  for (int v = 28; v <= 42; ++v) {
    const int half = (42 - v) * 10 / 14;
    for (int y = 12 - half; y <= 11 + half; ++y) c.Set(x(v), y, kService);
  }
  return c;
}

// The default-values bulb beside the input windows' X buttons: a lit bulb on its screw base.
Canvas Bulb() {
  constexpr Rgb kLit{250, 206, 60};
  constexpr Rgb kGlow{255, 240, 170};
  constexpr Rgb kSilver{176, 180, 186};
  Canvas c(32, 32, kFace);
  c.Disc(16, 12, 10, kLit);
  c.Disc(13, 9, 3, kGlow);
  c.Rect(12, 20, 20, 22, kLit);
  for (int y = 23; y <= 28; ++y) c.Rect(12, y, 20, y, y % 2 == 0 ? kShell : kSilver);
  c.Rect(14, 29, 18, 30, kShell);
  return c;
}

// The polishing flow sheet's button to the external regeneration vessels: the service vessel
// and the regeneration vessel beside it, the resin carried over from one to the other.
Canvas ExternalVessels() {
  Canvas c(34, 32, kFace);
  for (const int x0 : {2, 20}) {
    const int x1 = x0 + 11, y0 = 7, y1 = 29;
    for (int y = y0 - 1; y <= y1 + 1; ++y)
      for (int x = x0 - 1; x <= x1 + 1; ++x) {
        if (c.InVessel(x, y, x0, y0, x1, y1)) {
          c.Set(x, y, y >= (x0 == 2 ? 18 : 13) ? ResinOf(x0 == 2 ? "sac" : "sba").base : kInside);
        } else if (c.InVessel(x, y, x0 - 1, y0 - 1, x1 + 1, y1 + 1)) {
          c.Set(x, y, kShell);
        }
      }
  }
  // The transfer line over the top, into the regeneration vessel.
  c.Line(7, 6, 7, 2, 2, kService);
  c.Line(7, 2, 26, 2, 2, kService);
  for (int i = 0; i < 4; ++i) c.Rect(26 - i, 3 + i, 26 + i, 3 + i, kService);
  return c;
}

// The read-me picture beside it: a page with its lines and a blue "i".
Canvas ReadMe() {
  Canvas c(28, 28, kFace);
  c.Rect(5, 2, 22, 26, kShell);
  c.Rect(6, 3, 21, 25, kWhite);
  for (int y = 17; y <= 23; y += 3) c.Rect(8, y, 19, y, kShell);
  c.Disc(13.5, 9.5, 5.5, kService);
  c.Rect(13, 9, 14, 12, kWhite);
  c.Rect(13, 6, 14, 7, kWhite);
  return c;
}

// The waste-water button's icon: a pipe running out into a drain, with the regenerant drops.
Canvas Waste() {
  constexpr Rgb kWaste{150, 118, 72};
  Canvas c(32, 32, kFace);
  c.Rect(1, 5, 17, 10, kShell);
  c.Rect(13, 5, 18, 14, kShell);
  c.Rect(14, 11, 17, 14, kWaste);
  for (const int y : {17, 22}) c.Disc(15.5, y, 2, kWaste);
  // The drain: a grating in the floor.
  c.Rect(6, 26, 26, 30, kShell);
  for (int x = 8; x <= 24; x += 4) c.Rect(x, 27, x + 1, 29, kInside);
  return c;
}

// The chemicals panel's picture of pH and conductivity against the concentration.
Canvas Curves() {
  Canvas c(32, 32, kWhite);
  c.Rect(3, 2, 4, 28, kShell);
  c.Rect(3, 27, 30, 28, kShell);
  // The conductivity rises straight; the pH climbs fast and then levels off.
  c.Line(6, 25, 29, 6, 2, kRegen);
  for (int x = 6; x < 29; ++x) {
    const double t = (x - 6) / 23.0;
    c.Disc(x, 25 - 17 * (1 - (1 - t) * (1 - t) * (1 - t)), 1, kService);
  }
  return c;
}

Canvas Small(const std::string& kind) {
  if (kind == "samplepoint") {  // a sampling valve on the pipe
    Canvas c(32, 32, kWhite);
    c.Rect(0, 12, 31, 19, kWater);
    c.Rect(13, 4, 18, 27, kShell);
    c.Rect(8, 2, 23, 5, kRegen);
    c.Disc(16, 16, 3, kWhite);
    return c;
  }
  if (kind == "samplevalve") {  // the sample line and a drop
    Canvas c(23, 32, kWhite);
    c.Rect(9, 0, 13, 16, kShell);
    c.Disc(11, 24, 5, kWater);
    c.Rect(10, 17, 12, 20, kWater);
    return c;
  }
  if (kind == "condleak") {  // the condenser's tube bundle, a drop leaking into the condensate
    Canvas c(32, 32, kFace);
    c.Rect(3, 3, 28, 18, kShell);
    c.Rect(5, 5, 26, 16, kInside);
    for (int y = 7; y <= 14; y += 3) c.Rect(5, y, 26, y, kWater);
    c.Rect(15, 19, 16, 21, kRegen);
    c.Disc(16, 25, 4, kRegen);
    c.Disc(15, 24, 1, kWhite);
    return c;
  }
  if (kind == "tap") {
    Canvas c(40, 40, kWhite);
    c.Rect(0, 10, 26, 18, kShell);
    c.Rect(20, 10, 28, 30, kShell);
    c.Rect(8, 2, 18, 6, kRegen);
    c.Rect(12, 6, 14, 10, kShell);
    c.Disc(24, 35, 3, kWater);
    return c;
  }
  // A glass of water.
  Canvas c(36, 52, kWhite);
  for (int y = 4; y <= 48; ++y) {
    const int inset = (y - 4) / 8;
    for (int x = 4 + inset; x <= 31 - inset; ++x) {
      const bool wall = x == 4 + inset || x == 31 - inset || y == 48;
      c.Set(x, y, wall ? kShell : (y >= 16 ? kWater : kInside));
    }
  }
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: plz_picgen SOURCE OUTPUT-FOLDER\n";
    return 2;
  }
  try {
    std::istringstream lines(plz::core::ReadWholeFile(argv[1]));
    const std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out);
    std::string line;
    while (std::getline(lines, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      std::string name, unit, system, box;
      if (!(fields >> name >> unit >> system)) throw std::runtime_error("bad line: " + line);
      int boxW = 0, boxH = 0;
      if (fields >> box) {
        char by = 0;
        std::istringstream size(box);
        if (!(size >> boxW >> by >> boxH) || by != 'x' || boxW < 1 || boxH < 1 || boxW > 1000 || boxH > 1000) {
          throw std::runtime_error("bad box size: " + line);
        }
      }
      Canvas c =
          unit == "deg"                      ? Degasifier()
          : unit == "dealksoft"              ? DealkSoftening(system)
          : unit == "pair"                   ? VesselPair(system)
          : unit == "back" || unit == "next" ? ButtonArrow(unit == "next")
          : unit == "bulb"                   ? Bulb()
          : unit == "extvessels"             ? ExternalVessels()
          : unit == "readme"                 ? ReadMe()
          : unit == "waste"                  ? Waste()
          : unit == "curves"                 ? Curves()
          : unit == "samplepoint" || unit == "samplevalve" || unit == "tap" || unit == "glass" || unit == "condleak"
              ? Small(unit)
              : Vessel(unit, system);
      if (boxW > 0) c = Fitted(c, boxW, boxH);
      plz::core::SaveFileAtomically(out / name, c.Bmp());
    }
  } catch (const std::exception& e) {
    std::cerr << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
