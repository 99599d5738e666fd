#pragma once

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

// The project reference and the project file dialogs.
inline constexpr const char* frm_ProjReFerenCe = "frm_ProjReFerenCe";
inline constexpr const char* Frm_OpenPzFiLe = "Frm_OpenPzFiLe";

// The water windows.
inline constexpr const char* Frm_FeedWaTer = "Frm_FeedWaTer";
inline constexpr const char* Frm_ExWaterQuality = "Frm_ExWaterQuality";
inline constexpr const char* Frm_DefWaTerList = "Frm_DefWaTerList";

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

// The cost windows.
inline constexpr const char* Frm_CostEco = "Frm_CostEco";
inline constexpr const char* Frm_ResultEco = "Frm_ResultEco";

// The tools and the print progress.
inline constexpr const char* Frm_ToolKit = "Frm_ToolKit";
inline constexpr const char* Frm_CalcAid = "Frm_CalcAid";
inline constexpr const char* Frm_PrintStarting = "Frm_PrintStarting";

// Every name above.
inline constexpr const char* kAll[] = {
    frm_MaiN,          Frm_CalcOver,      Frm_Navigate,    Frm_ShowInfo,       Frm_StartFast,    Frm_YesNo,
    frm_ProjReFerenCe, Frm_OpenPzFiLe,    Frm_FeedWaTer,   Frm_ExWaterQuality, Frm_DefWaTerList, Frm_PlantParam,
    Frm_ChoiceLaYout,  Frm_ReGenPaRam,    Frm_ChoiCeReSin, Frm_ChoicePolish,   Frm_FeedDaTaRvp,  Frm_CondAnaL,
    Frm_ConDLeaK,      Frm_ExtVesselSize, Frm_Eplating,    Frm_EpltLoad,       Frm_AddSpecie,    Frm_AsPerchlo,
    Frm_CusTomDia,     Frm_MaxDelTaP,     Frm_ReSultShow,  Frm_ResultDesiGn,   Frm_ReSultSize,   Frm_ReSultReg,
    Frm_ResultNeuTral, Frm_WasTeConc,     Frm_ReSultDSN,   Frm_ReSultDSNreg,   Frm_ReSultMB,     Frm_ReSultRegMB,
    Frm_CostEco,       Frm_ResultEco,     Frm_ToolKit,     Frm_CalcAid,        Frm_PrintStarting};

}  // namespace plz::shell::form
