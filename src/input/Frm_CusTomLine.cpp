#include "input/Frm_CusTomLine.h"

#include <optional>
#include <system_error>

#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "core/VesselGeometry.h"
#include "input/FormHelpers.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace fs = std::filesystem;

namespace plz::input {
namespace {

constexpr ui::Colour kGrey = 14737632;  // RGB 224, 224, 224

constexpr const char* kBrowseText =
    "Click [Next] to display the next vessel/series. This step should not be used for modification.";
constexpr const char* kModifyText =
    "Click [Next] to display the next vessel/series. You may modify the data at any time. Adding new vessels can "
    "be done after the message 'End of file' is displayed. Plenzo will sort the list by increasing vessel size at "
    "exit.";

// A missing picture leaves the box empty.
void TryPicture(ui::PictureBox& box, const fs::path& file) {
  core::SkipOnFailure(box.Parent().Skips(), [&] { box.SetPicture(file.string()); });
}

}  // namespace

Frm_CusTomLine::Frm_CusTomLine(ui::Ui& ui, core::DesignState& state, shell::MessageRoutine& messages,
                               shell::WindowServices& services, const InputHooks& hooks)
    : Form(ui, shell::form::Frm_CusTomLine), state_(state), messages_(messages), services_(services), hooks_(hooks) {
  SetCaption("Custom vessel size");
  SetBorderStyle(3);
  SetClientSize(9000, 6600);

  LblDoThis.SetCaption("Entry");
  LblDoThis.SetVisible(false);

  Frame4.Move(120, 1200, 8700, 2400);
  Frame4.SetVisible(false);
  OptPack(0).SetContainer(&Frame4);
  OptPack(0).Move(900, 240, 7600, 400);
  OptPack(0).SetCaption("Enter a single vessel: The cation and anion exchanger vessels will be identical.");
  OptPack(0).SetValue(true);
  OptPack(1).SetContainer(&Frame4);
  OptPack(1).Move(900, 840, 7600, 400);
  OptPack(1).SetCaption("Enter a vessel series: The cation and anion exchanger vessels may be different sizes.");
  Picture3.SetContainer(&Frame4);
  Picture3.Move(240, 240, 480, 480);
  Picture1.SetContainer(&Frame4);
  Picture1.Move(240, 840, 480, 480);
  ChkFixVol.SetContainer(&Frame4);
  ChkFixVol.Move(900, 1440, 6500, 400);
  ChkFixVol.SetCaption("Resin volumes are pre-defined. Do not allow Plenzo to modify the volumes");
  CmdOk.SetContainer(&Frame4);
  CmdOk.Move(7500, 1800, 1000, 400);
  CmdOk.SetCaption("OK");

  Frame1.Move(120, 3700, 3000, 2000);
  Label8.SetContainer(&Frame1);
  Label8.Move(120, 120, 2700, 300);
  Label8.SetCaption("Water distribution system");
  const char* distributions[4] = {"Nozzle plates", "Cross distributors", "Cross on bottom", "Not Applicable"};
  for (int i = 0; i < 4; ++i) {
    OptDistrib(i).SetContainer(&Frame1);
    OptDistrib(i).Move(120, 480 + 360 * i, 1900, 300);
    OptDistrib(i).SetCaption(distributions[i]);
  }
  OptDistrib(3).SetVisible(false);
  for (int i = 0; i < 3; ++i) {
    Image1(i).SetContainer(&Frame1);
    Image1(i).Move(2100, 480, 780, 1000);
    Image1(i).SetVisible(i == 0);
  }

  Frame2.Move(3240, 1200, 5600, 2400);
  Frame2.SetVisible(false);
  const char* rows[5] = {"External vessel diameter", "Wall thickness", "Area", "Height between plates (H)",
                         "Available volume "};
  const char* units[5] = {"mm", "mm", "m²", "mm", "m3"};
  for (int i = 0; i < 5; ++i) {
    Label2(i).SetContainer(&Frame2);
    Label2(i).Move(120, 360 + 380 * i, 2400, 300);
    Label2(i).SetCaption(rows[i]);
    Label3(i).SetContainer(&Frame2);
    Label3(i).Move(4900, 360 + 380 * i, 600, 300);
    Label3(i).SetCaption(units[i]);
  }
  // Boxes 0 diameter, 1 wall, 2 height; 3 the resin volume over the volume row.
  const int boxTop[4] = {360, 740, 1500, 1880};
  for (int i = 0; i < 4; ++i) {
    TxtSAC(i).SetContainer(&Frame2);
    TxtSAC(i).Move(2600, boxTop[i], 1000, 300);
    TxtSAC(i).SetAlignment(1);
    TxtSAC(i).SetTabIndex(i);
    TxtSBA(i).SetContainer(&Frame2);
    TxtSBA(i).Move(3750, boxTop[i], 1000, 300);
    TxtSBA(i).SetAlignment(1);
    TxtSBA(i).SetTabIndex(4 + i);
  }
  TxtSAC(3).SetVisible(false);
  TxtSBA(3).SetVisible(false);
  for (int i = 0; i < 3; ++i) TxtSBA(i).SetVisible(false);
  // Labels 0 area, 1 volume, 2 the column heading.
  const int labelTop[3] = {1120, 1880, 60};
  for (int i = 0; i < 3; ++i) {
    LblSAC(i).SetContainer(&Frame2);
    LblSAC(i).Move(2600, labelTop[i], 1000, 300);
    LblSAC(i).SetAlignment(1);
    LblSBA(i).SetContainer(&Frame2);
    LblSBA(i).Move(3750, labelTop[i], 1000, 300);
    LblSBA(i).SetAlignment(1);
    LblSBA(i).SetVisible(false);
  }
  LblSAC(2).SetCaption("SAC");
  LblSAC(2).SetVisible(false);
  LblSBA(2).SetCaption("SBA");

  Frame3.Move(6600, 240, 2200, 700);
  Frame3.SetCaption("Registration number");
  Label4.SetContainer(&Frame3);
  Label4.Move(120, 300, 1900, 300);
  Label4.SetAlignment(2);

  Combo1.Move(120, 600, 4000, 315);
  Combo1.SetSorted(true);
  Combo2.SetSorted(true);
  Combo2.SetVisible(false);

  CmdStart.Move(4300, 5900, 1200, 400);
  CmdStart.SetCaption("Start");
  CmdStart.SetVisible(false);
  CmdClose.Move(5700, 5900, 1200, 400);
  CmdClose.SetCaption("Close");
  CmdCancel.Move(7550, 5900, 1200, 400);  // clear of "Save & Exit" at its full width
  CmdCancel.SetCaption("Cancel");
  CmdBack.Move(2900, 5900, 1200, 400);
  CmdBack.SetCaption("Back");
  CmdBack.SetVisible(false);
  CmdUnlock.Move(2900, 5900, 1200, 400);
  CmdUnlock.SetCaption("Unlock");
  CmdUnlock.SetVisible(false);
  CmdDel.Move(4300, 5900, 1200, 400);
  CmdDel.SetCaption("Delete");
  CmdDel.SetVisible(false);

  Label6.Move(3240, 3800, 5600, 1900);  // below the vessel frame, beside the distribution frame
  Label6.SetWordWrap(true);
  Label6.SetVisible(false);
  Label11.Move(120, 120, 6300, 400);
  Label11.SetWordWrap(true);
  Label11.SetCaption("Enter the name of the new list, then choose its kind.");
  FrAttnDel.Move(120, 1200, 8700, 1500);
  FrAttnDel.SetVisible(false);
  LblAttnDel.SetContainer(&FrAttnDel);
  LblAttnDel.Move(120, 240, 8400, 1100);
  LblAttnDel.SetWordWrap(true);
  LblAttnDel.SetCaption(
      "The list is moved to the recycle bin. It can be restored from there as long as the bin is not emptied; "
      "meanwhile its name cannot be used for a new list.");
  Label7.Move(6600, 1000, 2200, 300);
  Label7.SetCaption("End of File");
  Label7.SetForeColor(kRed);
  Label7.SetVisible(false);
  Picture4.Move(4300, 480, 480, 480);
  Picture4.SetVisible(false);
  PicPlenzo.Move(120, 5900, 1200, 600);  // the whole logo
  LblF1.Move(8650, 6300, 300, 250);
  LblF1.SetCaption("F1");

  On().Load = [this] { Form_Load(); };
  // Closing the window any other way keeps the entries made, as Close does.
  On().Unload = [this](bool& cancel) { cancel = !CommitList(); };
  On().Activate = [this] { Form_Activate(); };
  CmdStart.On().Click = [this](int) { CmdStart_Click(); };
  CmdClose.On().Click = [this](int) { CmdClose_Click(); };
  CmdCancel.On().Click = [this](int) { CmdCancel_Click(); };
  CmdOk.On().Click = [this](int) { CmdOk_Click(); };
  CmdBack.On().Click = [this](int) { CmdBack_Click(); };
  CmdUnlock.On().Click = [this](int) { CmdUnlock_Click(); };
  CmdDel.On().Click = [this](int) { CmdDel_Click(); };
  Combo1.On().Click = [this](int) { Combo1_Click(); };
  ChkFixVol.On().Click = [this](int) { ChkFixVol_Click(); };
  OptPack.On().Click = [this](int) { OptPack_Click(); };
  OptDistrib.On().Click = [this](int index) { OptDistrib_Click(index); };
  TxtSAC.On().LostFocus = [this](int index) { Box_LostFocus(false, index); };
  TxtSBA.On().LostFocus = [this](int index) { Box_LostFocus(true, index); };
  TxtSAC.On().GotFocus = [this](int index) { SelectAll(TxtSAC(index)); };
  TxtSAC.On().Click = [this](int index) { SelectAll(TxtSAC(index)); };
  TxtSBA.On().GotFocus = [this](int index) { SelectAll(TxtSBA(index)); };
  TxtSBA.On().Click = [this](int index) { SelectAll(TxtSBA(index)); };
  LblF1.On().Click = [this](int) { services_.OpenHelpIfEnabled(535); };
}

core::NumberSeparators Frm_CusTomLine::Separators() const {
  return core::SeparatorsFor(state_.RunState.DecimalSeparator);
}

double Frm_CusTomLine::Number(const ui::TextBox& box) const { return core::ParseNumber(box.Text(), Separators()); }

void Frm_CusTomLine::ShowMessage(int number) {
  messages_.TheMessage().Number = number;
  messages_.ShowMessage();
}

void Frm_CusTomLine::SelectAll(ui::TextBox& box) {
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int>(box.Text().size()));
}

