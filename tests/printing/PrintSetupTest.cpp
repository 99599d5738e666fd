#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PrintingFixture.h"
#include "core/StoreRecords.h"
#include "printing/PrintSetupFile.h"
#include "shell/Frm_YesNo.h"

namespace plz::test {
namespace {

using printing::FormatPrintSetupFile;
using printing::ParsePrintSetupFile;

std::string Pad(const std::string& s, std::size_t width) { return s + std::string(width - s.size(), ' '); }

// A file as the setup writes it: 40-character fields, line 7 the paper index, 170 for the
// disclaimer lines.
std::string SavedFile(const std::string& language, const std::string& logo, const std::string& paper) {
  std::string f;
  auto line = [&f](const std::string& s) { f += s + "\r\n"; };
  line(Pad("Ann Engineer", 40));
  line(Pad("1", 40));
  line(Pad("Office Laser", 40));
  line(Pad("Arial", 40));
  line(Pad(language, 40));
  line(Pad(logo, 40));
  line(paper);
  for (const char* v : {"0", "1", "0", "0", "1"}) line(Pad(v, 40));
  for (const char* v : {"Ann Engineer", "Process engineer", "Water Works Ltd", "ann@example.org", "+44 1 2345", "",
                        "+44 7 6543", "United Kingdom", "+44 1 2346"}) {
    line(Pad(v, 40));
  }
  for (const char* v : {"Figures are estimates.", "", "Not binding.", ""}) line(Pad(v, 170));
  return f;
}

TEST(PrintSetupFileTest, FieldsAreCutAndPaddedToTheirWidths) {
  std::vector<std::string> lines(25);
  lines[0] = std::string(45, 'D');
  lines[1] = "1";
  lines[6] = " 1";
  lines[21] = std::string(180, 'x');
  const std::string bytes = FormatPrintSetupFile(lines);
  const auto read = ParsePrintSetupFile(bytes);
  ASSERT_EQ(read.Lines.size(), 25U);
  EXPECT_TRUE(read.Applies);
  EXPECT_EQ(read.Lines[0], std::string(40, 'D')) << "a designer of 45 characters keeps 40";
  EXPECT_EQ(read.Lines[6], " 1") << "line 7 has no field width";
  EXPECT_EQ(read.Lines[21], std::string(170, 'x'));
  EXPECT_EQ(bytes.size(), 20U * (40 + 2) + (2 + 2) + 4 * (170 + 2));
  EXPECT_EQ(FormatPrintSetupFile(read.Lines), bytes) << "written twice, the same bytes";

  // Line 2 other than "1": only line 1 counts. A short file stops at its last line.
  EXPECT_EQ(ParsePrintSetupFile("Ann\r\n0\r\nOffice\r\n").Lines.size(), 2U);
  EXPECT_FALSE(ParsePrintSetupFile("Ann\r\n0\r\n").Applies);
  EXPECT_EQ(ParsePrintSetupFile("Ann\n1\nLaser").Lines.size(), 3U);
  for (const auto& [text, value] : std::vector<std::pair<std::string, double>>{
           {" 1", 1}, {"0  ", 0}, {"abc", 0}, {"  12x", 12}, {"", 0}, {"-", 0}}) {
    EXPECT_EQ(printing::LeadingValue(text), value) << text;
  }
}

struct PrintSetupTest : PrintingFixture {
  printing::Frm_PrntConFig& setup() { return printing->Setup(); }
  std::string Saved() { return ReadFileBytes(folder / "PrntConf.txt"); }
  // The program's next start: the setup unloaded at the end and loaded again.
  void Restart() {
    state.RunState.ProgramUnload = core::FlagTrue;
    setup().Unload();
    state.RunState.ProgramUnload = core::FlagFalse;
    printing->ApplyAtStartUp();
  }
  void AnswerInformationDialog() {
    backend.WhenModal("Frm_YesNo", [this] { dialog.CmdYes.UserClick(); });
  }
};

TEST_F(PrintSetupTest, WithoutASavedFileTheDesignedSettingsHold) {
  StartUp();
  const auto s = printing->Settings();
  EXPECT_EQ(s.Printer, "Office Laser");
  EXPECT_EQ(s.Font, "Arial");
  EXPECT_EQ(s.Language, "English");
  EXPECT_EQ(s.Logo, "Logo00.bmp");
  EXPECT_EQ(s.LogoPicture, folder / "Logo00.bmp");
  EXPECT_EQ(s.Paper, 0) << "metric units: A4";
  EXPECT_EQ(ui.ThePrinter().PaperSize(), ui::paper::A4);
  EXPECT_EQ(s.Copies, 1);
  EXPECT_TRUE(s.WarningReport && s.DesignLayout && s.OutletQuality);
  EXPECT_FALSE(s.WasteComposition || s.AddDisclaimer || s.SaveAtExit);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::PrintOutletQuality), 1);
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::PrintWasteComposition), 0);
  EXPECT_TRUE(setup().Loaded());
  EXPECT_FALSE(setup().IsShown());
  EXPECT_FALSE(std::filesystem::exists(folder / "PrntConf.txt")) << "nothing saved while the box is unchecked";
}

