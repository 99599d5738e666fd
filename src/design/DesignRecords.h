/*
 * Gathers the unit design records in one object, which the design context passes by reference to
 * every step. The records outlive a single run, so whatever must not carry over has to be reset
 * explicitly, as the dispatcher does with several flags before the unit designs.
 */
#pragma once
#include "design/AnionTrainDesign.h"
#include "design/CationTrainDesign.h"
#include "design/DealkSbaDesign.h"
#include "design/ExistingPlantRecords.h"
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

// Every unit design record of the program, owned by the application object beside the design
// state and the resin slots.
struct DesignRecords {
  // The namespace prefix is needed because each of these members has the same name as its type;
  // without it the name would change meaning inside the struct.
  design::SacDesign SacDesign;
  design::SoftSacDesign SoftSacDesign;
  design::WacDesign WacDesign;
  design::CationTrainDesign CationTrainDesign;
  design::SbaDesign SbaDesign;
  design::WbaDesign WbaDesign;
  // Its restart flag stops a new-design run: once set, the dispatcher skips the regeneration and
  // the later stages.
  design::AnionTrainDesign AnionTrainDesign;
  design::NitrateDesign NitrateDesign;
  design::DealkSbaDesign DealkSbaDesign;
  design::ScavengerDesign ScavengerDesign;
  design::PolishDesign PolishDesign;
  // The SAC and SBA capacity flags are cleared before the unit designs, so that a capacity
  // rescaled by the last regeneration is evaluated again.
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
  design::SbaWarningAnswers SbaAnswers;
};

}  // namespace plz::design
