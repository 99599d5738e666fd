#pragma once
#include <QFont>
#include <QHash>
#include <QHashFunctions>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "qtui/CaptionWidgets.h"

namespace plz::ui {
class Control;
class Form;
}  // namespace plz::ui

namespace plz::qtui {

// The captions of a form's labels, buttons, check boxes, option buttons, frames and tabs that do not fit
// their controls as drawn, each as "Form.Control: caption (w x h pixels)". Controls that are
// hidden, grow with their caption (AutoSize labels) or show a picture are left out.
// What the check finds of each font and each caption: a caption in the same font and room fits
// or not the same way at every check, so the windows of one program may share one of these.
class CaptionCheckMemory {
 public:
  bool Fits(const QFont& font, const QRect& room, const QString& caption, bool centred);

 private:
  struct Asked {
    QFont Font;
    QRect Room;
    QString Caption;
    bool Centred;
    bool operator==(const Asked&) const = default;
    // Hashed, not ordered: ordering fonts costs more than fitting a caption anew.
    friend size_t qHash(const Asked& a, size_t seed = 0) {
      return qHashMulti(seed, a.Font, a.Room.x(), a.Room.y(), a.Room.width(), a.Room.height(), a.Caption, a.Centred);
    }
  };
  QHash<QFont, FontFacts> facts_;
  QHash<Asked, bool> answers_;
};

// `memory`, when given, keeps what is found for the checks that follow.
std::vector<std::string> CaptionMisfits(const ui::Form& form,
                                        const std::function<QWidget*(const ui::Control&)>& widgetOf,
                                        CaptionCheckMemory* memory = nullptr);

}  // namespace plz::qtui