// The start asks no printers: the designer and the two print choices come from the file, and the
// window lists the printers when it is first opened. What the reports' choices were set to since
// stays.
TEST_F(PrintSetupTest, TheStartReadsTheFileAndTheWindowAsksThePrintersWhenOpened) {
  struct Case {
    const char* name;
    std::string file;  // empty: none
    std::string designer;
    int outlet, waste;
  };
  // The designer of line 1 is the stored one; the window takes line 13.
  std::string applied = SavedFile("English", "Logo02.bmp", " 0");
  applied.replace(0, 12, "Bea Designer");
  std::string notApplied = applied;
  notApplied.replace(notApplied.find("\r\n") + 2, 1, "0");
  const Case cases[] = {
      {"no file", "", "", 1, 0},
      {"applied", applied, "Ann Engineer", 0, 1},
      {"not applied", notApplied, "", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(folder / "PrntConf.txt");
    if (!c.file.empty()) WriteFileBytes(folder / "PrntConf.txt", c.file);
    device.SetPrinters({"Office Laser", ui::kPdfWriterName}, "Office Laser");
    Restart();
    EXPECT_FALSE(setup().Loaded()) << "the window that asks the printers waits";
    EXPECT_EQ(setup().Designer(), c.designer);
    EXPECT_FALSE(setup().Loaded());
    EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::PrintOutletQuality), c.outlet);
    EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::PrintWasteComposition), c.waste);
    stores.WriteWarnFlag(core::StoWarn::PrintWasteComposition, 7);
    device.SetPrinters({"Late Laser", ui::kPdfWriterName}, "Late Laser");
    setup().ShowSetup();
    ASSERT_TRUE(setup().IsShown());
    std::vector<std::string> listed;
    for (int i = 0; i < setup().List1.ListCount(); ++i) listed.push_back(setup().List1.List(i));
    EXPECT_EQ(listed, (std::vector<std::string>{"Late Laser", ui::kPdfWriterName}));
    EXPECT_EQ(setup().List1.List(setup().List1.ListIndex()), "Late Laser");
    EXPECT_EQ(setup().Designer(), c.designer) << "the same designer once loaded";
    EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::PrintWasteComposition), 7);
    setup().Hide();
  }
}

