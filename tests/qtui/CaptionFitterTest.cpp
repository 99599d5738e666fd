#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

#include "qtui/CaptionWidgets.h"
#include "qtui/QtFixture.h"

namespace {

using plz::qtui::CaptionFits;
using plz::qtui::CaptionFitter;
using plz::qtui::CaptionFlags;
using plz::qtui::FittingFont;

class CaptionFitterTest : public plz::test::QtFixture {};

struct FitCase {
  const char* Caption;
  QSize Room;
  bool Centred;
  int Stretch;  // of the font given; 0: none set
};

// Kept answers are FittingFont's: the font's own, a narrower one, the narrowest when none fits,
// and a font already narrow; asked twice, and again after other captions in between.
TEST_F(CaptionFitterTest, KeptAnswersAreTheFittingFontsAnswers) {
  const FitCase cases[] = {
      {"Calculate", {200, 20}, true, 0},
      {"Calculate the whole plant again", {60, 20}, true, 0},
      {"Regeneration system && Layout", {120, 40}, true, 0},
      {"Design's addressee", {96, 17}, false, 0},
      {"Design's addressee", {80, 17}, false, 0},
      {"Anion exchanger", {70, 17}, false, 90},
      {"Anion exchanger", {70, 17}, false, 80},
      {"", {0, 0}, false, 0},
  };
  CaptionFitter fitter;
  for (int round = 0; round < 2; ++round) {
    for (const FitCase& c : cases) {
      QFont font(QStringLiteral("Liberation Sans"));
      font.setPointSizeF(8.25);
      if (c.Stretch) font.setStretch(c.Stretch);
      const QRect room(QPoint(round * 7, 3), c.Room);  // only the room's size counts
      const QString caption = QString::fromUtf8(c.Caption);
      EXPECT_EQ(fitter.Fitting(font, room, caption, c.Centred), FittingFont(font, room, caption, c.Centred))
          << c.Caption << " round " << round;
    }
  }
  EXPECT_EQ(fitter.Kept(), 8);
}

// One pass over the renderings answers as fitting the caption and laying it out again in the
// font found: fits in its own font, only narrower, in none, a font already narrow, bold and
// plain, with what is known of the fonts kept from caption to caption.
TEST_F(CaptionFitterTest, FitsInTheFittingFontAsItsFontSays) {
  const FitCase cases[] = {
      {"Calculate", {200, 20}, true, 0},
      {"Calculate the whole plant again", {60, 20}, true, 0},
      {"Calculate the whole plant again", {150, 20}, true, 0},
      {"Regeneration system && Layout", {120, 40}, true, 0},
      {"Design's addressee", {96, 17}, false, 0},
      {"Design's addressee", {80, 17}, false, 0},
      {"Design's addressee", {10, 17}, false, 0},
      {"Anion exchanger", {70, 17}, false, 90},
      {"Anion exchanger", {70, 17}, false, 78},
      {"", {0, 0}, false, 0},
  };
  QHash<QFont, plz::qtui::FontFacts> facts;
  int fit = 0;
  for (const bool bold : {false, true}) {
    for (const FitCase& c : cases) {
      QFont font(QStringLiteral("Liberation Sans"));
      font.setPointSizeF(8.25);
      font.setBold(bold);
      if (c.Stretch) font.setStretch(c.Stretch);
      const QRect room(QPoint(0, 0), c.Room);
      const QString caption = QString::fromUtf8(c.Caption);
      const bool expected = CaptionFits(FittingFont(font, room, caption, c.Centred), room, caption, c.Centred);
      EXPECT_EQ(plz::qtui::FitsInFittingFont(font, room, caption, c.Centred, facts), expected)
          << c.Caption << " in " << c.Room.width() << "x" << c.Room.height() << (bold ? " bold" : "");
      fit += expected;
    }
  }
  // Both answers come up.
  EXPECT_GT(fit, 0);
  EXPECT_LT(fit, 2 * static_cast<int>(std::size(cases)));
}

// A word is measured once a font, whatever caption or room it comes in, and only when the caption
// does not fit on one line; a word that just fits its room in one font is measured again in a
// bolder one, where it no longer fits (in the narrower rendering it is drawn at then, it fits).
TEST_F(CaptionFitterTest, MeasuresEachWordOnceAFont) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(8.25);
  QFont bold = font;
  bold.setBold(true);
  const QString word = QStringLiteral("Regenerant");
  const QRect justFits(0, 0, QFontMetrics(font).horizontalAdvance(word), 40);
  ASSERT_GT(QFontMetrics(bold).horizontalAdvance(word), justFits.width());
  struct Ask {
    const QFont* Font;
    const char* Caption;
    QRect Room;
    qsizetype Measured;  // after the ask
  };
  const Ask asks[] = {
      {&font, "Regenerant mg/l", justFits, 2},
      {&font, "mg/l Regenerant", justFits, 2},
      {&font, "Regenerant", QRect(0, 0, 200, 17), 2},
      {&font, "&Regenerant mg/l", QRect(0, 0, 150, 17), 2},
      {&bold, "Regenerant", justFits, 3},
      {&bold, "mg/l Regenerant", justFits, 6},
      {&font, "Regenerant", justFits, 6},
  };
  CaptionFitter fitter;
  for (const Ask& a : asks) {
    const QString caption = QString::fromUtf8(a.Caption);
    EXPECT_EQ(fitter.Fitting(*a.Font, a.Room, caption, false), FittingFont(*a.Font, a.Room, caption, false))
        << a.Caption << (a.Font->bold() ? " bold" : "");
    EXPECT_EQ(fitter.Measured(), a.Measured) << a.Caption << (a.Font->bold() ? " bold" : "");
  }
  // The bold word does not fit: it is drawn narrower.
  EXPECT_LT(fitter.Fitting(bold, justFits, word, false).stretch(), 100);
}

