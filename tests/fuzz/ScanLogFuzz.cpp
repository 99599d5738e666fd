#include "FuzzSupport.h"
#include "design/ExistingScanLog.h"
#include "design/ScanLog.h"

// The optimisation logs of the duo-bed scans as the trial windows read them back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = plz::fuzz::Bytes(data, size);
  const auto cation = plz::design::ReadCationOptimum(bytes);
  const auto anion = plz::design::ReadAnionOptimum(bytes);
  if (cation.size() != 14 || anion.size() != 21) __builtin_trap();
  for (const auto& c : cation) {
    if (c && c->size() > 10) __builtin_trap();
  }
  for (const auto& a : anion) {
    if (a && a->size() > 10) __builtin_trap();
  }
  // The logs of the trains on given vessels.
  for (int captions : {10, 16}) {
    const auto given = plz::design::ReadExistingOptimum(bytes, captions);
    if (given.size() != static_cast<std::size_t>(captions)) __builtin_trap();
    for (const auto& g : given) {
      if (g && g->size() > 10) __builtin_trap();
    }
  }
  return 0;
}
