#include "tools/vessel/Frm_CalcAid.h"

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "shell/FormNames.h"
#include "tools/ToolLook.h"
#include "ui/Ui.h"

namespace plz::tools {
namespace {

constexpr ui::Colour kCyan = ui::Rgb(0, 255, 255);
constexpr ui::Colour kGreen = ui::Rgb(0, 255, 0);
constexpr double kPi = 3.14159265359;

// Runs one step of the calculation; a step whose arithmetic fails is skipped and recorded.
template <class Fn>
void Step(core::SkipLog& skips, const Fn& fn, const core::SourceLocation& where = core::SourceLocation::current()) {
  core::SkipOn<core::CalcError>(skips, fn, where);
}

}  // namespace

Frm_CalcAid::Frm_CalcAid(ui::Ui& ui, core::DesignState& state, shell::MessageRoutine& messages)
    : Form(ui, shell::form::Frm_CalcAid), state_(state), messages_(messages) {
  SetCaption("Plenzo tool");
  SetBorderStyle(1);
  SetClientSize(3735, 3975);
  SetBackColor(kBackground);

  Label1.Move(200, 60, 3250, 500);
  Label1.SetCaption("Enter  either  the diameter or the area and the height or the volume");
  Label1.SetWordWrap(true);
  Label1.SetBackColor(kBackground);
  Label1.SetFontName(kFont);

  struct Row {
    int Index;
    const char* Name;
    const char* Unit;  // metric, as created
    int Top;
    ui::Colour Back;
  };
  const Row rows[] = {{0, "Diameter", "mm", 800, kCyan},       {1, "Area", "m²", 1200, kCyan},
                      {2, "Resin height", "mm", 1600, kGreen}, {3, "Resin volume", "liters", 2000, kGreen},
                      {5, "Flow rate", "m3/h", 2400, kYellow}, {4, "Flow velocity", "m/h", 2800, kYellow}};
  for (const Row& r : rows) {
    ui::Label& name = Label2(r.Index);
    name.Move(150, r.Top + 45, 1550, 270);
    name.SetCaption(r.Name);
    name.SetBackColor(kBackground);
    name.SetFontName(kFont);
    ui::Label& unit = Label3(r.Index);
    unit.Move(2900, r.Top + 45, 800, 270);
    unit.SetCaption(r.Unit);
    unit.SetBackColor(kBackground);
    unit.SetFontName(kFont);
    if (r.Index == 4) continue;
    ui::TextBox& box = Text1(r.Index);
    box.Move(1750, r.Top, 855, 360);
    box.SetBackColor(r.Back);
    box.SetFontName(kFont);
  }
  Text1(0).SetTabIndex(0);
  Text1(1).SetTabIndex(1);
  Text1(2).SetTabIndex(2);
  Text1(3).SetTabIndex(3);
  Text1(5).SetTabIndex(4);
  Label4.Move(1750, 2800, 855, 375);
  Label4.SetBackColor(kYellow);
  Label4.SetFontName(kFont);

  Command1.Move(360, 3400, 1000, 425);
  Command1.SetCaption("Clear");
  Command1.SetTabIndex(5);
  Command2.Move(2200, 3400, 1000, 425);
  Command2.SetCaption("Calc");
  Command2.SetTabIndex(6);

  On().Load = [this] { Form_Load(); };
  On().Unload = [this](bool&) {
    if (ui::Form* tools = TheUi().FindForm(shell::form::Frm_ToolKit); tools && tools->Loaded()) tools->Unload();
  };
  Command1.On().Click = [this](int) { Command1_Click(); };
  Command2.On().Click = [this](int) { RecalculateVessel(); };
  Text1.On().GotFocus = [this](int index) { SelectAll(index); };
  Text1.On().Click = [this](int index) {
    core::SkipOn<ui::UiError>(Skips(), [&] { Text1(index).SetFocus(); });
    SelectAll(index);
  };
  // Leaving a box while one of the first four holds no number keeps the focus in that box
  // (the Validate step can hold it; moving it from LostFocus would be overridden by the move).
  Text1.On().Validate = [this](int, bool& cancel) {
    if (rejecting_) return;
    const int bad = FirstInvalidBox();
    if (bad < 0) return;
    RejectBox(bad);
    cancel = true;
  };
  Text1.On().LostFocus = [this](int) {
    if (!rejecting_) RecalculateVessel();
  };
}

core::NumberSeparators Frm_CalcAid::Separators() const { return core::SeparatorsFor(state_.RunState.DecimalSeparator); }

double Frm_CalcAid::Number(int index) const { return core::ParseNumber(Text1(index).Text(), Separators()); }

bool Frm_CalcAid::Empty(int index) const { return Text1(index).Text().empty(); }

void Frm_CalcAid::Form_Load() {
  core::SetUnitFactors(state_.UnitSystem);
  Text1(0).SetText("");
  Text1(1).SetText("");
  if (!core::IsSet(state_.UnitSystem.Metric)) {
    Label3(0).SetCaption("feet");
    Label3(1).SetCaption("ft²");
    Label3(2).SetCaption("feet");
    Label3(3).SetCaption("ft3");
    Label3(5).SetCaption("gpm");
    Label3(4).SetCaption("gpm/ft²");
  }
  if (!state_.FeedWater.Name.empty()) {
    Text1(5).SetText(core::DoubleText(state_.PlantInput.NetFlow, Separators()));
  } else {
    // The net flow as typed in the plant capacity window, read without loading that window.
    Text1(5).SetText(Plant != nullptr ? Plant->LoadedNetFlowText() : std::string());
  }
}

void Frm_CalcAid::Command1_Click() {
  for (int i = 0; i <= 3; ++i) Text1(i).SetText("");
  core::SkipOn<ui::UiError>(Skips(), [&] { Text1(0).SetFocus(); });
}

void Frm_CalcAid::SelectAll(int index) {
  ui::TextBox& box = Text1(index);
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int>(box.Text().size()));
}

