#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTimer>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/Program.h"
#include "qtui/QtBackend.h"
#include "qtui/QtFixture.h"
#include "support/TempFolder.h"

class QWidget;

namespace plz::ui {
class Control;
class Form;
class Ui;
}  // namespace plz::ui

namespace plz::test {

// Where the screenshots and PDFs of these tests go (PLZ_ARTIFACT_DIR, else the build tree); made
// when missing.
std::filesystem::path ArtifactFolder();
// `name` in the artifact folder, as QImage and QPixmap save it.
QString ArtifactFile(const std::string& name);
// The text of a scenario file, cut before the first `marker` when one is given; empty when the
// file cannot be read.
std::string ScenarioText(const std::filesystem::path& file, const std::string& marker = "");
// Runs a command-line tool and returns what it wrote; a tool that does not start fails the test.
std::string RunTool(const QString& tool, const QStringList& args);
// Pages `first` to `last` of a PDF file as pictures at `dpi`, to be looked at: `prefix`-N.png, N
// the page as the PDF renderer numbers its pictures. The renderer writes plain pixels, and the
// pictures are packed at the fastest deflate (its own PNG files take the slowest).
void RenderPages(const std::filesystem::path& pdf, int first, int last, int dpi, const std::filesystem::path& prefix);

// The control `name` (at `index` in its array) of the loaded form `form`; throws when either is
// missing.
ui::Control& ControlOf(ui::Ui& ui, const char* form, const char* name, int index = -1);

// Runs the event loop until a handler ends it with 0; a window left waiting for an answer until
// `ms` ran out ends it and fails.
::testing::AssertionResult RunUntilDone(int ms = 60000);

// The texts of the message boxes a test answered against the questions its road asks, in order
// (a fragment of each): a stop box or a question more fails the test instead of being clicked away.
void ExpectAnsweredOnly(const std::vector<std::string>& answered, std::initializer_list<std::string_view> questions);
// The two questions of CalculateDeminPlant's road.
inline constexpr std::string_view kSuspendedMaterialQuestion = "A feed water without suspended material is unlikely";
inline constexpr std::string_view kLowAlkalinityQuestion =
    "The proportion of alkalinity in feed water is less than 30%.";
// The reminder of that road: its SAC leaves more conductivity than required.
inline constexpr std::string_view kSacConductivityReminder =
    "reminder: Conductivity out of SAC higher than requested !";

// A fresh start folder and the program on the Qt backend, with the shipped files of PLZ_DATA_DIR.
class QtProgramFixture : public QtFixture {
 protected:
  QtProgramFixture();

  // Waits until `form` is shown and its window has the keys (the active window, or the main
  // window's active child), as the window system makes it so; the failure says what it saw.
  ::testing::AssertionResult WaitForTheKeys(const ui::Form& form);
  // The same for the loaded form of that name.
  ::testing::AssertionResult WaitForTheKeys(const char* form);

  // Draws `form` and saves the grab of its window as `name` in the artifact folder.
  ::testing::AssertionResult SaveWindow(const ui::Form& form, const std::string& name);

  // Walks the wizard from the main menu as the engineer does, through the calculation, for a
  // demineralisation plant: WAC+SAC and WBA+SBA trains, 100 m3/h. `stage` tells how far it came;
  // a missing form or control throws. The modal questions on the way are for the caller.
  void CalculateDeminPlant(std::string& stage, const char* feedName = nullptr);

  // When `w` is the design-warning reminder, records its warning ("reminder: " and the text) in
  // `answered` and confirms it; false for any other window.
  bool ConfirmReminder(QWidget* w, std::vector<std::string>& answered);

  // Answers the road's windows while the event loop runs, until the fixture ends: a message box
  // Yes (else OK), its text kept in `answered`; the design-warning reminder confirmed
  // (ConfirmReminder); the design-parameter dialog confirmed as offered.
  void AnswerTheRoad(std::vector<std::string>& answered);

  // The four resins of a demineralisation line: TWK4 and OrvK1CFR, OrvB1 and OrvN1CFR.
  void LoadDeminResins();
  // A demineralisation line [WAC]-[SAC], degasifier, [WBA]-[SBA], 50 m3/h for 20 h, with its
  // resins and the regeneration results of its calculation.
  void SetDeminLine();

  TempFolder tmp;
  app::Program program;
  shell::Application& app;
  qtui::QtBackend& backend;

 private:
  std::unique_ptr<QTimer> answers_;
};

}  // namespace plz::test