std::optional<fs::path> Frm_CusTomLine::ListPath() const {
  if (listName_.empty()) return std::nullopt;
  return core::VesselListFile::PathFor(state_.RunState.StartFolder, listName_, core::IsSet(state_.UnitSystem.Metric));
}

void Frm_CusTomLine::Open(const std::string& mode) {
  core::SetUnitFactors(state_.UnitSystem);
  Load();
  LblDoThis.SetCaption(mode);
  if (mode == "Modif" || mode == "Edit") {
    Frame2.SetVisible(true);
    CmdStart.SetVisible(true);
    Label11.SetCaption(
        "Select your equipment line from the list, then click [Display] to edit the appropriate labelling.");
  } else if (mode == "Delete") {
    CmdDel.SetLeft(4900);
    CmdDel.SetVisible(true);
    CmdStart.SetVisible(false);
    FrAttnDel.SetVisible(true);
    Label11.SetCaption("Select the line to be deleted from the list, then click [Delete].");
  }
  Show(true);
}

void Frm_CusTomLine::Form_Load() {
  services_.CenterOnMainFormHigh(*this);
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  if (!metric) {
    const char* us[5] = {"feet", "inch", "ft²", "feet", "ft3"};
    for (int i = 0; i < 5; ++i) Label3(i).SetCaption(us[i]);
  }
  TryPicture(PicPlenzo, state_.RunState.StartFolder / "plenzoZovova.bmp");
  extension_ = core::VesselListFile::Extension(metric);
  listName_.clear();
  cursor_ = 0;
  atEnd_ = false;
  activated_ = false;
  OptDistrib(0).SetValue(true);
}

