/*
 * Builds and runs a modal warning that an anion design's organic or silica load is too high. Ask
 * drives it from start to end: it loads the window, switches to the silica page when the warning
 * is of that kind, writes the figures, gets an answer and unloads. The figure labels double as
 * storage, because the brine-wash logic reads its numbers back from their captions, so they must
 * be filled before a choice or a button is handled. The buttons leave their result in Ack and in a
 * warning flag of the working stores.
 */
#include "water/Frm_WarnAnions.h"

#include "core/NumberText.h"
#include "core/ProgramUnloadGuard.h"
#include "core/StoreRecords.h"
#include "shell/FormNames.h"

namespace plz::water {

namespace {
// Cell is the index shared by Label17, Label18 and Label19 and by the arrays given to PutFigures.
// It is independent of the line on which the row is drawn: cell 7 stands on the fifth organic
// line.
struct AnionRow {
  int Cell;
  const char* Caption;
  const char* Unit;
  bool Organic;
};
// In the order of the frames, top to bottom.
constexpr AnionRow kAnionRows[] = {
    {0, "Actual organic load on WBA", "g/l KMnO4", true},
    {1, "Maximum accepted load on WBA", "g/l KMnO4", true},
    {2, "Actual organic load on SBA", "g/l KMnO4", true},
    {3, "Maximum accepted load on SBA", "g/l KMnO4", true},
    {7, "Maximum load with brinewash on SBA", "g/l KMnO4", true},
    {4, "Silica load on SBA (as SiO2)", "g/l", false},
    {5, "NaOH level versus silica load", "g/g", false},
    {6, "Minimum recommended NaOH level", "g/g", false},
};
constexpr int kBrineWashRow = 7;
}  // namespace

Frm_WarnAnions::Frm_WarnAnions(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                               shell::WindowServices& services)
    : Form(ui, shell::form::Frm_WarnAnions), state_(state), stores_(stores), services_(services) {
  SetCaption("Warning !");
  SetClientSize(6600, 5200);
  SetBorderStyle(3);
  Label13.SetCaption("High Organic load !");
  Label13.SetFontBold(true);
  Label13.Move(240, 120, 6000, 375);
  Frame1.Move(240, 550, 6100, 2900);
  // The silica page, shown instead of the organics page.
  Frame2.Move(240, 1000, 6100, 1700);
  Frame2.SetVisible(false);
  Label1(0).SetCaption("Organic load is above maximum accepted value.  Reducing this load is strongly recommended.");
  Label1(0).SetContainer(&Frame1);
  Label1(1).SetCaption(
      "Silica load is too high with respect to the NaOH level. Increasing the NaOH level is strongly recommended.");
  Label1(1).SetContainer(&Frame2);
  for (int k = 0; k < 2; ++k) {
    Label1(k).SetWordWrap(true);
    Label1(k).Move(120, 200, 5800, 450);
  }
  int organicLine = 0;
  int silicaLine = 0;
  for (const AnionRow& r : kAnionRows) {
    ui::Frame& frame = r.Organic ? Frame1 : Frame2;
    // Each frame counts its own lines, so cell 7 lands at 700 + 300 * 4 = 1900, above the options
    // at 2400, while cell 4 starts again at 700 in the silica frame.
    const int top = 700 + 300 * (r.Organic ? organicLine++ : silicaLine++);
    Label17(r.Cell).SetCaption(r.Caption);
    Label18(r.Cell).SetAlignment(1);
    Label19(r.Cell).SetCaption(r.Unit);
    for (ui::Label* l : {&Label17(r.Cell), &Label18(r.Cell), &Label19(r.Cell)}) l->SetContainer(&frame);
    Label17(r.Cell).Move(120, top, 3300, 255);
    Label18(r.Cell).Move(3500, top, 1000, 255);
    Label19(r.Cell).Move(4600, top, 1300, 255);
  }
  Option1(0).SetCaption("&Accept regular brine wash");
  Option1(1).SetCaption("&Refuse brine wash");
  for (int k = 0; k < 2; ++k) {
    Option1(k).SetContainer(&Frame1);
    Option1(k).Move(120 + k * 3000, 2400, 2800, 285);
  }
  Option1(1).SetValue(true);
  // The Click handler is not connected yet at this point, so the row is hidden here explicitly to
  // match the preset refusal.
  ShowBrineWashRow(false);
  Label12.SetCaption("Would you like to correct it ?");
  Label12.Move(240, 4850, 3500, 255);
  CmdYes.SetCaption("&Yes");
  CmdYes.Move(3900, 4750, 1200, 375);
  CmdNo.SetCaption("&No");
  CmdNo.Move(5200, 4750, 1200, 375);

  On().Load = [this] {
    // Only the unit captions of the organic rows change here; the figures are shown as the caller
    // supplies them.
    if (!core::IsSet(state_.UnitSystem.Metric)) {
      for (int k : {0, 1, 2, 3, 7}) Label19(k).SetCaption("g/l as TOC");
    }
    SetHeight(5650);
  };
  On().Activate = [this] { services_.CenterOnMainFormHigh(*this); };
  Option1.On().Click = [this](int) { BrineWashChoice(); };
  CmdYes.On().Click = [this](int) { CmdYes_Click(); };
  CmdNo.On().Click = [this](int) { CmdNo_Click(); };
}

// Reads the figure as displayed, hence with one decimal: 12.04 and 12.01 both read as 12.0 and
// compare as equal.
double Frm_WarnAnions::Cell(int k) const {
  return core::ParseNumber(Label18(k).Caption(), core::SeparatorsFor(state_.RunState.DecimalSeparator));
}

void Frm_WarnAnions::ShowBrineWashRow(bool visible) {
  Label17(kBrineWashRow).SetVisible(visible);
  Label18(kBrineWashRow).SetVisible(visible);
  Label19(kBrineWashRow).SetVisible(visible);
}

void Frm_WarnAnions::BrineWashChoice() {
  if (BrineWashAccepted()) {
    ShowBrineWashRow(true);
    // When the maximum with brine wash exceeds the actual load, accepting the wash settles the
    // matter and only No stays available. With 30.0 against 25.0 Yes is disabled; with 20.0 it
    // stays enabled.
    if (Cell(kBrineWashRow) > Cell(2)) CmdYes.SetEnabled(false);
  } else {
    ShowBrineWashRow(false);
    CmdYes.SetEnabled(true);
  }
}

void Frm_WarnAnions::CmdYes_Click() {
  stores_.WriteWarnFlag(core::StoWarn::AnionOrganicLoadExceeded, BrineWashAccepted() ? 1 : 0);
  Ack = 0;
  Hide();
}

void Frm_WarnAnions::CmdNo_Click() {
  Ack = -1;
  // Acceptance alone is not enough here: the flag becomes 1 only if the wash also lifts the
  // maximum above the actual load. Equal figures give 0.
  const bool washed = Cell(kBrineWashRow) > Cell(2) && BrineWashAccepted();
  stores_.WriteWarnFlag(core::StoWarn::AnionOrganicLoadExceeded, washed ? 1 : 0);
  Hide();
}

std::int16_t Frm_WarnAnions::Ask(const design::AnionWarning& warning) {
  Load();
  if (warning.Kind == 2) PrepareSilicaCase();
  std::array<bool, 8> overLimit{};
  overLimit[0] = warning.HighlightWba;
  overLimit[2] = warning.HighlightLoad;
  overLimit[4] = warning.HighlightSilica;
  PutFigures(warning.Cells, warning.Empty, overLimit);
  if (warning.KeepWithoutAsking) {
    // The stored choice replaces the engineer's: 1 selects acceptance, any other value refusal.
    // The No handler then sets the flag and Ack just as a click would, without the window being
    // shown.
    Option1(stores_.ReadRegenValue(core::StoRegVa::AcceptBrineWash) == 1 ? 0 : 1).SetValue(true);
    CmdNo_Click();
  } else {
    Show(true);
  }
  // The answer is copied before unloading, so it does not depend on what that does to the window.
  const std::int16_t ack = Ack;
  {
    // The inner block limits the guard to the Unload call.
    const core::ProgramUnloadGuard unloading(state_.RunState);
    Unload();
  }
  return ack;
}

void Frm_WarnAnions::PutFigures(const std::array<double, 8>& values, const std::array<bool, 8>& empty,
                                const std::array<bool, 8>& overLimit) {
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  for (std::size_t k = 0; k < values.size(); ++k) {
    ui::Label& cell = Label18(static_cast<int>(k));
    cell.SetCaption(empty[k] ? std::string() : core::Format(values[k], "##0.0", seps));
    if (overLimit[k]) {
      cell.SetForeColor(ui::Rgb(255, 0, 0));
      cell.SetBackColor(ui::Rgb(255, 255, 0));
    }
  }
}

void Frm_WarnAnions::PrepareSilicaCase() {
  Label13.SetCaption("High silica load !");
  Frame1.SetVisible(false);
  Frame2.SetVisible(true);
}

}  // namespace plz::water
