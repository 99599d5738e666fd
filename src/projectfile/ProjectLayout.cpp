#include "projectfile/ProjectLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/Codes.h"
#include "core/Cp1252.h"
#include "core/DesignState.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "core/VesselLimits.h"
#include "core/inputs/ExistingPlantInputs.h"
#include "input/ExternalVesselView.h"
#include "input/PlatingLimits.h"
#include "input/PolishLimits.h"
#include "input/RegenParamLimits.h"
#include "projectfile/ProjectLines.h"
#include "results/DesignSheet.h"
#include "results/MechanicalSheet.h"
#include "results/PolishRegenSheet.h"
#include "results/PolishResultsSheet.h"
#include "results/RegenFlowSheet.h"
#include "results/RegenSummary.h"
#include "results/SingleLineSheet.h"
#include "results/WasteSheet.h"

namespace plz::projectfile {

bool IsUpwProcess(int process) {
  return process == core::process::UpwFinalLoop || process == core::process::UpwSilicaBoron;
}
bool HasDiResults(int process) {
  return process == core::process::Demineralisation || process == core::process::CondensatePolishing ||
         process == core::process::RoPermeate || process == core::process::DiPolishing ||
         process == core::process::PlatingRinse || process == core::process::PlatingRinse2;
}
bool HasEcoData(int process) {
  return !IsUpwProcess(process) && process != core::process::OrganicScavenger && process != core::process::BoronRemoval;
}
bool IsPlatingProcess(int process) {
  return process == core::process::PlatingRinse || process == core::process::PlatingRinse2;
}

FormatLine ReadFormatLine(std::string_view line3) {
  const std::string tag = core::TrimText(line3);
  if (tag == kFormatTag) return FormatLine::Current;
  if (tag == kOlderFormatTag) return FormatLine::Previous;
  const std::string upper = core::UpperText(tag);
  constexpr std::string_view kStem = "SAVING FORMAT ";
  if (upper.find(core::TrimText(kStem)) == std::string::npos) return FormatLine::None;
  // Only "SAVING FORMAT n" with a format number names a format; anything else on the line is damage.
  if (upper.rfind(kStem, 0) != 0) return FormatLine::Damaged;
  const std::string_view digits = std::string_view(upper).substr(kStem.size());
  if (digits.empty() || digits.size() > 3 || digits.front() == '0') return FormatLine::Damaged;
  for (char ch : digits) {
    if (ch < '0' || ch > '9') return FormatLine::Damaged;
  }
  const int format = std::stoi(std::string(digits));
  const int current = kFormatTag.back() - '0';
  return format < current ? FormatLine::Older : format > current ? FormatLine::Later : FormatLine::Damaged;
}

std::vector<std::string> SplitProjectLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size() && lines.size() <= kMaxProjectLines) {
    std::size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = bytes.size();
    lines.push_back(core::Cp1252ToUtf8(bytes.substr(pos, end - pos)));
    pos = end;
    if (pos < bytes.size() && bytes[pos] == '\r') {
      ++pos;
      if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
    } else if (pos < bytes.size()) {
      ++pos;
    }
  }
  return lines;
}

namespace {

// A failed check ends the reading; the exception carries the line and the reason.
struct RefusedLine {
  std::size_t Line;
  std::string What;
  bool OlderFormat = false;
  bool Later = false;
};

class Cursor {
 public:
  explicit Cursor(const std::vector<std::string>& lines) : lines_(lines) {}

  std::size_t Next() const { return next_; }
  std::size_t Left() const { return lines_.size() - next_; }
  bool AtEnd() const { return next_ >= lines_.size(); }

  // A section of `count` lines whose first line is `keyword` (trimmed, exact).
  Span Section(std::string_view keyword, std::size_t count) {
    Expect(keyword);
    return Take(count);
  }
  void Expect(std::string_view keyword) const {
    if (AtEnd()) throw RefusedLine{next_ + 1, "the file ends where \"" + std::string(keyword) + "\" belongs"};
    if (core::TrimText(lines_[next_]) != keyword)
      throw RefusedLine{next_ + 1, "\"" + std::string(keyword) + "\" expected"};
  }
  bool Is(std::string_view keyword) const { return !AtEnd() && core::TrimText(lines_[next_]) == keyword; }
  Span Take(std::size_t count) {
    if (count > Left()) throw RefusedLine{lines_.size() + 1, "the file ends early"};
    Span s{next_, count};
    next_ += count;
    return s;
  }
  const std::string& Line(std::size_t index) const { return lines_[index]; }

