#pragma once

#include "qtui/PrintOutput.h"
#include "ui/HeadlessBackend.h"

namespace plz::test {

// The headless program whose printer is the desktop's: the scenario plays the engineer, the
// report goes to the real PDF writer.
class PdfBackend : public ui::HeadlessBackend {
 public:
  ui::PrintDevice* Printing() override { return &device; }
  qtui::QtPrintDevice device;
};

}  // namespace plz::test
