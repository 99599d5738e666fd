#include "printing/PrintScreen.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "core/DesignState.h"
#include "core/Msg.h"
#include "shell/MessageRoutine.h"
#include "ui/Printer.h"
#include "ui/Ui.h"

namespace plz::printing {

void PrintScreen(const shell::WindowContext& context, Printing& printing, ui::Desktop& desktop) {
  printing.RunJob([&] {
    ui::Printer& printer = context.Ui.ThePrinter();
    auto step = [&context](const auto& body) {
      try {
        body();
      } catch (const std::exception&) {
        context.Messages.TheMessage().Number = core::Msg::ScreenNotPrintable;
        context.Messages.ShowMessage();
      }
    };
    step([&] {
      const std::string chosen = printing.Settings().Printer;
      for (const std::string& name : printer.Printers()) {
        if (name == chosen) {
          printer.SelectPrinter(name);
          break;
        }
      }
    });
    step([&] { printer.SetOrientation(ui::orientation::Landscape); });
    const std::filesystem::path picture = context.State.RunState.StartFolder / "PrintScreen.bmp";
    step([&] {
      ui::Form* form = context.Ui.FindForm(context.State.RunState.ActiveForm);
      if (form == nullptr || !form->IsShown()) throw ui::UiError(482, "no window to print");
      if (!desktop.GrabForm(*form, picture)) throw ui::UiError(482, "the window cannot be pictured");
      printer.SetDocumentTitle(form->Caption().empty() ? printing.DocumentTitle() : form->Caption());
      printer.PaintPicture(picture, 0, 0);
    });
    step([&] { printer.EndDoc(); });
    std::error_code ec;
    std::filesystem::remove(picture, ec);
  });
}

}  // namespace plz::printing
