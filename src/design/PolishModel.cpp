/*
 * Lets the polishing design use one set of names for whichever resin model sits in the slot. The
 * constructor resolves the slot once into four typed pointers, and each accessor tests those of
 * the families listed in its body. The f_ members pass their arguments on and return a number; the
 * others return a reference to a field inside the model itself, so whatever is written through
 * them stays there after this object is gone. When none of the listed pointers is set, Missing
 * ends the call with a CalcError. A calculation and the field of like name may list different
 * families, so one can work where the other raises.
 */
#include "design/PolishModel.h"

#include <string>

#include "core/CalcError.h"

namespace plz::design {

// The slot is held by reference and must outlive this object. The pointers are taken only here, so
// a slot refilled later is not noticed; build a new PolishModel after changing the resin.
PolishModel::PolishModel(const ResinSlot& slot) : slot_(slot) {
  mb_ = slot.As<resins::MixedBedResinModel>();
  ready_ = slot.As<resins::ReadyMixedBedResinModel>();
  upw_ = slot.As<resins::UpwMixedBedResinModel>();
  cation_ = slot.As<resins::PolishCationResinModel>();
}

// The empty slot is tested first, so that it gets its own message and the class name is asked only
// of a filled slot. A filled slot names class and member, ending for example in ".f_Swelling". As
// this never returns, accessors can end with it and need no dummy result.
void PolishModel::Missing(const char* member) const {
  if (slot_.Empty()) throw core::CalcError("Object variable not set: the resin slot is empty");
  throw core::CalcError(std::string("Object doesn't support this property or method: ") +
                        std::string(slot_.ClassName()) + "." + member);
}

// Each member asks the families that have it, in turn; none of them raises the missing member.
#define PLZ_ASK(family, expr) \
  if (family##_ != nullptr) return family##_->expr;

double PolishModel::f_PropSACpolish() const {
  PLZ_ASK(mb, f_PropSACpolish())
  PLZ_ASK(ready, f_PropSACpolish())
  Missing("f_PropSACpolish");
}
double PolishModel::f_BvHmax() const {
  PLZ_ASK(mb, f_BvHmax())
  PLZ_ASK(ready, f_BvHmax())
  PLZ_ASK(upw, f_BvHmax())
  Missing("f_BvHmax");
}
// The cation polisher answers here but not in the Bvh_PoLish field below, so for that family the
// figure has to be taken from the return value.
double PolishModel::f_Bvh_PoLish() const {
  PLZ_ASK(mb, f_Bvh_PoLish())
  PLZ_ASK(ready, f_Bvh_PoLish())
  PLZ_ASK(upw, f_Bvh_PoLish())
  PLZ_ASK(cation, f_Bvh_PoLish())
  Missing("f_Bvh_PoLish");
}
double PolishModel::f_MaxOrgSBAMB() const {
  PLZ_ASK(mb, f_MaxOrgSBAMB())
  PLZ_ASK(ready, f_MaxOrgSBAMB())
  Missing("f_MaxOrgSBAMB");
}
double PolishModel::f_OrgEffic(double temp) const {
  PLZ_ASK(mb, f_OrgEffic(temp))
  PLZ_ASK(ready, f_OrgEffic(temp))
  Missing("f_OrgEffic");
}
// Only the regenerable mixed bed answers; callers must know the family before asking, since the
// other three end in the error.
double PolishModel::f_MinNaOHtoSi(double temp) const {
  PLZ_ASK(mb, f_MinNaOHtoSi(temp))
  Missing("f_MinNaOHtoSi");
}
double PolishModel::f_CapSBAtoSI(double temp, double silica) const {
  PLZ_ASK(mb, f_CapSBAtoSI(temp, silica))
  PLZ_ASK(ready, f_CapSBAtoSI(temp, silica))
  PLZ_ASK(upw, f_CapSBAtoSI(temp, silica))
  Missing("f_CapSBAtoSI");
}
// The ready-to-use bed has no answer here, although the RegLevSAC_PoLish field below does accept
// it. The cation polisher is the reverse: calculation yes, field no.
double PolishModel::f_RegLevSAC_PoLish() const {
  PLZ_ASK(mb, f_RegLevSAC_PoLish())
  PLZ_ASK(cation, f_RegLevSAC_PoLish())
  Missing("f_RegLevSAC_PoLish");
}
double PolishModel::f_RegLevSBA_PoLish() const {
  PLZ_ASK(mb, f_RegLevSBA_PoLish())
  Missing("f_RegLevSBA_PoLish");
}
double PolishModel::f_BaseCapSAC(double level) const {
  PLZ_ASK(mb, f_BaseCapSAC(level))
  PLZ_ASK(ready, f_BaseCapSAC(level))
  Missing("f_BaseCapSAC");
}
double PolishModel::f_BaseCapSBA(double level) const {
  PLZ_ASK(mb, f_BaseCapSBA(level))
  PLZ_ASK(ready, f_BaseCapSBA(level))
  Missing("f_BaseCapSBA");
}
double PolishModel::f_CapSACinLeak() const {
  PLZ_ASK(mb, f_CapSACinLeak())
  Missing("f_CapSACinLeak");
}
double PolishModel::f_SwellingSAC() const {
  PLZ_ASK(mb, f_SwellingSAC())
  PLZ_ASK(ready, f_SwellingSAC())
  Missing("f_SwellingSAC");
}
double PolishModel::f_SwellingSBA() const {
  PLZ_ASK(mb, f_SwellingSBA())
  PLZ_ASK(ready, f_SwellingSBA())
  Missing("f_SwellingSBA");
}
// Swelling of the single resin of a cation polisher. The mixed beds answer through f_SwellingSAC
// and f_SwellingSBA instead, one figure per resin.
double PolishModel::f_Swelling() const {
  PLZ_ASK(cation, f_Swelling())
  Missing("f_Swelling");
}
// Answered by all four families, so this call fails only on an empty slot or on a model outside
// them.
double PolishModel::f_DpMB(double velocity) const {
  PLZ_ASK(mb, f_DpMB(velocity))
  PLZ_ASK(ready, f_DpMB(velocity))
  PLZ_ASK(upw, f_DpMB(velocity))
  PLZ_ASK(cation, f_DpMB(velocity))
  Missing("f_DpMB");
}
double PolishModel::f_DpSAC(double velocity) const {
  PLZ_ASK(mb, f_DpSAC(velocity))
  Missing("f_DpSAC");
}
double PolishModel::f_DpSBA(double velocity) const {
  PLZ_ASK(mb, f_DpSBA(velocity))
  Missing("f_DpSBA");
}
double PolishModel::f_MaxDpMB() const {
  PLZ_ASK(mb, f_MaxDpMB())
  PLZ_ASK(ready, f_MaxDpMB())
  PLZ_ASK(upw, f_MaxDpMB())
  PLZ_ASK(cation, f_MaxDpMB())
  Missing("f_MaxDpMB");
}
// This and f_VelHOH, f_Displct and f_Rinse are shared by the regenerable mixed bed and the cation
// polisher, which lets one regeneration routine serve both.
double PolishModel::f_BackWashMB() const {
  PLZ_ASK(mb, f_BackWashMB())
  PLZ_ASK(cation, f_BackWashMB())
  Missing("f_BackWashMB");
}
double PolishModel::f_BackWashSAC() const {
  PLZ_ASK(mb, f_BackWashSAC())
  Missing("f_BackWashSAC");
}
double PolishModel::f_BackWashSBA() const {
  PLZ_ASK(mb, f_BackWashSBA())
  Missing("f_BackWashSBA");
}
double PolishModel::f_VelHOH() const {
  PLZ_ASK(mb, f_VelHOH())
  PLZ_ASK(cation, f_VelHOH())
  Missing("f_VelHOH");
}
double PolishModel::f_Displct() const {
  PLZ_ASK(mb, f_Displct())
  PLZ_ASK(cation, f_Displct())
  Missing("f_Displct");
}
double PolishModel::f_Rinse() const {
  PLZ_ASK(mb, f_Rinse())
  PLZ_ASK(cation, f_Rinse())
  Missing("f_Rinse");
}
double PolishModel::f_Cap_PoLish() const {
  PLZ_ASK(cation, f_Cap_PoLish())
  Missing("f_Cap_PoLish");
}

#undef PLZ_ASK
// Same search as for the calculations, but the return binds to the model's own member. The
// accessors are const because the pointers do not change; the model they point to can still be
// written.
#define PLZ_FIELD(family, name) \
  if (family##_ != nullptr) return family##_->name;

double& PolishModel::CapSBAtoSI() const {
  PLZ_FIELD(mb, CapSBAtoSI)
  PLZ_FIELD(ready, CapSBAtoSI)
  Missing("CapSBAtoSI");
}
double& PolishModel::BaseCapSAC() const {
  PLZ_FIELD(mb, BaseCapSAC)
  PLZ_FIELD(ready, BaseCapSAC)
  Missing("BaseCapSAC");
}
double& PolishModel::BaseCapSBA() const {
  PLZ_FIELD(mb, BaseCapSBA)
  PLZ_FIELD(ready, BaseCapSBA)
  Missing("BaseCapSBA");
}
double& PolishModel::CapSACinLeak() const {
  PLZ_FIELD(mb, CapSACinLeak)
  Missing("CapSACinLeak");
}
double& PolishModel::MaxOrgSBAMB() const {
  PLZ_FIELD(mb, MaxOrgSBAMB)
  PLZ_FIELD(ready, MaxOrgSBAMB)
  Missing("MaxOrgSBAMB");
}
double& PolishModel::MinNaOHtoSi() const {
  PLZ_FIELD(mb, MinNaOHtoSi)
  Missing("MinNaOHtoSi");
}
double& PolishModel::SwellingSAC() const {
  PLZ_FIELD(mb, SwellingSAC)
  PLZ_FIELD(ready, SwellingSAC)
  Missing("SwellingSAC");
}
double& PolishModel::SwellingSBA() const {
  PLZ_FIELD(mb, SwellingSBA)
  PLZ_FIELD(ready, SwellingSBA)
  Missing("SwellingSBA");
}
// Spelled with a capital G, and separate from SwellingSAC and SwellingSBA: it exists for the
// cation polisher alone.
double& PolishModel::SwellinG() const {
  PLZ_FIELD(cation, SwellinG)
  Missing("SwellinG");
}
double& PolishModel::DpMB() const {
  PLZ_FIELD(mb, DpMB)
  PLZ_FIELD(ready, DpMB)
  PLZ_FIELD(upw, DpMB)
  PLZ_FIELD(cation, DpMB)
  Missing("DpMB");
}
double& PolishModel::MaxDpMB() const {
  PLZ_FIELD(mb, MaxDpMB)
  PLZ_FIELD(ready, MaxDpMB)
  PLZ_FIELD(upw, MaxDpMB)
  PLZ_FIELD(cation, MaxDpMB)
  Missing("MaxDpMB");
}
double& PolishModel::DpSAC() const {
  PLZ_FIELD(mb, DpSAC)
  Missing("DpSAC");
}
double& PolishModel::DpSBA() const {
  PLZ_FIELD(mb, DpSBA)
  Missing("DpSBA");
}
double& PolishModel::Bvh_PoLish() const {
  PLZ_FIELD(mb, Bvh_PoLish)
  PLZ_FIELD(ready, Bvh_PoLish)
  PLZ_FIELD(upw, Bvh_PoLish)
  Missing("Bvh_PoLish");
}
// Assigning here does not run f_RegLevSAC_PoLish; a caller that wants the field up to date stores
// the result itself, as the regeneration of the separate SAC and SBA pair does.
double& PolishModel::RegLevSAC_PoLish() const {
  PLZ_FIELD(mb, RegLevSAC_PoLish)
  PLZ_FIELD(ready, RegLevSAC_PoLish)
  Missing("RegLevSAC_PoLish");
}
double& PolishModel::RegLevSBA_PoLish() const {
  PLZ_FIELD(mb, RegLevSBA_PoLish)
  PLZ_FIELD(ready, RegLevSBA_PoLish)
  Missing("RegLevSBA_PoLish");
}

#undef PLZ_FIELD

}  // namespace plz::design
