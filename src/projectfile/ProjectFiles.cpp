/*
 * Turns the open design into the lines of a project file and back, and runs the menu commands
 * around that. Save and SaveAs settle the name and the replace question; Write then draws a
 * reference number, has BuildLines gather the text, and stores first the counter, then the
 * project. Open hands the picked path to OpenFile, which checks the whole layout, closes the
 * current project, applies header and sections, and leaves the last menu states to FinishOpen.
 * Both directions share the project's file state: Write takes its target from it and updates the
 * reference and the saved flag only once the file is in place.
 */
#include "projectfile/ProjectFiles.h"

#include <ctime>
#include <system_error>

#include "core/Codes.h"
#include "core/Cp1252.h"
#include "core/Currency.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/ProgramUnloadGuard.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/WorkingStores.h"
#include "core/inputs/ReferenceInputs.h"
#include "projectfile/DesignEdits.h"
#include "projectfile/ProjectFileNames.h"
#include "projectfile/ProjectLines.h"
#include "projectfile/ProjectWriter.h"
#include "shell/CommandNames.h"
#include "shell/Folders.h"
#include "shell/FormNames.h"
#include "shell/MainMenu.h"
#include "shell/MenuNames.h"
#include "shell/MessageInputs.h"
#include "shell/MessageRoutine.h"
#include "shell/Project.h"
#include "shell/Shell.h"
#include "shell/WindowServices.h"

namespace fs = std::filesystem;

namespace plz::projectfile {

namespace {

// Indexed by process code, so the order is fixed; the empty entry 0 keeps each title at its own
// code.
constexpr const char* kProcessTitles[] = {"",
                                          "Water demineralization",
                                          "Water Softening with SAC",
                                          "Water Dealkalization with WAC",
                                          "Water Dealkalization with SBA",
                                          "Water Dealkalization & Softening",
                                          "Condensate Polishing",
                                          "RO permeate demineralization",
                                          "Nitrate Removal",
                                          "demineralized Water Polishing",
                                          "Water Softening with WAC",
                                          "Brackish water Softening on WAC",
                                          "Electro-plating rinse recycling",
                                          "Electro-plating rinse recycling",
                                          "Organic scavenger design",
                                          "Boron removal",
                                          "UPW final loop polishing",
                                          "B & SiO2 removal for UPW"};

// Every line, the last included, ends in CR LF. SplitProjectLines adds no empty line for the final
// break, so the lines "A" and "" are written as two breaks and read back as two lines.
std::string Bytes(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += core::Utf8ToCp1252(line);
    out += "\r\n";
  }
  return out;
}

}  // namespace

ProjectFiles::ProjectFiles(const shell::WindowContext& context)
    : context_(context),
      open_(context.Ui.AddForm<Frm_OpenPzFiLe>(context.State, context.Messages, context.Services)),
      save_(context.Ui.AddForm<Frm_SavePzFiLe>(context.State, context.Messages, context.Services)),
      reload_(context) {
  // The message lambdas below keep references to this state and to the stores, so both must
  // outlive the registered inputs.
  shell::ProjectFileState& file = context.Services.CurrentProject().File();
  context.MessageInputs.SetValue("NameofFiLe", [&file] { return file.NameofFiLe; });
  // Read when a message asks for it, not now: OpenFile relies on this when it puts another master
  // name in place for one question.
  context.MessageInputs.SetValue("MasterFiLe", [&file] { return file.MasterFiLe; });
  core::WorkingStores& stores = context.Stores;
  context.MessageInputs.SetCondition("mailintropending",
                                     [&stores] { return stores.ReadWarnFlag(core::StoWarn::MailIntroPending) == 1; });
  // Captures this object, so it must stay at its address; the class cannot be copied.
  context.MessageInputs.SetValue("FormatUsed", [this] { return formatUsed_; });
  // Worked out at each call, so the sample follows a later change of the decimal separator.
  context.MessageInputs.SetValue("CurrentFormat", [this] {
    return core::NumberSample(core::SeparatorsFor(context_.State.RunState.DecimalSeparator));
  });
}

int ProjectFiles::Year() const {
  // Calling an empty std::function throws, so each optional hook is tested first.
  if (hooks_.Year) return hooks_.Year();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900: 126 stands for 2026. The local clock decides, so the year turns at
  // local midnight.
  return local.tm_year + 1900;
}

