#pragma once

#include <string_view>

// The names the windows are registered under, for showing, finding and saving a window of
// another area. Each constant is spelt as the window's own name.
namespace plz::shell::form {

// The main window and the shell's own windows.
inline constexpr const char* frm_MaiN = "frm_MaiN";
inline constexpr const char* Frm_CalcOver = "Frm_CalcOver";
inline constexpr const char* Frm_Navigate = "Frm_Navigate";
inline constexpr const char* Frm_ShowInfo = "Frm_ShowInfo";
inline constexpr const char* Frm_StartFast = "Frm_StartFast";
inline constexpr const char* Frm_YesNo = "Frm_YesNo";
inline constexpr const char* Frm_WelCoMePlz = "Frm_WelCoMePlz";
inline constexpr const char* Frm_WarNingReMinder = "Frm_WarNingReMinder";
inline constexpr const char* Frm_ShowVessel = "Frm_ShowVessel";
inline constexpr const char* frm_About = "frm_About";

// The project reference and the project file dialogs.
inline constexpr const char* frm_ProjReFerenCe = "frm_ProjReFerenCe";
inline constexpr const char* Frm_OpenPzFiLe = "Frm_OpenPzFiLe";
inline constexpr const char* Frm_SavePzFiLe = "Frm_SavePzFiLe";

// The water windows.
inline constexpr const char* Frm_FeedWaTer = "Frm_FeedWaTer";
inline constexpr const char* Frm_ExWaterQuality = "Frm_ExWaterQuality";
inline constexpr const char* Frm_DefWaTerList = "Frm_DefWaTerList";
inline constexpr const char* Frm_WarnAnions = "Frm_WarnAnions";
inline constexpr const char* Frm_DIoutIX = "Frm_DIoutIX";

// The input windows.
inline constexpr const char* Frm_PlantParam = "Frm_PlantParam";
inline constexpr const char* Frm_ChoiceLaYout = "Frm_ChoiceLaYout";
inline constexpr const char* Frm_ReGenPaRam = "Frm_ReGenPaRam";
inline constexpr const char* Frm_ChoiCeReSin = "Frm_ChoiCeReSin";
inline constexpr const char* Frm_ChoicePolish = "Frm_ChoicePolish";
inline constexpr const char* Frm_FeedDaTaRvp = "Frm_FeedDaTaRvp";
inline constexpr const char* Frm_CondAnaL = "Frm_CondAnaL";
inline constexpr const char* Frm_ConDLeaK = "Frm_ConDLeaK";
inline constexpr const char* Frm_ExtVesselSize = "Frm_ExtVesselSize";
inline constexpr const char* Frm_Eplating = "Frm_Eplating";
inline constexpr const char* Frm_EpltLoad = "Frm_EpltLoad";
inline constexpr const char* Frm_AddSpecie = "Frm_AddSpecie";
inline constexpr const char* Frm_AsPerchlo = "Frm_AsPerchlo";
inline constexpr const char* Frm_CusTomDia = "Frm_CusTomDia";
inline constexpr const char* Frm_MaxDelTaP = "Frm_MaxDelTaP";
inline constexpr const char* Frm_InPutParam = "Frm_InPutParam";
inline constexpr const char* Frm_DefaultValue = "Frm_DefaultValue";
inline constexpr const char* Frm_CusTomLine = "Frm_CusTomLine";
inline constexpr const char* Frm_ScanDuoBed = "Frm_ScanDuoBed";
inline constexpr const char* frm_OptimDUA = "frm_OptimDUA";
inline constexpr const char* Frm_OptimDUC = "Frm_OptimDUC";
inline constexpr const char* Frm_OptimDUArvp = "Frm_OptimDUArvp";
inline constexpr const char* Frm_OptimDUCrvp = "Frm_OptimDUCrvp";

// The result windows.
inline constexpr const char* Frm_ReSultShow = "Frm_ReSultShow";
inline constexpr const char* Frm_ResultDesiGn = "Frm_ResultDesiGn";
inline constexpr const char* Frm_ReSultSize = "Frm_ReSultSize";
inline constexpr const char* Frm_ReSultReg = "Frm_ReSultReg";
inline constexpr const char* Frm_ResultNeuTral = "Frm_ResultNeuTral";
inline constexpr const char* Frm_WasTeConc = "Frm_WasTeConc";
inline constexpr const char* Frm_ReSultDSN = "Frm_ReSultDSN";
inline constexpr const char* Frm_ReSultDSNreg = "Frm_ReSultDSNreg";
inline constexpr const char* Frm_ReSultMB = "Frm_ReSultMB";
inline constexpr const char* Frm_ReSultRegMB = "Frm_ReSultRegMB";
inline constexpr const char* Frm_ShtResult = "Frm_ShtResult";

// The cost windows.
inline constexpr const char* Frm_CostEco = "Frm_CostEco";
inline constexpr const char* Frm_ResultEco = "Frm_ResultEco";
inline constexpr const char* Frm_InFoExist = "Frm_InFoExist";
inline constexpr const char* Frm_CurrencyUpd = "Frm_CurrencyUpd";
inline constexpr const char* Frm_UpdPriCing = "Frm_UpdPriCing";

// The tools and the print progress.
inline constexpr const char* Frm_ToolKit = "Frm_ToolKit";
inline constexpr const char* Frm_CalcAid = "Frm_CalcAid";
inline constexpr const char* Frm_UnitConverTer = "Frm_UnitConverTer";
inline constexpr const char* Frm_TechDaTaShow = "Frm_TechDaTaShow";
inline constexpr const char* Frm_PrintStarting = "Frm_PrintStarting";
inline constexpr const char* Frm_PrntConFig = "Frm_PrntConFig";

// Every name above.
inline constexpr const char* kAll[] = {
    frm_MaiN,         Frm_CalcOver,        Frm_Navigate,       Frm_ShowInfo,      Frm_StartFast,     Frm_YesNo,
    Frm_WelCoMePlz,   Frm_WarNingReMinder, Frm_ShowVessel,     frm_About,         frm_ProjReFerenCe, Frm_OpenPzFiLe,
    Frm_SavePzFiLe,   Frm_FeedWaTer,       Frm_ExWaterQuality, Frm_DefWaTerList,  Frm_WarnAnions,    Frm_DIoutIX,
    Frm_PlantParam,   Frm_ChoiceLaYout,    Frm_ReGenPaRam,     Frm_ChoiCeReSin,   Frm_ChoicePolish,  Frm_FeedDaTaRvp,
    Frm_CondAnaL,     Frm_ConDLeaK,        Frm_ExtVesselSize,  Frm_Eplating,      Frm_EpltLoad,      Frm_AddSpecie,
    Frm_AsPerchlo,    Frm_CusTomDia,       Frm_MaxDelTaP,      Frm_InPutParam,    Frm_DefaultValue,  Frm_CusTomLine,
    Frm_ScanDuoBed,   frm_OptimDUA,        Frm_OptimDUC,       Frm_OptimDUArvp,   Frm_OptimDUCrvp,   Frm_ReSultShow,
    Frm_ResultDesiGn, Frm_ReSultSize,      Frm_ReSultReg,      Frm_ResultNeuTral, Frm_WasTeConc,     Frm_ReSultDSN,
    Frm_ReSultDSNreg, Frm_ReSultMB,        Frm_ReSultRegMB,    Frm_ShtResult,     Frm_CostEco,       Frm_ResultEco,
    Frm_InFoExist,    Frm_CurrencyUpd,     Frm_UpdPriCing,     Frm_ToolKit,       Frm_CalcAid,       Frm_UnitConverTer,
    Frm_TechDaTaShow, Frm_PrintStarting,   Frm_PrntConFig};

// The windows unloaded together, each group in the order it is unloaded.

// Closed with the project.
inline constexpr std::string_view kProjectWindows[] = {
    Frm_ChoiceLaYout, Frm_ChoiCeReSin, Frm_ExWaterQuality, Frm_ShtResult,     Frm_ResultDesiGn, Frm_ReSultSize,
    Frm_ReGenPaRam,   Frm_ReSultShow,  Frm_ReSultReg,      Frm_ResultNeuTral, Frm_ReSultMB,     Frm_ReSultRegMB,
    Frm_FeedWaTer,    Frm_FeedDaTaRvp, frm_ProjReFerenCe,  Frm_CusTomDia,     Frm_ReSultDSN,    Frm_ReSultDSNreg,
    Frm_ResultEco,    Frm_CostEco,     Frm_ShowInfo,       Frm_CondAnaL,      Frm_WasTeConc,    Frm_InFoExist,
    Frm_OptimDUCrvp,  Frm_OptimDUArvp, Frm_DIoutIX,        Frm_ConDLeaK,      frm_About,        Frm_ExtVesselSize,
    Frm_StartFast,    Frm_Eplating,    Frm_EpltLoad,       Frm_AddSpecie,     Frm_CalcOver,     Frm_ChoicePolish,
    Frm_PlantParam,   Frm_Navigate,    Frm_AsPerchlo,
};

// The result windows, closed before a calculation shows new results.
inline constexpr std::string_view kResultWindows[] = {
    Frm_ReSultShow, Frm_ResultDesiGn, Frm_ReSultSize, Frm_ReSultReg, Frm_ResultNeuTral, Frm_WasTeConc,
    Frm_ReSultDSN,  Frm_ReSultDSNreg, Frm_ConDLeaK,   Frm_ReSultMB,  Frm_ReSultRegMB};

// The windows Next leads through from the overview to the end window, and the reminder of the
// design warnings on the way: prepared while the engineer reads the overview.
inline constexpr std::string_view kResultChainWindows[] = {Frm_ResultDesiGn,  Frm_ReSultSize, Frm_ReSultReg,
                                                           Frm_ResultNeuTral, Frm_CalcOver,   Frm_WarNingReMinder};

// The duo-bed scan's progress and trial windows.
inline constexpr std::string_view kScanWindows[] = {Frm_ScanDuoBed, Frm_OptimDUArvp, Frm_OptimDUCrvp};

// Closed on leaving the results for the input steps; the last three are also destroyed.
inline constexpr std::string_view kResultAidWindows[] = {Frm_WasTeConc, Frm_ExtVesselSize, Frm_ShowInfo, Frm_CalcOver};
inline constexpr std::string_view kResultAidWindowsDestroyed[] = {Frm_ExtVesselSize, Frm_ShowInfo, Frm_CalcOver};

// The design steps after the feed water, closed when a calculation starts.
inline constexpr std::string_view kDesignStepWindows[] = {Frm_ChoiceLaYout, Frm_PlantParam,  Frm_ExWaterQuality,
                                                          Frm_ReGenPaRam,   Frm_ChoiCeReSin, Frm_ChoicePolish};
// Every input window a calculation destroys once it has closed them.
inline constexpr std::string_view kCalculationInputWindows[] = {
    frm_ProjReFerenCe, Frm_CondAnaL,       Frm_Eplating,   Frm_FeedWaTer,   Frm_ChoiceLaYout,
    Frm_PlantParam,    Frm_ExWaterQuality, Frm_ReGenPaRam, Frm_ChoiCeReSin, Frm_ChoicePolish};

// Every input window a save reloads from the working snapshot, closed again after it.
inline constexpr std::string_view kSavedInputWindows[] = {Frm_FeedWaTer,    Frm_ExWaterQuality, Frm_CondAnaL,
                                                          Frm_ChoiceLaYout, Frm_ReGenPaRam,     Frm_ChoiCeReSin,
                                                          Frm_ChoicePolish, Frm_FeedDaTaRvp};
}  // namespace plz::shell::form
