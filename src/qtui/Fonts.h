#pragma once
#include <QFont>
#include <QString>

#include "ui/Types.h"

namespace plz::qtui {

// The fontconfig family that stands in for a Windows font name ("Arial" -> "Liberation Sans");
// a name without a stand-in is kept, so that fontconfig finds it or its own substitute.
QString FontFamilyFor(const QString& windowsName);

QFont MakeFont(const ui::Font& font);
// Whether the face is drawn at 90 % width: the platform's default dialog face, which is narrower
// than the Liberation face standing in for it.
bool NarrowerThanLiberation(const QString& windowsName);

}  // namespace plz::qtui
