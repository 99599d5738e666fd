#include "shell/MainMenu.h"

#include <array>

#include "shell/CommandNames.h"
#include "shell/MenuNames.h"

namespace plz::shell {

namespace {

constexpr bool kOn = true;
constexpr bool kOff = false;

// Name, caption, depth, enabled, visible, F1 topic.
constexpr MenuEntrySpec kSep1{"", "-", 1};
[[maybe_unused]] constexpr MenuEntrySpec kSep2{"", "-", 2};

constexpr std::array kMenu{
    // File
    MenuEntrySpec{menu::mnu_file, "&File", 0},
    MenuEntrySpec{menu::mnu_New_Proj, "New Project", 1},
    MenuEntrySpec{menu::MnuDemin, "Water demineralization", 2, kOn, kOn, 121},
    MenuEntrySpec{menu::MnuROpoLish, "RO permeate demineralization", 2, kOn, kOn, 123},
    MenuEntrySpec{menu::MnuDIpoLish, "DI water polishing", 2, kOn, kOn, 122},
    MenuEntrySpec{menu::MnuDesignScav, "Organic scavenger design", 2, kOn, kOn, 134},
    MenuEntrySpec{menu::MnuBoremoval, "Boron removal", 2, kOn, kOn, 135},
    MenuEntrySpec{menu::MnuUPWpolish, "Ultra Pure Water polishing", 2},
    MenuEntrySpec{menu::MnuUPWloop, "UPW Final loop polishing", 3, kOn, kOn, 136},
    MenuEntrySpec{menu::MnuSiBoUPW, "Silica && Boron removal for UPW", 3, kOn, kOn, 137},
    MenuEntrySpec{menu::MnuCondPolisH, "Condensate polishing", 2, kOn, kOn, 130},
    MenuEntrySpec{menu::mnu_Water_Softening, "Water softening", 2},
    MenuEntrySpec{menu::MnuSoftSAC, "Using Strong Acid Cation in Na-form", 3, kOn, kOn, 124},
    MenuEntrySpec{menu::MnuSoftWAC, "Using Weak Acid Cation in H-form", 3, kOn, kOn, 125},
    MenuEntrySpec{menu::MnuBrackishSoft, "Brackish water softening", 2, kOn, kOn, 126},
    MenuEntrySpec{menu::mnu_Water_Dealk, "Water dealkalization", 2},
    MenuEntrySpec{menu::MnuDeAlkWAC, "Using Weak Acid Cation in H-form", 3, kOn, kOn, 127},
    MenuEntrySpec{menu::MnuDeAlkSBA, "Using Strong Base Anion in Cl-form", 3, kOn, kOn, 128},
    MenuEntrySpec{menu::mnu_Water_DeAlk_Soft, "Water dealkalization + softening", 2, kOn, kOn, 129},
    MenuEntrySpec{menu::MnuNitrate, "Nitrate removal", 2, kOn, kOn, 131},
    MenuEntrySpec{menu::mnuPlating, "Electro-plating rinse water recycling", 2, kOn, kOn, 132},
    MenuEntrySpec{menu::MnuArsenic, "Arsenic removal", 2, kOn, kOn, 138},
    MenuEntrySpec{menu::MnuPerchlo, "Perchlorate removal", 2, kOn, kOn, 139},
    MenuEntrySpec{menu::mnu_OpenProject, "Open Project ...", 1, kOn, kOn, 0, "Ctrl+O"},
    MenuEntrySpec{menu::mnu_Save, "Save Project", 1, kOff, kOn, 0, "Ctrl+S"},
    MenuEntrySpec{menu::Mnu_SaveAs, "Save Project as ...", 1, kOff},
    kSep1,
    MenuEntrySpec{menu::Mnu_DelProject, "Delete Project", 1},
    kSep1,
    MenuEntrySpec{menu::Mnu_CloseProject, "Close Project", 1},
    kSep1,
    MenuEntrySpec{menu::Mnu_PrintConfig, "Print setup", 1},
    MenuEntrySpec{menu::mnu_PrinT, "Print", 1},
    MenuEntrySpec{menu::Mnu_PrntScreen, "Print screen", 2},
    MenuEntrySpec{menu::mnu_PrinT_Form, "Print Requested Information form", 2},
    MenuEntrySpec{menu::Mnu_FormNewPlant, "New Plant", 3},
    MenuEntrySpec{menu::Mnu_FormPlantRetrofit, "Existing Plant Retrofit", 3},
    MenuEntrySpec{menu::Mnu_FormPlantEval, "Existing Plant Evaluation", 3},
    MenuEntrySpec{menu::Mnu_PrntDesignResult, "Print detailed design results", 2},
    MenuEntrySpec{menu::Mnu_PrntShortResult, "Print short design results", 2},
    kSep1,
    MenuEntrySpec{menu::MnuSendMail, "Sent Plenzo Result by E-mail", 1},
    kSep1,
    MenuEntrySpec{menu::mnu_QuickPro, "Quick Process Selection", 1},
    kSep1,
    MenuEntrySpec{menu::mnu_ExiT, "Exit Plenzo", 1},

    // Tools
    MenuEntrySpec{menu::mnu_UtiLiTies, "&Tools", 0},
    MenuEntrySpec{menu::mnu_cost, "Comparative Cost Evaluation", 1},
    MenuEntrySpec{menu::mnu_EconEval, "Start Cost evaluation", 2},
    MenuEntrySpec{menu::mnu_DefoChemCost, "Default Chemicals cost", 2},
    MenuEntrySpec{menu::mnu_ChemCostEntry, "Enter chemicals cost", 3},
    MenuEntrySpec{menu::mnu_ChemCostEdit, "Edit Chemicals cost", 3},
    MenuEntrySpec{menu::mnu_ChemCostDel, "Delete Chemicals cost", 3},
    kSep1,
    MenuEntrySpec{menu::Mnu_UpdCurrency, "Update Currency Rate", 1},
    MenuEntrySpec{menu::mnu_Resin_Pricing, "Tarvon resin pricing", 1},
    MenuEntrySpec{menu::mnu_UpdResinPrice, "Edit/Update Resin Pricing", 2},
    MenuEntrySpec{menu::mnu_AddResinToPrice, "Add Resin to price list", 2},
    MenuEntrySpec{menu::mnu_ReplaceResin, "Replace/Modify resin in the list ", 2},
    MenuEntrySpec{menu::mnu_DelResinPrice, "Delete Resin from list", 2},
    MenuEntrySpec{menu::Mnu_InFoPrice, "Display info for coding", 2},
    MenuEntrySpec{menu::mnu_StdEquip, "Custom vessel list", 1, kOn, kOn, 535},
    MenuEntrySpec{menu::Mnu_CustLineEntry, "Enter vessel dimensions", 2},
    MenuEntrySpec{menu::Mnu_CustLineEdit, "Edit vessel dimensions", 2},
    MenuEntrySpec{menu::Mnu_CustLineModif, "Modify vessel dimensions", 2},
    MenuEntrySpec{menu::mnu_DelCustLine, "Delete vessel dimensions", 2},
    MenuEntrySpec{menu::Mnu_Default, "Default water analysis", 1, kOn, kOn, 91},
    MenuEntrySpec{menu::Mnu_EditDefoWaTer, "Edit Default Water Analysis", 2},
    MenuEntrySpec{menu::Mnu_CreateDefoWaTer, "Create Default Water Analysis", 2},
    MenuEntrySpec{menu::Mnu_ChanGeDefoWaTer, "Modify Default Water Analysis", 2},
    MenuEntrySpec{menu::mnu_DeLDefoWaTer, "Delete Default Water Analysis", 2},
    MenuEntrySpec{menu::mnu_DownDefoWater, "Download typical analysis", 2},
    kSep1,
    MenuEntrySpec{menu::mnu_Display_TechData, "Tarvon literature", 1},
    MenuEntrySpec{menu::Mnu_DownloadDTS, "Tarvon literature download", 1},
    MenuEntrySpec{menu::mnu_EquivTab, "Resin cross reference chart", 1},
    MenuEntrySpec{menu::mnu_OpenPDF, "Open Plenzo design under pdf format", 1, kOn, kOff},
    kSep1,
    MenuEntrySpec{menu::mnu_NumFormat, "Number format", 1},
    MenuEntrySpec{menu::mnu_ActNumFormat, "Number format is", 2},
    MenuEntrySpec{menu::mnu_FeedWater, "Feed water analysis", 1, kOff},
    MenuEntrySpec{menu::mnu_OrgLoad, "Organic load", 1, kOff},
    kSep1,
    MenuEntrySpec{menu::mnu_Tools, "Plenzo tools", 1},
    MenuEntrySpec{menu::mnu_RXWeb, "Access to RX Web site", 1},
    MenuEntrySpec{menu::Mnu_Incident, "Plenzo Incident Report", 1},

    // Options
    MenuEntrySpec{menu::mnu_OpTions, "&Options", 0},
    MenuEntrySpec{menu::mnu_Unit_SysTem, "Unit system", 1},
    MenuEntrySpec{menu::mnu_Metric, "Metric Unit System", 2},
    MenuEntrySpec{menu::Mnu_NonMetric, "US Unit System", 2},
    kSep1,
    MenuEntrySpec{menu::mnu_PdfLecture, "Activate PDF files lecture", 1, kOn, kOn, 90},
    MenuEntrySpec{menu::mnu_PDFWriter, "Activate PDF writer", 1, kOn, kOn, 90},
    kSep1,
    MenuEntrySpec{menu::Mnu_DefoChange, "Edit/Change default parameters", 1},
    MenuEntrySpec{menu::Mnu_DefoPlzDirectory, "Change default projects folder", 1},
    kSep1,
    MenuEntrySpec{menu::mnu_TSND, "Unlock controls", 1, kOn, kOn, 523},

    // Navigate: never shown; its entries are the navigation window's commands.
    MenuEntrySpec{menu::mnu_popup, "&Navigate", 0, kOn, kOff},
    MenuEntrySpec{menu::Mnu_popup_FeedWater, "Feed Water Analysis", 1, kOn, kOn, 7},
    MenuEntrySpec{menu::mnu_popup_ChoiceLayout, "Process and Layout selection", 1, kOn, kOn, 10},
    MenuEntrySpec{menu::mnu_popup_PlantParam, "Plant Characteristics", 1, kOn, kOn, 5},
    MenuEntrySpec{menu::Mnu_popup_ExWaterQuality, "Required water Quality", 1, kOn, kOn, 11},
    MenuEntrySpec{menu::Mnu_popup_RegParam, "Regeneration Parameters", 1, kOn, kOn, 14},
    MenuEntrySpec{menu::Mnu_popup_ResinChoice, "Resin Selection", 1, kOn, kOn, 999},
    MenuEntrySpec{menu::mnu_popup_ChoicePolish, "Polishing stage selection", 1, kOn, kOn, 6},
    MenuEntrySpec{menu::Mnu_popup_PlantDescri, "Plant Description", 1},
    kSep1,
    MenuEntrySpec{menu::mnu_popup_Start_Eval, "Start Evaluation", 1},
    MenuEntrySpec{menu::Mnu_popup_StartCalcSame, "Using same design parameters", 2, kOn, kOn, 141},
    MenuEntrySpec{menu::Mnu_popup_StartCalcNew, "Using different design parameters", 2, kOn, kOn, 142},
    MenuEntrySpec{menu::Mnu_popup_CalcWithFixDia, "Using different vessel diameters", 1, kOn, kOn, 143},
    MenuEntrySpec{menu::mnu_popup_FineTun, "Manually Fine tuning vessel selection", 1, kOn, kOn, 147},
    MenuEntrySpec{menu::mnu_popup_DiffDP, "modifying Pressure drop limit", 1, kOn, kOff, 144},
    MenuEntrySpec{menu::mnu_popup_CalcDiffWater, "Using a different feed water", 1, kOn, kOn, 145},
    MenuEntrySpec{menu::Mnu_popup_ChangeParam, "Change parameters", 1, kOn, kOff},
    kSep1,
    MenuEntrySpec{menu::Mnu_popup_DisPlayReSult, "Edit results", 1, kOn, kOn, 140},

    // Help
    MenuEntrySpec{menu::mnu_Help, "&Help", 0, kOn, kOn, 1},
    MenuEntrySpec{menu::mnu_VevUzedud, "Plenzo Help", 1},
    MenuEntrySpec{menu::mnu_AbouT, "About Plenzo", 1},
};

// Position, key, tool tip, image, guards, visible at start, toggle.
constexpr std::array kToolbar{
    ToolButtonSpec{1, "ProcSel", "Quick process selection", "tb_procsel.png", "", "", kOn, kOff, menu::mnu_QuickPro},
    ToolButtonSpec{2},
    // Shown once a project has a feed water; no project is open at start.
    ToolButtonSpec{3, "FeedWater", "Current feed water", "tb_feedwater.png", "", "", kOff, kOff, menu::mnu_FeedWater},
    ToolButtonSpec{4},
    ToolButtonSpec{5, "OpenFile", "Open a Plenzo file", "tb_openfile.png", menu::mnu_OpenProject, "", kOn, kOff,
                   menu::mnu_OpenProject},
    ToolButtonSpec{6, "CloseFile", "Close current project", "tb_closefile.png", menu::Mnu_CloseProject, "", kOn, kOff,
                   menu::Mnu_CloseProject},
    ToolButtonSpec{7, "SaveFile", "Save current project design", "tb_savefile.png", menu::mnu_Save, "", kOn, kOff,
                   menu::mnu_Save},
    ToolButtonSpec{8},
    ToolButtonSpec{9, "DelFile", "Delete a Plenzo File", "tb_delfile.png", menu::Mnu_DelProject, "", kOn, kOff,
                   menu::Mnu_DelProject},
    ToolButtonSpec{10},
    ToolButtonSpec{11, "PrintSetUp", "Printer setup", "tb_printsetup.png", "", "", kOn, kOff, command::ShowPrintSetup},
    ToolButtonSpec{12, "PrintFile", "Print current design result", "tb_printfile.png", menu::mnu_PrinT,
                   menu::Mnu_PrntDesignResult, kOn, kOff, menu::Mnu_PrntDesignResult},
    ToolButtonSpec{13, "PDFWriter", "PDF writer selection", "tb_pdfwriter.png", "", "", kOn, kOn, menu::mnu_PDFWriter},
    ToolButtonSpec{14},
    ToolButtonSpec{15, "EconEval", "Economical Evaluation", "tb_econeval.png", menu::mnu_UtiLiTies, "", kOn, kOff,
                   menu::mnu_EconEval},
    ToolButtonSpec{16, "EcoRvp", "", "tb_ecorvp.png"},
    ToolButtonSpec{17},
    ToolButtonSpec{18, "ViewResult", "Display current design result", "tb_viewresult.png", "", "", kOn, kOff,
                   command::ShowResultOverview},
    ToolButtonSpec{19},
    ToolButtonSpec{20, "PlzHelp", "Plenzo Help", "tb_plzhelp.png", menu::mnu_Help, "", kOn, kOff, menu::mnu_VevUzedud},
    ToolButtonSpec{21},
    ToolButtonSpec{22, "TechData", "Tarvon Technical literature", "tb_techdata.png", menu::mnu_Help, "", kOn, kOff,
                   menu::mnu_Display_TechData},
    ToolButtonSpec{23, "OpenPDF", "Open Plenzo design under PDF format", "tb_openpdf.png", "", "", kOff, kOff,
                   menu::mnu_OpenPDF},
    ToolButtonSpec{24},
    ToolButtonSpec{25, "TsdOk", "Unlock Control (Norvel restricted)", "tb_tsdok.png", "", "", kOn, kOn, menu::mnu_TSND},
    ToolButtonSpec{26, "ToolKit", "Plenzo tools", "tb_toolkit.png", "", "", kOn, kOff, menu::mnu_Tools},
    ToolButtonSpec{27},
    ToolButtonSpec{28, "OpenWeb", "Contact Norvel Water Solutions", "tb_openweb.png", "", "", kOn, kOff,
                   menu::mnu_RXWeb},
    ToolButtonSpec{29, "SendMail", "Send PLENZO file(s) by E-mail", "tb_sendmail.png", "", "", kOn, kOff,
                   menu::MnuSendMail},
};

constexpr std::array kPanels{
    StatusPanelSpec{1, "SysTem", "Selected Unit System", 1400},
    StatusPanelSpec{2, "SelCur", "Selected currency", 1400},
    StatusPanelSpec{3, "ProgStep", "", 4500},
    StatusPanelSpec{4, "DesTyp", "Selected Design Type", 1000},
    StatusPanelSpec{5, "FileNow", "Current saved File now loaded", 4000},
    StatusPanelSpec{6, "FinUpNow", "", 1500},
};

constexpr std::array<std::string_view, 6> kDefaultEditMenus{
    menu::Mnu_CreateDefoWaTer, menu::Mnu_ChanGeDefoWaTer, menu::mnu_DeLDefoWaTer,
    menu::Mnu_DefoChange,      menu::Mnu_CustLineEntry,   menu::Mnu_CustLineModif,
};

}  // namespace

std::span<const MenuEntrySpec> MainMenuEntries() { return kMenu; }

const MenuEntrySpec* FindMenuEntry(std::string_view name) {
  if (name.empty()) return nullptr;
  for (const auto& e : kMenu) {
    if (e.Name == name) return &e;
  }
  return nullptr;
}

std::span<const ToolButtonSpec> ToolbarButtons() { return kToolbar; }

const ToolButtonSpec* FindToolButton(std::string_view key) {
  if (key.empty()) return nullptr;
  for (const auto& b : kToolbar) {
    if (b.Key == key) return &b;
  }
  return nullptr;
}

std::span<const StatusPanelSpec> StatusPanels() { return kPanels; }

std::span<const std::string_view> DefaultEditMenus() { return kDefaultEditMenus; }

}  // namespace plz::shell
