#include <cmath>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/NumberText.h"
#include "projectfile/DesignEdits.h"
#include "projectfile/ProjectLayout.h"
#include "projectfile/ProjectLines.h"

// A project file: its structure checked, then every line of a project that passed decoded the
// ways the reader decodes them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plz::projectfile;
  const std::vector<std::string> lines = SplitProjectLines(plz::fuzz::Bytes(data, size));
  // The open dialog reads the format line alone: only a current one gives a project.
  const FormatLine format = lines.size() >= 3 ? ReadFormatLine(lines[2]) : FormatLine::None;
  const LayoutResult r = ReadProjectLayout(lines);
  if (r.Project && format != FormatLine::Current) __builtin_trap();
  if (!r.Project) {
    if (r.Error.What.empty()) __builtin_trap();
    return 0;
  }
  const ProjectLayout& p = *r.Project;
  const Span spans[] = {p.Reference,  p.UpwSizing,     p.UpwResults,   p.Plating,      p.FeedWater,    p.Condensate,
                        p.PlantParam, p.Layout,        p.WaterQuality, p.Regeneration, p.Resin,        p.Polishing,
                        p.Existing,   p.NewParameters, p.DiDesign,     p.Dsn,          p.EcoData,      p.MultiFeed,
                        p.DiSize,     p.DiRegen,       p.DiNeutral,    p.DiPolish,     p.SizeExternal, p.WasteCompo};
  for (const Span& s : spans) {
    if (s.First + s.Count > p.Lines.size()) __builtin_trap();
  }
  // The results reload reads these sections by their lengths alone.
  if (p.DiDesign.Present() &&
      (p.DiDesign.Count != length::DiDesign || p.DiSize.Count != length::DiSize || p.DiRegen.Count != length::DiRegen ||
       p.DiNeutral.Count != length::DiNeutral || p.SizeExternal.Count != length::SizeExternal ||
       p.WasteCompo.Count != length::WasteCompo ||
       (p.DiPolish.Count != length::DiPolish && p.DiPolish.Count != length::DiNoPolish)))
    __builtin_trap();
  if (p.Dsn.Present() && p.Dsn.Count != length::Dsn) __builtin_trap();
  if (p.Plating.Present() && p.PlatingRows > 0 && 21 + 5 * static_cast<std::size_t>(p.PlatingRows) > p.Plating.Count)
    __builtin_trap();
  for (char decimal : {'.', ','}) {
    const LineDecoder dec(plz::core::SeparatorsFor(decimal));
    for (const std::string& line : p.Lines) {
      (void)dec.Unscaled(line);
      (void)dec.AnalysisValue(line);
      (void)dec.Cell(line);
      (void)dec.PositiveCell(line);
      (void)dec.Index(line);
      (void)LineDecoder::Trimmed100(line);
    }
  }
  // The changes made after the design: whatever the line, only values the windows take.
  for (const std::string& line : p.Lines) {
    const DesignEdits edits = ReadDesignEditsLine(line);
    for (const auto& [record, value] : edits.Values) {
      if (!IsDesignEditRecord(record) || !(value > 0) || !std::isfinite(value)) __builtin_trap();
    }
    for (const auto& [stage, figure] : edits.StageDiameters) {
      if (stage < 0 || stage > 8 || !(figure > 0) || !std::isfinite(figure)) __builtin_trap();
    }
  }
  return 0;
}