void Frm_CusTomLine::Form_Activate() {
  if (activated_) return;  // the title and the list are set up once per opening
  activated_ = true;
  const std::string& mode = Mode();
  if (mode == "Edit" || mode == "Modif") {
    CmdStart.SetCaption("Display");
    SetCaption(Caption() + (mode == "Edit" ? " - Editing " : " - Modifying ") + "Custom vessel list");
  } else if (mode == "Delete") {
    SetCaption(Caption() + " - Deleting Custom vessel list");
  } else if (mode == "Enter") {
    SetCaption(Caption() + " - Entering new Custom vessel list");
    Frame4.SetVisible(true);
    TryPicture(Picture1, state_.RunState.StartFolder / "Plenzo2.ico");
    TryPicture(Picture3, state_.RunState.StartFolder / "OneVessel.ico");
  }
  if (mode != "Enter") ListCustomVesselFiles();
  CmdClose.SetVisible(true);
}

void Frm_CusTomLine::ListCustomVesselFiles() {
  Combo1.Clear();
  for (const std::string& name :
       core::VesselListFile::ListNames(state_.RunState.StartFolder, core::IsSet(state_.UnitSystem.Metric))) {
    Combo1.AddItem(name);
  }
  const std::string& mode = Mode();
  if (mode == "Delete" || mode == "Modif" || mode == "Edit") {
    if (Combo1.ListCount() == 0) {
      ShowMessage(core::Msg::FileNotFound);
    } else {
      Combo1.SetListIndex(-1);
    }
  }
}

