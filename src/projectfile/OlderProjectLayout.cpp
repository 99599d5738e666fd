/*
 * Splits a project file of the previous format into named sections without converting most of
 * their values. ReadOlderProject checks the size, the format tag and the units, then a Reader
 * walks forward through the lines, and each section starts where the last one ended. Which
 * sections exist, and how long some are, depends on the process, design type and layout read
 * earlier, so the order of the reads is the file layout itself. A section that does not fit throws
 * Refused, which becomes the result's error.
 */
#include "projectfile/OlderProjectLayout.h"

#include <cmath>
#include <utility>

#include "core/Codes.h"
#include "core/Text.h"
#include "input/OlderLayoutRules.h"
#include "projectfile/ProjectLines.h"

namespace plz::projectfile {

namespace {

struct Keyword {
  std::string_view Text;
  std::int16_t Process;
};
// Keywords are compared whole, so "SOFTENING" cannot catch "SOFTENING WAC" and the order is free.
// They must be in upper case, as the searched text is.
constexpr Keyword kProcessKeywords[] = {{"DEALKALISATION", 3},       {"SOFTENING WAC", 10},   {"SOFTENING", 2},
                                        {"DEALK + SOFTENING", 5},    {"RO POLISHING", 7},     {"NO3 REMOVAL", 8},
                                        {"CONDENSATE POLISHING", 6}, {"DEMINERALISATION", 1}, {"DI WATER POLISHING", 9},
                                        {"DEALKALISATION SBA", 4},   {"PLATING CN", 13},      {"PLATING H", 12},
                                        {"BRACKISH SOFTENING", 11}};

// Indexed by process code, so the order is fixed; the empty first entry keeps code 1 at index 1.
constexpr std::string_view kTitles[] = {"",
                                        "Water demineralization",
                                        "Water Softening with SAC",
                                        "Water Dealkalisation with WAC",
                                        "Water Dealkalisation with SBA",
                                        "Water Dealkalisation & Softening",
                                        "Condensate Polishing",
                                        "RO permeate demineralization",
                                        "Nitrate Removal",
                                        "demineralized Water Polishing",
                                        "Water Softening with WAC",
                                        "Brackish water Softening on WAC",
                                        "Electro-plating rinse recycling",
                                        "Electro-plating rinse recycling"};

// Thrown while the sections are read and caught in ReadOlderProject. Line counts from 1, unlike
// the indexes used elsewhere here.
struct Refused {
  std::size_t Line;
  std::string What;
};

// Keeps a reference to the lines, which must stay in place as long as the reader is used. Only
// Take moves the position; the other reads go by an absolute index that the caller must know to
// exist.
class Reader {
 public:
  Reader(const std::vector<std::string>& lines, const core::NumberSeparators& seps) : lines_(lines), dec_(seps) {}

  std::size_t Next() const { return next_; }
  Span Take(std::size_t count, std::string_view what) {
    // next_ never passes the end, so the subtraction cannot wrap, whereas next_ + count could with
    // a huge count.
    if (count > lines_.size() - next_)
      throw Refused{lines_.size() + 1, "the file ends inside the " + std::string(what)};
    const Span s{next_, count};
    next_ += count;
    return s;
  }
  const std::string& Line(std::size_t index) const { return lines_[index]; }
  std::string Trimmed(std::size_t index) const { return LineDecoder::Trimmed30(lines_[index]); }
  std::int16_t Index(std::size_t index) const { return dec_.Index(lines_[index]); }
  double Number(std::size_t index) const { return dec_.Number(lines_[index]); }
  std::size_t Size() const { return lines_.size(); }

