/*
 * Shows a PDF file as scrolling pages fitted to the width, with the file name below; SetDocument
 * swaps the file inside one QPdfDocument that the view stays attached to.
 */
#include "qtui/DocumentWidget.h"

#include <QFileInfo>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QVBoxLayout>

namespace plz::qtui {

DocumentWidget::DocumentWidget(QWidget* parent)
    : QFrame(parent), document_(new QPdfDocument(this)), view_(new QPdfView(this)), name_(new QLabel(this)) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  view_->setDocument(document_);
  view_->setPageMode(QPdfView::PageMode::MultiPage);
  view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  name_->setAlignment(Qt::AlignHCenter);
  layout->addWidget(view_, 1);
  layout->addWidget(name_);
}

void DocumentWidget::SetDocument(const QString& file) {
  // The same path again is not reloaded, even if the file's content has changed.
  if (file == file_) return;
  file_ = file;
  document_->close();
  if (!file_.isEmpty()) document_->load(file_);
  name_->setText(file_.isEmpty() ? QString() : QFileInfo(file_).fileName());
}

// In a scroll area the viewport, not the view itself, receives the mouse.
QWidget* DocumentWidget::MouseTarget() const { return view_->viewport(); }

}  // namespace plz::qtui
