/*
 * Runs two dialogs: one picks a project file to open, delete or compare by cost, or changes the
 * projects folder; the other asks for a name to save under or collects an e-mail with attachments.
 * The constructors lay out the controls and attach the handlers, and the Load handlers point the
 * folder and file lists at the projects folder. Run and RunSave clear result_, load the form, show
 * it and return what the button handlers left in result_. Open reads the format line before it
 * accepts a file. Send checks the boxes, the address and the attachments before it hands anything
 * to the mail program.
 */
#include "projectfile/ProjectDialogs.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "core/Currency.h"
#include "core/Dates.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "projectfile/ProjectFileNames.h"
#include "projectfile/ProjectLayout.h"
#include "projectfile/ProjectLines.h"
#include "shell/Folders.h"
#include "shell/FormNames.h"
#include "shell/MenuNames.h"

namespace fs = std::filesystem;

namespace plz::projectfile {

// Built on the first call and kept: "*.k0;*.k1;" and so on up to "*.k99". The first entry has no
// separator before it. Both dialogs give this text to their file lists.
const std::string& ProjectFilePattern() {
  static const std::string pattern = [] {
    std::string p;
    for (int n = 0; n <= 99; ++n) p += (n ? ";*.k" : "*.k") + std::to_string(n);
    return p;
  }();
  return pattern;
}

namespace {

// The first lines of a file, or fewer when it is shorter; nothing when it cannot be read.
std::vector<std::string> FirstLines(const fs::path& file, int count, core::SkipLog& skips) {
  // Declared outside the guarded step, so the lines read so far are still there after it. A caller
  // may get fewer lines than it asked for and must test the size before indexing.
  std::vector<std::string> lines;
  core::SkipOnFailure(skips, [&] {
    core::TextFileReader in(file);
    while (!in.AtEnd() && static_cast<int>(lines.size()) < count) lines.push_back(in.ReadLine());
  });
  return lines;
}

// Tries the configured folder, then the default "plz", which is made if missing, then the start
// folder. The error_code overloads keep a folder that is gone or out of reach from raising while
// the dialog loads.
std::string ShowFolder(const std::string& projectsFolder, const fs::path& startFolder) {
  fs::path folder = ProjectsFolder(startFolder, projectsFolder);
  std::error_code ec;
  // Only the program's own projects folder is made here; a chosen one that is gone is not.
  if (!fs::is_directory(folder, ec)) folder = ProjectsFolder(startFolder, "plz");
  if (!fs::is_directory(folder, ec)) fs::create_directories(folder, ec);
  // Asks the disk again instead of looking at ec, so it does not matter why the folder is missing.
  if (!fs::is_directory(folder, ec)) folder = startFolder;
  return folder.string();
}

}  // namespace

// ---- Open and delete ----

Frm_OpenPzFiLe::Frm_OpenPzFiLe(ui::Ui& ui, core::DesignState& state, shell::MessageRoutine& messages,
                               shell::WindowServices& services)
    : Form(ui, shell::form::Frm_OpenPzFiLe), state_(state), messages_(messages), services_(services) {
  SetCaption("File retrieval . . .");
  SetBorderStyle(3);
  SetClientSize(7800, 6400);
  drvlist.Move(240, 240, 3000, 315);
  DirList.Move(240, 660, 3000, 1380);
  // The logo under the folder list, as the other windows show it.
  PicPlenzo.Move(510, 2120, 2460, 900);
  PicPlenzo.SetBorderStyle(0);
  PicPlenzo.SetTabStop(false);
  Label1.SetCaption("File type");
  Label1.Move(240, 3180, 900, 255);
  Label8.SetCaption("*.k*");
  Label8.Move(1200, 3180, 900, 255);
  Filelist.Move(3480, 240, 4080, 2820);
  Label5.SetCaption("Plenzo N°");
  Label5.Move(240, 3600, 1200, 255);
  NumFile.Move(1500, 3600, 2400, 255);
  Label3.SetCaption("Date");
  Label3.Move(4080, 3600, 700, 255);
  DaTe.Move(4800, 3600, 1800, 255);
  Label2.SetCaption("File description");
  Label2.Move(240, 4000, 1500, 255);
  DescriPtion.Move(240, 4300, 7320, 600);
  DescriPtion.SetWordWrap(true);
  LblUserFdescri.Move(240, 5050, 7320, 255);
  CmdOpen.SetCaption("&Open");
  CmdOpen.Move(240, 5700, 1600, 420);
  CmdDel.SetCaption("&Delete");
  CmdDel.Move(3100, 5700, 1600, 420);
  CmdCancel.SetCaption("&Cancel ");
  CmdCancel.Move(5960, 5700, 1600, 420);
  // Enter opens the file chosen, Escape leaves the dialog as Cancel (Close) does.
  CmdOpen.SetDefault(true);
  CmdCancel.SetCancel(true);
  // Lies over the number, date and description labels, which start at 3600, so it stays hidden
  // except in Folder mode, which previews no file to open.
  Frame3.Move(240, 3560, 7320, 2000);
  Option1(0).SetCaption("Change current directory");
  Option1(1).SetCaption("Reset Plenzo default");
  Label13(0).SetCaption("Browse to the new default Plenzo projects folder, then");
  Label13(2).SetCaption("Click [Save Path && Close]");
  CmdSavePath.SetCaption("Save Path && Close");
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&Option1(0), &Option1(1), &Label13(0), &Label13(2), &CmdSavePath})
    c->SetContainer(&Frame3);
  // Positions from here count from the corner of Frame3, the container set above, not from the
  // window's.
  Option1(0).Move(120, 240, 3000, 255);
  Option1(1).Move(120, 560, 3000, 255);
  Label13(0).Move(3300, 240, 3900, 255);
  Label13(2).Move(3300, 560, 3900, 255);
  CmdSavePath.Move(3300, 1200, 2400, 420);
  Frame3.SetVisible(false);
  CmdSavePath.SetVisible(false);
  Frame2.SetCaption("Number of files to be selected for the economical evaluation");
  // Takes the strip from 3060 to 3560 where the file type labels stand at 3180. This is why Run
  // hides Label1 and Label8 when it shows this frame.
  Frame2.Move(240, 3060, 7320, 500);
  Label6.SetContainer(&Frame2);
  // The caption is also where the count is kept: CompareCount reads it back and StepCount rewrites
  // it.
  Label6.SetCaption("2");
  Label6.Move(5700, 200, 400, 255);
  Label6.SetAlignment(2);
  Label6.SetBorderStyle(1);
  CmdLess.SetContainer(&Frame2);
  CmdLess.SetCaption("-");
  CmdLess.Move(6200, 170, 450, 300);
  CmdMore.SetContainer(&Frame2);
  CmdMore.SetCaption("+");
  CmdMore.Move(6700, 170, 450, 300);
  Frame2.SetVisible(false);
  // The same place as Frame3. The two do not meet, since this one comes up through AskWaterCost in
  // the cost pick and Frame3 in Folder mode.
  Frame1.Move(240, 3560, 7320, 2040);
  Label9.SetCaption("Comparative cost evaluation process");
  Label10(0).SetCaption("The cost of the feed water to the Ion-Exchange plant is unknown !");
  Label10(1).SetCaption("Enter the value into this box");
  Label10(2).SetCaption("Or");
  Check1.SetCaption("Use Plenzo default feed water cost");
  CmdOK.SetCaption("Ok");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label9, &Label10(0), &Label10(1), &Text1, &Label11,
                                                            &Label10(2), &Check1, &CmdOK, &Label12})
    c->SetContainer(&Frame1);
  Label9.Move(120, 120, 7080, 255);
  Label10(0).Move(120, 420, 7080, 255);
  Label10(1).Move(120, 780, 2600, 255);
  Text1.Move(2760, 740, 1200, 315);
  Label11.Move(4020, 780, 3000, 255);
  Label10(2).Move(120, 1200, 600, 255);
  Check1.Move(760, 1180, 4000, 300);
  CmdOK.Move(5760, 1140, 1200, 380);
  Label12.Move(120, 1620, 7080, 255);
  // Shown once CostEntered has turned a value down, with the range it worked out.
  Label12.SetVisible(false);
  Frame1.SetVisible(false);

  On().Activate = [this] { state_.RunState.ActiveForm = Name(); };
  On().Load = [this] {
    services_.CenterOnMainFormHigh(*this);
    const fs::path logo = state_.RunState.StartFolder / "pictures" / "logosmall.png";
    std::error_code ec;
    // Without the logo file the picture box just stays empty.
    if (fs::is_regular_file(logo, ec)) PicPlenzo.SetPicture(logo.string());
    Filelist.SetPattern(ProjectFilePattern());
    // Read at each load, so a projects folder changed since the last one is taken up here.
    const std::string folder = ShowFolder(state_.RunState.ProjectsFolder, state_.RunState.StartFolder);
    DirList.SetPath(folder);
    Filelist.SetPath(folder);
  };
  // The file list does not follow the folder list by itself; Selected and SavePath take their
  // folder from the file list, so this link must stay.
  DirList.On().Change = [this](int) { Filelist.SetPath(DirList.Path()); };
  Filelist.On().Click = [this](int) { Preview(); };
  // Does what the mode's own button would do; in Folder mode a double click does nothing.
  Filelist.On().DblClick = [this](int) {
    if (mode_ == Mode::Delete) Delete();
    else if (mode_ == Mode::Open || mode_ == Mode::CostPick) Open();
  };
  CmdOpen.On().Click = [this](int) { Open(); };
  CmdDel.On().Click = [this](int) { Delete(); };
  CmdCancel.On().Click = [this](int) { Cancel(); };
  CmdSavePath.On().Click = [this](int) { SavePath(); };
  CmdLess.On().Click = [this](int) { StepCount(-1); };
  CmdMore.On().Click = [this](int) { StepCount(1); };
  CmdOK.On().Click = [this](int) { CostEntered(); };
  Check1.On().Click = [this](int) { DefaultCostClicked(); };
  Option1(0).On().Click = [this](int) { Label13(0).SetVisible(true); };
  Option1(1).On().Click = [this](int) { Label13(0).SetVisible(false); };
  // Refuses the window's own close box, unless the whole program is ending, which must not be held
  // up by an open dialog.
  On().QueryUnload = [this](bool& cancel, int reason) {
    // Only the buttons close the dialog.
    if (reason == ui::unload::FormControlMenu && !core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };
}