 private:
  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;
};

const core::NumberSeparators kFileNumbers{'.', '\0'};

// A code of the header: a whole number within its range.
std::int16_t Code(const std::string& line, std::size_t lineNo, int low, int high) {
  const std::string t = core::TrimText(line);
  const auto v = core::ReadNumber(t, kFileNumbers);
  if (!v || std::nearbyint(*v) < low || std::nearbyint(*v) > high)
    throw RefusedLine{lineNo, "a code from " + std::to_string(low) + " to " + std::to_string(high) + " expected"};
  return static_cast<std::int16_t>(std::nearbyint(*v));
}

ProjectHeader ReadHeader(const std::vector<std::string>& lines) {
  if (lines.size() < 3) throw RefusedLine{lines.size() + 1, "the file ends in its header"};
  switch (ReadFormatLine(lines[2])) {
    case FormatLine::Current: break;
    case FormatLine::Previous: throw RefusedLine{3, "a project of the previous format", true};
    case FormatLine::Later: throw RefusedLine{3, "a saving format of a later version", false, true};
    case FormatLine::Damaged: throw RefusedLine{3, "a damaged saving format line"};
    case FormatLine::Older:
    case FormatLine::None: throw RefusedLine{3, "no project file"};
  }
  if (lines.size() < static_cast<std::size_t>(kHeaderLines))
    throw RefusedLine{lines.size() + 1, "the file ends in its header"};
  ProjectHeader h;
  h.Description = core::TrimText(lines[0]);
  h.NameRef = std::string(CutChars(lines[1], 30));
  const std::string unit = core::UpperText(core::TrimText(lines[3]));
  if (unit != "METRIC" && unit != "US UNIT") throw RefusedLine{4, "the unit system is missing"};
  h.Metric = unit == "METRIC";
  h.UserDescription = core::TrimText(lines[4]);
  h.DesignType = Code(lines[5], 6, 1, 4);
  h.CustomVesselMode = Code(lines[6], 7, 0, 4);
  h.VesselSelect = Code(lines[7], 8, 0, 2);
  h.ChangeWater = core::TrimText(lines[8]) == "Change Water";
  h.Unlocked = core::TrimText(lines[9]) == "Unlock Control";
  h.DumpStep = LineDecoder::Trimmed30(lines[10]) == "DumpStep";
  if (core::TrimText(lines[21]) != "ProcessNum") throw RefusedLine{22, "\"ProcessNum\" expected"};
  h.ProcessCode = Code(lines[22], 23, 1, 19);
  return h;
}

void ReadInputSections(Cursor& c, ProjectLayout& p) {
  const ProjectHeader& h = p.Header;
  p.Reference = c.Section("REFERENCE", length::Reference);
  if (IsUpwProcess(h.ProcessCode)) {
    p.UpwSizing = c.Section("UPW sizing", length::UpwSizing);
    p.UpwResults = c.Section("RESULTMB", length::UpwResults);
    return;
  }
  c.Expect("ELECTROPLATING");
  if (IsPlatingProcess(h.ProcessCode)) {
    // Keyword, 5 "Nothing", 2 options, 8 plant data, 3 loads, the row count.
    if (c.Left() < 20) throw RefusedLine{c.Next() + 1 + c.Left(), "the file ends early"};
    const std::string& countLine = c.Line(c.Next() + 19);
    const std::string t = core::TrimText(countLine);
    int rows = 0;
    if (!t.empty()) {
      const auto v = core::ReadNumber(t, kFileNumbers);
      if (!v || *v < 0 || *v != std::floor(*v)) throw RefusedLine{c.Next() + 20, "a row count expected"};
      // Bounded by the lines left: every row is five lines.
      if (*v > static_cast<double>(c.Left()) / 5.0) throw RefusedLine{c.Next() + 20, "more rows than lines"};
      rows = static_cast<int>(*v);
    }
    p.PlatingRows = rows;
    p.Plating = c.Take(20 + static_cast<std::size_t>(rows < 1 ? 5 : 5 * rows) + 10);
  } else {
    p.Plating = c.Take(length::PlatingKeyword);
  }
  p.FeedWater = c.Section("FEEDWATER", length::FeedWater);
  p.Condensate = c.Section("CONDENSATE", h.ProcessCode == core::process::CondensatePolishing ? length::Condensate : 1);
  p.PlantParam =
      c.Section("PLANTPARAMETER", length::PlantParam + (h.CustomVesselMode != core::custom_vessels::None ? 1 : 0));
  p.Layout = c.Section("LAYOUT", length::Layout);
  p.WaterQuality = c.Section("WATERQUALITY", length::WaterQuality);
  p.Regeneration = c.Section("REGENERATION", length::Regeneration);
  p.Resin = c.Section("RESIN", length::Resin);
  c.Expect("POLISHING");
  // The writer gives the polishing content when the design has a polishing stage; its first
  // line is a list index or "Nothing", never the next keyword.
  {
    const Span keyword = c.Take(1);
    if (c.Is("EXISTING")) {
      p.Polishing = keyword;
    } else {
      c.Take(length::Polishing - 1);
      p.Polishing = Span{keyword.First, static_cast<std::size_t>(length::Polishing)};
    }
  }
  const bool existing = h.DesignType != core::design_type::NewPlant && h.VesselSelect != core::vessel_select::Automatic;
  p.Existing = c.Section("EXISTING", existing ? length::Existing : 1);
  if (c.AtEnd()) throw RefusedLine{c.Next() + 1, "the file ends where \"NEWPARAMETERS\" belongs"};
  const std::string keyword = core::TrimText(c.Line(c.Next()));
  if (keyword != "NEWPARAMETERS") {
    if (core::UpperText(keyword) != "NEWPARAMETERS") throw RefusedLine{c.Next() + 1, "\"NEWPARAMETERS\" expected"};
    p.NewParametersOtherCase = true;
  }
  p.NewParameters = c.Take(length::NewParameters);
}

void ReadResults(Cursor& c, ProjectLayout& p) {
  const int process = p.Header.ProcessCode;
  if (IsUpwProcess(process)) return;
  c.Expect("DESIGN_RESULT");
  if (!HasDiResults(process)) {
    if (c.Left() < 2 || core::TrimText(c.Line(c.Next() + 1)) != "DSN")
      throw RefusedLine{c.Next() + 2, "\"DSN\" expected"};
    p.Dsn = c.Take(length::Dsn);
    if (core::TrimText(p.At(p.Dsn, 93)) != "RESULTRDSNREG")
      throw RefusedLine{p.Dsn.First + 93, "\"RESULTRDSNREG\" expected"};
    return;
  }
  if (c.Left() < 2 || core::TrimText(c.Line(c.Next() + 1)) != "DI") throw RefusedLine{c.Next() + 2, "\"DI\" expected"};
  p.DiDesign = c.Take(length::DiDesign);
  p.DiSize = c.Section("RESULTSIZE", length::DiSize);
  p.DiRegen = c.Section("RESULTREG", length::DiRegen);
  p.DiNeutral = c.Section("RESULTNEUTRAL", length::DiNeutral);
  c.Expect("RESULTMB");
  // Without the polishing content the run-time line follows the keyword, then SIZE EXTERNAL.
  if (c.Left() >= 3 && core::TrimText(c.Line(c.Next() + 2)) == "SIZE EXTERNAL" &&
      core::IsNumeric(core::TrimText(c.Line(c.Next() + 1)), kFileNumbers)) {
    p.DiPolish = c.Take(length::DiNoPolish);
  } else {
    // A run-time line that is no number, with SIZE EXTERNAL after it, is named where it stands.
    if (c.Left() >= 3 && core::TrimText(c.Line(c.Next() + 2)) == "SIZE EXTERNAL")
      throw RefusedLine{c.Next() + 2, "a number expected in the saved results"};
    if (c.Left() < 95 || core::TrimText(c.Line(c.Next() + 94)) != "RESULTREGMB")
      throw RefusedLine{c.Next() + 95, "\"RESULTREGMB\" expected"};
    p.DiPolish = c.Take(length::DiPolish);
  }
  p.SizeExternal = c.Section("SIZE EXTERNAL", length::SizeExternal);
  p.WasteCompo = c.Section("WASTE COMPO", length::WasteCompo);
}

void ReadTail(Cursor& c, ProjectLayout& p) {
  if (HasEcoData(p.Header.ProcessCode)) p.EcoData = c.Section("ECODATA", length::EcoData);
  if (c.Is("MULTIFEED")) {
    if (c.Left() < 2) throw RefusedLine{c.Next() + 2, "the file ends early"};
    const auto n = core::ReadNumber(core::TrimText(c.Line(c.Next() + 1)), kFileNumbers);
    if (!n || *n < 1 || *n != std::floor(*n) || *n > static_cast<double>(c.Left()) / length::FeedSource)
      throw RefusedLine{c.Next() + 2, "a source count expected"};
    p.FeedSources = static_cast<int>(*n);
    p.MultiFeed = c.Take(2 + static_cast<std::size_t>(p.FeedSources) * length::FeedSource);
  }
  if (c.AtEnd() || c.Line(c.Next()).rfind("Version ", 0) != 0)
    throw RefusedLine{c.Next() + 1, "the version line expected"};
  p.Version = c.Take(1);
  if (p.Header.ChangeWater) {
    c.Expect(kBoundKeyword);
    if (c.Left() < 2) throw RefusedLine{c.Next() + 2, "the master file name is missing"};
    p.Bound = true;
    p.Master = LineDecoder::Trimmed100(c.Line(c.Next() + 1));
    c.Take(2);
  }
  if (!c.AtEnd()) throw RefusedLine{c.Next() + 1, "lines after the end of the project"};
}

// What a line of an input section holds, by its place (1: the keyword line).
enum class Holds { Number, NumberOrNothing, Code };

struct LinePlace {
  Span ProjectLayout::*Section;
  std::size_t First, Last;
  Holds What;
  int Low = 0, High = 0;  // of a code
};

// The lines the writer always gives as numbers: the analyses, the plant and quality values, the
// option and check codes. A text there is a damaged file, not an empty value.
constexpr LinePlace kNumberLines[] = {
    {&ProjectLayout::FeedWater, 2, 2, Holds::Code, 0, 4},
    {&ProjectLayout::FeedWater, 4, 16, Holds::Number},
    {&ProjectLayout::FeedWater, 21, 22, Holds::Code, 0, 2},
    {&ProjectLayout::FeedWater, 23, 34, Holds::Number},
    {&ProjectLayout::Condensate, 2, 17, Holds::Number},
    {&ProjectLayout::Condensate, 27, 28, Holds::Number},
    {&ProjectLayout::Condensate, 34, 47, Holds::NumberOrNothing},
    {&ProjectLayout::PlantParam, 2, 10, Holds::Number},
    {&ProjectLayout::PlantParam, 16, 17, Holds::Number},
    {&ProjectLayout::Layout, 11, 12, Holds::Code, 0, 2},
    {&ProjectLayout::Layout, 13, 13, Holds::Code, 0, 2},
    {&ProjectLayout::WaterQuality, 2, 13, Holds::Number},
    {&ProjectLayout::WaterQuality, 23, 25, Holds::Code, 0, 2},
    {&ProjectLayout::WaterQuality, 26, 43, Holds::Number},
    {&ProjectLayout::WaterQuality, 44, 44, Holds::Code, 0, 2},
    {&ProjectLayout::Regeneration, 2, 10, Holds::Code, 0, 2},
    {&ProjectLayout::Regeneration, 11, 17, Holds::Number},
    {&ProjectLayout::Regeneration, 28, 28, Holds::Code, 0, 1},
    {&ProjectLayout::Resin, 7, 8, Holds::Code, 0, 1},
};

bool IsFileNumber(const std::string& text) {
  return core::IsNumeric(text, kFileNumbers) || core::IsNumeric(text, core::NumberSeparators{',', '\0'});
}

void CheckLineKinds(const ProjectLayout& p) {
  for (const LinePlace& place : kNumberLines) {
    const Span& s = p.*place.Section;
    for (std::size_t k = place.First; k <= place.Last && k <= s.Count; ++k) {
      const std::size_t lineNo = s.First + k;
      const std::string t = core::TrimText(p.At(s, k));
      switch (place.What) {
        case Holds::Number:
          if (!IsFileNumber(t)) throw RefusedLine{lineNo, "a number expected"};
          break;
        case Holds::NumberOrNothing:
          if (t != kNothing && !IsFileNumber(t)) throw RefusedLine{lineNo, "a number expected"};
          break;
        case Holds::Code: (void)Code(t, lineNo, place.Low, place.High); break;
      }
    }
  }
}

// The saved figures that fill a quantity box, with the scale they are written in: at Open they
// are held to what the box takes (0 or a typed quantity, never below 0), since a figure beyond
// it would reach the calculation unchecked.
struct FigurePlace {
  Span ProjectLayout::*Section;
  std::size_t First, Last;
  double Scale;
  bool Signed = false;  // a temperature
};
constexpr FigurePlace kFigureLines[] = {
    {&ProjectLayout::FeedWater, 4, 16, 10000},           // the ions
    {&ProjectLayout::FeedWater, 23, 25, 10000},          // silica, pH, free CO2
    {&ProjectLayout::FeedWater, 26, 26, 10000, true},    // temperature, C
    {&ProjectLayout::FeedWater, 27, 28, 10000},          // the organics
    {&ProjectLayout::FeedWater, 29, 29, 10000, true},    // temperature, F
    {&ProjectLayout::FeedWater, 30, 32, 10000},          // suspended solids, non-polar
    {&ProjectLayout::Condensate, 2, 2, 10000},           // the condensate: pH
    {&ProjectLayout::Condensate, 3, 4, 10000, true},     // temperatures, C and F
    {&ProjectLayout::Condensate, 5, 17, 10000},          // conductivity to the in-leakage
    {&ProjectLayout::Condensate, 27, 28, 10000},         // the chemicals' loads
    {&ProjectLayout::Condensate, 34, 47, 10000},         // each chemical's concentration
    {&ProjectLayout::PlantParam, 2, 9, 1000},            // flows, lines, run time and volume, nitrate, CO2
    {&ProjectLayout::WaterQuality, 2, 13, 1000},         // the treated water's requirements
    {&ProjectLayout::WaterQuality, 26, 26, 1000},        // the polishing page: flow
    {&ProjectLayout::WaterQuality, 27, 28, 1000, true},  // temperatures
    {&ProjectLayout::WaterQuality, 29, 30, 1000},        // units, flow
    {&ProjectLayout::WaterQuality, 31, 32, 1000, true},  // temperatures
    {&ProjectLayout::WaterQuality, 33, 35, 1000},        // conductivity, silica, condensate flow
    {&ProjectLayout::WaterQuality, 36, 36, 1000},        // condensate pH
    {&ProjectLayout::WaterQuality, 37, 38, 1000, true},  // condensate temperatures
    {&ProjectLayout::WaterQuality, 39, 42, 1000},        // the condensate's conductivity and silica
    {&ProjectLayout::WaterQuality, 43, 43, 1000, true},  // the highest condensate temperature
    {&ProjectLayout::Regeneration, 15, 16, 1000, true},  // regeneration water temperatures
    {&ProjectLayout::Regeneration, 17, 17, 1000},        // and its salts
    {&ProjectLayout::Polishing, 8, 11, 1000},            // run times, the largest design flow
    {&ProjectLayout::NewParameters, 2, 56, 1000, true},  // the design parameters
};

std::optional<double> FileNumber(const std::string& line) {
  const std::string t = core::TrimText(line);
  std::optional<double> v = core::ReadNumber(t, kFileNumbers);
  if (!v) v = core::ReadNumber(t, core::NumberSeparators{',', '\0'});
  return v;
}

// The last place of the figures written scaled by 1000.
constexpr double kFileStep = 0.001;

std::string Shown(double v) {
  const core::NumberSeparators seps = core::SeparatorsFor('.');
  return core::Format(v, v == std::floor(v) || std::fabs(v) >= 100 ? "#,##0" : "#,##0.###", seps);
}

// A figure within a range, as the file keeps it: rounded to the last place it writes, so a figure
// the box took at its bound is taken back at it.
void CheckRange(std::size_t lineNo, double figure, double low, double high, double step) {
  if (!(figure >= low - step / 2 && figure <= high + step / 2))
    throw RefusedLine{lineNo, "a figure from " + Shown(low) + " to " + Shown(high) + " expected"};
}

void CheckFigures(const ProjectLayout& p) {
  const double largest = core::kLargestTypedQuantity;
  for (const FigurePlace& place : kFigureLines) {
    const Span& s = p.*place.Section;
    for (std::size_t k = place.First; k <= place.Last && k <= s.Count; ++k) {
      const std::optional<double> v = FileNumber(p.At(s, k));
      if (!v) continue;
      const double figure = *v / place.Scale;
      if (!core::IsTypedQuantity(figure) || (!place.Signed && figure < 0))
        CheckRange(s.First + k, figure, place.Signed ? -largest : 0, largest, 0);
    }
  }
}

// The plating window's plant step: the rinse temperature, the make-up temperature typed there
// (no make-up analysis, a make-up flow), and the rinse water's salts of species loads, within
// what the window takes.
void CheckPlatingFigures(const ProjectLayout& p) {
  if (!IsPlatingProcess(p.Header.ProcessCode) || p.Plating.Count < 20) return;
  const Span& s = p.Plating;
  auto figure = [&](std::size_t k) -> std::optional<double> {
    const std::optional<double> v = FileNumber(p.At(s, k));
    if (!v) return std::nullopt;
    return *v / 1000;
  };
  const std::optional<double> makeUpFlow = figure(12);
  std::vector<std::size_t> temperatures{10};
  if (FileNumber(p.At(s, 8)) == 1.0 && makeUpFlow && *makeUpFlow > 0) temperatures.push_back(15);
  for (const std::size_t k : temperatures) {
    const std::optional<double> c = figure(k);
    if (c && !input::plating_limits::TemperatureTaken(*c))
      throw RefusedLine{s.First + k, "a temperature from " + Shown(input::plating_limits::kLeastTempC) + " to " +
                                         Shown(input::plating_limits::kMostTempC) + " °C expected"};
  }
  const std::optional<double> flow = figure(9);
  if (FileNumber(p.At(s, 7)) != 0.0 || !flow || !(*flow > 0)) return;
  core::UnitSystem units;
  units.Metric = core::ToFlag(p.Header.Metric);
  core::SetUnitFactors(units);
  const double flowM3h = *flow / static_cast<double>(units.FlowRate);
  for (std::size_t k = 17; k <= 19; ++k) {
    const std::optional<double> load = figure(k);
    if (load && !input::plating_limits::RinseSaltsTaken(*load, flowM3h))
      throw RefusedLine{s.First + k, "a load of at most " + Shown(input::plating_limits::kMostRinseSaltsMeq) +
                                         " meq/l of the rinse-water flow expected"};
  }
}

// The regeneration window's concentrations: empty (0) or within the chemical's range.
void CheckRegenFigures(const ProjectLayout& p) {
  const Span& s = p.Regeneration;
  if (s.Count < 14) return;
  for (int box = 0; box < input::regen_limits::kConcentrationBoxes; ++box) {
    const std::size_t k = 11 + static_cast<std::size_t>(box);
    const std::optional<double> v = FileNumber(p.At(s, k));
    if (!v || *v == 0) continue;
    const double figure = *v / 1000;
    if (input::regen_limits::ConcentrationAccepted(box, figure, kFileStep / 2)) continue;
    const input::regen_limits::ConcentrationRange& r = input::regen_limits::kConcentrations[box];
    throw RefusedLine{s.First + k, "a concentration from " + Shown(r.Low) + " to " + Shown(r.High) + " % expected"};
  }
}

// The polishing window's boxes of a condensate polisher: the run times and the design velocity of
// a new plant, each empty (0) or what the window takes.
void CheckPolishingFigures(const ProjectLayout& p) {
  const Span& s = p.Polishing;
  if (p.Header.ProcessCode != core::process::CondensatePolishing ||
      s.Count < static_cast<std::size_t>(length::Polishing))
    return;
  // Taken as the file wrote it: the box's figure is within half the file's last place.
  auto taken = [](double figure, auto&& rule) {
    return rule(figure) || rule(figure - kFileStep / 2) || rule(figure + kFileStep / 2);
  };
  for (std::size_t k : {8, 9}) {
    const std::optional<double> v = FileNumber(p.At(s, k));
    if (!v || taken(*v / 1000, [](double h) { return input::polish_limits::CondensateRunTaken(h); })) continue;
    throw RefusedLine{s.First + k, "a time between regenerations of " + Shown(input::polish_limits::kMinCondensateRun) +
                                       " hours or more expected"};
  }
  if (p.Header.DesignType != core::design_type::NewPlant) return;
  core::UnitSystem u;
  u.Metric = core::ToFlag(p.Header.Metric);
  core::SetUnitFactors(u);
  const std::optional<double> v = FileNumber(p.At(s, 11));
  if (!v || *v == 0) return;
  if (taken(*v / 1000, [&](double x) { return input::polish_limits::CondensateVelocityTaken(x, u.Velocity); })) return;
  const double factor = static_cast<double>(u.Velocity);
  throw RefusedLine{s.First + 11, "a velocity from " + Shown(core::vessel_limits::kMinVelocityCondensate * factor) +
                                      " to " + Shown(core::vessel_limits::kMaxVelocityCondensate * factor) +
                                      " expected"};
}

// The existing-plant window's vessels: each box empty (0) or within what the window takes.
void CheckExistingFigures(const ProjectLayout& p) {
  const Span& s = p.Existing;
  if (s.Count < static_cast<std::size_t>(length::Existing)) return;
  core::UnitSystem u;
  u.Metric = core::ToFlag(p.Header.Metric);
  core::SetUnitFactors(u);
  const bool unlocked = p.Header.Unlocked;
  const core::vessel_limits::VesselBoxLimits limits = core::vessel_limits::ExistingVesselLimits(u, unlocked, 0);
  const bool given = core::custom_vessels::HasGivenVolumes(p.Header.CustomVesselMode);
  for (std::size_t vessel = 0; vessel < static_cast<std::size_t>(core::ExistingPlantInputs::kVessels); ++vessel) {
    for (std::size_t field = 0; field < 6; ++field) {
      const std::size_t k = 2 + 6 * vessel + field;
      const std::optional<double> v = FileNumber(p.At(s, k));
      if (!v || *v == 0) continue;
      const double figure = *v / 1000;
      const std::size_t lineNo = s.First + k;
      const double largest = core::kLargestTypedQuantity;
      if (!core::IsTypedQuantity(figure) || (!given && figure < 0)) CheckRange(lineNo, figure, 0, largest, 0);
      if (figure < 0) continue;
      switch (field) {
        case 0:  // the diameter; the separate WBA's column is held to it only in its own layout
          if (!unlocked && vessel != 6) CheckRange(lineNo, figure, limits.MinDiameter, limits.MaxDiameter, kFileStep);
          break;
        case 1: CheckRange(lineNo, figure, 0, limits.MaxWall, kFileStep); break;
        case 2:
          CheckRange(lineNo, figure, limits.MinCylHeight, unlocked ? largest : limits.MaxCylHeight, kFileStep);
          break;
        default: break;
      }
    }
  }
}

// The saved result rows that hold a number in every design; their cells are numbers or blank
// (a column the design does not use). The other rows hold words: resin names, forms, regenerants.
constexpr int kDesignNumberRows[] = {
    results::design_row::Volume,
    results::design_row::NetFlow,
    results::design_row::NetThroughput,
    results::design_row::GrossFlow,
    results::design_row::GrossThroughput,
    results::design_row::RunTime,
    results::design_row::OperatingCapacity,
    results::design_row::IonicLoad,
    results::design_row::OrganicLoad,
    results::design_row::SilicaLoad,
    results::design_row::Dosage,
    results::design_row::ChemicalAmount,
    results::design_row::RegenRatio,
};
constexpr int kDsnNumberRows[] = {
    results::dsn_row::Volume,
    results::dsn_row::NetFlow,
    results::dsn_row::NetThroughput,
    results::dsn_row::GrossFlow,
    results::dsn_row::GrossThroughput,
    results::dsn_row::RunTime,
    results::dsn_row::OperatingCapacity,
    results::dsn_row::IonicLoad,
    results::dsn_row::Dosage,
    results::dsn_row::Amount,
    results::dsn_row::RegenRatio,
    results::dsn_row::Leakage,
    results::dsn_row::OrganicLoad,
};
// Where the cells start after the keyword lines (1: the keyword line).
constexpr std::size_t kDesignFirstCell = 3 + results::kDesignNameCount;
constexpr std::size_t kDsnFirstCell = 3;
constexpr std::size_t kDsnFirstVessel = kDsnFirstCell + 3 * results::dsn_row::Count;

// What a result cell holds besides blank: a number, a quantity (never below 0), a vessel diameter
// (no wider than a design gives).
enum class Cell { Number, Quantity, Diameter };

void CheckResultCell(const ProjectLayout& p, const Span& s, std::size_t k, Cell kind = Cell::Quantity,
                     bool nothing = false) {
  if (k > s.Count) return;
  const std::string t = core::TrimText(p.At(s, k));
  if (t.empty() || (nothing && t == kNothing)) return;
  if (!IsFileNumber(t)) throw RefusedLine{s.First + k, "a number expected in the saved results"};
  const double figure = FileNumber(t).value_or(0) / 1000;
  const double largest = core::kLargestTypedQuantity;
  const double low = kind == Cell::Number ? -largest : 0;
  double high = largest;
  if (kind == Cell::Diameter) {
    core::UnitSystem u;
    u.Metric = core::ToFlag(p.Header.Metric);
    core::SetUnitFactors(u);
    high = core::vessel_limits::WidestSavedDiameter(u);
  }
  if (!(figure >= low && figure <= high + kFileStep / 2))
    throw RefusedLine{s.First + k,
                      "a figure from " + Shown(low) + " to " + Shown(high) + " expected in the saved results"};
}

// Cells first to last (1: the keyword line) that are numbers or blank.
void CheckResultRange(const ProjectLayout& p, const Span& s, std::size_t first, std::size_t last,
                      Cell kind = Cell::Quantity, bool nothing = false) {
  for (std::size_t k = first; k <= last; ++k) CheckResultCell(p, s, k, kind, nothing);
}

// The mechanical results: every cell but the inert type's is a number; only the freeboard may
// lie below 0 (a bed above its cylinder).
void CheckSizeCells(const ProjectLayout& p) {
  if (!p.DiSize.Present()) return;
  for (int row = 0; row < results::size_row::Count; ++row) {
    if (row == results::size_row::InertType) continue;
    const Cell kind = row == results::size_row::Diameter    ? Cell::Diameter
                      : row == results::size_row::Freeboard ? Cell::Number
                                                            : Cell::Quantity;
    for (int col = 0; col < results::size_col::Count; ++col) {
      const int cell = results::SizeCell(row, col);
      if (cell >= 0) CheckResultCell(p, p.DiSize, 2 + static_cast<std::size_t>(cell), kind);
    }
  }
}

// The polishing results (RESULTMB with its content, RESULTREGMB) and the external vessels, as
// written: the cells after the four resin names, the regeneration steps by their seven lines,
// the summary below them.
constexpr std::size_t kPolishFirstCell = 2 + results::polish_name::Count;
constexpr int kPolishSavedCells = 69;
constexpr std::size_t kPolishRegenKeyword = 95;
constexpr std::size_t kPolishRegenSummary = kPolishRegenKeyword + 7 * results::PolishRegenSheet::kRows + 1 + 19 + 1;

// A polishing cell that shows more than one figure: "977 (947)" (a height and its other state),
// "200.0 + 24.0" (two chemicals), or "None" (a bed delivered ready to use).
bool IsPolishFigureText(const std::string& line) {
  std::string t = core::TrimText(line);
  if (t == "None") return true;
  for (char& ch : t) {
    if (ch == '(' || ch == ')') ch = ' ';
  }
  bool figure = false;
  std::size_t pos = 0;
  while (pos < t.size()) {
    const std::size_t end = std::min(t.find(' ', pos), t.size());
    const std::string word = t.substr(pos, end - pos);
    pos = end + 1;
    if (word.empty() || word == "+" || word == "/") continue;
    if (!IsFileNumber(word)) return false;
    figure = true;
  }
  return figure;
}

void CheckPolishCells(const ProjectLayout& p) {
  const Span& s = p.DiPolish;
  if (s.Count == static_cast<std::size_t>(length::DiPolish)) {
    for (int row = 0; row < results::polish_row::Count; ++row) {
      if (row == results::polish_row::IonicForm || row == results::polish_row::RegenerantChemical) continue;
      for (int col = 0; col < results::polish_col::Count; ++col) {
        // The lead SAC's floating inert is named, not measured.
        if (row == results::polish_row::FilteredLoad && col == results::polish_col::First) continue;
        const int cell = results::PolishCell(row, col);
        if (cell < 0 || cell >= kPolishSavedCells) continue;
        const std::size_t k = kPolishFirstCell + static_cast<std::size_t>(cell);
        if (!IsFileNumber(core::TrimText(p.At(s, k))) && IsPolishFigureText(p.At(s, k))) continue;
        CheckResultCell(p, s, k);
      }
    }
    for (int r = 0; r < results::PolishRegenSheet::kRows; ++r) {
      const std::size_t name = kPolishRegenKeyword + 1 + 7 * static_cast<std::size_t>(r);
      // The value may be a range ("0.3-0.5"): flow, velocity, duration, and the volume after the water.
      CheckResultRange(p, s, name + 2, name + 4);
      CheckResultCell(p, s, name + 6);
    }
    CheckResultRange(p, s, kPolishRegenSummary, kPolishRegenSummary + results::polish_regen_summary::StockVolume,
                     Cell::Number);
  }
  if (p.DiPolish.Present()) CheckResultCell(p, s, s.Count, Cell::Quantity);  // the run time
  if (!p.SizeExternal.Present()) return;
  // The external vessels' sizes, then the in-leakage rows: flows as typed (a plain number of
  // either sign) and the capacities worked out from them.
  constexpr std::size_t kLeakFirst = 2 + input::ext_vessel::Count * input::ext_col::Count;
  CheckResultRange(p, p.SizeExternal, 2, kLeakFirst - 1, Cell::Quantity, true);
  CheckResultRange(p, p.SizeExternal, kLeakFirst, length::SizeExternal, Cell::Number, true);
}

// The regeneration flow sheet, row by row as written: flow, velocity, duration and volume are
// numbers; names, remarks and water kinds are words. Then the three stepwise-acid dosages.
void CheckRegenCells(const ProjectLayout& p) {
  if (!p.DiRegen.Present()) return;
  std::size_t k = 2;
  for (int r = 0; r <= results::regen_row::SecondCausticInjection; ++r) {
    k += 1;                                    // step name
    if (r <= 21 || r == 25) k += 1;            // remark
    if (r <= 20 || r == 25) k += 1;            // remark unit
    CheckResultRange(p, p.DiRegen, k, k + 2);  // flow, velocity, duration
    k += 4;                                    // and the water kind
    CheckResultCell(p, p.DiRegen, k);          // volume
    k += 1;
  }
  k += 25;
  CheckResultRange(p, p.DiRegen, k, k + 2, Cell::Number);
}

// The ECODATA lines the cost comparison reads as numbers: the six system and layout codes, the
// lines and lines in service, the volumes to the acid code and amounts, the prices to the
// cations to treat.
constexpr std::pair<std::size_t, std::size_t> kEcoNumberLines[] = {{2, 7}, {10, 11}, {22, 34}, {45, 51}};

void CheckEcoRange(const ProjectLayout& p, std::size_t first, std::size_t last) {
  for (std::size_t k = first; k <= last && k <= p.EcoData.Count; ++k) {
    const std::string t = core::TrimText(p.At(p.EcoData, k));
    if (!t.empty() && !IsFileNumber(t))
      throw RefusedLine{p.EcoData.First + k, "a number expected in the saved results"};
  }
}

// The result sections after DESIGN_RESULT, which the windows show and the cost comparison reads
// as they stand: a junk text there would be shown or read as 0, so the file is refused instead.
void CheckResultSections(const ProjectLayout& p) {
  CheckSizeCells(p);
  CheckRegenCells(p);
  CheckPolishCells(p);
  if (p.DiNeutral.Present())
    CheckResultRange(p, p.DiNeutral, 2, 1 + results::summary_time::TotalWater + 1 + results::summary_balance::Count,
                     Cell::Number);
  if (p.WasteCompo.Present()) CheckResultRange(p, p.WasteCompo, 2, 1 + 2 * results::waste_row::Count, Cell::Number);
  // The cost figures are the engineer's own prices and amounts, of any size a currency gives.
  if (p.EcoData.Present()) {
    for (const auto& [first, last] : kEcoNumberLines) CheckEcoRange(p, first, last);
  }
}

void CheckResultCells(const ProjectLayout& p) {
  if (p.DiDesign.Present()) {
    for (int row : kDesignNumberRows) {
      for (int col = 0; col < results::column::Count; ++col) {
        const int cell = results::DesignCell(row, col);
        if (cell >= 0) CheckResultCell(p, p.DiDesign, kDesignFirstCell + static_cast<std::size_t>(cell));
      }
      const bool twoChemicals = row == results::design_row::Dosage || row == results::design_row::ChemicalAmount;
      if (twoChemicals)
        CheckResultCell(p, p.DiDesign, kDesignFirstCell + static_cast<std::size_t>(results::ScavengerNaohCell(row)));
    }
  }
  if (p.Dsn.Present()) {
    for (int col = 0; col < results::dsn_col::Count; ++col) {
      const std::size_t first = kDsnFirstCell + static_cast<std::size_t>(col) * results::dsn_row::Count;
      for (int row : kDsnNumberRows)
        CheckResultCell(p, p.Dsn, first + static_cast<std::size_t>(results::DsnCell(row, col)));
      const std::size_t vessels = kDsnFirstVessel + static_cast<std::size_t>(col) * results::dsn_vessel::Count;
      for (int row = 0; row < results::dsn_vessel::Count; ++row) {
        if (row == results::dsn_vessel::InertType) continue;
        CheckResultCell(p, p.Dsn, vessels + static_cast<std::size_t>(row),
                        row == results::dsn_vessel::Diameter ? Cell::Diameter : Cell::Quantity);
      }
    }
  }
}

}  // namespace

LayoutResult ReadProjectLayout(std::vector<std::string> lines) {
  LayoutResult r;
  if (lines.size() > kMaxProjectLines) {
    r.Error = {kMaxProjectLines, "too many lines for a project"};
    return r;
  }
  ProjectLayout p;
  p.Lines = std::move(lines);
  try {
    p.Header = ReadHeader(p.Lines);
    Cursor c(p.Lines);
    c.Take(kHeaderLines);
    ReadInputSections(c, p);
    ReadResults(c, p);
    ReadTail(c, p);
    CheckLineKinds(p);
    CheckFigures(p);
    CheckRegenFigures(p);
    CheckPlatingFigures(p);
    CheckExistingFigures(p);
    CheckPolishingFigures(p);
    CheckResultCells(p);
    CheckResultSections(p);
  } catch (const RefusedLine& e) {
    r.Error = {e.Line, e.What, e.OlderFormat, e.Later};
    return r;
  }
  r.Project = std::move(p);
  return r;
}

}  // namespace plz::projectfile
