// The real program's steps on the Qt backend offscreen, each beside its twin on the headless
// backend: the same walk through the wizard, the same commands. A demineralisation plant (WAC+SAC
// and WBA+SBA trains, 100 m3/h) is calculated once outside the timing; then Calculate, "Calculate
// same", the result chain by Next, save, save again, open, "Edit results" and the detailed report
// to the PDF writer are timed. Two more plants are walked the same way: the same trains in place
// on given vessels (an existing-plant evaluation) and a new plant scanned over a custom list of
// 1,000 vessels. Every question is answered as the engineer who goes on does (Yes, else OK) and
// the design-parameter dialog is confirmed as offered; a stopped calculation ends the benchmark
// with an error.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/Program.h"
#include "core/VesselListFile.h"
#include "input/Frm_InPutParam.h"
#include "printing/Printing.h"
#include "projectfile/ProjectFiles.h"
#include "qtui/PrintOutput.h"
#include "qtui/QtBackend.h"
#include "qtui/QtProgram.h"
#include "shell/Shell.h"
#include "support/TempFolder.h"
#include "ui/Controls.h"
#include "ui/HeadlessBackend.h"
#include "ui/Ui.h"

namespace {

namespace fs = std::filesystem;
using plz::ui::LoopInfo;
using plz::ui::MessageBoxRequest;

// The answer of the engineer who goes on.
int GoOn(const MessageBoxRequest& r) {
  switch (r.ButtonSet()) {
    case plz::ui::mb::YesNo:
    case plz::ui::mb::YesNoCancel: return plz::ui::mb::Yes;
    case plz::ui::mb::AbortRetryIgnore: return plz::ui::mb::Ignore;
    case plz::ui::mb::RetryCancel: return plz::ui::mb::Cancel;
    default: return plz::ui::mb::OK;
  }
}

// What both backends share: the boxes answered, the modal dialog confirmed.
struct Answers {
  int Boxes = 0;
  int LastBox = 0;           // the catalogue number of the last box
  std::string Stopped;       // the text of a "calculation stopped" box
  std::int64_t Skipped = 0;  // ms of plain waits passed on the clock
  bool TrainsInPlace = false;
  int Reminders = 0;  // design-warning reminders confirmed

  // The clock of a plain wait (the print notice's) moves on at once: the notice is shown and
  // drawn, only its idle seconds are left out. Returns the ms passed.
  static std::int64_t WaitOf(const LoopInfo& info) {
    static constexpr std::string_view kWait = "wait of ";
    if (info.ModalForm != nullptr || info.What.rfind(kWait, 0) != 0) return 0;
    return std::stoll(info.What.substr(kWait.size()));
  }

  int Box(const MessageBoxRequest& r) {
    ++Boxes;
    LastBox = r.Number;
    if (r.Prompt.rfind("The calculation stopped.", 0) == 0 && Stopped.empty()) Stopped = r.Prompt;
    return GoOn(r);
  }
  // True when the loop was the dialog's and it is answered.
  bool Modal(const LoopInfo& info) {
    if (info.ModalForm == nullptr) return false;
    // The dialog of the new plant, or another of its kind (vessels in place ask their own).
    if (auto* dialog = dynamic_cast<plz::input::Frm_InPutParam*>(info.ModalForm)) {
      dialog->CmdBulb.UserClick();
      // Trains in place regenerate with a given quantity: 340 kg of acid, 270 kg of caustic.
      if (TrainsInPlace) {
        const bool cation = dialog->Code() == "DUC";
        dialog->Option1(2).UserClick();
        dynamic_cast<plz::ui::TextBox&>(*dialog->Find(cation ? "Text1" : "Text2", 3)).UserType(cation ? "340" : "270");
      }
      dialog->Command1.UserClick();
      return true;
    }
    // The design-warning reminder, confirmed as the engineer does.
    if (info.ModalForm->Name() == "Frm_WarNingReMinder") {
      if (plz::ui::Control* ok = info.ModalForm->Find("CmdOK", -1)) {
        ++Reminders;
        ok->UserClick();
        return true;
      }
    }
    // The run balancing of vessels in place: balanced when asked.
    if (info.ModalForm->Name() == "Frm_YesNo") {
      if (plz::ui::Control* yes = info.ModalForm->Find("CmdYes", -1)) {
        yes->UserClick();
        return true;
      }
    }
    return false;
  }
};

class AnsweringQt : public plz::qtui::QtBackend {
 public:
  AnsweringQt(fs::path help, Answers& answers) : QtBackend(std::move(help)), answers_(answers) {}
  int MessageBox(const MessageBoxRequest& r) override {
    Refresh();
    return answers_.Box(r);
  }
  std::int64_t NowMs() override { return QtBackend::NowMs() + answers_.Skipped; }
  void RunLoop(const LoopInfo& info, const std::function<bool()>& done) override {
    answers_.Skipped += Answers::WaitOf(info);
    if (info.ModalForm != nullptr && !answers_.Modal(info) && !done()) {
      throw std::runtime_error("no answer for " + info.What);
    }
    QtBackend::RunLoop(info, done);
  }

