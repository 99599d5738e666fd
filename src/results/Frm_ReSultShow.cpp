/*
 * Draws a treatment plant as a row of up to eight vessel pictures between two tanks and opens a
 * detail window for the part that is clicked. Construction sets the fixed geometry; each load then
 * resets the shared sheet, fills it from the layout plan, paints the controls from it and fits the
 * frame to the number of slots. Vessel clicks and the sample point read the same sheet, so it must
 * be filled first. A timer lights the pipe's dots one after another, and three flags remember
 * which pop-ups to close before another opens or the window unloads.
 */
#include "results/Frm_ReSultShow.h"

#include <cstdint>
#include <string>

#include "core/Codes.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/NumberText.h"
#include "design/DesignRecords.h"
#include "results/ResultColours.h"
#include "results/ResultPictures.h"
#include "shell/CommandNames.h"
#include "shell/FormNames.h"
#include "shell/WindowServices.h"
#include "ui/Ui.h"

namespace plz::results {

namespace {

const ui::Colour kCyan = ui::Rgb(0, 255, 255);
const ui::Colour kLightCyan = ui::Rgb(128, 255, 255);
const ui::Colour kNavy = ui::Rgb(0, 0, 128);
// Must equal the size of the Shape6 array, indexes 0 to 104; DotPlace and the wrap in
// AnimationStep count on it.
constexpr int kDots = 105;
constexpr int kSlots = 8;
// BuildLayout takes this off the frame's width for each slot short of seven and moves the left
// edge right by kFrameShiftPerSlot; 775 is about half of 1530, so the row stays nearly centred.
constexpr int kFramePerSlot = 1530;
constexpr int kFrameShiftPerSlot = 775;

ui::Font BoldFont(const char* name, double size) {
  ui::Font f;
  f.Name = name;
  f.Size = size;
  f.Bold = true;
  return f;
}

// Where the flow dots lie, in the order the animation fills them.
ui::Rect DotPlace(int i) {
  // The right side has uneven steps, so its tops are listed: dots 67 to 79 read entries 0 to 12,
  // exactly the 13 there are. Another number of entries needs other branch limits below.
  constexpr int kDownRight[] = {3780, 3980, 4180, 4400, 4600, 4780, 4980, 5180, 5380, 5580, 5780, 6000, 6200};
  int x = 0;
  int y = 0;
  if (i == 0) {
    x = 500, y = 1175;
  } else if (i <= 11) {
    x = 500, y = 1400 + (i - 1) * 200;
  } else if (i == 12) {
    x = 500, y = 3600;
  } else if (i <= 50) {
    x = 700 + (i - 13) * 200, y = 3600;
  } else if (i <= 65) {
    x = 8100 + (i - 51) * 200, y = 3600;
  } else if (i == 66) {
    x = 11000, y = 3600;
  } else if (i <= 79) {
    x = 11000, y = kDownRight[i - 67];
  } else {
    x = 10800 - (i - 80) * 200, y = 6200;
  }
  return {x, y, 220, 200};
}

// The numeric value of the last character of a caption (the platform's Val of one character).
int LastDigit(const std::string& caption) {
  // Zero also stands for no vessel number, and PlaceSamplePoint then leaves the sample point where
  // it is. "Vessel 5" gives 5; one character is enough because slots end at 8.
  if (caption.empty()) return 0;
  const char c = caption.back();
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

}  // namespace

Frm_ReSultShow::Frm_ReSultShow(ui::Ui& ui, const shell::WindowContext& context, VesselPopupFill& vessels,
                               QualityEstimates& quality, ResultShowHooks& hooks)
    : Form(ui, shell::form::Frm_ReSultShow),
      context_(context),
      state_(context.State),
      vessels_(vessels),
      quality_(quality),
      hooks_(hooks),
      page_(context.Book.Overview, *this) {
  Design();

  On().Load = [this] {
    SheetOpened = core::FlagFalse;
    quality_.Estimates.Reset();
    // A fresh sheet comes first: Fill writes just the slots the plan has, so vessels of an earlier
    // design would otherwise stay shown and clickable.
    page_.Held() = OverviewSheet{};
    const int process = state_.RunState.ProcessCode;
    // The sample point needs one of these three processes and, besides, neither the cation nor the
    // anion layout as a working mixed bed. The picture and its valve share the one answer.
    page_.Held().SamplePoint = (process == core::process::Demineralisation || process == core::process::RoPermeate ||
                                process == core::process::DiPolishing) &&
                               state_.PlantConfig.CationLayout != core::layout::WorkingMixedBed &&
                               state_.PlantConfig.AnionLayout != core::layout::WorkingMixedBed;
    ImgSample.SetVisible(page_.Held().SamplePoint);
    PicSample.SetVisible(page_.Held().SamplePoint);
    FeedListOpened = core::FlagFalse;
    BuildLayout();
    context_.Services.CenterOnMainForm(*this);
  };
  On().Activate = [this] {
    state_.RunState.ActiveForm = Name();
    // Activation starts the run at dot 0 again and lights it at once instead of waiting for a
    // tick; the interval of 0 set in Design is replaced here.
    FlowStep = 0;
    Timer1.SetInterval(125);
    AnimationStep();
    core::StepGuard steps(Skips());
    steps.Run([&] { context_.Services.SetNavigationTab(1); });
    context_.Services.SetNavigation(core::nav::PlantDiagram, true);
  };
  On().Unload = [this](bool&) {
    Timer1.SetEnabled(false);
    ClosePopups();
  };
  Timer1.On().Timer = [this](int) { AnimationStep(); };
  ImgVessel.On().Click = [this](int index) { ImgVessel_Click(index); };
  LblOutTank.On().Click = [this](int) { LblOutTank_Click(); };
  LblFeedTank.On().Click = [this](int) { LblFeedTank_Click(); };
  PicPlenzo.On().Click = [this](int) { PicPlenzo_Click(); };
  ImgSample.On().Click = [this](int) { ImgSample_Click(); };
  PicSample.On().Click = [this](int) { ImgSample_Click(); };
  CmdNext.On().Click = [this](int) {
    if (hooks_.Next) hooks_.Next();
  };
}

void Frm_ReSultShow::Design() {
  SetCaption("Layout Overview");
  SetBorderStyle(1);
  SetClientSize(11565, 7200);
  SetBackColor(kBackground);

  Frame1.Move(175, 1650, 11275, 4000);
  Frame1.SetBackColor(kBackground);
  Frame1.SetBorderStyle(0);
  Shape3.SetContainer(&Frame1);
  Shape3.Move(40, 140, 11190, 3810);
  Shape3.SetBorderColor(ui::Rgb(128, 128, 128));
  Shape3.SetBorderWidth(2);
  Shape3.SetFillStyle(0);
  Shape3.SetFillColor(ui::Rgb(255, 255, 255));
  Shape3.SetBackStyle(1);
  Shape3.SetBackColor(ui::Rgb(255, 255, 255));

  // Lefts are measured inside Frame1. Slot 7 ends at 9580 + 1550 = 11130 and fits the frame's
  // 11275; slot 8 ends at 12710, which needs the 12750 BuildLayout sets for eight slots.
  constexpr int kPictureLeft[] = {105, 1680, 3260, 4840, 6420, 8000, 9580, 11160};
  constexpr int kNumberLeft[] = {650, 2200, 3800, 5400, 6950, 8550, 10080, 11850};
  constexpr int kCodeLeft[] = {1080, 2520, 4200, 5640, 7200, 8640, 10320, 12000};
  for (int k = 1; k <= kSlots; ++k) {
    ui::Image& img = ImgVessel(k);
    img.SetContainer(&Frame1);
    img.Move(kPictureLeft[k - 1], k == 8 ? 450 : 500, 1550, 3330);
    img.SetVisible(false);
    img.SetMousePointer(ui::pointer::Custom);
    ui::Label& number = Label1(k);
    number.SetContainer(&Frame1);
    number.Move(kNumberLeft[k - 1], 160, 495, k == 8 ? 405 : 375);
    number.SetFont(BoldFont("Arial Black", 14.25));
    number.SetForeColor(ui::Rgb(128, 0, 0));
    number.SetBackColor(ui::Rgb(255, 255, 255));
    number.SetCaption("");
    ui::Label& code = Label6(k);
    code.SetContainer(&Frame1);
    code.Move(kCodeLeft[k - 1], k == 8 ? 3360 : 3500, 495, 255);
    code.SetVisible(false);
    code.SetCaption("Label6");
  }

  ImgSample.SetContainer(&Frame1);
  ImgSample.Move(7695, 3035, 480, 480);
  ImgSample.SetMousePointer(ui::pointer::Custom);
  ImgSample.SetToolTipText("Click to edit estimated outlet water quality");
  PicSample.SetContainer(&Frame1);
  PicSample.Move(7750, 3380, 345, 480);
  PicSample.SetBackColor(ui::Rgb(255, 255, 255));
  PicSample.SetBorderStyle(0);
  PicSample.SetMousePointer(ui::pointer::Custom);
  PicSample.SetToolTipText("Click to edit estimated outlet water quality");

  Shape1.SetShapeKind(4);
  Shape1.Move(360, 200, 4600, 1000);
  Shape1.SetBorderWidth(3);
  Shape1.SetBorderColor(ui::Rgb(0, 0, 0));
  Shape1.SetFillStyle(0);
  Shape1.SetFillColor(kCyan);
  LblFeedTank.Move(765, 450, 3600, 450);
  LblFeedTank.SetCaption("FEED WATER TANK");
  LblFeedTank.SetAlignment(2);
  LblFeedTank.SetFont(BoldFont("Arial Black", 15.75));
  LblFeedTank.SetForeColor(ui::Rgb(0, 0, 0));
  LblFeedTank.SetBackColor(kCyan);
  LblFeedTank.SetMousePointer(ui::pointer::Custom);

  Shape2.SetShapeKind(4);
  Shape2.Move(940, 5900, 5100, 950);
  Shape2.SetBorderWidth(3);
  Shape2.SetBorderColor(kNavy);
  Shape2.SetFillStyle(0);
  Shape2.SetFillColor(ui::Rgb(255, 255, 255));
  LblOutTank.Move(1185, 6150, 4350, 450);
  LblOutTank.SetCaption("TREATED WATER TANK");
  LblOutTank.SetAlignment(2);
  LblOutTank.SetFont(BoldFont("Arial Black", 15.75));
  LblOutTank.SetForeColor(kNavy);
  LblOutTank.SetBackColor(ui::Rgb(255, 255, 255));
  LblOutTank.SetMousePointer(ui::pointer::Custom);

  // Dots start unlit with fill style 1, and AnimationStep gives them style 0 in turn. BuildLayout
  // sets the fill colours again at load, so those given here last until then.
  for (int i = 0; i < kDots; ++i) {
    ui::Shape& dot = Shape6(i);
    const ui::Rect r = DotPlace(i);
    dot.Move(r.Left, r.Top, r.Width, r.Height);
    dot.SetBorderStyle(0);
    dot.SetFillColor(i == kDots - 1 ? kCyan : kLightCyan);
    dot.SetFillStyle(1);
  }

  const ui::Colour border = ui::Rgb(64, 64, 64);
  Line1.SetEnds(0, 0, 0, 7175);
  Line2.SetEnds(0, 0, 11550, 0);
  Line3.SetEnds(11550, 0, 11550, 7175);
  Line4.SetEnds(0, 7175, 11550, 7175);
  for (ui::Line* l : {&Line1, &Line2, &Line3, &Line4}) l->SetBorderColor(border);
  Line15.SetEnds(500, 1190, 500, 3795);
  Line16.SetEnds(700, 1190, 700, 3600);
  Line9.SetEnds(700, 3600, 11200, 3600);
  Line10.SetEnds(500, 3800, 11000, 3800);
  Line12.SetEnds(11200, 3600, 11200, 6400);
  Line11.SetEnds(11000, 3800, 11000, 6200);
  Line14.SetEnds(6065, 6400, 11200, 6400);
  Line13.SetEnds(6065, 6200, 11000, 6200);
  for (ui::Line* l : {&Line9, &Line10, &Line11, &Line12, &Line13, &Line14, &Line15, &Line16}) {
    l->SetBorderWidth(2);
    l->SetBorderColor(ui::Rgb(0, 0, 0));
  }
  Line5.SetEnds(525, 1180, 675, 1180);
  Line5.SetBorderColor(kCyan);
  Line5.SetBorderWidth(4);

  Label5.Move(8760, 6500, 645, 210);
  Label5.SetVisible(false);
  Label5.SetCaption("Vessel 5");
  Timer1.SetInterval(0);
  CmdNext.Move(10300, 6550, 900, 450);
  CmdNext.SetTabIndex(0);  // the window opens with the keys on the way on
  CmdNext.SetCaption("");
  CmdNext.SetStyle(1);
  CmdNext.SetToolTipText("Next");
  PicPlenzo.Move(9000, 240, 2200, 1210);
  PicPlenzo.SetBorderStyle(0);
  PicPlenzo.SetBackColor(kBackground);
}

void Frm_ReSultShow::BuildLayout() {
  core::StepGuard steps(Skips());
  const std::filesystem::path folder = state_.RunState.StartFolder;
  // Pictures are found in the start folder without regard to case; a missing one leaves its
  // slot empty.
  auto picture = [&](const std::string& name) {
    // A leading backslash marks a rooted path on Windows, so it is taken off before the name is
    // looked up in the start folder.
    const std::string bare = name.size() > 1 && name[0] == '\\' ? name.substr(1) : name;
    return core::ResolveFileNoCase(folder, bare).string();
  };
  steps.Run([&] { PicPlenzo.SetPicture(picture("\\plenzoZovova.bmp")); });
  steps.Run([&] { ImgSample.SetPicture(picture("\\samplepoint.bmp")); });
  steps.Run([&] { PicSample.SetPicture(picture("\\samplevalve.bmp")); });
  steps.Run([&] { CmdNext.SetPicture(picture(picture::kNext)); });
  for (int i = 0; i < kDots; ++i) steps.Run([&] { Shape6(i).SetFillColor(kCyan); });

  const int counter = Fill(PlanLayout(state_, context_.Records.ResinVolumesRvp), picture);
  Paint(steps);

  const std::int16_t t = counter == kSlots ? 8 : 7;
  // Slots short of seven, or of eight when the row has eight. Five slots give s = 2: the frame
  // loses 3060 in width, moves 1550 to the right and then runs from 1725 to 9940.
  const std::int16_t s = static_cast<std::int16_t>(t - counter);
  steps.Run([&] {
    const std::int16_t narrower = static_cast<std::int16_t>(kFramePerSlot * s);
    const std::int16_t shift = static_cast<std::int16_t>(kFrameShiftPerSlot * s);
    Frame1.Move(Frame1.Left() + shift, Frame1.Top(), Frame1.Width() - narrower, Frame1.Height());
    Shape3.SetWidth(Shape3.Width() - narrower);
  });

  PlaceSamplePoint(counter);

  if (counter == kSlots) {
    steps.Run([&] {
      SetWidth(13100);
      Frame1.SetWidth(12750);
      Shape3.SetWidth(12700);
      Line3.SetEnds(13075, Line3.Y1(), 13075, Line3.Y2());
      Line2.SetEnds(Line2.X1(), Line2.Y1(), 13075, Line2.Y2());
      Line4.SetEnds(Line4.X1(), Line4.Y1(), 13075, Line4.Y2());
      CmdNext.SetLeft(11500);
    });
  }
}

int Frm_ReSultShow::Fill(const LayoutPlan& plan, const std::function<std::string(const std::string&)>& picture) {
  int counter = 0;
  for (const std::optional<PlacedUnit>& unit : plan.Slots) {
    ++counter;
    if (counter > kSlots) continue;  // counted, never drawn
    OverviewSlot& slot = page_.Held().Slot(counter);
    slot.Shown = true;
    // An empty place in the plan still takes a slot: it counts towards the row's width and is
    // shown, but it has no kind, so Paint loads no picture and a click opens no sheet.
    if (!unit) continue;
    slot.Picture = picture(unit->Picture);
    slot.Kind = unit->Kind;
    // The slot number is appended, so a unit in slot 3 has a code ending in 3; that last character
    // becomes the number shown above the vessel.
    slot.Code = unit->Code + std::to_string(counter);
  }
  if (plan.SampleLabel) page_.Held().SampleVessel = *plan.SampleLabel;
  if (plan.DiWaterFeed) page_.Held().FeedTank = "D.I WATER TANK";
  for (int k = 1; k <= kSlots; ++k) {
    OverviewSlot& slot = page_.Held().Slot(k);
    // back() needs at least one character, so a slot the plan did not fill relies on the sheet's
    // default code not being empty.
    slot.Number = std::string(1, slot.Code.back());
    // The number of a slot that holds nothing lies beyond the narrowed row.
    slot.NumberShown = k <= counter;
  }
  return counter;
}

void Frm_ReSultShow::Paint(core::StepGuard& steps) {
  for (int k = 1; k <= kSlots; ++k) {
    OverviewSlot& slot = page_.Held().Slot(k);
    if (!slot.Shown) continue;
    steps.Run([&] { ImgVessel(k).SetVisible(true); });
    if (slot.Kind.empty()) continue;
    // A picture the window cannot load is not shown.
    if (!steps.Run([&] { ImgVessel(k).SetPicture(slot.Picture); })) slot.Picture.clear();
    steps.Run([&] { Label6(k).SetCaption(slot.Code); });
  }
  steps.Run([&] { Label5.SetCaption(page_.Held().SampleVessel); });
  steps.Run([&] { LblFeedTank.SetCaption(page_.Held().FeedTank); });
  for (int k = 1; k <= kSlots; ++k) {
    steps.Run([&] { Label1(k).SetCaption(page_.Held().Slot(k).Number); });
    steps.Run([&] { Label1(k).SetVisible(page_.Held().Slot(k).NumberShown); });
  }
}

const OverviewSheet& Frm_ReSultShow::Sheet() const {
  static const OverviewSheet kFresh;
  // The caller gets a reference to the live sheet, which follows later changes; a state to be kept
  // must be copied.
  return Loaded() ? page_.Held() : kFresh;
}

void Frm_ReSultShow::PlaceSamplePoint(int slots) {
  core::StepGuard steps(Skips());
  // "Vessel 5" gives n = 5: the fifth picture's left is 6420, so the sample point goes to 7805 and
  // its valve to 7840. With n outside 1 to 8 both keep their left. Pictures and sample point share
  // Frame1, so moving the frame does not part them.
  int n = LastDigit(page_.Held().SampleVessel);
  // DI water enters the polishing stage: the sample point stands in the row, behind the last
  // vessel, where the narrowed frame still shows it.
  if (state_.RunState.ProcessCode == core::process::DiPolishing) n = slots;
  if (n >= 1 && n <= kSlots) {
    steps.Run([&] {
      ImgSample.SetLeft(ImgVessel(n).Left() + 1385);
      PicSample.SetLeft(ImgVessel(n).Left() + 1420);
    });
  }
  if (state_.PlantConfig.AnionRegenSys == core::regen::PackedBed) {
    steps.Run([&] {
      // The picture moves first because the valve is placed from its new left: 7805 becomes 7835,
      // and the valve lands at 7935.
      ImgSample.Move(ImgSample.Left() + 30, 1100);
      PicSample.Move(ImgSample.Left() + 100, 1430);
    });
  }
}

void Frm_ReSultShow::AnimationStep() {
  // Dots stay lit as the run advances, so the pipe fills up. At FlowStep 105 the tank takes on the
  // water's colour, the dots go out and dot 0 is lit in the same call. The test must precede the
  // lighting, as Shape6 has no index 105.
  if (FlowStep > kDots - 1) {
    Shape2.SetFillColor(kLightCyan);
    LblOutTank.SetBackColor(kLightCyan);
    for (int i = 0; i < kDots; ++i) Shape6(i).SetFillStyle(1);
    FlowStep = 0;
  }
  Shape6(FlowStep).SetFillStyle(0);
  ++FlowStep;
}

void Frm_ReSultShow::ClosePopups() {
  if (core::IsSet(SheetOpened)) vessels_.Popup().Unload();
  if (core::IsSet(FeedListOpened)) {
    // A set flag means this window opened the list, not that it is still there, so the form is
    // looked up and skipped when it is not found.
    if (ui::Form* list = context_.Services.FindForm(shell::form::Frm_DefWaTerList)) list->Unload();
  }
  if (core::IsSet(QualityPopupOpen)) quality_.Popup().ClosePopup();
}

void Frm_ReSultShow::LblFeedTank_Click() {
  ClosePopups();
  context_.Services.RunCommand(shell::command::mnu_FeedWater);
  // Set so that the next ClosePopups takes the list down. Unlike the vessel and quality clicks,
  // this handler does not ask whether saved results are shown.
  FeedListOpened = core::FlagTrue;
}

void Frm_ReSultShow::PicPlenzo_Click() {
  ClosePopups();
  context_.Services.ShowAbout();
}

void Frm_ReSultShow::ImgVessel_Click(int index) {
  if (SavedResultsShown()) return;
  core::StepGuard steps(Skips());
  // Pop-ups close before the slot is examined, so a click on an empty slot still removes them. The
  // range test that follows must stay ahead of Slot(index).
  steps.Run([&] { ClosePopups(); });
  if (index < 1 || index > kSlots) return;
  const std::string& kind = page_.Held().Slot(index).Kind;
  if (kind.empty()) return;
  SheetOpened = core::FlagTrue;
  vessels_.Show(kind, index);
}

void Frm_ReSultShow::LblOutTank_Click() {
  // Both conditions are tested before anything closes, so a click that has nothing to show leaves
  // open pop-ups alone. ImgSample_Click keeps the same order.
  if (SavedResultsShown() || !quality_.HasTankEstimate()) return;
  ClosePopups();
  QualityPopupOpen = core::FlagTrue;
  quality_.ShowTank();
}

void Frm_ReSultShow::ImgSample_Click() {
  if (SavedResultsShown() || !quality_.HasSampleEstimate()) return;
  ClosePopups();
  QualityPopupOpen = core::FlagTrue;
  quality_.ShowSamplePoint();
}

}  // namespace plz::results
