/*
 * Supplies the input windows with commands and hooks, and gathers what the wizard windows hold for
 * the design code. WireInput installs lambdas that run later and read the program's state through
 * app_ on each call, so a change of resin, design or plant type needs no new wiring. The helpers
 * in the unnamed namespace turn resin slots, design records or stored vessel sizes into the plain
 * values those hooks return. ReadProcessChoices works apart from them: it copies the loaded
 * windows into one input record and hands it on with the state, stores and resin slots as targets.
 */
#include <optional>
#include <string>
#include <utility>

#include "app/Program.h"
#include "core/Msg.h"
#include "core/StandardVessels.h"
#include "design/PolishModel.h"
#include "design/ProcessChoices.h"
#include "resins/BoronResinModel.h"
#include "resins/NitrateResinModel.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/ScavengerResinModel.h"
#include "resins/SofteningResinModel.h"
#include "resins/WacResinModel.h"
#include "resins/WbaResinModel.h"
#include "shell/CommandNames.h"
#include "shell/MenuNames.h"

namespace plz::app {
namespace {

// The first family of the slot's model that states the limit; nothing for an empty slot or a
// model of another family.
template <class... Family, class Limit>
std::optional<double> LimitOf(const design::ResinSlot& slot, Limit limit) {
  // The fold over the comma operator tries the families from left to right, and the !found test
  // keeps the first answer. With SacResinModel and SofteningResinModel listed, a slot for which
  // the first As gives null is asked as the second; if that is null too, the result stays empty.
  std::optional<double> found;
  (
      [&] {
        if (const auto* model = slot.As<Family>(); !found && model != nullptr) found = limit(*model);
      }(),
      ...);
  return found;
}

std::optional<double> ResinPressureDropLimit(const design::ResinSlots& slots, input::ResinDpLimit which) {
  using input::ResinDpLimit;
  // Each resin kind looks only in its own slot. The generic lambda is compiled once per listed
  // family, so a family added to a case must offer the same limit method as the others there.
  switch (which) {
    case ResinDpLimit::Wac:
      return LimitOf<resins::WacResinModel>(slots.Wac, [](const auto& m) { return m.f_MaxDpWAC(); });
    case ResinDpLimit::Sac:
      return LimitOf<resins::SacResinModel, resins::SofteningResinModel>(slots.Sac,
                                                                         [](const auto& m) { return m.f_MaxDpSAC(); });
    case ResinDpLimit::Wba:
      return LimitOf<resins::WbaResinModel, resins::BoronResinModel>(slots.Wba,
                                                                     [](const auto& m) { return m.f_MaxDpWBA(); });
    case ResinDpLimit::Sba:
      return LimitOf<resins::SbaResinModel, resins::NitrateResinModel>(slots.Sba,
                                                                       [](const auto& m) { return m.f_MaxDpSBA(); });
    case ResinDpLimit::Scavenger:
      // The scavenger model states its limit through the SBA method, but it is read from the
      // Scavenger slot, not from Sba.
      return LimitOf<resins::ScavengerResinModel>(slots.Scavenger, [](const auto& m) { return m.f_MaxDpSBA(); });
    case ResinDpLimit::MixedBed:
      // The empty slot is answered before a PolishModel is built on it. A CalcError from building
      // the model or from asking its limit also means "no limit"; other exceptions pass through to
      // the caller.
      if (slots.Polishing.Empty()) return std::nullopt;
      try {
        return design::PolishModel(slots.Polishing).f_MaxDpMB();
      } catch (const core::CalcError&) {
        return std::nullopt;
      }
  }
  // Reached only by a value that matches none of the cases, since each of them returns.
  return std::nullopt;
}

// Used for a new plant. Single columns give one vessel diameter; the cation and anion trains give
// one per resin and a common one, and the polishing stage adds its lead, separate and trail
// columns.
input::DesignDiameters DesignDiameters(const design::DesignRecords& r) {
  input::DesignDiameters d;
  d.SacDesign = r.SacDesign.VesselDiameter;
  d.WacDesign = r.WacDesign.VesselDiameter;
  d.SoftSacDesign = r.SoftSacDesign.VesselDiameter;
  d.SbaDesign = r.SbaDesign.VesselDiameter;
  d.WbaDesign = r.WbaDesign.VesselDiameter;
  d.NitrateDesign = r.NitrateDesign.VesselDiameter;
  d.DealkSbaDesign = r.DealkSbaDesign.VesselDiameter;
  d.ScavengerDesign = r.ScavengerDesign.VesselDiameter;
  d.CationTrainSac = r.CationTrainDesign.SacDiameter;
  d.CationTrainWac = r.CationTrainDesign.WacDiameter;
  d.CationTrainCommon = r.CationTrainDesign.CommonVesselDiameter;
  d.AnionTrainWba = r.AnionTrainDesign.WbaDiameter;
  d.AnionTrainSba = r.AnionTrainDesign.SbaDiameter;
  d.AnionTrainCommon = r.AnionTrainDesign.CommonVesselDiameter;
  d.Polish = r.PolishDesign.VesselDiameter;
  d.PolishLeadSac = r.PolishDesign.LeadSacDiameter;
  d.PolishSepSba = r.PolishDesign.SepSbaDiameter;
  d.PolishTrailSac = r.PolishDesign.TrailSacDiameter;
  return d;
}

// An existing plant offers the diameters of its vessels in place.
input::DesignDiameters VesselsInPlace(core::WorkingStores& stores, const core::DesignState& state) {
  // Looks up the size record that belongs to the vessel kind, then reads its value from the
  // stores, so nothing is kept between calls.
  auto diameter = [&](core::VesselKind kind) { return stores.ReadSizeValue(core::RecordsOf(kind).Diameter); };
  input::DesignDiameters d;
  // One vessel in place serves every design that could use it: an SBA diameter of 2.0 fills
  // SbaDesign, AnionTrainSba, DealkSbaDesign and NitrateDesign alike. Fields not assigned in this
  // function, such as PolishLeadSac, keep the value they have after construction.
  d.WacDesign = d.CationTrainWac = diameter(core::VesselKind::Wac);
  d.SacDesign = d.SoftSacDesign = d.CationTrainSac = diameter(core::VesselKind::Sac);
  d.CationTrainCommon = diameter(core::VesselKind::Lbc);
  d.WbaDesign = d.AnionTrainWba = diameter(core::VesselKind::Wba);
  d.SbaDesign = d.AnionTrainSba = d.DealkSbaDesign = d.NitrateDesign = diameter(core::VesselKind::Sba);
  d.AnionTrainCommon = diameter(core::VesselKind::Lba);
  // The working mixed bed as the polishing stage, the scavenger of its own process in the SBA
  // column. Condensate polishing keeps its vessels in records of its own.
  const bool condensate = state.RunState.ProcessCode == core::process::CondensatePolishing;
  if (state.PlantConfig.CationRegenSys == core::regen::WorkingMixedBed && !condensate) {
    d.Polish = stores.ReadSizeValue(core::StoSizVa::MbDiameter);
  }
  // SbaDesign and the fields set with it keep the same diameter, so for this process the column is
  // offered under both uses.
  if (state.RunState.ProcessCode == core::process::OrganicScavenger)
    d.ScavengerDesign = diameter(core::VesselKind::Sba);
  return d;
}

// The braces fill the result by position: cation, mixed bed, anion, each as diameter, area,
// height. The order must follow the declaration of ExternalVesselSizes.
input::ExternalVesselSizes ExternalVessels(const design::PolishDesign& p) {
  return {{p.ExtCationVesselDiameter, p.ExtCationVesselArea, p.ExtCationVesselHeight},
          {p.ExtMbVesselDiameter, p.ExtMbVesselArea, p.ExtMbVesselHeight},
          {p.ExtAnionVesselDiameter, p.ExtAnionVesselArea, p.ExtAnionVesselHeight}};
}

}  // namespace

// Also installed as a hook of the plant, polishing, regeneration, layout and resin windows and of
// the project files, with the step passed on unchanged.
void Program::ReadProcessChoices(design::ChoiceStep step) {
  // Every wizard window that is loaded gives its part; the others read as empty.
  design::ProcessChoiceInput in;
  if (layout_.Window().Loaded()) in.Layout = layout_.Window().Choices();
  if (const input::Frm_ChoiCeReSin& w = resinChoice_.Window(); w.Loaded()) {
    // Turns a single-selection box into a list of items and a list of selected indexes. Three
    // entries with the second chosen give three Items and Selected holding 1; a negative ListIndex
    // leaves Selected empty while the items are still passed.
    auto list = [](const ui::ListBox& box) {
      design::ListChoice choice;
      for (int k = 0; k < box.ListCount(); ++k) choice.Items.push_back(box.List(k));
      if (box.ListIndex() >= 0) choice.Selected.push_back(static_cast<std::int16_t>(box.ListIndex()));
      return choice;
    };
    in.Resin.LstSAC = list(w.LstSAC);
    in.Resin.LstSBA = list(w.LstSBA);
    in.Resin.LstWAC = list(w.LstWAC);
    in.Resin.LstWBA = list(w.LstWBA);
    in.Resin.LstSCAV = list(w.LstSCAV);
    in.Resin.option1_0 = w.option1(0).Value();
    in.Resin.option2_0 = w.option2(0).Value();
  }
  if (polish_.Window().Loaded()) {
    // Same rule for the polishing window, whose lists already arrive as plain data: a negative
    // Selected adds no index.
    auto list = [](const input::PolishList& from) {
      design::ListChoice to;
      to.Items = from.Items;
      if (from.Selected >= 0) to.Selected.push_back(static_cast<std::int16_t>(from.Selected));
      return to;
    };
    // Taken once as a copy, so all the fields below come from the same reading of the window.
    const input::PolishChoices c = polish_.Window().Choices();
    in.Polish.LstVesCond = list(c.LstVesCond);
    in.Polish.LstSAC = list(c.LstSAC);
    in.Polish.LstSBA = list(c.LstSBA);
    in.Polish.LstMBready = list(c.LstMBready);
    in.Polish.LstScav = list(c.LstScav);
    in.Polish.Option8_0 = c.Option8_0;
    in.Polish.OptReg = c.OptReg;
    in.Polish.Option6 = static_cast<std::int16_t>(c.Option6);
    in.Polish.Option1_0 = c.Option1_0;
    in.Polish.Option2_0 = c.Option2_0;
    in.Polish.Check1 = c.Check1;
  }
  // The design:: qualifier is needed, because the plain name would find this member function.
  design::ReadProcessChoices(step, in, design::ChoiceTargets{app_.State(), app_.Stores(), app_.ResinSlots()});
}

// The custom vessel windows and the default parameters editor.
void Program::WireInput() {
  shell::Shell& shell = app_.Shell();
  // Custom vessel lists: all but a new list close the project first, whatever the answer.
  shell.SetCommand(shell::menu::Mnu_CustLineEntry, [this] { inputs_.OpenCustomVesselList("Enter"); });
  const std::pair<const char*, const char*> closingFirst[] = {{shell::menu::Mnu_CustLineModif, "Modif"},
                                                              {shell::menu::Mnu_CustLineEdit, "Edit"},
                                                              {shell::menu::mnu_DelCustLine, "Delete"}};
  for (const auto& [command, listMode] : closingFirst) {
    // Each command owns its mode string, as the loop's bindings end with the iteration. Capturing
    // shell by reference is fine because it is itself a reference to the application's shell, not
    // a local object.
    shell.SetCommand(command, [this, &shell, mode = std::string(listMode)] {
      shell.RunCommand(shell::command::Mnu_CloseProject);
      inputs_.OpenCustomVesselList(mode);
    });
  }
  inputs_.ConnectVesselSelection(app_.Inputs());

  // The pressure-drop limits of the chosen resins, and the sizes of the last design.
  input::InputHooks& hooks = inputs_.Hooks();
  hooks.ResinPressureDropLimit = [this](input::ResinDpLimit which) {
    return ResinPressureDropLimit(app_.ResinSlots(), which);
  };
  // The design type is tested on each call. Every type other than NewPlant takes the vessels in
  // place.
  hooks.Diameters = [this] {
    if (app_.State().RunState.DesignType == core::design_type::NewPlant) return DesignDiameters(app_.Records());
    return VesselsInPlace(app_.Stores(), app_.State());
  };
  hooks.ExternalVessels = [this] { return ExternalVessels(app_.Records().PolishDesign); };

  // Closing the project enables the unit-system entries again; the editor keeps the table it loaded.
  shell.SetCommand(shell::menu::Mnu_DefoChange, [this, &shell] {
    shell.Main().Mnu(shell::menu::mnu_Metric).SetEnabled(false);
    shell.Main().Mnu(shell::menu::Mnu_NonMetric).SetEnabled(false);
    // ShowMessage takes no argument here, so the notice is chosen by setting Number on the message
    // object first.
    app_.Messages().TheMessage().Number = core::Msg::DefaultsEditorNotice;
    app_.Messages().ShowMessage();
    shell.RunCommand(shell::command::Mnu_CloseProject);
    inputs_.DefaultParameters().Show();
  });
}

}  // namespace plz::app
