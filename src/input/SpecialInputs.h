#pragma once
#include "core/InputSections.h"
#include "input/Frm_AsPerchlo.h"
#include "input/Frm_ConDLeaK.h"
#include "input/Frm_CondAnaL.h"
#include "input/Frm_Eplating.h"
#include "shell/WindowContext.h"
#include "water/FeedWaterReading.h"

namespace plz::input {

// The input windows of the processes that do not start from a feed-water analysis, registered
// once with the forms layer.
class SpecialInputs {
 public:
  SpecialInputs(const shell::WindowContext& context, const water::FeedWaterReading& feed);
  SpecialInputs(const SpecialInputs&) = delete;
  SpecialInputs& operator=(const SpecialInputs&) = delete;
  ~SpecialInputs();

  Frm_AsPerchlo& AsPerchlo() const { return asPerchlo_; }
  Frm_CondAnaL& CondAnal() const { return condAnal_; }
  Frm_Eplating& Eplating() const { return eplating_; }
  Frm_EpltLoad& EpltLoad() const { return epltLoad_; }
  Frm_AddSpecie& AddSpecie() const { return addSpecie_; }
  Frm_ConDLeaK& CondenserLeak() const { return condLeak_; }

 private:
  core::InputSections& inputs_;
  Frm_AsPerchlo& asPerchlo_;
  Frm_CondAnaL& condAnal_;
  Frm_EpltLoad& epltLoad_;
  Frm_Eplating& eplating_;
  Frm_AddSpecie& addSpecie_;
  Frm_ConDLeaK& condLeak_;
};

}  // namespace plz::input