// An empty path means that no file is chosen; callers test for it before they touch the disk.
fs::path Frm_OpenPzFiLe::Selected() const {
  const std::string name = Filelist.FileName();
  if (name.empty()) return {};
  return fs::path(Filelist.Path()) / name;
}

// atoi gives 0 for a caption that is no number; StepCount's clamp then lifts it to 1 or more.
int Frm_OpenPzFiLe::CompareCount() const { return std::atoi(Label6.Caption().c_str()); }

// Five columns at most, of which an existing plant takes one when the callback says that it
// follows. At 5 a further "+" gives 6 and is cut back to 5, or to 4 with the existing column; at 1
// a "-" stays at 1. An unset callback counts as no existing column.
void Frm_OpenPzFiLe::StepCount(int step) {
  const int most = ExistingColumnFollows && ExistingColumnFollows() ? 4 : 5;
  Label6.SetCaption(std::to_string(std::clamp(CompareCount() + step, 1, most)));
}

DialogResult Frm_OpenPzFiLe::Run(Mode mode) {
  // The cost pick keeps the dialog loaded between its picks (folder and count stay); another
  // mode starts from a fresh one.
  if (Loaded() && (mode_ == Mode::CostPick) != (mode == Mode::CostPick)) Unload();
  // Replaced only now, because the test above needs the mode of the previous run.
  mode_ = mode;
  // Cleared so that the answer of an earlier run cannot be returned again. As a member it outlives
  // the unloading of the form.
  result_ = DialogResult{};
  // Loaded before the switch, so that the settings of the mode come after the Load handler has
  // run.
  Load();
  switch (mode) {
    case Mode::Open:
      SetCaption("Open a Plenzo Project...");
      CmdDel.SetEnabled(false);
      break;
    case Mode::Delete:
      SetCaption("Delete a Plenzo Project...");
      CmdOpen.SetEnabled(false);
      CmdCancel.SetCaption("Close");
      break;
    case Mode::Folder:
      SetCaption("Change default setting...");
      CmdSavePath.SetVisible(true);
      Frame3.SetVisible(true);
      CmdOpen.SetVisible(false);
      CmdDel.SetVisible(false);
      // Preselects the choice that would change something: with the default "plz" in use the first
      // option, to browse to another folder, otherwise the second, to go back to the default.
      Option1(state_.RunState.ProjectsFolder == "plz" ? 0 : 1).SetValue(true);
      break;
    case Mode::CostPick:
      SetCaption("File loading for cost evaluation . . ");
      CmdDel.SetEnabled(false);
      services_.SetMenuEnabled(shell::menu::Mnu_DelProject, false);
      Label1.SetVisible(false);
      Label8.SetVisible(false);
      Frame2.SetVisible(true);
      // The count stays from the pick before, so it may still read 5 from a time when no existing
      // column followed.
      if (ExistingColumnFollows && ExistingColumnFollows() && CompareCount() > 4) Label6.SetCaption("4");
      break;
  }
  // The handlers fill result_ while the dialog is up, and it is read once they have hidden or
  // unloaded the form.
  Show(true);
  return result_;
}