TEST_F(PrintSetupTest, ASavedFileRoundTripsByteForByte) {
  for (const std::string& paper : std::vector<std::string>{" 0", " 1"}) {
    SCOPED_TRACE(paper);
    const std::string file = SavedFile("English", "Logo02.bmp", paper);
    WriteFileBytes(folder / "PrntConf.txt", file);
    Restart();  // applies the file, then saves it: the box is checked
    printing::Printing& again = *printing;
    EXPECT_EQ(Saved(), file);
    const auto s = again.Settings();
    EXPECT_EQ(s.Logo, "Logo02.bmp");
    EXPECT_EQ(s.Paper, paper == " 0" ? 0 : 1);
    EXPECT_FALSE(s.WarningReport);
    EXPECT_TRUE(s.DesignLayout);
    EXPECT_EQ(s.DesignerReference[2], "Water Works Ltd");
    EXPECT_EQ(s.Disclaimer[2], "Not binding.");
    EXPECT_EQ(again.Setup().CmdInputRef.Caption(), "Modify Designer References");
    EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::PrintWasteComposition), 1);
    again.Setup().SaveConfPrt();
    EXPECT_EQ(Saved(), file) << "saved twice with the same settings";
    // The next activation puts the paper back to the unit system's.
    again.Setup().Show();
    EXPECT_EQ(again.Settings().Paper, 0);
    again.Setup().Hide();
  }
}

TEST_F(PrintSetupTest, SavedLanguagesAndLogosComeBackOnlyWhenTheyExist) {
  WriteFileBytes(folder / "GERMAN.lge", "x\r\n");
  WriteFileBytes(folder / "MyLogo.bmp", ReadFileBytes(folder / "Logo01.bmp"));
  WriteFileBytes(folder / "PrntConf.txt", SavedFile("French", "MyLogo.bmp", " 0"));
  StartUp();
  EXPECT_EQ(printing->Settings().Language, "English") << "a language that has no file keeps the one before";
  EXPECT_EQ(setup().List3.List(1), "German") << "GERMAN.lge is listed as German";
  // A custom logo whose file is there is added back to the list.
  EXPECT_EQ(printing->Settings().Logo, "MyLogo.bmp");
  EXPECT_EQ(printing->Settings().LogoPicture, folder / "MyLogo.bmp");
  EXPECT_EQ(setup().Combo4.List(setup().Combo4.ListCount() - 1), "Other");
}

TEST_F(PrintSetupTest, RussianWithoutItsFontFallsBackAndPolishForcesItsFont) {
  WriteFileBytes(folder / "Russian.lge", "x\r\n");
  WriteFileBytes(folder / "Polish.lge", "x\r\n");
  device.SetFonts({"Arial", "Arial CE", "Times New Roman"});
  StartUp();
  setup().ShowSetup();
  ExpectMessage("font is not available");
  setup().List3.UserSelect(2);  // Russian: "Other fonts" fills the list, which has no Arial Cyr
  EXPECT_EQ(MessageNumbers(backend), (std::vector<int>{116}));
  EXPECT_EQ(printing->Settings().Language, "English");
  EXPECT_EQ(printing->Settings().Font, "Arial");
  EXPECT_TRUE(setup().List2.Enabled());
  // Times New Roman chosen, then Polish: the font becomes Arial CE and the list is locked.
  for (int i = 0; i < setup().List2.ListCount(); ++i) {
    if (setup().List2.List(i) == "Times New Roman") setup().List2.UserSelect(i);
  }
  EXPECT_EQ(printing->Settings().Font, "Times New Roman");
  setup().List3.UserSelect(1);
  EXPECT_EQ(printing->Settings().Language, "Polish");
  EXPECT_EQ(printing->Settings().Font, "Arial CE");
  EXPECT_FALSE(setup().List2.Enabled());
  setup().CmdOk.UserClick();
  EXPECT_EQ(printing->Settings().Font, "Arial CE") << "OK keeps it";
}

TEST_F(PrintSetupTest, CancelRestoresWhatTheWindowShowed) {
  StartUp();
  setup().ShowSetup();
  setup().List1.UserSelect(1);  // the PDF writer
  setup().Check4.UserClick();
  setup().TxtID(0).UserType("Somebody");
  setup().CopiesUp();
  EXPECT_EQ(ui.ThePrinter().DeviceName(), ui::kPdfWriterName);
  setup().CmdCancel.UserClick();
  EXPECT_FALSE(setup().IsShown());
  const auto s = printing->Settings();
  EXPECT_EQ(ui.ThePrinter().DeviceName(), "Office Laser") << "the printer in force goes back too";
  EXPECT_EQ(s.Printer, "Office Laser");
  EXPECT_TRUE(s.DesignLayout);
  EXPECT_EQ(s.DesignerReference[0], "");
  EXPECT_EQ(s.Copies, 1);
}

