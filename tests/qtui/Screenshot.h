#pragma once
#include <QImage>
#include <QPixmap>
#include <QString>

namespace plz::test {

// Writes `shot` as a PNG file of the same pixels: each row as it is (no per-row filter search)
// at the fastest deflate, a third of the time the toolkit's writer takes over the same file
// size for a window's flat colours. False when the file cannot be written.
bool SaveShot(const QImage& shot, const QString& file);
inline bool SaveShot(const QPixmap& shot, const QString& file) { return SaveShot(shot.toImage(), file); }

}  // namespace plz::test
