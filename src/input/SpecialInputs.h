#pragma once
#include "input/Frm_AsPerchlo.h"
#include "shell/WindowContext.h"

namespace plz::input {

// The input windows of the processes that do not start from a feed-water analysis, registered
// once with the forms layer.
class SpecialInputs {
 public:
  explicit SpecialInputs(const shell::WindowContext& context);
  SpecialInputs(const SpecialInputs&) = delete;
  SpecialInputs& operator=(const SpecialInputs&) = delete;

  Frm_AsPerchlo& AsPerchlo() const { return asPerchlo_; }

 private:
  Frm_AsPerchlo& asPerchlo_;
};

}  // namespace plz::input