void Frm_OpenPzFiLe::Preview() {
  // Hidden first, so that no return below leaves the user's description of the file clicked before
  // on show.
  LblUserFdescri.SetVisible(false);
  const fs::path file = Selected();
  if (file.empty()) return;
  core::DateTime when;
  try {
    // Also serves as the test that the file is still there: the list may be older than the folder.
    when = core::FileDateTime(file);
  } catch (const std::exception&) {
    messages_.TheMessage().Number = core::Msg::FileNotFound;
    messages_.ShowMessage();
    return;
  }
  const std::vector<std::string> lines = FirstLines(file, 5, Skips());
  // Gives an empty text for a line the file does not have, so a short or unreadable file shows
  // blank labels instead of being indexed past its end.
  auto line = [&](std::size_t k) { return k < lines.size() ? lines[k] : std::string(); };
  DescriPtion.SetCaption(LineDecoder::Trimmed100(line(0)));
  DaTe.SetCaption(" " + core::FormatDate(when.date) + " ");
  NumFile.SetCaption(LineDecoder::Trimmed30(line(1)));
  const std::string user = core::TrimText(line(4));
  LblUserFdescri.SetCaption(user);
  LblUserFdescri.SetTop(DescriPtion.Height() >= 400 ? 5355 : 5050);
  // A text equal to kNothing counts as no description, just like an empty one.
  LblUserFdescri.SetVisible(!user.empty() && user != kNothing);
  // A file the comparison cannot take is told on the click, before Open.
  if (mode_ == Mode::CostPick && CostPickPreview) CostPickPreview(file);
}

