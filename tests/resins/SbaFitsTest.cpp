#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "resins/SbaFits.h"

namespace plz::resins::sba::fits {
namespace {

// The sums as the fits define them, every power taken for its own term.
double TermByTerm(const Bivariate& f, double x, double y) {
  double sum = 0.0;
  for (std::size_t i = 0; i < f.rows; ++i) {
    for (std::size_t j = 0; j < 4; ++j) {
      sum += f.a[i * 4 + j] * core::CheckedPow(x, static_cast<double>(i)) * core::CheckedPow(y, static_cast<double>(j));
    }
  }
  return sum;
}
double RowByRow(const Bivariate& f, double x, double y) {
  double sum = 0.0;
  for (std::size_t i = 0; i < f.rows; ++i) {
    const double* r = &f.a[i * 4];
    const double p = r[0] + r[1] * y + r[2] * core::CheckedPow(y, 2) + r[3] * core::CheckedPow(y, 3);
    sum += core::CheckedPow(x, static_cast<double>(i)) * p;
  }
  return sum;
}

// The powers are taken once for all the terms: the sums stay the same to the last bit, for the
// four- to seven-row sets and at the edges of their ranges.
TEST(SbaBivariateFits, EachPowerOnceGivesTheSameSums) {
  struct Case {
    const Bivariate* fit;
    double x, y;
  } cases[] = {{&CapALow, 80, 12.5},    {&CapCHigh, 250, 0.3},  {&LeakCoA35, 160, 47}, {&LeakType2Co15, 48, 3.3},
               {&LevelM, 0.42, 22},     {&LevelN, 1.7, 0},      {&LevelP, 0.9, 99.5},  {&CapBHigh, 0, 0},
               {&LevelM, -0.3, -12.25}, {&CapAHigh, 1e-9, 1e-9}};
  for (const Case& c : cases) {
    EXPECT_EQ((*c.fit)(c.x, c.y), TermByTerm(*c.fit, c.x, c.y)) << c.x << " " << c.y;
    EXPECT_EQ(c.fit->ByRows(c.x, c.y), RowByRow(*c.fit, c.x, c.y)) << c.x << " " << c.y;
  }
}

// A value that cannot be taken raises the error the first term needing it raised.
TEST(SbaBivariateFits, AFailingPowerRaisesTheSameError) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double x, y;
  } cases[] = {{nan, 1}, {1, nan}, {inf, nan}, {nan, inf}, {1e200, 2}, {2, 1e200}};
  auto error = [](auto&& f) -> std::string {
    try {
      f();
    } catch (const core::CalcError& e) {
      return e.what();
    }
    return "none";
  };
  for (const Case& c : cases) {
    EXPECT_EQ(error([&] { return LevelM(c.x, c.y); }), error([&] { return TermByTerm(LevelM, c.x, c.y); }))
        << c.x << " " << c.y;
    EXPECT_EQ(error([&] { return LevelM.ByRows(c.x, c.y); }), error([&] { return RowByRow(LevelM, c.x, c.y); }))
        << c.x << " " << c.y;
  }
}

}  // namespace
}  // namespace plz::resins::sba::fits
