/*
 * Adds a document's file name to the picture box: reads and writes go through Touch, a new value
 * is reported by Changed, and the design value is saved and restored after the base's.
 */
#include "ui/DocumentBox.h"

#include "ui/Text.h"

namespace plz::ui {

const std::string& DocumentBox::SourceDoc() const {
  Touch();
  return doc_;
}

void DocumentBox::SetSourceDoc(const std::string& file) {
  Touch();
  if (doc_ == file) return;
  doc_ = file;
  Changed();
}

std::string DocumentBox::Property(std::string_view name) const {
  Touch();
  if (text::EqualNoCase(name, "SourceDoc")) return doc_;
  return PictureBox::Property(name);
}

void DocumentBox::SaveDesign() {
  PictureBox::SaveDesign();
  docD_ = doc_;
}

void DocumentBox::ResetToDesign() {
  PictureBox::ResetToDesign();
  doc_ = docD_;
}

}  // namespace plz::ui
