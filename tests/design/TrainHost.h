/*
 * Test doubles that stand in for the design host and its windows and keep what the design code
 * does to them in public fields. A design reaches the host through its interface, gets the
 * progress and trial windows from it as pointers, and gets its answers from maps and callbacks
 * that a test fills beforehand. Tests then read the fields directly. Nothing resets the recorded
 * values between runs, so a test that designs twice on one host sees both runs added up unless it
 * clears them.
 */
#pragma once
// A host for the train designs with recording windows: the progress window keeps what the scan
// showed, the trial windows keep their cells and boxes and hand each turn to a script.
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "design/DesignContext.h"
#include "design/DesignParameterDialog.h"
#include "design/DuoBedWindows.h"

namespace plz::design::test {

class RecordingProgress final : public ScanProgressView {
 public:
  void Open(const std::string& c) override {
    open = true;
    ++opened;
    caption = c;
  }
  void SetScanningText(const std::string& t) override { scanning = t; }
  void SetRatioText(const std::string& t) override { ratio = t; }
  void ShowRatioFrame() override {}
  void ShowTemperature(const std::string& t) override { temperature = t; }
  // A red step lands in both sets, so boxes holds each box shown whatever its colour. Being sets,
  // they keep neither order nor repeats.
  void ShowStep(int box, bool red) override {
    boxes.insert(box);
    if (red) redBoxes.insert(box);
  }
  void ShowModeless() override {}
  void Close() override {
    // Throws before the state changes: after a scripted failure the window still reads as open and
    // closed is not counted.
    if (!closeFailure.empty()) throw std::runtime_error(closeFailure);
    open = false;
    ++closed;
  }
  bool IsOpen() const override { return open; }

  std::string closeFailure;  // Close raises it when set
  bool open = false;
  int opened = 0, closed = 0;
  std::string caption, scanning, ratio, temperature;
  std::set<int> boxes, redBoxes;
};

class ScriptedTrial final : public DuoBedTrialView {
 public:
  void Open(DesignContext&) override {
    loaded = true;
    ++loads;
  }
  void Close() override { loaded = false; }
  bool IsOpen() const override { return loaded; }
  void ShowOptimumPanel() override { wide = true; }
  void SetCell(std::string_view row, int column, const std::string& text) override {
    cells[{std::string(row), column}] = text;
  }
  // Looks up without inserting, so reading a cell leaves the map as it was; a cell never set reads
  // the same as one set to empty text.
  std::string Cell(std::string_view row, int column) const override {
    auto it = cells.find({std::string(row), column});
    return it == cells.end() ? std::string() : it->second;
  }
  void SetOptimum(int index, const std::string& text) override { optimum[index] = text; }
  void SetBox(int index, const std::string& text) override { boxes[index] = text; }
  std::string Box(int index) const override {
    auto it = boxes.find(index);
    return it == boxes.end() ? std::string() : it->second;
  }
  void LockInputs(bool l) override { locked = l; }
  void SetInvisible() override { visible = false; }
  void ShowModeless() override { visible = true; }
  // Clearing complete first keeps an OK from an earlier turn from ending this one. The count rises
  // before the script runs, so a script sees turns as 1 on its first call and can press OK on,
  // say, the third.
  void TakeTurn() override {
    ++turns;
    complete = false;
    if (turn) turn(*this);
  }
  void Calc() override { ++calcs; }
  void Ok() override {
    ++oks;
    complete = true;
  }
  bool Complete() const override { return complete; }

  // The engineer: edits the boxes and presses Calc (complete stays false) or OK (complete true).
  std::function<void(ScriptedTrial&)> turn;
  std::map<std::pair<std::string, int>, std::string> cells;
  std::map<int, std::string> boxes, optimum;
  bool loaded = false, locked = false, visible = false, wide = false, complete = false;
  int loads = 0, turns = 0, calcs = 0, oks = 0;
};

// Answers the parameter dialogs from scripts, every question with its scripted answer (else "7"),
// and drives the recording windows.
class TrainHost final : public DesignHost {
 public:
  // The window set holds addresses of this host's own members, so the host must outlive each user
  // of them.
  TrainHost() {
    windows.Progress = &progress;
    windows.Cation = &cation;
    windows.Anion = &anion;
  }
  std::string ShowMessage(int number, const std::string& = {}) override {
    messages.push_back(number);
    last = number;
    auto it = answers.find(number);
    return it == answers.end() ? std::string("7") : it->second;
  }
  void ShowDesignParameters(DesignParameterDialog& dialog) override {
    // Copied before the script edits it, so dialogs keeps the values as first shown, while the
    // script's edits reach the caller through the reference.
    dialogs.push_back(dialog);
    auto it = confirm.find(dialog.ExchangerCode);
    if (it != confirm.end()) it->second(dialog);
  }
  bool ShowWindow(std::string_view, bool) override { return false; }
  void DoEvents() override { ++events; }
  void SetBusy(bool b) override { busy = b; }
  bool KeepSameData() const override { return keepSameData; }
  int LastMessageNumber() const override { return last; }
  // With withWindows false the design gets a null pointer in place of the window set.
  DuoBedWindows* TrainWindows() override { return withWindows ? &windows : nullptr; }

  RecordingProgress progress;
  ScriptedTrial cation, anion;
  DuoBedWindows windows;
  bool withWindows = true;
  bool keepSameData = false;
  bool busy = false;
  int events = 0, last = 0;
  std::vector<int> messages;
  std::map<int, std::string> answers;
  std::map<std::string, std::function<void(DesignParameterDialog&)>> confirm;
  std::vector<DesignParameterDialog> dialogs;
};

}  // namespace plz::design::test
