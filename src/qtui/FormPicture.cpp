#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QString>

#include "qtui/FormView.h"
#include "qtui/QtBackend.h"

namespace plz::qtui {

// The surface of the form holds its client area with every control as it shows.
bool QtBackend::GrabForm(const ui::Form& form, const std::filesystem::path& file) {
  FormView* view = ViewOf(form);
  if (view == nullptr || view->Surface() == nullptr) return false;
  view->Refresh(false);
  const QPixmap picture = view->Surface()->grab();
  if (picture.isNull()) return false;
  return picture.save(QString::fromStdString(file.string()), "BMP");
}

}  // namespace plz::qtui