// Lets a file through in steps: one must be chosen, its third line must name a format, and in the
// cost pick the caller's check must accept it. A return on the way leaves the dialog open and
// NameofFiLe unset, so the user can choose again.
void Frm_OpenPzFiLe::Open() {
  // A project opened or compared is read in the unit system it was saved in: no switch meanwhile.
  services_.SetMenuEnabled(shell::menu::mnu_Metric, false);
  services_.SetMenuEnabled(shell::menu::Mnu_NonMetric, false);
  const fs::path file = Selected();
  if (file.empty()) {
    messages_.TheMessage().Number = core::Msg::SelectFile;
    messages_.ShowMessage();
    return;
  }
  // Three lines are enough, because the format tag stands on the third.
  const std::vector<std::string> lines = FirstLines(file, 3, Skips());
  if (lines.size() < 3) {
    // No format line at all: no project of an older version either, so nothing to offer deleting.
    std::error_code ec;
    // The size is asked before ec is read, as && goes from left to right. A size that cannot be
    // had counts as not empty and gives the second text.
    const bool empty = fs::file_size(file, ec) == 0 && !ec;
    TheUi().MsgBox("The file " + file.filename().string() +
                       (empty ? " is empty" : " is not a Plenzo project (it ends before its format line)") +
                       ".\nIt cannot be opened; nothing was changed.",
                   ui::mb::OKOnly | ui::mb::Exclamation);
    return;
  }
  const std::string name = file.filename().string();
  // The cases that break go on to the checks below; the others tell the user and return with the
  // dialog still open.
  switch (ReadFormatLine(LineDecoder::Trimmed30(lines[2]))) {
    case FormatLine::Current:
    case FormatLine::Previous:
    // A later or damaged format line is no old file: the reader names it with its line.
    case FormatLine::Later:
    case FormatLine::Damaged: break;
    case FormatLine::None:
      // A line 3 that is no format tag of any version: some other file, never offered for the trash.
      TheUi().MsgBox("The file " + name +
                         " is not a Plenzo project (its third line names no saving format).\nIt cannot be opened; "
                         "nothing was changed.",
                     ui::mb::OKOnly | ui::mb::Exclamation);
      return;
    case FormatLine::Older:
      // A project of a format older than these: offered for the trash, the very file tested.
      messages_.TheMessage().Number = core::Msg::OldFormatDelete;
      messages_.ShowMessage();
      // Any answer but Yes leaves the file where it is. The list is read again after the move so
      // that the file does not stay on offer.
      if (messages_.TheMessage().Answered(ui::mb::Yes)) {
        TheUi().MoveToTrash(file);
        Filelist.Refresh();
      }
      return;
  }
  // Without the callback a cost pick is accepted like an ordinary open.
  if (mode_ == Mode::CostPick && CostPickCheck) {
    const CostPick pick = CostPickCheck(file);
    if (pick == CostPick::Refused) return;
    if (pick == CostPick::NoCost) {
      // The cost typed for this file, once Ok has accepted it.
      const double typed = core::ParseNumber(Text1.Text(), core::SeparatorsFor(state_.RunState.DecimalSeparator));
      // The first pass finds the box empty and asks. CostEntered then calls Open again, which goes
      // through the checks once more and gets past this line with the number typed. Written as
      // !(typed > 0) so that a value that is not a number is asked for as well.
      if (!(typed > 0)) return AskWaterCost();
      CmdOpen.SetEnabled(true);
      // Handed on as the text typed, not as the number parsed above.
      if (TakeWaterCost) TakeWaterCost(Text1.Text());
      // Emptied so that the next file of the comparison is asked for its own cost and does not
      // take over this one.
      Text1.SetText("");
      Check1.SetValue(0);
      Label11.SetVisible(false);
    }
  }
  result_.NameofFiLe = file.string();
  // A cost pick is only hidden, so that Loaded() stays true and the next Run finds the same folder
  // and count.
  if (mode_ == Mode::CostPick) Hide();
  else Unload();
}

// Puts the question over the file's details and returns at once; the answer comes in through
// CostEntered.
void Frm_OpenPzFiLe::AskWaterCost() {
  // Guarded, because a currency that cannot be read should not keep the question from being asked.
  core::SkipOnFailure(Skips(), [&] { core::LoadSelectedCurrency(state_.RunState.StartFolder, state_.CurrencyState); });
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  Label11.SetCaption(core::TrimText(state_.CurrencyState.Unit) + (metric ? " per m3" : " per thd.gals"));
  Label11.SetVisible(true);
  // Off until CostEntered has accepted a value, so that the button cannot go round its check.
  CmdOpen.SetEnabled(false);
  Frame1.SetVisible(true);
  // Enter takes the cost typed.
  CmdOK.SetDefault(true);
}

void Frm_OpenPzFiLe::CostEntered() {
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  // The ceiling goes with the currency's rate and the unit of volume: at a rate of 2 it is 20 per
  // m3, or 60 per thousand gallons.
  const double limit = state_.CurrencyState.Rate * (metric ? 10 : 30);
  Label12.SetCaption("0 <= Value <= " + core::Format(limit, "#,##0.00", seps));
  const std::string text = Text1.Text();
  // An empty box is not reported as a wrong number; it falls through to the range hint at the end.
  // A number written with the other decimal separator is refused here, before it could be parsed
  // as something else.
  if (!text.empty() &&
      (!core::IsNumeric(text, seps) || core::FindWrongDecimalSeparator(text, state_.RunState.DecimalSeparator) != 0)) {
    messages_.TheMessage().Number = core::Msg::InvalidNumber;
    messages_.ShowMessage();
    return;
  }
  const double cost = core::ParseNumber(text, seps);
  if (!text.empty() && cost > 0 && cost < limit) {
    Frame1.SetVisible(false);
    CmdOpen.SetEnabled(true);
    // Gives Enter back to the Open button, since AskWaterCost had passed it to Ok.
    CmdOpen.SetDefault(true);
    // Takes up the same file again; Open now finds the cost in Text1, so the box must not be
    // emptied before this call.
    Open();
    return;
  }
  Label12.SetVisible(true);
}

// Ticking fills the box with the default cost, clearing the tick empties it. The value still has
// to pass CostEntered through Ok like one typed by hand.
void Frm_OpenPzFiLe::DefaultCostClicked() {
  Text1.SetText(Check1.Value() == 1 && DefaultWaterCost ? DefaultWaterCost() : std::string());
}

