#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/NumberText.h"

// The sources of a mixed feed: one text file per source in the start folder, and their mixing
// weighted by each source's share.
namespace plz::water {

inline constexpr int kMaxSources = 5;

// One source as the feed-water window holds it, every value as the text of its box.
struct FeedSourceRecord {
  std::string Share;                  // per cent
  std::string Flow;                   // m3/h or gpm
  std::array<std::string, 11> Ions;   // Ca, Mg, Na, K, other cations, Cl, NO3, SO4, other anions, p-, m-alk
  std::array<std::string, 10> Boxes;  // silica .. % non polar (the boxes 15 to 24)
  bool Condensate = false;
  std::array<std::string, 9> CondensateBoxes;  // pH, deg C, deg F, conductivity, TDS, cations, anions, silica, SS
};

// "Source" + number + ".txt".
std::string SourceFileName(int source);
// The 33 lines, each ended by CRLF; box texts left-aligned in fields of 40 characters.
std::string SourceFileText(const FeedSourceRecord& source);

// The share-weighted sums of the sources.
struct MixedAnalysis {
  std::array<double, 11> Ions{};  // in the order of FeedSourceRecord::Ions
  double Silica = 0;
  double FreeCo2 = 0;
  double TempC = 0;
  double TempF = 0;
  double OrganicsKmno4 = 0;
  double Suspended = 0;
  float NonPolar = 0;
  std::optional<double> Ph;  // none when the free CO2 or the m-alkalinity gives no logarithm
};

// Mixes the source files 1 to count of the folder; condensate[k - 1] tells whether source k
// is a condensate. The m-alkalinity is taken x 50 for the pH when meqSelected. Nothing when a
// file cannot be read.
std::optional<MixedAnalysis> MixSourceFiles(const std::filesystem::path& folder, int count,
                                            const std::vector<bool>& condensate, bool meqSelected,
                                            const core::NumberSeparators& seps);

}  // namespace plz::water
