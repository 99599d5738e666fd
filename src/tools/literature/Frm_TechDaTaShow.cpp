/*
 * Shows the PDF files of one folder in a list and opens or deletes the chosen one. Form_Load picks
 * the mode and the folder, ListPdfFiles fills the list, and Combo1_Click puts the file of the
 * chosen entry into OLE1, from which a double click opens it. Dirlist's path is the shared state:
 * listing, EntryFile and the search all read it, so an entry only makes sense while that path is
 * the one it was listed from. ShowEmpty and ShowList switch the window between its two looks.
 */
#include "tools/literature/Frm_TechDaTaShow.h"

#include <system_error>

#include "core/DesignState.h"
#include "core/Files.h"
#include "core/Msg.h"
#include "core/Text.h"
#include "shell/Folders.h"
#include "shell/FormNames.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Printer.h"
#include "ui/Ui.h"

namespace plz::tools {
namespace fs = std::filesystem;

namespace {

constexpr const char* kLogoFile = "plenzoZovova.bmp";
constexpr const char* kEmpty = "Empty";
constexpr const char* kExtension = ".pdf";

// More than four characters means there is a name before the extension: "a.pdf" passes, ".pdf"
// does not. ListPdfFiles relies on this when it cuts off the last four characters. Names with a
// leading dot are left out as well.
bool IsPdfName(const std::string& name) {
  return name.size() > 4 && name[0] != '.' && core::MatchesPattern(name, "*.pdf");
}

}  // namespace

// Lays out the window with the literature texts and connects the events. Form_Load replaces the
// texts for the other mode, so a caption changed here may need its counterpart changed there.
Frm_TechDaTaShow::Frm_TechDaTaShow(ui::Ui& ui, const shell::WindowContext& context)
    : Form(ui, shell::form::Frm_TechDaTaShow), context_(context) {
  SetCaption("TARVON technical literature available through PLENZO");
  SetBorderStyle(3);
  SetClientSize(9660, 6720);
  PicPlenzo.Move(120, 120, 1800, 750);
  PicPlenzo.SetBorderStyle(0);
  Picture1.Move(2040, 120, 3000, 750);
  Picture1.SetBorderStyle(0);
  // Same place and size as Picture1; Form_Load shows it in the PDF mode.
  Picture3.Move(2040, 120, 3000, 750);
  Picture3.SetBorderStyle(0);
  Picture3.SetVisible(false);

  Label1.SetCaption("1 - Select the TARVON literature out of the list herebelow.");
  Label1.Move(120, 1000, 4920, 255);
  Combo1.Move(120, 1300, 4920, 315);
  Label9.SetCaption(kEmpty);
  Label9.SetBorderStyle(1);
  // Label9 covers exactly the place of Combo1, so that ShowEmpty and ShowList can swap the two
  // without moving anything.
  Label9.Move(120, 1300, 4920, 315);
  Label9.SetVisible(false);
  OLE1.Move(120, 1740, 4920, 3450);
  Picture2.Move(120, 1740, 4920, 3450);
  Picture2.SetVisible(false);
  Label2(0).SetCaption("2 - Double click or right click this icon to display the selected piece of literature.");
  Label2(0).Move(120, 5280, 4920, 420);
  Label2(0).SetWordWrap(true);
  Label2(1).SetCaption("3 - Use the print facility of your PDF viewer to print the file.");
  Label2(1).Move(120, 5730, 4920, 255);
  Label2(2).SetCaption("");
  Label2(2).Move(120, 6000, 4920, 255);
  Label2(2).SetFontSize(7);

  Frame1.Move(5220, 120, 4320, 5880);
  // These controls are placed inside Frame1, and their positions below count from its corner: 120
  // + 4080 = 4200 stays within its width of 4320.
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&Drvlist, &Dirlist, &CmdSearch, &Label10, &Label4(0), &Label4(1), &Label3}) {
    c->SetContainer(&Frame1);
  }
  Drvlist.Move(120, 300, 4080, 315);
  Dirlist.Move(120, 700, 4080, 2100);
  CmdSearch.SetCaption("&Search");
  CmdSearch.Move(120, 2900, 1300, 420);
  Label10.SetCaption("Notice");
  Label10.SetFontBold(true);
  Label10.Move(120, 3450, 4080, 255);
  Label4(0).SetCaption(
      "If you have not yet downloaded any literature from our website, close this box and click Tools/ Tarvon "
      "literature download on the menu bar.");
  Label4(0).Move(120, 3750, 4080, 650);
  Label4(1).SetCaption(
      "If you have already downloaded some literature, locate the folder containing the literature files and click "
      "\"Search\"");
  Label4(1).Move(120, 4450, 4080, 650);
  Label3.Move(120, 5150, 4080, 650);
  for (ui::Label* l : {&Label4(0), &Label4(1), &Label3}) l->SetWordWrap(true);

  CmdDel.SetCaption("&Delete");
  CmdDel.Move(120, 6270, 1300, 420);  // under the note line
  CmdDel.SetVisible(false);
  CmdClose.SetCaption("&Close");
  // The right edge, 8240 + 1300 = 9540, lines up with that of Frame1, 5220 + 4320.
  CmdClose.Move(8240, 6270, 1300, 420);

  On().Load = [this] { Form_Load(); };
  Combo1.On().Click = [this](int) { Combo1_Click(); };
  CmdSearch.On().Click = [this](int) { CmdSearch_Click(); };
  CmdDel.On().Click = [this](int) { CmdDel_Click(); };
  CmdClose.On().Click = [this](int) { Unload(); };
  Dirlist.On().Change = [this](int) { Dirlist_Change(); };
  Drvlist.On().Change = [this](int) { Drvlist_Change(); };
  Drvlist.On().LostFocus = [this](int) { Drvlist_LostFocus(); };
  OLE1.On().DblClick = [this](int) { OLE1_DblClick(); };
  PicPlenzo.On().Click = [this](int) { context_.Services.ShowAbout(); };
}