void Frm_CusTomLine::OptPack_Click() {
  const bool series = Series();
  for (int i = 0; i < 3; ++i) {
    TxtSBA(i).SetVisible(series);
    LblSBA(i).SetVisible(series);
  }
  LblSAC(2).SetVisible(series);
  TxtSBA(3).SetVisible(series && Predefined() && Mode() != "Modif");
}

void Frm_CusTomLine::ChkFixVol_Click() {
  const bool fixed = Predefined();
  Label2(4).SetCaption(fixed ? "Resin volume" : "Available volume");
  for (ui::TextBox* box : {&TxtSAC(2), &TxtSBA(2)}) {
    box->SetEnabled(!fixed);
    box->SetBackColor(fixed ? kGrey : kWhite);
  }
  Label2(3).SetEnabled(!fixed);
  TxtSAC(3).SetVisible(fixed);
  TxtSBA(3).SetVisible(fixed && Series());
  if (fixed) {
    OptDistrib(3).SetValue(true);
    if (Mode() != "Modif") {
      for (int i = 0; i < 3; ++i) OptDistrib(i).SetEnabled(false);
    }
  } else {
    for (int i = 0; i < 3; ++i) OptDistrib(i).SetEnabled(true);
    // "Not Applicable" belongs to pre-defined volumes only.
    if (OptDistrib(3).Value()) OptDistrib(0).SetValue(true);
  }
}

void Frm_CusTomLine::OptDistrib_Click(int index) {
  for (int i = 0; i < 4; ++i) OptDistrib(i).SetForeColor(i == index ? kRed : ui::sys::ButtonText);
  if (index <= 2) {
    Label2(3).SetCaption(index == 0 ? "Height between plates (H)" : "Available Cylind. height (H)");
    for (int i = 0; i < 3; ++i) Image1(i).SetVisible(i == index);
    ChkFixVol.SetValue(0);
  } else {
    ChkFixVol.SetValue(1);
  }
}

void Frm_CusTomLine::CmdOk_Click() {
  Frame4.SetVisible(false);
  Frame2.SetVisible(true);
  CmdStart.SetVisible(true);
  // The kind can be changed again only before the first entry is written.
  CmdBack.SetVisible(cursor_ == 0);
}

void Frm_CusTomLine::CmdBack_Click() {
  Frame4.SetVisible(true);
  CmdBack.SetVisible(false);
}

int Frm_CusTomLine::SelectedDistribution() const {
  for (int i = 0; i < 4; ++i) {
    if (OptDistrib(i).Value()) return i;
  }
  return 0;
}

void Frm_CusTomLine::RefreshComputed(bool anion) {
  auto& box = anion ? TxtSBA : TxtSAC;
  auto& label = anion ? LblSBA : LblSAC;
  const core::NumberSeparators seps = Separators();
  const core::UnitSystem& u = state_.UnitSystem;
  const double d = Number(box(0)), w = Number(box(1));
  label(0).SetCaption(core::ListAreaText(d, w, u, seps));
  if (Predefined()) {
    label(1).SetCaption(core::DoubleText(Number(box(3)), seps));
  } else {
    label(1).SetCaption(core::ListVolumeTextFromGeometry(d, w, Number(box(2)), OptDistrib(2).Value(), u, seps));
  }
}

