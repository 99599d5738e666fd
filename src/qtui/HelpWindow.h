#pragma once
#include <QWidget>
#include <filesystem>
#include <functional>

class QTextBrowser;

namespace plz::qtui {

// The page of a help topic in `folder`: "<topic>.html", or the contents page "contents.html" for
// topic 0 and for a topic without a page.
std::filesystem::path HelpPageFor(const std::filesystem::path& folder, int topic);

// The help window: one page per topic number, links between pages, Contents and Back.
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(std::filesystem::path folder, QWidget* parent = nullptr);
  // Shows the window at a topic (0: the contents) and brings it to the front. It never waits.
  void ShowTopic(int topic);
  void SetFolder(std::filesystem::path folder);
  const std::filesystem::path& Folder() const { return folder_; }
  // The page shown last (for tests).
  const std::filesystem::path& CurrentPage() const { return current_; }
  QTextBrowser* Browser() const { return browser_; }
  // Runs when the window closes (Escape, its close box): the program gives the keys back to its
  // own window, which no window manager may do.
  void SetOnClosed(std::function<void()> closed) { closed_ = std::move(closed); }

 protected:
  void hideEvent(QHideEvent* e) override;

 private:
  std::function<void()> closed_;
  std::filesystem::path folder_;
  bool placed_ = false;
  std::filesystem::path current_;
  QTextBrowser* browser_ = nullptr;
};

}  // namespace plz::qtui
