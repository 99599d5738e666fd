/*
 * Shows a row of clickable pictures that start a calculator, open one of two tool windows or
 * unfold the restorer, a list of switched-off functions to turn on again. The constructor draws
 * and places everything, with the restorer hidden; Form_Load then reads the warning flags into
 * NothingToRestore. Picture2_Click shows the restorer and Command1_Click writes the ticked flags
 * back through stores_. ChosenTool carries the choice from OpenTool to Form_Unload, which closes
 * an earlier instance of that window.
 */
#include "tools/toolkit/Frm_ToolKit.h"

#include "shell/FormNames.h"
#include "tools/ToolLook.h"
#include "ui/Ui.h"

namespace plz::tools {
namespace {

constexpr ui::Colour kLightGrey = ui::Rgb(192, 192, 192);
constexpr ui::Colour kRed = ui::Rgb(192, 0, 0);

constexpr int kOuterWidth = 6900;
constexpr int kRestorerHeight = 6500;

// Record is both the number of the warning flag in the stores and the index of its check box in
// ChkRestor, so one number links the two.
struct Option {
  std::int16_t Record;
  const char* Caption;
};
// In the order they are shown.
constexpr Option kOptions[] = {
    {116, "Restore quick process selection screen"},
    {122, "Restore default water screen configuration (small size)"},
    {124, "Restore info about comparative cost evaluation"},
    {118, "Restore info on PDF file storage location "},
    {117, "Restore info on R.Osmosis special design conditions"},
    {120, "Restore info about Navigate step on file opening"},
    {121, "Restore price list status (obsolete) control"},
};

// The records that tell whether anything was switched off; the price-list record takes no part.
constexpr std::int16_t kLoadTest[] = {116, 117, 118, 120, 122, 124};

// The filled body comes first, because the display and the keys are drawn over it.
void DrawCalculator(ui::PictureBox& p) {
  p.DrawBox(250, 30, 700, 620, kDarkBlue, true);
  p.DrawBox(300, 80, 650, 200, kDarkGreen, true);
  for (int row = 0; row < 3; ++row) {
    // Keys are 95 wide at a step of 125, so they start at 300, 425 and 550 with gaps of 30, and
    // the last one ends at 645, just inside the display's right edge of 650.
    for (int col = 0; col < 3; ++col) {
      const double x = 300 + col * 125;
      const double y = 260 + row * 120;
      p.DrawBox(x, y, x + 95, y + 90, kLightGrey, true);
    }
  }
}

void DrawConverter(ui::PictureBox& p) {
  // Two arrows pointing at each other over a ruler.
  p.DrawBox(150, 700, 1150, 780, kDarkBlue, true);
  // Eleven marks 100 apart. Those at k = 0, 5 and 10 rise 120 above the ruler, the others 60.
  for (int k = 0; k <= 10; ++k) p.DrawLine(150 + k * 100, 700, 150 + k * 100, k % 5 == 0 ? 580 : 640, kDarkBlue);
  p.DrawBox(200, 250, 900, 330, kBlue, true);
  p.DrawLine(900, 200, 1050, 290, kBlue);
  p.DrawLine(900, 380, 1050, 290, kBlue);
  p.DrawBox(400, 420, 1100, 500, kDarkGreen, true);
  p.DrawLine(400, 370, 250, 460, kDarkGreen);
  p.DrawLine(400, 550, 250, 460, kDarkGreen);
}

void DrawRestorer(ui::PictureBox& p) {
  // A list of options, two of them ticked.
  for (int k = 0; k < 4; ++k) {
    const double y = 150 + k * 230;
    p.DrawBox(250, y, 420, y + 170, kWhite, true);
    p.DrawBox(250, y, 420, y + 170, kGrey, false);
    p.DrawBox(520, y + 60, 1300, y + 110, kDarkBlue, true);
    // Rows 0 and 2 get the tick, drawn as two strokes that meet at its lowest point.
    if (k % 2 == 0) {
      p.DrawLine(275, y + 85, 330, y + 150, kRed);
      p.DrawLine(330, y + 150, 410, y + 20, kRed);
    }
  }
}

}  // namespace

Frm_ToolKit::Frm_ToolKit(ui::Ui& ui, core::WorkingStores& stores, Frm_UnitConverTer& converter, Frm_CalcAid& calcAid,
                         const std::filesystem::path& pictureFolder)
    : Form(ui, shell::form::Frm_ToolKit), stores_(stores), converter_(converter), calcAid_(calcAid) {
  SetCaption("Plenzo tools");
  SetClientSize(6900, 1830);
  SetBackColor(kBackground);

  const struct {
    ui::PictureBox& Box;
    int Left, Top, Width, Height;
    void (*Draw)(ui::PictureBox&);
  } pictures[] = {{Picture3, 360, 360, 950, 650, DrawCalculator},
                  {Picture1, 1800, 150, 1335, 1000, DrawConverter},
                  {Picture2, 3360, 50, 1575, 1150, DrawRestorer}};
  // Draw comes last, when the box already has its size, background and redraw mode.
  for (const auto& p : pictures) {
    p.Box.Move(p.Left, p.Top, p.Width, p.Height);
    p.Box.SetBackColor(kBackground);
    p.Box.SetBorderStyle(0);
    p.Box.SetAutoRedraw(true);
    p.Draw(p.Box);
  }
  Image2.Move(5640, 240, 450, 645);
  Image2.SetStretch(true);
  std::error_code ec;
  // The test for an empty folder matters: an empty path joined with the file name would be looked
  // up in the current directory. Without the file, Image2 has no picture but still takes clicks.
  if (const auto vessel = pictureFolder / "toolkit_vessel.png";
      !pictureFolder.empty() && std::filesystem::is_regular_file(vessel, ec)) {
    Image2.SetPicture(vessel.string());
  }

  // The index decides which caption belongs to which picture: Picture2_Click hides 0, 1 and 2 and
  // keeps 3, the restorer's own.
  const struct {
    int Index, Left, Top, Width, Height;
    const char* Caption;
  } captions[] = {{0, 330, 1305, 1065, 240, "Calculator"},
                  {1, 1830, 1200, 1305, 480, "Unit converter"},
                  {3, 3480, 1200, 1350, 480, "function restorer"},
                  {2, 5280, 1200, 1200, 240, "Vessel sizer"}};
  for (const auto& c : captions) {
    ui::Label& label = Label1(c.Index);
    label.Move(c.Left, c.Top, c.Width, c.Height);
    label.SetCaption(c.Caption);
    label.SetAlignment(2);
    label.SetBackColor(kBackground);
  }

  Frame3.Move(2160, 0, 4615, 1695);
  Frame3.SetBackColor(kBackground);
  Frame3.SetVisible(false);
  Label3(0).SetContainer(&Frame3);
  Label3(0).Move(240, 600, 4100, 480);
  Label3(0).SetCaption("You can ask PLENZO to de-activate any function");
  Label3(0).SetWordWrap(true);
  Label3(0).SetBackColor(kBackground);

  Frame2.Move(50, 1850, 6700, 4100);
  Frame2.SetBackColor(kBackground);
  // The first box is at 300, the second at 720 and so on. After the seven options top is 3240, so
  // the note starts at 3360 and ends at 3840, within the frame's height of 4100.
  int top = 300;
  for (const Option& o : kOptions) {
    ui::CheckBox& box = ChkRestor(o.Record);
    box.SetContainer(&Frame2);
    box.Move(240, top, 6200, 300);
    box.SetCaption(o.Caption);
    box.SetBackColor(kBackground);
    top += 420;
  }
  Label2.SetContainer(&Frame2);
  Label2.Move(240, top + 120, 5000, 480);
  Label2.SetCaption("N.B. In most cases, change will be effective at next start-up");
  Label2.SetWordWrap(true);
  Label2.SetBackColor(kBackground);

  // The restorer below the tools, shown when the window grows to hold it.
  Command1.SetContainer(&Frame2);
  Command1.Move(5470, 3550, 850, 375);
  Command1.SetCaption("Ok");
  Frame2.SetVisible(false);

  On().Load = [this] { Form_Load(); };
  // The bool argument is left untouched, so this handler does not object to closing.
  On().Unload = [this](bool&) { Form_Unload(); };
  Picture3.On().Click = [this](int) { Picture3_Click(); };
  Picture1.On().Click = [this](int) { OpenTool(2); };
  Image2.On().Click = [this](int) { OpenTool(1); };
  Picture2.On().Click = [this](int) { Picture2_Click(); };
  Command1.On().Click = [this](int) { Command1_Click(); };
}

void Frm_ToolKit::Form_Load() {
  if (ui::Form* plant = TheUi().FindForm(shell::form::Frm_FeedDaTaRvp); plant && plant->IsShown())
    SetWidth(kOuterWidth);
  NothingToRestore = true;
  // One record with the value 1 or 99 is enough to decide, so the loop stops there.
  for (std::int16_t record : kLoadTest) {
    const std::int16_t v = stores_.ReadWarnFlag(record);
    if (v == 1 || v == 99) {
      NothingToRestore = false;
      break;
    }
  }
  // Cleared on each load, so that closing the window without choosing a tool leaves the tool
  // windows alone.
  ChosenTool = 0;
}

void Frm_ToolKit::Form_Unload() {
  if (ChosenTool == 1 && calcAid_.Loaded()) calcAid_.Unload();
  if (ChosenTool == 2 && converter_.Loaded()) converter_.Unload();
}

void Frm_ToolKit::Picture3_Click() {
  TheUi().DoEvents();
  // An unset StartCalculator counts as not started, and the message below appears for it too.
  const bool started = StartCalculator && StartCalculator();
  // The desktop has its own calculator, under one of several names: say plainly that none is installed.
  if (!started) TheUi().MsgBox("No calculator program is installed on this computer.", ui::mb::OKOnly);
  Unload();
}

// Tool 1 is calcAid_; another number opens converter_.
void Frm_ToolKit::OpenTool(std::int16_t tool) {
  ChosenTool = tool;
  // ChosenTool has to be set before this call, since Form_Unload reads it to close an instance
  // that is still loaded; the window below then starts afresh. Members are used after Unload, so
  // the form object itself must outlive it.
  Unload();
  ui::Form& window = tool == 1 ? static_cast<ui::Form&>(calcAid_) : converter_;
  window.Load();
  window.Show();
}

void Frm_ToolKit::Picture2_Click() {
  for (ui::Control* c : {static_cast<ui::Control*>(&Picture1), static_cast<ui::Control*>(&Picture3),
                         static_cast<ui::Control*>(&Image2), static_cast<ui::Control*>(&Label1(0)),
                         static_cast<ui::Control*>(&Label1(1)), static_cast<ui::Control*>(&Label1(2))}) {
    c->SetVisible(false);
  }
  Picture2.SetLeft(150);
  Label1(3).SetLeft(135);
  // Frame3 carries the hint shown when none of the tested flags is set. It takes the space freed
  // by the hidden pictures.
  if (NothingToRestore) {
    Frame3.SetLeft(1700);
    Frame3.SetVisible(true);
  }
  SetHeight(kRestorerHeight);
  SetWidth(kOuterWidth);
  Frame2.SetVisible(true);
  for (std::int16_t record : kRecords) {
    // A flag of 0 has nothing to restore, so its box is greyed out.
    if (stores_.ReadWarnFlag(record) == 0) ChkRestor(record).SetEnabled(false);
  }
}

void Frm_ToolKit::Command1_Click() {
  if (!NothingToRestore) {
    for (std::int16_t record : kRecords) {
      // A ticked box resets its flag to 0; records of unticked boxes are not written and keep
      // their value.
      if (ChkRestor(record).Value() == 1) stores_.WriteWarnFlag(record, 0);
    }
  }
  // The window closes whether or not anything was written.
  Unload();
}

}  // namespace plz::tools
