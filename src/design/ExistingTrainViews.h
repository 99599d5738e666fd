#pragma once
// The assisted-design windows of the duo-bed trains on given vessels: Frm_OptimDUCrvp (WAC + SAC)
// and Frm_OptimDUArvp (WBA + SBA). The evaluation fills the boxes Text1(k) and the result cells
// (Label3(k) of the cation window, Label7(k) of the anion window), hands the turn to the engineer
// and reads the boxes back; the windows' Calculate and Continue check and store the entries.
#include <string>

namespace plz::design {

struct DesignContext;

class ExistingDuoBedView {
 public:
  virtual ~ExistingDuoBedView() = default;
  // Loads the window for the evaluation running in ctx; it stays loaded after the design.
  virtual void Open(DesignContext& ctx) = 0;
  virtual bool IsOpen() const = 0;
  // 10500 twips wide with the optimum frame Frame2, or 9350 twips without it.
  virtual void SetWide(bool withOptimum) = 0;
  virtual void SetBox(int box, const std::string& text) = 0;  // Text1(box)
  virtual std::string Box(int box) const = 0;
  virtual void EnableBox(int box, bool enabled) = 0;
  virtual void SetResult(int cell, const std::string& text) = 0;  // the result cells
  virtual std::string Result(int cell) const = 0;
  virtual void SetOptimum(int index, const std::string& text) = 0;  // the optimum frame
  // Label2 of the anion window: the net throughput of the cation side.
  virtual void SetCationThroughput(const std::string& text) = 0;
  virtual void EnableContinue(bool enabled) = 0;
  // The engineer's turn: shows the window modally until a valid Calculate or Continue hides it.
  virtual void TakeTurn() = 0;
  // The buttons, run without showing the window in a silent cycle.
  virtual void Calc() = 0;
  virtual void Continue() = 0;
  // -1 after an accepted Continue, 0 after each activation and Calculate.
  virtual bool Continued() const = 0;
};

}  // namespace plz::design
