// The rules of the system, inert-layer, vessel, polishing and scavenger choices of the layout
// window: a combination that is not admitted is replaced by the nearest admitted one.
#include <algorithm>

#include "core/Codes.h"
#include "core/Msg.h"
#include "input/FormHelpers.h"
#include "input/Frm_ChoiceLaYout.h"

namespace plz::input {

namespace {

// The inert layers a system admits (a bit per position), and the one chosen when another is
// selected.
struct InertRule {
  unsigned Admitted;
  int Chosen;
};

// The position must not be negative, as a shift by -1 is undefined; InertRules tests for an empty
// selection first.
constexpr unsigned Bit(int inert) { return 1u << inert; }

// In each rule the chosen layer is also an admitted one, so a replacement passes the same test
// when the rules run again. A new rule has to keep this.
InertRule InertRuleFor(int system) {
  switch (system) {
    case Sys::Strativ: return {Bit(Inert::In8), Inert::In8};
    case Sys::PackedBed: return {Bit(Inert::None) | Bit(Inert::In7), Inert::In7};
    case Sys::AirBlock: return {Bit(Inert::IxLayer) | Bit(Inert::In8), Inert::In8};
    case Sys::WaterBlock: return {Bit(Inert::IxLayer), Inert::IxLayer};
    case Sys::Ufd: return {Bit(Inert::None) | Bit(Inert::In8), Inert::In8};
    default: return {Bit(Inert::None), Inert::None};  // co-current, working mixed bed
  }
}

}  // namespace

void Frm_ChoiceLaYout::LstSysCat_Click() { SystemClick(true); }
void Frm_ChoiceLaYout::LstSysAn_Click() { SystemClick(false); }

// Shared by both system lists. Selecting an entry runs that list's click rules, so a correction in
// here can re-enter this method for the same or the other side before the next line runs. The
// later steps therefore read the lists afresh instead of keeping an index from the start.
void Frm_ChoiceLaYout::SystemClick(bool cation) {
  const int process = state_.RunState.ProcessCode;
  const int designType = state_.RunState.DesignType;
  ui::ListBox& own = cation ? LstSysCat : LstSysAn;
  ui::ListBox& other = cation ? LstSysAn : LstSysCat;
  ui::ListBox& inert = cation ? LstInCat : LstInAn;

  HideDefaultBulb();
  DisableCalculateSame();

  // The cation list refuses a working mixed bed for more processes than the anion list; nitrate
  // removal is refused on the anion side only. The replacement is co-current, which the retrofit
  // rule further down turns into Strativ.
  const bool refused = cation
                           ? OneOf(process, {core::process::Softening, core::process::DealkalisationWac,
                                             core::process::DealkalisationSba, core::process::DealkalisationSoftening,
                                             core::process::SofteningWac, core::process::BrackishSoftening,
                                             core::process::PlatingRinse, core::process::PlatingRinse2})
                           : OneOf(process, {core::process::DealkalisationSba, core::process::NitrateRemoval});
  if (Is(own, Sys::WorkingMb) && refused) Select(own, Sys::CoCurrent);

  if (!Is(own, Sys::WorkingMb)) {
    // A working mixed bed takes up both sides. When one side leaves it, the other is cleared to -1
    // and has to be chosen again, since Continue treats a missing system as incomplete where the
    // process needs that side.
    if (Is(other, Sys::WorkingMb)) other.SetListIndex(-1);
    LstVesCat.SetVisible(true);
    LstVesAn.SetVisible(true);
    Label13.SetVisible(false);
    Check1.SetVisible(false);
    Option4(Scav::BehindWac).SetEnabled(true);
  } else if (state_.RunState.CustomVesselMode != core::custom_vessels::None) {
    // Custom vessels do not go with a working mixed bed, so both sides fall back to packed bed
    // together.
    Select(LstSysCat, Sys::PackedBed);
    Select(LstSysAn, Sys::PackedBed);
  } else {
    if (cation) {
      // The single vessel first: a scavenger behind a WAC then moves to the front silently,
      // before the anion side looks at it.
      Select(LstVesCat, CatVes::Sac);
      Select(LstSysAn, Sys::WorkingMb);
      Select(LstVesAn, AnVes::Sba);
      LstVesCat.SetVisible(false);
      LstVesAn.SetVisible(false);
      Label13.SetVisible(true);
      Check1.SetVisible(true);
      Check1.SetEnabled(designType == core::design_type::NewPlant);
    } else {
      // The cation list's own click then chooses the SAC and SBA vessels and hides the vessel
      // lists, so this side does not repeat it.
      Select(LstSysCat, Sys::WorkingMb);
      if (designType == core::design_type::NewPlant) Check1.SetVisible(true);
    }
    // The mixed bed leaves no separate WAC vessel to stand behind. The scavenger is moved before
    // its option is disabled, so a disabled position does not stay selected.
    if (Scavenger() == Scav::BehindWac) SetScavenger(Scav::Front);
    Option4(Scav::BehindWac).SetEnabled(false);
  }

  // This sets the usual layer of a newly clicked system even if the present one is admitted: a
  // packed bed goes to In7 although None is allowed. The block systems have no case, so InertRules
  // keeps or replaces their layer.
  switch (own.ListIndex()) {
    case Sys::Strativ:
    case Sys::Ufd: Select(inert, Inert::In8); break;
    case Sys::PackedBed: Select(inert, Inert::In7); break;
    case Sys::CoCurrent: Select(inert, Inert::None); break;
    default: break;
  }

  // The nested click for Strativ also sets its inert layer, replacing the one just chosen for the
  // refused system. For example, a working mixed bed in a softening retrofit becomes co-current
  // and then Strativ with In8.
  if (designType == core::design_type::Retrofit &&
      OneOf(own.ListIndex(), {Sys::AirBlock, Sys::WaterBlock, Sys::CoCurrent, Sys::WorkingMb})) {
    Select(own, Sys::Strativ);
  }

  FillWeakSystemList(cation);
  InertRules(cation);
  inert.SetEnabled(true);
  (cation ? LstVesCat : LstVesAn).SetEnabled(true);
}

// Keeps an admitted layer and replaces others, including an empty selection. Under a packed bed,
// None stays while In8 becomes In7. Without a system there is no rule to apply, and the layer is
// left alone.
void Frm_ChoiceLaYout::InertRules(bool cation) {
  const ui::ListBox& system = cation ? LstSysCat : LstSysAn;
  ui::ListBox& inert = cation ? LstInCat : LstInAn;
  if (system.ListIndex() < 0) return;
  const InertRule rule = InertRuleFor(system.ListIndex());
  if (inert.ListIndex() < 0 || (rule.Admitted & Bit(inert.ListIndex())) == 0) Select(inert, rule.Chosen);
}

// The rules run from process to regeneration system, then scavenger, then design type and custom
// vessels. Each correction selects an entry and so runs this click again inside the outer one; the
// following tests read the list again and see the settled layout. The weak-resin list and the
// picture come last for that reason.
void Frm_ChoiceLaYout::LstVesCat_Click() {
  const int process = state_.RunState.ProcessCode;
  bool layeredQuestion = false;

  if (OneOf(process, {core::process::Softening, core::process::PlatingRinse, core::process::PlatingRinse2})) {
    Select(LstVesCat, CatVes::Sac);
  } else if (OneOf(process,
                   {core::process::DealkalisationWac, core::process::SofteningWac, core::process::BrackishSoftening})) {
    Select(LstVesCat, CatVes::Wac);
  } else if (process == core::process::DealkalisationSoftening) {
    // Dealkalisation with softening needs both resins, so only the separate pair and the layered
    // bed are left as chosen.
    if (!Is(LstVesCat, CatVes::WacSac) && !Is(LstVesCat, CatVes::Layered)) Select(LstVesCat, CatVes::WacSac);
  } else if (Is(LstVesCat, CatVes::Wac) || Is(LstVesCat, CatVes::None)) {
    Select(LstVesCat, CatVes::Sac);
  }

  switch (LstSysCat.ListIndex()) {
    case Sys::Strativ:
      if (Is(LstVesCat, CatVes::Layered)) {
        Say(core::Msg::PackedLayeredCationNeedsPlate);
        Select(LstVesCat, CatVes::Plated);
      }
      break;
    case Sys::PackedBed:
      if (Is(LstVesCat, CatVes::Layered)) Select(LstVesCat, CatVes::Plated);
      break;
    case Sys::AirBlock:
    case Sys::WaterBlock:
      if (Is(LstVesCat, CatVes::Plated)) Select(LstVesCat, CatVes::WacSac);
      if (Is(LstVesCat, CatVes::Layered)) layeredQuestion = true;
      break;
    case Sys::CoCurrent:
      // Co-current keeps a layered bed only for dealkalisation with softening; otherwise it
      // becomes two separate vessels.
      if (Is(LstVesCat, CatVes::Layered) && process != core::process::DealkalisationSoftening)
        Select(LstVesCat, CatVes::WacSac);
      if (Is(LstVesCat, CatVes::Plated)) Select(LstVesCat, CatVes::WacSac);
      break;
    case Sys::Ufd:
      if (Is(LstVesCat, CatVes::Layered)) layeredQuestion = true;
      break;
    default: break;
  }

  // Asked once the system rules are through. Declining selects SAC, which the process rules check
  // again: dealkalisation with softening turns it into the WAC and SAC pair.
  if (layeredQuestion && !Ask(core::Msg::LayeredCationNeedsPlate)) Select(LstVesCat, CatVes::Sac);

  // Provisional: FillWacSystemList below hides these again when the system is co-current or a
  // working mixed bed.
  if (Is(LstVesCat, CatVes::WacSac)) {
    LstSysWAC.SetVisible(true);
    Label12(0).SetVisible(true);
    Label12(1).SetVisible(true);
  }

  // A layered or plated bed cannot be combined with a scavenger here: the new bed gives way to a
  // SAC and the scavenger stays, in front. The vessel changes first because Option4_Click clears
  // the scavenger while such a bed is selected.
  const bool layered = Is(LstVesCat, CatVes::Layered) || Is(LstVesCat, CatVes::Plated);
  if (layered && Scavenger() != Scav::None) {
    Say(core::Msg::ScavengerRelocated);
    Select(LstVesCat, CatVes::Sac);
    SetScavenger(Scav::Front);
  } else if (Is(LstVesCat, CatVes::WacSac) && Scavenger() == Scav::Front) {
    Say(core::Msg::ScavengerRelocated);
    SetScavenger(Scav::BehindWac);
  }
  // The position behind the WAC exists only with separate WAC and SAC vessels; any other layout
  // moves the scavenger to the front, without a notice.
  if (Scavenger() == Scav::BehindWac && !Is(LstVesCat, CatVes::WacSac)) SetScavenger(Scav::Front);

  if (state_.RunState.DesignType == core::design_type::Retrofit && Is(LstVesCat, CatVes::Plated))
    Select(LstVesCat, CatVes::WacSac);
  // Custom vessels exclude both combined beds, whereas the retrofit rule above excludes only the
  // plated one.
  if (state_.RunState.CustomVesselMode != core::custom_vessels::None &&
      (Is(LstVesCat, CatVes::Layered) || Is(LstVesCat, CatVes::Plated))) {
    Select(LstVesCat, CatVes::WacSac);
  }

  FillWacSystemList();
  ShowCationVesselPicture();
}

void Frm_ChoiceLaYout::LstVesAn_Click() {
  // A retrofit under Packed Bed or U.F.D hands the layered bed and the plated one back and forth:
  // a layout this click has already gone through is not ruled again, the list keeps the last.
  const int layout = LstVesAn.ListIndex();
  if (std::find(anionRound_.begin(), anionRound_.end(), layout) != anionRound_.end()) return;
  // Only the outermost click empties the list, on whichever path it leaves. Outer is taken before
  // the layout is added below; taken afterwards it would be false each time, and layouts seen once
  // would be skipped in later clicks.
  struct Round {
    std::vector<int>& Seen;
    bool Outer;
    ~Round() {
      if (Outer) Seen.clear();
    }
  } round{anionRound_, anionRound_.empty()};
  anionRound_.push_back(layout);

  const int process = state_.RunState.ProcessCode;
  const int designType = state_.RunState.DesignType;
  HideDefaultBulb();

  if (designType == core::design_type::Retrofit && Is(LstVesAn, AnVes::WbaLayered)) Label12(2).SetCaption("LBA");
  if (OneOf(process, {core::process::DealkalisationSba, core::process::NitrateRemoval})) Select(LstVesAn, AnVes::Sba);

  switch (LstSysAn.ListIndex()) {
    case Sys::PackedBed:
    case Sys::Ufd:
      if (Is(LstVesAn, AnVes::Layered)) Select(LstVesAn, AnVes::Plated);
      break;
    case Sys::AirBlock:
    case Sys::WaterBlock:
      // The block systems take the combined bed without a plate, and a lone WBA becomes an SBA.
      if (Is(LstVesAn, AnVes::Plated)) Select(LstVesAn, AnVes::Layered);
      if (Is(LstVesAn, AnVes::Wba)) Select(LstVesAn, AnVes::Sba);
      break;
    case Sys::CoCurrent:
      if (Is(LstVesAn, AnVes::Layered) || Is(LstVesAn, AnVes::Plated)) Select(LstVesAn, AnVes::WbaSba);
      break;
    default: break;
  }

  if (Is(LstVesAn, AnVes::None)) Select(LstVesAn, AnVes::Sba);

  // The plated bed is only a first substitute, as its nested click fits it to the system: under an
  // air block it goes on to layered, under co-current to separate WBA and SBA.
  if (designType != core::design_type::Retrofit &&
      !OneOf(process, {core::process::DealkalisationSba, core::process::NitrateRemoval}) &&
      Is(LstVesAn, AnVes::WbaLayered)) {
    Say(core::Msg::OptionNotAvailable);
    Select(LstVesAn, AnVes::Plated);
  }
  // In a retrofit under packed bed, layered becomes plated above, and the nested click brings it
  // back to layered here. That third click finds layered already in anionRound_ and returns, so
  // the exchange ends on layered.
  if (designType == core::design_type::Retrofit && Is(LstVesAn, AnVes::Plated)) Select(LstVesAn, AnVes::Layered);
  // Under Strativ the combined beds end as layered; under other systems they are split into
  // separate WBA and SBA vessels.
  if (state_.RunState.CustomVesselMode != core::custom_vessels::None &&
      OneOf(LstVesAn.ListIndex(), {AnVes::Layered, AnVes::Plated, AnVes::WbaLayered})) {
    Select(LstVesAn, Is(LstSysAn, Sys::Strativ) ? AnVes::Layered : AnVes::WbaSba);
  }

  FillWbaSystemList();
  DisableCalculateSame();
  ShowAnionVesselPicture();
}

void Frm_ChoiceLaYout::FillWacSystemList() { FillWeakSystemList(true); }
void Frm_ChoiceLaYout::FillWbaSystemList() { FillWeakSystemList(false); }

// Offers the weak resin's vessel its own system when it stands apart from the strong one: entry 0,
// which the pictures treat as co-current, or the strong resin's system as entry 1. Each call
// selects entry 0 again, so a weak system picked earlier is lost after a system or vessel click.
void Frm_ChoiceLaYout::FillWeakSystemList(bool cation) {
  const ui::ListBox& system = cation ? LstSysCat : LstSysAn;
  ui::ListBox& weak = cation ? LstSysWAC : LstSysWBA;
  ui::Label& sideLabel = Label12(cation ? 0 : 2);
  ui::Label& weakLabel = Label12(cation ? 1 : 3);
  const bool separate =
      cation ? Is(LstVesCat, CatVes::WacSac) : (Is(LstVesAn, AnVes::WbaSba) || Is(LstVesAn, AnVes::WbaLayered));

  // The old copy goes before the early return and before a new one is added, so the list does not
  // grow and a hidden list keeps no outdated system.
  if (weak.ListCount() > 1) weak.RemoveItem(1);
  if (Is(system, Sys::CoCurrent) || Is(system, Sys::WorkingMb) || !separate) {
    sideLabel.SetVisible(false);
    weakLabel.SetVisible(false);
    weak.SetVisible(false);
    return;
  }
  sideLabel.SetVisible(true);
  weakLabel.SetVisible(true);
  weak.SetVisible(true);
  if (system.ListIndex() >= 0) weak.AddItem(system.List(system.ListIndex()));
  Select(weak, 0);
}

void Frm_ChoiceLaYout::LstPolish_Click() {
  if (state_.RunState.ProcessCode == core::process::DiPolishing &&
      OneOf(LstPolish.ListIndex(), {-1, Polish::None, Polish::Wac, Polish::Sac})) {
    Select(LstPolish, Polish::Mb);
  }
  // The nested run of the list's own reset shows the notice only once. A saved line of a lone WBA
  // with its polisher (the stage chosen before the WBA) is read back as it was designed.
  if (Is(LstVesAn, AnVes::Wba) && !quietWba_ && !restoring_) {
    Say(core::Msg::NoPolishingBehindWba);
    quietWba_ = true;
    Select(LstPolish, Polish::None);
    quietWba_ = false;
  }
  if (Is(LstPolish, Polish::Wac) && !Is(LstSysCat, Sys::CoCurrent) && !Is(LstSysCat, Sys::WorkingMb)) {
    Say(core::Msg::WacPolisherNotRecommended);
    Select(LstPolish, Polish::None);
  }

  // An empty selection (-1) counts as no polishing. The stage is read after the corrections above,
  // so the options follow the final entry.
  const int stage = std::max(LstPolish.ListIndex(), 0);
  if (stage == Polish::None) {
    Option1(0).SetEnabled(false);
    Option1(1).SetEnabled(false);
  } else {
    Option1(1).SetValue(true);
    Option1(0).SetEnabled(false);
    Option1(1).SetEnabled(true);
    if (stage == Polish::Mb) Option1(2).SetEnabled(true);
  }
  Option1(2).SetVisible(stage == Polish::Mb || stage == Polish::SacSba);

  // Continue refuses the same pair, as the cation system may still change after this click.
  if (stage != Polish::None && Is(LstSysCat, Sys::WorkingMb)) {
    Say(core::Msg::WorkingMbAndPolishingExclusive);
    Select(LstPolish, Polish::None);
  } else {
    ShowPolishVesselPicture();
  }
}

// Here the earlier choice wins, as in LstVesCat_Click: with a layered or plated bed already
// selected, the bed stays and the new scavenger is dropped.
void Frm_ChoiceLaYout::Option4_Click() {
  const int position = Scavenger();
  if (position == Scav::None || position < 0) return;
  ShowScavengerPicture();
  if (Is(LstVesCat, CatVes::Layered) || Is(LstVesCat, CatVes::Plated)) {
    if (position == Scav::Front) Say(core::Msg::ScavengerRelocated);
    SetScavenger(Scav::None);
  } else if (position == Scav::Front && Is(LstVesCat, CatVes::WacSac)) {
    Say(core::Msg::ScavengerRelocated);
    SetScavenger(Scav::BehindWac);
  } else if (position == Scav::BehindWac && Is(LstVesCat, CatVes::Sac)) {
    SetScavenger(Scav::Front);
  }
}

}  // namespace plz::input
