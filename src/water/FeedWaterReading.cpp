/*
 * Reads single values out of the feed-water window's labels and boxes for other code. Text maps
 * each FeedValue to its control and Value parses that same text, so the number has no more digits
 * than the window shows.
 */
#include "water/FeedWaterReading.h"

#include "core/NumberText.h"
#include "water/FeedWaterUnits.h"
#include "water/Frm_FeedWaTer.h"

namespace plz::water {

// Uses the window's own separators, the ones its texts are to be read with.
double FeedWaterWindowReading::Value(FeedValue value) const {
  return core::ParseNumber(Text(value), window_.Separators());
}

std::string FeedWaterWindowReading::Text(FeedValue value) const {
  switch (value) {
    case FeedValue::Calcium: return window_.LblWater(Row::Calcium).Caption();
    case FeedValue::TotalCations: return window_.LblWater(Row::TotalCations).Caption();
    case FeedValue::PAlkalinity: return window_.LblWater(Row::PAlkalinity).Caption();
    case FeedValue::MAlkalinity: return window_.LblWater(Row::MAlkalinity).Caption();
    case FeedValue::TotalAnions: return window_.LblWater(Row::TotalAnions).Caption();
    case FeedValue::Fma: return window_.LblWater(Row::Fma).Caption();
    case FeedValue::Silica: return window_.TxtWater(Box::Silica).Text();
    case FeedValue::FreeCo2: return window_.TxtWater(Box::FreeCo2).Text();
    case FeedValue::TempC: return window_.TxtWater(Box::TempC).Text();
    case FeedValue::TempF: return window_.TxtWater(Box::TempF).Text();
    case FeedValue::SourcesTotal: return window_.Label26(0).Caption();
  }
  // Reached only with a value outside the enumerators, which then gives empty text.
  return {};
}

bool FeedWaterWindowReading::IsMixture() const { return window_.option1(1).Value(); }

}  // namespace plz::water
