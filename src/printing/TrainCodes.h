#pragma once
#include <cstdint>

#include "printing/PrintJob.h"

namespace plz::printing {

// The bracket notation of the plant's line for report headings, from the layout codes; a code
// without an entry keeps the text it had.
void BuildTrainCodes(PrintJob& job, std::int16_t cationLayout, std::int16_t anionLayout, std::int16_t polishLayout,
                     std::int16_t scavengerPos);

}  // namespace plz::printing
