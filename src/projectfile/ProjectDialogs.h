#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/DesignState.h"
#include "shell/Message.h"
#include "shell/MessageRoutine.h"
#include "shell/WindowServices.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Ui.h"

namespace plz::projectfile {

// The pattern of the project files the dialogs list: ".k0" to ".k99" and nothing else.
const std::string& ProjectFilePattern();

// What the file dialogs hand back to the commands.
struct DialogResult {
  bool Aborted = false;
  std::string NameofFiLe;
  std::string UserFileDescri;
  bool FileName_Entered = false;
};

// The open and delete dialog: lists the project files of a folder with a preview of the one
// clicked. Open mode hands back a file of a known format; delete mode moves files to the trash
// after a confirmation; folder mode sets the projects folder.
class Frm_OpenPzFiLe : public ui::Form {
 public:
  Frm_OpenPzFiLe(ui::Ui& ui, core::DesignState& state, shell::MessageRoutine& messages,
                 shell::WindowServices& services);

  // CostPick: a project to compare, picked for the cost evaluation.
  enum class Mode { Open, Delete, Folder, CostPick };
  // Shows the dialog modally in a mode; the result of the last showing.
  DialogResult Run(Mode mode);

  // The cost evaluation's call point in cost-pick mode: whether a picked file of a known format
  // can be compared (it also takes the file's water cost). Refused keeps the dialog open; NoCost
  // asks the engineer for the cost in Frame1, which TakeWaterCost receives. Unset while the cost
  // evaluation is not part of the program: every file of a known format is taken.
  enum class CostPick { Refused, Taken, NoCost };
  std::function<CostPick(const std::filesystem::path& file)> CostPickCheck;
  // The same evaluation's look at a file clicked in the list: false (after its message) when the
  // file cannot be compared.
  std::function<bool(const std::filesystem::path& file)> CostPickPreview;
  std::function<void(const std::string& cost)> TakeWaterCost;
  // The program's default feed-water cost in the selected currency ("Use Plenzo default ...").
  std::function<std::string()> DefaultWaterCost;
  // Whether the plant in place follows the picked files as one more column (at most four picks).
  std::function<bool()> ExistingColumnFollows;

  ui::DriveListBox& drvlist = Add<ui::DriveListBox>("drvlist");
  ui::DirListBox& DirList = Add<ui::DirListBox>("DirList");
  ui::FileListBox& Filelist = Add<ui::FileListBox>("Filelist");
  ui::Label& Label1 = Add<ui::Label>("Label1");
  ui::Label& Label8 = Add<ui::Label>("Label8");
  ui::Label& Label5 = Add<ui::Label>("Label5");
  ui::Label& NumFile = Add<ui::Label>("NumFile");
  ui::Label& Label3 = Add<ui::Label>("Label3");
  ui::Label& DaTe = Add<ui::Label>("DaTe");
  ui::Label& Label2 = Add<ui::Label>("Label2");
  ui::Label& DescriPtion = Add<ui::Label>("DescriPtion");
  ui::Label& LblUserFdescri = Add<ui::Label>("LblUserFdescri");
  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::CommandButton& CmdOpen = Add<ui::CommandButton>("CmdOpen");
  ui::CommandButton& CmdDel = Add<ui::CommandButton>("CmdDel");
  ui::CommandButton& CmdCancel = Add<ui::CommandButton>("CmdCancel");
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::ControlArray<ui::OptionButton>& Option1 = AddArray<ui::OptionButton>("Option1", 0, 1);
  ui::ControlArray<ui::Label>& Label13 = AddArray<ui::Label>("Label13", {0, 2});
  ui::CommandButton& CmdSavePath = Add<ui::CommandButton>("CmdSavePath");

  // Cost-pick mode: the frame with the number of files to compare, "2" when the dialog loads,
  // stepped between 1 and 5 (4 while the plant in place takes part as a column).
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::Label& Label6 = Add<ui::Label>("Label6");
  ui::CommandButton& CmdLess = Add<ui::CommandButton>("CmdLess");
  ui::CommandButton& CmdMore = Add<ui::CommandButton>("CmdMore");
  int CompareCount() const;

  // Cost-pick mode: the feed-water cost of a picked file that holds none.
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::Label& Label9 = Add<ui::Label>("Label9");
  ui::ControlArray<ui::Label>& Label10 = AddArray<ui::Label>("Label10", 0, 2);
  ui::TextBox& Text1 = Add<ui::TextBox>("Text1");
  ui::Label& Label11 = Add<ui::Label>("Label11");
  ui::CheckBox& Check1 = Add<ui::CheckBox>("Check1");
  ui::CommandButton& CmdOK = Add<ui::CommandButton>("CmdOK");
  ui::Label& Label12 = Add<ui::Label>("Label12");

