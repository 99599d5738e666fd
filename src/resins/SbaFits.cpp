/*
 * Evaluates fitted polynomials in one or two variables and holds the coefficients they run on. The
 * numbers sit in private arrays, and the constants at the end are views on those arrays, so a call
 * copies no coefficients. A one-variable fit sums its terms from the constant up or from the top
 * down; a two-variable fit sums term by term or row by row. These routes are equal on paper but
 * can differ in the last digits, so the caller's choice of route is part of the result. Powers go
 * through CheckedPow, and nothing here keeps state between calls.
 */
#include "resins/SbaFits.h"

#include <array>

#include "core/Checked.h"

namespace plz::resins::sba::fits {

using core::CheckedPow;

// Adds the terms from the constant upwards, taking each power directly instead of nesting the
// products, so the rounding follows this order. A fit without coefficients gives 0. For KSba3Set1
// at x = 50 the sum is 1.00154 - 0.0015 * 50 = 0.92654.
double Poly::operator()(double x) const {
  double sum = 0.0;
  for (std::size_t k = 0; k < c.size(); ++k) sum += c[k] * CheckedPow(x, static_cast<double>(k));
  return sum;
}

double Poly::FromTop(double x) const {
  double sum = 0.0;
  // The test comes before the decrement, so the unsigned k runs 3, 2, 1, 0 for a cubic and stops
  // without being used after it wraps. A condition such as k >= 0 would hold for any unsigned
  // value and the loop would not end.
  for (std::size_t k = c.size(); k-- > 0;) sum += c[k] * CheckedPow(x, static_cast<double>(k));
  return sum;
}

double Bivariate::operator()(double x, double y) const {
  // Size of the fixed array of x powers below. A set with more rows takes the slower loop, so
  // nothing is written past the array; a set with no rows goes there too, takes no power and
  // returns 0. The sets in this file have 4, 6 or 7 rows.
  constexpr std::size_t kMostRows = 8;
  if (rows == 0 || rows > kMostRows) {
    double sum = 0.0;
    for (std::size_t i = 0; i < rows; ++i) {
      for (std::size_t j = 0; j < 4; ++j) {
        // Coefficient (i, j) lies at i * 4 + j, so x^1 y^2 is element 6. The array must hold rows
        // * 4 numbers, since the index is not checked.
        sum += a[i * 4 + j] * CheckedPow(x, static_cast<double>(i)) * CheckedPow(y, static_cast<double>(j));
      }
    }
    return sum;
  }
  // Each power once, taken in the order the terms first need them (so a failing one raises the
  // same error), then the terms summed in the same order.
  std::array<double, kMostRows> px{};
  std::array<double, 4> py{};
  px[0] = CheckedPow(x, 0);
  for (std::size_t j = 0; j < 4; ++j) py[j] = CheckedPow(y, static_cast<double>(j));
  for (std::size_t i = 1; i < rows; ++i) px[i] = CheckedPow(x, static_cast<double>(i));
  double sum = 0.0;
  for (std::size_t i = 0; i < rows; ++i) {
    // The product is formed in the same order as in the loop above, coefficient first, then the
    // power of x, then that of y, so both routes round alike.
    for (std::size_t j = 0; j < 4; ++j) sum += a[i * 4 + j] * px[i] * py[j];
  }
  return sum;
}

// Sums the four columns of a row first and multiplies the row by its power of x afterwards. With
// rows {1, 2, 0, 0} and {3, 0, 1, 0}, x = 2 and y = 3, the rows give 7 and 12 and the result is 7
// + 2 * 12 = 31. The grouping rounds differently from operator(), so the two are not
// interchangeable to the last digit.
double Bivariate::ByRows(double x, double y) const {
  // Returns before any power is taken, so an empty set gives 0 whatever x and y are.
  if (rows == 0) return 0.0;
  // The powers of y are those of every row, taken once, before x^0 as the first row took them.
  const double y2 = CheckedPow(y, 2), y3 = CheckedPow(y, 3);
  const double x0 = CheckedPow(x, 0);
  double sum = 0.0;
  for (std::size_t i = 0; i < rows; ++i) {
    const double* r = &a[i * 4];
    const double p = r[0] + r[1] * y + r[2] * y2 + r[3] * y3;
    // The powers of x above 0 are taken here, row by row, after those of y. Moving them ahead of
    // y2 and y3 would change which failing power is reported first.
    sum += (i == 0 ? x0 : CheckedPow(x, static_cast<double>(i))) * p;
  }
  return sum;
}

namespace {

// ------------------------------------------------------------ base operating capacity

constexpr double kCapALow[] = {
    200.95238,     0.77380955,         0.09940476,        -0.0013095238,  //
    7.16176,       -0.06259656386,     -0.00352189136,    4.748488e-05,   //
    -0.03099017,   0.000271164,        4.53042327887e-05, -5.574452e-07,  //
    5.0718065e-05, 2.248677097777e-07, -1.792328e-07,     2.059712766e-09,
};
// One printed line is one power of the level, its four numbers the powers 0 to 3 of the silica
// share. At L = 150 and S = 0 this set and the low one both give about 749.11, so they join there;
// changing a number in one of them alone opens a step at the join.
constexpr double kCapAHigh[] = {
    940.6984,          -63.06111,         1.43277777778,      -0.0096984,        //
    -4.079153428,      0.907620369,       -0.02177731479,     0.00015054232787,  //
    0.0250349,         -0.00431555555556, 0.000105388888889,  -7.349206e-07,     //
    -4.2370315989e-05, 6.5962915e-06,     -1.63518398936e-07, 1.1481479499e-09,
};
constexpr double kCapBLow[] = {
    227.33,           -30.3857,      0.965595,        -0.0077857,    //
    4.45187,          0.99930956,    -0.033194499,    0.000270592,   //
    0.000544168,      -0.010861,     0.0003553568,    -2.88548e-06,  //
    -5.880547556e-05, 3.6494629e-05, -1.18517948e-06, 9.599335556e-09,
};
constexpr double kCapBHigh[] = {
    -62.0635,      117.888889,   -4.4888889,     0.0387301587,   //
    9.9395,        -1.6736659,   0.0625083,      -0.0005378569,  //
    -0.0411238,    0.00757333,   -0.0002818333,  2.423809e-06,   //
    5.8856605e-05, -1.10666e-05, 4.09998885e-07, -3.5238e-09,
};
constexpr double kCapCLow[] = {
    659.99999,        -99.5714087,       9.37142658,        -0.234285657,     //
    1.2142858,        3.182857,          -0.30042856878,    0.007514285644,   //
    0.04761894,       -0.03341266,       0.002952377762,    -7.30157852e-05,  //
    -0.0002380952438, 0.000106349208349, -9.0476192476e-06, 2.22222222e-07,
};
// Written one number to a line, but in the same order as the other sets: the bare comment marks
// close each row of four. At L = 150 and S = 0 it gives about 1110, as the low set does.
constexpr double kCapCHigh[] = {
    1630,
    -232.3333,
    22.7,
    -0.6866666667,  //
    -7.66665,
    3.008883,
    -0.3119999,
    0.009577776,  //
    0.036,
    -0.013233333,
    0.00138,
    -4.2666666667e-05,  //
    -5.3333333995e-05,
    1.911111111117e-05,
    -2.00000000006e-06,
    6.2222222224e-08,
};

constexpr double kCapF15a[] = {240.70978372,         8.01667413388014,     0.096700824972372,
                               -0.00289799000102299, 2.90710846641535e-05, -1.60628138607637e-07,
                               5.22222927521909e-10, -9.3761478304908e-13, 7.16525551363512e-16};
// Differs from the set above only in how the first and the last two coefficients are rounded. At L
// = 250 the two results differ by less than 0.001 eq/m3, yet merging the sets would change the
// last digits of whatever reads this one.
constexpr double kCapF15b[] = {240.709783721785,     8.01667413388014,     0.096700824972372,
                               -0.00289799000102299, 2.90710846641535e-05, -1.60628138607637e-07,
                               5.22222927521909e-10, -9.3761478e-13,       7.1652555e-16};
// SbaModel::Capacity takes this set for a caustic temperature of 35 and the next one for a
// temperature other than 15 or 35. At L = 100 the F15, F35 and F50 fits give about 848, 869 and
// 887, so the capacity rises with the temperature there.
constexpr double kCapF35[] = {165.34875636,         14.0296587135,         -0.0678182332105244, -0.000300624267190964,
                              3.98718600422949e-06, -1.34132768702082e-08, 1.51842331866176e-11};
constexpr double kCapF50[] = {141.25009933,         17.58399413,           -0.1454658262,       0.000441196067430427,
                              4.37499018936307e-07, -5.05291123312759e-09, 7.45955341249541e-12};
constexpr double kCapD[] = {1360.77152873049,     -62.0139280815272,     1.50864597622327,     -0.0179737463801263,
                            0.000120364654778241, -4.62391403749431e-07, 9.52598689224148e-10, -8.16513162192054e-13};
// The constant is negative, so the fit has no meaning at very low levels: about -149 at L = 5, but
// about 119 at L = 10.
constexpr double kCapG[] = {-479.523809253807,  73.1571428571426,      -1.47473544973544,
                            0.0148743386243385, -7.10978835978824e-05, 1.25661375661372e-07};
constexpr double kCapH[] = {72.0000000000044,      17.7527777777774,     -0.310370370370358,   0.0033263888888887,
                            -2.04989711934141e-05, 6.60150891632312e-08, -8.57338820301681e-11};
constexpr double kCapJ[] = {171.63048534, 8.368528256, -0.0383079938, 6.70703e-05, -2.47e-08};
constexpr double kCapK[] = {229.29269143, 16.058988748, -0.172745568, 0.0009845474, -2.7748e-06, 3e-09};
// A cubic that is easy to check by hand: at L = 100 it gives 425 + 708.33 - 281.25 + 26.04 =
// 878.125.
constexpr double kCapY[] = {425, 7.08333333333333, -0.0281249999999999, 2.60416666666666e-05};

// ------------------------------------------------------------ silica leakage

constexpr double kLeakCounterA[] = {2.85152,      -0.109147,    0.0025733,   -3.132e-05,
                                    1.963677e-07, -6.06744e-10, 7.317256e-13};
constexpr double kLeakCounterB[] = {0.0071,       0.0042302,    -0.0001191406, 1.481086e-06,
                                    -9.24018e-09, 2.828057e-11, -3.3794e-14};
constexpr double kLeakType2CounterA[] = {2.427115,    0.004629718,   -0.00042464799, 2.686657e-06,
                                         6.71445e-09, -9.400897e-11, 1.936596e-13};
// Slope for the type 2 form, used in the same way: at h = 100 it is about 0.107 on a base exponent
// of about 1.255.
constexpr double kLeakType2CounterB[] = {0.1687659,     -0.0033016057, 6.65887138e-05, -6.380899e-07,
                                         3.0250719e-09, -6.68887e-12,  5.2659e-15};

constexpr double kLeakCoA15[] = {
    0.025699687,     0.00231550404,      0.0004752195238, 8.336361396e-07,  //
    -5.162667e-05,   -0.000105068,       -3.16227e-06,    -7.85262436e-08,  //
    -1.39630449e-06, 9.317064766667e-07, -4.61825983e-09, 7.686848619e-10,  //
    4.61068e-09,     -2.2710935e-09,     4.290829e-11,    -1.98846e-12,
};
// The large terms nearly cancel: at level 100 and share 0 they reach 0.034 while the sum is only
// about 0.0026. Shortening the coefficients would therefore move the result far more than their
// size suggests.
constexpr double kLeakCoA35[] = {
    0.022207135,        0.00033445509,        0.0004107655879629, -3.0550715608e-06,   //
    -0.0003437916388,   2.005366e-05,         -7.034856738e-06,   5.293581547e-08,     //
    1.79614963e-06,     -1.8802618277778e-07, 4.09134519444e-08,  -3.10840131746e-10,  //
    -3.15068888889e-09, 4.3884694e-10,        -8.0338069e-11,     6.15247222e-13,
};
constexpr double kLeakCoA50[] = {
    -0.02543993893968, 0.0105910738988,     4.1612042944e-05,    -1.02997026984e-07,  //
    0.000604237933672, -0.00020133644347,   1.0401353095778e-07, -6.010341316e-09,    //
    -4.1213245462e-06, 1.2403778548778e-06, -2.863615476e-09,    5.963382298889e-11,  //
    8.8046359e-09,     -2.5032098e-09,      7.2561729e-12,       -1.408793149657e-13,
};
constexpr double kLeakCoB15[] = {
    -0.77709,      0.191167,      -0.00538248,     4.6904e-05,    //
    0.0141284,     -0.00339214,   9.6059e-05,      -8.41517e-07,  //
    -9.058987e-05, 2.145058e-05,  -6.0665346e-07,  5.283448e-09,  //
    1.9705e-07,    -4.624699e-08, 1.302966865e-09, -1.1225365e-11,
};
constexpr double kLeakCoB35[] = {
    0.0450755,     -0.00180046,   0.0004882127,  -2.99043e-06,  //
    -0.0007416777, 6.20298e-05,   -7.59052e-06,  4.01737e-08,   //
    4.49969e-06,   -4.727685e-07, 4.0892099e-08, -1.79607e-10,  //
    -9.2924e-09,   1.1054e-09,    -7.61306e-11,  2.7003e-13,
};
constexpr double kLeakCoB50[] = {
    -0.0084665917, 0.00613316,     0.0002649887,  -2.249011e-06,  //
    0.0004703303,  -0.0001652797,  -1.879729e-06, 1.977327e-08,   //
    -3.959605e-06, 1.18807e-06,    1.72223e-09,   -5.911273e-11,  //
    9.417335e-09,  -2.6368418e-09, 8.497295e-12,  5.457288889e-14,
};
// At level 100 the four columns reduce to about 0.0172, -0.00036, 0.000368 and 0.0000016, so a
// share of 20 gives 0.17. The type 2 rule holds the share at 20, which keeps the cubic in S from
// being read further out.
constexpr double kLeakType2Co15[] = {
    -0.28,         0.14890333,        -0.009324,        0.0003310666667,  //
    0.00783066668, -0.003535877787,   0.000243906666,   -7.698222e-06,    //
    -6.496e-05,    2.68826666667e-05, -1.952e-06,       5.7813333e-08,    //
    1.637333e-07,  -6.4502221586e-08, 4.8213332798e-09, -1.3777777e-10,
};
constexpr double kLeakType2Co35[] = {
    -0.34676,     0.174141333,    -0.0116424,     0.00040698666667,  //
    0.005881198,  -0.0030604038,  0.0001959546,   -7.113954e-06,     //
    -3.4304e-05,  1.83265333e-05, -1.13296e-06,   4.2394666667e-08,  //
    6.767998e-08, -3.683288e-08,  2.21653252e-09, -8.487108e-11,
};

// ------------------------------------------------------------ regeneration level

constexpr double kLevelM[] = {
    -180.578,       -37.3509,        3.256535,       -0.0325797,       //
    290.2245,       38.3755189,      -3.6654286,     0.0371409457,     //
    -173.42947,     -14.922556,      1.635620769,    -0.016840328278,  //
    57.32636,       2.62485998,      -0.36875316,    0.003880525416,   //
    -9.75744,       -0.1855848,      0.04413177598,  -0.00047861413,   //
    0.8237858,      -0.0001352522,   -0.00264682889, 2.99347856e-05,   //
    -0.02728095377, 0.0003991558165, 6.1712477e-05,  -7.409148e-07,
};
// Seven rows, for E^0 to E^6. At E = 5 and S = 0 single terms reach about 35000 while the sum is
// about 146, so the digits of the coefficients matter.
constexpr double kLevelN[] = {
    2563.2,     -757.1,         24.9866,      -0.20419,        //
    -2817,      842.66,         -27.915,      0.22788,         //
    1247.05587, -378.042389,    12.571,       -0.102551,       //
    -279.5,     87.453,         -2.92079,     0.0238209,       //
    34.000086,  -11.0121325556, 0.3695164389, -0.00301387635,  //
    -2.1328,    0.716516,       -0.02415985,  0.0001971198,    //
    0.0540117,  -0.01885,       0.0006387,    -5.2137e-06,
};
// One row fewer than the two sets above, ending at E^5, which is why its view below is given 6
// rows.
constexpr double kLevelP[] = {
    -293.3,     -11.4856,     0.1197,       0.0004421,     //
    150.9,      6.1599,       -0.10459,     0.0001841426,  //
    -22,        -1.275357,    0.027394,     -0.00010796,   //
    1.9284,     0.1229178,    -0.00316,     1.67438e-05,   //
    -0.0817459, -0.005605966, 0.0001634139, -1.00449e-06,  //
    0.001386,   9.6706e-05,   -3.11657e-06, 2.1e-08,
};

// Of degree 8, while the two sets that follow are of degree 6. The length of the array sets the
// degree, so the three need not match.
constexpr double kLevelQ15[] = {193.39518523,   -469.48693425, 466.41062896, -225.63589538, 65.009868594,
                                -11.5953863927, 1.2582915261,  -0.076142843, 0.0019689431};
constexpr double kLevelQ35[] = {10.3596976504, -61.442929371, 88.769800523, -33.27372484,
                                6.1913607033,  -0.5655596805, 0.0202310387};
constexpr double kLevelQ50[] = {-20.975679374, 2.8086932714,  45.362069706, -19.303160127,
                                3.874566819,   -0.3743058919, 0.0150173942};
constexpr double kLevelV15[] = {29.51649072, -38.101264173, 31.163494938, -6.0075667438, 0.5183168491, -0.0165225636};
constexpr double kLevelV35[] = {34.076280749, -43.087016736, 34.529782409, -6.8453196955, 0.605771784, -0.0197609133};
constexpr double kLevelV50[] = {5.7492597454, -5.3607419681, 18.201393889, -3.7147334421, 0.3328846889, -0.0109231592};
// At E = 6.91 this fit gives about 250 g/l, the value at which the straight line for 15 degrees in
// SbaModel::Level takes over.
constexpr double kLevelX15[] = {-75.699581813, 102.37230487, -30.153861391, 7.0063849377, -0.7707865901, 0.0319829577};
constexpr double kLevelX35[] = {-34.026109013, 49.43786139, -3.3528592842, 0.8310288957, -0.1150347947, 0.006038545};
constexpr double kLevelX50[] = {-43.243404568, 74.798347644, -19.995841741, 5.4170139894, -0.6670631097, 0.0302179402};
constexpr double kLevelW[] = {289.67742411, -433.93088918, 254.91592101, -67.289044788,
                              9.2520792443, -0.6386454378, 0.0174743668};

// ------------------------------------------------------------ efficiency bounds (a0 .. a3)

constexpr double kEfficM1[] = {9.0926, 0.009227778, 0.000471389, -4.468e-6};
// The efficiency bounds are read with FromTop and then divided by a number from the class data.
// Without a silica share the fit is read at 0, which leaves the constant alone, here 2.5519, over
// that divisor.
constexpr double kEfficL1[] = {2.5519, 0.010083, -9.583e-5, 5.95238e-7};
constexpr double kEfficM2[] = {16.46444, 0.0222777778, 0.00269722, -2.6111e-5};
constexpr double kEfficL2[] = {3.75191, 0.0179744, 0.000178555, -1.9777778e-6};
constexpr double kEfficM3[] = {9.120276, 0.05488, -0.0008128333, 5.15714286e-6};
constexpr double kEfficL3[] = {2.8098, 0.020825, -0.00028541667, 1.607143e-6};

// ------------------------------------------------------------ correction factors (c0 upwards)

constexpr double kK1Set1[] = {0.973181818, 0.00553787878, -0.00003484848};
// The fits for factor 1 are read up to a share of 80, the limit set in f_kSBA1. The first set
// gives 0.973 at 0 and about 1.193 at 80, so this factor can lie above 1.
constexpr double kK1Set2[] = {0.99532164, 0.00089883, 7.31e-6, 1e-8};
constexpr double kK1Set3[] = {0.987118230358504, 0.0129995423340961, -0.000117772692601067};
constexpr double kK1Set4[] = {0.9931776, 0.0068609, -0.0000384891};
constexpr double kK1Set5[] = {0.9971851852, 0.0003007407, 0.000053037, -1.185e-7};
constexpr double kK1Set6[] = {0.978316498, 0.004793266, -0.0000948822, 7.138e-7};
constexpr double kK1Set7[] = {0.9980971959, 0.0018939116, 9.0042e-6, -1.118e-7};

constexpr double kK2Set1[] = {1.2559375, -0.0048125, 0.000021875};
constexpr double kK2Set2[] = {1.02213497, -0.0077319, 0.00011991, -6.8e-7};
constexpr double kK2Set3[] = {1.17358, -0.002765432098, 9.8765432098e-6};
constexpr double kK2Set4[] = {1.0091358, -0.00187654, 9.87654e-6};
constexpr double kK2Set5[] = {1.001811, -0.00181791626095423, 6.81596884128523e-6};
constexpr double kK2Set6[] = {1.001, -0.001};
constexpr double kK2Set7[] = {1.001779104, -0.0016396607, -0.0001427047, 3.2812e-6, -1.97e-8};
constexpr double kK2Set8[] = {1.28125, -0.005375, 0.000025};
constexpr double kK2Set9[] = {1.0065717547, -0.0066421606, 0.0000706548, -2.488e-7};

constexpr double kK3Set1[] = {1.00154, -0.0015};
constexpr double kK3Set2[] = {1.00701754, -0.00352632, 8.77e-6};
// The same numbers stand again in sets 3 and 4 of factor 4. They are separate arrays, so a change
// to one leaves the others as they are.
constexpr double kK3Set3[] = {1.0026, -0.0026};
constexpr double kK3Set4[] = {1.004578988, -0.0045931174, 0.0000182186};
constexpr double kK3Set5[] = {1.0031, -0.0031};

constexpr double kK4Set1[] = {1.00547741, -0.00259992, -0.00007058, 5.9e-7};
constexpr double kK4Set2[] = {1.01550514, -0.01634261, 0.00085505, -0.00001758};
constexpr double kK4Set3[] = {1.0026, -0.0026};
constexpr double kK4Set4[] = {1.0026, -0.0026};
constexpr double kK4Set5[] = {1.0153999622, -0.0163119479, 0.0009321393, -0.00002028, 1.264e-7};
constexpr double kK4Set6[] = {1.0055624794, -0.0057137445, 0.0001562423, -5.015e-6, 3.78e-8};
constexpr double kK4Set7[] = {1.0043678167, -0.0043841003, 0.0000186782, -2.3946e-6};

// Cubic in the depth in mm: about 0.928 at 1000 mm and 1.000 at 2000 mm. f_kSBA5 afterwards keeps
// the result between 0.75 and 1.
constexpr double kK5Set1[] = {0.715454545454545, 0.000318409090909091, -1.2405303030303e-7, 1.79924242424242e-11};
constexpr double kK5Set2[] = {0.597778, 0.00042075, -1.46278e-7, 1.835e-11};
constexpr double kK5Set3[] = {0.599, 0.0004458, -1.7037e-7, 2.3838e-11};

// Peaks at 32.5 degrees: 0.97 at 15, 1.02 at 25 and 1.03 at 35.
constexpr double kK7Set4[] = {0.82, 0.013, -0.0002};
// The three P sets work together: each is read at the temperature, and the results are the
// coefficients of a quadratic in the level. At 35 degrees they give 1.026, 0.001137 and
// -0.0000113, so a level of 100 gives about 1.0266.
constexpr double kK7Set5P0[] = {0.9919, 0.00266428571428571, -0.0000482857142857142};
constexpr double kK7Set5P1[] = {-0.00073212875, 0.0000168921964285714, 1.04310357142857e-6};
constexpr double kK7Set5P2[] = {6.78585e-6, -3.34480333333333e-7, -5.21513333333333e-9};

// About 0.997 at 30 bed volumes per hour and 0.926 at 60; beyond that the cubic term pulls it down
// quickly, and f_kSBA8 stops the fall at 0.1.
constexpr double kK8[] = {0.99, 0.00113333, -0.000024, -2.13333e-7};

// ------------------------------------------------------------ caustic-to-silica ratio (c0 upwards)

constexpr double kCausticC1[] = {26.666667, -1.54444, 0.0444444, -0.0004444444};
// The ratio falls as the caustic gets warmer: this set gives about 14 at 15 degrees, 10 at 35 and
// 6 at 50.
constexpr double kCausticC2[] = {34.6111, -2.249471, 0.0689947, -0.0007089947};
constexpr double kCausticC3[] = {42.6, -2.954497354, 0.0935, -0.000974};
constexpr double kCausticC4[] = {34.5028, -2.18975, 0.0651058, -0.000653439};

}  // namespace

// The first number is the count of rows and must be a quarter of the array's length; nothing
// compares the two, so they have to be changed together. The extern declarations in the header
// give these constants external linkage, which a const at namespace scope would otherwise lack.
const Bivariate CapALow{4, kCapALow};
const Bivariate CapAHigh{4, kCapAHigh};
const Bivariate CapBLow{4, kCapBLow};
const Bivariate CapBHigh{4, kCapBHigh};
const Bivariate CapCLow{4, kCapCLow};
const Bivariate CapCHigh{4, kCapCHigh};

// A one-variable view takes its length from the array, so adding a coefficient to the array raises
// the degree with no change here. The views point at the arrays, which live as long as the
// program.
const Poly CapF15a{kCapF15a};
const Poly CapF15b{kCapF15b};
const Poly CapF35{kCapF35};
const Poly CapF50{kCapF50};
const Poly CapD{kCapD};
const Poly CapG{kCapG};
const Poly CapH{kCapH};
const Poly CapJ{kCapJ};
const Poly CapK{kCapK};
const Poly CapY{kCapY};

const Poly LeakCounterA{kLeakCounterA};
const Poly LeakCounterB{kLeakCounterB};
const Poly LeakType2CounterA{kLeakType2CounterA};
const Poly LeakType2CounterB{kLeakType2CounterB};
const Bivariate LeakCoA15{4, kLeakCoA15};
const Bivariate LeakCoA35{4, kLeakCoA35};
const Bivariate LeakCoA50{4, kLeakCoA50};
const Bivariate LeakCoB15{4, kLeakCoB15};
const Bivariate LeakCoB35{4, kLeakCoB35};
const Bivariate LeakCoB50{4, kLeakCoB50};
const Bivariate LeakType2Co15{4, kLeakType2Co15};
const Bivariate LeakType2Co35{4, kLeakType2Co35};

// With 7, 7 and 6 rows these are the largest sets, still within the 8 rows for which operator()
// takes each power once.
const Bivariate LevelM{7, kLevelM};
const Bivariate LevelN{7, kLevelN};
const Bivariate LevelP{6, kLevelP};
const Poly LevelQ15{kLevelQ15};
const Poly LevelQ35{kLevelQ35};
const Poly LevelQ50{kLevelQ50};
const Poly LevelV15{kLevelV15};
const Poly LevelV35{kLevelV35};
const Poly LevelV50{kLevelV50};
const Poly LevelX15{kLevelX15};
const Poly LevelX35{kLevelX35};
const Poly LevelX50{kLevelX50};
const Poly LevelW{kLevelW};

const Poly EfficM1{kEfficM1};
const Poly EfficL1{kEfficL1};
const Poly EfficM2{kEfficM2};
const Poly EfficL2{kEfficL2};
const Poly EfficM3{kEfficM3};
const Poly EfficL3{kEfficL3};

const Poly KSba1Set1{kK1Set1};
const Poly KSba1Set2{kK1Set2};
const Poly KSba1Set3{kK1Set3};
const Poly KSba1Set4{kK1Set4};
const Poly KSba1Set5{kK1Set5};
const Poly KSba1Set6{kK1Set6};
const Poly KSba1Set7{kK1Set7};
const Poly KSba2Set1{kK2Set1};
const Poly KSba2Set2{kK2Set2};
const Poly KSba2Set3{kK2Set3};
const Poly KSba2Set4{kK2Set4};
const Poly KSba2Set5{kK2Set5};
const Poly KSba2Set6{kK2Set6};
const Poly KSba2Set7{kK2Set7};
const Poly KSba2Set8{kK2Set8};
const Poly KSba2Set9{kK2Set9};
const Poly KSba3Set1{kK3Set1};
const Poly KSba3Set2{kK3Set2};
const Poly KSba3Set3{kK3Set3};
const Poly KSba3Set4{kK3Set4};
const Poly KSba3Set5{kK3Set5};
const Poly KSba4Set1{kK4Set1};
const Poly KSba4Set2{kK4Set2};
const Poly KSba4Set3{kK4Set3};
const Poly KSba4Set4{kK4Set4};
const Poly KSba4Set5{kK4Set5};
const Poly KSba4Set6{kK4Set6};
const Poly KSba4Set7{kK4Set7};
const Poly KSba5Set1{kK5Set1};
const Poly KSba5Set2{kK5Set2};
const Poly KSba5Set3{kK5Set3};
const Poly KSba7Set4{kK7Set4};
const Poly KSba7Set5P0{kK7Set5P0};
const Poly KSba7Set5P1{kK7Set5P1};
const Poly KSba7Set5P2{kK7Set5P2};
const Poly KSba8{kK8};

const Poly CausticC1{kCausticC1};
const Poly CausticC2{kCausticC2};
const Poly CausticC3{kCausticC3};
const Poly CausticC4{kCausticC4};

}  // namespace plz::resins::sba::fits
