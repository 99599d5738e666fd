// The drawing controls: picture boxes, images, lines and shapes.
#include <filesystem>

#include "ui/ControlProps.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Text.h"
#include "ui/Ui.h"

namespace plz::ui {

using text::EqualNoCase;
namespace fs = std::filesystem;

// ---- PictureBox

PictureBox::PictureBox(Form& f, std::string name, int index)
    : Control(f, ControlType::PictureBox, std::move(name), index) {}
PLZ_GET(PictureBox, const std::string&, Picture, p_.Picture)
void PictureBox::SetPicture(const std::string& file) {
  Touch();
  // Runs before anything is stored, so if it throws, the old picture stays.
  CheckPictureFile(file);
  if (p_.Picture == file) return;
  p_.Picture = file;
  Changed();
}
// These properties need no extra check, so the macro covers them; Picture has a setter written by
// hand because of its file check.
PLZ_PROP(PictureBox, bool, AutoRedraw, SetAutoRedraw, p_.AutoRedraw)
PLZ_PROP(PictureBox, bool, AutoSize, SetAutoSize, p_.AutoSize)
PLZ_PROP(PictureBox, int, BorderStyle, SetBorderStyle, p_.BorderStyle)
PLZ_PROP(PictureBox, double, CurrentX, SetCurrentX, p_.CurrentX)
PLZ_PROP(PictureBox, double, CurrentY, SetCurrentY, p_.CurrentY)
PLZ_PROP(PictureBox, int, DrawWidth, SetDrawWidth, p_.DrawWidth)
void PictureBox::Cls() {
  Touch();
  // Drops what was drawn and returns the pen to the origin. The Picture, the draw width and the
  // other settings stay.
  p_.Drawing.clear();
  p_.CurrentX = 0;
  p_.CurrentY = 0;
  Changed();
}
void PictureBox::Print(const std::string& text) {
  Touch();
  DrawOp op;
  op.Kind = DrawKind::Text;
  // The operation records the position and colour of this moment, so changing them afterwards
  // affects only later output.
  op.X1 = p_.CurrentX;
  op.Y1 = p_.CurrentY;
  op.Color = ForeColor();
  op.Text = text;
  op.Font = Font();
  p_.Drawing.push_back(op);
  // The pen ends at the left edge, one text height further down: from 100, with a height of 240,
  // the next text starts at 340.
  p_.CurrentX = 0;
  p_.CurrentY += TextHeight(text);
  Changed();
}
void PictureBox::DrawLine(double x1, double y1, double x2, double y2, Colour c) {
  Touch();
  // DrawOp is filled by position here, so the order of its members matters to every call of this
  // form. The empty braces skip two members that a line does not use. The pen moves to the end
  // point, where a following Print would begin.
  p_.Drawing.push_back(DrawOp{DrawKind::Line, x1, y1, x2, y2, c, {}, {}, p_.DrawWidth});
  p_.CurrentX = x2;
  p_.CurrentY = y2;
  Changed();
}
void PictureBox::DrawBox(double x1, double y1, double x2, double y2, Colour c, bool filled) {
  Touch();
  // The two points are opposite corners, and the pen ends at the second one, as for a line.
  p_.Drawing.push_back(DrawOp{filled ? DrawKind::FilledBox : DrawKind::Box, x1, y1, x2, y2, c, {}, {}, p_.DrawWidth});
  p_.CurrentX = x2;
  p_.CurrentY = y2;
  Changed();
}
void PictureBox::DrawCircle(double x, double y, double radius, Colour c) {
  Touch();
  // A circle has no second point: the slot that holds x2 for a line carries the radius, and the
  // next one stays 0. Code that reads the operations must therefore look at the kind first. The
  // pen ends at the centre.
  p_.Drawing.push_back(DrawOp{DrawKind::Circle, x, y, radius, 0, c, {}, {}, p_.DrawWidth});
  p_.CurrentX = x;
  p_.CurrentY = y;
  Changed();
}
void PictureBox::PSet(double x, double y, Colour c) {
  Touch();
  p_.Drawing.push_back(DrawOp{DrawKind::Point, x, y, x, y, c, {}, {}, p_.DrawWidth});
  p_.CurrentX = x;
  p_.CurrentY = y;
  Changed();
}
void PictureBox::PaintPicture(const std::string& file, double x, double y, double width, double height) {
  Touch();
  CheckPictureFile(file);
  // Stored as two corners, not as a size: x 100 and width 50 give 100 and 150. The file name goes
  // into a slot that lines and boxes leave empty. The pen does not move, unlike in the other
  // drawing calls.
  p_.Drawing.push_back(DrawOp{DrawKind::Picture, x, y, x + width, y + height, 0, file, {}, p_.DrawWidth});
  Changed();
}
PLZ_GET(PictureBox, const std::vector<DrawOp>&, Drawing, p_.Drawing)
int PictureBox::TextWidth(const std::string& text) const {
  Touch();
  return TheUi().TheBackend().TextWidth(Common().Font, text);
}
// Measuring is left to the backend, in this control's own font. Print takes its line spacing from
// the result.
int PictureBox::TextHeight(const std::string& text) const {
  Touch();
  return TheUi().TheBackend().TextHeight(Common().Font, text);
}
std::string PictureBox::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Picture")) return p_.Picture;
  if (EqualNoCase(name, "CurrentX")) return PropText(p_.CurrentX);
  if (EqualNoCase(name, "CurrentY")) return PropText(p_.CurrentY);
  if (EqualNoCase(name, "Drawing")) {
    std::string all;
    for (const DrawOp& op : p_.Drawing) {
      // Only text is reported, in drawing order: "A", a line and then "B" read as A|B.
      if (op.Kind == DrawKind::Text) all += (all.empty() ? "" : "|") + op.Text;
    }
    return all;
  }
  return Control::Property(name);
}
void PictureBox::SaveDesign() {
  Control::SaveDesign();
  // The snapshot covers the drawing and the pen position too, so a reset discards whatever was
  // drawn since and brings back the drawing of the design.
  design_ = p_;
}
void PictureBox::ResetToDesign() {
  Control::ResetToDesign();
  p_ = design_;
}

