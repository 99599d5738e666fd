#pragma once

namespace plz::results {

// The resin-name columns of the performance and mechanical results and their three lines
// (maker, grade, name).
namespace resin_name {
inline constexpr int Scavenger = 0;
inline constexpr int Wac = 1;
inline constexpr int Sac = 2;
inline constexpr int Wba = 3;
inline constexpr int Sba = 4;
inline constexpr int SecondWba = 5;
inline constexpr int Count = 6;
inline constexpr int Maker = 0;
inline constexpr int Grade = 1;
inline constexpr int Name = 2;
inline constexpr int Lines = 3;
}  // namespace resin_name

}  // namespace plz::results
