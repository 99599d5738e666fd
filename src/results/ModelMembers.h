#pragma once
#include <string>

#include "design/ResinSlots.h"

// The members of the resin models that the result windows read by name, whatever the family
// held in the slot. A member that the model does not have, or an empty slot, raises the
// calculation error, as a late-bound call of a missing member would.
namespace plz::results::model {

std::string GradeResin(const design::ResinSlot& slot);
std::string NameResin(const design::ResinSlot& slot);
// The stored swelling and the model's own swelling figure (f_Swelling).
double SwellinG(const design::ResinSlot& slot);
double Swelling(const design::ResinSlot& slot);
// A mixed bed's component grades and stored swellings.
std::string NameCationMB(const design::ResinSlot& slot);
std::string NameAnionMB(const design::ResinSlot& slot);
double SwellingSAC(const design::ResinSlot& slot);
double SwellingSBA(const design::ResinSlot& slot);
// Leakages as the design left them.
double NaLeak(const design::ResinSlot& slot);   // SAC sodium, ug/l
double LeakTH(const design::ResinSlot& slot);   // softener hardness
double LeakSBA(const design::ResinSlot& slot);  // SBA silica, mg/l (nitrate in nitrate removal)

}  // namespace plz::results::model
