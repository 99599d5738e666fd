#include "printing/Printing.h"

#include <array>

#include "core/Files.h"
#include "core/Msg.h"
#include "core/Text.h"
#include "shell/Folders.h"
#include "shell/Project.h"
#include "ui/Printer.h"

namespace plz::printing {

namespace {

// The commands that must wait while a print job runs: they print, or close the project or
// unload the windows a job reads.
constexpr std::array<std::string_view, 14> kRefusedWhileBusy = {"Mnu_PrntDesignResult",
                                                                "Mnu_PrntShortResult",
                                                                "Mnu_FormNewPlant",
                                                                "Mnu_FormPlantRetrofit",
                                                                "Mnu_FormPlantEval",
                                                                "Mnu_CloseProject",
                                                                "Mnu_popup_StartCalcSame",
                                                                "Mnu_popup_StartCalcNew",
                                                                "Mnu_popup_CalcWithFixDia",
                                                                "mnu_popup_CalcDiffWater",
                                                                "mnu_PDFWriter",
                                                                "mnu_ExiT",
                                                                "mnu_OpenProject",
                                                                "MnuSendMail"};

}  // namespace

Printing::Printing(const shell::WindowContext& context)
    : ui_(context.Ui),
      state_(context.State),
      messages_(context.Messages),
      services_(context.Services),
      setup_(context.Ui.AddForm<Frm_PrntConFig>(context, hooks_)),
      notice_(context.Ui.AddForm<Frm_PrintStarting>(
          context.State, [this] { return ui_.ThePrinter().DeviceName(); },
          [this] { return setup_.Settings().Language; })),
      questionnaires_(QuestionnaireEnv{
          context.Ui.ThePrinter(), job_, file_, context.Ui.Skips(), [this] { return setup_.Settings(); },
          [this] { return core::IsSet(state_.UnitSystem.Metric); }, [this] { OpenPrintLanguageFile(); },
          [this] { ShowNotice(); }, [this] { CloseNotice(); }}) {}

void Printing::Message(int number) {
  messages_.TheMessage().Number = number;
  messages_.ShowMessage();
}

void Printing::ApplyAtStartUp() {
  ui::Printer& printer = ui_.ThePrinter();
  printer.SetPdfFolder(shell::FindNoCase(state_.RunState.StartFolder, shell::kPdfFolderName));
  printer.SetNumberSeparators(core::SeparatorsFor(state_.RunState.DecimalSeparator));
  setup_.ApplyAtStartUp();
}

void Printing::ShowPrintSetup() { setup_.ShowSetup(); }

bool Printing::PdfWriterActive() const {
  return core::UpperText(core::TrimText(ui_.ThePrinter().DeviceName())).find("PDF") != std::string::npos;
}

void Printing::TogglePdfWriter() {
  if (busy_) return;
  ui::Printer& printer = ui_.ThePrinter();
  ui::ListBox& list = setup_.List1;
  if (PdfWriterActive()) {
    // Back to the default printer; the unsaved settings of the setup stay as they are.
    printer.SelectDefaultPrinter();
    for (int i = 0; i < list.ListCount(); ++i) {
      if (list.List(i) == printer.DeviceName()) list.SetListIndex(i);
    }
  } else {
    for (int i = 0; i < list.ListCount(); ++i) {
      if (core::UpperText(list.List(i)).find("PDF") != std::string::npos) {
        list.SetListIndex(i);
        break;
      }
    }
  }
  const bool active = PdfWriterActive();
  services_.MainShell().Main().Plzbar.SetButtonValue("PDFWriter", active ? 1 : 0);
  ui::Menu& menu = services_.Menu("mnu_PDFWriter");
  menu.SetCaption(active ? "PDF Writer active" : "Activate PDF Writer");
  menu.SetChecked(active);
}

std::string Printing::DocumentTitle() const {
  const std::string file = core::TrimText(services_.CurrentProject().File().NameofFiLe);
  if (file.empty()) return "Plenzo";
  return std::filesystem::path(file).stem().string();
}

void Printing::OpenPrintLanguageFile() {
  job_.LanguageFileName = setup_.Settings().Language + ".lge";
  job_.FileNumber = 0;
  file_.Close();
  if (setup_.Settings().Language.empty()) return;
  const auto found = core::FindFileNoCase(state_.RunState.StartFolder, job_.LanguageFileName);
  if (found && file_.Open(*found)) job_.FileNumber = 1;
}

void Printing::ShowNotice() {
  state_.RunState.BusyMode = 0;
  notice_.Load();
}

void Printing::CloseNotice() { notice_.Unload(); }

bool Printing::CommandAllowed(std::string_view name) const {
  if (!busy_) return true;
  for (std::string_view refused : kRefusedWhileBusy) {
    if (refused == name) return false;
  }
  return true;
}

bool Printing::RunJob(const std::function<void()>& job) {
  if (busy_) return false;
  struct Clear {
    bool& flag;
    ~Clear() { flag = false; }
  } clear{busy_};
  busy_ = true;
  job();
  return true;
}

void Printing::PrintQuestionnaire(Questionnaire which) {
  RunJob([&] {
    ui::Printer& printer = ui_.ThePrinter();
    try {
      printer.SetDocumentTitle(DocumentTitle());
      printer.SetOrientation(ui::orientation::Portrait);
      switch (which) {
        case Questionnaire::NewPlant: questionnaires_.PrintNewPlantForm(); break;
        case Questionnaire::PlantRetrofit: questionnaires_.PrintPlantRetrofitForm(); break;
        case Questionnaire::PlantEvaluation: questionnaires_.PrintPlantEvaluationForm(); break;
      }
      printer.EndDoc();
    } catch (const std::exception&) {
      // The unfinished document is dropped, so that the next job does not print on it.
      printer.KillDoc();
      file_.Close();
      job_.FileNumber = 0;
      if (notice_.Loaded()) notice_.Unload();
      Message(core::Msg::PrinterNotReady);
    }
  });
}

void Printing::SendMail(const std::function<void()>& send) {
  if (setup_.StoredDesigner().empty()) {
    Message(core::Msg::OfferDesignerReferences);
    if (messages_.TheMessage().Answer == std::to_string(ui::mb::Yes)) setup_.ShowMailMode();
    return;
  }
  if (send) send();
}

}  // namespace plz::printing