TEST_F(PrintSetupTest, APdfPrinterPutsTheWriterButtonDown) {
  StartUp();
  setup().ShowSetup();
  setup().List1.UserSelect(1);
  AnswerInformationDialog();  // message 189, the PDF folder
  setup().CmdOk.UserClick();
  EXPECT_EQ(shell.Main().Plzbar.ButtonAt("PDFWriter").Value, 1);
  EXPECT_EQ(services.Menu("mnu_PDFWriter").Caption(), "PDF Writer active");
  EXPECT_TRUE(services.Menu("mnu_PDFWriter").Checked());
  // The writer switched off: the default printer again, the setup not reloaded.
  setup().Check8.SetValue(1);
  printing->TogglePdfWriter();
  EXPECT_EQ(ui.ThePrinter().DeviceName(), "Office Laser");
  EXPECT_EQ(setup().Check8.Value(), 1) << "unsaved settings stay";
  EXPECT_EQ(shell.Main().Plzbar.ButtonAt("PDFWriter").Value, 0);
  EXPECT_EQ(services.Menu("mnu_PDFWriter").Caption(), "Activate PDF Writer");
  printing->TogglePdfWriter();
  EXPECT_EQ(ui.ThePrinter().DeviceName(), ui::kPdfWriterName);
}

TEST_F(PrintSetupTest, TheWriterSwitchChoosesTheProgramsOwnWriterBeforeADesktopPdfQueue) {
  for (const std::vector<std::string>& printers :
       {std::vector<std::string>{"Office Laser", "Office_PDF", ui::kPdfWriterName},
        std::vector<std::string>{"Office_PDF", ui::kPdfWriterName, "Office Laser"}}) {
    SCOPED_TRACE(printers.front());
    device.SetPrinters(printers, "Office Laser");
    Restart();
    printing->TogglePdfWriter();
    EXPECT_EQ(ui.ThePrinter().DeviceName(), ui::kPdfWriterName) << "not the desktop's Office_PDF";
    EXPECT_EQ(setup().List1.List(setup().List1.ListIndex()), ui::kPdfWriterName) << "the setup shows it chosen";
    EXPECT_EQ(services.Menu("mnu_PDFWriter").Caption(), "PDF Writer active");
    printing->TogglePdfWriter();
    EXPECT_EQ(ui.ThePrinter().DeviceName(), "Office Laser");
  }
  // Without the program's writer the desktop's PDF queue is the one there is.
  device.SetPrinters({"Office Laser", "Office_PDF"}, "Office Laser");
  Restart();
  printing->TogglePdfWriter();
  EXPECT_EQ(ui.ThePrinter().DeviceName(), "Office_PDF");
}

