#pragma once
#include <cstddef>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace plz::scenario {

// The plants of one road over the options its input windows offer. The road (a scenario with
// "property N what" lines that say which property its next lines check, and "options done" at
// the end of the walk) is played once per configuration: before each button that goes on from an
// input window, every shown list, option group and check box of the window is set to the value the
// configuration gives it; the values are read from the window itself each time. Each play is
// checked by the properties every design keeps:
//   1 it ends at the design-complete window, or at a message that says what to change; the
//     calculation never stops on an error, no box waits for an answer nobody gives, and the save works;
//   2 the saved results, shown again after save, close and open, and their reports are the same;
//   3 the chain walked a second time and each calculation again give the same figures;
//   5 no shown or printed row has figures without its name, no message quotes an empty figure,
//     no text shows NaN, inf or -0;
//   6 the balances of the result windows hold: volumes, totals, regenerant and waste loads
//     (Balances.h).
//   7 each window shows as its options were set directly when they are also set through their
//     other values and back, or in the reverse order, and the plant designs as when they are set
//     directly (OptionOrders.h);
//   8 the same plant typed in the other unit system, each figure converted, designs alike: each
//     cell beside a unit or under a column's header that names one (UnitSystems.h).
//   9 the reports printed from the saved results straight after "Edit results", before any
//     result window is walked, are those printed at the save.
// After the design is complete, an option changes it as the navigation window offers
// (EditsAfterDesign.h); the changed design is checked by the properties 1, 2, 3 and 6 again.
// Each number box the walk types is also played at the edges of its range (BoxRanges.h).
// Boxes and windows the road does not answer get an answer from a table of generic answers.
struct OptionRoad {
  std::string Name;
  std::string Text;  // the scenario, ${NAME} not yet replaced
  // The unit systems it is played in, each with the values of its ${NAME}s.
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> Units;
  // Configurations played in every sample, each by the values of some options ("Units",
  // "ChoiceLaYout.LstSysCat", ... as the report names them); the others as the windows hold them.
  std::vector<std::map<std::string, std::string>> Given;
};

enum class Sampling {
  Pairwise,  // every value of every option, and every pair of values of two options, at least once
  Each,      // every value of every option at least once, the values paired as the pairwise picks them
  All,       // every configuration
  Estimate,  // walks only, on random values: the number of configurations estimated
  Random,    // configurations of random values (a fixed seed)
};

// A configuration known to fail a property, with the reason; the list is emptied as the faults
// are mended.
struct KnownFailure {
  int Property = 0;
  std::string Id;
  std::string Reason;
};

// The configurations of a file for the road: "ROAD OPTION=VALUE; OPTION=VALUE ..." a line, "#" comments.
std::vector<std::map<std::string, std::string>> ReadGivenConfigurations(const std::filesystem::path& file,
                                                                        const std::string& road);

// The known failures of a file: "PROPERTY ID REASON" a line, "#" comments.
std::vector<KnownFailure> ReadKnownFailures(const std::filesystem::path& file);

// Plays the configurations (at most `limit`), writes a line for each and the counts per property
// to `out`; 0 when every failure is a known one, 1 when a new one was met.
int PlayOptionSpace(const OptionRoad& road, Sampling sampling, const std::vector<KnownFailure>& known,
                    std::size_t limit, std::ostream& out);

// Whether a message quotes a figure left empty: "=" and blanks before the end, a line end, a
// letter or a unit ("= microsiemens/cm"), or " is" and blanks at the end or before a line that
// begins a sentence (property 5).
bool QuotesEmptyFigure(std::string_view prompt);

}  // namespace plz::scenario
