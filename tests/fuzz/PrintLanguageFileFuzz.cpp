#include "FuzzSupport.h"
#include "printing/LanguageSource.h"
#include "printing/PrintJob.h"
#include "printing/PrintLanguageFile.h"

// A print-language file: its sections sought in the order of the reports, every label read, and
// the same bytes taken as the commented source of one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = plz::fuzz::Bytes(data, size);
  plz::printing::PrintJob job;
  plz::printing::PrintLanguageFile file;
  if (file.OpenBytes(bytes)) {
    for (const char* marker : {"!!PLATING", "!!DESIGN PARAM", "!!MIXBED", "!!PRINT FORM", "!!PRINT RETROFIT FORM"}) {
      try {
        file.Seek(job.LineBuffer, marker);
        for (int i = 0; i < 80; ++i) file.ReadLabel(job.LineBuffer);
      } catch (const std::exception&) {
      }
    }
  }
  if (plz::printing::LabelText(job.LineBuffer).size() > 4 * 55) __builtin_trap();
  try {
    (void)plz::printing::EncodeLanguageSource(bytes);
  } catch (const std::exception&) {
  }
  return 0;
}
