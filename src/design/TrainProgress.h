#pragma once
#include "design/DesignContext.h"
#include "design/DuoBedWindows.h"

namespace plz::design {

// The progress window of a train's scans, when the program shows one.
inline ScanProgressView* Progress(DesignContext& ctx) {
  DuoBedWindows* w = ctx.Host.TrainWindows();
  return w ? w->Progress : nullptr;
}

}  // namespace plz::design