// ---- Image

Image::Image(Form& f, std::string name, int index) : Control(f, ControlType::Image, std::move(name), index) {}
PLZ_GET(Image, const std::string&, Picture, picture_)
void Image::SetPicture(const std::string& file) {
  Touch();
  CheckPictureFile(file);
  if (picture_ == file) return;
  picture_ = file;
  Changed();
}
PLZ_PROP(Image, bool, Stretch, SetStretch, stretch_)
std::string Image::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Picture")) return picture_;
  if (EqualNoCase(name, "Stretch")) return PropText(stretch_);
  return Control::Property(name);
}
void Image::SaveDesign() {
  Control::SaveDesign();
  // Image keeps its state in separate fields, so a new one needs its own design copy here and in
  // ResetToDesign.
  pictureDesign_ = picture_;
  stretchDesign_ = stretch_;
}
void Image::ResetToDesign() {
  Control::ResetToDesign();
  picture_ = pictureDesign_;
  stretch_ = stretchDesign_;
}

// ---- Line

Line::Line(Form& f, std::string name, int index) : Control(f, ControlType::Line, std::move(name), index) {}
PLZ_GET(Line, double, X1, p_.X1)
PLZ_GET(Line, double, Y1, p_.Y1)
PLZ_GET(Line, double, X2, p_.X2)
PLZ_GET(Line, double, Y2, p_.Y2)
void Line::SetEnds(double x1, double y1, double x2, double y2) {
  Touch();
  // All four values are stored before the single Changed call, so a half-moved line is never
  // announced.
  p_.X1 = x1;
  p_.Y1 = y1;
  p_.X2 = x2;
  p_.Y2 = y2;
  Changed();
}
PLZ_PROP(Line, Colour, BorderColor, SetBorderColor, p_.BorderColor)
PLZ_PROP(Line, int, BorderWidth, SetBorderWidth, p_.BorderWidth)
PLZ_PROP(Line, int, BorderStyle, SetBorderStyle, p_.BorderStyle)
std::string Line::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "X1")) return PropText(p_.X1);
  if (EqualNoCase(name, "Y1")) return PropText(p_.Y1);
  if (EqualNoCase(name, "X2")) return PropText(p_.X2);
  if (EqualNoCase(name, "Y2")) return PropText(p_.Y2);
  if (EqualNoCase(name, "BorderColor")) return PropText(static_cast<double>(p_.BorderColor));
  return Control::Property(name);
}
void Line::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}
void Line::ResetToDesign() {
  Control::ResetToDesign();
  p_ = design_;
}

// ---- Shape

Shape::Shape(Form& f, std::string name, int index) : Control(f, ControlType::Shape, std::move(name), index) {}
PLZ_PROP(Shape, int, ShapeKind, SetShapeKind, p_.ShapeKind)
PLZ_PROP(Shape, Colour, FillColor, SetFillColor, p_.FillColor)
PLZ_PROP(Shape, int, FillStyle, SetFillStyle, p_.FillStyle)
PLZ_PROP(Shape, Colour, BorderColor, SetBorderColor, p_.BorderColor)
PLZ_PROP(Shape, int, BorderWidth, SetBorderWidth, p_.BorderWidth)
PLZ_PROP(Shape, int, BorderStyle, SetBorderStyle, p_.BorderStyle)
PLZ_PROP(Shape, int, BackStyle, SetBackStyle, p_.BackStyle)
std::string Shape::Property(std::string_view name) const {
  Touch();
  // The name to ask for is "Shape", although the member is called ShapeKind.
  if (EqualNoCase(name, "Shape")) return PropText(p_.ShapeKind);
  if (EqualNoCase(name, "FillColor")) return PropText(static_cast<double>(p_.FillColor));
  if (EqualNoCase(name, "FillStyle")) return PropText(p_.FillStyle);
  if (EqualNoCase(name, "BorderColor")) return PropText(static_cast<double>(p_.BorderColor));
  return Control::Property(name);
}
void Shape::SaveDesign() {
  Control::SaveDesign();
  // The whole of p_ is copied, so a field added to it is saved and reset without a change here.
  design_ = p_;
}
void Shape::ResetToDesign() {
  Control::ResetToDesign();
  p_ = design_;
}

}  // namespace plz::ui