void Frm_CusTomLine::Box_LostFocus(bool anion, int index) {
  auto& box = anion ? TxtSBA : TxtSAC;
  auto& label = anion ? LblSBA : LblSAC;
  const core::NumberSeparators seps = Separators();
  const core::UnitSystem& u = state_.UnitSystem;
  const double d = Number(box(0)), w = Number(box(1));
  // An overflowing figure leaves the label as it was.
  core::SkipOnFailure(Skips(), [&] {
    if (index == 1 || (index == 0 && Predefined())) label(0).SetCaption(core::ListAreaText(d, w, u, seps));
    if (Predefined()) {
      // The resin volume is typed in the unit of the volume row (m3, US ft3).
      if (index == 3) label(1).SetCaption(core::DoubleText(Number(box(3)), seps));
    } else if (index == 2) {
      label(1).SetCaption(core::ListVolumeTextFromGeometry(d, w, Number(box(2)), OptDistrib(2).Value(), u, seps));
    }
  });
}

bool Frm_CusTomLine::BoxRefused(ui::TextBox& box, bool required) {
  const std::string text = core::TrimText(box.Text());
  if (text.empty() && !required) return false;
  const std::optional<double> v = core::ReadPlainNumber(text, Separators());
  // A box the engineer typed in says why it is refused and keeps what was typed.
  const int message = !v ? core::Msg::InvalidNumber : (required ? !(*v > 0) : *v < 0) ? core::Msg::InputNotAccepted : 0;
  if (message == 0) return false;
  ShowMessage(message);
  if (box.Usable()) box.SetFocus();
  SelectAll(box);
  return true;
}

bool Frm_CusTomLine::EntryAccepted() {
  const bool series = Series();
  const int second = Predefined() ? 3 : 2;  // the resin volume or the height
  for (ui::ControlArray<ui::TextBox>* boxes : {&TxtSAC, &TxtSBA}) {
    if (boxes == &TxtSBA && !series) break;
    if (BoxRefused((*boxes)(0), true)) return false;
    // The wall may stay empty.
    if ((*boxes)(1).Enabled() && BoxRefused((*boxes)(1), false)) return false;
    if (BoxRefused((*boxes)(second), true)) return false;
  }
  // A new vessel is written with the figures of its boxes as they read now; an entry shown
  // from the list keeps its own unless a box was left. A vessel without volume would end the list.
  if (Mode() == "Enter" || Mode() == "AddItem") {
    const bool refreshed = core::SkipOnFailure(Skips(), [&] {
      RefreshComputed(false);
      if (series) RefreshComputed(true);
    });
    if (!refreshed) return false;
  }
  const core::NumberSeparators seps = Separators();
  if (!(core::ParseNumber(LblSAC(1).Caption(), seps) > 0) || !(core::ParseNumber(LblSAC(0).Caption(), seps) > 0)) {
    return false;
  }
  if (series &&
      (!(core::ParseNumber(LblSBA(1).Caption(), seps) > 0) || !(core::ParseNumber(LblSBA(0).Caption(), seps) > 0))) {
    return false;
  }
  return true;
}

void Frm_CusTomLine::EmptyGrid() {
  for (int i = 0; i < 4; ++i) {
    TxtSAC(i).SetText("");
    TxtSBA(i).SetText("");
  }
  for (int i = 0; i < 2; ++i) {
    LblSAC(i).SetCaption("");
    LblSBA(i).SetCaption("");
  }
}

void Frm_CusTomLine::FocusDiameter() {
  if (!IsShown() || !TxtSAC(0).Visible() || !TxtSAC(0).Enabled() || !Frame2.Visible()) return;
  TxtSAC(0).SetFocus();
  SelectAll(TxtSAC(0));
}

core::ListVessel Frm_CusTomLine::GridVessel(bool anion, std::int16_t code) const {
  const auto& box = anion ? TxtSBA : TxtSAC;
  const auto& label = anion ? LblSBA : LblSAC;
  const core::NumberSeparators seps = Separators();
  core::ListVessel v;
  v.Volume = core::StoredListVolume(
      core::ListVolumeText(label(1).Caption(), core::IsSet(state_.UnitSystem.Metric), seps), seps);
  v.Diameter = Number(box(0));
  v.Wall = Number(box(1));
  v.Area = core::ParseNumber(label(0).Caption(), seps);
  v.Height = Number(box(2));
  v.TypeCode = code;
  return v;
}

std::optional<fs::path> Frm_CusTomLine::EntriesSource() const {
  const auto list = ListPath();
  if (list && !workList_.empty() && *list == workList_) return WorkPath();
  return list;
}

