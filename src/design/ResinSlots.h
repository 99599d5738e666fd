#pragma once
// The six resin model slots of a design. Each slot is empty or holds one model object of a cation
// family (SAC, softening, WAC, cation polisher) or of an anion family (SBA, nitrate-selective,
// WBA, boron-selective, scavenger, the mixed beds). The designs reach a model through the family
// they need; a slot of another family, or an empty one, is a calculation error as a call of a
// missing member would be.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/CalcError.h"
#include "resins/AnionResinModel.h"
#include "resins/CationResinModel.h"

namespace plz::design {

class ResinSlot {
 public:
  ResinSlot() = default;
  explicit ResinSlot(std::unique_ptr<resins::CationResinModel> model) : cation_(std::move(model)) {}
  explicit ResinSlot(std::unique_ptr<resins::AnionResinModel> model) : anion_(std::move(model)) {}
  ResinSlot(ResinSlot&& other) noexcept : cation_(std::move(other.cation_)), anion_(std::move(other.anion_)) {
    other.ForgetCast();
  }
  ResinSlot& operator=(ResinSlot&& other) noexcept {
    cation_ = std::move(other.cation_);
    anion_ = std::move(other.anion_);
    ForgetCast();
    other.ForgetCast();
    return *this;
  }
  ResinSlot(const ResinSlot&) = delete;
  ResinSlot& operator=(const ResinSlot&) = delete;

  bool Empty() const { return !cation_ && !anion_; }
  // The class name of the model held ("OrvK1CFR"); empty when the slot is empty.
  std::string_view ClassName() const {
    if (cation_) return cation_->ClassName();
    if (anion_) return anion_->ClassName();
    return {};
  }
  void Release() {
    cation_.reset();
    anion_.reset();
    ForgetCast();
  }

  // The model as its base; nullptr when the slot is empty or holds a model of the other side.
  resins::CationResinModel* Cation() const { return cation_.get(); }
  resins::AnionResinModel* Anion() const { return anion_.get(); }

  // The model as one family interface; nullptr when the slot is empty or holds another family.
  // The last cast is kept until the slot changes: a design asks the same slot for the same family
  // many times a pass.
  template <class Family>
  Family* As() const {
    if (castFamily_ == &kFamilyKey<Family>) return static_cast<Family*>(cast_);
    Family* model = nullptr;
    if constexpr (std::is_base_of_v<resins::CationResinModel, Family>) {
      model = dynamic_cast<Family*>(cation_.get());
    } else {
      static_assert(std::is_base_of_v<resins::AnionResinModel, Family>, "not a resin model family");
      model = dynamic_cast<Family*>(anion_.get());
    }
    castFamily_ = &kFamilyKey<Family>;
    cast_ = model;
    return model;
  }

  // The same, raising the calculation error when the slot is empty or of another family.
  template <class Family>
  Family& Get() const {
    if (Empty()) throw core::CalcError("Object variable not set: the resin slot is empty");
    Family* model = As<Family>();
    if (model == nullptr) {
      throw core::CalcError("Object doesn't support this property or method: " + std::string(ClassName()));
    }
    return *model;
  }

 private:
  // One address for each family, naming the family of the kept cast.
  template <class Family>
  static constexpr char kFamilyKey = 0;
  void ForgetCast() const {
    castFamily_ = nullptr;
    cast_ = nullptr;
  }

  std::unique_ptr<resins::CationResinModel> cation_;
  std::unique_ptr<resins::AnionResinModel> anion_;
  mutable const char* castFamily_ = nullptr;
  mutable void* cast_ = nullptr;
};

// The slots of the application object. The models keep a way back to the SAC slot, so the
// slots never move.
struct ResinSlots {
  ResinSlots() = default;
  ResinSlots(const ResinSlots&) = delete;
  ResinSlots& operator=(const ResinSlots&) = delete;

  ResinSlot Wba;        // WBA model, or the boron model
  ResinSlot Wac;        // WAC model
  ResinSlot Sba;        // SBA or nitrate model; the anion half of a mixed bed
  ResinSlot Sac;        // SAC or softening model; the cation half of a mixed bed
  ResinSlot Polishing;  // mixed-bed, ready-to-use, cation-polisher or UPW mixed-bed model
  ResinSlot Scavenger;  // organic scavenger model

  // What the models read beyond the design state, the stores and the SAC slot: the capacity
  // records of the designs and the feed-water window. The owner sets them once; every model
  // created into these slots gets them (their state, stores and SAC-slot fields are not used).
  resins::ResinEnv Hooks;

  void ReleaseAll() {
    Wac.Release();
    Sac.Release();
    Wba.Release();
    Sba.Release();
    Polishing.Release();
    Scavenger.Release();
  }
};

}  // namespace plz::design
