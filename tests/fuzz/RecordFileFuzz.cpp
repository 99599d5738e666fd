#include "FuzzSupport.h"
#include "core/RecordFile.h"

// Record files of every length the program uses, read record by record past their end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using plz::core::RecordFile;
  const auto path = plz::fuzz::AsFile("records", plz::fuzz::Bytes(data, size));
  for (const int length : {2, 8, 40, 42, 46, 61}) {
    const RecordFile file(path, length);
    const int count = file.RecordCount();
    for (int r = 1; r <= count + 1; ++r) {
      (void)file.ReadInt16(r);
      (void)file.ReadText(r, length);
      if (length >= 8) {
        (void)file.ReadDouble(r);
        (void)file.ReadSingle(r, 4);
      }
    }
  }
  return 0;
}
