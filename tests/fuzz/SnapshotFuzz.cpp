#include "FuzzSupport.h"
#include "core/DesignState.h"
#include "core/InputSections.h"
#include "core/WorkingStores.h"
#include "water/Frm_ExWaterQuality.h"

namespace {

// A section that reads every line it is given.
class Reader final : public plz::core::InputSection {
 public:
  void WriteSnapshot(plz::core::SnapshotWriter&) override {}
  void RestoreSnapshot(plz::core::SnapshotReader& in) override {
    while (in.Next()) {
      if (++lines_ > 100000) __builtin_trap();
    }
  }

 private:
  int lines_ = 0;
};

}  // namespace

// The working snapshot: every section restored from a damaged file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plz::core;
  const std::filesystem::path folder = plz::fuzz::ScratchFolder();
  plz::fuzz::AsFile(InputSections::SnapshotFileName, plz::fuzz::Bytes(data, size));
  DesignState state;
  WorkingStores stores(folder, state);
  InputSections sections(folder, state, stores);
  Reader readers[12];
  for (std::int16_t s = 1; s <= 11; ++s) sections.Register(s, readers[s]);
  for (std::int16_t s = 1; s <= 11; ++s) sections.RestoreFormSection(s);
  // The requirement read from its section without the window, as the tank estimate reads it.
  SnapshotReader quality = sections.ReadSection(Section::WaterQual);
  (void)plz::water::ReadRequiredAverages(quality);
  return 0;
}
