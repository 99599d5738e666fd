#include "FuzzSupport.h"
#include "core/DataSources.h"
#include "core/FileError.h"
#include "core/VesselListFile.h"
#include "core/VesselListSource.h"

// Custom vessel lists: entries by the list's kind, the safe sort, and the readable source.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plz::core;
  const std::string bytes = plz::fuzz::Bytes(data, size);
  const auto path = plz::fuzz::AsFile("list.smt", bytes);
  const VesselListFile list(path);
  (void)list.ReadEntries();
  try {
    (void)SortVesselList(path, plz::fuzz::ScratchFolder() / "scratch.smt");
  } catch (const FileError&) {
  }
  try {
    (void)ParseVesselListSource(bytes);
  } catch (const SourceError&) {
  }
  return 0;
}
