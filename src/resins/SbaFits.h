#pragma once
// Fitted coefficient tables of the strong-base anion models, as read-only data.
#include <cstddef>
#include <span>

namespace plz::resins::sba::fits {

// A polynomial in one variable: c[k] is the coefficient of x^k; value c0 + c1 x + c2 x^2 + ...
struct Poly {
  std::span<const double> c;
  double operator()(double x) const;
  // The same sum taken from the highest power down, for fits written that way.
  double FromTop(double x) const;
};

// A polynomial in two variables with four columns: a(i, j) is the coefficient of x^i y^j,
// rows are the powers of x.
struct Bivariate {
  std::size_t rows;
  std::span<const double> a;  // rows * 4, row by row
  // The sum of a(i, j) x^i y^j, term by term.
  double operator()(double x, double y) const;
  // The sum over the rows of x^i Pi(y), each Pi(y) = a(i, 0) + a(i, 1) y + a(i, 2) y^2 + a(i, 3) y^3.
  double ByRows(double x, double y) const;
};

// Base operating capacity, eq/m3: bivariate sets in the level L (g/l) and the silica share S.
extern const Bivariate CapALow, CapAHigh, CapBLow, CapBHigh, CapCLow, CapCHigh;
// Base operating capacity, eq/m3, polynomials in the level L (g/l).
extern const Poly CapF15a, CapF15b, CapF35, CapF50, CapD, CapG, CapH, CapJ, CapK, CapY;

// Silica leakage: the exponent polynomials A(h) and B(h) of the counter-flow forms.
extern const Poly LeakCounterA, LeakCounterB, LeakType2CounterA, LeakType2CounterB;
// Silica leakage of the co-flow forms, mg/l: rows are powers of the level, columns of the silica share.
extern const Bivariate LeakCoA15, LeakCoA35, LeakCoA50, LeakCoB15, LeakCoB35, LeakCoB50;
extern const Bivariate LeakType2Co15, LeakType2Co35;

// Regeneration level for an efficiency E, g/l: bivariate sets in E and the silica share.
extern const Bivariate LevelM, LevelN, LevelP;
// Regeneration level, g/l, polynomials in E.
extern const Poly LevelQ15, LevelQ35, LevelQ50, LevelV15, LevelV35, LevelV50, LevelX15, LevelX35, LevelX50, LevelW;

// Efficiency bounds: cubics in the silica share (coefficients from the constant upwards).
extern const Poly EfficM1, EfficL1, EfficM2, EfficL2, EfficM3, EfficL3;

// Capacity correction factors 1 to 4, polynomials in the share x of the load.
extern const Poly KSba1Set1, KSba1Set2, KSba1Set3, KSba1Set4, KSba1Set5, KSba1Set6, KSba1Set7;
extern const Poly KSba2Set1, KSba2Set2, KSba2Set3, KSba2Set4, KSba2Set5, KSba2Set6, KSba2Set7, KSba2Set8, KSba2Set9;
extern const Poly KSba3Set1, KSba3Set2, KSba3Set3, KSba3Set4, KSba3Set5;
extern const Poly KSba4Set1, KSba4Set2, KSba4Set3, KSba4Set4, KSba4Set5, KSba4Set6, KSba4Set7;

// Capacity correction factors 5 to 8: cubics in the bed depth in mm; quadratics in the regenerant
// temperature (the three coefficient polynomials of the two-variable fit in the temperature and the
// level); the specific-flow cubic in bed volumes per hour.
extern const Poly KSba5Set1, KSba5Set2, KSba5Set3;
extern const Poly KSba7Set4, KSba7Set5P0, KSba7Set5P1, KSba7Set5P2;
extern const Poly KSba8;

// Lowest caustic-to-silica ratio: cubics in the caustic temperature.
extern const Poly CausticC1, CausticC2, CausticC3, CausticC4;

}  // namespace plz::resins::sba::fits