// ---- Saving ----

std::vector<std::string> ProjectFiles::BuildLines(const std::string& nameRef) {
  shell::ProjectFileState& file = context_.Services.CurrentProject().File();
  ProjectWriter writer(context_.Ui, context_.Book, context_.Entries, context_.State, context_.Stores, context_.Inputs,
                       context_.Records, context_.Slots);
  // The input windows filled for reading set navigation buttons as the engineer's choices would.
  shell::Project& project = context_.Services.CurrentProject();
  // Taken before the writer touches the windows and put back after it, so building the lines
  // leaves the navigation buttons as they were.
  const std::vector<bool> navigation = project.NavigationStates();
  // The reference comes from the caller: during a save the file state still holds the previous
  // one, which is replaced only after the write.
  SaveHeader header{nameRef, file.UserFileDescri, file.MasterFiLe, {}, {}};
  // Without the hooks the header keeps its empty outlet figures and warning flags.
  if (hooks_.OutletFigures) header.Outlet = hooks_.OutletFigures();
  if (hooks_.WarningFlags) header.WarningFlags = hooks_.WarningFlags();
  std::vector<std::string> lines = writer.Build(header);
  // Known only once Build has run; Write uses it to find the source files to remove.
  feedSourcesBuilt_ = writer.FeedSourcesWritten();
  project.PutBackNavigation(navigation);
  return lines;
}