 private:
  Answers& answers_;
};

class AnsweringHeadless : public plz::ui::HeadlessBackend {
 public:
  explicit AnsweringHeadless(Answers& answers) : answers_(answers) {}
  int MessageBox(const MessageBoxRequest& r) override { return answers_.Box(r); }
  void RunLoop(const LoopInfo& info, const std::function<bool()>& done) override {
    if (info.ModalForm != nullptr) answers_.Modal(info);
    if (const std::int64_t wait = Answers::WaitOf(info); wait > 0 && !done()) {
      answers_.Skipped += wait;
      Advance(wait);
    }
    if (!done()) HeadlessBackend::RunLoop(info, done);
  }
  // The desktop's printers, so that the report goes to the same PDF writer as on Qt.
  plz::ui::PrintDevice* Printing() override { return &device_; }

 private:
  Answers& answers_;
  plz::qtui::QtPrintDevice device_;
};

plz::shell::ApplicationOptions Options(const plz::test::TempFolder& tmp) {
  plz::shell::ApplicationOptions options;
  options.StartFolder = tmp / "plenzo";
  options.ShippedFolder = PLZ_DATA_DIR;
  return options;
}

// The plants walked: a new one; the same trains in place on given vessels (design type 2); a new
// one on the vessels of a custom list chosen by the scan (design type 4).
enum class Road { NewPlant, ExistingTrains, VesselScan };

// The custom list the scan walks: 1,000 single vessels, 0.6 to 3.6 m across, each 3 mm wider
// (PLZ_BENCH_LIST_VESSELS: as many over the same diameters, for a short run through).
constexpr const char* kListName = "Scan list";

int ListVessels() {
  const char* n = std::getenv("PLZ_BENCH_LIST_VESSELS");
  const int count = n != nullptr ? std::atoi(n) : 0;
  return count >= 2 ? count : 1000;
}

void WriteVesselList(const fs::path& folder) {
  plz::core::VesselListFile list(folder / (std::string(kListName) + plz::core::VesselListFile::Extension(true)));
  int record = 1;
  const int vessels = ListVessels();
  for (int i = 0; i < vessels; ++i) {
    const double d = 600 + 3000.0 / vessels * i;
    const double area = std::acos(-1.0) / 4 * d * d / 1e6;
    list.WriteEntry(record, plz::core::ListEntry{{area * 2.0, d, 10, area, 3000, 1}, {}});
    record += plz::core::VesselListFile::VesselRecords;
  }
}

// The program on one backend with the plant calculated.
class Plant {
 public:
  Plant(bool qt, const plz::test::TempFolder& tmp, Road road = Road::NewPlant) : qt_(qt), road_(road) {
    std::unique_ptr<plz::ui::Backend> backend;
    if (qt) {
      backend = std::make_unique<AnsweringQt>(tmp / "help", answers_);
    } else {
      backend = std::make_unique<AnsweringHeadless>(answers_);
    }
    program_ = std::make_unique<plz::app::Program>(Options(tmp), std::move(backend));
    answers_.TrainsInPlace = road == Road::ExistingTrains;
    if (qt) {
      plz::qtui::CreateMainWindow(program_->App());
    } else {
      program_->StartUp();
    }
    if (road == Road::VesselScan) WriteVesselList(App().State().RunState.StartFolder);
    Do([&] { Walk(); });
  }

