#pragma once
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <string>

#include "qtui/GeometryCheck.h"
#include "qtui/QtBackend.h"
#include "ui/Control.h"
#include "ui/Form.h"

namespace plz::test {

// The placement check of a drawn window: every control inside its container, none over another,
// every button reached by a click at its centre; each fault fails the test under `name`.
inline void ExpectPlaced(qtui::QtBackend& backend, ui::Form& form, const std::string& name) {
  for (const std::string& m :
       qtui::GeometryFaults(form, [&](const ui::Control& c) { return backend.WidgetOf(c); }, {})) {
    ADD_FAILURE() << name << ": " << m;
  }
}

// The text a label or box shows as drawn.
inline std::string ShownText(qtui::QtBackend& backend, const ui::Control& c) {
  QWidget* w = backend.WidgetOf(c);
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
  ADD_FAILURE() << c.FullName() << " is drawn as neither a label nor a box";
  return {};
}

}  // namespace plz::test
