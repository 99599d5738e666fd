/*
 * Builds and fills two windows: the closing page of the result chain and a general information
 * window. Both constructors lay out all the controls once, in twips, and later calls only change
 * captions, sizes and visibility. The closing page adapts itself to the process when it loads, and
 * its one link leads back to the layout overview. The information window stacks two frames in the
 * same place, and the Show method that is called decides which frame is seen and how large the
 * window becomes.
 */
#include "shell/Frm_CalcOver.h"

#include <filesystem>

#include "core/Codes.h"
#include "core/GuardedStep.h"
#include "shell/FormNames.h"

namespace plz::shell {

Frm_CalcOver::Frm_CalcOver(ui::Ui& ui, core::DesignState& state, WindowServices& services)
    : Form(ui, form::Frm_CalcOver), state_(state), services_(services) {
  SetCaption("Design now complete . . . ");
  SetBorderStyle(3);
  SetClientSize(7150, 6000);
  struct Row {
    int Index, Top, Height;
    const char* Caption;
  };
  // Rows 3 and 4 share the top 2450 because they form one sentence, of which only the first half
  // is a link. The loop gives them full width like the others, so they are narrowed again after
  // it.
  const Row rows[] = {
      {0, 1200, 360, "Design is now complete..."},
      {1, 1650, 480,
       "You can now save and print your design from the \"File\" options on the Menu tool bar at the top of the "
       "screen,"},
      {2, 2150, 255, "or"},
      {3, 2450, 255, " Display design results again"},
      {4, 2450, 255, " if you want to recheck the design."},
      {5, 2800, 720,
       "You can also customize the results by using the navigation sidebar at the right hand side of the screen.  To "
       "customize,  it is recommended  to go through the following steps:"},
      {6, 3550, 480,
       "1.    Make changes  to  input parameters  such as  feed water,  regeneration conditions, resin choice,  etc.. "
       "as necessary and run through the calculation process to the end"},
      {7, 4050, 255, "2.    Change vessel(s) diameters as desired"},
      {8, 4330, 255, "3.    Make final fine-tuning of resin volumes"},
      {9, 4610, 255, "4.    Modify regeneration conditions with the green cells."},
  };
  for (const Row& r : rows) {
    ui::Label& label = Label1(r.Index);
    label.Move(300, r.Top, 6550, r.Height);
    label.SetWordWrap(true);
    label.SetCaption(r.Caption);
  }
  Label1(0).SetFontBold(true);
  Label1(0).SetFontSize(12);
  // The link ends at 300 + 2500 = 2800, exactly where label 4 starts, so the two captions read as
  // one line and a click on the black half does nothing.
  Label1(3).Move(300, 2450, 2500, 255);
  Label1(3).SetForeColor(ui::Rgb(0, 0, 255));
  Label1(4).Move(2800, 2450, 4000, 255);
  Label1(10).SetVisible(false);
  // The note is laid out for every process here; Form_Load hides it again unless the process is
  // condensate polishing.
  Label1(11).Move(300, 5050, 6550, 720);
  Label1(11).SetWordWrap(true);
  Label1(11).SetCaption(
      "For Condensate Polishing Plant designs, it is recommended to customize the  Bv/h  (gpm/ft3) before the C/A "
      "volume ratio.");
  picPlenzo.Move(300, 120, 2460, 900);
  picPlenzo.SetBorderStyle(0);
  for (int i = 0; i < 3; ++i) {
    Shape1(i).SetFillStyle(1);
    Shape1(i).SetBorderColor(ui::Rgb(0, 0, 128));
  }
  // The flat shapes act as dividers: below the logo, between the link line and the customizing
  // steps, and above the condensate note.
  Shape1(0).Move(120, 1100, 6900, 40);
  Shape1(1).Move(120, 2750, 6900, 20);
  Shape1(2).Move(120, 4950, 6900, 20);

  On().Load = [this] { Form_Load(); };
  Label1.On().Click = [this](int index) { Label1_Click(index); };
}

void Frm_CalcOver::Form_Load() {
  const std::filesystem::path logo = state_.RunState.StartFolder / "pictures" / "logosmall.png";
  std::error_code ec;
  // With the error code overload a missing pictures folder just gives false instead of throwing,
  // and the window opens without a logo.
  if (std::filesystem::is_regular_file(logo, ec)) picPlenzo.SetPicture(logo.string());
  if (state_.RunState.ProcessCode != core::process::CondensatePolishing) {
    // The shorter window leaves the condensate note out.
    SetHeight(5480);
    Label1(11).SetVisible(false);
  }
  services_.CenterOnMainForm(*this);
  services_.ShowNavigation(2);
}

void Frm_CalcOver::Label1_Click(int index) {
  // The array shares one click handler, so clicks on the plain text labels arrive here too and
  // must be ignored.
  if (index != 3) return;
  services_.ShowForm(form::Frm_ReSultShow);
  Unload();
}

Frm_ShowInfo::Frm_ShowInfo(ui::Ui& ui) : Form(ui, form::Frm_ShowInfo) {
  SetCaption("Plenzo - User's Information");
  SetBorderStyle(4);
  SetClientSize(3600, 600);
  Frame1.Move(60, 0, 3480, 560);
  // Label 3 takes the same spot as label 0 (45, 150). That works while labels 0 to 2 are hidden; a
  // method that shows them has to move label 3 first.
  Label1(3).SetContainer(&Frame1);
  Label1(3).Move(45, 150, 3385, 350);
  Label1(3).SetWordWrap(true);
  for (int i = 0; i <= 2; ++i) {
    Label1(i).SetContainer(&Frame1);
    Label1(i).Move(45, 150 + 400 * i, 4800, 350);
    Label1(i).SetVisible(false);
  }
  const char* vessels[4] = {"WAC", "SAC or LBC", "WBA", "SBA or LBA"};
  for (int i = 0; i <= 3; ++i) {
    Label8(i).SetContainer(&Frame1);
    Label8(i).SetCaption(vessels[i]);
    Label8(i).Move(120 + 1150 * i, 1500, 1100, 255);
    Label8(i).SetVisible(false);
    Label7(i).SetContainer(&Frame1);
    Label7(i).Move(120 + 1150 * i, 1800, 1100, 255);
    Label7(i).SetBorderStyle(1);
    Label7(i).SetVisible(false);
  }
  const char* costs[3] = {"Acid cost as 100%", "NaOH cost as 100%", "Water cost"};
  for (int i = 0; i <= 2; ++i) {
    Label2(i).SetContainer(&Frame1);
    Label2(i).SetCaption(costs[i]);
    Label2(i).Move(120, 2300 + 350 * i, 1900, 255);
    Label3(i).SetContainer(&Frame1);
    Label3(i).Move(2100, 2300 + 350 * i, 1100, 255);
    Label3(i).SetAlignment(1);
    Label4(i).SetContainer(&Frame1);
    Label4(i).Move(3300, 2300 + 350 * i, 1400, 255);
    for (ui::Label* l : {&Label2(i), &Label3(i), &Label4(i)}) l->SetVisible(false);
  }
  Frame2.SetVisible(false);
  Frame2.Move(60, 0, 7260, 2950);
  Label6.SetContainer(&Frame2);
  Label6.SetCaption("Anion exchanger organic properties");
  Label6.SetFontBold(true);
  Label6.Move(120, 200, 4000, 255);
  // The array is declared with 0 to 3 only, so the headings 4 to 6 must be added before they are
  // addressed.
  Label1.Add(4);
  Label1.Add(5);
  Label1.Add(6);
  Label1(6).SetCaption("Maximum load");
  Label1(6).Move(3000, 600, 2200, 255);
  Label1(4).SetCaption("g/l as KMnO4");
  Label1(4).Move(3000, 880, 2200, 255);
  Label1(5).SetCaption("Organic removal efficiency %");
  Label1(5).Move(5300, 600, 1850, 535);
  for (int i = 4; i <= 6; ++i) {
    Label1(i).SetContainer(&Frame2);
    Label1(i).SetAlignment(2);
    Label1(i).SetWordWrap(true);
  }
  // Both rows use the same cell numbers, but these do not run from left to right: 3 is the name, 5
  // the maximum load, 4 the load with brine washing and 6 the efficiency. Indices 0 to 2 of these
  // arrays belong to the cost rows in Frame1.
  for (ui::ControlArray<ui::Label>* row : {&Label3, &Label2}) {
    const int top = row == &Label3 ? 1300 : 1700;
    for (int i = 3; i <= 6; ++i) {
      ui::Label& cell = row->Add(i);
      cell.SetContainer(&Frame2);
      cell.SetBorderStyle(i == 3 ? 0 : 1);
      cell.SetAlignment(i == 3 ? 0 : 2);
    }
    (*row)(3).SetCaption("TARVON");
    (*row)(3).Move(120, top, 2800, 255);
    (*row)(5).Move(3000, top, 1050, 255);
    (*row)(4).Move(4150, top, 1050, 255);
    (*row)(6).Move(5300, top, 1850, 255);
  }
  // The brine load has the same blue as the "x" below the table, which ties the figure to its
  // footnote.
  Label3(4).SetForeColor(ui::Rgb(0, 0, 192));
  Label5.SetContainer(&Frame2);
  Label5.SetCaption("x");
  Label5.SetForeColor(ui::Rgb(0, 0, 192));
  Label5.Move(4150, 2100, 200, 255);
  Label4.Add(3);
  Label4(3).SetContainer(&Frame2);
  Label4(3).SetCaption(" With regular brine washing");
  Label4(3).Move(4350, 2100, 2800, 255);
  Shape1.SetContainer(&Frame2);
  Shape1.Move(60, 1200, 7140, 850);
  CmdClose.SetContainer(&Frame2);
  CmdClose.SetCaption("&Close");
  CmdClose.Move(5950, 2460, 1200, 400);
  CmdClose.On().Click = [this](int) { Unload(); };
}

// The organics factor divides every load, so it must not be zero. Frame2 replaces Frame1 here, and
// the window grows to fit the wider sheet.
void Frm_ShowInfo::ShowOrganicLoads(const OrganicRow& sba, const OrganicRow& wba, bool metric, float organics,
                                    const core::NumberSeparators& seps) {
  Load();
  if (!metric) Label1(4).SetCaption("g/l as TOC");
  Frame2.SetVisible(true);
  Frame1.SetVisible(false);
  SetWidth(7500);
  SetHeight(3500);
  CmdClose.SetDefault(true);
  CmdClose.SetCancel(true);
  const double factor = static_cast<double>(organics);
  // A figure without a value leaves its cell untouched. Loads are divided and get two decimals,
  // efficiencies are shown whole: a load of 30 with a factor of 4 becomes 7.50, while an
  // efficiency of 62.4 becomes 62.
  auto put = [&](ui::Label& cell, const std::optional<double>& value, bool load) {
    if (!value) return;
    cell.SetCaption(core::Format(load ? *value / factor : *value, load ? "#0.00" : "##0", seps));
  };
  // Only the name of an absent exchanger is hidden; its bordered cells stay in the table and are
  // not filled.
  if (!wba.Present) {
    Label2(3).SetVisible(false);
  } else {
    Label2(3).SetCaption(wba.Name);
    put(Label2(5), wba.MaxLoad, true);
    put(Label2(6), wba.Efficiency, false);
  }
  if (sba.Present) {
    Label3(3).SetCaption(sba.Name);
    put(Label3(5), sba.MaxLoad, true);
    put(Label3(4), sba.BrineLoad, true);
    put(Label3(6), sba.Efficiency, false);
  } else {
    Label3(3).SetVisible(false);
  }
  Show();
}

void Frm_ShowInfo::ShowText(const std::string& text) {
  if (Loaded()) Unload();
  Load();
  // Raising the frame by 80 puts the label, at 150 inside it, 70 twips below the window's top
  // edge.
  Frame1.SetTop(-80);
  Frame1.SetBorderStyle(0);
  ui::Label& label = Label1(3);
  label.SetHeight(350);
  label.SetWidth(3385);
  label.SetForeColor(ui::Rgb(0, 0, 0));
  label.SetFontSize(9);
  label.SetBorderStyle(0);
  label.SetCaption(text);
  SetHeight(1000);
  SetWidth(3800);
  Show();
}

void Frm_ShowInfo::ShowStepFlow(const std::string& text) {
  ShowText(text);
  // These two settings must follow ShowText, which sets font size 9 and height 1000 itself.
  Label1(3).SetFontSize(12);
  SetHeight(1050);
}

// Turns the four labels of Frame1 into a stacked message. The frame has to grow from its 560
// twips, since the second line alone spans 550 to 900. The window width is set first because the
// frame and line widths are derived from it.
void Frm_ShowInfo::ShowThoroughfare(const std::string& amount) {
  Load();
  SetWidth(5000);
  SetHeight(3100);
  Frame1.SetHeight(2400);
  // The frame and its lines as wide as the window, so that no line is cut at the frame's edge.
  Frame1.SetWidth(ScaleWidth() - 2 * Frame1.Left());
  // Leaves the label's left margin on both sides: with a frame 4780 wide and a margin of 45, the
  // lines become 4690 wide.
  const int lineWidth = Frame1.Width() - 2 * Label1(3).Left();
  for (int i = 0; i <= 2; ++i) Label1(i).SetWidth(lineWidth);
  ui::Label& title = Label1(0);
  title.SetFontSize(12);
  title.SetFontBold(true);
  title.SetForeColor(ui::Rgb(255, 0, 0));
  title.SetCaption("Thoroughfare regeneration");
  Label1(1).SetFontBold(true);
  Label1(1).SetCaption("To avoid silica precipitation on the WBA resin,");
  Label1(2).SetFontSize(8);
  Label1(2).SetCaption("The following NaOH amount should be sent to waste :");
  ui::Label& line = Label1(3);
  // Continues the 400 twip spacing of the lines above (150, 550, 950), so the amount becomes the
  // fourth line instead of covering the title.
  line.SetTop(1350);
  line.SetWidth(lineWidth);
  line.SetCaption(amount);
  line.SetFontSize(11);
  line.SetForeColor(ui::Rgb(255, 0, 0));
  line.SetBorderStyle(0);
  for (int i = 0; i <= 2; ++i) Label1(i).SetVisible(true);
  Show();
}

// Unlike ShowText, this does not unload a window that is already open, so it sets the frame, label
// and size again itself. Each group of settings is its own guarded step; a failure inside one
// skips the rest of that group.
void Frm_ShowInfo::ShowNote(const std::string& text) {
  core::StepGuard steps(Skips());
  steps.Run([&] { Load(); });
  steps.Run([&] {
    Frame1.SetTop(-80);
    Frame1.SetBorderStyle(0);
  });
  steps.Run([&] {
    ui::Label& line = Label1(3);
    line.SetHeight(350);
    line.SetWidth(3385);
    line.SetForeColor(ui::Rgb(255, 0, 0));
    line.SetFontSize(9);
    line.SetBorderStyle(0);
    line.SetCaption(text);
  });
  steps.Run([&] {
    SetHeight(1100);
    SetWidth(3800);
  });
  steps.Run([&] { Show(); });
}

}  // namespace plz::shell
