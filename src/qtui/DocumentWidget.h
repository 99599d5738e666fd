#pragma once
#include <QFrame>
#include <QString>

class QLabel;
class QPdfDocument;
class QPdfView;

namespace plz::qtui {

// The embedded-document container: the first pages of a PDF file in a view, its name beneath.
class DocumentWidget : public QFrame {
 public:
  explicit DocumentWidget(QWidget* parent);
  // Shows the file; an empty path shows nothing.
  void SetDocument(const QString& file);
  // The widget that receives the mouse over the document.
  QWidget* MouseTarget() const;

 private:
  QString file_;
  QPdfDocument* document_;
  QPdfView* view_;
  QLabel* name_;
};

}  // namespace plz::qtui