void Frm_TechDaTaShow::Form_Load() {
  const fs::path start = context_.State.RunState.StartFolder;
  context_.Services.CenterOnMainForm(*this);
  // The error_code form of the check reports a missing or unreadable file as false instead of
  // throwing; the window then opens without the logo.
  std::error_code ec;
  if (fs::is_regular_file(start / kLogoFile, ec)) PicPlenzo.SetPicture((start / kLogoFile).string());
  // Read once here. A change of BusyMode while the window is open does not switch its mode.
  const bool literature = context_.State.RunState.BusyMode == 2;
  if (!literature) {
    SetCaption("Plenzo electronic file retrieval (pdf format)");
    Label1.SetCaption("1 - Select the file out of the list herebelow");
    Label2(0).SetCaption("2 - Double click or right click this icon to open the selected file");
    Label4(0).SetCaption("Locate the folder containing the files and click Search.");
    Label4(1).SetVisible(false);
    Picture3.SetVisible(true);
    CmdDel.SetVisible(true);
  }
  // The notice names the folder the program lists, as this system spells it.
  const fs::path folder = shell::FindNoCase(start, literature ? shell::kLiteratureFolderName : shell::kPdfFolderName);
  if (literature) {
    Label3.SetCaption("\"Empty\" in the box below means that no literature was downloaded into the folder \"" +
                      folder.string() + "\".");
  } else {
    Label3.SetCaption(
        "If 'Empty' is indicated in the box below, it means that you have not saved any file in pdf "
        "format into the folder \"" +
        folder.string() + "\".");
  }
  // A folder that cannot be opened is treated like one without files: the list is cleared and the
  // test below shows the empty state.
  try {
    Dirlist.SetPath(folder.string());
    ListPdfFiles();
  } catch (const std::exception&) {
    Combo1.Clear();
  }
  if (Combo1.ListCount() == 0) {
    ShowEmpty();
    return;
  }
  Combo1.SetListIndex(0);
  MoveStartFolderPdfs();
}

// Rebuilds the list from the current folder but selects nothing and does not switch the look of
// the window; callers test ListCount and do both.
void Frm_TechDaTaShow::ListPdfFiles() {
  Combo1.Clear();
  // ListFiles reads one folder, so the list is as long as the folder is.
  for (const std::string& name : core::ListFiles(Dirlist.Path(), "*.pdf")) {
    // The entry "Resin A" stands for "Resin A.pdf"; EntryFile puts the extension back.
    if (IsPdfName(name)) Combo1.AddItem(name.substr(0, name.size() - 4));
  }
}

fs::path Frm_TechDaTaShow::EntryFile(const std::string& entry) const {
  const std::string stem = core::TrimText(entry);
  const std::string name = stem + kExtension;
  // Tested on the stem as well, because an empty entry would otherwise become the file name
  // ".pdf".
  if (stem.empty() || !core::IsSafeFileName(name)) return {};
  return fs::path(Dirlist.Path()) / name;
}

void Frm_TechDaTaShow::MoveStartFolderPdfs() {
  const fs::path start = context_.State.RunState.StartFolder;
  const fs::path target = shell::FindNoCase(start, shell::kPdfFolderName);
  std::error_code ec;
  // The target folder is not created here. Without it the files stay where they are.
  if (!fs::is_directory(target, ec)) return;
  for (const std::string& name : core::ListFiles(start, "*.pdf")) {
    if (!IsPdfName(name)) continue;
    // A file of the same name in the PDF folder is kept: the moved one takes a free name.
    const fs::path to = ui::FreePdfName(target, fs::path(name).stem().string());
    // If the proposed name is taken after all, the file stays in the start folder and nothing is
    // overwritten.
    if (fs::exists(to, ec)) continue;
    fs::copy_file(start / name, to, ec);
    // The source is removed only after a copy without error, so a failed copy leaves the original
    // in place.
    if (!ec) fs::remove(start / name, ec);
  }
}