std::optional<fs::path> Frm_CusTomLine::WorkingCopy() {
  const auto list = ListPath();
  if (!list) return std::nullopt;
  if (workList_ == *list) return WorkPath();
  if (!CommitList()) return std::nullopt;
  std::error_code ec;
  fs::remove(WorkPath(), ec);
  if (core::VesselListFile(*list).Exists()) core::SaveFileAtomically(WorkPath(), core::ReadWholeFile(*list));
  workList_ = *list;
  return WorkPath();
}

bool Frm_CusTomLine::CommitList() {
  if (workList_.empty()) return true;
  const fs::path work = WorkPath();
  if (core::VesselListFile(work).Exists()) {
    std::string error;
    const bool saved = core::EndOnFailure(
        [&] {
          core::SortVesselList(work, state_.RunState.StartFolder / ScratchFileName);
          core::SaveFileAtomically(workList_, core::ReadWholeFile(work));
        },
        [&](const std::string& e) { error = e; });
    if (!saved) {
      TheUi().MsgBox("The custom vessel list \"" + workList_.stem().string() + "\" could not be saved (" + error +
                         "). Your entries are kept until the window is closed; please check the data folder.",
                     ui::mb::OKOnly + ui::mb::Critical);
      return false;
    }
  }
  DiscardList();
  return true;
}

void Frm_CusTomLine::DiscardList() {
  std::error_code ec;
  fs::remove(WorkPath(), ec);
  workList_.clear();
}

void Frm_CusTomLine::WriteVesselEntry(int record) {
  std::optional<fs::path> path;
  std::string error;
  if (!core::EndOnFailure([&] { path = WorkingCopy(); }, [&](const std::string& e) { error = e; })) {
    TheUi().MsgBox("The vessel could not be registered (" + error + ").", ui::mb::OKOnly + ui::mb::Critical);
    return;
  }
  if (!path) return;
  if (Predefined()) OptDistrib(3).SetValue(true);
  const int distribution = SelectedDistribution();
  const bool series = Series();
  const auto code = static_cast<std::int16_t>(distribution + (series ? 11 : 1));
  core::ListEntry entry;
  entry.Cation = GridVessel(false, code);
  if (series) entry.Anion = GridVessel(true, code);
  // A list that cannot be written keeps what it held, and the engineer is told.
  if (!core::EndOnFailure([&] { core::VesselListFile(*path).WriteEntry(record, entry); },
                          [&](const std::string& e) { error = e; })) {
    TheUi().MsgBox("The vessel could not be registered (" + error + ").", ui::mb::OKOnly + ui::mb::Critical);
  }
}

void Frm_CusTomLine::ShowVessel(bool anion, const core::ListVessel& v, bool modif) {
  auto& box = anion ? TxtSBA : TxtSAC;
  auto& label = anion ? LblSBA : LblSAC;
  const core::NumberSeparators seps = Separators();
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  const std::string volume = metric ? core::DoubleText(v.Volume, seps)
                                    : core::Format(core::DisplayedListVolume(v.Volume, false), "#,##0.00", seps);
  box(3).SetText(volume);
  label(1).SetCaption(volume);
  box(0).SetText(core::DoubleText(v.Diameter, seps));
  box(1).SetText(v.Wall > 0 ? core::DoubleText(v.Wall, seps) : "");
  label(0).SetCaption(core::DoubleText(v.Area, seps));
  box(2).SetText(core::DoubleText(v.Height, seps));
  if (modif) box(3).SetVisible(false);
}

void Frm_CusTomLine::ReadVesselEntries(int record) {
  const auto path = EntriesSource();
  core::ListEntry entry;
  const bool read = path && core::SkipOnFailure(Skips(), [&] {
                      const core::VesselListFile file(*path);
                      entry.Cation = file.ReadVessel(record);
                      if (entry.Cation.Volume > 0 && core::IsSeriesCode(entry.Cation.TypeCode)) {
                        entry.Anion = file.ReadVessel(record + core::VesselListFile::VesselRecords);
                      }
                    });
  if (!read) entry.Cation.Volume = 0;
  if (!(entry.Cation.Volume > 0)) {
    ShowEndOfList();
    return;
  }
  const bool modif = Mode() == "Modif";
  const std::int16_t code = entry.Cation.TypeCode;
  const bool series = core::IsSeriesCode(code);
  const int distribution = series ? code - 11 : code - 1;
  OptPack(series ? 1 : 0).SetValue(true);
  if (distribution >= 0 && distribution <= 3) OptDistrib(distribution).SetValue(true);
  ChkFixVol.SetValue(core::IsPredefinedCode(code) ? 1 : 0);
  ShowVessel(false, entry.Cation, modif);
  if (entry.Anion) ShowVessel(true, *entry.Anion, modif);
  if (core::IsPredefinedCode(code)) {
    TxtSAC(2).SetText("");
    TxtSBA(2).SetText("");
  }
}

