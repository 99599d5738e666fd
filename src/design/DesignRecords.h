#pragma once
#include "design/AnionTrainDesign.h"
#include "design/CationTrainDesign.h"
#include "design/DealkSbaDesign.h"
#include "design/NeutralBalance.h"
#include "design/NitrateDesign.h"
#include "design/PolishDesign.h"
#include "design/RegenDesign.h"
#include "design/ResinVolumesRvp.h"
#include "design/SacDesign.h"
#include "design/SbaDesign.h"
#include "design/ScanLog.h"
#include "design/ScavengerDesign.h"
#include "design/SoftSacDesign.h"
#include "design/WacDesign.h"
#include "design/WbaDesign.h"

namespace plz::design {

// The existing-plant twins have the same fields as the new-plant records.
struct SacRvp : SacDesign {
  double Throughput = 0;  // gross throughput per run of the existing SAC
};
struct SoftSacRvp : SoftSacDesign {
  double Throughput = 0;  // gross throughput per run of the existing softener
};
struct WacRvp : WacDesign {
  double Throughput = 0;  // gross throughput per run of the existing WAC
};
struct CationTrainRvp : CationTrainDesign {
  double Throughput = 0;  // gross throughput per run of the existing WAC+SAC train
};
struct SbaRvp : SbaDesign {};
struct WbaRvp : WbaDesign {};
struct AnionTrainRvp : AnionTrainDesign {
  double ResinLoading = 0;  // anion load per volume of train resin
};
struct NitrateRvp : NitrateDesign {
  double Throughput = 0;  // gross throughput per run of the existing column
};
struct DealkSbaRvp : DealkSbaDesign {
  double Throughput = 0;  // gross throughput per run of the existing column
};
struct ScavengerRvp : ScavengerDesign {};
struct PolishRvp : PolishDesign {};
struct RegenRvp : RegenDesign {
  // The balancing of the run lengths: the cation or the anion side was made to run longer.
  core::Flag CationRunLonger = core::FlagFalse;
  core::Flag AnionRunLonger = core::FlagFalse;
};

// Every unit design record of the program, owned by the application object beside the design
// state and the resin slots.
struct DesignRecords {
  design::SacDesign SacDesign;
  design::SoftSacDesign SoftSacDesign;
  design::WacDesign WacDesign;
  design::CationTrainDesign CationTrainDesign;
  design::SbaDesign SbaDesign;
  design::WbaDesign WbaDesign;
  design::AnionTrainDesign AnionTrainDesign;
  design::NitrateDesign NitrateDesign;
  design::DealkSbaDesign DealkSbaDesign;
  design::ScavengerDesign ScavengerDesign;
  design::PolishDesign PolishDesign;
  design::RegenDesign RegenDesign;
  design::NeutralBalance NeutralBalance;
  // The one handle of the duo-bed optimisation logs.
  design::OptimisationLogFile OptimisationLog;

  design::SacRvp SacRvp;
  design::SoftSacRvp SoftSacRvp;
  design::WacRvp WacRvp;
  design::CationTrainRvp CationTrainRvp;
  design::SbaRvp SbaRvp;
  design::WbaRvp WbaRvp;
  design::AnionTrainRvp AnionTrainRvp;
  design::NitrateRvp NitrateRvp;
  design::DealkSbaRvp DealkSbaRvp;
  design::ScavengerRvp ScavengerRvp;
  design::PolishRvp PolishRvp;
  design::RegenRvp RegenRvp;
  design::ResinVolumesRvp ResinVolumesRvp;
};

}  // namespace plz::design