// Checks that need no number come first: name, free copy, folder. Then, under the counter's lock,
// the number is drawn, the lines are built, the counter is committed and the file is written.
// CannotOpen and WriteFailed lead the callers back to the dialog; Failed ends the save.
ProjectFiles::WriteOutcome ProjectFiles::Write(bool replace) {
  shell::ProjectFileState& file = context_.Services.CurrentProject().File();
  shell::MessageRoutine& messages = context_.Messages;
  // The working stores go to their files with the project.
  if (!context_.Stores.Flush())
    shell::ReportSaveFailure(context_.Ui, "The working data", context_.Stores.FlushFailure());
  // Returns Failed for the early exits. The two catch blocks below drop that value and return
  // WriteFailed, so that the engineer can choose another name or folder.
  auto notSaved = [&] {
    messages.TheMessage().Number = core::Msg::FileNotSaved;
    messages.ShowMessage();
    return WriteOutcome::Failed;
  };
  // The extension is settled first, because the numbered copy is searched for from the complete
  // name.
  fs::path path = WithProjectExtension(fs::path(file.NameofFiLe));
  if (!replace) {
    const auto free = FreeCopyPath(path);
    if (!free) {
      // Nothing is deleted to make room.
      context_.Ui.MsgBox("Every numbered copy of " + path.filename().string() +
                             " (.k0 to .k99) exists already.\nSave the project under another name.",
                         ui::mb::OKOnly | ui::mb::Exclamation);
      return notSaved();
    }
    path = *free;
  }
  std::error_code ec;
  // The error code overload does not throw: a folder that is missing or cannot be examined gives
  // CannotOpen, before any reference number is drawn.
  if (!fs::is_directory(path.parent_path(), ec)) return WriteOutcome::CannotOpen;
  const fs::path startFolder =
      context_.State.RunState.StartFolder.empty() ? context_.Stores.StartFolder() : context_.State.RunState.StartFolder;
  const ReferenceCounter counter(startFolder);
  // Two programs saving at once on one folder would draw the same number: the counter is read
  // and replaced under a lock of its folder.
  const core::FolderGuard counterGuard(counter.Path().parent_path());
  if (!counterGuard.Held()) {
    shell::ReportSaveFailure(context_.Ui, "The project",
                             "The project reference counter " + counter.Path().string() +
                                 " is in use by another copy of Plenzo. Save again in a moment.");
    return notSaved();
  }
  const int year = Year();
  std::vector<fs::path> projectFolders{counter.Path().parent_path()};
  // The projects folder is added only when it differs from the counter's folder, so one folder is
  // not listed twice. If the two cannot be compared, equivalent returns false and the folder is
  // added.
  if (const fs::path own = ProjectsFolder(startFolder, context_.State.RunState.ProjectsFolder);
      !fs::equivalent(own, projectFolders.front(), ec))
    projectFolders.push_back(own);
  std::string nameRef;
  NextReference next;
  std::vector<std::string> lines;
  std::string failure;
  // Drawing the number and building the text share one guarded step: if either fails, neither the
  // counter nor the project file has been written.
  const bool built = core::EndOnFailure(
      [&] {
        // Only a proposal so far; the number is used up by Commit below.
        next = counter.Next(year, projectFolders);
        nameRef = ReferenceCounter::ReferenceText(year, next.Number);
        lines = BuildLines(nameRef);
      },
      [&](const std::string& error) { failure = error; });
  if (!built) {
    shell::ReportSaveFailure(context_.Ui, "The project", failure);
    return notSaved();
  }
  // Told once the lines are built and before the number is committed. The argument is cleared
  // afterwards so that it does not stay for a later message.
  if (next.Rebuilt) {
    messages.TheMessage().Number = core::Msg::ReferenceCounterRebuilt;
    messages.TheMessage().Arg = core::TrimText(nameRef);
    messages.ShowMessage();
    messages.TheMessage().Arg.clear();
  }
  // Makes the callback for one file. The inner lambda holds its own copy of the path and looks for
  // the hook only when it is called, so an unset hook costs nothing.
  auto beforeRename = [this](const fs::path& file) {
    return [this, file] {
      if (hooks_.BeforeRename) hooks_.BeforeRename(file);
    };
  };
  // The number is taken for good before the file that carries it: a stop in between wastes
  // it, and no later save can give it again.
  try {
    counter.Commit(year, next.Number, beforeRename(counter.Path()));
  } catch (const core::FileError& e) {
    // The project file has not been touched yet, so an earlier version under this name is still as
    // it was.
    shell::ReportSaveFailure(context_.Ui, "The project reference counter", e.what());
    notSaved();
    return WriteOutcome::WriteFailed;
  }
  try {
    // Written to a temporary file and renamed over the target, so a failure before the rename
    // leaves the earlier version in place.
    core::SaveFileAtomically(path, Bytes(lines), beforeRename(path));
  } catch (const core::FileError& e) {
    shell::ReportSaveFailure(context_.Ui, "The project", e.what());
    notSaved();
    return WriteOutcome::WriteFailed;
  }
  // The sources of a mixed feed live on in the saved file only; the count stays.
  for (int k = 1; k <= feedSourcesBuilt_ + 1; ++k) {
    // The name is matched without regard to case. The loop goes one past the count: with two
    // sources it looks for Source1.txt to Source3.txt, with none for Source1.txt. A file that
    // cannot be removed does not fail the save.
    if (const auto source = core::FindFileNoCase(context_.Stores.StartFolder(), "Source" + std::to_string(k) + ".txt"))
      fs::remove(*source, ec);
  }
  // The project counts as saved only once the file is in place.
  file.NameRef = nameRef;
  // The path really written, with its extension: after a numbered copy, the copy is the current
  // file and the next Save starts from it.
  file.NameofFiLe = path.string();
  file.FileName_Entered = true;
  context_.State.RunState.ProjectSaved = core::FlagTrue;
  context_.Services.MainShell().SetResultsUnsaved(false);
  // Last, because BuildLines reads the design from these windows; a failed save returns earlier
  // and leaves them loaded.
  UnloadInputWindows();
  return WriteOutcome::Written;
}

// Folds the three unsuccessful outcomes into false, for callers that do not reopen the dialog.
bool ProjectFiles::WriteProjectFile(bool replace) { return Write(replace) == WriteOutcome::Written; }

