#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The structure of a project file: the 33 header lines, then its sections in the order the
// process and the header give, each keyword line at its place and each section of its fixed
// length, and the tail. A file is taken only whole: a truncated, shifted or damaged file is
// refused with the line where it went wrong, before anything is filled from it.
namespace plz::projectfile {

inline constexpr int kHeaderLines = 33;
inline constexpr std::string_view kFormatTag = "SAVING FORMAT 6";
inline constexpr std::string_view kOlderFormatTag = "NEW SAVING FORMAT";
inline constexpr std::string_view kBoundKeyword = "Bound to Master";
// More lines than any project has: a file longer than this is no project.
inline constexpr std::size_t kMaxProjectLines = 20000;

// The lengths that do not depend on the file's content.
namespace length {
inline constexpr int Reference = 16;
inline constexpr int UpwSizing = 26;  // with its resin line
inline constexpr int UpwResults = 94;
inline constexpr int PlatingKeyword = 1;
inline constexpr int FeedWater = 42;
inline constexpr int Condensate = 49;
inline constexpr int PlantParam = 22;  // 23 with the custom vessel list
inline constexpr int Layout = 22;
inline constexpr int WaterQuality = 53;
inline constexpr int Regeneration = 28;
inline constexpr int Resin = 18;
inline constexpr int Polishing = 22;
inline constexpr int Existing = 67;
inline constexpr int NewParameters = 56;
inline constexpr int DiDesign = 170;  // DESIGN_RESULT to the volume line
inline constexpr int DiSize = 131;    // RESULTSIZE, its and the design's shown captions, 18 "Nothing"
inline constexpr int DiRegen = 243;   // RESULTREG to its last "Nothing"
inline constexpr int DiNeutral = 43;  // RESULTNEUTRAL, its and the waste's shown captions, 18 "Nothing"
inline constexpr int DiPolish = 290;  // RESULTMB with the polishing content and the run-time line
inline constexpr int DiNoPolish = 2;  // RESULTMB and the run-time line
inline constexpr int SizeExternal = 16;
inline constexpr int WasteCompo = 31;
inline constexpr int Dsn = 198;  // DESIGN_RESULT and the single-line block
inline constexpr int EcoData = 61;
inline constexpr int FeedSource = 33;
}  // namespace length

// One section: the index (0-based) of its keyword line in the file and its length in lines.
struct Span {
  std::size_t First = 0;
  std::size_t Count = 0;
  bool Present() const { return Count > 0; }
};

struct ProjectHeader {
  std::string Description;      // line 1
  std::string NameRef;          // line 2, 30 characters
  bool Metric = true;           // line 4
  std::string UserDescription;  // line 5
  std::int16_t DesignType = 1;
  std::int16_t CustomVesselMode = 0;
  std::int16_t VesselSelect = 0;
  bool ChangeWater = false;
  bool Unlocked = false;
  bool DumpStep = false;
  std::int16_t ProcessCode = 1;
};

struct ProjectLayout {
  std::vector<std::string> Lines;
  ProjectHeader Header;
  Span Reference, UpwSizing, UpwResults, Plating, FeedWater, Condensate, PlantParam, Layout, WaterQuality, Regeneration,
      Resin, Polishing, Existing, NewParameters;
  // The saved results: the demineralisation block (DESIGN_RESULT to WASTE COMPO) or the
  // single-line block; empty for the UPW processes.
  Span DiDesign, DiSize, DiRegen, DiNeutral, DiPolish, SizeExternal, WasteCompo, Dsn;
  Span EcoData, MultiFeed, Version;
  int PlatingRows = 0;
  int FeedSources = 0;
  bool NewParametersOtherCase = false;  // the keyword in other capitals (message 218)
  std::string Master;                   // the master file of a bound file
  bool Bound = false;                   // the file ends with the bound keyword, whatever the name

  // Line k (1 = the keyword line) of a section.
  const std::string& At(const Span& s, std::size_t k) const { return Lines[s.First + k - 1]; }
};

struct LayoutError {
  std::size_t Line = 0;  // 1-based; the line after the last one for a file that ends early
  std::string What;
  bool OlderFormat = false;  // a file of the previous format
  bool Later = false;        // a file of a later format
};

struct LayoutResult {
  std::optional<ProjectLayout> Project;
  LayoutError Error;
};

// What the third line of a file says of its format.
enum class FormatLine {
  Current,   // the format this version reads and writes
  Previous,  // the previous format, read by its own reader
  Older,     // a format older than both: no longer supported
  Later,     // a saving format of a later version
  Damaged,   // a saving format line with something else in it
  None,      // no saving format at all: some other file
};
FormatLine ReadFormatLine(std::string_view line3);

// The lines of a project file's bytes (Windows-1252; CRLF, LF or a missing last line end).
std::vector<std::string> SplitProjectLines(std::string_view bytes);

// Checks the structure of the lines and finds the sections.
LayoutResult ReadProjectLayout(std::vector<std::string> lines);

// Whether a process has the UPW branch, and whether its results are the demineralisation block.
bool IsUpwProcess(int process);
bool HasDiResults(int process);
bool HasEcoData(int process);
bool IsPlatingProcess(int process);

}  // namespace plz::projectfile
