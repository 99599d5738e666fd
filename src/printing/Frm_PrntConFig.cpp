/*
 * Runs the print setup window, whose controls are themselves the store of the current print
 * choices. Loading fills the lists and then lays the setup file over them; OK reconciles font and
 * language, saves if asked and updates the PDF writer state, while Cancel puts back a snapshot
 * taken before the window was shown. The start-up pass can be put off: the two warn flags are then
 * written at once, and the rest is applied when the settings are first read or the window is
 * shown. The member quiet_ mutes the list, logo and disclaimer handlers while code changes the
 * controls.
 */
#include "printing/Frm_PrntConFig.h"

#include <algorithm>
#include <cmath>

#include "core/Codes.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "printing/PrintLanguageFile.h"
#include "printing/PrintSetupFile.h"
#include "shell/Folders.h"
#include "shell/FormNames.h"
#include "shell/MenuNames.h"
#include "ui/Printer.h"
#include "ui/Ui.h"

namespace plz::printing {

namespace {

constexpr const char* kOtherFonts = "Other fonts";
constexpr const char* kOtherLogo = "Other";
constexpr const char* kFallbackLogo = "Logo01.bmp";
constexpr const char* kProgramLogo = "plenzoZovova.bmp";
constexpr const char* kSetUpMode = "SetUp";
constexpr const char* kMailMode = "SMAIL";
constexpr const char* kModifyReferences = "Modify Designer References";
// The fonts "Other fonts" offers, when the printer has them.
constexpr std::array<const char*, 11> kOtherFontNames = {
    "Calisto MT", "Book Antiqua", "Times New Roman", "MS Serif",           "MS Sans Serif",    "News Gothic MT",
    "Courier",    "Arial CE",     "Arial Cyr",       "Century Schoolbook", "Bookman Old Style"};
constexpr std::array<const char*, 9> kReferenceCaptions = {
    "Prepared by *", "Title",   "Company *",
    "E-mail",        "Phone",   "Fax",
    "Mobile phone",  "Country", "Call this number if bad transmission"};

// Only the text is converted to upper case, so the tail must be given in upper case: "Arial Cyr"
// matches "CYR", but a tail of "Cyr" would match nothing.
bool EndsWithNoCase(const std::string& text, const std::string& tail) {
  if (text.size() < tail.size()) return false;
  return core::UpperText(text.substr(text.size() - tail.size())) == tail;
}

bool MatchesPdf(const std::string& name) {
  return core::UpperText(core::TrimText(name)).find("PDF") != std::string::npos;
}

}  // namespace

Frm_PrntConFig::Frm_PrntConFig(ui::Ui& ui, const shell::WindowContext& context, PrintSetupHooks& hooks)
    : Form(ui, shell::form::Frm_PrntConFig),
      state_(context.State),
      stores_(context.Stores),
      messages_(context.Messages),
      services_(context.Services),
      hooks_(hooks) {
  // Comes before the handlers are attached, so the starting selections made in it do not run any
  // of the handlers below.
  Layout();
  On().Load = [this] { FormLoad(); };
  On().Activate = [this] { FormActivate(); };
  // The hidden label LblForce is a one-shot flag: ApplyAtStartUp sets it to "ok", the next unload
  // request runs Ok(), and the caption then changes so that later requests do not repeat it.
  On().QueryUnload = [this](bool& cancel, int) {
    if (LblForce.Caption() == "ok") {
      Ok();
      LblForce.SetCaption("Nothing");
    }
    // Outside program shutdown the unload is refused, so the window stays loaded and its controls
    // keep the choices that Settings() reads.
    if (!core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };
  List1.On().Click = [this](int) { PrinterSelected(); };
  List2.On().Click = [this](int) { FontSelected(); };
  List3.On().Click = [this](int) { LanguageSelected(); };
  Combo4.On().Click = [this](int) { LogoSelected(); };
  Check5.On().Click = [this](int) { DisclaimerChecked(); };
  CmdOkDisclaimer.On().Click = [this](int) {
    FraDisclaimer.SetVisible(false);
    FraOptions.SetVisible(true);
    PicPlenzo.SetVisible(true);
  };
  // Clears the option but not the four text lines, which stay as typed if the box is ticked again.
  CmdNoDisclaimer.On().Click = [this](int) {
    FraDisclaimer.SetVisible(false);
    FraOptions.SetVisible(true);
    Check5.SetValue(0);
  };
  CmdInputRef.On().Click = [this](int) { OpenDesigner(); };
  CmdOkDesigner.On().Click = [this](int) { AcceptDesigner(); };
  CmdCancelDesigner.On().Click = [this](int) { FoldDesigner(); };
  CmdCopiesUp.On().Click = [this](int) { CopiesUp(); };
  CmdCopiesDown.On().Click = [this](int) { CopiesDown(); };
  PicPlenzo.On().Click = [this](int) { services_.ShowAbout(); };
  CmdOk.On().Click = [this](int) { Ok(); };
  CmdCancel.On().Click = [this](int) { Cancel(); };
}

void Frm_PrntConFig::Layout() {
  SetCaption("Custom print setup");
  SetBorderStyle(3);
  SetClientSize(9600, 7200);
  auto label = [](ui::Label& l, int x, int y, int w, const std::string& caption) {
    l.Move(x, y, w, 255);
    l.SetCaption(caption);
  };
  // Left column: printer, font, language, paper, copies.
  label(LblPrinter, 120, 120, 4200, "Printer selection");
  List1.Move(120, 375, 4200, 1230);
  label(LblFont, 120, 1740, 2040, "Font selection");
  List2.Move(120, 1995, 2040, 1230);
  // Sorting keeps "Arial" ahead of "Arial CE", "Arial Cyr" and the other names, so index 0, used
  // as the fallback throughout, still means Arial after the list has been expanded.
  List2.SetSorted(true);
  List2.AddItem("Arial");
  List2.AddItem(kOtherFonts);
  List2.SetListIndex(0);
  label(LblLanguage, 2280, 1740, 2040, "Printing language");
  List3.Move(2280, 1995, 2040, 1230);
  List3.SetSorted(true);
  FraPaper.Move(120, 3360, 4200, 660);
  FraPaper.SetCaption("Paper");
  Option1(0).SetContainer(&FraPaper);
  Option1(0).Move(180, 270, 1900, 300);
  Option1(0).SetCaption("A4 (210x297)");
  Option1(1).SetContainer(&FraPaper);
  Option1(1).Move(2160, 270, 1900, 300);
  Option1(1).SetCaption("8.5x11 inches");
  label(LblCopies, 120, 4200, 1620, "Number of copies");
  Label4.Move(1800, 4170, 480, 300);
  Label4.SetCaption("1");
  Label4.SetAlignment(2);
  Label4.SetBorderStyle(1);
  CmdCopiesDown.Move(2400, 4140, 360, 345);
  CmdCopiesDown.SetCaption("-");
  CmdCopiesUp.Move(2820, 4140, 360, 345);
  CmdCopiesUp.SetCaption("+");
  PicPlenzo.Move(120, 4800, 3600, 1080);
  PicPlenzo.SetBorderStyle(0);
  CmdOk.Move(120, 6600, 1500, 420);
  CmdOk.SetCaption("&OK");
  CmdOk.SetDefault(true);
  CmdCancel.Move(1800, 6600, 1500, 420);
  CmdCancel.SetCaption("&Cancel ");
  LblStep.Move(3480, 6660, 900, 255);
  // Hidden state, not display: Ok() compares this caption with kMailMode to decide whether the
  // mail dialog follows.
  LblStep.SetCaption(kSetUpMode);
  LblStep.SetVisible(false);
  LblForce.Move(3480, 6900, 900, 255);
  LblForce.SetCaption("Wait");
  LblForce.SetVisible(false);

  // Right column: options (or the disclaimer in their place), designer references, logo.
  FraOptions.Move(4560, 120, 4920, 2220);
  FraOptions.SetCaption("Options");
  // Rows are 315 apart, so the third box, Check7, sits at 270 + 2 * 315 = 900.
  const std::array<std::pair<ui::CheckBox*, const char*>, 6> checks = {{
      {&Check3, "Print Warning message report"},
      {&Check4, "Print Design Layout"},
      {&Check7, "Print estimated outlet water quality"},
      {&Check8, "Print estimated waste water composition"},
      {&Check5, "Add disclaimer on printout"},
      {&Check1, "&Save configuration at exit"},
  }};
  for (std::size_t i = 0; i < checks.size(); ++i) {
    checks[i].first->SetContainer(&FraOptions);
    checks[i].first->Move(180, 270 + static_cast<int>(i) * 315, 4620, 285);
    checks[i].first->SetCaption(checks[i].second);
  }
  Check3.SetValue(1);
  Check4.SetValue(1);
  Check7.SetValue(kOutletQualityDesigned);
  Check8.SetValue(kWasteCompositionDesigned);

  FraDisclaimer.Move(4560, 120, 4920, 3000);
  FraDisclaimer.SetCaption("Disclaimer");
  FraDisclaimer.SetVisible(false);
  Label2.SetContainer(&FraDisclaimer);
  Label2.Move(120, 240, 4680, 660);
  Label2.SetWordWrap(true);
  Label2.SetCaption(
      "Type your disclaimer herebelow; do not exceed the line length. Remind to check the \"Save configuration at "
      "exit\" box before closing.");
  for (int i = 0; i < 4; ++i) {
    Text2(i).SetContainer(&FraDisclaimer);
    Text2(i).Move(120, 960 + i * 390, 4680, 330);
    Text2(i).SetMaxLength(170);
  }
  CmdOkDisclaimer.SetContainer(&FraDisclaimer);
  CmdOkDisclaimer.Move(1080, 2520, 1080, 360);
  CmdOkDisclaimer.SetCaption("OK");
  CmdNoDisclaimer.SetContainer(&FraDisclaimer);
  CmdNoDisclaimer.Move(2280, 2520, 1080, 360);
  CmdNoDisclaimer.SetCaption("Cancel");

  // The logo frame begins at 3300, only 840 below this one. Opened out, the designer's buttons
  // reach 2460 + 4020 + 360 = 6840, which is why OpenDesigner hides the logo frame first.
  FraDesigner.Move(4560, 2460, 4920, kDesignerFolded);
  FraDesigner.SetCaption("Designer");
  CmdInputRef.SetContainer(&FraDesigner);
  CmdInputRef.Move(120, 240, 4680, 360);
  CmdInputRef.SetCaption("Input Designer references");
  // The last row, i = 8, puts its box at 705 + 8 * 360 = 3585, ending at 3900, just above the note
  // in LblID(9) at 3975.
  for (int i = 0; i < 9; ++i) {
    LblID(i).SetContainer(&FraDesigner);
    LblID(i).Move(120, 735 + i * 360, 2700, 255);
    LblID(i).SetCaption(kReferenceCaptions[static_cast<std::size_t>(i)]);
    TxtID(i).SetContainer(&FraDesigner);
    TxtID(i).Move(2880, 705 + i * 360, 1920, 315);
    TxtID(i).SetMaxLength(40);
  }
  LblID(9).SetContainer(&FraDesigner);
  LblID(9).Move(120, 3975, 4680, 255);
  LblID(9).SetCaption(" * You must fill in this cell");
  LblID(9).SetForeColor(ui::Rgb(192, 0, 0));
  LblID(9).SetVisible(false);
  CmdOkDesigner.SetContainer(&FraDesigner);
  CmdOkDesigner.Move(1080, 4020, 1080, 360);
  CmdOkDesigner.SetCaption("OK");
  CmdCancelDesigner.SetContainer(&FraDesigner);
  CmdCancelDesigner.Move(2280, 4020, 1080, 360);
  CmdCancelDesigner.SetCaption("Cancel ");

  FraLogo.Move(4560, 3300, 4920, 3720);
  FraLogo.SetCaption("Logo");
  LblLogo.SetContainer(&FraLogo);
  LblLogo.Move(120, 270, 4680, 255);
  LblLogo.SetCaption("Select the logo to be displayed on printout");
  Combo4.SetContainer(&FraLogo);
  Combo4.Move(120, 570, 4680, 315);
  Combo4.SetStyle(2);
  // "Other" has to stay the last entry, because SelectLogo inserts a custom logo at the position
  // just before the end.
  for (const char* logo : {"Logo00.bmp", "Logo01.bmp", "Logo02.bmp", kOtherLogo}) Combo4.AddItem(logo);
  Combo4.SetListIndex(0);
  Image1.SetContainer(&FraLogo);
  Image1.Move(120, 1020, 4680, 2580);
  Image1.SetStretch(false);
}

// ---- reading the settings

std::string Frm_PrntConFig::Selected(const ui::ListBox& list) const {
  // The index is negative when nothing is selected; the caller then gets an empty string.
  const int i = list.ListIndex();
  return i >= 0 ? list.List(i) : std::string();
}

// Take and Restore both index the snapshot by this order, so a box added here also needs room in
// Snapshot::Checks. The cast lets the const Take share the list with Restore, which writes through
// it.
std::array<ui::CheckBox*, 6> Frm_PrntConFig::Checks() const {
  auto* self = const_cast<Frm_PrntConFig*>(this);
  return {&self->Check3, &self->Check4, &self->Check7, &self->Check8, &self->Check5, &self->Check1};
}

// Although const, this can load the window and change its controls: a start-up pass that was put
// off has to run first, or the values read would be those from before the setup file was applied.
PrintSettings Frm_PrntConFig::Settings() const {
  const_cast<Frm_PrntConFig*>(this)->ApplyDueStartUp();
  PrintSettings s;
  s.Printer = core::TrimText(Selected(List1));
  s.Font = core::TrimText(Selected(List2));
  s.Language = core::TrimText(Selected(List3));
  s.Logo = core::TrimText(Combo4.Text());
  s.LogoPicture = LogoFile(s.Logo);
  s.Paper = Option1(1).Value() ? 1 : 0;
  s.Copies = static_cast<int>(std::lround(LeadingValue(Label4.Caption())));
  s.WarningReport = Check3.Value() == 1;
  s.DesignLayout = Check4.Value() == 1;
  s.OutletQuality = Check7.Value() == 1;
  s.WasteComposition = Check8.Value() == 1;
  s.AddDisclaimer = Check5.Value() == 1;
  s.SaveAtExit = Check1.Value() == 1;
  for (int i = 0; i < 9; ++i) s.DesignerReference[static_cast<std::size_t>(i)] = TxtID(i).Text();
  for (int i = 0; i < 4; ++i) s.Disclaimer[static_cast<std::size_t>(i)] = Text2(i).Text();
  return s;
}

std::filesystem::path Frm_PrntConFig::StartFolder() const { return state_.RunState.StartFolder; }

std::string Frm_PrntConFig::StoredDesigner() const {
  const auto read = ReadPrintSetupFile(StartFolder() / kPrintSetupFileName);
  if (!read || read->Lines.empty()) return "";
  return core::TrimText(FitLabel(read->Lines[0], 30));
}

std::string Frm_PrntConFig::Designer() const {
  // A loaded window may hold edits that are not saved yet, so the box wins over the file. When it
  // is not loaded, the file is read directly to avoid loading the window just for a name.
  if (Loaded()) return core::TrimText(TxtID(0).Text());
  // What loading would put there: the first reference of a file that applies.
  const auto read = ReadPrintSetupFile(StartFolder() / kPrintSetupFileName);
  constexpr std::size_t kFirstReference = 13;
  if (!read || !read->Applies || read->Lines.size() < kFirstReference) return "";
  return core::TrimText(read->Lines[kFirstReference - 1]);
}

void Frm_PrntConFig::Message(int number) {
  messages_.TheMessage().Number = number;
  messages_.ShowMessage();
}

// ---- loading and activation

void Frm_PrntConFig::FormLoad() {
  CenterForm();
  core::SkipOnFailure(Skips(), [&] { PicPlenzo.SetPicture((StartFolder() / kProgramLogo).string()); });
  ui::Printer& printer = TheUi().ThePrinter();
  // A failure anywhere in this block reports that the printer is not ready and ends the load, so
  // the setup file is not applied to half-filled lists.
  const bool listed = core::EndOnFailure(
      [&] {
        // Must come before the loop below, which finds the row to select by comparing with the
        // current DeviceName().
        printer.SelectDefaultPrinter();
        for (const std::string& name : printer.Printers()) List1.AddItem(name);
        for (int i = 0; i < List1.ListCount(); ++i) {
          if (List1.List(i) == printer.DeviceName()) List1.SetListIndex(i);
        }
        FollowUnitSystem();
        ListPrintLanguages();
        if (Check1.Value() == 0) {
          for (int i = List3.ListCount() - 1; i >= 0; --i) {
            if (List3.List(i) == "English") List3.SetListIndex(i);
          }
        }
        // Going from the end, a removal shifts only rows already checked. The list is sorted, so
        // the new row's position is taken from NewIndex() to carry the selection over.
        for (int i = List3.ListCount() - 1; i >= 0; --i) {
          if (List3.List(i) == "GERMAN") {
            const bool selected = List3.ListIndex() == i;
            List3.RemoveItem(i);
            List3.AddItem("German");
            if (selected) List3.SetListIndex(List3.NewIndex());
          }
        }
        List2.SetListIndex(0);
      },
      [&](const std::string&) { Message(core::Msg::PrinterNotReady); });
  if (!listed) return;
  ApplySetupFile();
}

void Frm_PrntConFig::CenterForm() {
  const ui::Rect screen = TheUi().ScreenWorkArea();
  // With a work area 20000 wide and a window 9600 wide, the left edge is 10000 - 4800 - 40 = 5160.
  // FormActivate later centers the window on the main form instead.
  Move(screen.Width / 2 - Width() / 2 - 40, screen.Height / 2 - Height() / 2 - 400);
}

void Frm_PrntConFig::FormActivate() {
  state_.RunState.ActiveForm = Name();
  services_.CenterOnMainForm(*this);
  LockPlatingOptions();
  core::SkipOnFailure(Skips(), [&] { FollowUnitSystem(); });
}

// Keeps the option button and the printer's paper size in step. Runs during loading, before the
// file's own paper choice is applied, and again on each activation.
void Frm_PrntConFig::FollowUnitSystem() {
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  Option1(metric ? 0 : 1).SetValue(true);
  TheUi().ThePrinter().SetPaperSize(metric ? ui::paper::A4 : ui::paper::Letter);
}

void Frm_PrntConFig::LockPlatingOptions() {
  const auto process = state_.RunState.ProcessCode;
  if (process != core::process::PlatingRinse && process != core::process::PlatingRinse2) return;
  for (ui::CheckBox* check : {&Check8, &Check7}) {
    check->SetValue(0);
    check->SetEnabled(false);
  }
}

void Frm_PrntConFig::ListPrintLanguages() {
  for (const std::string& language : printing::ListPrintLanguages(StartFolder())) List3.AddItem(language);
}

void Frm_PrntConFig::ApplySetupFile() {
  const auto read = ReadPrintSetupFile(StartFolder() / kPrintSetupFileName);
  if (!read) return;  // the designed values stay; the preview and the plating lock wait for activation
  const auto& lines = read->Lines;
  auto line = [&](int k) { return core::TrimText(lines[static_cast<std::size_t>(k - 1)]); };
  auto has = [&](int k) { return static_cast<std::size_t>(k) <= lines.size(); };
  if (has(1) && !line(1).empty()) CmdInputRef.SetCaption(kModifyReferences);
  if (has(2) && read->Applies) {
    Check1.SetValue(1);
    // Line 3, the printer, is not applied: the default printer stays selected.
    if (has(4)) SelectEntry(List2, line(4));
    if (has(5)) SelectEntry(List3, line(5));
    if (has(6)) {
      // Muted because LogoSelected could show a message or ask for a file name while loading. The
      // picture is loaded by LoadPreview below.
      quiet_ = true;
      SelectLogo(line(6));
      quiet_ = false;
    }
    if (has(7)) {
      // SaveConfPrt writes this line as " 0" or " 1". Another number, such as 2, leaves the paper
      // chosen by the unit system.
      const int paper = static_cast<int>(LeadingValue(lines[6]));
      if (paper == 0 || paper == 1) Option1(paper).SetValue(true);
    }
    const std::array<std::pair<int, ui::CheckBox*>, 4> flags = {
        {{8, &Check3}, {9, &Check4}, {11, &Check7}, {12, &Check8}}};
    for (const auto& [k, check] : flags) {
      if (!has(k)) break;
      check->SetValue(LeadingValue(lines[static_cast<std::size_t>(k - 1)]) != 0 ? 1 : 0);
    }
    for (int i = 0; i < 9 && has(13 + i); ++i) TxtID(i).SetText(line(13 + i));
    for (int i = 0; i < 4 && has(22 + i); ++i) Text2(i).SetText(line(22 + i));
  }
  LoadPreview();
  LockPlatingOptions();
}

// Fails silently, unlike LogoSelected: with no usable file the picture is left as it was, so a
// caller that wants an empty preview must clear it first, as Restore does.
void Frm_PrntConFig::LoadPreview() {
  const auto file = LogoFile(core::TrimText(Combo4.Text()));
  if (file.empty()) return;
  core::SkipOnFailure(Skips(), [&] { Image1.SetPicture(file.string()); });
}

// ---- the lists

void Frm_PrntConFig::SelectEntry(ui::ListControl& list, const std::string& text, bool lastFirst) {
  if (lastFirst) {
    for (int i = list.ListCount() - 1; i >= 0; --i) {
      if (list.List(i) == text) list.SetListIndex(i);
    }
    return;
  }
  for (int i = 0; i < list.ListCount(); ++i) {
    if (list.List(i) == text) list.SetListIndex(i);
  }
}

void Frm_PrntConFig::PrinterSelected() {
  if (quiet_) return;
  const std::string name = Selected(List1);
  core::EndOnFailure([&] { TheUi().ThePrinter().SelectPrinter(name); },
                     [&](const std::string&) { Message(core::Msg::PrinterNotReady); });
}

void Frm_PrntConFig::FontSelected() {
  if (quiet_) return;
  const std::string font = Selected(List2);
  const std::string language = Selected(List3);
  if (font == kOtherFonts) {
    TheUi().SetScreenMousePointer(ui::pointer::Hourglass);
    // The entry is replaced by the real font names, so the list expands once. Cancel can undo this
    // because the snapshot holds the whole font list, not just the index.
    for (int i = List2.ListCount() - 1; i >= 0; --i) {
      if (List2.List(i) == kOtherFonts) List2.RemoveItem(i);
    }
    const auto available = TheUi().ThePrinter().Fonts();
    for (const char* name : kOtherFontNames) {
      if (std::find(available.begin(), available.end(), name) != available.end()) List2.AddItem(name);
    }
    TheUi().SetScreenMousePointer(ui::pointer::Default);
    List2.SetListIndex(0);
    return;
  }
  // A Cyrillic or Central European font is only kept with its own language: "Arial CE" chosen
  // while the language is English goes back to index 0.
  if (EndsWithNoCase(font, "CYR") && language != "Russian") List2.SetListIndex(0);
  else if (EndsWithNoCase(font, "CE") && language != "Polish") List2.SetListIndex(0);
}

void Frm_PrntConFig::LanguageSelected() {
  if (quiet_) return;
  const std::string language = Selected(List3);
  if (language == "Polish" || language == "Russian") {
    // Selecting "Other fonts" lets FontSelected bring in the printer's further fonts, among them
    // those that force() looks for below. Once the list has been expanded the entry is gone and
    // this loop finds nothing.
    for (int i = 0; i < std::min(3, List2.ListCount()); ++i) {
      if (List2.List(i) == kOtherFonts) {
        List2.SetListIndex(i);
        break;
      }
    }
  }
  // Selects the font the language depends on and locks the list, so that the pair cannot be split
  // by hand. Choosing a language without such a need unlocks it again.
  auto force = [&](const char* font) {
    for (int i = 0; i < List2.ListCount(); ++i) {
      if (List2.List(i) == font) {
        List2.SetListIndex(i);
        List2.SetEnabled(false);
        return true;
      }
    }
    return false;
  };
  if (language == "Russian") {
    if (!force("Arial Cyr")) {
      Message(core::Msg::FontNotAvailable);
      List2.SetListIndex(0);
      List3.SetListIndex(0);
      List2.SetEnabled(true);
    }
  } else if (language == "Polish") {
    if (!force("Arial CE")) {
      Message(core::Msg::FontNotAvailable);
      List3.SetListIndex(0);
    }
  } else {
    List2.SetListIndex(0);
    List2.SetEnabled(true);
  }
}

// An empty path stands for both a refused name and a file that is not there; callers test for it
// before loading a picture.
std::filesystem::path Frm_PrntConFig::LogoFile(const std::string& name) const {
  // Only a bare name of a file in the start folder: a typed "..\x" or an absolute path stays out.
  if (!core::IsSafeFileName(name)) return {};
  const auto found = core::FindFileNoCase(StartFolder(), name);
  return found ? *found : std::filesystem::path{};
}

void Frm_PrntConFig::SelectLogo(const std::string& name) {
  for (int i = 0; i < Combo4.ListCount(); ++i) {
    if (Combo4.List(i) == name) {
      Combo4.SetListIndex(i);
      return;
    }
  }
  // A custom logo saved earlier comes back into the list while its file is there.
  if (name.empty() || name == kOtherLogo || LogoFile(name).empty()) return;
  // With the four starting entries the new one goes to index 3 and "Other" moves to 4, staying
  // last.
  Combo4.AddItem(name, Combo4.ListCount() - 1);
  Combo4.SetListIndex(Combo4.NewIndex());
}

void Frm_PrntConFig::LogoSelected() {
  if (quiet_) return;
  // Cleared first so that a logo that fails to load does not leave the previous picture on show.
  Image1.SetPicture("");
  const std::string entry = core::TrimText(Combo4.Text());
  auto fallback = [&] {
    Message(core::Msg::FileNotFound);
    SelectLogo(kFallbackLogo);
  };
  if (entry != kOtherLogo) {
    const auto file = LogoFile(entry);
    if (file.empty() || !core::SkipOnFailure(Skips(), [&] { Image1.SetPicture(file.string()); })) fallback();
    return;
  }
  const std::string answer = core::TrimText(
      TheUi().InputBox("Enter the name of your personal logo file,\nwhich must be located into the Plenzo directory,\n"
                       "including the extension (e.g. MyLogo.wmf)",
                       "Plenzo - Custom Printing Parameters"));
  // No name given means the fallback logo, without the file-not-found message that a wrong name
  // brings.
  if (answer.empty()) {
    SelectLogo(kFallbackLogo);
    return;
  }
  const auto file = LogoFile(answer);
  if (file.empty() || !core::SkipOnFailure(Skips(), [&] { Image1.SetPicture(file.string()); })) {
    fallback();
    return;
  }
  // The picture is already loaded from the answer, so the handler is muted while the name is put
  // into the list and selected.
  quiet_ = true;
  SelectLogo(answer);
  quiet_ = false;
}

// ---- frames

void Frm_PrntConFig::DisclaimerChecked() {
  if (quiet_) return;
  const bool on = Check5.Value() == 1;
  FraDisclaimer.SetVisible(on);
  FraOptions.SetVisible(!on);
  PicPlenzo.SetVisible(!on);
}

void Frm_PrntConFig::OpenDesigner() {
  FraLogo.SetVisible(false);
  FraDesigner.SetHeight(kDesignerOpen);
  // OK and Cancel stay disabled until FoldDesigner runs, so the window cannot be confirmed with
  // its designer frame still open.
  CmdOk.SetEnabled(false);
  CmdCancel.SetEnabled(false);
}

void Frm_PrntConFig::AcceptDesigner() {
  // Boxes 0 and 2 are the preparer and the company. If either is blank or only spaces, the note
  // appears and the frame stays open.
  if (core::TrimText(TxtID(0).Text()).empty() || core::TrimText(TxtID(2).Text()).empty()) {
    LblID(9).SetVisible(true);
    return;
  }
  LblID(9).SetVisible(false);
  CmdInputRef.SetCaption(kModifyReferences);
  FoldDesigner();
}

// Only folds the frame: text typed before the designer's Cancel remains in the boxes, and is put
// back by Restore if the whole window is cancelled.
void Frm_PrntConFig::FoldDesigner() {
  FraDesigner.SetHeight(kDesignerFolded);
  CmdOk.SetEnabled(true);
  CmdCancel.SetEnabled(true);
  FraLogo.SetVisible(true);
}

void Frm_PrntConFig::CopiesUp() {
  const int copies = static_cast<int>(std::lround(LeadingValue(Label4.Caption())));
  Label4.SetCaption(std::to_string(std::clamp(copies + 1, 1, kMaxCopies)));
}

// The caption is the only store of the count. At 1, the step gives 0 and the clamp returns it to
// 1; CopiesUp is held at kMaxCopies in the same way.
void Frm_PrntConFig::CopiesDown() {
  const int copies = static_cast<int>(std::lround(LeadingValue(Label4.Caption())));
  Label4.SetCaption(std::to_string(std::clamp(copies - 1, 1, kMaxCopies)));
}

// ---- OK, Cancel, the file

void Frm_PrntConFig::Ok() {
  // During a put-off start-up pass the flags were already written by DeferStartUp, and writing
  // them again would overwrite changes made since.
  if (!applyingDue_) {
    stores_.WriteWarnFlag(core::StoWarn::PrintOutletQuality, Check7.Value() == 1 ? 1 : 0);
    stores_.WriteWarnFlag(core::StoWarn::PrintWasteComposition, Check8.Value() == 1 ? 1 : 0);
  }
  // Last check before saving, for pairs the handlers did not settle: a language font without its
  // language falls back to index 0, and Russian or Polish gets its own font if the list has it.
  const std::string font = core::UpperText(Selected(List2));
  const std::string language = core::UpperText(Selected(List3));
  if ((font == "ARIAL CYR" && language != "RUSSIAN") || (font == "ARIAL CE" && language != "POLISH")) {
    List2.SetListIndex(0);
  } else if (language == "RUSSIAN" && font != "ARIAL CYR") {
    SelectEntry(List2, "Arial Cyr");
  } else if (language == "POLISH" && font != "ARIAL CE") {
    SelectEntry(List2, "Arial CE");
  }
  // A setup that cannot be saved keeps the window open with what was chosen.
  if (Check1.Value() == 1 && !SaveConfPrt()) return;
  // Only the program's own writer counts as the PDF writer: a desktop queue whose name holds
  // "PDF" saves its files where the desktop says, so the writer's state and message 189 (PDF
  // files in the program's folder) would mislead there.
  const bool pdf = IsPdfWriter(Selected(List1));
  // A failure in the toolbar or menu update is skipped, so the window still closes and the choices
  // still count.
  core::SkipOnFailure(Skips(), [&] {
    services_.SetToolButtonValue(shell::toolbar::PDFWriter, pdf ? 1 : 0);
    ui::Menu& menu = services_.Menu(shell::menu::mnu_PDFWriter);
    menu.SetCaption(pdf ? "PDF Writer active" : "Activate PDF Writer");
    menu.SetChecked(pdf);
  });
  // The hint is for the engineer who confirms the window, not for the settings applied at start-up.
  if (pdf && !applyingAtStartUp_) Message(core::Msg::PdfFolderHint);
  Hide();
  if (LblStep.Caption() == kMailMode) {
    // Reset before the dialog opens, so the next OK does not open it again.
    LblStep.SetCaption(kSetUpMode);
    if (hooks_.OpenMailSendDialog) hooks_.OpenMailSendDialog();
  }
  // What was accepted becomes the state a later Cancel returns to. A failed save returns before
  // this point and leaves the earlier snapshot in force.
  shown_ = Take();
}

bool Frm_PrntConFig::IsPdfWriter(const std::string& printer) const {
  const std::string name = core::TrimText(printer);
  if (name == ui::kPdfWriterName) return true;
  // If the program's own writer is in the list, another queue with "PDF" in its name does not
  // count; if it is not listed, such a name is accepted.
  for (int i = 0; i < List1.ListCount(); ++i) {
    if (List1.List(i) == ui::kPdfWriterName) return false;
  }
  return MatchesPdf(name);
}

void Frm_PrntConFig::Cancel() {
  // What the engineer changed since the window was shown goes back, printer included.
  Restore(shown_);
  LblStep.SetCaption(kSetUpMode);
  Hide();
}

void Frm_PrntConFig::ShowSetup() {
  ApplyDueStartUp();
  Load();
  // Taken after loading and before showing, so it holds the state the engineer first sees and
  // Cancel can return to it.
  shown_ = Take();
  Show();
}

void Frm_PrntConFig::ShowMailMode() {
  ApplyDueStartUp();
  Load();
  shown_ = Take();
  LblStep.SetCaption(kMailMode);
  // Comes after the snapshot, so cancelling the mail setup also takes back this tick.
  Check1.SetValue(1);
  Show();
}

void Frm_PrntConFig::DeferStartUp() {
  startUpDue_ = true;
  // What loading and OK would write: the stored choices when the file applies (the outlet
  // quality on its line 11, the waste water on its line 12), else the designed ones; none for
  // electro-plating.
  int outlet = kOutletQualityDesigned;
  int waste = kWasteCompositionDesigned;
  const auto read = ReadPrintSetupFile(StartFolder() / kPrintSetupFileName);
  if (read && read->Applies) {
    const auto& lines = read->Lines;
    if (lines.size() >= 11) outlet = LeadingValue(lines[10]) != 0 ? 1 : 0;
    if (lines.size() >= 12) waste = LeadingValue(lines[11]) != 0 ? 1 : 0;
  }
  const auto process = state_.RunState.ProcessCode;
  if (process == core::process::PlatingRinse || process == core::process::PlatingRinse2) outlet = waste = 0;
  stores_.WriteWarnFlag(core::StoWarn::PrintOutletQuality, static_cast<std::int16_t>(outlet));
  stores_.WriteWarnFlag(core::StoWarn::PrintWasteComposition, static_cast<std::int16_t>(waste));
}

void Frm_PrntConFig::ApplyDueStartUp() {
  if (!startUpDue_) return;
  // Cleared first because the pass itself can come back here: Ok() may save, saving calls
  // Settings(), and Settings() calls this method.
  startUpDue_ = false;
  // The choices were written when it was put off; what was written since stays.
  struct Applying {
    bool& flag;
    explicit Applying(bool& f) : flag(f) { flag = true; }
    ~Applying() { flag = false; }
  } applying(applyingDue_);
  ApplyAtStartUp();
}

void Frm_PrntConFig::ApplyAtStartUp() {
  startUpDue_ = false;
  Load();
  LblForce.SetCaption("ok");
  applyingAtStartUp_ = true;
  // The unload request is what triggers Ok(), through the "ok" caption. The flag around it
  // suppresses the PDF folder hint that Ok() would otherwise show.
  Unload();
  applyingAtStartUp_ = false;
  shown_ = Take();
}

Frm_PrntConFig::Snapshot Frm_PrntConFig::Take() const {
  Snapshot s;
  s.Printer = TheUi().ThePrinter().DeviceName();
  // Both lists can grow while the window is open, fonts through "Other fonts" and logos through a
  // custom name, so the entries are kept along with the selected index.
  for (int i = 0; i < List2.ListCount(); ++i) s.Fonts.push_back(List2.List(i));
  s.Font = List2.ListIndex();
  s.FontsEnabled = List2.Enabled();
  s.Language = List3.ListIndex();
  for (int i = 0; i < Combo4.ListCount(); ++i) s.Logos.push_back(Combo4.List(i));
  s.Logo = Combo4.ListIndex();
  s.Paper = Option1(1).Value() ? 1 : 0;
  s.Copies = Label4.Caption();
  const auto checks = Checks();
  for (std::size_t i = 0; i < checks.size(); ++i) s.Checks[i] = checks[i]->Value();
  for (int i = 0; i < 9; ++i) s.References[static_cast<std::size_t>(i)] = TxtID(i).Text();
  for (int i = 0; i < 4; ++i) s.Disclaimer[static_cast<std::size_t>(i)] = Text2(i).Text();
  return s;
}

void Frm_PrntConFig::Restore(const Snapshot& s) {
  // Held through the whole refill, since a handler reacting to a half-restored font or language
  // would change the other one.
  quiet_ = true;
  List2.Clear();
  for (const std::string& font : s.Fonts) List2.AddItem(font);
  // An index of -1 also passes this test, so having no font selected is restored as well.
  if (s.Font < List2.ListCount()) List2.SetListIndex(s.Font);
  List2.SetEnabled(s.FontsEnabled);
  if (s.Language < List3.ListCount()) List3.SetListIndex(s.Language);
  Combo4.Clear();
  for (const std::string& logo : s.Logos) Combo4.AddItem(logo);
  if (s.Logo < Combo4.ListCount()) Combo4.SetListIndex(s.Logo);
  for (int i = 0; i < List1.ListCount(); ++i) {
    if (List1.List(i) == s.Printer) List1.SetListIndex(i);
  }
  // PrinterSelected is muted, so the printer itself is switched here. A printer that can no longer
  // be selected is skipped and the rest is still restored.
  core::SkipOnFailure(Skips(), [&] { TheUi().ThePrinter().SelectPrinter(s.Printer); });
  Option1(s.Paper).SetValue(true);
  Label4.SetCaption(s.Copies);
  const auto checks = Checks();
  for (std::size_t i = 0; i < checks.size(); ++i) checks[i]->SetValue(s.Checks[i]);
  for (int i = 0; i < 9; ++i) TxtID(i).SetText(s.References[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 4; ++i) Text2(i).SetText(s.Disclaimer[static_cast<std::size_t>(i)]);
  quiet_ = false;
  // DisclaimerChecked was muted too, so the frames are set here to match the restored box.
  const bool disclaimer = Check5.Value() == 1;
  FraDisclaimer.SetVisible(disclaimer);
  FraOptions.SetVisible(!disclaimer);
  PicPlenzo.SetVisible(!disclaimer);
  FoldDesigner();
  Image1.SetPicture("");
  LoadPreview();
}

bool Frm_PrntConFig::SaveConfPrt() {
  const PrintSettings s = Settings();
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  // If neither paper button is on, the unit system decides: 0 for metric, 1 otherwise.
  const int paper = Option1(0).Value() ? 0 : Option1(1).Value() ? 1 : (metric ? 0 : 1);
  std::vector<std::string> lines = {
      TxtID(0).Text(),
      "1",
      Selected(List1),
      Selected(List2),
      Selected(List3),
      core::TrimText(Combo4.Text()),
      " " + std::to_string(paper),
      s.WarningReport ? "1" : "0",
      s.DesignLayout ? "1" : "0",
      "0",
      s.OutletQuality ? "1" : "0",
      s.WasteComposition ? "1" : "0",
  };
  for (const std::string& reference : s.DesignerReference) lines.push_back(reference);
  for (const std::string& line : s.Disclaimer) lines.push_back(core::TrimText(line));
  // A file error is reported here and returned as false, on which Ok() stops before hiding the
  // window. Other exceptions pass through to the caller.
  try {
    core::SaveFileAtomically(StartFolder() / kPrintSetupFileName, FormatPrintSetupFile(lines));
  } catch (const core::FileError& e) {
    shell::ReportSaveFailure(TheUi(), std::string("The print setup \"") + kPrintSetupFileName + "\"", e.what());
    return false;
  }
  return true;
}

}  // namespace plz::printing