// A desktop queue whose name holds "PDF" as the default printer is a printer like any other: the
// writer is not said to be active for it, and no PDF-folder hint comes. With the writer switched on
// the setup shows the program's own writer chosen; a print on the desktop queue says where it went,
// one on the program's writer says nothing more.
TEST_F(PrintSetupTest, WithTheWriterActiveTheProgramsOwnWriterIsChosenNotADesktopPdfQueue) {
  device.SetPrinters({"Office Laser", "Walk_CUPS_PDF", ui::kPdfWriterName}, "Walk_CUPS_PDF");
  Restart();
  setup().ShowSetup();
  EXPECT_EQ(setup().List1.List(setup().List1.ListIndex()), "Walk_CUPS_PDF") << "the desktop's default";
  setup().CmdOk.UserClick();  // no message 189
  EXPECT_EQ(services.Menu("mnu_PDFWriter").Caption(), "Activate PDF Writer");
  EXPECT_FALSE(services.Menu("mnu_PDFWriter").Checked());
  EXPECT_EQ(shell.Main().Plzbar.ButtonAt("PDFWriter").Value, 0);
  EXPECT_FALSE(printing->PdfWriterActive());

  // A questionnaire on the desktop queue.
  PassNotice();
  ExpectMessage(
      "The report was printed on the desktop printer \"Walk_CUPS_PDF\",\nwhich saves its PDF files where the desktop "
      "sets it, not in the PDF folder of Plenzo.\nChoose \"Plenzo PDF Writer\" (Options, Activate PDF Writer) for a "
      "PDF file there.");
  printing->PrintQuestionnaire(printing::Questionnaire::NewPlant);
  ASSERT_EQ(device.Documents().size(), 1U);
  EXPECT_EQ(device.Documents().back().PrinterName, "Walk_CUPS_PDF");
  ASSERT_FALSE(backend.MessageBoxes().empty());
  EXPECT_EQ(backend.MessageBoxes().back().Request.Buttons, ui::mb::OKOnly | ui::mb::Information);

  // The writer switched on: the program's own writer, shown chosen when the setup opens.
  printing->TogglePdfWriter();
  EXPECT_TRUE(printing->PdfWriterActive());
  EXPECT_EQ(services.Menu("mnu_PDFWriter").Caption(), "PDF Writer active");
  setup().ShowSetup();
  EXPECT_EQ(setup().List1.List(setup().List1.ListIndex()), ui::kPdfWriterName);
  AnswerInformationDialog();  // message 189, the PDF folder
  setup().CmdOk.UserClick();
  EXPECT_EQ(services.Menu("mnu_PDFWriter").Caption(), "PDF Writer active");
  const std::size_t boxes = backend.MessageBoxes().size();
  PassNotice();
  printing->PrintQuestionnaire(printing::Questionnaire::NewPlant);
  ASSERT_EQ(device.Documents().size(), 2U);
  EXPECT_EQ(device.Documents().back().PrinterName, ui::kPdfWriterName);
  EXPECT_EQ(backend.MessageBoxes().size(), boxes) << "the program's writer says where its file is itself";
}

TEST_F(PrintSetupTest, TheCloseButtonLeavesItOpenAndCopiesStayInRange) {
  StartUp();
  setup().ShowSetup();
  setup().UserClose();
  EXPECT_TRUE(setup().IsShown());
  setup().CopiesDown();
  EXPECT_EQ(printing->Settings().Copies, 1);
  for (int i = 0; i < 120; ++i) setup().CmdCopiesUp.UserClick();
  EXPECT_EQ(printing->Settings().Copies, 99);
}

TEST_F(PrintSetupTest, ALogoNameMustBeABareFileOfTheStartFolder) {
  WriteFileBytes(folder.Path().parent_path() / "Outside.bmp", ReadFileBytes(folder / "Logo00.bmp"));
  WriteFileBytes(folder / "Mine.bmp", ReadFileBytes(folder / "Logo02.bmp"));
  StartUp();
  setup().ShowSetup();
  const int other = setup().Combo4.ListCount() - 1;
  const std::vector<std::string> refused = {"../Outside.bmp", (folder.Path().parent_path() / "Outside.bmp").string(),
                                            "Missing.bmp"};
  for (const std::string& typed : refused) {
    SCOPED_TRACE(typed);
    backend.AnswerInputBox(typed, "personal logo");
    ExpectMessage("does not exist");
    setup().Combo4.UserSelect(other);
    EXPECT_EQ(printing->Settings().Logo, "Logo01.bmp");
    EXPECT_EQ(printing->Settings().LogoPicture, folder / "Logo01.bmp");
    setup().Combo4.UserSelect(0);
  }
  backend.AnswerInputBox("Mine.bmp", "personal logo");
  setup().Combo4.UserSelect(other);
  EXPECT_EQ(printing->Settings().Logo, "Mine.bmp");
  EXPECT_EQ(printing->Settings().LogoPicture, folder / "Mine.bmp");
  // Saved and read at the next start, it is in the list again.
  setup().Check1.UserClick();
  setup().CmdOk.UserClick();
  Restart();
  EXPECT_EQ(printing->Settings().Logo, "Mine.bmp");
}

}  // namespace
}  // namespace plz::test
