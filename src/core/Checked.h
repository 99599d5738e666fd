#pragma once
#include <cmath>
#include <cstdint>

#include "core/CalcError.h"

// Arithmetic that fails like the old BASIC platform did: where a result would be
// infinite, NaN or out of range, a CalcError is raised instead.
namespace plz::core {

// Texts of the errors raised by the checked operations.
inline constexpr const char* kDivisionByZero = "Division by zero";
inline constexpr const char* kOverflow = "Overflow";
inline constexpr const char* kInvalidArgument = "Invalid procedure call or argument";

// Raises the error of a value that is not finite: "Invalid procedure call or argument" for NaN,
// "Overflow" for an infinity.
[[noreturn]] void RaiseNotFinite(double x);

// x itself, or CalcError when x is infinite (overflow) or NaN. Inline: the calculations check
// every intermediate value.
inline double Checked(double x) {
  if (!std::isfinite(x)) [[unlikely]]
    RaiseNotFinite(x);
  return x;
}

// a / b; b = 0 raises "Division by zero" (0 / 0 raises "Overflow").
double CheckedDiv(double a, double b);
// Natural logarithm; x <= 0 raises.
double CheckedLog(double x);
// Logarithm to base 10; x <= 0 raises.
double CheckedLog10(double x);
// Square root; x < 0 raises.
double CheckedSqrt(double x);
// e to the power x; an overflowing result raises.
double CheckedExp(double x);
// base ^ exponent: 0 to a negative power, a negative base to a non-whole power and an
// overflowing result raise. The powers 0 and 1, which the fitted polynomials take for every
// term, are exact and need no library call.
double CheckedPow(double base, double exponent);

// Rounds to the nearest whole number, halves to the even one (the platform's conversion).
double RoundHalfEven(double x);
// Rounds to the nearest whole number, halves away from zero.
double RoundHalfAwayFromZero(double x);

// Conversion to a 16-bit integer, halves to even; out of range raises "Overflow".
std::int16_t ToInt16(double x);
// Conversion to a 32-bit integer, halves to even; out of range raises "Overflow".
std::int32_t ToInt32(double x);
// Conversion to a 32-bit float; a finite value beyond its range raises "Overflow".
float ToSingle(double x);

// a Mod b of the platform: both operands converted to 32-bit integers (halves to even),
// the remainder has the sign of a; b rounding to 0 raises "Division by zero".
std::int32_t CheckedMod(double a, double b);

}  // namespace plz::core
