// The real program's steps on the Qt backend offscreen, each beside its twin on the headless
// backend: the same walk through the wizard, the same commands. A demineralisation plant (WAC+SAC
// and WBA+SBA trains, 100 m3/h) is calculated once outside the timing; then Calculate, "Calculate
// same", the result chain by Next, save, save again, open and "Edit results" are timed. Every
// question is answered as the engineer who goes on does (Yes, else OK) and the design-parameter
// dialog is confirmed as offered; a stopped calculation ends the benchmark with an error.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/Program.h"
#include "input/Frm_InPutParam.h"
#include "projectfile/ProjectFiles.h"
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
  plz::ui::Form* Dialog = nullptr;  // the design-parameter dialog
  int Boxes = 0;
  int LastBox = 0;      // the catalogue number of the last box
  std::string Stopped;  // the text of a "calculation stopped" box

  int Box(const MessageBoxRequest& r) {
    ++Boxes;
    LastBox = r.Number;
    if (r.Prompt.rfind("The calculation stopped.", 0) == 0 && Stopped.empty()) Stopped = r.Prompt;
    return GoOn(r);
  }
  // True when the loop was the dialog's and it is answered.
  bool Modal(const LoopInfo& info) {
    if (info.ModalForm == nullptr || info.ModalForm != Dialog) return false;
    auto& dialog = static_cast<plz::input::Frm_InPutParam&>(*Dialog);
    dialog.CmdBulb.UserClick();
    dialog.Command1.UserClick();
    return true;
  }
};

class AnsweringQt : public plz::qtui::QtBackend {
 public:
  AnsweringQt(fs::path help, Answers& answers) : QtBackend(std::move(help)), answers_(answers) {}
  int MessageBox(const MessageBoxRequest& r) override {
    Refresh();
    return answers_.Box(r);
  }
  void RunLoop(const LoopInfo& info, const std::function<bool()>& done) override {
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
    if (!done()) HeadlessBackend::RunLoop(info, done);
  }

 private:
  Answers& answers_;
};

plz::shell::ApplicationOptions Options(const plz::test::TempFolder& tmp) {
  plz::shell::ApplicationOptions options;
  options.StartFolder = tmp / "plenzo";
  options.ShippedFolder = PLZ_DATA_DIR;
  return options;
}

// The program on one backend with the plant calculated.
class Plant {
 public:
  Plant(bool qt, const plz::test::TempFolder& tmp) : qt_(qt) {
    std::unique_ptr<plz::ui::Backend> backend;
    if (qt) {
      backend = std::make_unique<AnsweringQt>(tmp / "help", answers_);
    } else {
      backend = std::make_unique<AnsweringHeadless>(answers_);
    }
    program_ = std::make_unique<plz::app::Program>(Options(tmp), std::move(backend));
    answers_.Dialog = &program_->Inputs().DesignParameters();
    if (qt) {
      plz::qtui::CreateMainWindow(program_->App());
    } else {
      program_->StartUp();
    }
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
    const std::pair<int, const char*> plant[] = {{0, "100"}, {1, "2"}, {2, "1"}, {3, "12"}};
    for (auto [i, text] : plant) Type("Frm_PlantParam", "ValPlant", i, text);
    Control("Frm_PlantParam", "CmdContinue").UserClick();
    const std::pair<int, const char*> quality[] = {{0, "1"}, {1, "5"}, {2, "0.05"}, {3, "0.1"}};
    for (auto [i, text] : quality) Type("Frm_ExWaterQuality", "Text1", i, text);
    Control("Frm_ExWaterQuality", "CmdNext").UserClick();
    Control("Frm_ReGenPaRam", "CmdContinue").UserClick();
    Control("Frm_ChoiCeReSin", "CmdContinue").UserClick();  // the calculation
  }

  bool qt_;
  Answers answers_;
  std::unique_ptr<plz::app::Program> program_;
};

// The project file the save benchmarks write, named as the save dialog would leave it.
void NameProject(Plant& plant, const plz::test::TempFolder& tmp) {
  auto& file = plant.App().Project().File();
  file.NameofFiLe = (tmp / "line-1.plz").string();
  file.FileName_Entered = true;
}

template <class Body>
void Run(benchmark::State& state, bool qt, Body&& body) {
  try {
    plz::test::TempFolder tmp;
    Plant plant(qt, tmp);
    body(plant, tmp);
    state.counters["Boxes"] = plant.Boxes();
    state.counters["LastBox"] = plant.LastBox();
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

// From the layout overview to the end window: five windows by Next. Each walk starts from a
// fresh "Calculate same", outside the timing.
void ResultChain(benchmark::State& state, bool qt) {
  Run(state, qt, [&](Plant& plant, const plz::test::TempFolder&) {
    for (auto _ : state) {
      state.PauseTiming();
      plant.Command("Mnu_popup_StartCalcSame");
      state.ResumeTiming();
      for (const char* form :
           {"Frm_ReSultShow", "Frm_ResultDesiGn", "Frm_ReSultSize", "Frm_ReSultReg", "Frm_ResultNeuTral"}) {
        plant.Click(form, "CmdNext");
      }
    }
  });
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

#define PLZ_PAIR(Step)                                                      \
  void BM_##Step##Qt(benchmark::State& state) { Step(state, true); }        \
  void BM_##Step##Headless(benchmark::State& state) { Step(state, false); } \
  BENCHMARK(BM_##Step##Qt)->Unit(benchmark::kMillisecond);                  \
  BENCHMARK(BM_##Step##Headless)->Unit(benchmark::kMillisecond)

PLZ_PAIR(Calculate);
PLZ_PAIR(CalculateSame);
PLZ_PAIR(ResultChain);
PLZ_PAIR(Save);
PLZ_PAIR(SaveAgain);
PLZ_PAIR(Open);
PLZ_PAIR(EditResults);

}  // namespace