void Frm_OpenPzFiLe::Delete() {
  const fs::path file = Selected();
  if (file.empty()) {
    messages_.TheMessage().Number = core::Msg::SelectFile;
    messages_.ShowMessage();
    return;
  }
  // The desktop trash asks nothing: the program asks first.
  const int answer = TheUi().MsgBox("Move the project file\n" + file.string() + "\nto the trash?",
                                    ui::mb::YesNo | ui::mb::Question | ui::mb::DefaultButton2);
  // The question has No as its default button, so Enter alone does not move a file.
  if (answer != ui::mb::Yes) return;
  // The dialog stays open for further files, so this ends up as the last one confirmed.
  result_.NameofFiLe = file.string();
  if (!TheUi().MoveToTrash(file)) {
    TheUi().MsgBox("The file could not be moved to the trash.", ui::mb::OKOnly | ui::mb::Exclamation);
  }
  Filelist.Refresh();
}

// Marks the result as aborted before the form goes. Unlike a cost pick that succeeds, this unloads
// the form, so the kept folder and count are given up.
void Frm_OpenPzFiLe::Cancel() {
  result_.Aborted = true;
  Unload();
}

// The new folder goes back through RunState.ProjectsFolder, not through the result: both ways of
// finishing leave through Cancel, so the result reads as aborted even when the setting was
// changed.
void Frm_OpenPzFiLe::SavePath() {
  if (Option1(1).Value()) {
    // The default is stored as this short name and not as a path; ShowFolder turns it into a
    // folder under the start folder's rules when a dialog loads.
    state_.RunState.ProjectsFolder = "plz";
    Cancel();
    return;
  }
  messages_.TheMessage().Arg = Filelist.Path();
  messages_.TheMessage().Number = core::Msg::ConfirmSaveFolder;
  messages_.ShowMessage();
  if (messages_.TheMessage().Answered(ui::mb::Yes)) {
    state_.RunState.ProjectsFolder = Filelist.Path();
    Cancel();
    return;
  }
  state_.RunState.ProjectsFolder = "plz";
}

// ---- Save and mail ----

