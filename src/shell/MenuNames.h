/*
 * Gives the forms, menus and wiring code one shared spelling for the names they look entries up
 * by, so a misspelt constant fails to compile where a misspelt string would only fail at run time.
 * Project.cpp shows the use: a process row or a navigation button holds one of these constants,
 * commands are registered under it, and a click later runs the command by the same text. The
 * constants are pointers, so compare them as std::string_view; == on two of them compares
 * addresses. Each namespace ends in a kAll array that is kept by hand, so an added constant has to
 * be entered there too.
 */
#pragma once

// The names of the main window's menu entries and toolbar buttons. A menu entry's command is
// run by its name (Shell::RunCommand); each constant is spelt as the entry's own name.
namespace plz::shell::menu {

// File
inline constexpr const char* mnu_file = "mnu_file";
inline constexpr const char* mnu_New_Proj = "mnu_New_Proj";
// From here to MnuPerchlo, the entries that start a design are tied to a process code by
// kProcesses in Project.cpp, and WireCommands registers NewProject with that code under the
// entry's name. The menu order is not the code order: MnuDemin is 1, MnuROpoLish 7 and MnuDIpoLish
// 9.
inline constexpr const char* MnuDemin = "MnuDemin";
inline constexpr const char* MnuROpoLish = "MnuROpoLish";
inline constexpr const char* MnuDIpoLish = "MnuDIpoLish";
// Process code 14, which IsSingleLineProcess counts as single-line, so its navigation buttons open
// the Frm_ReSultDSN windows.
inline constexpr const char* MnuDesignScav = "MnuDesignScav";
inline constexpr const char* MnuBoremoval = "MnuBoremoval";
inline constexpr const char* MnuUPWpolish = "MnuUPWpolish";
// Process code 16. Its row and that of MnuSiBoUPW (17) are marked new-plant-only, so NewProject
// fixes the design type itself before the reference window is shown.
inline constexpr const char* MnuUPWloop = "MnuUPWloop";
inline constexpr const char* MnuSiBoUPW = "MnuSiBoUPW";
// Process code 6. NewProject gives Mnu_popup_ResinChoice another caption for it, and ResetRunState
// leaves the captions alone while this process is set.
inline constexpr const char* MnuCondPolisH = "MnuCondPolisH";
inline constexpr const char* mnu_Water_Softening = "mnu_Water_Softening";
// Process code 2, whose row presets cation layout 2.
inline constexpr const char* MnuSoftSAC = "MnuSoftSAC";
// Process code 10, not 3 as its place after MnuSoftSAC might suggest; its row presets cation
// layout 1, as do those of MnuBrackishSoft (11) and MnuDeAlkWAC (3).
inline constexpr const char* MnuSoftWAC = "MnuSoftWAC";
inline constexpr const char* MnuBrackishSoft = "MnuBrackishSoft";
inline constexpr const char* mnu_Water_Dealk = "mnu_Water_Dealk";
inline constexpr const char* MnuDeAlkWAC = "MnuDeAlkWAC";
inline constexpr const char* MnuDeAlkSBA = "MnuDeAlkSBA";
// Process code 5. This entry starts a project itself, whereas mnu_Water_Softening and
// mnu_Water_Dealk, spelt in the same style, have no row in kProcesses.
inline constexpr const char* mnu_Water_DeAlk_Soft = "mnu_Water_DeAlk_Soft";
// Process code 8, the one row that presets an anion layout (2) and leaves the cation layout at the
// 0 set by closing the previous project.
inline constexpr const char* MnuNitrate = "MnuNitrate";
// Process code 13. The codes jump from 11 to 13, so a position in the process table must not be
// used as a code.
inline constexpr const char* mnuPlating = "mnuPlating";
// Process code 18, with MnuPerchlo following as 19. Neither is in the single-line list, so their
// design button opens Frm_ResultDesiGn.
inline constexpr const char* MnuArsenic = "MnuArsenic";
inline constexpr const char* MnuPerchlo = "MnuPerchlo";
// The Open button of the quick selection runs this entry's command after hiding its own window,
// taking the name from the command namespace, so both spellings have to agree.
inline constexpr const char* mnu_OpenProject = "mnu_OpenProject";
// ResetToNothing disables this entry together with Mnu_SaveAs, so neither can be chosen once a
// project has been closed.
inline constexpr const char* mnu_Save = "mnu_Save";
inline constexpr const char* Mnu_SaveAs = "Mnu_SaveAs";
// CloseProject enables this one again, unlike the two save entries, which it leaves disabled.
inline constexpr const char* Mnu_DelProject = "Mnu_DelProject";
inline constexpr const char* Mnu_CloseProject = "Mnu_CloseProject";
inline constexpr const char* Mnu_PrintConfig = "Mnu_PrintConfig";
inline constexpr const char* mnu_PrinT = "mnu_PrinT";
inline constexpr const char* Mnu_PrntScreen = "Mnu_PrntScreen";
inline constexpr const char* mnu_PrinT_Form = "mnu_PrinT_Form";
inline constexpr const char* Mnu_FormNewPlant = "Mnu_FormNewPlant";
inline constexpr const char* Mnu_FormPlantRetrofit = "Mnu_FormPlantRetrofit";
inline constexpr const char* Mnu_FormPlantEval = "Mnu_FormPlantEval";
// Disabled with Mnu_PrntShortResult by ResetToNothing, since no results are left to print after a
// close.
inline constexpr const char* Mnu_PrntDesignResult = "Mnu_PrntDesignResult";
inline constexpr const char* Mnu_PrntShortResult = "Mnu_PrntShortResult";
inline constexpr const char* MnuSendMail = "MnuSendMail";
// Registered to Project::QuickProcessSelection, which first closes an open project. The shell's
// ShowQuickSelection hook opens the same window without that step.
inline constexpr const char* mnu_QuickPro = "mnu_QuickPro";
inline constexpr const char* mnu_ExiT = "mnu_ExiT";

// Tools
inline constexpr const char* mnu_UtiLiTies = "mnu_UtiLiTies";
inline constexpr const char* mnu_cost = "mnu_cost";
// The menu entry and the toolbar button are separate names: this is "mnu_EconEval", while
// toolbar::EconEval is "EconEval". Enabling one by its name does nothing to the other.
inline constexpr const char* mnu_EconEval = "mnu_EconEval";
inline constexpr const char* mnu_DefoChemCost = "mnu_DefoChemCost";
inline constexpr const char* mnu_ChemCostEntry = "mnu_ChemCostEntry";
inline constexpr const char* mnu_ChemCostEdit = "mnu_ChemCostEdit";
inline constexpr const char* mnu_ChemCostDel = "mnu_ChemCostDel";
inline constexpr const char* Mnu_UpdCurrency = "Mnu_UpdCurrency";
inline constexpr const char* mnu_Resin_Pricing = "mnu_Resin_Pricing";
inline constexpr const char* mnu_UpdResinPrice = "mnu_UpdResinPrice";
inline constexpr const char* mnu_AddResinToPrice = "mnu_AddResinToPrice";
inline constexpr const char* mnu_ReplaceResin = "mnu_ReplaceResin";
inline constexpr const char* mnu_DelResinPrice = "mnu_DelResinPrice";
inline constexpr const char* Mnu_InFoPrice = "Mnu_InFoPrice";
inline constexpr const char* mnu_StdEquip = "mnu_StdEquip";
inline constexpr const char* Mnu_CustLineEntry = "Mnu_CustLineEntry";
inline constexpr const char* Mnu_CustLineEdit = "Mnu_CustLineEdit";
inline constexpr const char* Mnu_CustLineModif = "Mnu_CustLineModif";
inline constexpr const char* mnu_DelCustLine = "mnu_DelCustLine";
// Enabled again by CloseProject, which also enables mnu_UtiLiTies, the unit system entries,
// mnu_EconEval and Mnu_DelProject in the same loop.
inline constexpr const char* Mnu_Default = "Mnu_Default";
inline constexpr const char* Mnu_EditDefoWaTer = "Mnu_EditDefoWaTer";
inline constexpr const char* Mnu_CreateDefoWaTer = "Mnu_CreateDefoWaTer";
inline constexpr const char* Mnu_ChanGeDefoWaTer = "Mnu_ChanGeDefoWaTer";
inline constexpr const char* mnu_DeLDefoWaTer = "mnu_DeLDefoWaTer";
inline constexpr const char* mnu_DownDefoWater = "mnu_DownDefoWater";
inline constexpr const char* mnu_Display_TechData = "mnu_Display_TechData";
inline constexpr const char* Mnu_DownloadDTS = "Mnu_DownloadDTS";
inline constexpr const char* mnu_EquivTab = "mnu_EquivTab";
inline constexpr const char* mnu_OpenPDF = "mnu_OpenPDF";
inline constexpr const char* mnu_NumFormat = "mnu_NumFormat";
inline constexpr const char* mnu_ActNumFormat = "mnu_ActNumFormat";
// Not to be confused with Mnu_popup_FeedWater, which follows navigation button 0. This entry has
// no button, so ResetToNothing disables it directly, along with mnu_OrgLoad.
inline constexpr const char* mnu_FeedWater = "mnu_FeedWater";
inline constexpr const char* mnu_OrgLoad = "mnu_OrgLoad";
inline constexpr const char* mnu_Tools = "mnu_Tools";
inline constexpr const char* mnu_RXWeb = "mnu_RXWeb";
inline constexpr const char* Mnu_Incident = "Mnu_Incident";

// Options
inline constexpr const char* mnu_OpTions = "mnu_OpTions";
inline constexpr const char* mnu_Unit_SysTem = "mnu_Unit_SysTem";
// QuickProcessClicked disables this entry and Mnu_NonMetric while a project is being started, and
// puts back their earlier states if the user keeps the open project.
inline constexpr const char* mnu_Metric = "mnu_Metric";
inline constexpr const char* Mnu_NonMetric = "Mnu_NonMetric";
inline constexpr const char* mnu_PdfLecture = "mnu_PdfLecture";
inline constexpr const char* mnu_PDFWriter = "mnu_PDFWriter";
// Enabled again by CloseProject in a step of its own, after the plant layouts have been cleared.
inline constexpr const char* Mnu_DefoChange = "Mnu_DefoChange";
inline constexpr const char* Mnu_DefoPlzDirectory = "Mnu_DefoPlzDirectory";
inline constexpr const char* mnu_TSND = "mnu_TSND";

// Navigate (the navigation window's commands)
inline constexpr const char* mnu_popup = "mnu_popup";
// From here to Mnu_popup_PlantDescri the entries pair with navigation buttons 0 to 7 in this
// order. Project::SetNavigation switches button and entry together, and clicking the button runs
// the command under the entry's name, so a reordering has to be followed in kNavigateMenus.
inline constexpr const char* Mnu_popup_FeedWater = "Mnu_popup_FeedWater";
inline constexpr const char* mnu_popup_ChoiceLayout = "mnu_popup_ChoiceLayout";
inline constexpr const char* mnu_popup_PlantParam = "mnu_popup_PlantParam";
inline constexpr const char* Mnu_popup_ExWaterQuality = "Mnu_popup_ExWaterQuality";
inline constexpr const char* Mnu_popup_RegParam = "Mnu_popup_RegParam";
// Paired with button 5. Its caption changes with the process: "System and resin selections" for
// condensate polishing, "Resin selection" once ResetRunState runs for another process.
inline constexpr const char* Mnu_popup_ResinChoice = "Mnu_popup_ResinChoice";
inline constexpr const char* mnu_popup_ChoicePolish = "mnu_popup_ChoicePolish";
inline constexpr const char* Mnu_popup_PlantDescri = "Mnu_popup_PlantDescri";
// Has no navigation button of its own in kNavigateMenus, so ResetToNothing disables it by name and
// SetNavigation does not reach it.
inline constexpr const char* mnu_popup_Start_Eval = "mnu_popup_Start_Eval";
// Paired with button 15, and the next entry with 16. The numbers leave a gap after 7 because
// buttons 8 to 14 open result windows and have no menu entry.
inline constexpr const char* Mnu_popup_StartCalcSame = "Mnu_popup_StartCalcSame";
inline constexpr const char* Mnu_popup_StartCalcNew = "Mnu_popup_StartCalcNew";
// Paired with button 19. Clicking that button hides the active window before this command runs.
inline constexpr const char* Mnu_popup_CalcWithFixDia = "Mnu_popup_CalcWithFixDia";
// Paired with button 23, which CloseProject disables just before the windows are unloaded.
inline constexpr const char* mnu_popup_FineTun = "mnu_popup_FineTun";
// Has no button in kNavigateMenus; LeaveResultsStep therefore disables it directly, after
// switching off buttons 15, 16, 19 and 17.
inline constexpr const char* mnu_popup_DiffDP = "mnu_popup_DiffDP";
// Paired with button 17, although it stands after the entry for 23; the button number comes from
// kNavigateMenus and not from the order here.
inline constexpr const char* mnu_popup_CalcDiffWater = "mnu_popup_CalcDiffWater";
inline constexpr const char* Mnu_popup_ChangeParam = "Mnu_popup_ChangeParam";
// Paired with button 24, the highest number in kNavigateMenus.
inline constexpr const char* Mnu_popup_DisPlayReSult = "Mnu_popup_DisPlayReSult";

// Help
inline constexpr const char* mnu_Help = "mnu_Help";
// The Help button of the quick selection runs this entry's command, so help opened there and from
// the menu takes the same path.
inline constexpr const char* mnu_VevUzedud = "mnu_VevUzedud";
inline constexpr const char* mnu_AbouT = "mnu_AbouT";

// Position

// The prefix of the separators' names, numbered from 1.
inline constexpr const char* mnuSep = "mnuSep";

// Every entry above (not the separators).
inline constexpr const char* kAll[] = {mnu_file,
                                       mnu_New_Proj,
                                       MnuDemin,
                                       MnuROpoLish,
                                       MnuDIpoLish,
                                       MnuDesignScav,
                                       MnuBoremoval,
                                       MnuUPWpolish,
                                       MnuUPWloop,
                                       MnuSiBoUPW,
                                       MnuCondPolisH,
                                       mnu_Water_Softening,
                                       MnuSoftSAC,
                                       MnuSoftWAC,
                                       MnuBrackishSoft,
                                       mnu_Water_Dealk,
                                       MnuDeAlkWAC,
                                       MnuDeAlkSBA,
                                       mnu_Water_DeAlk_Soft,
                                       MnuNitrate,
                                       mnuPlating,
                                       MnuArsenic,
                                       MnuPerchlo,
                                       mnu_OpenProject,
                                       mnu_Save,
                                       Mnu_SaveAs,
                                       Mnu_DelProject,
                                       Mnu_CloseProject,
                                       Mnu_PrintConfig,
                                       mnu_PrinT,
                                       Mnu_PrntScreen,
                                       mnu_PrinT_Form,
                                       Mnu_FormNewPlant,
                                       Mnu_FormPlantRetrofit,
                                       Mnu_FormPlantEval,
                                       Mnu_PrntDesignResult,
                                       Mnu_PrntShortResult,
                                       MnuSendMail,
                                       mnu_QuickPro,
                                       mnu_ExiT,
                                       mnu_UtiLiTies,
                                       mnu_cost,
                                       mnu_EconEval,
                                       mnu_DefoChemCost,
                                       mnu_ChemCostEntry,
                                       mnu_ChemCostEdit,
                                       mnu_ChemCostDel,
                                       Mnu_UpdCurrency,
                                       mnu_Resin_Pricing,
                                       mnu_UpdResinPrice,
                                       mnu_AddResinToPrice,
                                       mnu_ReplaceResin,
                                       mnu_DelResinPrice,
                                       Mnu_InFoPrice,
                                       mnu_StdEquip,
                                       Mnu_CustLineEntry,
                                       Mnu_CustLineEdit,
                                       Mnu_CustLineModif,
                                       mnu_DelCustLine,
                                       Mnu_Default,
                                       Mnu_EditDefoWaTer,
                                       Mnu_CreateDefoWaTer,
                                       Mnu_ChanGeDefoWaTer,
                                       mnu_DeLDefoWaTer,
                                       mnu_DownDefoWater,
                                       mnu_Display_TechData,
                                       Mnu_DownloadDTS,
                                       mnu_EquivTab,
                                       mnu_OpenPDF,
                                       mnu_NumFormat,
                                       mnu_ActNumFormat,
                                       mnu_FeedWater,
                                       mnu_OrgLoad,
                                       mnu_Tools,
                                       mnu_RXWeb,
                                       Mnu_Incident,
                                       mnu_OpTions,
                                       mnu_Unit_SysTem,
                                       mnu_Metric,
                                       Mnu_NonMetric,
                                       mnu_PdfLecture,
                                       mnu_PDFWriter,
                                       Mnu_DefoChange,
                                       Mnu_DefoPlzDirectory,
                                       mnu_TSND,
                                       mnu_popup,
                                       Mnu_popup_FeedWater,
                                       mnu_popup_ChoiceLayout,
                                       mnu_popup_PlantParam,
                                       Mnu_popup_ExWaterQuality,
                                       Mnu_popup_RegParam,
                                       Mnu_popup_ResinChoice,
                                       mnu_popup_ChoicePolish,
                                       Mnu_popup_PlantDescri,
                                       mnu_popup_Start_Eval,
                                       Mnu_popup_StartCalcSame,
                                       Mnu_popup_StartCalcNew,
                                       Mnu_popup_CalcWithFixDia,
                                       mnu_popup_FineTun,
                                       mnu_popup_DiffDP,
                                       mnu_popup_CalcDiffWater,
                                       Mnu_popup_ChangeParam,
                                       Mnu_popup_DisPlayReSult,
                                       mnu_Help,
                                       mnu_VevUzedud,
                                       mnu_AbouT};

}  // namespace plz::shell::menu

