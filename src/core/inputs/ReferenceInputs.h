#pragma once
#include <array>
#include <string>

#include "core/InputSections.h"

namespace plz::core {

// The reference lines of a project, by their box.
namespace reference_line {
inline constexpr int PreparedBy = 0;
inline constexpr int Engineering = 1;  // OEM, consultant or other
inline constexpr int Address = 2;
inline constexpr int ProjectReferences = 3;
inline constexpr int Company = 4;  // the plant user's company
inline constexpr int PlantLocation = 5;
inline constexpr int Attention = 6;
inline constexpr int FurtherLine = 7;  // a further addressee line, never shown
inline constexpr int Count = 8;
}  // namespace reference_line

// The project references and the kind of design, as the first window of a project holds them.
struct ReferenceInputs {
  // The order in which Put sets the boxes: a project file of this format sets the design-type
  // tab before the custom-vessel boxes (a tab resets them), an older file after them.
  enum class PutOrder { Current, Older };

  std::string Status;  // "O" while a project just read is shown, "N" after
  std::array<std::string, reference_line::Count> Lines;
  int EngineeringAddressee = 0;  // the engineering company receives the design
  int PlantUserAddressee = 0;    // the plant user receives the design
  std::string Courtesy;          // the title before the attention line
  int DesignTab = -1;            // new, evaluation or retrofit; -1 none
  int CustomVessels = 0;         // using custom vessels
  int VesselSelection = -1;      // manual (0) or automatic (1) vessel selection; -1 leaves it
  PutOrder Order = PutOrder::Current;

  const std::string& Line(int line) const { return Lines.at(static_cast<std::size_t>(line)); }
  std::string& Line(int line) { return Lines.at(static_cast<std::size_t>(line)); }
};

// The record as the reference lines of the working snapshot hold them.
inline ReferenceInputs HeldReference(SnapshotReader lines) {
  ReferenceInputs in;
  for (std::string& line : in.Lines) line = lines.Next().value_or("");
  in.EngineeringAddressee = lines.Next().value_or("") == "1" ? 1 : 0;
  in.PlantUserAddressee = lines.Next().value_or("") == "1" ? 1 : 0;
  lines.Next();  // a spare line
  in.Courtesy = lines.Next().value_or("");
  return in;
}

}  // namespace plz::core