Frm_SavePzFiLe::Frm_SavePzFiLe(ui::Ui& ui, core::DesignState& state, shell::MessageRoutine& messages,
                               shell::WindowServices& services)
    : Form(ui, shell::form::Frm_SavePzFiLe), state_(state), messages_(messages), services_(services) {
  SetCaption("Save a Plenzo Project...");
  SetBorderStyle(3);
  SetClientSize(7800, 6000);
  // Frame1 and Frame2 both fill the window and take turns: this one holds the save page, which
  // also serves to pick attachments, the other the mail page.
  Frame1.Move(0, 0, 7800, 6000);
  Frame1.SetBorderStyle(0);
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&drvlist, &dirlist, &Filelist, &Label1(0), &Label3, &Text1, &Label2,
                                           &description, &CmdOk, &CmdCancel, &CmdAdd, &Label7})
    c->SetContainer(&Frame1);
  drvlist.Move(240, 240, 3000, 315);
  dirlist.Move(240, 660, 3000, 2600);
  Filelist.Move(3480, 240, 4080, 3020);
  Label1(0).SetCaption("Save as:");
  Label1(0).Move(240, 3480, 900, 255);
  Label3.Move(1200, 3480, 2400, 255);
  Text1.Move(240, 3800, 7320, 315);
  Label2.SetCaption("Add a file description (optional)");
  Label2.Move(240, 4260, 4000, 255);
  description.Move(240, 4560, 7320, 315);
  CmdOk.SetCaption("&OK");
  CmdOk.Move(240, 5300, 1600, 420);
  CmdCancel.SetCaption("&Cancel ");
  CmdCancel.Move(5960, 5300, 1600, 420);
  // Enter saves under the name typed, Escape leaves the dialog as Cancel does.
  CmdOk.SetDefault(true);
  CmdCancel.SetCancel(true);
  CmdAdd.SetCaption("Add ");
  // The same place as CmdOk; Browse hides that button and shows this one.
  CmdAdd.Move(240, 5300, 1600, 420);
  CmdAdd.SetVisible(false);
  Label7.SetCaption(
      "Select the file you want to send as attachment and double click or click [Add]. Repeat as many times as you "
      "fixed the number of attachments.");
  Label7.SetWordWrap(true);
  Label7.Move(240, 4260, 7320, 600);
  Label7.SetVisible(false);
  // Not for the eye: the caption is the flag that tells saving from mailing. RunMail sets it to
  // "SMAIL", and the Activate and double click handlers read it.
  LblStep.SetCaption("Save");
  LblStep.SetVisible(false);

  Frame2.Move(0, 0, 7800, 6000);
  Frame2.SetBorderStyle(0);
  Frame2.SetVisible(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&TxtToWho(0), &Label4, &TxtToWho(1), &TxtSubject, &RTBbody,
                                                            &TxtSigned, &LblNber, &UpDown1, &Frame3, &CmdBrowse,
                                                            &CmdSend, &CmdClose, &CmdCancelSMail})
    c->SetContainer(&Frame2);
  TxtToWho(0).Move(240, 240, 3300, 315);
  Label4.SetCaption("@");
  Label4.Move(3600, 270, 240, 255);
  TxtToWho(1).Move(3900, 240, 3660, 315);
  TxtSubject.Move(240, 700, 7320, 315);
  RTBbody.Move(240, 1160, 7320, 1500);
  RTBbody.SetMultiLine(true);
  TxtSigned.Move(240, 2760, 7320, 900);
  TxtSigned.SetMultiLine(true);
  LblNber.SetCaption("0");
  LblNber.Move(240, 3760, 400, 255);
  UpDown1.Move(700, 3700, 255, 375);
  // Bound to the five TxtAttach boxes and to the limit of 5 in AttachmentCount, SetAttachmentCount
  // and RunMail; all of them have to change together.
  UpDown1.SetRange(0, 5);
  Frame3.Move(1100, 3700, 6460, 10);
  for (int i = 1; i <= 5; ++i) {
    TxtAttach(i).SetContainer(&Frame3);
    // Rows of 360: box 1 stands at 20, box 3 at 740. SetAttachmentCount uses the same step for the
    // height of the frame.
    TxtAttach(i).Move(60, 360 * (i - 1) + 20, 6340, 315);
  }
  CmdBrowse.SetCaption("&Browse");
  CmdBrowse.Move(240, 5400, 1500, 420);
  CmdSend.SetCaption("&Send ");
  CmdSend.Move(2160, 5400, 1500, 420);
  CmdClose.SetCaption("&Close");
  CmdClose.Move(4080, 5400, 1500, 420);
  CmdCancelSMail.SetCaption("C&ancel ");
  CmdCancelSMail.Move(6000, 5400, 1500, 420);

  On().Load = [this] {
    services_.CenterOnMainFormHigh(*this);
    Filelist.SetPattern(ProjectFilePattern());
    const std::string folder = ShowFolder(state_.RunState.ProjectsFolder, state_.RunState.StartFolder);
    dirlist.SetPath(folder);
    Filelist.SetPath(folder);
    // Picking attachments begins again at the first box.
    addedCount_ = 0;
  };
  On().Activate = [this] {
    if (LblStep.Caption() == "SMAIL" && TxtToWho(0).Usable()) {
      TxtToWho(0).SetFocus();
    } else if (Text1.Usable()) {
      // The name first, its proposal selected: a typed name replaces it.
      Text1.SetFocus();
      Text1.SetSelStart(0);
      Text1.SetSelLength(static_cast<int>(Text1.Text().size()));
    }
  };
  dirlist.On().Change = [this](int) {
    const std::string path = dirlist.Path();
    // A folder whose path ends in "pdf", in upper or lower case, lists PDF files instead of
    // projects, so that printed results can be attached. The length is tested first because substr
    // would raise on a shorter path.
    const bool pdf = path.size() >= 3 && core::UpperText(path.substr(path.size() - 3)) == "PDF";
    Filelist.SetPattern(pdf ? std::string("*.pdf") : ProjectFilePattern());
    Filelist.SetPath(path);
  };
  Filelist.On().Click = [this](int) { Text1.SetText(Filelist.FileName()); };
  Filelist.On().DblClick = [this](int) {
    if (LblStep.Caption() == "SMAIL") AddAttachment();
    else Ok();
  };
  CmdOk.On().Click = [this](int) { Ok(); };
  CmdCancel.On().Click = [this](int) {
    result_.Aborted = true;
    Unload();
  };
  CmdAdd.On().Click = [this](int) { AddAttachment(); };
  CmdBrowse.On().Click = [this](int) { Browse(); };
  CmdSend.On().Click = [this](int) { Send(); };
  CmdClose.On().Click = [this](int) { Unload(); };
  CmdCancelSMail.On().Click = [this](int) { Unload(); };
  UpDown1.On().Change = [this](int) { SetAttachmentCount(UpDown1.Value()); };
}

// Reads the count back from the label. A character other than a digit gives 0, and the early
// return at 5 also keeps a long row of digits from overflowing: "12" becomes 1, then 12, and
// returns 5.
int Frm_SavePzFiLe::AttachmentCount() const {
  const std::string t = core::TrimText(LblNber.Caption());
  if (t.empty()) return 0;
  int n = 0;
  for (char ch : t) {
    if (ch < '0' || ch > '9') return 0;
    n = n * 10 + (ch - '0');
    if (n > 5) return 5;
  }
  return n;
}

// Keeps the label, the height of the frame and the visible boxes in step: 3 gives a height of 1090
// and boxes 1 to 3. A box that is hidden keeps its text, but Send stops at the count and does not
// read it.
void Frm_SavePzFiLe::SetAttachmentCount(int n) {
  n = std::clamp(n, 0, 5);
  LblNber.SetCaption(std::to_string(n));
  Frame3.SetHeight(10 + 360 * n);
  for (int i = 1; i <= 5; ++i) TxtAttach(i).SetVisible(i <= n);
}

// The proposed name goes in after loading; the Activate handler then selects it, so that typing
// replaces it.
DialogResult Frm_SavePzFiLe::RunSave(const std::string& nameRef, const std::string& name) {
  result_ = DialogResult{};
  Load();
  SetCaption("Save a Plenzo Project...");
  Label3.SetCaption(nameRef);
  Text1.SetText(name);
  Show(true);
  return result_;
}