TEST_F(CaptionFitterTest, KeepsNoMoreThanItsLimit) {
  CaptionFitter fitter;
  const QFont font(QStringLiteral("Liberation Sans"));
  const QRect room(0, 0, 80, 17);
  for (int i = 0; i < CaptionFitter::Limit + 10; ++i) fitter.Fitting(font, room, QString::number(i), false);
  EXPECT_LE(fitter.Kept(), CaptionFitter::Limit);
  EXPECT_GT(fitter.Kept(), 0);
  const QString wide = QStringLiteral("Calculate the whole plant again");
  EXPECT_EQ(fitter.Fitting(font, QRect(0, 0, 60, 17), wide, false),
            FittingFont(font, QRect(0, 0, 60, 17), wide, false));
}

// Whether a caption fits its room, by laying it out: every word within the room's width and the
// wrapped lines within its height.
bool FitsByLayout(const QFont& font, const QSize& room, const QString& caption) {
  const QFontMetrics fm(font);
  QString plain = caption;
  plain.replace("&&", "\x01").remove('&').replace("\x01", "&");
  for (const QString& word : plain.split(' ', Qt::SkipEmptyParts)) {
    if (fm.horizontalAdvance(word) > room.width()) return false;
  }
  return fm.boundingRect(QRect(0, 0, room.width(), 100000), CaptionFlags(false), caption).height() <= room.height();
}

// A caption that fits its room's width on one line is known to take one line of its font without
// laying it out; its answer, at rooms just large enough and a pixel short in either direction, is
// the layout's, in several fonts. Captions that wrap, hold a line break or characters the font
// draws from another are still laid out.
TEST_F(CaptionFitterTest, ACaptionOnOneLineFitsWithoutALayoutAsTheLayoutSays) {
  QFont plain(QStringLiteral("Liberation Sans"));
  plain.setPointSizeF(8.25);
  QFont bold = plain;
  bold.setBold(true);
  QFont narrow = plain;
  narrow.setStretch(82);
  QFont large(QStringLiteral("Liberation Serif"));
  large.setPointSizeF(12);
  const char* captions[] = {"0",
                            "12.5",
                            "1,234.56",
                            "Qy",
                            "m3/h",
                            "ion-exchange",
                            "Regenerant mg/l",
                            "Feed water 12.5 m\xc2\xb3/h",
                            "&Next",
                            "Back && forth",
                            "Calculate the whole plant again"};
  CaptionFitter fitter;
  for (const QFont* font : {&plain, &bold, &narrow, &large}) {
    const QFontMetrics fm(*font);
    for (const char* c : captions) {
      const QString caption = QString::fromUtf8(c);
      QString shown = caption;
      shown.replace("&&", "\x01").remove('&').replace("\x01", "&");
      const QSize just(fm.horizontalAdvance(shown),
                       fm.boundingRect(QRect(0, 0, 100000, 100000), CaptionFlags(false), caption).height());
      for (const QSize room : {just, just - QSize(1, 0), just - QSize(0, 1), just + QSize(1, 0), just + QSize(2, 0),
                               just + QSize(3, 0), just + QSize(5, 5)}) {
        const QRect at(QPoint(0, 0), room);
        const bool expected = FitsByLayout(*font, room, caption);
        EXPECT_EQ(CaptionFits(*font, at, caption, false), expected)
            << c << " in " << room.width() << "x" << room.height();
        EXPECT_EQ(fitter.Fitting(*font, at, caption, false), FittingFont(*font, at, caption, false))
            << c << " in " << room.width() << "x" << room.height();
      }
    }
  }
  const qsizetype before = fitter.LaidOut();
  for (int i = 0; i < 50; ++i) {
    fitter.Fitting(plain, QRect(0, 0, 120, 17), QString::number(i * 1.25, 'f', 2) + QStringLiteral(" m3/h"), false);
  }
  EXPECT_EQ(fitter.LaidOut(), before);
  for (const char* other : {"Calculate the whole plant again", "a\nb", "\xe6\xb0\xb4"}) {
    const qsizetype was = fitter.LaidOut();
    fitter.Fitting(plain, QRect(0, 0, 80, 40), QString::fromUtf8(other), false);
    EXPECT_EQ(fitter.LaidOut(), was + 1) << other;
  }
}

}  // namespace
