#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "qtui/QtBackend.h"

namespace plz::test {

// The Qt backend with a clock that moves on at once through a plain wait (the print notice's
// seconds): the window is shown and drawn as on the desktop, only its idle time is left out.
class MovedClockBackend : public qtui::QtBackend {
 public:
  explicit MovedClockBackend(std::filesystem::path help) : QtBackend(std::move(help)) {}
  std::int64_t NowMs() override { return QtBackend::NowMs() + moved_; }
  void RunLoop(const ui::LoopInfo& info, const std::function<bool()>& done) override {
    moved_ += WaitOf(info);
    QtBackend::RunLoop(info, done);
  }
  // The milliseconds of plain waits passed so far, and of the moves a test made.
  std::int64_t Moved() const { return moved_; }
  // Moves the clock on by `ms`, as if that time had passed.
  void Move(std::int64_t ms) { moved_ += ms; }

 private:
  static std::int64_t WaitOf(const ui::LoopInfo& info) {
    static constexpr std::string_view kWait = "wait of ";
    if (info.ModalForm != nullptr || info.What.rfind(kWait, 0) != 0) return 0;
    std::int64_t ms = 0;
    for (char c : info.What.substr(kWait.size())) {
      if (c < '0' || c > '9') break;
      ms = ms * 10 + (c - '0');
    }
    return ms;
  }
  std::int64_t moved_ = 0;
};

}  // namespace plz::test
