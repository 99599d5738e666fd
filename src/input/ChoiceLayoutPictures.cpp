// The vessel preview of the layout window: sketches of the chosen vessels beside the main window.
#include <cmath>

#include "core/Codes.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "input/Frm_ChoiceLaYout.h"
#include "shell/Frm_MaiN.h"
#include "shell/Shell.h"

namespace plz::input {

namespace {

// Window widths for one sketch and for two side by side; a width of 0 in VesselPictures leaves the
// window's width alone.
constexpr int kOnePicture = 2150;
constexpr int kTwoPictures = 4000;

VesselPictures One(const char* file) { return {{file}, kOnePicture}; }
VesselPictures Two(const char* first, const char* second) { return {{first, second}, kTwoPictures}; }

// Strativ and U.F.D share their sketches, except for the layered anion bed.
bool StrativLike(int system) { return system == Sys::Strativ || system == Sys::Ufd; }
bool Block(int system) { return system == Sys::AirBlock || system == Sys::WaterBlock; }

}  // namespace

// Picks the sketches from the layout first and the system second. A combination without a sketch
// returns no files but still a width, so the window opens empty at its usual size.
VesselPictures Frm_ChoiceLaYout::CationPictures() const {
  const int layout = LstVesCat.ListIndex();
  const int system = LstSysCat.ListIndex();
  if (layout == CatVes::WacSac) {
    // This compares the entry's text, while the anion side tests for index 0; renaming the entry
    // would affect only this side. With WAC and SAC under a packed bed and the WAC at co-current,
    // the files are waccfr and sacpbed.
    const bool wacCoCurrent = LstSysWAC.Text() == "Co-Current";
    if (StrativLike(system)) return Two(wacCoCurrent ? "\\waccfr.bmp" : "\\wacstv.bmp", "\\sacstv.bmp");
    if (system == Sys::PackedBed) return Two(wacCoCurrent ? "\\waccfr.bmp" : "\\wacpbed.bmp", "\\sacpbed.bmp");
    // Under a block system the WAC is drawn co-current whatever its own list says.
    if (Block(system)) return Two("\\waccfr.bmp", "\\sacblock.bmp");
    if (system == Sys::CoCurrent) return Two("\\waccfr.bmp", "\\saccfr.bmp");
    return {{}, kTwoPictures};
  }
  // Tested after the separate pair, so this process shows its own sketch only for the other
  // layouts.
  if (state_.RunState.ProcessCode == core::process::DealkalisationSoftening) return One("\\DucDKS.bmp");
  switch (layout) {
    // Outside a retrofit a lone WAC is drawn co-current under any system; in a retrofit, whatever
    // is not Strativ or U.F.D gets the packed bed sketch.
    case CatVes::Wac:
      if (state_.RunState.DesignType != core::design_type::Retrofit) return One("\\waccfr.bmp");
      return One(StrativLike(system) ? "\\wacstv.bmp" : "\\wacpbed.bmp");
    case CatVes::Sac:
      if (StrativLike(system)) return One("\\sacstv.bmp");
      if (system == Sys::PackedBed) return One("\\sacpbed.bmp");
      if (Block(system)) return One("\\sacblock.bmp");
      if (system == Sys::CoCurrent) return One("\\saccfr.bmp");
      if (system == Sys::WorkingMb) return One("\\Mixbed.bmp");
      break;
    case CatVes::Layered: return One("\\lbcblock.bmp");
    case CatVes::Plated:
      if (StrativLike(system)) return One("\\lbcstvsep.bmp");
      if (system == Sys::PackedBed) return One("\\lbcpbed.bmp");
      break;
    default: break;
  }
  return {{}, kOnePicture};
}

VesselPictures Frm_ChoiceLaYout::AnionPictures() const {
  const int layout = LstVesAn.ListIndex();
  const int system = LstSysAn.ListIndex();
  const bool wbaCoCurrent = LstSysWBA.ListIndex() == 0;
  switch (layout) {
    case AnVes::Wba:
      if (system == Sys::CoCurrent) return One("\\wbacfr.bmp");
      if (StrativLike(system)) return One("\\wbastv.bmp");
      if (system == Sys::PackedBed) return One("\\wbapbed.bmp");
      if (Block(system)) return One("\\wbablock.bmp");
      return {{}, kOnePicture};
    case AnVes::Sba:
      if (StrativLike(system)) return One("\\sbastv.bmp");
      if (system == Sys::PackedBed) return One("\\sbapbed.bmp");
      if (Block(system)) return One("\\sbablock.bmp");
      if (system == Sys::CoCurrent) return One("\\sbacfr.bmp");
      if (system == Sys::WorkingMb) return One("\\Mixbed.bmp");
      return {{}, kOnePicture};
    // Only Strativ itself has its own sketch here; U.F.D falls to the block one, unlike in the
    // other layouts.
    case AnVes::Layered: return One(system == Sys::Strativ ? "\\lbastv.bmp" : "\\lbablock.bmp");
    case AnVes::Plated:
      if (StrativLike(system)) return One("\\lbastvsep.bmp");
      if (system == Sys::PackedBed) return One("\\lbapbed.bmp");
      return {{}, kOnePicture};
    case AnVes::WbaSba:
      if (StrativLike(system)) return Two(wbaCoCurrent ? "\\wbacfr.bmp" : "\\wbastv.bmp", "\\sbastv.bmp");
      if (system == Sys::PackedBed) return Two(wbaCoCurrent ? "\\wbacfr.bmp" : "\\wbapbed.bmp", "\\sbapbed.bmp");
      if (Block(system)) return Two("\\wbacfr.bmp", "\\sbablock.bmp");
      if (system == Sys::CoCurrent) return Two("\\wbacfr.bmp", "\\sbacfr.bmp");
      return {{}, kTwoPictures};
    case AnVes::WbaLayered: return Two(wbaCoCurrent ? "\\wbacfr.bmp" : "\\wbastv.bmp", "\\lbastv.bmp");
    default: return {};
  }
}

VesselPictures Frm_ChoiceLaYout::PolishPictures() const {
  switch (LstPolish.ListIndex()) {
    case Polish::Mb: return One("\\MixBed.bmp");
    // Two sketches but width 0, so ShowPreview does not set a width for this pair.
    case Polish::SacSba: return {{"\\saccfr.bmp", "\\sbacfr.bmp"}, 0};
    case Polish::Wac: return One("\\waccfr.bmp");
    case Polish::Sac: return One("\\saccfr.bmp");
    default: return {};
  }
}

// The preview appears when Check2 is ticked, or once when PreviewForced is set. Only the cation
// and anion previews pass forcible; they use up the flag even if the box is ticked, while
// polishing and scavenger previews neither obey nor clear it.
bool Frm_ChoiceLaYout::PreviewWanted(bool forcible) {
  if (Check2.Value() != 1 && !(forcible && PreviewForced)) return false;
  if (forcible) PreviewForced = false;
  return true;
}

void Frm_ChoiceLaYout::ShowCationVesselPicture() {
  if (PreviewWanted(true)) ShowPreview(CationPictures(), false, "", true);
}

void Frm_ChoiceLaYout::ShowAnionVesselPicture() {
  if (PreviewWanted(true)) ShowPreview(AnionPictures(), true, "", true);
}

void Frm_ChoiceLaYout::ShowPolishVesselPicture() {
  if (!PreviewWanted(false)) return;
  // Without a polishing stage the window is still reloaded, which drops the previous preview, but
  // it is not shown.
  ShowPreview(PolishPictures(), true, "Polishing", LstPolish.ListIndex() > Polish::None);
}

void Frm_ChoiceLaYout::ShowScavengerPicture() {
  if (PreviewWanted(false)) ShowPreview(One("\\scavcfr.bmp"), false, "Scavenger", true);
}

void Frm_ChoiceLaYout::ShowPreview(const VesselPictures& pictures, bool rightOfCentre, const std::string& caption,
                                   bool show) {
  // Reloading starts each preview anew, so a sketch in the second slot does not linger when the
  // next choice has only one.
  if (PreviewLoaded) pictures_.Unload();
  pictures_.Load();
  PreviewLoaded = true;

  const ui::Form& mainWindow = services_.MainShell().Main();
  const ui::Rect main{mainWindow.Left(), mainWindow.Top(), mainWindow.Width(), mainWindow.Height()};
  // The size is read before SetWidth below, so the position does not depend on the number of
  // sketches. With the main window at 0 and 11000 wide and a preview 2000 wide, the left edge is
  // 4000 + 1600 = 5600 on the right side, or 5500 - 2500 = 3000 on the left.
  const double w = pictures_.Width();
  const double h = pictures_.Height();
  const double left =
      rightOfCentre ? main.Left + main.Width / 2.75 + w / 1.25 : main.Left + main.Width / 2.0 - w * 1.25;
  const double top = main.Top + main.Height / 2.0 - h * 1.15;
  pictures_.Move(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
  if (!caption.empty()) pictures_.SetCaption(caption);
  if (pictures.Width > 0) pictures_.SetWidth(pictures.Width);

  for (std::size_t slot = 0; slot < pictures.Files.size() && slot < 2; ++slot) {
    const std::string& name = pictures.Files[slot];
    // substr(1) throws on an empty name, so the slot is passed over; the next sketch keeps its own
    // slot number.
    if (name.empty()) continue;
    // The names start with a backslash: the file lies in the start folder, found whatever its
    // capitals ("\\Mixbed.bmp" is shipped as "mixbed.bmp").
    const std::string file = core::ResolveFileNoCase(state_.RunState.StartFolder, name.substr(1)).string();
    // Each picture is set in a guarded step of its own, apart from the other slot.
    core::SkipOnFailure(Skips(), [&] { pictures_.Image1(static_cast<int>(slot)).SetPicture(file); });
  }
  if (show) {
    pictures_.Show();
    pictureShown_ = true;
  }
}

}  // namespace plz::input