void Frm_TechDaTaShow::Combo1_Click() {
  // A refused entry gives an empty path, and OLE1_DblClick does nothing for an empty source.
  const fs::path file = EntryFile(Combo1.Text());
  OLE1.SetSourceDoc(file.string());
}

void Frm_TechDaTaShow::ShowEmpty() {
  Picture2.SetVisible(true);
  Combo1.SetVisible(false);
  Label9.SetVisible(true);
  // The source is cleared as well as disabled, so the container does not hold on to a file that
  // was listed before.
  OLE1.SetSourceDoc("");
  OLE1.SetEnabled(false);
}

// Undoes the visibility and enabling set by ShowEmpty, but not the source document, which has to
// be set separately.
void Frm_TechDaTaShow::ShowList() {
  Picture2.SetVisible(false);
  OLE1.SetEnabled(true);
  Combo1.SetVisible(true);
  Label9.SetVisible(false);
}

// Gives the highlighted subfolder, or the open folder itself when no row is highlighted.
std::string Frm_TechDaTaShow::Highlighted() const {
  const int at = Dirlist.ListIndex();
  if (at < 0) return Dirlist.Path();
  return (fs::path(Dirlist.Path()) / Dirlist.List(at)).string();
}

void Frm_TechDaTaShow::CmdSearch_Click() {
  const std::string text = Combo1.Text();
  // A search runs only while no file is chosen. Dirlist_Change empties the text, so moving to
  // another folder makes Search work again.
  if (!text.empty() && text != kEmpty) return;
  try {
    Dirlist.SetPath(Highlighted());
  } catch (const std::exception&) {
    return;
  }
  ListPdfFiles();
  if (Combo1.ListCount() > 0) {
    Combo1.SetListIndex(0);
    ShowList();
    return;
  }
  Combo1.SetText(kEmpty);
  Picture2.SetVisible(true);
  OLE1.SetSourceDoc("");
  OLE1.SetEnabled(false);
}

// The entries belong to the folder that was just left; EntryFile would combine them with the new
// path.
void Frm_TechDaTaShow::Dirlist_Change() {
  Combo1.Clear();
  Combo1.SetText("");
}

void Frm_TechDaTaShow::Drvlist_Change() {
  try {
    Dirlist.SetPath(Drvlist.Drive());
  } catch (const std::exception&) {
    // When the drive cannot be opened, the drive box goes back to the root of the folder still
    // shown, so the two boxes agree.
    Drvlist.SetDrive(fs::path(Dirlist.Path()).root_path().string());
  }
}

void Frm_TechDaTaShow::Drvlist_LostFocus() {
  try {
    Dirlist.SetPath(Highlighted());
  } catch (const std::exception&) {
    // The folder list keeps its folder.
  }
}

void Frm_TechDaTaShow::CmdDel_Click() {
  const fs::path file = EntryFile(Combo1.Text());
  std::error_code ec;
  // The file may have disappeared since the list was filled, so it is checked again before the
  // question.
  if (file.empty() || !fs::is_regular_file(file, ec)) {
    context_.Messages.TheMessage().Number = core::Msg::FileNotFound;
    context_.Messages.ShowMessage();
    return;
  }
  // The desktop trash asks nothing: the program asks first.
  const int answer = TheUi().MsgBox("Move the file\n" + file.filename().string() + "\nto the trash?",
                                    ui::mb::YesNo | ui::mb::Question | ui::mb::DefaultButton2);
  if (answer != ui::mb::Yes) return;
  if (!TheUi().MoveToTrash(file)) {
    TheUi().MsgBox("The file could not be moved to the trash.", ui::mb::OKOnly | ui::mb::Exclamation);
  }
  // The list is read again after a failed move too, so it shows what the folder really holds.
  ListPdfFiles();
  if (Combo1.ListCount() > 0) {
    Combo1.SetListIndex(0);
  } else {
    ShowEmpty();
  }
}

// Works on the document held by the container, not on the text of the list.
void Frm_TechDaTaShow::OLE1_DblClick() {
  const fs::path file = OLE1.SourceDoc();
  std::error_code ec;
  // Stops silently when the container is empty, when ShowEmpty has disabled it, or when the file
  // no longer exists.
  if (file.empty() || !OLE1.Enabled() || !fs::is_regular_file(file, ec)) return;
  // The desktop's program for the file opens it; the program does not wait for it.
  const ui::OpenResult r = TheUi().OpenWrittenFile(file);
  if (!r.Opened) {
    TheUi().MsgBox("No program of the desktop opened " + file.filename().string() + ":\n" + r.Error,
                   ui::mb::OKOnly | ui::mb::Exclamation);
  }
}

}  // namespace plz::tools
