/*
 * Lists the stored waters of the start folder and passes the chosen one on as a file name in
 * main_.FileDefaultName. FillLists sorts the .dfo files into custom waters (List2) and the others
 * (List1); a click stores the name and calls the EditDefoWater hook, OK takes the selection again
 * and Cancel clears it. ArrangeForDownload turns the same window into a picker of .wat files,
 * which AddTypicalAnalyses copies to .dfo. Some control properties serve as state: the captions of
 * CmdDel, LblForce and Label14, and the left edge of CmdOk.
 */
#include "water/Frm_DefWaTerList.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "core/Currency.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"
#include "water/DefaultWaterFile.h"

namespace plz::water {

namespace {

constexpr const char* kRowCaptions[23] = {
    "Calcium",        "Magnesium",      "Sodium",
    "Potassium",      "Other cations",  "Total cations",
    "Chloride",       "Nitrate",        "Sulfate",
    "Other anions",   "p-Alkalinity",   "m-Alkalinity",
    "Total anions",   "Silica as SiO2", "pH",
    "Free CO2",       "Temperature °C", "Organics as KMnO4",
    "Organics as O2", "Temperature °F", "Suspended material",
    "% non polar",    "Cost per m3",
};
constexpr const char* kRatioHeadings[4] = {"Na+K", "Ca", "m-Alk", "TH/m-Alk"};

// The wide layouts (custom list, download): the sheet moved right of the lists, OK at the right
// with the help label beside it, the window as wide as the sheet needs.
constexpr int kWideSheetLeft = 4750;
// Also the mark of the wide layout: the Activate handler compares the left edge of CmdOk with this
// value before it centres the window.
constexpr int kWideOkLeft = 9000;
constexpr int kWideHelpLeft = 10250;
// Left edge, sheet width and right margin: 4750 + 5900 + 240 = 10890.
constexpr int kWideClientWidth = kWideSheetLeft + 5900 + 240;
// The custom waters head the list in the wide layouts, above "Plenzo Data base".
constexpr int kTopListTop = 80;

}  // namespace

Frm_DefWaTerList::Frm_DefWaTerList(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                                   shell::MessageRoutine& messages, MainWaterState& main,
                                   shell::WindowServices& services, FeedWaterHooks& hooks)
    : Form(ui, shell::form::Frm_DefWaTerList),
      state_(state),
      stores_(stores),
      messages_(messages),
      main_(main),
      services_(services),
      hooks_(hooks) {
  SetCaption("Default water list");
  SetClientSize(9600, 7200);
  SetBorderStyle(3);
  Label9.SetCaption("Plenzo Data base");
  Label9.Move(240, 120, 3000, 255);
  List1.Move(240, 400, 3000, 2600);
  // A placeholder, not a water: the click handler and DeleteWater compare against this exact text,
  // so it must be the same wherever it is added.
  List1.AddItem("Empty");
  List2.Move(240, 3300, 3000, 2000);
  // Covers the area of List1 and List2 together, from 400 to 5300, and stays hidden until
  // ArrangeForDownload swaps it in.
  List3.Move(240, 400, 3000, 4900);
  List3.SetMultiSelect(1);
  List3.SetVisible(false);
  CmdOk.SetCaption("&OK");
  CmdOk.Move(240, 6600, 1100, 375);
  CmdOk.SetDefault(true);
  CmdCancel.SetCaption("&Cancel ");
  CmdCancel.Move(1440, 6600, 1100, 375);
  CmdCancel.SetCancel(true);
  CmdDel.SetCaption("&Delete");
  CmdDel.Move(2640, 6600, 1100, 375);
  CmdAdd.SetCaption("Add");
  CmdAdd.Move(3840, 6600, 1100, 375);
  CmdAdd.SetVisible(false);
  CmdDefWater.SetCaption("Edit custom water list");
  CmdDefWater.Move(5040, 6600, 2200, 375);
  Check1.SetCaption("Save this configuration at exit");
  Check1.Move(240, 5500, 3000, 255);
  Frame1.Move(3500, 120, 5900, 5300);
  Frame2.Move(3500, 5500, 5900, 900);
  Frame3.Move(3500, 120, 5900, 5300);
  Frame3.SetVisible(false);
  LblDownload.SetContainer(&Frame3);
  LblDownload.Move(240, 360, 5400, 1200);
  LblDownload.SetWordWrap(true);
  LblDownload.SetCaption(
      "Select the typical analyses to copy into your default waters, then click Add. Clear deselects them all.");
  for (int k = 0; k <= 22; ++k) {
    Label1(k).SetCaption(kRowCaptions[k]);
    Label1(k).SetContainer(&Frame1);
    Label1(k).Move(120, 240 + k * 210, 2400, 210);
  }
  // Cell 21 is the spare suspended-material box, which the feed-water window never shows; the
  // cells after it stand on the rows of the non-polar share and the cost.
  for (int k = 0; k <= 23; ++k) {
    Label2(k).SetContainer(&Frame1);
    Label2(k).SetAlignment(1);
    // Cells 21 and 22 share row 21, at 240 + 21 * 210 = 4650, where only cell 22 is visible. Cell
    // 23 moves up to row 22, at 4860, level with its caption Label1(22).
    Label2(k).Move(2600, 240 + (k <= 21 ? k : k - 1) * 210, 1200, 210);
  }
  Label2(21).SetVisible(false);
  // The units beside the values: the ions' on the first row, then the rows in mg/l and the cost.
  constexpr int kUnitLeft = 3900;
  Label4.SetContainer(&Frame1);
  Label4.Move(kUnitLeft, 240, 1900, 210);
  // The rows of silica, free CO2, the two organics and suspended material. Label3(4), for
  // instance, stands at 240 + 20 * 210 = 4440.
  const int unitRows[] = {13, 15, 17, 18, 20};
  for (int k : {0, 1, 2, 3, 4}) {
    Label3(k).SetCaption("mg/l");
    Label3(k).SetContainer(&Frame1);
    Label3(k).Move(kUnitLeft, 240 + unitRows[k] * 210, 1900, 210);
  }
  Label3(9).SetCaption("USD");
  Label3(9).SetContainer(&Frame1);
  Label3(9).Move(kUnitLeft, 240 + 22 * 210, 1900, 210);
  Label4.SetCaption("meq/l");
  for (int k = 0; k < 4; ++k) {
    Label6(k).SetCaption(kRatioHeadings[k]);
    Label6(k).SetContainer(&Frame2);
    Label6(k).Move(120 + k * 1400, 120, 1300, 255);
    Label7(k).SetContainer(&Frame2);
    Label7(k).Move(120 + k * 1400, 450, 1300, 255);
  }
  Frame2.SetVisible(false);
  Label8.SetVisible(false);
  Label8.Move(350, 120, 4000, 255);
  Label10.Move(240, 6200, 3000, 255);
  Label14.Move(3500, 6200, 3000, 255);
  LblForce.SetCaption("Nothing");
  LblForce.SetVisible(false);
  LblF1.SetCaption("F1");
  LblF1.Move(9250, 6660, 300, 255);  // beside the buttons, clear of the sheet

  On().Load = [this] {
    FillLists();
    // Preselects the custom waters whose name begins with "PLENZO" in any case; rfind from
    // position 0 tests the beginning only. The lists must be filled before this.
    for (int k = 0; k < List2.ListCount(); ++k) {
      if (core::UpperText(List2.List(k)).rfind("PLENZO", 0) == 0) List2.SetSelected(k, true);
    }
    // The focus that the show gives first goes to the list that holds the preselection: entering
    // the other list would clear it before the engineer has seen it.
    if (List2.SelCount() > 0) {
      List2.SetTabIndex(0);
      List1.SetTabIndex(1);
    }
    core::LoadSelectedCurrency(state_.RunState.StartFolder, state_.CurrencyState);
    // The caption comes from the currency loaded just above. HeadInProgramUnits below leaves this
    // label alone, so the currency stays in US units too.
    Label3(9).SetCaption(core::TrimText(state_.CurrencyState.Unit));
    // The sheet is headed in the program's units before a water is picked.
    if (!core::IsSet(state_.UnitSystem.Metric)) Label4.SetCaption("ppm CaCO3");
    HeadInProgramUnits();
    if (List2.ListCount() > 1) {
      List2.SetHeight(540);
      List2.SetTop(kTopListTop);
    }
  };
  On().Activate = [this] {
    // Either the "Delete" caption or a stored flag of 1 brings the custom layout, and this is
    // tested at each activation.
    if (Label14.Caption() == "Delete" || stores_.ReadWarnFlag(core::StoWarn::WaterListCustomLayout) == 1) {
      CustomLayout();
    }
    if (CmdOk.Left() == kWideOkLeft) services_.CenterOnMainFormHigh(*this);
  };
  On().Unload = [this](bool&) {
    // A forced OK comes first and skips the check box. Otherwise a ticked box flips the stored
    // layout flag: 1 becomes 0, and any other value becomes 1.
    if (LblForce.Caption() == "ok") {
      TakeSelection();
      LblForce.SetCaption("Nothing");
    } else if (Check1.Value() == 1) {
      const std::int16_t layout = stores_.ReadWarnFlag(core::StoWarn::WaterListCustomLayout);
      stores_.WriteWarnFlag(core::StoWarn::WaterListCustomLayout, static_cast<std::int16_t>(layout == 1 ? 0 : 1));
    }
  };
  CmdOk.On().Click = [this](int) {
    TakeSelection();
    Unload();
  };
  CmdDel.On().Click = [this](int) { DeleteWater(); };
  CmdAdd.On().Click = [this](int) { AddTypicalAnalyses(); };
  CmdDefWater.On().Click = [this](int) { CustomLayout(); };
  LblF1.On().Click = [this](int) { services_.OpenHelpIfEnabled(91); };
  CmdCancel.On().Click = [this](int) {
    // Clicks in the lists have already written FileDefaultName, so cancelling has to clear it as
    // well as the change flag.
    main_.ChanGeDeFault = core::FlagFalse;
    main_.FileDefaultName.clear();
    Unload();
  };
  auto listClick = [this](ui::ListBox& list) {
    // The placeholder only clears Label10; FileDefaultName keeps its value and the hook is not
    // called.
    if (&list == &List1 && list.ListIndex() >= 0 && list.List(list.ListIndex()) == "Empty") {
      Label10.SetCaption("");
      return;
    }
    main_.FileDefaultName = SelectedFile();
    // The hook is optional and may be unset. It runs after FileDefaultName is written, so it can
    // read the new choice there.
    if (hooks_.EditDefoWater) hooks_.EditDefoWater();
  };
  List1.On().Click = [this, listClick](int) { listClick(List1); };
  List2.On().Click = [this, listClick](int) { listClick(List2); };
  // Entering one list deselects the other, so that the two act as a single choice, and blanks the
  // 24 value cells until a water is clicked.
  auto listFocus = [this](ui::ListBox& other) {
    for (int k = 0; k < other.ListCount(); ++k) {
      if (other.Selected(k)) other.SetSelected(k, false);
    }
    for (int k = 0; k <= 23; ++k) Label2(k).SetCaption("");
  };
  List1.On().GotFocus = [this, listFocus](int) { listFocus(List2); };
  List2.On().GotFocus = [this, listFocus](int) { listFocus(List1); };
}

// Only appends, so a caller that refreshes the lists clears them first. The text listed is
// file.Name, and EntryFile later adds ".dfo" to that text to find the file again; the two must
// therefore agree.
void Frm_DefWaTerList::FillLists() {
  for (const std::string& name : core::ListFiles(state_.RunState.StartFolder, "*.dfo")) {
    // An unreadable file is not listed.
    core::SkipOnFailure(Skips(), [&] {
      const StoredWaterLines file = ReadStoredWater(state_.RunState.StartFolder / name);
      if (file.UnitLine.empty() && file.Category.empty()) return;  // fewer than two lines
      (core::UpperText(file.Category) == "CUSTOM" ? List2 : List1).AddItem(file.Name);
    });
  }
}

// Looks the file up without regard to case and returns its name as spelled on disk: the entry
// "River" may give "river.DFO". An entry that cannot serve as a file name gives an empty result,
// as does a missing file.
std::string Frm_DefWaTerList::EntryFile(const std::string& entry) const {
  const std::string name = entry + ".dfo";
  if (!core::IsSafeFileName(name)) return {};
  const std::optional<std::filesystem::path> file = core::FindFileNoCase(state_.RunState.StartFolder, name);
  return file ? file->filename().string() : std::string();
}

std::string Frm_DefWaTerList::SelectedFile() const {
  const ui::ListBox* list = List2.ListIndex() >= 0 ? &List2 : (List1.ListIndex() >= 0 ? &List1 : nullptr);
  if (!list) return {};
  return EntryFile(list->List(list->ListIndex()));
}

void Frm_DefWaTerList::TakeSelection() {
  // Each selected entry overwrites the name, so a selection in List1 would win over one in List2.
  // The focus handlers keep a selection in one list at a time. A selected entry whose file is gone
  // leaves the name empty.
  for (ui::ListBox* list : {&List2, &List1}) {
    for (int k = 0; k < list->ListCount(); ++k) {
      if (list->Selected(k)) main_.FileDefaultName = EntryFile(list->List(k));
    }
  }
}

void Frm_DefWaTerList::CustomLayout() {
  core::StepGuard steps(Skips());
  // Adds 240 for each entry after the first, up to nine. From a base of 300, one entry gives 300,
  // four give 1020, and ten or more give 2460; an empty list counts as one entry.
  auto grown = [](int base, int entries) { return base + 240 * std::clamp(entries - 1, 0, 9); };
  steps.Run([&] { List2.SetTop(kTopListTop); });
  steps.Run([&] { List2.SetHeight(grown(300, List2.ListCount())); });
  steps.Run([&] {
    // Depends on the height set in the step before. With four custom waters the heading goes to
    // 1020 + 150 = 1170 and List1 to 1470.
    Label9.SetTop(List2.Height() + 150);
    List1.SetTop(Label9.Top() + 300);
    List1.SetHeight(grown(List1.Height(), List1.ListCount()));
  });
  steps.Run([&] {
    if (List1.ListCount() == 0) List1.AddItem("Empty");
  });
  steps.Run([&] { Widen(); });
  steps.Run([&] { CmdDefWater.SetVisible(false); });
  // Comes last, because centring needs the width that Widen has set.
  steps.Run([&] { services_.CenterOnMainFormHigh(*this); });
}

void Frm_DefWaTerList::Widen() {
  // Changes the width only; the current client height is passed back in.
  SetClientSize(kWideClientWidth, ScaleHeight());
  Frame1.SetLeft(kWideSheetLeft);
  CmdOk.SetLeft(kWideOkLeft);
  LblF1.SetLeft(kWideHelpLeft);
}

void Frm_DefWaTerList::EndSummary() {
  // A modal window is left open, since its caller is still waiting for the answer.
  if (IsShown() && !IsModal()) Unload();
}

void Frm_DefWaTerList::ArrangeForDownload() {
  core::StepGuard steps(Skips());
  steps.Run([&] { List2.SetTop(kTopListTop); });
  steps.Run([&] { Label9.SetTop(List2.Height() + 150); });
  // The list starts at List2's height + 450 and is 5350 less that height, so its bottom is at 5800
  // whatever List2 measures. With a height of 2000 it runs from 2450 to 5800.
  steps.Run([&] { List3.Move(List3.Left(), Label9.Top() + 300, List3.Width(), 5350 - List2.Height()); });
  steps.Run([&] { List1.SetVisible(false); });
  steps.Run([&] { List3.SetVisible(true); });
  steps.Run([&] { Widen(); });
  // The instructions stand where the sheet would: a typical analysis shows no sheet.
  steps.Run([&] { Frame1.SetVisible(false); });
  steps.Run([&] { Frame3.SetLeft(kWideSheetLeft); });
  steps.Run([&] { Frame3.SetVisible(true); });
  steps.Run([&] {
    // More than a caption: DeleteWater reads "Clear" and then deselects entries instead of
    // deleting a file.
    CmdDel.SetCaption("Clear");
    CmdDel.SetVisible(true);
  });
  steps.Run([&] { CmdAdd.SetVisible(true); });
  // List3 now reaches down to 5800 and covers the place of this box at 5500.
  steps.Run([&] { Check1.SetVisible(false); });
  // The custom list's own layout is not offered here: it would rearrange the download lists.
  steps.Run([&] { CmdDefWater.SetVisible(false); });
  for (const std::string& name : core::ListFiles(state_.RunState.StartFolder, "*.wat")) {
    // An unreadable typical analysis is not offered.
    core::SkipOnFailure(Skips(), [&] {
      const StoredWaterLines file = ReadStoredWater(state_.RunState.StartFolder / name);
      if (core::UpperText(file.Category) != "CUSTOM") List3.AddItem(file.Name);
    });
  }
}

// Deletes the chosen water after a series of refusals: a protected water, no choice, a missing
// file, a "No" to the question. Nothing on disk or in the lists changes until all of them are
// passed.
void Frm_DefWaTerList::DeleteWater() {
  if (CmdDel.Caption() == "Clear") {
    for (int k = 0; k < List3.ListCount(); ++k) List3.SetSelected(k, false);
    return;
  }
  // Protects the List1 entries that begin with exactly this text, upper and lower case included.
  if (List1.ListIndex() >= 0 && List1.Text().rfind("Plenzo Default Water", 0) == 0) {
    messages_.TheMessage().Number = core::Msg::DefaultListProtected;
    messages_.ShowMessage();
    return;
  }
  // Only the water chosen in this window, never a name left from earlier use; and only a library
  // file of the start folder, never a folder or a path.
  const bool chosen = List2.ListIndex() >= 0 || (List1.ListIndex() >= 0 && List1.Text() != "Empty");
  if (!chosen) {
    TheUi().MsgBox("Choose the default water to delete in the list.", ui::mb::OKOnly + ui::mb::Exclamation,
                   "Default water");
    return;
  }
  // Empty when the file has gone since the list was filled; file then stays unset and the engineer
  // gets the not-found message.
  const std::string name = SelectedFile();
  std::optional<std::filesystem::path> file;
  if (core::IsSafeFileName(name) && core::MatchesPattern(name, "*.dfo")) {
    file = core::FindFileNoCase(state_.RunState.StartFolder, name);
  }
  std::error_code ec;
  // Also turns away a folder named like a water. With the error code a failed query gives false
  // instead of an exception.
  if (!file || !std::filesystem::is_regular_file(*file, ec)) {
    messages_.TheMessage().Number = core::Msg::FileNotFound;
    messages_.ShowMessage();
    return;
  }
  // Asked first, as the desktop asks before it moves a file to the trash.
  const std::string question = "Delete the default water \"" + file->stem().string() + "\"? It goes to the trash.";
  // The second button, No, is the default, so pressing Enter does not delete.
  if (TheUi().MsgBox(question, ui::mb::YesNo + ui::mb::Question + ui::mb::DefaultButton2, "Default water") !=
      ui::mb::Yes) {
    return;
  }
  if (!TheUi().MoveToTrash(*file)) {
    messages_.TheMessage().Number = core::Msg::FileNotFound;
    messages_.ShowMessage();
    return;
  }
  // Cleared only after the move has succeeded; the name would otherwise point at a file that is no
  // longer there.
  main_.FileDefaultName.clear();
  // The lists show the library as it is now, with no water on the sheet.
  List1.Clear();
  List1.AddItem("Empty");
  List2.Clear();
  FillLists();
  for (int k = 0; k <= 23; ++k) Label2(k).SetCaption("");
  Label10.SetCaption("");
}

// Copies each selected .wat file to a .dfo file of the same name, refreshes the lists and reports
// both outcomes in one message. One failed copy does not stop the rest.
void Frm_DefWaTerList::AddTypicalAnalyses() {
  const std::filesystem::path& folder = state_.RunState.StartFolder;
  std::vector<std::string> added, missed;
  for (int k = 0; k < List3.ListCount(); ++k) {
    if (!List3.Selected(k)) continue;
    const std::string entry = List3.List(k);
    bool copied = false;
    // A missing or unreadable typical analysis is passed over.
    if (core::IsSafeFileName(entry + ".wat")) {
      core::SkipOnFailure(Skips(), [&] {
        const std::optional<std::filesystem::path> typical = core::FindFileNoCase(folder, entry + ".wat");
        if (!typical) return;
        // The source is read whole before the save begins, so an unreadable one leaves an existing
        // .dfo as it was. copied is set only after the save; a failure in either call puts the
        // entry among the missed.
        core::SaveFileAtomically(core::ResolveFileNoCase(folder, entry + ".dfo"), core::ReadWholeFile(*typical));
        copied = true;
      });
    }
    (copied ? added : missed).push_back(entry);
  }
  // Deselected after the copying loop, which reads the selection, so that a second click on Add
  // does not repeat the copies.
  for (int k = 0; k < List3.ListCount(); ++k) {
    if (List3.Selected(k)) List3.SetSelected(k, false);
  }
  // The lists show the library as it is now.
  List1.Clear();
  List1.AddItem("Empty");
  List2.Clear();
  FillLists();
  auto joined = [](const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
    return text;
  };
  std::string text;
  // Both lists are empty only when nothing was selected. Otherwise two copied files A and B read
  // "2 typical analyses were added to the default waters: A, B.", and failures follow on a line of
  // their own.
  if (added.empty() && missed.empty()) {
    text = "Select the typical analyses to add first.";
  } else {
    if (!added.empty()) {
      text = (added.size() == 1 ? "1 typical analysis was" : std::to_string(added.size()) + " typical analyses were") +
             std::string(" added to the default waters: ") + joined(added) + ".";
    }
    if (!missed.empty()) {
      text += (text.empty() ? "" : "\n") + std::string("Could not be added (the file cannot be read): ") +
              joined(missed) + ".";
    }
  }
  TheUi().MsgBox(text, ui::mb::OKOnly | (missed.empty() ? ui::mb::Information : ui::mb::Exclamation));
}

void Frm_DefWaTerList::HeadInProgramUnits() {
  // Works one way: in metric units it returns without restoring captions that were changed
  // earlier.
  if (core::IsSet(state_.UnitSystem.Metric)) return;
  for (int k : {0, 1, 2, 3, 4}) Label3(k).SetCaption("ppm");
  Label1(18).SetCaption("Organics as TOC");
  Label1(22).SetCaption("Cost per 1,000 gals");
}

}  // namespace plz::water
