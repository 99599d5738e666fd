#pragma once

// Rounding helpers of the designs and result windows. Every value is read through its
// 15-digit decimal text first, so 0.285 is 0.285 and not 0.28499999.
namespace plz::core {

// value rounded to `decimals` decimals, halves up: the text of the value with eight
// decimals is cut after the wanted decimals and the next digit decides. With 8 decimals
// or more the value is returned unchanged. Negative values round their magnitude.
double RoundHalfUp(double value, int decimals);

// Metric volumes (metric true) of 1000 or more: raised to the next multiple of 25 by the
// whole number nearest to them; the fraction stays. Other values unchanged.
double RoundUpTo25(double value, bool metric);

// A multiple of 0.05 chosen by the second and third decimals: below 25 gives x.x0,
// above 74 the next tenth, otherwise x.x5.
double RoundToNearest005(double value);

// A multiple of 0.5 chosen by the first two decimals: below 25 the whole number, above 74
// the next whole number, otherwise the whole number + 0.5.
double RoundToNearestHalf(double value);

// The value as its 15-digit decimal text reads back: 1.15 x 613 is 704.95, not
// 704.94999999999993, so a bound worked out in binary compares with a typed figure at the
// figure's own digits. NaN and infinities come back unchanged.
double AsDecimal(double value);

// Minutes raised to the next whole multiple of 15, returned in hours.
double RoundUpToQuarterHour(double minutes);

}  // namespace plz::core
