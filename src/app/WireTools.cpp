#include <exception>

#include "app/Program.h"
#include "core/Codes.h"
#include "core/Msg.h"
#include "core/Text.h"
#include "resins/NitrateResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/WbaResinModel.h"
#include "shell/CommandNames.h"
#include "shell/MainMenu.h"
#include "shell/MenuNames.h"
#include "tools/toolkit/Calculators.h"

namespace plz::app {
namespace {

using OrganicRow = shell::Frm_ShowInfo::OrganicRow;

// A figure of the model, or nothing when the model cannot give it.
template <class F>
std::optional<double> Ask(F f) {
  try {
    return f();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

template <class Model>
void FillSba(OrganicRow& row, const Model& m) {
  row.Name = "TARVON " + core::TrimText(m.GradeResin) + " " + core::TrimText(m.NameResin);
  row.MaxLoad = Ask([&] { return m.f_MaxOrgSBA(); });
  row.BrineLoad = Ask([&] { return m.f_OrgSBAbrine(); });
  row.Efficiency = Ask([&] { return m.f_OrgEffic(); });
}

}  // namespace

// The tools of the main window.
void Program::WireTools() {
  shell::Shell& shell = app_.Shell();
  // The toolbar button "ToolKit" runs this too.
  shell.SetCommand(shell::menu::mnu_Tools, [this] { tools_.ShowToolKit(); });
  tools_.ToolKit().StartCalculator = [this] {
    return !Desktop().StartFirstProgram(tools::DesktopCalculators()).empty();
  };

  // The organic-load sheet of the chosen anion resins (also the resin window's "Organic load
  // Info"); a slot without a model of the row's family leaves the row's figures empty.
  shell.SetCommand(shell::command::mnu_OrgLoad, [this] {
    try {
      ReadProcessChoices(design::ChoiceStep::ResinModels);
    } catch (const std::exception&) {
      return;
    }
    const core::DesignState& s = app_.State();
    const int layout = s.PlantConfig.AnionLayout;
    if (layout == core::anion_layout::None) return;
    const design::ResinSlots& slots = app_.ResinSlots();
    OrganicRow sba, wba;
    wba.Present = layout != core::anion_layout::Sba;
    sba.Present = layout > core::anion_layout::Wba;
    if (wba.Present) {
      if (const auto* m = slots.Wba.As<resins::WbaResinModel>()) {
        wba.Name = "TARVON " + core::TrimText(m->GradeResin) + " " + core::TrimText(m->NameResin);
        wba.MaxLoad = Ask([&] { return m->f_MaxOrgWBA(); });
        wba.Efficiency = Ask([&] { return m->f_OrgEffic(); });
      }
    }
    if (sba.Present) {
      if (const auto* m = slots.Sba.As<resins::SbaResinModel>()) {
        FillSba(sba, *m);
      } else if (const auto* n = slots.Sba.As<resins::NitrateResinModel>()) {
        FillSba(sba, *n);
      }
    }
    calc_.ShowInfo().ShowOrganicLoads(sba, wba, core::IsSet(s.UnitSystem.Metric), s.UnitSystem.Organics,
                                      core::SeparatorsFor(s.RunState.DecimalSeparator));
  });

  // The literature and PDF browser, in the literature mode (2) or the stored-results mode (3),
  // with the loading notice while it loads; an open browser only comes to the front.
  auto openBrowser = [this](std::int16_t mode) {
    shell::WindowServices& services = app_.Context().Services;
    core::RunState& run = app_.State().RunState;
    ui::Form& notice = printing_.Notice();
    services.SetBusy(true);
    run.BusyMode = mode;
    try {
      notice.Show();
      literature_.Load();
    } catch (const std::exception&) {
      // The browser opens whatever the notice did.
    }
    services.SetBusy(false);
    if (notice.Loaded()) notice.Unload();
    run.BusyMode = 0;
    literature_.Show();
  };
  shell.SetCommand(shell::menu::mnu_Display_TechData, [openBrowser] { openBrowser(2); });
  shell.SetCommand(shell::menu::mnu_OpenPDF, [openBrowser] { openBrowser(3); });
  shell.SetCommand(shell::menu::Mnu_DownloadDTS, [this, &shell] {
    shell::MessageRoutine& messages = app_.Messages();
    messages.TheMessage().Number = core::Msg::LiteratureDownload;
    messages.ShowMessage();
    if (messages.TheMessage().Answered(ui::mb::OK)) shell.RunCommand(shell::command::mnu_RXWeb);
  });
  shell.SetCommand(shell::menu::mnu_PdfLecture, [&shell] {
    const bool on = !shell.PdfLecture();
    shell.SetPdfLecture(on);
    shell.Main()
        .Mnu(shell::menu::mnu_PdfLecture)
        .SetCaption(on ? std::string(shell::names::PdfLectureActiveCaption)
                       : std::string("Activate PDF files lecture"));
  });
}

}  // namespace plz::app
