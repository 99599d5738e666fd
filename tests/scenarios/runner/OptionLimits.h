#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace plz::scenario {

// The feeds at the limits the feed-water window holds an analysis to (water/FeedWaterLimits.h).

// The most salts the window takes, in the unit the walk types the analysis in (meq/l, or ppm as
// CaCO3 in US units).
double MostFeedSalts(bool metric);

// Whether the window refuses salts above that for the process (the record RunState.ProcessCode).
bool FeedSaltsLimited(std::int16_t process);

// The message the window refuses salts above it with.
int SaltsRefusedMessage();

// The road's text with the calcium and the chloride of the analysis it types raised alike (the
// analysis stays balanced) until the larger of the total cations and anions, as the window adds
// them up (from the values it shows, in the working unit of the unit system), is `salts`, or just
// below where the texts cannot hit it; nothing when the walk types no calcium or no chloride, or
// when the salts are below those typed.
std::optional<std::string> FeedWithSalts(const std::string& text, double salts, bool metric);

}  // namespace plz::scenario
