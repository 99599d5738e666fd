#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <string>
#include <vector>

#include "core/StoreRecords.h"
#include "projectfile/ProjectDialogs.h"
#include "projectfile/ProjectFileWindows.h"
#include "qtui/Dialogs.h"
#include "qtui/QtProgram.h"
#include "qtui/QtProgramFixture.h"
#include "qtui/Screenshot.h"
#include "support/XlsxReader.h"
#include "ui/Controls.h"

namespace fs = std::filesystem;

namespace {

// The desktop's opener and mail tool replaced by stand-ins that note their arguments and never
// end, as a desktop does whose programs keep running while the engineer works in them.
class DesktopHandOverTest : public plz::test::QtProgramFixture {
 protected:
  struct Call {
    int Pid = 0;
    std::vector<std::string> Args;
  };

  DesktopHandOverTest() : bin_(tmp / "desktop-bin"), oldPath_(qgetenv("PATH")) {
    fs::create_directories(bin_);
    for (const char* name : {"xdg-open", "xdg-email"}) {
      const fs::path script = bin_ / name;
      plz::test::WriteFileBytes(script,
                                "#!/bin/sh\n"
                                "printf '%s\\n' \"$@\" > \"" +
                                    (bin_ / name).string() + ".$$.tmp\"\n" + "mv \"" + (bin_ / name).string() +
                                    ".$$.tmp\" \"" + (bin_ / name).string() +
                                    ".$$.call\"\n"
                                    "exec sleep 600\n");
      fs::permissions(script, fs::perms::owner_all);
    }
    qputenv("PATH", QByteArray::fromStdString(bin_.string()) + ":" + oldPath_);
    app.Stores().WriteWarnFlag(plz::core::StoWarn::MailIntroPending, 0);
  }
  ~DesktopHandOverTest() override {
    // The stand-ins this test started end here, each by its own id.
    for (const char* name : {"xdg-open", "xdg-email"}) {
      for (const Call& c : Calls(name)) ::kill(c.Pid, SIGTERM);
    }
    qputenv("PATH", oldPath_);
  }

  std::vector<Call> Calls(const std::string& name) const {
    std::vector<Call> calls;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(bin_, ec)) {
      const std::string file = e.path().filename().string();
      if (file.rfind(name + ".", 0) != 0 || e.path().extension() != ".call") continue;
      Call c;
      c.Pid = std::stoi(file.substr(name.size() + 1));
      std::string text = plz::test::ReadFileBytes(e.path());
      for (std::size_t start = 0, nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
        c.Args.push_back(text.substr(start, nl - start));
      }
      calls.push_back(c);
    }
    return calls;
  }
  // Lets events run until the stand-in has been called `count` times.
  bool CalledTimes(const std::string& name, std::size_t count) const {
    (void)QTest::qWaitFor([&] { return Calls(name).size() >= count; }, plz::test::kEventWaitMs);
    return Calls(name).size() == count;
  }
  static bool Running(int pid) { return ::kill(pid, 0) == 0; }
  static fs::path LocalFile(const std::string& arg) {
    return QUrl::fromEncoded(QByteArray::fromStdString(arg)).toLocalFile().toStdString();
  }

