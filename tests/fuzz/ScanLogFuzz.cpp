#include "FuzzSupport.h"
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
  return 0;
}