// Unloads the windows whose contents a save has just written. The guard marks the unloading as the
// program's own for the whole method.
void ProjectFiles::UnloadInputWindows() {
  core::RunState& run = context_.State.RunState;
  const core::ProgramUnloadGuard unloading(run);
  auto unload = [&](std::string_view name) {
    // Guarded window by window, so one that fails to unload does not keep the others open.
    core::SkipOnFailure(context_.Ui.Skips(), [&] {
      if (ui::Form* w = context_.Ui.FindForm(name); w != nullptr && w->Loaded()) w->Unload();
    });
  };
  if (!IsUpwProcess(run.ProcessCode)) {
    // While no snapshot holds the references, the window is their only copy: it is hidden, not
    // unloaded, so the next save still finds them.
    if (context_.Inputs.HeldSection(core::Section::Reference).Next().has_value()) {
      unload(shell::form::frm_ProjReFerenCe);
    } else if (ui::Form* w = context_.Ui.FindForm(shell::form::frm_ProjReFerenCe); w != nullptr && w->Loaded()) {
      core::SkipOnFailure(context_.Ui.Skips(), [&] { w->Hide(); });
    }
    unload(shell::form::Frm_PlantParam);
  }
  // Unloaded for every process, the UPW ones included.
  for (std::string_view name : shell::form::kSavedInputWindows) unload(name);
}

// Saves under the current name, or goes to SaveAs while the project has none. Three answers are
// told apart: Cancel writes nothing, Yes replaces the file, and No saves a numbered copy beside
// it.
void ProjectFiles::Save() {
  shell::ProjectFileState& file = context_.Services.CurrentProject().File();
  if (!file.FileName_Entered) {
    SaveAs();
    return;
  }
  shell::MessageRoutine& messages = context_.Messages;
  messages.TheMessage().Number = core::Msg::FileExistsReplace;
  messages.ShowMessage();
  if (messages.TheMessage().Answered(ui::mb::Cancel)) {
    messages.TheMessage().Number = core::Msg::FileNotSaved;
    messages.ShowMessage();
    return;
  }
  const bool replace = messages.TheMessage().Answered(ui::mb::Yes);
  const WriteOutcome outcome = Write(replace);
  // The name no longer leads to a folder, so the engineer is asked for a new one instead of ending
  // here.
  if (outcome == WriteOutcome::CannotOpen) {
    context_.Ui.MsgBox("Invalid Filename!", ui::mb::OKOnly);
    SaveAs();
    return;
  }
  if (outcome == WriteOutcome::WriteFailed) {
    SaveAs();
    return;
  }
  // What remains is Failed, whose reason Write has already shown.
  if (outcome != WriteOutcome::Written) return;
  // Write has updated the name through the same file state, so a numbered copy appears under its
  // own name.
  context_.Services.SetStatusPanel(shell::names::PanelFileNow, file.NameofFiLe);
}

// Proposes a name, runs the dialog and writes, until the project is saved, the engineer cancels,
// or Write returns Failed. Only a missing folder or a failed write brings the dialog back.
void ProjectFiles::SaveAs() {
  shell::ProjectFileState& file = context_.Services.CurrentProject().File();
  shell::MessageRoutine& messages = context_.Messages;
  // Each failed attempt shows the dialog again; the engineer ends it with Cancel.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name;
    if (file.FileName_Entered) {
      name = fs::path(file.NameofFiLe).filename().string();
    } else {
      // The references may be held in a snapshot instead of the window; they are restored first so
      // that the two lines read below have their text.
      if (!IsUpwProcess(context_.State.RunState.ProcessCode))
        context_.Inputs.RestoreHeldSection(core::Section::Reference);
      const core::ReferenceInputs entered = context_.Entries.Reference.Get();
      const std::string company = core::TrimText(entered.Line(core::reference_line::Engineering));
      const std::string user = core::TrimText(entered.Line(core::reference_line::Company));
      // With both lines filled as "A" and "B" the proposal is "A - B"; with one filled it is that
      // one; with none it stays empty.
      name = !company.empty() && !user.empty() ? company + " - " + user : !company.empty() ? company : user;
      // Typed text may hold characters a file name cannot take; the dialog then starts with an
      // empty name.
      if (!core::IsSafeFileName(name)) name.clear();
      // Restoring the references may have loaded their window, so it is unloaded again before the
      // dialog opens.
      if (!IsUpwProcess(context_.State.RunState.ProcessCode)) {
        const core::ProgramUnloadGuard unloading(context_.State.RunState);
        if (ui::Form* reference = context_.Ui.FindForm(shell::form::frm_ProjReFerenCe);
            reference != nullptr && reference->Loaded())
          reference->Unload();
      }
    }
    const DialogResult r = save_.RunSave(file.NameRef, name);
    if (r.Aborted) {
      context_.Services.SetStatusPanel(shell::names::PanelFileNow, "");
      return;
    }
    // Stored before the write, because Write reads its target from the file state and takes no
    // path.
    file.NameofFiLe = r.NameofFiLe;
    file.UserFileDescri = r.UserFileDescri;
    bool replace = false;
    // Only a name the dialog reports as entered raises the replace question; otherwise replace
    // stays false and Write asks FreeCopyPath for the path.
    if (r.FileName_Entered) {
      messages.TheMessage().Number = core::Msg::FileExistsReplace;
      messages.ShowMessage();
      if (messages.TheMessage().Answered(ui::mb::Cancel)) {
        messages.TheMessage().Number = core::Msg::FileNotSaved;
        messages.ShowMessage();
        return;
      }
      replace = messages.TheMessage().Answered(ui::mb::Yes);
    }
    const WriteOutcome outcome = Write(replace);
    if (outcome == WriteOutcome::CannotOpen) {
      context_.Ui.MsgBox("Invalid Filename!", ui::mb::OKOnly);
      continue;
    }
    // The reason has been said: the dialog comes back for another name or folder.
    if (outcome == WriteOutcome::WriteFailed) continue;
    if (outcome == WriteOutcome::Written) context_.Services.SetStatusPanel(shell::names::PanelFileNow, file.NameofFiLe);
    // Reached after a success and after Failed alike; only the success sets the panel.
    return;
  }
}

