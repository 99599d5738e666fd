#pragma once
#include <string>

namespace plz::water {

class Frm_FeedWaTer;

// The feed-water window's values that windows and models of other areas read.
enum class FeedValue {
  Calcium,       // LblWater(0)
  TotalCations,  // LblWater(5)
  PAlkalinity,   // LblWater(10)
  MAlkalinity,   // LblWater(11)
  TotalAnions,   // LblWater(12)
  Fma,           // LblWater(16), the strong-anion sum
  Silica,        // TxtWater(15), mg/l SiO2
  FreeCo2,       // TxtWater(17), mg/l
  TempC,         // TxtWater(18)
  TempF,         // TxtWater(21)
  SourcesTotal,  // Label26(0), the total flow of the feed sources
};

// The one reading of the feed-water window: each value as the number it stands for, or as its
// text where the text is shown again.
class FeedWaterReading {
 public:
  virtual ~FeedWaterReading() = default;
  // The number of the value's text, read with the program's decimal separator (0 for an empty
  // cell or one that is no number).
  virtual double Value(FeedValue value) const = 0;
  virtual std::string Text(FeedValue value) const = 0;
  // Whether "Feed is a mixture of" (two sources) is chosen.
  virtual bool IsMixture() const = 0;
};

// The reading of the window itself (it loads on first use).
class FeedWaterWindowReading final : public FeedWaterReading {
 public:
  explicit FeedWaterWindowReading(Frm_FeedWaTer& window) : window_(window) {}
  double Value(FeedValue value) const override;
  std::string Text(FeedValue value) const override;
  bool IsMixture() const override;

 private:
  Frm_FeedWaTer& window_;
};

}  // namespace plz::water
