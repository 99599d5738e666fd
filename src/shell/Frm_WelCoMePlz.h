#pragma once
#include <filesystem>
#include <functional>

#include "ui/Form.h"
#include "ui/Ui.h"

namespace plz::shell {

// The welcome window: shown with its loading notice while the program loads, then with the brand
// notice for a wait of 8 seconds that a key or a click on its bare frame ends. The wait runs on
// the program's event loop, measured by the clock of the forms layer.
class Frm_WelCoMePlz : public ui::Form {
 public:
  static constexpr std::int64_t kWaitMs = 8000;

  Frm_WelCoMePlz(ui::Ui& ui, const std::filesystem::path& pictureFolder);

  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::PictureBox& Picture2 = Add<ui::PictureBox>("Picture2");
  ui::PictureBox& Picture3 = Add<ui::PictureBox>("Picture3");
  ui::PictureBox& Picture4 = Add<ui::PictureBox>("Picture4");
  ui::PictureBox& Picture6 = Add<ui::PictureBox>("Picture6");
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", {4, 5, 6});
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Line& Line12 = Add<ui::Line>("Line12");
  ui::Timer& TimerWait = Add<ui::Timer>("TimerWait");  // the end of the 8 seconds

  // Set by the shell: the version text, where the main window is, and what ends the wait.
  std::function<std::string()> Version;
  std::function<ui::Rect()> MainWindowGeometry;
  std::function<void()> Activated;  // the window became the active one
  std::function<void()> WaitEnded;  // once per showing, after the window has closed

  bool WaitRunning() const { return waiting_; }

  // Ends the wait now (a key, a click); does nothing when it has already ended.
  void EndWait();

 private:
  bool waitStarted_ = false;
  bool waitEnded_ = false;
  bool waiting_ = false;
};

}  // namespace plz::shell
