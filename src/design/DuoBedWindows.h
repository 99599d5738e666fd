#pragma once
// The windows a duo-bed train drives while it designs: the progress window of the automatic
// scans (Frm_ScanDuoBed) and the assisted trial windows of the cation pair (Frm_OptimDUC) and the
// anion pair (frm_OptimDUA). The trains write captions and boxes by control name and index and
// read the boxes back; the program implements these over its forms, a test over a script.
#include <string>
#include <string_view>

namespace plz::design {

struct DesignContext;
class ExistingDuoBedView;

class ScanProgressView {
 public:
  virtual ~ScanProgressView() = default;
  // Loads the window (centred, the step boxes hidden), sets the hourglass and the caption.
  virtual void Open(const std::string& caption) = 0;
  virtual void SetScanningText(const std::string& text) = 0;  // Label6
  virtual void SetRatioText(const std::string& text) = 0;     // Label2
  virtual void ShowRatioFrame() = 0;                          // Frame2
  // The "NaOH temperature" frame with its Label4.
  virtual void ShowTemperature(const std::string& text) = 0;
  // Step box Text1(box), 0..10, made visible; red colours its background.
  virtual void ShowStep(int box, bool red) = 0;
  virtual void ShowModeless() = 0;
  // Unloads the window and restores the pointer; nothing when it is not loaded.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
};

class DuoBedTrialView {
 public:
  virtual ~DuoBedTrialView() = default;
  // Loads the window for the design running in ctx; its Calc and OK work on that design. Close
  // unloads it.
  virtual void Open(DesignContext& ctx) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // Opens the window wide with its "Optimum" frame (10600 twips).
  virtual void ShowOptimumPanel() = 0;
  // A cell of the trial table (label20(k) ...), the header Label5(k), the optimum column.
  virtual void SetCell(std::string_view row, int column, const std::string& text) = 0;
  virtual std::string Cell(std::string_view row, int column) const = 0;
  virtual void SetOptimum(int index, const std::string& text) = 0;
  // Text8(index), 0..3.
  virtual void SetBox(int index, const std::string& text) = 0;
  virtual std::string Box(int index) const = 0;
  // Locked boxes and Calc disabled, or the reverse.
  virtual void LockInputs(bool locked) = 0;
  virtual void SetInvisible() = 0;
  virtual void ShowModeless() = 0;
  // The engineer's turn: hides the window and shows it modally; returns when Calc or OK (or a
  // refusal of the anion window) hides it.
  virtual void TakeTurn() = 0;
  // The window's buttons, called directly in a re-run with the same parameters.
  virtual void Calc() = 0;
  virtual void Ok() = 0;
  // DesignDUCComplete / DesignDUAComplete.
  virtual bool Complete() const = 0;
};

// The windows of the program; a view left null is not built, and its train runs without it.
struct DuoBedWindows {
  ScanProgressView* Progress = nullptr;
  DuoBedTrialView* Cation = nullptr;
  DuoBedTrialView* Anion = nullptr;
  // The assisted windows of the trains on given vessels (design/ExistingTrainViews.h).
  ExistingDuoBedView* ExistingCation = nullptr;
  ExistingDuoBedView* ExistingAnion = nullptr;
};

}  // namespace plz::design