// ---- Opening ----

void ProjectFiles::Open() {
  shell::WindowServices& services = context_.Services;
  context_.Stores.Revalidate();
  services.SetMenuEnabled(shell::menu::Mnu_DelProject, false);
  context_.State.RunState.ResultsShown = core::FlagFalse;
  const DialogResult r = open_.Run(Frm_OpenPzFiLe::Mode::Open);
  // OpenFile runs inside this condition, and only for a name that was picked, so a cancel, an
  // empty name and a refused file share one branch.
  if (r.Aborted || r.NameofFiLe.empty() || !OpenFile(r.NameofFiLe))
    services.SetMenuEnabled(shell::menu::Mnu_DelProject, true);
}

// Tells a file of a later format apart from a damaged one, since damage is given with its line,
// counted from 1, and the check that failed.
void ProjectFiles::SayDamaged(const fs::path& path, const LayoutError& error) {
  if (error.Later) {
    context_.Ui.MsgBox("The file " + path.filename().string() +
                           " was saved by a later version of Plenzo, in a format this version cannot read.\nIt "
                           "cannot be opened; nothing was changed.",
                       ui::mb::OKOnly | ui::mb::Critical);
    return;
  }
  context_.Ui.MsgBox("The file " + path.filename().string() + " is damaged or incomplete (line " +
                         std::to_string(error.Line) + ": " + error.What +
                         ").\nIt cannot be opened; nothing was changed.",
                     ui::mb::OKOnly | ui::mb::Critical);
}

// Reports a layout error without opening anything. False means either that the layout is good or
// that the file is not this reader's to judge, so it does not prove the file can be opened.
bool ProjectFiles::SayIfDamaged(const fs::path& path) {
  std::string bytes;
  try {
    bytes = core::ReadWholeFile(path);
  } catch (const std::exception&) {
    return false;
  }
  std::vector<std::string> lines = SplitProjectLines(bytes);
  if (lines.size() < 3) return false;
  // A later or damaged format line is told as well: read as the current format, its figures
  // would be taken where they do not stand.
  const FormatLine format = ReadFormatLine(LineDecoder::Trimmed30(lines[2]));
  if (format != FormatLine::Current && format != FormatLine::Later && format != FormatLine::Damaged) return false;
  // The lines are moved away here, so the format has to be read from them before this.
  const LayoutResult read = ReadProjectLayout(std::move(lines));
  if (read.Project) return false;
  SayDamaged(path, read.Error);
  return true;
}