int Frm_CalcAid::FirstInvalidBox() const {
  for (int i = 0; i <= 3; ++i)
    if (!Empty(i) && !core::IsPlainNumber(Text1(i).Text(), Separators())) return i;
  return -1;
}

void Frm_CalcAid::RejectBox(int index) {
  messages_.TheMessage().Number = core::Msg::InvalidNumber;
  messages_.ShowMessage();
  rejecting_ = true;
  core::SkipOn<ui::UiError>(Skips(), [&] { Text1(index).SetFocus(); });
  rejecting_ = false;
  SelectAll(index);
}

void Frm_CalcAid::RecalculateVessel() {
  if (const int bad = FirstInvalidBox(); bad >= 0) {
    RejectBox(bad);
    return;
  }
  const double f = state_.UnitSystem.ResinVolume;
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  const core::NumberSeparators seps = Separators();
  const char* const wholePattern = metric ? "#,##0" : "#0.0";

  // The diameter wins when both are typed.
  Step(Skips(), [&] {
    if (!Empty(0)) {
      const double d = core::CheckedDiv(Number(0), f);
      const double area = core::Checked(core::Checked(d * d) * kPi / 4);
      Text1(1).SetText(core::Format(area, "#0.00", seps));
    } else if (!Empty(1)) {
      const double diameter = core::Checked(f * core::CheckedSqrt(core::Checked(Number(1) * 4) / kPi));
      Text1(0).SetText(core::Format(diameter, wholePattern, seps));
    }
  });
  // The height wins when both are typed.
  Step(Skips(), [&] {
    if (Empty(0) || Empty(1)) return;
    if (!Empty(2)) {
      Text1(3).SetText(core::Format(core::Checked(Number(2) * Number(1)), wholePattern, seps));
    } else if (!Empty(3)) {
      Text1(2).SetText(core::Format(core::CheckedDiv(Number(3), Number(1)), wholePattern, seps));
    }
  });
  Step(Skips(), [&] { Label4.SetCaption(core::Format(core::CheckedDiv(Number(5), Number(1)), "#0.0", seps)); });
}

}  // namespace plz::tools
