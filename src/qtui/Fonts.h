#pragma once
#include <QFont>
#include <QString>
#include <cstddef>
#include <utility>
#include <vector>

#include "ui/Types.h"

namespace plz::qtui {

// The fontconfig family that stands in for a Windows font name ("Arial" -> "Liberation Sans");
// a name without a stand-in is kept, so that fontconfig finds it or its own substitute.
QString FontFamilyFor(const QString& windowsName);

QFont MakeFont(const ui::Font& font);
// Whether the face is drawn at 90 % width: the platform's default dialog face, which is narrower
// than the Liberation face standing in for it.
bool NarrowerThanLiberation(const QString& windowsName);

// MakeFont with its answers kept: a window uses a handful of fonts, each made once. At Limit
// fonts it forgets them all and starts again. A font given is good until the next call.
class FontCache {
 public:
  static constexpr std::size_t Limit = 256;
  const QFont& Font(const ui::Font& font);

 private:
  std::vector<std::pair<ui::Font, QFont>> made_;
};

}  // namespace plz::qtui
