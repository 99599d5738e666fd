#pragma once
#include <string>
#include <string_view>

#include "ui/Controls.h"

namespace plz::ui {

// The embedded-document container: a picture box that holds a document file and shows it. The
// form opens the document on a double click; the Qt backend's right-click menu does the same.
class DocumentBox : public PictureBox {
 public:
  DocumentBox(Form& f, std::string name, int index) : PictureBox(f, std::move(name), index) {}
  const std::string& SourceDoc() const;
  void SetSourceDoc(const std::string& file);  // "" holds none
  std::string Property(std::string_view name) const override;
  void SaveDesign() override;
  void ResetToDesign() override;

 private:
  std::string doc_, docD_;
};

}  // namespace plz::ui
