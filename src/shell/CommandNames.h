/*
 * Gives callers in different areas one shared spelling for each command they pass as text. The
 * menu commands alias the constants of the menu names, so a changed menu text carries over here by
 * itself, while the remaining commands hold their own literals. The closing array repeats the
 * constants by hand, so a new command has to be entered twice: once as a constant and once in that
 * array.
 */
#pragma once

#include "shell/MenuNames.h"

// The names of the commands one area runs in another through the shell (RunCommand). The menu
// commands carry their menu entry's name; the others are named by their area.
namespace plz::shell::command {

// Menu entries.
inline constexpr const char* mnu_OpenProject = menu::mnu_OpenProject;
inline constexpr const char* Mnu_SaveAs = menu::Mnu_SaveAs;
inline constexpr const char* Mnu_CloseProject = menu::Mnu_CloseProject;
// The prefix is spelled both mnu_ and Mnu_, and C++ tells the two apart, so each alias must keep
// the exact case of its menu constant.
inline constexpr const char* Mnu_UpdCurrency = menu::Mnu_UpdCurrency;
inline constexpr const char* mnu_FeedWater = menu::mnu_FeedWater;
inline constexpr const char* mnu_OrgLoad = menu::mnu_OrgLoad;
inline constexpr const char* mnu_VevUzedud = menu::mnu_VevUzedud;
inline constexpr const char* mnu_RXWeb = menu::mnu_RXWeb;
inline constexpr const char* Mnu_popup_PlantDescri = menu::Mnu_popup_PlantDescri;
inline constexpr const char* Mnu_popup_StartCalcNew = menu::Mnu_popup_StartCalcNew;
inline constexpr const char* Mnu_popup_ChangeParam = menu::Mnu_popup_ChangeParam;
inline constexpr const char* Mnu_popup_DisPlayReSult = menu::Mnu_popup_DisPlayReSult;

// Commands without a menu entry.
inline constexpr const char* ShowRegenFlowSheet = "Results.ShowRegenFlowSheet";
inline constexpr const char* ShowPolishResults = "Results.ShowPolishResults";
inline constexpr const char* RecomputePolishResults = "Results.RecomputePolishResults";
// Constant and text differ here (EndResultChain against "Results.EndChain"), so a search for one
// does not find the other.
inline constexpr const char* EndResultChain = "Results.EndChain";
// Unlike its neighbours this text has no area prefix; adding one would change the command's name
// for whatever matches on the text.
inline constexpr const char* ShowRegenWorksheet = "ShowRegenWorksheet";
inline constexpr const char* ShowSourcesWorkbook = "Export.ShowSourcesWorkbook";
inline constexpr const char* ShowMechanicalResults = "Results.ShowMechanicalResults";
inline constexpr const char* ShowRegenSummary = "Results.ShowRegenSummary";

// The toolbar's own commands, named by the window they show.
inline constexpr const char* ShowPrintSetup = "Frm_PrntConFig.Show";
// The capitals inside "Frm_ReSultShow" belong to the name, since an exact text comparison is
// case-sensitive.
inline constexpr const char* ShowResultOverview = "Frm_ReSultShow.Show";

// Every name above.
inline constexpr const char* kAll[] = {mnu_OpenProject,        Mnu_SaveAs,
                                       Mnu_CloseProject,       Mnu_UpdCurrency,
                                       mnu_FeedWater,          mnu_OrgLoad,
                                       mnu_VevUzedud,          mnu_RXWeb,
                                       Mnu_popup_PlantDescri,  Mnu_popup_StartCalcNew,
                                       Mnu_popup_ChangeParam,  Mnu_popup_DisPlayReSult,
                                       ShowRegenFlowSheet,     ShowPolishResults,
                                       RecomputePolishResults, EndResultChain,
                                       ShowRegenWorksheet,     ShowSourcesWorkbook,
                                       ShowMechanicalResults,  ShowRegenSummary,
                                       ShowPrintSetup,         ShowResultOverview};

}  // namespace plz::shell::command