  // Answers every message box as it comes: Yes where it asks, else OK; the texts noted.
  void AnswerMessages() {
    auto* answers = new QTimer(qApp);
    answers->setInterval(20);
    QObject::connect(answers, &QTimer::timeout, answers, [this] {
      auto* box = qobject_cast<plz::qtui::MessageDialog*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      const std::string text = box->TextLabel()->text().toStdString();
      prompts.push_back(text);
      const bool offerDesigner = text.find("designer references") != std::string::npos;
      QPushButton* yes = box->ButtonFor(plz::ui::mb::Yes);
      if (offerDesigner) {
        box->ButtonFor(plz::ui::mb::No)->click();
      } else {
        (yes != nullptr ? yes : box->ButtonFor(plz::ui::mb::OK))->click();
      }
    });
    answers->start();
  }
  bool Said(const std::string& part) const {
    for (const std::string& p : prompts)
      if (p.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> prompts;

 private:
  fs::path bin_;
  QByteArray oldPath_;
};

TEST_F(DesktopHandOverTest, TheWindowAnswersAtOnceAfterAnExportAMailAndAPdfOpen) {
  QMainWindow* window = plz::qtui::CreateMainWindow(app);
  ASSERT_NE(window, nullptr);
  // The program's icon in every size of the icon theme.
  EXPECT_EQ(window->windowIcon().availableSizes().size(), 8) << "the icon sizes beside the data folder";
  EXPECT_TRUE(plz::test::SaveShot(window->windowIcon().pixmap(64), plz::test::ArtifactFile("main-window-icon.png")));
  AnswerMessages();

  // The incident report from the Tools menu: written, handed to the desktop, and the engineer told
  // where it is while the spreadsheet program still runs.
  app.Shell().Main().Mnu("Mnu_Incident").UserClick();
  const fs::path workbook = tmp / "plenzo" / "Workbooks" / "Plenzo Incident Report.xlsx";
  EXPECT_TRUE(Said("is being opened in your spreadsheet program")) << (prompts.empty() ? "" : prompts.back());
  EXPECT_TRUE(Said(workbook.string()));
  ASSERT_TRUE(CalledTimes("xdg-open", 1));
  const Call opened = Calls("xdg-open")[0];
  ASSERT_EQ(opened.Args.size(), 1u);
  EXPECT_EQ(LocalFile(opened.Args[0]), workbook);
  EXPECT_TRUE(Running(opened.Pid));
  EXPECT_EQ(std::get<std::string>(plz::test::ReadXlsxFile(workbook).Book.Sheet(1).Value("F13")),
            "Version " + app.State().RunState.Version);

  // A mail from the File menu: the mail page filled and sent, the mail tool left running.
  auto& dialog = program.ProjectFile().Files().SaveDialog();
  bool sent = false;
  auto* page = new QTimer(qApp);
  page->setInterval(20);
  QObject::connect(page, &QTimer::timeout, page, [&] {
    if (sent || !dialog.IsShown() || qobject_cast<plz::qtui::MessageDialog*>(QApplication::activeModalWidget())) return;
    sent = true;
    QTimer::singleShot(0, [&] {
      dialog.TxtToWho(0).SetText("ann");
      dialog.TxtToWho(1).SetText("example.org");
      dialog.TxtSubject.SetText("Plant design");
      dialog.RTBbody.SetText("Here it is.");
      dialog.CmdSend.UserClick();
      dialog.CmdClose.UserClick();
    });
  });
  page->start();
  app.Shell().Main().Mnu("MnuSendMail").UserClick();
  page->stop();
  EXPECT_TRUE(sent);
  EXPECT_TRUE(Said("Your mail program was opened"));
  ASSERT_TRUE(CalledTimes("xdg-email", 1));
  const Call mail = Calls("xdg-email")[0];
  EXPECT_EQ(mail.Args.back(), "mailto:ann@example.org");
  EXPECT_TRUE(Running(mail.Pid));

  // A PDF the program wrote, through the one opener of written files.
  const fs::path pdf = tmp / "plenzo" / "Short report.pdf";
  plz::test::WriteFileBytes(pdf, "%PDF-1.4\n");
  const plz::ui::OpenResult r = app.Ui().OpenWrittenFile(pdf);
  EXPECT_TRUE(r.Opened) << r.Error;
  ASSERT_TRUE(CalledTimes("xdg-open", 2));
  for (const Call& c : Calls("xdg-open")) EXPECT_TRUE(Running(c.Pid));
  bool pdfOpened = false;
  for (const Call& c : Calls("xdg-open")) pdfOpened = pdfOpened || (c.Args.size() == 1 && LocalFile(c.Args[0]) == pdf);
  EXPECT_TRUE(pdfOpened);
}

}  // namespace
