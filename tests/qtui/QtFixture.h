#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plz::test {

// How long a test waits for a state that the event loop brings about (a window made active by
// the window system, the focus following, a deferred paint): long enough for a loaded machine; a
// state that already holds ends the wait at once.
inline constexpr int kEventWaitMs = 60000;

// A widget as a failure names it: its class, object name and window title.
inline std::string NameOf(const QObject* o) {
  if (o == nullptr) return "none";
  std::string name = o->metaObject()->className();
  if (!o->objectName().isEmpty()) name += " " + o->objectName().toStdString();
  if (auto* w = qobject_cast<const QWidget*>(o); w && w->isWindow() && !w->windowTitle().isEmpty())
    name += " \"" + w->windowTitle().toStdString() + "\"";
  return name;
}

// What has the keys now: the active window, the modal one, the popup, the focus widget and the
// window system's focus window.
inline std::string KeysSeen() {
  const QWindow* focusWindow = QGuiApplication::focusWindow();
  return "active window: " + NameOf(QApplication::activeWindow()) +
         ", modal: " + NameOf(QApplication::activeModalWidget()) +
         ", popup: " + NameOf(QApplication::activePopupWidget()) + ", focus: " + NameOf(QApplication::focusWidget()) +
         ", focus window: " +
         (focusWindow ? NameOf(focusWindow) + " \"" + focusWindow->title().toStdString() + "\"" : std::string("none"));
}

// Processes events until `holds`, for at most `ms`; the failure names what it waited for and what
// had the keys then.
inline ::testing::AssertionResult WaitUntil(const std::function<bool()>& holds, const std::string& what,
                                            int ms = kEventWaitMs) {
  if (QTest::qWaitFor(holds, ms)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "waited " << ms / 1000 << " s for " << what << "; saw " << KeysSeen();
}

// Waits until the window system shows `w`'s window (exposed, so that it paints).
inline ::testing::AssertionResult WaitExposed(QWidget* w, int ms = kEventWaitMs) {
  if (w == nullptr) return ::testing::AssertionFailure() << "no window to wait for";
  QWidget* window = w->window();
  if (QTest::qWaitForWindowExposed(window, ms)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "waited " << ms / 1000 << " s for " << NameOf(window)
                                       << " to be exposed; saw " << KeysSeen();
}

// Waits until the window system made `w`'s window the active one.
inline ::testing::AssertionResult WaitActive(QWidget* w, int ms = kEventWaitMs) {
  if (w == nullptr) return ::testing::AssertionFailure() << "no window to wait for";
  QWidget* window = w->window();
  return WaitUntil([window] { return window->isVisible() && window->isActiveWindow(); },
                   NameOf(window) + " to become the active window", ms);
}

// Waits until `w` has the keyboard focus of the program (its window active, the focus moved to it).
inline ::testing::AssertionResult WaitFocus(QWidget* w, int ms = kEventWaitMs) {
  if (w == nullptr) return ::testing::AssertionFailure() << "no widget to wait for";
  return WaitUntil([w] { return QApplication::focusWidget() == w; }, NameOf(w) + " to have the focus", ms);
}

// A fresh QApplication per test (offscreen platform under ctest). Each test starts with no
// application, window, timer or deferred deletion of an earlier one: what a test leaves behind
// fails that test, by name, and is cleared before the next begins.
class QtFixture : public ::testing::Test {
 protected:
  QtFixture() : app_(NewApplication(argc_, argv_)) {
    for (QWidget* w : QApplication::topLevelWidgets())
      ADD_FAILURE() << "a window was left before this test: " << NameOf(w);
    for (QTimer* t : app_->findChildren<QTimer*>()) ADD_FAILURE() << "a timer was left before this test: " << NameOf(t);
  }
  ~QtFixture() override {
    // The derived fixture's members are gone: their windows' deferred deletions run now.
    for (int pass = 0; pass < 10; ++pass) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<QPointer<QWidget>> left;
    for (QWidget* w : QApplication::topLevelWidgets()) left.emplace_back(w);
    for (QPointer<QWidget>& w : left) {
      if (w.isNull()) continue;  // went with a window deleted before it
      ADD_FAILURE() << "the test left a window: " << NameOf(w);
      delete w.data();
    }
    // The application's own timers (a test's answering polls among them) go with it.
    app_.reset();
  }

  // Runs `act` once the next modal dialog is up (from inside its event loop).
  static void WhenModal(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer(qApp);
    poll->setObjectName("WhenModal");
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
  static std::unique_ptr<QApplication> NewApplication(int& argc, char** argv) {
    if (QCoreApplication* earlier = QCoreApplication::instance())
      ADD_FAILURE() << "the application of an earlier test is still there: " << NameOf(earlier);
    return std::make_unique<QApplication>(argc, argv);
  }

  int argc_ = 1;
  char arg0_[8] = "plenzo";
  char* argv_[2] = {arg0_, nullptr};
  std::unique_ptr<QApplication> app_;
};

}  // namespace plz::test