// Everything that can refuse the file comes before CloseProject: reading, layout, unit system and
// the question about the master. A false return from those leaves the open project in place. After
// the closing, the file state is set, then the header, then the sections.
bool ProjectFiles::OpenFile(const fs::path& path) {
  shell::MessageRoutine& messages = context_.Messages;
  std::string bytes;
  try {
    bytes = core::ReadWholeFile(path);
  } catch (const std::exception&) {
    messages.TheMessage().Number = core::Msg::FileNotFound;
    messages.ShowMessage();
    return false;
  }
  // The whole file is checked before anything is changed.
  std::vector<std::string> lines = SplitProjectLines(bytes);
  // The reader is chosen by the format tag of line 3, which the open dialog has tested: the
  // VERSION line names the release that saved the file, and a file without one has no reader.
  if (lines.size() >= 3 && LineDecoder::Trimmed30(lines[2]) == kOlderFormatTag)
    return OpenOlderFile(path, std::move(lines));
  LayoutResult read = ReadProjectLayout(std::move(lines));
  if (!read.Project) {
    SayDamaged(path, read.Error);
    return false;
  }
  const ProjectLayout& p = *read.Project;
  // The saved figures are not converted here, so a file in the other unit system is refused.
  if (p.Header.Metric != core::IsSet(context_.State.UnitSystem.Metric)) {
    messages.TheMessage().Number = core::Msg::UnitSystemMismatch;
    messages.ShowMessage();
    return false;
  }
  shell::Project& project = context_.Services.CurrentProject();
  if (p.Bound) {
    const std::string before = project.File().MasterFiLe;
    // The question names the new file's master, which the message reads from the file state. The
    // old name is put back at once, because after No the present project stays open.
    project.File().MasterFiLe = p.Master;
    messages.TheMessage().Number = core::Msg::LinkedToMasterFile;
    messages.ShowMessage();
    project.File().MasterFiLe = before;
    if (messages.TheMessage().Answered(ui::mb::No)) return false;
  }
  // The last point at which the opening can be given up.
  if (!project.CloseProject(false)) return false;

  shell::ProjectFileState& file = project.File();
  file.NameofFiLe = path.string();
  file.FileName_Entered = true;
  file.MasterFiLe = p.Master;
  file.BoundToMaster = p.Bound;
  file.NameRef = p.Header.NameRef;
  file.UserFileDescri = p.Header.UserDescription;

  ReaderHooks hooks;
  // May be empty, since the hook is optional.
  hooks.ReadProcessChoices = hooks_.ReadProcessChoices;
  shell::WindowServices& services = context_.Services;
  hooks.ShowNavigation = [&services] { services.ShowNavigation(0); };
  hooks.SetMenuEnabled = [&services](std::string_view menu, bool enabled) { services.SetMenuEnabled(menu, enabled); };
  hooks.SetToolButtonVisible = [&services](std::string_view key, bool visible) {
    services.SetToolButtonVisible(key, visible);
  };
  hooks.SetNavigation = [&services](int button, bool enabled) { services.SetNavigation(button, enabled); };
  ProjectReader reader(context_.Ui, context_.Entries, context_.State, context_.Stores, context_.Records, hooks);
  // The header goes first: the process title, the menus and the panels below depend on the run
  // state it sets.
  reader.ApplyHeader(p);
  core::RunState& run = context_.State.RunState;
  // Keeps the index inside the title table: the header check lets codes up to 19 through, but the
  // table ends at 17. Other codes leave the title unchanged.
  if (run.ProcessCode >= core::process::Demineralisation && run.ProcessCode <= core::process::UpwSilicaBoron)
    run.ProcessTitle = kProcessTitles[run.ProcessCode];
  if (run.ProcessCode == core::process::DealkalisationWac || run.ProcessCode == core::process::SofteningWac)
    context_.State.PlantConfig.CationLayout = 1;
  if (run.ProcessCode == core::process::CondensatePolishing)
    services.Menu(shell::menu::Mnu_popup_ResinChoice).SetCaption("System and resin selections");
  if (run.DesignType != core::design_type::NewPlant) {
    services.Menu(shell::menu::Mnu_popup_PlantDescri).SetVisible(true);
    services.SetMenuEnabled(shell::menu::Mnu_popup_PlantDescri, false);
    services.SetNavigation(7, false);
  }
  services.Menu(shell::menu::mnu_TSND).SetChecked(core::IsSet(run.Unlocked));
  services.SetToolButtonValue(shell::toolbar::TsdOk, core::IsSet(run.Unlocked) ? 1 : 0);
  services.SetStatusPanel(shell::names::PanelProgStep, run.ProcessTitle);
  ShowDesignType();
  services.SetStatusPanel(shell::names::PanelFileNow, file.NameofFiLe);
  // Guarded, so a currency that cannot be loaded does not stop the opening halfway, after the old
  // project has been closed.
  core::SkipOnFailure(context_.Ui.Skips(), [&] {
    core::LoadSelectedCurrency(context_.Stores.StartFolder(), context_.State.CurrencyState);
    services.SetStatusPanel(shell::names::PanelCurrency, core::TrimText(context_.State.CurrencyState.Unit));
  });
  reader.ApplySections(p);
  // Known only after the sections have been applied.
  file.UnheldResins = reader.UnheldResins();
  file.UnheldFromOlderFile = false;
  // The layout check takes the keyword in another case, such as "NewParameters", and only marks
  // it; the engineer is told and the opening goes on.
  if (p.NewParametersOtherCase) {
    messages.TheMessage().Number = core::Msg::UnsupportedSystemFile;
    messages.ShowMessage();
  }
  // The changes made to the design before it was saved: calculated again, it is the one saved.
  core::SkipOnFailure(context_.Ui.Skips(), [&] {
    std::string_view line = kNothing;
    // Places count from 1 at the keyword, so this is the line with eight more after it in the
    // section; the other results have it with seven after it. A project with neither section
    // passes kNothing on.
    if (p.DiRegen.Present()) line = p.At(p.DiRegen, length::DiRegen - 8);
    else if (p.Dsn.Present()) line = p.At(p.Dsn, length::Dsn - 7);
    PutDesignEdits(ReadDesignEditsLine(line), context_.State, context_.Stores, context_.Ui);
  });
  FinishOpen(p.Bound);
  return true;
}

