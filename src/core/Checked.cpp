/*
 * Does arithmetic and conversions that throw CalcError instead of passing on a value that is not
 * finite or in range. Operands go through Checked before the domain tests, and results that can
 * overflow go through it again. The two rounding functions do no check themselves.
 */
#include "core/Checked.h"

#include <cfloat>
#include <cmath>

namespace plz::core {

void RaiseNotFinite(double x) {
  if (std::isnan(x)) throw CalcError(kInvalidArgument);
  throw CalcError(kOverflow);
}

double CheckedDiv(double a, double b) {
  Checked(a);
  Checked(b);
  if (b == 0.0) throw CalcError(a == 0.0 ? kOverflow : kDivisionByZero);
  return Checked(a / b);
}

double CheckedLog(double x) {
  if (!(Checked(x) > 0.0)) throw CalcError(kInvalidArgument);
  // The logarithm of a finite positive double is finite, so the result needs no check.
  return std::log(x);
}

double CheckedLog10(double x) {
  if (!(Checked(x) > 0.0)) throw CalcError(kInvalidArgument);
  return std::log10(x);
}

double CheckedSqrt(double x) {
  if (Checked(x) < 0.0) throw CalcError(kInvalidArgument);
  return std::sqrt(x);
}

// The inner check matters for minus infinity, which exp would turn into 0.
double CheckedExp(double x) { return Checked(std::exp(Checked(x))); }

double CheckedPow(double base, double exponent) {
  Checked(base);
  Checked(exponent);
  if (base == 0.0 && exponent < 0.0) throw CalcError(kDivisionByZero);
  // pow(x, 0) is 1 and pow(x, 1) is x for every finite x.
  if (exponent == 0.0) return 1.0;
  if (exponent == 1.0) return base;
  if (base < 0.0 && std::trunc(exponent) != exponent) throw CalcError(kInvalidArgument);
  return Checked(std::pow(base, exponent));
}

double RoundHalfEven(double x) {
  const double r = std::round(x);  // halves away from zero
  // 2.5 rounds to 3, which is odd, and steps back to 2; 3.5 gives 4 and stays.
  if (std::fabs(x - std::trunc(x)) == 0.5 && std::fmod(r, 2.0) != 0.0) return r - std::copysign(1.0, x);
  return r;
}

double RoundHalfAwayFromZero(double x) { return std::round(x); }

std::int16_t ToInt16(double x) {
  const double r = RoundHalfEven(Checked(x));
  // Tested after rounding: 32767.4 passes as 32767, 32767.5 becomes 32768 and raises.
  if (r < -32768.0 || r > 32767.0) throw CalcError(kOverflow);
  return static_cast<std::int16_t>(r);
}

std::int32_t ToInt32(double x) {
  const double r = RoundHalfEven(Checked(x));
  if (r < -2147483648.0 || r > 2147483647.0) throw CalcError(kOverflow);
  return static_cast<std::int32_t>(r);
}

float ToSingle(double x) {
  // Tested before the cast, since converting an out-of-range double is undefined.
  if (std::fabs(Checked(x)) > static_cast<double>(FLT_MAX)) throw CalcError(kOverflow);
  return static_cast<float>(x);
}

std::int32_t CheckedMod(double a, double b) {
  // Both operands round first: 7.5 Mod 2.5 is 8 Mod 2, so 0.
  const std::int32_t ia = ToInt32(a);
  const std::int32_t ib = ToInt32(b);
  if (ib == 0) throw CalcError(kDivisionByZero);
  if (ib == -1) return 0;  // INT32_MIN % -1 would overflow
  return ia % ib;
}

}  // namespace plz::core
