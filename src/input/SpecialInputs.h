#pragma once
#include "core/InputSections.h"
#include "input/Frm_AsPerchlo.h"
#include "input/Frm_CondAnaL.h"
#include "shell/WindowContext.h"

namespace plz::input {

// The input windows of the processes that do not start from a feed-water analysis, registered
// once with the forms layer.
class SpecialInputs {
 public:
  explicit SpecialInputs(const shell::WindowContext& context);
  SpecialInputs(const SpecialInputs&) = delete;
  SpecialInputs& operator=(const SpecialInputs&) = delete;
  ~SpecialInputs();

  Frm_AsPerchlo& AsPerchlo() const { return asPerchlo_; }
  Frm_CondAnaL& CondAnal() const { return condAnal_; }

 private:
  core::InputSections& inputs_;
  Frm_AsPerchlo& asPerchlo_;
  Frm_CondAnaL& condAnal_;
};

}  // namespace plz::input
