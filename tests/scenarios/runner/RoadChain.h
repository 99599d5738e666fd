#pragma once
#include <map>
#include <string>
#include <vector>

#include "Scenario.h"

namespace plz::scenario {

// One road of a chain: its name, its scenario text with every ${NAME} already replaced, and
// whether it is compared with itself played first (else it is only played before the next).
struct ChainRoad {
  std::string Name;
  std::string Text;
  bool Compared = true;
};

// The roads played one after another in one program: each road after the first goes on from
// the Close Project its predecessor ends with, instead of a new start. Every road is played on
// its own in a fresh program as well, and what the engineer sees of it (the texts of the shown
// windows line by line, the boxes it answers, the printed texts, the project files and workbooks
// it writes, with dates masked) must be the same in both runs.
// Each chain in a program of its own; a road played first is played once for all chains.
Result PlayChains(const std::vector<std::vector<ChainRoad>>& chains);

// What a road showed and wrote, line by line (the chain's own record, for its tests).
using RoadRecord = std::vector<std::string>;
// The lines of a file as compared: a project file's lines, a workbook's members line by line,
// each with the dates masked.
std::vector<std::string> ComparedFileLines(const std::string& path, const std::string& bytes);
// A text with each date ("19/12/2026", "12/19/26", "19 December 2026", "December 19, 2026"),
// each time of day ("16:31", "16:31:05") and each project reference ("PLZ26001") masked.
std::string MaskDates(const std::string& text);
// The first differences between a road played first and after others; empty when none.
std::string CompareRecords(const RoadRecord& fresh, const RoadRecord& after);

}  // namespace plz::scenario
