#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plz::core {
struct RunState;
}  // namespace plz::core

namespace plz::ui {
class Form;
class Ui;
}  // namespace plz::ui

namespace plz::shell {

// One input step of a road: its window (a form name of FormNames.h), the step its Back returns
// to (empty for the first), whether only some plants of the process pass through it (the
// window before it decides by the plant's choices), and the windows a change in it closes, so
// that they are made afresh from a new load.
struct RoadStep {
  std::string_view Form;
  std::string_view Back;
  bool Optional = false;
  std::span<const std::string_view> Closes = {};
};

// The input steps of a process in the order the engineer goes through them, for a new plant or
// for given vessels (an existing plant or a new plant on custom vessels).
struct Road {
  std::int16_t Process = 0;
  bool GivenVessels = false;
  std::span<const RoadStep> Steps;
};

// Every road, each process once per kind of design.
std::span<const Road> AllRoads();
// The road of a process and design type (core::design_type; a new plant's before one is chosen);
// null for no process.
const Road* RoadOf(int process, int designType);
// A step of a road; null when the road does not pass the window.
const RoadStep* StepOf(const Road& road, std::string_view form);
// The step after `form` on the road (empty at its end or off it), and the step its Back returns
// to.
std::string_view NextOf(const Road& road, std::string_view form);
std::string_view BackOf(const Road& road, std::string_view form);

// The navigator of the input steps: the windows of every area are registered with it by their
// form names, and a step leads on to another through it, by the road of the project's process
// and design type or by a step's name. It remembers the steps it entered since it was last asked
// (Walked), so that a walk can be held against its road.
class InputRoad {
 public:
  InputRoad() = default;
  InputRoad(const InputRoad&) = delete;
  InputRoad& operator=(const InputRoad&) = delete;

  // The project's process and design type.
  void Follow(core::RunState& run) { run_ = &run; }

  // A step's window; `enter`, when given, is how the step is entered in place of showing it.
  void Register(std::string_view form, ui::Form& window, std::function<void()> enter = {});
  bool Registered(std::string_view form) const;
  // The window registered for a step, or null.
  ui::Form* Window(std::string_view form) const;

  // The step shown (or entered), or only loaded; nothing for a window that is not registered.
  void Show(std::string_view form);
  void Load(std::string_view form);
  // The steps after and before `from` on the road of the project; a window off that road leads
  // on as on the demineralisation road, a window of one process's own as on that process's road.
  void ShowNext(std::string_view from);
  void ShowBack(std::string_view from);
  std::string_view NextFrom(std::string_view from) const;
  std::string_view BackFrom(std::string_view from) const;
  // The windows a change in the step closes, unloaded by the program.
  void CloseAfter(std::string_view from);

  // The road of the project; null while no process is chosen (a new plant's road before a design
  // type is).
  const Road* Current() const;
  // The steps entered on the project's road since the last call (the last 200), and forgets
  // them.
  std::vector<std::string> TakeWalked();
  // A project ended: the steps it entered are no walk of the next one.
  void ForgetWalked() { walked_.clear(); }

 private:
  struct Entry {
    ui::Form* Window = nullptr;
    std::function<void()> Enter;
  };
  const Entry* Find(std::string_view form) const;
  const Road* RoadThrough(std::string_view form) const;
  void Remember(std::string_view form);
  static constexpr std::size_t kWalkedKept = 200;

  core::RunState* run_ = nullptr;
  std::map<std::string, Entry, std::less<>> steps_;
  std::vector<std::string> walked_;
  const Road* walkedRoad_ = nullptr;
};

}  // namespace plz::shell