// The keys of the toolbar buttons.
namespace plz::shell::toolbar {

// The toolbar has a namespace of its own because its keys carry no prefix and its array is called
// kAll as well; code that uses both lists has to qualify the name.
inline constexpr const char* ProcSel = "ProcSel";
// CloseProject hides this button, so it stays out of sight until something shows it again, whereas
// the menu entries are merely disabled.
inline constexpr const char* FeedWater = "FeedWater";
inline constexpr const char* OpenFile = "OpenFile";
inline constexpr const char* CloseFile = "CloseFile";
inline constexpr const char* SaveFile = "SaveFile";
inline constexpr const char* DelFile = "DelFile";
inline constexpr const char* PrintSetUp = "PrintSetUp";
inline constexpr const char* PrintFile = "PrintFile";
inline constexpr const char* PDFWriter = "PDFWriter";
inline constexpr const char* EconEval = "EconEval";
inline constexpr const char* EcoRvp = "EcoRvp";
inline constexpr const char* ViewResult = "ViewResult";
inline constexpr const char* PlzHelp = "PlzHelp";
inline constexpr const char* TechData = "TechData";
inline constexpr const char* OpenPDF = "OpenPDF";
inline constexpr const char* TsdOk = "TsdOk";
inline constexpr const char* ToolKit = "ToolKit";
inline constexpr const char* OpenWeb = "OpenWeb";
inline constexpr const char* SendMail = "SendMail";

// Every key above.
inline constexpr const char* kAll[] = {ProcSel,   FeedWater, OpenFile, CloseFile, SaveFile,   DelFile, PrintSetUp,
                                       PrintFile, PDFWriter, EconEval, EcoRvp,    ViewResult, PlzHelp, TechData,
                                       OpenPDF,   TsdOk,     ToolKit,  OpenWeb,   SendMail};

}  // namespace plz::shell::toolbar
