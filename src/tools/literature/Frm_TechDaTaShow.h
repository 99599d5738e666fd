#pragma once
#include <filesystem>
#include <string>

#include "shell/WindowContext.h"
#include "ui/Controls.h"
#include "ui/DocumentBox.h"
#include "ui/Form.h"

namespace plz::tools {

// The literature and PDF browser: the PDF files of one folder in a list, the chosen one in the
// embedded-document container, opened in the desktop's own viewer by a double click. The mode is
// read from RunState.BusyMode at load: 2 the resin literature ("TechData"), else the design
// results printed to PDF ("ProjPdf"), with Delete.
class Frm_TechDaTaShow : public ui::Form {
 public:
  Frm_TechDaTaShow(ui::Ui& ui, const shell::WindowContext& context);

  // Fills Combo1 with the PDF files of the folder of Dirlist, by name without ".pdf".
  void ListPdfFiles();
  // Moves the PDF files of the start folder into the PDF folder, each under a name no file there has.
  void MoveStartFolderPdfs();
  // The file an entry of the list stands for; empty for a name that would leave the folder.
  std::filesystem::path EntryFile(const std::string& entry) const;

  ui::PictureBox& PicPlenzo = Add<ui::PictureBox>("PicPlenzo");
  ui::Frame& Frame1 = Add<ui::Frame>("Frame1");
  ui::DriveListBox& Drvlist = Add<ui::DriveListBox>("Drvlist");
  ui::DirListBox& Dirlist = Add<ui::DirListBox>("Dirlist");
  ui::CommandButton& CmdSearch = Add<ui::CommandButton>("CmdSearch");
  ui::Label& Label10 = Add<ui::Label>("Label10");
  ui::ControlArray<ui::Label>& Label4 = AddArray<ui::Label>("Label4", 0, 1);
  ui::Label& Label3 = Add<ui::Label>("Label3");
  ui::ComboBox& Combo1 = Add<ui::ComboBox>("Combo1");
  ui::Label& Label9 = Add<ui::Label>("Label9");
  ui::DocumentBox& OLE1 = Add<ui::DocumentBox>("OLE1");
  ui::PictureBox& Picture2 = Add<ui::PictureBox>("Picture2");
  ui::Label& Label1 = Add<ui::Label>("Label1");
  ui::ControlArray<ui::Label>& Label2 = AddArray<ui::Label>("Label2", 0, 2);
  ui::PictureBox& Picture1 = Add<ui::PictureBox>("Picture1");
  ui::PictureBox& Picture3 = Add<ui::PictureBox>("Picture3");
  ui::CommandButton& CmdDel = Add<ui::CommandButton>("CmdDel");
  ui::CommandButton& CmdClose = Add<ui::CommandButton>("CmdClose");

 private:
  void Form_Load();
  void Combo1_Click();
  void CmdSearch_Click();
  void CmdDel_Click();
  void Dirlist_Change();
  void Drvlist_Change();
  void Drvlist_LostFocus();
  void OLE1_DblClick();
  // The state of a folder without PDF files: the no-file picture over a container that opens
  // nothing.
  void ShowEmpty();
  void ShowList();
  std::string Highlighted() const;

  const shell::WindowContext context_;
};

}  // namespace plz::tools