  // The file picked last, as the preview tested it.
  std::filesystem::path Selected() const;

 private:
  void Preview();
  void Open();
  void Delete();
  void Cancel();
  void SavePath();
  void StepCount(int step);
  void AskWaterCost();
  void CostEntered();
  void DefaultCostClicked();

  core::DesignState& state_;
  shell::MessageRoutine& messages_;
  shell::WindowServices& services_;
  Mode mode_ = Mode::Open;
  DialogResult result_;
};

// The signature of a mail from the lines of the print setup file: the designer references
// (prepared by, title, company, e-mail, phone, fax, mobile phone), each after a line break;
// nothing when the file names no designer.
std::optional<std::string> MailSignature(const std::vector<std::string>& printSetup);

// The save dialog with its mail page.
class Frm_SavePzFiLe : public ui::Form {
 public:
  Frm_SavePzFiLe(ui::Ui& ui, core::DesignState& state, shell::MessageRoutine& messages,
                 shell::WindowServices& services);

  // Save mode: shows the reference drawn for the save and the name to propose.
  DialogResult RunSave(const std::string& nameRef, const std::string& name);
  // Mail mode: the mail page; the attachments proposed and the lines of the print setup file,
  // whose designer references sign the message.
  // The print setup's OK in mail mode opens it under a caption of its own.
  enum class MailCaller { Results, PrintSetup };
  void RunMail(const std::vector<std::string>& attachments, const std::vector<std::string>& printSetup = {},
               MailCaller caller = MailCaller::Results);

  // File page.
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::DriveListBox& drvlist = Add<ui::DriveListBox>("drvlist");
  ui::DirListBox& dirlist = Add<ui::DirListBox>("dirlist");
  ui::FileListBox& Filelist = Add<ui::FileListBox>("Filelist");
  ui::ControlArray<ui::Label>& Label1 = AddArray<ui::Label>("Label1", 0, 0);
  ui::Label& Label3 = Add<ui::Label>("Label3");
  ui::TextBox& Text1 = Add<ui::TextBox>("Text1");
  ui::Label& Label2 = Add<ui::Label>("Label2");
  ui::TextBox& description = Add<ui::TextBox>("description");
  ui::CommandButton& CmdOk = Add<ui::CommandButton>("CmdOk");
  ui::CommandButton& CmdCancel = Add<ui::CommandButton>("CmdCancel");
  ui::CommandButton& CmdAdd = Add<ui::CommandButton>("CmdAdd");
  ui::Label& Label7 = Add<ui::Label>("Label7");
  ui::Label& LblStep = Add<ui::Label>("LblStep");

  // Mail page.
  ui::Frame& Frame2 = Add<ui::Frame>("Frame2");
  ui::ControlArray<ui::TextBox>& TxtToWho = AddArray<ui::TextBox>("TxtToWho", 0, 1);
  ui::Label& Label4 = Add<ui::Label>("Label4");
  ui::TextBox& TxtSubject = Add<ui::TextBox>("TxtSubject");
  ui::RichTextBox& RTBbody = Add<ui::RichTextBox>("RTBbody");
  ui::TextBox& TxtSigned = Add<ui::TextBox>("TxtSigned");
  ui::Label& LblNber = Add<ui::Label>("LblNber");
  ui::UpDown& UpDown1 = Add<ui::UpDown>("UpDown1");
  ui::Frame& Frame3 = Add<ui::Frame>("Frame3");
  ui::ControlArray<ui::TextBox>& TxtAttach = AddArray<ui::TextBox>("TxtAttach", 1, 5);
  ui::CommandButton& CmdBrowse = Add<ui::CommandButton>("CmdBrowse");
  ui::CommandButton& CmdSend = Add<ui::CommandButton>("CmdSend");
  ui::CommandButton& CmdClose = Add<ui::CommandButton>("CmdClose");
  ui::CommandButton& CmdCancelSMail = Add<ui::CommandButton>("CmdCancelSMail");

  // The attachment count shown in LblNber, 0 to 5.
  int AttachmentCount() const;
  void SetAttachmentCount(int n);

 private:
  void Ok();
  void Browse();
  void AddAttachment();
  void Send();
  // A copy of the file under a plain name for the mail program, not one of `taken`; empty, with
  // the reason in `why`, when none can be made.
  std::filesystem::path PlainMailCopy(const std::filesystem::path& file,
                                      const std::vector<std::filesystem::path>& taken, std::string& why) const;

  core::DesignState& state_;
  shell::MessageRoutine& messages_;
  shell::WindowServices& services_;
  DialogResult result_;
  int addedCount_ = 0;
};

}  // namespace plz::projectfile