  plz::shell::Application& App() { return program_->App(); }
  plz::app::Program& Program() { return *program_; }

  // One step as the user's action: on Qt the windows are brought up to date after it and the
  // pending events run.
  void Do(const std::function<void()>& action) {
    std::exception_ptr failure;
    auto guarded = [&] {
      try {
        action();
      } catch (...) {
        failure = std::current_exception();
      }
    };
    if (qt_) {
      static_cast<plz::qtui::QtBackend&>(App().Ui().TheBackend()).Dispatch(guarded);
      QApplication::processEvents();
    } else {
      guarded();
    }
    if (failure) std::rethrow_exception(failure);
    if (!answers_.Stopped.empty()) throw std::runtime_error(answers_.Stopped);
  }
  void Command(const char* name) {
    Do([&] {
      if (!App().Shell().RunCommand(name)) throw std::runtime_error(std::string("no command ") + name);
    });
  }
  void Click(const char* form, const char* name) {
    Do([&] { Control(form, name).UserClick(); });
  }
  int Boxes() const { return answers_.Boxes; }
  int LastBox() const { return answers_.LastBox; }
  int Reminders() const { return answers_.Reminders; }
  std::int64_t Skipped() const { return answers_.Skipped; }

 private:
  plz::ui::Control& Control(const char* form, const char* name, int index = -1) {
    plz::ui::Form* f = App().Ui().FindForm(form);
    if (f == nullptr) throw std::runtime_error(std::string("no form ") + form);
    plz::ui::Control* c = f->Find(name, index);
    if (c == nullptr) throw std::runtime_error(std::string("no control ") + form + "." + name);
    return *c;
  }
  void Type(const char* form, const char* name, int index, const char* text) {
    dynamic_cast<plz::ui::TextBox&>(Control(form, name, index)).UserType(text);
  }
  void Select(const char* form, const char* name, int entry) {
    dynamic_cast<plz::ui::ListControl&>(Control(form, name)).UserSelect(entry);
  }
  void Walk() {
    plz::shell::Application& app = App();
    if (app.Project().QuickSelection().Loaded()) app.Project().QuickSelection().Hide();
    Control("Frm_MaiN", "MnuDemin").UserClick();
    Type("frm_ProjReFerenCe", "Text1", 0, "A. Martin");
    Type("frm_ProjReFerenCe", "Text1", 3, "Make-up water, line 1");
    Control("frm_ProjReFerenCe", "CmdContinue").UserClick();
    if (road_ == Road::ExistingTrains) {
      dynamic_cast<plz::ui::TabControl&>(Control("frm_ProjReFerenCe", "SSTab1")).UserSelectTab(1);
    }
    if (road_ == Road::VesselScan) Control("frm_ProjReFerenCe", "ChkCustLine").UserClick();
    Control("frm_ProjReFerenCe", "CmdContinue").UserClick();
    const std::pair<int, const char*> water[] = {{0, "3"}, {1, "1"}, {2, "1"}, {6, "3"}, {8, "1"}, {11, "1"}};
    for (auto [i, text] : water) Type("Frm_FeedWaTer", "TxtWater", i, text);
    Control("Frm_FeedWaTer", "CmdNext").UserClick();
    Type("Frm_FeedWaTer", "TxtWater", 15, "10");
    Type("Frm_FeedWaTer", "TxtWater", 16, "7.5");
    Type("Frm_FeedWaTer", "TxtWater", 18, "15");
    Control("Frm_FeedWaTer", "CmdContinue").UserClick();
    Select("Frm_ChoiceLaYout", "LstSysCat", 4);
    Select("Frm_ChoiceLaYout", "LstVesCat", 3);
    Select("Frm_ChoiceLaYout", "LstSysAn", 4);
    Select("Frm_ChoiceLaYout", "LstVesAn", 3);
    Control("Frm_ChoiceLaYout", "CmdContinue").UserClick();
    // The run time of vessels in place follows from them.
    const std::pair<int, const char*> plant[] = {{0, "100"}, {1, "2"}, {2, "1"}, {3, "12"}};
    for (auto [i, text] : plant) {
      if (road_ != Road::ExistingTrains || i < 3) Type("Frm_PlantParam", "ValPlant", i, text);
    }
    if (road_ == Road::VesselScan) Select("Frm_PlantParam", "List1", ListIndex(kListName));
    Control("Frm_PlantParam", "CmdContinue").UserClick();
    const std::pair<int, const char*> quality[] = {{0, "1"}, {1, "5"}, {2, "0.05"}, {3, "0.1"}};
    for (auto [i, text] : quality) Type("Frm_ExWaterQuality", "Text1", i, text);
    Control("Frm_ExWaterQuality", "CmdNext").UserClick();
    Control("Frm_ReGenPaRam", "CmdContinue").UserClick();
    Control("Frm_ChoiCeReSin", "CmdContinue").UserClick();  // the calculation, or the vessels
    if (road_ == Road::ExistingTrains) {
      // WAC, SAC, WBA and SBA in place, 2.4 m across.
      const std::pair<int, const char*> vessels[] = {{0, "4000"}, {2, "5400"}, {3, "4000"}, {5, "5400"}};
      for (auto [i, volume] : vessels) {
        Type("Frm_FeedDaTaRvp", "TxtDia", i, "2400");
        Type("Frm_FeedDaTaRvp", "TxtWall", i, "10");
        Type("Frm_FeedDaTaRvp", "TxtCyl", i, "3000");
        Type("Frm_FeedDaTaRvp", "TxtVol", i, volume);
      }
      // The first press shows the bed heights, the second evaluates the vessels.
      Control("Frm_FeedDaTaRvp", "CmdNext").UserClick();
      Control("Frm_FeedDaTaRvp", "CmdNext").UserClick();
    }
  }
  int ListIndex(const char* entry) {
    auto& list = dynamic_cast<plz::ui::ListControl&>(Control("Frm_PlantParam", "List1"));
    for (int i = 0; i < list.ListCount(); ++i) {
      if (list.List(i) == entry) return i;
    }
    throw std::runtime_error(std::string("no list entry ") + entry);
  }

