#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "qtui/FormView.h"
#include "qtui/QtBackend.h"

namespace plz::qtui {

// The surface of the form holds its client area with every control as it shows; the client area
// of the main window is its workspace with the windows inside it (its surface is never shown).
bool QtBackend::GrabForm(const ui::Form& form, const std::filesystem::path& file) {
  FormView* view = EnsureView(form);
  if (view == nullptr || view->Surface() == nullptr) return false;
  view->Refresh(fresh_.erase(view) != 0);
  QWidget* client = view->Area() != nullptr ? static_cast<QWidget*>(view->Area()) : view->Surface();
  const QPixmap picture = client->grab();
  if (picture.isNull()) return false;
  return picture.save(QString::fromStdString(file.string()), "BMP");
}

}  // namespace plz::qtui
