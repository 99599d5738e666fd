#pragma once
// Fitted coefficient tables of the SAC resin models, as read-only data.
#include <array>
#include <cstddef>
#include <span>

namespace plz::resins::fits {

// A capacity fit: k(j, i) for the power j of the sodium share N (rows) and the power i of the
// level x in g/l (columns). Its value is the sum of k(j, i) * x^i * N^j, a capacity in eq/m3.
struct CapacityFit {
  const char* name;
  std::size_t rows;
  std::size_t cols;
  std::span<const double> k;  // rows * cols, row by row
  double operator()(double x, double n) const;
};

extern const CapacityFit CF_H, CF_S1, CF_S2, CF_S3, CF_S4;
extern const CapacityFit RF_H1, RF_H2, RF_H3, RF_S1, RF_S2, RF_S3;
extern const CapacityFit RF_A0L, RF_A50L, RF_A100L, RF_A0H, RF_A50H, RF_A100H;

// A regeneration-level set: a(i, j) for the power i of the efficiency value (rows) and the power j
// of the sodium share (columns). Value: the sum of a(i, j) * E^i * pNa^j, a level in g/l.
struct LevelSet {
  std::size_t rows;
  std::size_t cols;
  std::span<const double> a;
  double operator()(double effi, double pNa) const;
};

extern const LevelSet LevelSet1, LevelSet2, LevelSet3, LevelSet4Low, LevelSet4High, LevelSet5, LevelSet6, LevelSet7;
// The efficiency value at which set 4 changes from its lower to its upper segment (inclusive below).
inline constexpr double kLevelSet4Split = 3.29;

// A co-flow sodium-leakage set: b(j, k) with Pj(x) = sum of b(j, k) * x^k, and the leakage
// sum of Pj(x) * pNa^j, in per cent of the strong-acid anions.
struct LeakSet {
  std::array<std::array<double, 4>, 4> b;
  // p0Factor multiplies P0 only; sumFactor the whole sum.
  double operator()(double x, double pNa, double p0Factor = 1.0, double sumFactor = 1.0) const;
};

extern const LeakSet LeakSet1, LeakSet2, LeakSet3, LeakSet4, LeakSet5, LeakSet6, LeakSet7;

// A counter-flow sodium-leakage fit, in micrograms of sodium per litre:
// (w0 + w1 * pAlk + w2 * pAlk^2) * exp(e0 + e1 * ln L) * N(pNa, L).
enum class SodiumFactor { TwoStep, Quadratic };
struct CounterLeakFit {
  double cap;  // cap of L in g/l, 0 for none
  double w0, w1, w2, e0, e1;
  SodiumFactor kind;
  double n0, n1, n2;  // N = n0 + n1 * pNa + n2 * pNa^2 for the quadratic kind
};

extern const CounterLeakFit Leak1H, Leak1S, Leak2H, Leak2S, Leak3H, Leak3S, Leak4H, Leak4S;

}  // namespace plz::resins::fits
