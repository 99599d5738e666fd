#pragma once

#include <memory>

#include "PlenzoProgram.h"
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

// Gives `program` the desktop's printer: `backend` points at the backend once the program starts.
inline void PrintOnTheDesktop(scenario::PlenzoProgram& program, PdfBackend*& backend) {
  program.MakeBackend = [&backend] {
    auto made = std::make_unique<PdfBackend>();
    backend = made.get();
    return made;
  };
}

}  // namespace plz::test