void Frm_CusTomLine::ShowEndOfList() {
  atEnd_ = true;
  Frame3.SetVisible(false);
  Label7.SetVisible(true);
  if (Mode() == "Edit") {
    CmdStart.SetEnabled(false);
  } else if (Mode() == "Modif") {
    ShowMessage(core::Msg::AddItemsToFile);
    if (messages_.TheMessage().Answered(ui::mb::Yes)) {
      EmptyGrid();
      cursor_ -= EntryLength();
      LblDoThis.SetCaption("AddItem");
      FocusDiameter();
    }
  }
}

bool Frm_CusTomLine::SortVesselFile() { return CommitList(); }

void Frm_CusTomLine::CmdStart_Click() {
  const std::string& mode = Mode();
  if (mode == "Enter" && CmdStart.Caption() == "Start") {
    const std::string name = core::VesselListFile::CleanListName(Combo1.Text());
    const core::TypedNameProblem problem = core::CheckTypedFileName(core::TrimText(Combo1.Text()));
    if (problem != core::TypedNameProblem::None) {
      // An empty box only gets the focus; any other refused name is explained.
      if (!core::TrimText(Combo1.Text()).empty()) {
        TheUi().MsgBox(core::TypedNameProblemText(problem), ui::mb::OKOnly + ui::mb::Exclamation);
      }
      Combo1.SetFocus();
      return;
    }
    const auto path =
        core::VesselListFile::PathFor(state_.RunState.StartFolder, name, core::IsSet(state_.UnitSystem.Metric));
    if (!path || core::VesselListFile(*path).Exists()) {
      // An existing list is never overwritten by a new one.
      TheUi().MsgBox("A custom vessel list of this name already exists. Please choose another name.",
                     ui::mb::OKOnly + ui::mb::Exclamation);
      Combo1.SetFocus();
      return;
    }
    listName_ = name;
    Combo1.SetEnabled(false);
    if (Predefined()) {
      Label2(0).SetCaption("Vessel diameter");
      Label6.SetCaption("The vessel diameter and the resin volume are enough for a vessel with a pre-defined volume.");
      Label2(1).SetEnabled(false);
      TxtSAC(1).SetEnabled(false);
      TxtSBA(1).SetEnabled(false);
    } else {
      Label6.SetCaption("Enter the vessel sizes, then click [Next] to register the vessel.");
    }
    CmdStart.SetCaption("Next");
    Label6.SetVisible(true);
    CmdBack.SetVisible(false);
    FocusDiameter();
    return;
  }
  if (Combo1.Text().empty() && listName_.empty()) {
    Combo1.SetFocus();
    return;
  }
  if (mode == "Enter") {
    EnterNext();
  } else if (mode == "AddItem") {
    AddItemNext();
  } else if (mode == "Edit" || mode == "Modif") {
    if (CmdStart.Caption() == "Display") {
      listName_ = core::VesselListFile::CleanListName(Combo1.Text());
      if (listName_.empty()) {
        Combo1.SetFocus();
        return;
      }
      Label6.SetCaption(mode == "Edit" ? kBrowseText : kModifyText);
      ui::Font font = Label6.Font();
      font.Size = mode == "Edit" ? 10 : 8.25;
      Label6.SetFont(font);
      Label6.SetVisible(true);
      atEnd_ = false;
      cursor_ = 1;
      Label4.SetCaption(std::to_string(cursor_));
      ReadVesselEntries(cursor_);
      CmdStart.SetCaption("Next");
    } else if (mode == "Edit") {
      BrowseNext();
    } else {
      ModifNext();
    }
  }
}

bool Frm_CusTomLine::EnterNext() {
  if (!EntryAccepted()) return false;
  CmdClose.SetCaption("Save && Exit");
  CmdClose.SetWidth(1750);
  CmdClose.SetVisible(true);
  cursor_ = cursor_ == 0 ? 1 : cursor_ + EntryLength();
  Label4.SetCaption(std::to_string(cursor_));
  WriteVesselEntry(cursor_);
  CmdBack.SetVisible(false);
  EmptyGrid();
  FocusDiameter();
  return true;
}

