/*
 * Walks the controls of a form and lists the captions that their widgets cannot show in full.
 * Hidden controls drop out first, then each control type supplies its caption and the room for it.
 * Except for frames, the verdict comes from the memory, which tries the widget's font and then its
 * narrower stretches, so a caption is listed only when the narrowest fails too.
 */
#include "qtui/CaptionCheck.h"

#include <QFontMetrics>
#include <QLabel>
#include <QString>

#include "qtui/CaptionWidgets.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace plz::qtui {

namespace {

// Visible itself and in every container up to the form.
bool Shown(const ui::Control& c) {
  for (const ui::Control* k = &c; k; k = k->Container()) {
    if (!k->Visible()) return false;
  }
  return true;
}

std::string Misfit(const ui::Form& form, const ui::Control& c, const QString& caption, const QSize& size) {
  return form.Name() + "." + c.FullName() + ": \"" + caption.toStdString() + "\" (" + std::to_string(size.width()) +
         " x " + std::to_string(size.height()) + " pixels, " + c.Font().Name + " " + std::to_string(c.Font().Size) +
         (c.Font().Bold ? " bold)" : ")");
}

}  // namespace

bool CaptionCheckMemory::Fits(const QFont& font, const QRect& room, const QString& caption, bool centred) {
  // The font, room, text and centring together decide the answer, so all four form the key. It is
  // moved into the hash only after the fitting, which still reads the originals.
  Asked key{font, room, caption, centred};
  if (auto at = answers_.constFind(key); at != answers_.constEnd()) return *at;
  const bool fits = FitsInFittingFont(font, room, caption, centred, facts_);
  answers_.insert(std::move(key), fits);
  return fits;
}

std::vector<std::string> CaptionMisfits(const ui::Form& form,
                                        const std::function<QWidget*(const ui::Control&)>& widgetOf,
                                        CaptionCheckMemory* memory) {
  std::vector<std::string> out;
  CaptionCheckMemory once;
  // Without a caller's memory, a local one still spares repeated captions within this one call.
  CaptionCheckMemory& kept = memory != nullptr ? *memory : once;
  for (const ui::Control* c : form.Controls()) {
    if (!Shown(*c)) continue;
    QWidget* w = widgetOf(*c);
    if (!w) continue;
    auto check = [&](CaptionKind kind, const QString& caption, bool centred) {
      const QRect room = CaptionRoom(kind, w->size(), w);
      if (!kept.Fits(w->font(), room, caption, centred)) {
        out.push_back(Misfit(form, *c, caption, w->size()));
      }
    };
    switch (c->Type()) {
      case ui::ControlType::Label: {
        const auto* label = static_cast<const ui::Label*>(c);
        if (label->AutoSize()) break;
        if (auto* l = qobject_cast<QLabel*>(w)) {
          QString text = l->text();
          // The fitting reads a single & as an access-key mark and drops it. Doubled, "A & B"
          // becomes "A && B" and is measured as "A & B" again.
          text.replace("&", "&&");  // the label shows its text as it stands
          check(CaptionKind::Label, text, false);
        }
        break;
      }
      case ui::ControlType::CommandButton: {
        const auto& d = static_cast<const ui::CommandButton*>(c)->Data();
        if (d.Style == 1 && !d.Picture.empty()) break;
        check(CaptionKind::Button, QString::fromStdString(d.Caption), true);
        break;
      }
      case ui::ControlType::Frame: {
        // The caption is drawn over the top border from 8 pixels in, with 2 to spare each side.
        const QString caption = QString::fromStdString(static_cast<const ui::Frame*>(c)->Data().Caption);
        if (caption.isEmpty()) break;
        const int width = QFontMetrics(w->font()).size(Qt::TextShowMnemonic, caption).width();
        // A caption 60 pixels wide needs 8 + 60 + 2 = 70, so a frame 69 wide is listed and one 70
        // wide is not. No narrower stretch is tried here.
        if (8 + width + 2 > w->width()) out.push_back(Misfit(form, *c, caption, w->size()));
        break;
      }
      case ui::ControlType::CheckBox:
        check(CaptionKind::Check, QString::fromStdString(static_cast<const ui::CheckBox*>(c)->Data().Caption), false);
        break;
      case ui::ControlType::OptionButton:
        check(CaptionKind::Option, QString::fromStdString(static_cast<const ui::OptionButton*>(c)->Data().Caption),
              false);
        break;
      case ui::ControlType::TabControl:
        if (auto* tabs = dynamic_cast<RowTabs*>(w)) {
          for (int i = 0; i < tabs->Count(); ++i) {
            const QRect r = tabs->TabRect(i);
            // TabRect gives an empty rectangle for a tab that is not visible.
            if (r.isEmpty()) continue;
            const QString caption = tabs->TabText(i);
            // Only the size is passed, so equally large tabs share answers wherever they stand: 80
            // x 20 leaves 76 x 18.
            const QRect room = CaptionRoom(CaptionKind::Tab, r.size());
            if (!kept.Fits(w->font(), room, caption, true)) {
              out.push_back(Misfit(form, *c, caption, r.size()) + " tab " + std::to_string(i));
            }
          }
        }
        break;
      default: break;
    }
  }
  return out;
}

}  // namespace plz::qtui