std::optional<std::string> MailSignature(const std::vector<std::string>& printSetup) {
  auto field = [&](std::size_t line) {
    // Counts lines from 1, as the print setup does, and gives an empty text for a line that is not
    // there.
    return line <= printSetup.size() ? core::TrimText(CutChars(printSetup[line - 1], 40)) : std::string();
  };
  // An empty first line means there is no signature at all, which is different from one with empty
  // fields; RunMail then leaves the box alone.
  if (field(1).empty()) return std::nullopt;
  static constexpr const char* kPrefixes[] = {"", "", "", "E-mail: ", "Tel. ", "Fax ", "Mobile "};
  std::string signature;
  for (std::size_t k = 0; k < 7; ++k) {
    const std::string value = field(13 + k);
    // Added for an empty field too, so the signature keeps its seven lines and a missing one shows
    // as a blank line without its prefix.
    signature += "\r\n";
    if (!value.empty()) signature += kPrefixes[k] + value;
  }
  return signature;
}

void Frm_SavePzFiLe::RunMail(const std::vector<std::string>& attachments, const std::vector<std::string>& printSetup,
                             MailCaller caller) {
  result_ = DialogResult{};
  // Must be taken before Load, after which the form counts as loaded. The signature is filled in
  // for a fresh form only, so text the user has changed in an open one is kept.
  const bool fresh = !Loaded();
  Load();
  if (fresh) {
    if (auto signature = MailSignature(printSetup)) TxtSigned.SetText(*signature);
  }
  SetCaption(caller == MailCaller::PrintSetup ? "PLENZO - Send file through Internet" : "PLENZO - Send Design results");
  LblStep.SetCaption("SMAIL");
  Frame1.SetVisible(false);
  Frame2.SetVisible(true);
  // There are five boxes: of seven attachments the first five are taken and the rest are left out.
  const int n = std::min<int>(5, static_cast<int>(attachments.size()));
  SetAttachmentCount(n);
  for (int i = 0; i < n; ++i) TxtAttach(i + 1).SetText(attachments[static_cast<std::size_t>(i)]);
  Show(true);
}

void Frm_SavePzFiLe::Ok() {
  const std::string name = core::TrimText(Text1.Text());
  // A name that would leave its folder or that the file system refuses changes nothing.
  if (name.empty() || !core::IsSafeFileName(name)) {
    messages_.TheMessage().Number = core::Msg::InvalidFileName;
    messages_.ShowMessage();
    return;
  }
  // Despite its name this tells whether the file list already shows a file of exactly this name,
  // upper and lower case counting as different.
  result_.FileName_Entered = false;
  for (int k = 0; k < Filelist.ListCount(); ++k) {
    if (Filelist.List(k) == name) result_.FileName_Entered = true;
  }
  result_.NameofFiLe = (fs::path(dirlist.Path()) / name).string();
  // Made one line, because Preview reads the user's description back as a single line of the
  // project file.
  result_.UserFileDescri = OneLine(description.Text());
  Unload();
}

// Turns the save page into a file picker: the fields for saving give way to the Add button and its
// instructions. AddAttachment brings the mail page back.
void Frm_SavePzFiLe::Browse() {
  Frame2.SetVisible(false);
  Frame1.SetVisible(true);
  Label1(0).SetVisible(false);
  Label3.SetVisible(false);
  Label2.SetVisible(false);
  description.SetVisible(false);
  CmdOk.SetVisible(false);
  Label7.SetVisible(true);
  CmdAdd.SetVisible(true);
}

// Fills the boxes in order and returns to the mail page when the count is reached. With 2
// attachments the first add fills box 1 and stays, as 2 > 1; the second fills box 2 and goes back.
// With a count of 0 the page closes at once and nothing is filled.
void Frm_SavePzFiLe::AddAttachment() {
  const int n = AttachmentCount();
  ++addedCount_;
  if (n >= addedCount_ && !Filelist.FileName().empty())
    TxtAttach(addedCount_).SetText((fs::path(Filelist.Path()) / Filelist.FileName()).string());
  if (n > addedCount_) return;
  Frame1.SetVisible(false);
  Frame2.SetVisible(true);
}

namespace {

// Plain ASCII ranges, so the result does not hang on the locale, and a char with a negative value
// is simply no match.
bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Letters, digits and the given marks, not starting or ending with a mark, no two marks in a row.
bool IsAddressPart(std::string_view part, std::string_view marks) {
  // Also makes part[i - 1] below valid: the character at 0 is known to be a letter or digit, so
  // the loop passes it before it looks back.
  if (part.empty() || !IsLetterOrDigit(part.front()) || !IsLetterOrDigit(part.back())) return false;
  for (std::size_t i = 0; i < part.size(); ++i) {
    const char c = part[i];
    if (IsLetterOrDigit(c)) continue;
    // With "." as a mark "a.b" passes, while "a..b" fails at the second dot because the character
    // before it is a mark.
    if (marks.find(c) == std::string_view::npos || !IsLetterOrDigit(part[i - 1])) return false;
  }
  return true;
}

// A path that every mail program's command line takes as one file name: letters (also beyond
// ASCII), digits, blanks and . _ - + ( ) ~ /.
bool IsPlainMailPath(std::string_view path) {
  // Bytes from 0x80 up are the pieces of letters beyond ASCII. The cast is needed because char may
  // be signed, and such a byte would then compare as negative.
  for (char c : path) {
    if (IsLetterOrDigit(c) || static_cast<unsigned char>(c) >= 0x80) continue;
    if (std::string_view(" ._-+()~/").find(c) == std::string_view::npos) return false;
  }
  return !path.empty();
}

}  // namespace

