#pragma once
#include <QFont>
#include <QString>

namespace plz::qtui {

// The fontconfig family that stands in for a Windows font name ("Arial" -> "Liberation Sans");
// a name without a stand-in is kept, so that fontconfig finds it or its own substitute.
QString FontFamilyFor(const QString& windowsName);

struct FontSpec {
  QString Name = "MS Sans Serif";
  double Size = 8.25;  // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikethrough = false;
};

QFont MakeFont(const FontSpec& spec);

}  // namespace plz::qtui