 private:
  const std::vector<std::string>& lines_;
  LineDecoder dec_;
  std::size_t next_ = 0;
};

// Compares the file's units and number format with those now in use. Unit texts other than
// "METRIC" and "METRIC_UNIT = TRUE" count as not metric.
void Header(const std::vector<std::string>& lines, const core::NumberSeparators& seps, bool metricNow, OlderResult& r) {
  const std::string units = core::UpperText(LineDecoder::Trimmed30(lines[3]));
  bool metric = units == "METRIC";
  if (units == "METRIC_UNIT = TRUE") metric = true;
  if (units == "METRIC_UNIT = FALSE") metric = false;
  const std::string sample = LineDecoder::Trimmed30(lines[4]);
  // A sample of "1000" skips the format comparison; another text must parse with the present
  // separators and format to the same text as their own sample.
  if (sample != "1000") {
    const double n = core::ParseNumber(sample, seps);
    if (!std::isfinite(n) || core::Format(n, "#,###.##", seps) != core::NumberSample(seps)) r.FormatUsed = sample;
  }
  // 96 means that only the units differ. 98 means that the number format differs, whether or not
  // the units do too.
  if (metric != metricNow || !r.FormatUsed.empty()) r.Mismatch = r.FormatUsed.empty() ? 96 : 98;
}

}  // namespace

std::int16_t OlderProcessCode(std::string_view keyword) {
  const std::string upper = core::UpperText(core::TrimText(keyword));
  for (const Keyword& k : kProcessKeywords)
    if (upper == k.Text) return k.Process;
  return 0;
}

std::string OlderProcessTitle(std::int16_t process) {
  // The range test keeps the index inside kTitles; a code outside it gives an empty title.
  if (process < core::process::Demineralisation || process > core::process::PlatingRinse2) return {};
  return std::string(kTitles[process]);
}

// Only the first 30 characters count, so a "1" beyond them is not found. "Single 1" gives "Single
// " with its blank, and a line that starts with "1" gives an empty text, which is not the same as
// none.
std::optional<std::string> TextBeforeOne(std::string_view line) {
  std::string buffer(CutChars(line, 30));
  if (buffer.size() < 30) buffer.append(30 - buffer.size(), ' ');
  const std::size_t one = buffer.find('1');
  if (one == std::string::npos) return std::nullopt;
  return buffer.substr(0, one);
}

// Takes the lines by value and hands them on to the project. The result carries a project, an
// error or a mismatch code.
OlderResult ReadOlderProject(std::vector<std::string> lines, bool metricNow, const core::NumberSeparators& seps) {
  OlderResult r;
  if (lines.size() > kMaxProjectLines) {
    r.Error = {kMaxProjectLines + 1, "more lines than any project has"};
    return r;
  }
  if (lines.size() < static_cast<std::size_t>(kOlderHeaderLines)) {
    r.Error = {lines.size() + 1, "the file ends inside its header"};
    return r;
  }
  if (LineDecoder::Trimmed30(lines[2]) != kOlderFormatTag) {
    r.Error = {3, "no project of the previous format"};
    return r;
  }
  Header(lines, seps, metricNow, r);
  // On a mismatch nothing more is read, so the caller gets the code with neither project nor
  // error.
  if (r.Mismatch != 0) return r;

  OlderProject p;
  try {
    Reader in(lines, seps);
    in.Take(kOlderHeaderLines, "header");
    p.Description = lines[0];
    p.NameRef = lines[1];
    // The file's units equal the present ones here, since Header reports a difference as a
    // mismatch.
    p.Metric = metricNow;
    p.Scale = LineDecoder::Trimmed30(lines[4]) == "1000" ? 1000.0 : 1.0;
    p.DesignType = in.Index(5);
    p.CustomVesselMode = in.Trimmed(6) == "StdEquip" ? core::custom_vessels::Single : core::custom_vessels::None;
    p.VesselSelect = in.Trimmed(7) == "OptiVessel" ? core::vessel_select::Automatic : core::vessel_select::None;
    p.ChangeWater = in.Trimmed(8) == "Change Water";
    p.Unlocked = in.Trimmed(9) == "Unlock Control";
    p.DumpStep = in.Trimmed(10) == "Dumpstep";
    p.ProcessCode = OlderProcessCode(in.Trimmed(22));
    // An unknown process would read the rest of the file by another process's layout.
    if (p.ProcessCode == core::process::None) throw Refused{23, "unknown process \"" + in.Trimmed(22) + "\""};
    p.ProcessTitle = OlderProcessTitle(p.ProcessCode);
    for (int i = 0; i < 8; ++i) p.References[i] = LineDecoder::Trimmed100(lines[35 + static_cast<std::size_t>(i)]);
    p.Addressee[0] = in.Index(48);
    p.Addressee[1] = in.Index(49);

    if (IsPlatingProcess(p.ProcessCode)) {
      const Span fixed = in.Take(older::PlatingFixed, "electro-plating section");
      // The fifteenth line of the fixed part holds the number of load items.
      const double items = std::nearbyint(core::ParseNumber(in.Trimmed(fixed.First + 14), seps));
      const std::size_t left = lines.size() - in.Next();
      // The comparison is made on doubles before the cast to int, so a count too large for an int
      // is refused first. The whole-number division counts complete items only.
      if (items > static_cast<double>(left / older::PlatingPerItem))
        throw Refused{fixed.First + 15, "more load items than the file holds"};
      // A negative or unreadable (NaN) count fails the test and gives no rows.
      p.PlatingRows = items > 0 ? static_cast<int>(items) : 0;
      in.Take(static_cast<std::size_t>(p.PlatingRows) * older::PlatingPerItem, "load items");
      // The two takes are adjacent, so one span covers the fixed part and its items.
      p.Plating = {fixed.First, fixed.Count + static_cast<std::size_t>(p.PlatingRows) * older::PlatingPerItem};
    }
    p.FeedWater = in.Take(older::FeedWater, "feed-water section");
    p.Condensate =
        in.Take(p.ProcessCode == core::process::CondensatePolishing ? older::CondensateFirst + older::CondensateRest
                                                                    : older::CondensateFirst,
                "condensate section");
    p.PlantParam = in.Take(older::PlantParam, "plant section");
    p.Layout = in.Take(older::Layout, "layout section");
    // Counts lines from 1 within a section: with First = 100, k = 2 is lines[101].
    auto at = [&](const Span& sp, std::size_t k) -> const std::string& { return lines[sp.First + k - 1]; };
    p.CationVesselKey = TextBeforeOne(at(p.Layout, 2));
    p.AnionVesselKey = TextBeforeOne(at(p.Layout, 7));
    p.PolishKey = TextBeforeOne(at(p.Layout, 8));
    const std::string cationSystem = LineDecoder::Trimmed30(at(p.Layout, 4));
    const std::string anionSystem = LineDecoder::Trimmed30(at(p.Layout, 5));
    // The DI-water polishing always has a polishing stage; a polishing line without its "1"
    // leaves the list on its last entry, a stage, and one that names no entry leaves it on "None".
    p.WaterPolishing =
        !p.PolishKey || input::SelectsPolishingStage(*p.PolishKey) || p.ProcessCode == core::process::DiPolishing;
    p.WorkingMb = cationSystem == "Working MB" || anionSystem == "Working MB";
    // WaterPolishing must be settled by now, because it lengthens this section; a wrong value
    // would shift all the sections after it.
    p.WaterQuality =
        in.Take(older::WaterQuality + (p.WaterPolishing ? older::WaterPolishing : 0), "treated-water section");
    p.PlantEnd = in.Take(older::PlantEnd, "plant section");
    p.Regeneration = in.Take(older::Regeneration, "regeneration section");
    p.Resin = in.Take(older::Resin, "resin section");
    // Only the cation side's "Working MB" brings this section, although WorkingMb above is also
    // set by the anion side.
    if (p.WaterPolishing || cationSystem == "Working MB" || p.ProcessCode == core::process::CondensatePolishing)
      p.Polishing = in.Take(older::Polishing, "polishing section");
    // One line is stepped over and kept in no member; without this the later sections would start
    // a line early.
    in.Take(1, "resin section");
    // Design types other than NewPlant have this section, so NewPlantCustomVessels reads it too.
    if (p.DesignType != core::design_type::NewPlant) p.Existing = in.Take(older::Existing, "existing-plant section");
    p.Parameters = in.Take(1, "design parameters").First;

    std::size_t after = 0;
    // With a working mixed bed the blocks have a fixed length by design type. Otherwise their end
    // is found by searching for the safety-factor keyword.
    if (p.WorkingMb) {
      in.Take(p.DesignType == core::design_type::NewPlant ? older::MixedBedBlocksNew : older::MixedBedBlocksOther,
              "design parameters");
      p.BlockLimit = in.Next();
      after = in.Next();
    } else {
      // The search begins on the parameters line itself and takes the first match.
      for (std::size_t i = p.Parameters; i < lines.size(); ++i) {
        if (in.Trimmed(i) == kSafetyFactorKeyword) {
          p.SafetyFactor = i;
          break;
        }
      }
      if (p.SafetyFactor) {
        // The last line of the tail must exist. With the keyword at index 200 and a tail of 5,
        // index 205 is needed and the scavenger is looked for at 206, which may already be the end
        // of the file.
        if (*p.SafetyFactor + older::SafetyFactorTail >= lines.size())
          throw Refused{lines.size() + 1, "the file ends inside the safety factors"};
        p.BlockLimit = *p.SafetyFactor;
        after = *p.SafetyFactor + 1 + older::SafetyFactorTail;
      } else {
        // The scan ran to the end: the blocks read the whole rest, and the scavenger section
        // opens only when the last line is its keyword.
        p.BlockLimit = lines.size();
        after = lines.size() - 1;
      }
    }
    if (after < lines.size() && in.Trimmed(after) == kScavengerKeyword) {
      if (older::Scavenger > lines.size() - after)
        throw Refused{lines.size() + 1, "the file ends inside the scavenger section"};
      // The span includes the keyword line. Without the keyword it stays at its default.
      p.Scavenger = {after, older::Scavenger};
    }
  } catch (const Refused& e) {
    // The partly filled project is dropped; only the line and the reason are returned.
    r.Error = {e.Line, e.What};
    return r;
  }
  // Searches the whole file from its first line, independent of the sections. The first keyword
  // counts, and as the last line it sets Bound but leaves Master unset.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (LineDecoder::Trimmed30(lines[i]) == kBoundKeyword) {
      p.Bound = true;
      if (i + 1 < lines.size()) p.Master = LineDecoder::Trimmed100(lines[i + 1]);
      break;
    }
  }
  // Moved only after the last read of the lines. The spans stay valid because they hold indexes,
  // not pointers.
  p.Lines = std::move(lines);
  r.Project = std::move(p);
  return r;
}

}  // namespace plz::projectfile