// The copy goes to the folder "Mail" of the start folder, its name with every other character
// made "_"; a second copy of the same plain name in one message is numbered.
fs::path Frm_SavePzFiLe::PlainMailCopy(const fs::path& file, const std::vector<fs::path>& taken,
                                       std::string& why) const {
  // Returns an empty path with the reason in `why` when no copy can be made; Send puts that text
  // into its message.
  const fs::path folder = shell::FindNoCase(state_.RunState.StartFolder, "Mail");
  // The folder's own path is handed over along with the name, so a plain name is of no use if the
  // folder is not plain too.
  if (state_.RunState.StartFolder.empty() || !IsPlainMailPath(folder.string())) {
    why =
        "its name holds characters (such as ' or ,) that the mail program would read as part of the message, "
        "and so does the program's folder " +
        state_.RunState.StartFolder.string() + " where a copy under a plain name would go.";
    return {};
  }
  std::string name = file.filename().string();
  for (char& c : name) {
    // Goes byte by byte: "Offer, 3.k1" becomes "Offer_ 3.k1".
    if (!IsPlainMailPath(std::string_view(&c, 1))) c = '_';
  }
  fs::path copy = folder / name;
  // Compared with the attachments of this message, not with what lies in the folder. "a,b.k1" and
  // "a'b.k1" both turn into "a_b.k1", so the second goes as "2 a_b.k1".
  for (int n = 2; std::find(taken.begin(), taken.end(), copy) != taken.end(); ++n)
    copy = folder / (std::to_string(n) + " " + name);
  try {
    std::error_code ec;
    fs::create_directories(folder, ec);
    core::CopyFileAtomically(file, copy);
  } catch (const core::FileError& e) {
    why =
        "its name holds characters that the mail program would read as part of the message, and a copy "
        "under a plain name cannot be made: " +
        std::string(e.what()) + ".";
    return {};
  }
  return copy;
}

// Nothing reaches the mail program until every check has passed; a failure leaves the page as it
// is, so the user can correct it and try again.
void Frm_SavePzFiLe::Send() {
  auto empty = [](const std::string& t) { return core::TrimText(t).empty(); };
  if (empty(RTBbody.Text()) || empty(TxtSubject.Text()) || empty(TxtToWho(0).Text()) || empty(TxtToWho(1).Text())) {
    messages_.TheMessage().Number = core::Msg::FillInBoxes;
    messages_.ShowMessage();
    return;
  }
  const std::string local = core::TrimText(TxtToWho(0).Text()), domain = core::TrimText(TxtToWho(1).Text());
  // The mail program's helper pastes the address into a list of fields as it stands: only the
  // characters of an address, so that no part can add a recipient, a field or an option.
  if (!IsAddressPart(local, "._+-") || !IsAddressPart(domain, ".-")) {
    TheUi().MsgBox("The e-mail address is not valid.", ui::mb::OKOnly | ui::mb::Exclamation);
    return;
  }
  ui::MailMessage mail;
  mail.To = local + "@" + domain;
  // The subject is a single header field, so line breaks are taken out; the body keeps its own.
  mail.Subject = OneLine(TxtSubject.Text());
  mail.Body = RTBbody.Text() + "\r\n" + TxtSigned.Text();
  // Empty boxes are skipped; a box naming no file stops the sending and names it.
  for (int i = 1; i <= AttachmentCount(); ++i) {
    const std::string path = core::TrimText(TxtAttach(i).Text());
    if (path.empty()) continue;
    std::error_code ec;
    // A folder is turned down here as well, not just a missing file.
    if (!fs::is_regular_file(fs::path(path), ec)) {
      TheUi().MsgBox("The attachment\n" + path + "\ndoes not exist. Nothing was sent.",
                     ui::mb::OKOnly | ui::mb::Exclamation);
      return;
    }
    // Made absolute, because a relative path would depend on the working folder of the program
    // that opens it.
    const fs::path file = fs::absolute(fs::path(path), ec);
    if (IsPlainMailPath(file.string())) {
      mail.Attachments.push_back(file);
      continue;
    }
    // The helper does not quote a file name either: a name with ' or , would end its field and
    // could add others. Such a file goes as a copy under a plain name.
    std::string why;
    // The attachments accepted so far go along, so that two names which turn into the same plain
    // one stay apart.
    const fs::path copy = PlainMailCopy(file, mail.Attachments, why);
    if (copy.empty()) {
      TheUi().MsgBox(
          "The attachment\n" + path + "\ncannot be handed to your mail program: " + why + " Nothing was sent.",
          ui::mb::OKOnly | ui::mb::Exclamation);
      return;
    }
    mail.Attachments.push_back(copy);
  }
  const ui::MailResult r = TheUi().ComposeMail(mail);
  // The text and the attachments stay in the dialog, so nothing typed is lost when no mail program
  // opens.
  if (!r.Opened) {
    messages_.TheMessage().Number = core::Msg::NoMailSystem;
    messages_.ShowMessage();
    return;
  }
  // The message waits in the engineer's mail program, not sent: say so.
  TheUi().MsgBox("Your mail program was opened with the message. Check it and send it from there.",
                 ui::mb::OKOnly | ui::mb::Information);
}

}  // namespace plz::projectfile
