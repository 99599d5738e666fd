/*
 * Writes the boxes of one feed source as 33 lines and mixes the written files by adding each value
 * times its source's share. The lines carry no names, so SourceFileText and the reads and skips in
 * MixSourceFiles have to keep the same order. The pH is worked out from the finished sums, since
 * pH values cannot be averaged.
 */
#include "water/FeedSources.h"

#include <cmath>

#include "core/CalcError.h"
#include "core/FileError.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "water/DefaultWaterFile.h"

namespace plz::water {

std::string SourceFileName(int source) { return "Source" + std::to_string(source) + ".txt"; }

std::string SourceFileText(const FeedSourceRecord& s) {
  std::string out;
  auto line = [&out](std::string_view text) {
    out.append(text);
    out.append("\r\n");
  };
  auto field = [&line](std::string_view text) { line(FitField(text, 40)); };
  field(s.Share);
  field(s.Flow);
  for (const std::string& v : s.Ions) field(v);
  for (const std::string& v : s.Boxes) field(v);
  line(s.Condensate ? "1" : "0");
  for (const std::string& v : s.CondensateBoxes) {
    // Both branches write nine lines, which keeps the file at 33 lines for every source.
    if (s.Condensate) {
      field(v);
    } else {
      line("0");
    }
  }
  return out;
}

std::optional<MixedAnalysis> MixSourceFiles(const std::filesystem::path& folder, int count,
                                            const std::vector<bool>& condensate, bool meqSelected,
                                            const core::NumberSeparators& seps) {
  MixedAnalysis m;
  try {
    for (int k = 1; k <= count; ++k) {
      core::TextFileReader in(folder / SourceFileName(k));
      // Each call consumes one line, so the order of the calls below is the file layout.
      auto value = [&] { return core::ParseNumber(core::TrimText(in.ReadLine()), seps); };
      auto skip = [&](int lines) {
        for (int n = 0; n < lines; ++n) in.ReadLine();
      };
      const double s = value() / 100;
      skip(1);
      const bool isCondensate = static_cast<std::size_t>(k - 1) < condensate.size() && condensate[k - 1];
      if (isCondensate) {
        skip(23);                // lines 3 to 25
        m.TempC += s * value();  // line 26
        skip(1);
        // Assigned from the running Celsius sum, not added, so condensates belong after the normal
        // sources: 60 % at 20 °C and 40 % at 50 °C give 32 °C, then 90 °F.
        m.TempF = core::ParseNumber(core::Format(m.TempC * 1.8 + 32, "##0", seps), seps);
        skip(2);
        m.Ions[2] += s * value();  // total cations as sodium
        m.Ions[5] += s * value();  // total anions as chloride
        m.Silica += s * value();
        m.Suspended += s * value();
      } else {
        for (double& ion : m.Ions) ion += s * value();
        m.Silica += s * value();
        skip(1);
        m.FreeCo2 += s * value();
        m.TempC += s * value();
        m.OrganicsKmno4 += s * value();
        skip(1);
        m.TempF += s * value();
        m.Suspended += s * value();
        skip(1);
        m.NonPolar += static_cast<float>(s * value());
      }
    }
  } catch (const core::FileError&) {
    return std::nullopt;  // a source file missing or short
  } catch (const core::CalcError&) {
    return std::nullopt;
  }
  // The factor 0.4343 turns the natural logarithm into a decimal one: 2 meq/l counts as 100, and
  // with 10 of free CO2 the pH is 1 + 6.3 = 7.3.
  const double alkalinity = m.Ions[10] * (meqSelected ? 50 : 1);
  if (alkalinity > 0 && m.FreeCo2 > 0) {
    const double ph = std::log(alkalinity / m.FreeCo2) * 0.4343 + 6.3;
    if (std::isfinite(ph)) m.Ph = ph;
  }
  return m;
}

}  // namespace plz::water
