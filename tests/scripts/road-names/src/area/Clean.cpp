// Names by their constants, and text that only looks like a name, pass: "mnu_OpenProject".
/* "Frm_FeedWaTer" in a block comment
   "Mnu_SaveAs" still in it */
void Clean(Shell& shell, Services& services) {
  shell.SetCommand(menu::mnu_OpenProject, [] {});
  services.ShowForm(form::Frm_FeedWaTer);  // not "Frm_FeedWaTer"
  shell.RunCommand(command::ShowRegenWorksheet);
  services.SetToolButtonVisible(toolbar::FeedWater, true);
  Caption("Menu Frm_FeedWaTer");
  Caption("Frm_");
  Caption("ReportSections.PrintSingleStageRegenOut");
  Caption("FeedWater");
  const char c = '"';
  Find("MnuX.Caption");
}
