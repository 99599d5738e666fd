#include "printing/TrainCodes.h"

namespace plz::printing {

void BuildTrainCodes(PrintJob& job, std::int16_t cationLayout, std::int16_t anionLayout, std::int16_t polishLayout,
                     std::int16_t scavengerPos) {
  switch (cationLayout) {
    case 1: job.CationTrainCode = "[WAC]"; break;
    case 2: job.CationTrainCode = "[SAC]"; break;
    case 3: job.CationTrainCode = scavengerPos == 2 ? "[WAC]-[Scavenger]-[SAC]" : "[WAC]-[SAC]"; break;
    case 4: job.CationTrainCode = "[WAC SAC]"; break;
    case 5: job.CationTrainCode = "[WAC|SAC]"; break;
    default: break;
  }
  switch (anionLayout) {
    case 1:
    case 7: job.AnionTrainCode = "[WBA]"; break;
    case 2: job.AnionTrainCode = "[SBA]"; break;
    case 3: job.AnionTrainCode = "[WBA]-[SBA]"; break;
    case 4: job.AnionTrainCode = "[WBA SBA]"; break;
    case 5: job.AnionTrainCode = "[WBA|SBA]"; break;
    default: break;
  }
  switch (polishLayout) {
    case 1:
    case 6: job.PolishTrainCode = "[MB]"; break;
    case 2:
    case 5: job.PolishTrainCode = "[SAC]-[SBA]"; break;
    case 3: job.PolishTrainCode = "[WAC]"; break;
    case 4: job.PolishTrainCode = "[SAC]"; break;
    case 7: job.PolishTrainCode = "[SAC]-[MB]"; break;
    case 8: job.PolishTrainCode = "[SAC]-[SBA]-[SAC]"; break;
    default: break;
  }
}

}  // namespace plz::printing
