#include "qtui/Fonts.h"

#include <QStringList>
#include <array>
#include <utility>

namespace plz::qtui {

namespace {
// Metric-compatible families first; the rest are the nearest shapes.
constexpr std::array<std::pair<const char*, const char*>, 22> kFamilies{{
    {"arial", "Liberation Sans"},
    {"ms sans serif", "Liberation Sans"},
    {"microsoft sans serif", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},
    {"tahoma", "Liberation Sans"},
    {"segoe ui", "Liberation Sans"},
    {"system", "Liberation Sans"},
    {"small fonts", "Liberation Sans"},
    {"ms shell dlg", "Liberation Sans"},
    {"ms shell dlg 2", "Liberation Sans"},
    {"verdana", "DejaVu Sans"},
    {"arial narrow", "Liberation Sans Narrow"},
    {"times new roman", "Liberation Serif"},
    {"times", "Liberation Serif"},
    {"ms serif", "Liberation Serif"},
    {"georgia", "Liberation Serif"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
    {"lucida console", "Liberation Mono"},
    {"consolas", "Liberation Mono"},
    // The wide geometric face of the vessel sheets and the heavy face of the layout overview.
    {"century gothic", "DejaVu Sans"},
    {"arial black", "DejaVu Sans"},
}};
}  // namespace

QString FontFamilyFor(const QString& windowsName) {
  const QString key = windowsName.trimmed().toLower();
  if (key.isEmpty()) return "Liberation Sans";
  for (const auto& [from, to] : kFamilies) {
    if (key == QLatin1String(from)) return QString::fromLatin1(to);
  }
  return windowsName.trimmed();
}

bool NarrowerThanLiberation(const QString& windowsName) {
  // The platform's default dialog face is drawn narrower than the metric-compatible Arial
  // face that stands in for it; Arial itself keeps its width.
  const QString key = windowsName.trimmed().toLower();
  return key.isEmpty() || key == "ms sans serif" || key == "microsoft sans serif" || key == "ms shell dlg" ||
         key == "ms shell dlg 2" || key == "system";
}

QFont MakeFont(const ui::Font& font) {
  QFont f;
  const QString family = FontFamilyFor(QString::fromStdString(font.Name));
  f.setFamilies(QStringList{family, QStringLiteral("Liberation Sans")});
  f.setPointSizeF(font.Size > 0 ? font.Size : 8.25);
  f.setBold(font.Bold);
  f.setItalic(font.Italic);
  f.setUnderline(font.Underline);
  f.setStrikeOut(font.Strikethrough);
  if (NarrowerThanLiberation(QString::fromStdString(font.Name))) f.setStretch(90);
  return f;
}

const QFont& FontCache::Font(const ui::Font& font) {
  for (const auto& [of, made] : made_) {
    if (of == font) return made;
  }
  if (made_.size() >= Limit) made_.clear();
  made_.emplace_back(font, MakeFont(font));
  return made_.back().second;
}

}  // namespace plz::qtui
