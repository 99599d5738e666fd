/*
 * Writes up to three bracket texts into the print job, for the cation, anion and polishing
 * layouts. The three switches do not depend on each other, so one call may replace one text and
 * leave the other two as they were.
 */
#include "printing/TrainCodes.h"

#include "core/Codes.h"

namespace plz::printing {

// A hyphen joins separate columns in flow order, a space marks the layered pair and a bar the pair
// with a plate.
void BuildTrainCodes(PrintJob& job, std::int16_t cationLayout, std::int16_t anionLayout, std::int16_t polishLayout,
                     std::int16_t scavengerPos) {
  switch (cationLayout) {
    case core::cation_layout::Wac: job.CationTrainCode = "[WAC]"; break;
    case core::cation_layout::Sac: job.CationTrainCode = "[SAC]"; break;
    case core::cation_layout::WacSac:
      // WacSac is the one layout that looks at scavengerPos: 2 puts the scavenger between the
      // columns, while another value gives the plain pair.
      job.CationTrainCode = scavengerPos == 2 ? "[WAC]-[Scavenger]-[SAC]" : "[WAC]-[SAC]";
      break;
    case core::cation_layout::WacSacLayered: job.CationTrainCode = "[WAC SAC]"; break;
    case core::cation_layout::WacSacPlate: job.CationTrainCode = "[WAC|SAC]"; break;
    default: break;
  }
  switch (anionLayout) {
    // The text names the WBA alone; a polisher behind it can show only through PolishTrainCode.
    case core::anion_layout::Wba:
    case core::anion_layout::WbaThenPolisher: job.AnionTrainCode = "[WBA]"; break;
    case core::anion_layout::Sba: job.AnionTrainCode = "[SBA]"; break;
    case core::anion_layout::WbaSba: job.AnionTrainCode = "[WBA]-[SBA]"; break;
    case core::anion_layout::WbaSbaLayered: job.AnionTrainCode = "[WBA SBA]"; break;
    case core::anion_layout::WbaSbaPlate: job.AnionTrainCode = "[WBA|SBA]"; break;
    default: break;
  }
  switch (polishLayout) {
    case core::polish_layout::MixedBed:
    case core::polish_layout::MixedBedAfterWba: job.PolishTrainCode = "[MB]"; break;
    case core::polish_layout::SacSba:
    case core::polish_layout::SacSbaAfterWba: job.PolishTrainCode = "[SAC]-[SBA]"; break;
    case core::polish_layout::Wac: job.PolishTrainCode = "[WAC]"; break;
    case core::polish_layout::Sac: job.PolishTrainCode = "[SAC]"; break;
    case core::polish_layout::SacMixedBed: job.PolishTrainCode = "[SAC]-[MB]"; break;
    case core::polish_layout::SacSbaSac: job.PolishTrainCode = "[SAC]-[SBA]-[SAC]"; break;
    default: break;
  }
}

}  // namespace plz::printing