  bool qt_;
  Road road_;
  Answers answers_;
  std::unique_ptr<plz::app::Program> program_;
};

// The project file the save benchmarks write, named as the save dialog would leave it.
void NameProject(Plant& plant, const plz::test::TempFolder& tmp) {
  auto& file = plant.App().Project().File();
  file.NameofFiLe = (tmp / "line-1.plz").string();
  file.FileName_Entered = true;
}

// A calculation ends on the layout overview; else its results were never shown.
void ExpectResults(Plant& plant) {
  plz::ui::Form* overview = plant.App().Ui().FindForm("Frm_ReSultShow");
  if (overview == nullptr || !overview->IsShown()) throw std::runtime_error("no results shown");
}

// The engineer reading the overview: the event loop runs until the windows that Next leads to
// are prepared (at most 2 s). Returns the ms it took.
double ReadTheOverview(Plant& plant) {
  auto& backend = static_cast<plz::qtui::QtBackend&>(plant.App().Ui().TheBackend());
  QElapsedTimer clock;
  clock.start();
  while (backend.Preparing() && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

template <class Body>
void Run(benchmark::State& state, bool qt, Body&& body, Road road = Road::NewPlant) {
  try {
    plz::test::TempFolder tmp;
    Plant plant(qt, tmp, road);
    // The engineer reads the overview before the next step: the windows prepared meanwhile are
    // built outside the timing (FirstResultChain gives that preparation), not in its first few
    // iterations.
    if (qt) ReadTheOverview(plant);
    body(plant, tmp);
    state.counters["Boxes"] = plant.Boxes();
    state.counters["LastBox"] = plant.LastBox();
    state.counters["Reminders"] = plant.Reminders();
    if (plant.Skipped() > 0) state.counters["SkippedMs"] = static_cast<double>(plant.Skipped());
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

void Calculate(benchmark::State& state, bool qt) {
  Run(state, qt, [&](Plant& plant, const plz::test::TempFolder&) {
    for (auto _ : state) plant.Command("Mnu_popup_StartCalcNew");
  });
}

void CalculateSame(benchmark::State& state, bool qt) {
  Run(state, qt, [&](Plant& plant, const plz::test::TempFolder&) {
    for (auto _ : state) plant.Command("Mnu_popup_StartCalcSame");
  });
}

constexpr const char* kResultChain[] = {"Frm_ReSultShow", "Frm_ResultDesiGn", "Frm_ReSultSize", "Frm_ReSultReg",
                                        "Frm_ResultNeuTral"};

// From the layout overview to the end window: five windows by Next, each already shown once (a
// first walk goes outside the timing). Each walk starts from a fresh "Calculate same", outside
// the timing.
void ResultChain(benchmark::State& state, bool qt) {
  Run(state, qt, [&](Plant& plant, const plz::test::TempFolder&) {
    plant.Command("Mnu_popup_StartCalcSame");
    for (const char* form : kResultChain) plant.Click(form, "CmdNext");
    for (auto _ : state) {
      state.PauseTiming();
      plant.Command("Mnu_popup_StartCalcSame");
      state.ResumeTiming();
      for (const char* form : kResultChain) plant.Click(form, "CmdNext");
    }
  });
}

// The same walk as the first of a program: each on a program started and calculated anew,
// outside the timing, so that its windows are built and filled on their first show (on Qt, those
// prepared while the engineer reads the overview are only filled; PrepareMs: that preparation).
void FirstResultChain(benchmark::State& state, bool qt) {
  try {
    double prepared = 0;
    for (auto _ : state) {
      state.PauseTiming();
      auto tmp = std::make_unique<plz::test::TempFolder>();
      auto plant = std::make_unique<Plant>(qt, *tmp);
      if (qt) prepared += ReadTheOverview(*plant);
      state.ResumeTiming();
      for (const char* form : kResultChain) plant->Click(form, "CmdNext");
      state.PauseTiming();
      plant.reset();
      if (qt) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      tmp.reset();
      state.ResumeTiming();
    }
    if (qt) state.counters["PrepareMs"] = benchmark::Counter(prepared, benchmark::Counter::kAvgIterations);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

// The first save after a calculation (each after a fresh "Calculate same", outside the timing).
void Save(benchmark::State& state, bool qt) {
  Run(state, qt, [&](Plant& plant, const plz::test::TempFolder& tmp) {
    NameProject(plant, tmp);
    for (auto _ : state) {
      state.PauseTiming();
      plant.Command("Mnu_popup_StartCalcSame");
      state.ResumeTiming();
      plant.Command("mnu_Save");
    }
  });
}

void SaveAgain(benchmark::State& state, bool qt) {
  Run(state, qt, [&](Plant& plant, const plz::test::TempFolder& tmp) {
    NameProject(plant, tmp);
    plant.Command("mnu_Save");
    for (auto _ : state) plant.Command("mnu_Save");
  });
}

void Open(benchmark::State& state, bool qt) {
  Run(state, qt, [&](Plant& plant, const plz::test::TempFolder& tmp) {
    NameProject(plant, tmp);
    plant.Command("mnu_Save");
    const fs::path file = plant.App().Project().File().NameofFiLe;
    for (auto _ : state) {
      plant.Do([&] {
        if (!plant.Program().ProjectFile().Files().OpenFile(file)) throw std::runtime_error("not opened");
      });
    }
  });
}

// "Edit results" of the opened file: its saved results back into the result windows.
void EditResults(benchmark::State& state, bool qt) {
  Run(state, qt, [&](Plant& plant, const plz::test::TempFolder& tmp) {
    NameProject(plant, tmp);
    plant.Command("mnu_Save");
    const fs::path file = plant.App().Project().File().NameofFiLe;
    for (auto _ : state) {
      state.PauseTiming();
      plant.Do([&] {
        if (!plant.Program().ProjectFile().Files().OpenFile(file)) throw std::runtime_error("not opened");
      });
      state.ResumeTiming();
      plant.Do([&] { plant.Program().ProjectFile().Files().EditResults(); });
    }
  });
}

// The detailed report of the saved project to the program's PDF writer, from the menu command
// to the file. The notice's three seconds pass on the clock at once on both backends (counted in
// SkippedMs); each file is removed outside the timing.
void ReportToPdf(benchmark::State& state, bool qt) {
  Run(state, qt, [&](Plant& plant, const plz::test::TempFolder& tmp) {
    NameProject(plant, tmp);
    plant.Command("mnu_Save");
    plant.Command("mnu_PDFWriter");
    auto* device = dynamic_cast<plz::qtui::QtPrintDevice*>(plant.App().Ui().TheBackend().Printing());
    if (device == nullptr) throw std::runtime_error("no PDF writer");
    for (auto _ : state) {
      plant.Command("Mnu_PrntDesignResult");
      state.PauseTiming();
      const fs::path pdf = device->LastPdf();
      if (pdf.empty() || !fs::exists(pdf)) throw std::runtime_error("no PDF written");
      if (pdf.string().rfind(tmp.Path().string(), 0) != 0) throw std::runtime_error("PDF outside " + pdf.string());
      fs::remove(pdf);
      state.ResumeTiming();
    }
  });
}

// The trains in place evaluated again on their vessels, the balancing question answered.
void ExistingTrains(benchmark::State& state, bool qt) {
  Run(
      state, qt,
      [&](Plant& plant, const plz::test::TempFolder&) {
        for (auto _ : state) plant.Command("Mnu_popup_StartCalcSame");
        ExpectResults(plant);
      },
      Road::ExistingTrains);
}

// The vessels chosen again from the custom list of 1,000; the diameters chosen (m) and the
// evaluations of the plant that one scan makes are counted.
void VesselScan(benchmark::State& state, bool qt) {
  Run(
      state, qt,
      [&](Plant& plant, const plz::test::TempFolder&) {
        // Every evaluation of the vessels starts by clearing the last one's regeneration results.
        plz::design::DesignSteps::Step& clear = plant.Program().Calc().Steps().ClearExistingRegenResults;
        std::int64_t evaluations = 0;
        clear = [&evaluations, inner = clear](plz::design::DesignContext& ctx) {
          ++evaluations;
          if (inner) inner(ctx);
        };
        for (auto _ : state) plant.Command("Mnu_popup_StartCalcSame");
        ExpectResults(plant);
        state.counters["Evaluations"] =
            benchmark::Counter(static_cast<double>(evaluations), benchmark::Counter::kAvgIterations);
        state.counters["SacDia"] = plant.App().Stores().ReadSizeValue(3);
        state.counters["WbaDia"] = plant.App().Stores().ReadSizeValue(4);
        state.counters["SbaDia"] = plant.App().Stores().ReadSizeValue(6);
      },
      Road::VesselScan);
}

#define PLZ_PAIR(Step)                                                      \
  void BM_##Step##Qt(benchmark::State& state) { Step(state, true); }        \
  void BM_##Step##Headless(benchmark::State& state) { Step(state, false); } \
  BENCHMARK(BM_##Step##Qt)->Unit(benchmark::kMillisecond);                  \
  BENCHMARK(BM_##Step##Headless)->Unit(benchmark::kMillisecond)

PLZ_PAIR(Calculate);
PLZ_PAIR(CalculateSame);
PLZ_PAIR(ResultChain);
PLZ_PAIR(FirstResultChain);
PLZ_PAIR(Save);
PLZ_PAIR(SaveAgain);
PLZ_PAIR(Open);
PLZ_PAIR(EditResults);
PLZ_PAIR(ReportToPdf);
PLZ_PAIR(ExistingTrains);
PLZ_PAIR(VesselScan);

}  // namespace