void Frm_CusTomLine::BrowseNext() {
  Combo1.SetEnabled(false);
  CmdUnlock.SetVisible(true);
  if (atEnd_) return;
  cursor_ += EntryLength();
  Label4.SetCaption(std::to_string(cursor_));
  ReadVesselEntries(cursor_);
}

void Frm_CusTomLine::ModifNext() {
  Combo1.SetEnabled(false);
  CmdUnlock.SetVisible(true);
  if (atEnd_) return;  // answered No at the end: nothing is written or read
  if (!EntryAccepted()) return;
  if (!TxtSAC(0).Text().empty()) WriteVesselEntry(cursor_);
  cursor_ += EntryLength();
  Label4.SetCaption(std::to_string(cursor_));
  ReadVesselEntries(cursor_);
}

void Frm_CusTomLine::AddItemNext() {
  if (!EntryAccepted()) return;
  cursor_ += EntryLength();
  Label4.SetCaption(std::to_string(cursor_));
  WriteVesselEntry(cursor_);
  EmptyGrid();
  FocusDiameter();
}

void Frm_CusTomLine::CmdClose_Click() {
  const std::string& mode = Mode();
  if (mode == "Enter") {
    // A typed vessel that is refused keeps the window open: the list is not saved without it.
    if (!listName_.empty() && (!TxtSAC(0).Text().empty() || !TxtSAC(2).Text().empty()) && !EnterNext()) return;
    ShowMessage(core::Msg::StopVesselSeriesEntry);
    if (messages_.TheMessage().Answered(ui::mb::No)) return;
  }
  if (!SortVesselFile()) return;
  Unload();
}

void Frm_CusTomLine::CmdCancel_Click() {
  const std::string& mode = Mode();
  if (mode == "Edit") {
    EmptyGrid();
    CmdStart.SetCaption("Display");
    CmdUnlock_Click();
    return;
  }
  if (mode == "Enter") {
    if (!workList_.empty() && core::VesselListFile(WorkPath()).Exists()) {
      TheUi().MsgBox("Process aborted ! No file created.", ui::mb::OKOnly);
    }
    DiscardList();
  }
  Unload();
}

void Frm_CusTomLine::CmdUnlock_Click() {
  if (!CommitList()) return;
  Combo1.SetEnabled(true);
  EmptyGrid();
  cursor_ = 1;
  atEnd_ = false;
  Label7.SetVisible(false);
  Frame3.SetVisible(true);
  CmdStart.SetCaption("Display");
  CmdStart.SetEnabled(true);
}

void Frm_CusTomLine::CmdDel_Click() {
  const auto path =
      core::VesselListFile::PathFor(state_.RunState.StartFolder, Combo1.Text(), core::IsSet(state_.UnitSystem.Metric));
  bool moved = false;
  core::SkipOnFailure(Skips(),
                      [&] { moved = path && core::VesselListFile(*path).Exists() && TheUi().MoveToTrash(*path); });
  if (!moved) {
    ShowMessage(core::Msg::FileNotFound);
    return;
  }
  Combo1.Clear();
  Combo1.SetText("");
  ListCustomVesselFiles();
}

void Frm_CusTomLine::Combo1_Click() {
  const std::string& mode = Mode();
  if (mode != "Edit" && mode != "Modif" && mode != "Delete") return;
  const auto path =
      core::VesselListFile::PathFor(state_.RunState.StartFolder, Combo1.Text(), core::IsSet(state_.UnitSystem.Metric));
  if (!path) return;
  // The kind settings stay as they are when the list cannot be read.
  core::SkipOnFailure(Skips(), [&] {
    const core::VesselListFile file(*path);
    if (!file.ReadEntry(1)) return;
    const std::int16_t code = file.FirstTypeCode();
    if (code < 1 || (code > 4 && code < 11) || code > 14) return;
    OptPack(core::IsSeriesCode(code) ? 1 : 0).SetValue(true);
    ChkFixVol.SetValue(core::IsPredefinedCode(code) ? 1 : 0);
    if (core::IsPredefinedCode(code)) Label2(4).SetCaption("Active Resin volume");
    TryPicture(Picture4, state_.RunState.StartFolder / (core::IsSeriesCode(code) ? "Plenzo2.ico" : "OneVessel.ico"));
    Picture4.SetVisible(true);
  });
}

}  // namespace plz::input
