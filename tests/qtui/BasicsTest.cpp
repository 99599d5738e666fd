/*
 * Checks the building blocks of the Qt interface: unit conversion, font and colour mapping,
 * picture loading, the trash, the help window and the message and input boxes. The first two tests
 * are plain tables of cases, while the rest run on the QtBasics fixture. A modal box blocks its
 * caller, so the dialog tests first give WhenModal a callback that inspects and answers the box,
 * and only then call RunMessageBox or RunInputBox. What the callback sees goes into locals
 * captured by reference, which are compared after the box has closed. File tests write into a
 * TempFolder of their own, but the shipped help pages are found through PLZ_DATA_DIR.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <cstdlib>
#include <string>

#include "qtui/Colors.h"
#include "qtui/Dialogs.h"
#include "qtui/Fonts.h"
#include "qtui/HelpWindow.h"
#include "qtui/Pictures.h"
#include "qtui/QtFixture.h"
#include "qtui/QtProgramFixture.h"
#include "qtui/Screenshot.h"
#include "qtui/Trash.h"
#include "qtui/Units.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using namespace plz::qtui;

namespace {

TEST(TwipsScale, FifteenTwipsAPixelAt96DpiAndScaledAbove) {
  struct Case {
    double dpi, twips;
    int pixels;
  };
  // Pixels are twips * dpi / 1440, rounded to the nearest: at 96 dpi, 7 twips are 0.47 pixel and
  // give 0, while 8 are 0.53 and give 1. At 192 dpi, 4815 twips give 642, twice the 321 of 96 dpi.
  // Negative positions keep their sign.
  for (const Case& c : {Case{96, 1440, 96}, Case{96, 15, 1}, Case{96, 7, 0}, Case{96, 8, 1}, Case{96, 4815, 321},
                        Case{96, -120, -8}, Case{144, 1440, 144}, Case{144, 10, 1}, Case{192, 4815, 642}}) {
    EXPECT_EQ(TwipsScale(c.dpi).ToPixels(c.twips), c.pixels) << c.dpi << " dpi, " << c.twips << " twips";
  }
  EXPECT_DOUBLE_EQ(TwipsScale(96).ToTwips(10), 150.0);
  // The four-value form converts left, top, width and height. A height of -30 twips would be -2
  // pixels, but a rectangle's size stops at 0.
  EXPECT_EQ(TwipsScale(96).ToPixels(120, 240, 1200, -30), QRect(8, 16, 80, 0));
  // Huge values are capped before they become an int, since converting an out-of-range double to
  // int is undefined in C++.
  EXPECT_EQ(TwipsScale(96).ToPixels(1e30), 10000000);
}

TEST(Fonts, WindowsNamesMapToLiberationFamilies) {
  struct Case {
    const char* from;
    const char* to;
  };
  // The lookup ignores case, an empty name falls back to the sans family, and a name without a
  // mapping passes through unchanged.
  for (const Case& c : {Case{"Arial", "Liberation Sans"}, Case{"MS Sans Serif", "Liberation Sans"},
                        Case{"ms sans serif", "Liberation Sans"}, Case{"Times New Roman", "Liberation Serif"},
                        Case{"Courier New", "Liberation Mono"}, Case{"Arial Narrow", "Liberation Sans Narrow"},
                        Case{"", "Liberation Sans"}, Case{"DejaVu Sans", "DejaVu Sans"}}) {
    EXPECT_EQ(FontFamilyFor(c.from).toStdString(), c.to) << c.from;
  }
}

class QtBasics : public plz::test::QtFixture {};

TEST_F(QtBasics, FontIsFoundThroughFontconfig) {
  // The two flags set here come back as bold and underline in the checks below.
  QFont f = MakeFont({"Arial", 10, true, false, true, false});
  QFontInfo info(f);
  // QFontInfo reports the font that was really matched, not the one requested, so this fails where
  // the Liberation fonts are not installed.
  EXPECT_EQ(info.family().toStdString(), "Liberation Sans");
  EXPECT_TRUE(info.bold());
  EXPECT_TRUE(f.underline());
  EXPECT_DOUBLE_EQ(f.pointSizeF(), 10.0);
  EXPECT_EQ(QFontInfo(MakeFont({"Courier New", 9})).family().toStdString(), "Liberation Mono");
  // The default dialog face is drawn narrower than Arial, whose stand-in keeps its metrics.
  const QFont dialog = MakeFont({"MS Sans Serif", 8.25});
  // The 90 percent stretch belongs to the requested name, not to the family: Arial and MS Sans
  // Serif both map to Liberation Sans, yet Arial keeps 0, Qt's value for no stretch set.
  EXPECT_EQ(dialog.stretch(), 90);
  EXPECT_EQ(f.stretch(), 0);
  EXPECT_LT(QFontMetrics(dialog).horizontalAdvance("RESULTS"),
            QFontMetrics(MakeFont({"Arial", 8.25})).horizontalAdvance("RESULTS"));
}

TEST_F(QtBasics, ColoursFromBgrAndSystemValues) {
  // Each role gets a different colour, so a system value that picked the wrong role would show up
  // in the comparison.
  QPalette p;
  p.setColor(QPalette::Button, QColor(1, 2, 3));
  p.setColor(QPalette::Base, QColor(4, 5, 6));
  p.setColor(QPalette::Text, QColor(7, 8, 9));
  p.setColor(QPalette::ButtonText, QColor(10, 11, 12));
  p.setColor(QPalette::Highlight, QColor(13, 14, 15));
  struct Case {
    std::uint32_t value;
    QColor color;
  };
  // Plain values hold red in the lowest byte: 0x0080C0FF is red 0xFF, green 0xC0 and blue 0x80, so
  // 255, 192, 128. With the top bit set, the low byte is an index instead, looked up in the
  // palette: 0x8000000F gives the Button colour.
  for (const Case& c : {Case{0x000000FF, QColor(255, 0, 0)}, Case{0x00FF0000, QColor(0, 0, 255)},
                        Case{0x0080C0FF, QColor(255, 192, 128)}, Case{0x8000000F, QColor(1, 2, 3)},
                        Case{0x80000005, QColor(4, 5, 6)}, Case{0x80000008, QColor(7, 8, 9)},
                        Case{0x80000012, QColor(10, 11, 12)}, Case{0x8000000D, QColor(13, 14, 15)}}) {
    EXPECT_EQ(ToQColor(c.value, p), c.color) << std::hex << c.value;
  }
  EXPECT_EQ(ToBgr(QColor(255, 192, 128)), 0x0080C0FFu);
}

TEST_F(QtBasics, PicturesLoadFromBmpAndPngByContent) {
  plz::test::TempFolder tmp;
  // Unequal sides reveal swapped dimensions, and both formats store these pixels without loss, so
  // the colour can be compared exactly.
  QImage img(4, 3, QImage::Format_RGB32);
  img.fill(QColor(200, 10, 20));
  ASSERT_TRUE(img.save(QString::fromStdString((tmp / "a.bmp").string()), "BMP"));
  ASSERT_TRUE(img.save(QString::fromStdString((tmp / "b.png").string()), "PNG"));
  // A PNG behind a misleading name still loads.
  ASSERT_TRUE(img.save(QString::fromStdString((tmp / "c.bmp").string()), "PNG"));
  for (const char* name : {"a.bmp", "b.png", "c.bmp"}) {
    QImage got = LoadPicture(tmp / name);
    ASSERT_FALSE(got.isNull()) << name;
    EXPECT_EQ(got.size(), QSize(4, 3));
    EXPECT_EQ(got.pixelColor(1, 1), QColor(200, 10, 20)) << name;
  }
  // The junk file begins with the BMP signature, so a match on the first two bytes must not be
  // enough to yield an image. Unreadable and missing files both give a null image, not an
  // exception.
  plz::test::WriteFileBytes(tmp / "junk.bmp", "BM not really");
  EXPECT_TRUE(LoadPicture(tmp / "junk.bmp").isNull());
  EXPECT_TRUE(LoadPicture(tmp / "missing.png").isNull());
}

TEST_F(QtBasics, MoveToTrashUsesTheDesktopTrash) {
  plz::test::TempFolder tmp;
  const char* old = std::getenv("XDG_DATA_HOME");
  // The value is copied because setenv may invalidate the pointer that getenv returned. Afterwards
  // the pointer serves only to tell a variable that was unset from one that was empty.
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", (tmp / "share").c_str(), 1);
  fs::create_directories(tmp / "share");
  plz::test::WriteFileBytes(tmp / "old.prj", "x");
  fs::path where;
  const bool moved = MoveToTrash(tmp / "old.prj", &where);
  // The environment is restored before the first ASSERT, which would leave the test on failure and
  // let the changed variable reach later tests.
  if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  ASSERT_TRUE(moved);
  EXPECT_FALSE(fs::exists(tmp / "old.prj"));
  EXPECT_TRUE(fs::exists(where));
  // The desktop trash keeps the trashed items themselves in a folder named "files", apart from the
  // records about them.
  EXPECT_EQ(where.parent_path().filename(), "files");
  EXPECT_EQ(plz::test::ReadFileBytes(where), "x");
  EXPECT_FALSE(MoveToTrash(tmp / "missing"));
  std::error_code ec;
  fs::remove(where, ec);
}

TEST_F(QtBasics, HelpShowsTheTopicPageOrTheContents) {
  plz::test::TempFolder tmp;
  plz::test::WriteFileBytes(tmp / "contents.html", "<html><body>All topics</body></html>");
  plz::test::WriteFileBytes(tmp / "540.html", "<html><body>Cross reference</body></html>");
  // A topic's page is its number plus ".html". Topic 541 has no such file and topic 0 names none,
  // so both lead to the contents page.
  EXPECT_EQ(HelpPageFor(tmp.Path(), 540), tmp / "540.html");
  EXPECT_EQ(HelpPageFor(tmp.Path(), 541), tmp / "contents.html");
  EXPECT_EQ(HelpPageFor(tmp.Path(), 0), tmp / "contents.html");
  HelpWindow help(tmp.Path());
  help.ShowTopic(540);
  EXPECT_TRUE(help.isVisible());
  EXPECT_TRUE(help.Browser()->toPlainText().contains("Cross reference"));
  // The same window is reused: a topic without a page must replace the text already shown, not
  // leave the previous page standing.
  help.ShowTopic(77);
  EXPECT_TRUE(help.Browser()->toPlainText().contains("All topics"));
}

TEST_F(QtBasics, EscapeClosesTheHelp) {
  plz::test::TempFolder folder;
  plz::test::WriteFileBytes(folder / "contents.html", "<html><body>All topics</body></html>");
  HelpWindow help(folder.Path());
  help.ShowTopic(0);
  // The window has to be on screen before it can be activated, and active before the key is sent,
  // so the order of these steps matters.
  ASSERT_TRUE(plz::test::WaitExposed(&help));
  help.activateWindow();
  ASSERT_TRUE(plz::test::WaitActive(&help));
  // The key goes to the browser inside the window, so Escape has to work from the child widget
  // too.
  QTest::keyClick(help.Browser(), Qt::Key_Escape);
  EXPECT_FALSE(help.isVisible());
}

TEST_F(QtBasics, ShippedContentsPageExists) {
  const char* data = std::getenv("PLZ_DATA_DIR");
  // An unset variable fails the test here, before a null pointer could be used to build a path.
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(fs::is_regular_file(HelpPageFor(fs::path(data) / "help", 12345)));
}

// The read-me buttons of a condensate line open pages of their own in the shipped help: the
// external regeneration of the polishers (470) and the condensate analysis (471).
TEST_F(QtBasics, ShippedHelpHasTheCondensateReadMePages) {
  const char* data = std::getenv("PLZ_DATA_DIR");
  ASSERT_NE(data, nullptr);
  const fs::path folder = fs::path(data) / "help";
  const struct {
    int topic;
    const char* title;
  } cases[] = {{470, "External regeneration of the polishers"}, {471, "Feed condensate analysis"}};
  HelpWindow help(folder);
  for (const auto& c : cases) {
    help.ShowTopic(c.topic);
    // Comparing the path as well as the text proves that the topic's own page opened, not the
    // contents page used as a fallback.
    EXPECT_EQ(help.CurrentPage(), folder / (std::to_string(c.topic) + ".html"));
    EXPECT_TRUE(help.Browser()->toPlainText().startsWith(c.title)) << c.topic;
    // The picture is taken only once the window is exposed.
    ASSERT_TRUE(plz::test::WaitExposed(&help));
    EXPECT_TRUE(plz::test::SaveShot(help.grab(), plz::test::ArtifactFile("help-" + std::to_string(c.topic) + ".png")));
  }
}

TEST_F(QtBasics, MessageBoxAnswersWithPlatformNumbers) {
  struct Case {
    int style;
    int click;  // the answer whose button is clicked; 0: press Escape
    int expected;
    const char* defaultCaption;
  };
  // A style is a sum: the low part picks the set of buttons, 16, 32 or 48 an icon, and 256 or 512
  // moves the default to the second or third button. So 3 + 48 + 512 offers Yes, No and Cancel
  // with Cancel as default, and Escape answers 2, the number of Cancel.
  for (const Case& c : {Case{0, kAnswerOk, 1, "&OK"}, Case{1, kAnswerCancel, 2, "&OK"}, Case{1 + 256, 0, 2, "&Cancel"},
                        Case{4 + 32, kAnswerYes, 6, "&Yes"}, Case{4 + 32 + 256, kAnswerNo, 7, "&No"},
                        Case{3 + 48 + 512, 0, 2, "&Cancel"}, Case{2 + 16, kAnswerIgnore, 5, "&Abort"},
                        Case{5, kAnswerRetry, 4, "&Retry"}}) {
    // Declared inside the loop so that each case starts empty and cannot pass on the caption of
    // the case before.
    std::string defaultSeen;
    WhenModal([&](QWidget* w) {
      auto* box = qobject_cast<MessageDialog*>(w);
      ASSERT_NE(box, nullptr);
      for (auto* b : box->findChildren<QPushButton*>()) {
        if (b->isDefault()) defaultSeen = b->text().toStdString();
      }
      if (c.click) box->ButtonFor(c.click)->click();
      else box->reject();
    });
    EXPECT_EQ(RunMessageBox({"Go on?", "Plenzo", c.style, 0}, {}, nullptr), c.expected) << c.style;
    EXPECT_EQ(defaultSeen, c.defaultCaption) << c.style;
  }
}

TEST_F(QtBasics, MessageBoxIsWideEnoughForItsTitle) {
  // A short text under a long title: the box widens so the title is not cut.
  const char* title = "Plenzo - User's Information - Vuv106";
  int width = 0;
  int titleWidth = 0;
  WhenModal([&](QWidget* w) {
    auto* box = qobject_cast<MessageDialog*>(w);
    ASSERT_NE(box, nullptr);
    QFont bold = box->font();
    bold.setBold(true);
    // The title is measured in bold, which runs wider than the box's normal font. Both widths are
    // taken while the box is open, because it is gone once RunMessageBox returns.
    titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
    width = box->width();
    box->ButtonFor(kAnswerNo)->click();
  });
  EXPECT_EQ(RunMessageBox({"Exit?", title, 4 + 16, 0}, {}, nullptr), kAnswerNo);
  EXPECT_GT(width, titleWidth);
}

TEST_F(QtBasics, MessageBoxLinesWrapOnlyWhereTheTextBreaksThem) {
  // Lines of a hundred characters: each stays one line of the box.
  const QString text =
      "Please report any problem you met with Plenzo.\n"
      "The following step displays a spreadsheet worksheet to be completed and e-mailed to Norvel.\n"
      "It is available if a spreadsheet program that opens .xlsx workbooks is installed on your computer.\n"
      "Do you want to continue?";
  int textHeight = 0;
  int lineHeight = 0;
  WhenModal([&](QWidget* w) {
    auto* box = qobject_cast<MessageDialog*>(w);
    ASSERT_NE(box, nullptr);
    auto* label = box->findChild<QLabel*>("text");
    ASSERT_NE(label, nullptr);
    textHeight = label->height();
    lineHeight = QFontMetrics(label->font()).lineSpacing();
    box->ButtonFor(kAnswerNo)->click();
  });
  EXPECT_EQ(RunMessageBox({text, "Plenzo", 4 + 32, 0}, {}, nullptr), kAnswerNo);
  // Four unbroken lines take about four line heights. One wrapped line would add a fifth and reach
  // the limit.
  EXPECT_LT(textHeight, 5 * lineHeight) << "four lines, none broken in two";
}

TEST_F(QtBasics, MessageBoxEscapeDoesNothingWithoutCancelAndHelpKeepsItOpen) {
  std::vector<int> helpTopics;
  std::string title, text;
  bool hasIcon = false;
  WhenModal([&](QWidget* w) {
    auto* box = qobject_cast<MessageDialog*>(w);
    title = box->windowTitle().toStdString();
    text = box->TextLabel()->text().toStdString();
    hasIcon = box->findChild<QLabel*>("icon") != nullptr;
    // The box has to survive this call, or the Help click and the No answer below could not
    // follow.
    box->reject();  // Yes/No: Escape has no answer
    ASSERT_NE(box->HelpButton(), nullptr);
    box->HelpButton()->click();
    EXPECT_TRUE(box->isVisible());
    box->ButtonFor(kAnswerNo)->click();
  });
  // The 16384 in the style adds the Help button, and 310 is the topic handed to the callback. The
  // callback's list must hold it exactly once.
  const int answer = RunMessageBox(
      {"Save the changes?", "Design", 4 + 48 + 16384, 310}, [&](int topic) { helpTopics.push_back(topic); }, nullptr);
  EXPECT_EQ(answer, kAnswerNo);
  EXPECT_EQ(helpTopics, std::vector<int>{310});
  EXPECT_EQ(title, "Design");
  EXPECT_EQ(text, "Save the changes?");
  EXPECT_TRUE(hasIcon);
}

TEST_F(QtBasics, InputBoxReturnsTheTextOrNothing) {
  WhenModal([](QWidget* w) {
    auto* box = qobject_cast<InputDialog*>(w);
    EXPECT_EQ(box->Field()->text(), "12");
    box->Field()->setText("15.5");
    box->OkButton()->click();
  });
  EXPECT_EQ(RunInputBox({"Flow?", "Input", "12", 0}, {}, nullptr), std::optional<QString>("15.5"));
  WhenModal([](QWidget* w) { qobject_cast<InputDialog*>(w)->CancelButton()->click(); });
  // Cancel gives no value at all, even though the field still holds "12", so callers can tell it
  // from a confirmed text.
  EXPECT_EQ(RunInputBox({"Flow?", "Input", "12", 0}, {}, nullptr), std::nullopt);
}

// A carriage return alone breaks the line of a box, as the program's prompts are written.
TEST_F(QtBasics, ABoxBreaksItsLinesAtEachCarriageReturn) {
  // The text mixes a lone carriage return with a carriage return and line feed pair. The pair must
  // become one line break, not two.
  const QString text = "If you want to change this parameter, enter the new value.\rBe careful !\r\nClick Cancel.";
  const QString lines = "If you want to change this parameter, enter the new value.\nBe careful !\nClick Cancel.";
  QString shown;
  WhenModal([&](QWidget* w) {
    shown = w->findChild<QLabel*>("prompt")->text();
    qobject_cast<InputDialog*>(w)->CancelButton()->click();
  });
  RunInputBox({text, "Input", "12", 0}, {}, nullptr);
  EXPECT_EQ(shown, lines);
  // The message box must treat the same text like the input box. This callback overwrites what the
  // first one stored in shown.
  WhenModal([&](QWidget* w) {
    auto* box = qobject_cast<MessageDialog*>(w);
    shown = box->TextLabel()->text();
    box->ButtonFor(kAnswerOk)->click();
  });
  RunMessageBox({text, "Plenzo", 0, 0}, {}, nullptr);
  EXPECT_EQ(shown, lines);
}

}  // namespace