// Shows the abbreviation and its tooltip together. A type outside NewPlant to Retrofit takes entry
// 0, NPDc.
void ProjectFiles::ShowDesignType() {
  struct TypeText {
    const char* Text;
    const char* ToolTip;
  };
  static constexpr TypeText kTypes[] = {{"NPDc", "New Plant Design with Custom vessels"},
                                        {"NPD", "New Plant Design"},
                                        {"EPE", "Existing Plant performance Evaluation"},
                                        {"EPR", "Existing Plant Retrofit"}};
  const int type = context_.State.RunState.DesignType;
  // The tooltip goes with the text: the closed project's must not stay on the panel.
  const TypeText& t = kTypes[type >= core::design_type::NewPlant && type <= core::design_type::Retrofit ? type : 0];
  context_.Services.SetStatusPanel(shell::names::PanelDesignType, t.Text);
  context_.Services.SetStatusPanelToolTip(shell::names::PanelDesignType, t.ToolTip);
}

// Sets the menus, buttons and windows for a project just read. The order matters: the general
// enabling comes before the bound case, which takes part of it back.
void ProjectFiles::FinishOpen(bool bound) {
  shell::WindowServices& services = context_.Services;
  core::RunState& run = context_.State.RunState;
  auto step = [&](auto&& body) { core::SkipOnFailure(context_.Ui.Skips(), body); };
  // The project just read is its file: printing it offers no save.
  run.ProjectSaved = core::FlagTrue;
  // As for a new project, the library editors stay closed while it is open: they work in the
  // project's own feed-water window.
  if (run.ProcessCode != core::process::DiPolishing) {
    for (std::string_view menu : shell::DefaultEditMenus()) services.SetMenuEnabled(menu, false);
  }
  if (run.CustomVesselMode == core::custom_vessels::None) services.SetNavigation(23, false);
  services.SetMenuEnabled(shell::menu::Mnu_popup_DisPlayReSult, run.ProcessCode == core::process::Demineralisation);
  // Guarded steps: a failure in one window or hook leaves the remaining menu settings to be made.
  step([&] {
    if (hooks_.LockReferenceBack) hooks_.LockReferenceBack();
  });
  if (run.ProcessCode == core::process::CondensatePolishing) {
    services.SetMenuEnabled(shell::menu::mnu_popup_ChoiceLayout, false);
    services.SetNavigation(1, false);
  }
  if (core::IsSet(run.Unlocked)) {
    context_.Messages.TheMessage().Number = core::Msg::UnlockControlActive;
    context_.Messages.ShowMessage();
  }
  services.SetNavigation(24, true);
  step([&] { services.ShowForm(shell::form::frm_ProjReFerenCe); });
  // The resin models are read from the wizard windows only when the file has not left them built;
  // UPW processes skip this.
  if (!core::IsSet(context_.State.PlantConfig.ResinsBuilt) && !IsUpwProcess(run.ProcessCode) &&
      hooks_.ReadProcessChoices) {
    step([&] { hooks_.ReadProcessChoices(design::ChoiceStep::ResinModels); });
  }
  for (const char* menu :
       {shell::menu::Mnu_Default, shell::menu::Mnu_popup_StartCalcNew, shell::menu::Mnu_popup_StartCalcSame})
    services.SetMenuEnabled(menu, true);
  services.SetNavigation(16, true);
  services.SetNavigation(15, true);
  for (const char* menu :
       {shell::menu::Mnu_popup_CalcWithFixDia, shell::menu::mnu_popup_DiffDP, shell::menu::mnu_Unit_SysTem})
    services.SetMenuEnabled(menu, false);
  services.SetNavigation(19, false);
  // Has to follow the enabling above, or the calculation commands and buttons 15 and 16 would be
  // on again.
  if (bound) {
    EditResults();
    // Shown, never calculated again: its vessels stand in its master, where changes belong; a
    // calculation here would find none.
    for (const char* menu : {shell::menu::Mnu_popup_StartCalcNew, shell::menu::Mnu_popup_StartCalcSame})
      services.SetMenuEnabled(menu, false);
    services.SetNavigation(16, false);
    services.SetNavigation(15, false);
    // OpenFile filled these panels earlier; for a bound project they end empty.
    for (auto panel : {shell::names::PanelProgStep, shell::names::PanelDesignType, shell::names::PanelFileNow})
      services.SetStatusPanel(panel, "");
  }
}

