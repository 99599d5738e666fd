#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

namespace plz::test {

// A fresh QApplication per test (offscreen platform under ctest).
class QtFixture : public ::testing::Test {
 protected:
  QtFixture() : app_(std::make_unique<QApplication>(argc_, argv_)) {}
  ~QtFixture() override { app_.reset(); }

  // Runs `act` once the next modal dialog is up (from inside its event loop).
  static void WhenModal(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
      if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible()) {
        poll->stop();
        poll->deleteLater();
        act(w);
      }
    });
    poll->start();
  }

 private:
  int argc_ = 1;
  char arg0_[8] = "plenzo";
  char* argv_[2] = {arg0_, nullptr};
  std::unique_ptr<QApplication> app_;
};

}  // namespace plz::test
