#pragma once
#include <string>

#include "core/InputSections.h"

namespace plz::water {

// The required average conductivity and sodium of the treated-water requirement window (its
// boxes Text1(0) and Text3(0)) as its snapshot section holds them, read without the window.
struct RequiredAverages {
  std::string Conductivity;
  std::string Sodium;
};
RequiredAverages ReadRequiredAverages(core::SnapshotReader& in);

}  // namespace plz::water
