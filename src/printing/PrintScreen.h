#pragma once
#include "printing/Printing.h"
#include "shell/WindowContext.h"
#include "ui/Desktop.h"

namespace plz::printing {

// "Print screen": the window activated last (RunState.ActiveForm) as it is drawn, landscape, on
// the printer of the print setup (the current one when it is not installed); each failing step
// gives message 49 and the next one runs.
void PrintScreen(const shell::WindowContext& context, Printing& printing, ui::Desktop& desktop);

}  // namespace plz::printing