void ProjectFiles::EditResults() {
  // RunCommand returns false when the results could not be shown, and the engineer is told so.
  if (!context_.Services.RunCommand(shell::command::Mnu_popup_DisPlayReSult)) {
    context_.Messages.TheMessage().Number = core::Msg::OldFileNoEditResults;
    context_.Messages.ShowMessage();
  }
}

void ProjectFiles::Delete() {
  const DialogResult r = open_.Run(Frm_OpenPzFiLe::Mode::Delete);
  // After a deletion the current project is closed too; a cancelled dialog leaves it open.
  if (!r.Aborted) context_.Services.CurrentProject().CloseProject(false);
}

std::filesystem::path ProjectFiles::PickFileForCost() {
  const DialogResult r = open_.Run(Frm_OpenPzFiLe::Mode::CostPick);
  return r.Aborted ? fs::path() : fs::path(r.NameofFiLe);
}

// The folder options are a mode of the open dialog, reached like Open: the project is closed
// first (message 190), and the dialog always ends cancelled.
void ProjectFiles::ChangeProjectsFolder() {
  // The Delete command is disabled only while the dialog runs and is enabled again whatever its
  // result.
  shell::WindowServices& services = context_.Services;
  services.CloseProject();
  services.SetMenuEnabled(shell::menu::Mnu_DelProject, false);
  context_.State.RunState.ResultsShown = core::FlagFalse;
  open_.Run(Frm_OpenPzFiLe::Mode::Folder);
  services.SetMenuEnabled(shell::menu::Mnu_DelProject, true);
}

void ProjectFiles::SendByMail(bool fromPrintSetup) {
  std::vector<std::string> attachments;
  shell::ProjectFileState& file = context_.Services.CurrentProject().File();
  // Only a saved project with a name is attached; otherwise the mail dialog opens with no
  // attachment.
  if (context_.State.RunState.ProjectSaved && !file.NameofFiLe.empty()) attachments.push_back(file.NameofFiLe);
  // The print setup lines are optional: without the hook the dialog gets an empty list. The caller
  // tells it whether it was opened from the print setup or from the results.
  save_.RunMail(attachments, hooks_.PrintSetupLines ? hooks_.PrintSetupLines() : std::vector<std::string>{},
                fromPrintSetup ? Frm_SavePzFiLe::MailCaller::PrintSetup : Frm_SavePzFiLe::MailCaller::Results);
}

}  // namespace plz::projectfile
