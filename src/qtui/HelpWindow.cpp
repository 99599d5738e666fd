/*
 * Shows numbered HTML help pages in a separate window that closing merely hides, so it can be
 * shown again. ShowTopic has HelpPageFor pick a file in the current folder, loads it and brings
 * the window forward. SetFolder leaves the displayed page alone until the next ShowTopic. Closing
 * ends in hideEvent, which runs the owner's callback.
 */
#include "qtui/HelpWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "qtui/Dialogs.h"

namespace fs = std::filesystem;

namespace plz::qtui {

fs::path HelpPageFor(const fs::path& folder, int topic) {
  std::error_code ec;
  if (topic != 0) {
    fs::path page = folder / (std::to_string(topic) + ".html");
    // Topic 12 gives 12.html if it is a regular file; with ec, a failed check counts as no page
    // instead of throwing.
    if (fs::is_regular_file(page, ec)) return page;
  }
  // Returned unchecked: ShowTopic tests that it exists.
  return folder / "contents.html";
}

HelpWindow::HelpWindow(fs::path folder, QWidget* parent) : QWidget(parent, Qt::Window), folder_(std::move(folder)) {
  setObjectName("help");
  setWindowTitle(QApplication::applicationDisplayName() + " Help");
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  auto* contents = new QPushButton("&Contents", this);
  auto* back = new QPushButton("&Back", this);
  bar->addWidget(contents);
  bar->addWidget(back);
  bar->addStretch(1);
  layout->addLayout(bar);
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(true);
  browser_->setSearchPaths({QString::fromStdString(folder_.string())});
  layout->addWidget(browser_, 1);
  connect(contents, &QPushButton::clicked, this, [this] { ShowTopic(0); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  // There is no history yet; from here on backwardAvailable switches the button.
  back->setEnabled(false);
  // Escape closes it, as it closes a dialog.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  resize(640, 520);
}

void HelpWindow::SetFolder(fs::path folder) {
  folder_ = std::move(folder);
  // Relative links resolve through the search paths, so these must change together with folder_.
  browser_->setSearchPaths({QString::fromStdString(folder_.string())});
}

void HelpWindow::ShowTopic(int topic) {
  current_ = HelpPageFor(folder_, topic);
  std::error_code ec;
  if (fs::is_regular_file(current_, ec)) {
    browser_->setSource(QUrl::fromLocalFile(QString::fromStdString(current_.string())));
  } else {
    browser_->setPlainText("The help pages are missing from " + QString::fromStdString(folder_.string()) + ".");
  }
  // First shown over the main window, inside it; then where the engineer put it.
  if (!placed_) {
    PlaceInsideMainWindow(*this);
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}

// Any hide() from the program also gets here, such as QtBackend::ShowHelp hiding the window to
// change its modality, so the callback must allow for the window being shown again at once.
void HelpWindow::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  // Not when minimised: the window system hid it, and the keys went where it gave them.
  if (!e->spontaneous() && closed_) closed_();
}

}  // namespace plz::qtui
