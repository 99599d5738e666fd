#pragma once

// The names of the commands one area runs in another through the shell (RunCommand). The menu
// commands carry their menu entry's name; the others are named by their area.
namespace plz::shell::command {

// Menu entries.
inline constexpr const char* mnu_OpenProject = "mnu_OpenProject";
inline constexpr const char* Mnu_SaveAs = "Mnu_SaveAs";
inline constexpr const char* Mnu_CloseProject = "Mnu_CloseProject";
inline constexpr const char* Mnu_UpdCurrency = "Mnu_UpdCurrency";
inline constexpr const char* mnu_FeedWater = "mnu_FeedWater";
inline constexpr const char* mnu_OrgLoad = "mnu_OrgLoad";
inline constexpr const char* mnu_VevUzedud = "mnu_VevUzedud";
inline constexpr const char* mnu_RXWeb = "mnu_RXWeb";
inline constexpr const char* Mnu_popup_PlantDescri = "Mnu_popup_PlantDescri";
inline constexpr const char* Mnu_popup_StartCalcNew = "Mnu_popup_StartCalcNew";
inline constexpr const char* Mnu_popup_ChangeParam = "Mnu_popup_ChangeParam";
inline constexpr const char* Mnu_popup_DisPlayReSult = "Mnu_popup_DisPlayReSult";

// Commands without a menu entry.
inline constexpr const char* ShowRegenFlowSheet = "Results.ShowRegenFlowSheet";
inline constexpr const char* ShowPolishResults = "Results.ShowPolishResults";
inline constexpr const char* RecomputePolishResults = "Results.RecomputePolishResults";
inline constexpr const char* EndResultChain = "Results.EndChain";
inline constexpr const char* ShowRegenWorksheet = "ShowRegenWorksheet";

// Every name above.
inline constexpr const char* kAll[] = {mnu_OpenProject,        Mnu_SaveAs,
                                       Mnu_CloseProject,       Mnu_UpdCurrency,
                                       mnu_FeedWater,          mnu_OrgLoad,
                                       mnu_VevUzedud,          mnu_RXWeb,
                                       Mnu_popup_PlantDescri,  Mnu_popup_StartCalcNew,
                                       Mnu_popup_ChangeParam,  Mnu_popup_DisPlayReSult,
                                       ShowRegenFlowSheet,     ShowPolishResults,
                                       RecomputePolishResults, EndResultChain,
                                       ShowRegenWorksheet};

}  // namespace plz::shell::command
