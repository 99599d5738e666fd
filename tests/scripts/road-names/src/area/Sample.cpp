// Each spelling below must be found.
void Sample(Shell& shell, Services& services) {
  shell.SetCommand("mnu_OpenProject", [] {});
  services.ShowForm("Frm_FeedWaTer");
  shell.RunCommand("ShowRegenWorksheet");
  shell.SetCommand("Frm_PrntConFig.Show", [] {});
  shell.RunCommand("Results.ShowMechanicalResults");
  services.SetToolButtonVisible("FeedWater", true);
  for (const char* name : {"Frm_CalcOver", "frm_ProjReFerenCe"}) Unload(name); /* a "Mnu_Hidden" after code */
  shell.HasCommand("SomeOtherCommand");
}
