#include "water/Frm_DefWaTerList.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "core/Currency.h"
#include "core/StoreRecords.h"
#include "core/TextFile.h"
#include "water/WaterText.h"

namespace plz::water {

namespace {

constexpr const char* kRowCaptions[23] = {
    "Calcium",          "Magnesium",      "Sodium",         "Potassium",        "Other cations",
    "Total cations",    "Chloride",       "Nitrate",        "Sulfate",          "Other anions",
    "p-Alkalinity",     "m-Alkalinity",   "Total anions",   "Silica as SiO2",   "pH",
    "Free CO2",         "Temperature °C", "Organics as KMnO4", "Organics as O2", "Temperature °F",
    "Suspended material", "% non polar",  "Cost per m3",
};
constexpr const char* kRatioHeadings[4] = {"Na+K", "Ca", "m-Alk", "TH/m-Alk"};

}  // namespace

Frm_DefWaTerList::Frm_DefWaTerList(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                                   MainWaterState& main, FeedWaterHooks& hooks)
    : Form(ui, "Frm_DefWaTerList"), state_(state), stores_(stores), main_(main), hooks_(hooks) {
  SetCaption("Default water list");
  SetClientSize(9600, 7200);
  SetBorderStyle(3);
  Label9.SetCaption("Plenzo Data base");
  Label9.Move(240, 120, 3000, 255);
  List1.Move(240, 400, 3000, 2600);
  List1.AddItem("Empty");
  List2.Move(240, 3300, 3000, 2000);
  List3.Move(240, 400, 3000, 4900);
  List3.SetMultiSelect(1);
  List3.SetVisible(false);
  CmdOk.SetCaption("&OK");
  CmdOk.Move(240, 6600, 1100, 375);
  CmdOk.SetDefault(true);
  CmdCancel.SetCaption("&Cancel ");
  CmdCancel.Move(1440, 6600, 1100, 375);
  CmdCancel.SetCancel(true);
  CmdDel.SetCaption("&Delete");
  CmdDel.Move(2640, 6600, 1100, 375);
  CmdAdd.SetCaption("Add");
  CmdAdd.Move(3840, 6600, 1100, 375);
  CmdAdd.SetVisible(false);
  CmdDefWater.SetCaption("Edit custom water list");
  CmdDefWater.Move(5040, 6600, 2200, 375);
  Check1.SetCaption("Save this configuration at exit");
  Check1.Move(240, 5500, 3000, 255);
  Frame1.Move(3500, 120, 5900, 5300);
  Frame2.Move(3500, 5500, 5900, 900);
  Frame3.Move(3500, 120, 5900, 5300);
  Frame3.SetVisible(false);
  for (int k = 0; k <= 22; ++k) {
    Label1(k).SetCaption(kRowCaptions[k]);
    Label1(k).SetContainer(&Frame1);
    Label1(k).Move(120, 240 + k * 210, 2400, 210);
  }
  for (int k = 0; k <= 23; ++k) {
    Label2(k).SetContainer(&Frame1);
    Label2(k).SetAlignment(1);
    Label2(k).Move(2600, 240 + std::min(k, 22) * 210, 1200, 210);
  }
  for (int k : {0, 1, 2, 3, 4}) Label3(k).SetCaption("mg/l");
  Label3(9).SetCaption("USD");
  Label4.SetCaption("meq/l");
  for (int k = 0; k < 4; ++k) {
    Label6(k).SetCaption(kRatioHeadings[k]);
    Label6(k).SetContainer(&Frame2);
    Label6(k).Move(120 + k * 1400, 120, 1300, 255);
    Label7(k).SetContainer(&Frame2);
    Label7(k).Move(120 + k * 1400, 450, 1300, 255);
  }
  Frame2.SetVisible(false);
  Label8.SetVisible(false);
  Label8.Move(350, 120, 4000, 255);
  Label10.Move(240, 6200, 3000, 255);
  Label14.Move(3500, 6200, 3000, 255);
  LblForce.SetCaption("Nothing");
  LblForce.SetVisible(false);

  On().Load = [this] {
    FillLists();
    core::LoadSelectedCurrency(state_.RunState.StartFolder, state_.CurrencyState);
    Label3(9).SetCaption(TrimText(state_.CurrencyState.Unit));
  };
  On().Unload = [this](bool&) {
    if (LblForce.Caption() == "ok") {
      main_.FileDefaultName = SelectedFile();
      LblForce.SetCaption("Nothing");
    } else {
      stores_.WriteWarnFlag(core::StoWarn::SmallWaterListScreen, static_cast<std::int16_t>(Check1.Value() == 1 ? 1 : 0));
    }
  };
  CmdOk.On().Click = [this](int) {
    main_.FileDefaultName = SelectedFile();
    Unload();
  };
  CmdCancel.On().Click = [this](int) {
    main_.ChanGeDeFault = core::FlagFalse;
    main_.FileDefaultName.clear();
    Unload();
  };
  auto listClick = [this](ui::ListBox& list) {
    if (&list == &List1 && list.ListIndex() >= 0 && list.List(list.ListIndex()) == "Empty") {
      Label10.SetCaption("");
      return;
    }
    main_.FileDefaultName = SelectedFile();
    if (hooks_.EditDefoWater) hooks_.EditDefoWater();
  };
  List1.On().Click = [this, listClick](int) { listClick(List1); };
  List2.On().Click = [this, listClick](int) { listClick(List2); };
  auto listFocus = [this](ui::ListBox& other) {
    for (int k = 0; k < other.ListCount(); ++k) {
      if (other.Selected(k)) other.SetSelected(k, false);
    }
    for (int k = 0; k <= 23; ++k) Label2(k).SetCaption("");
  };
  List1.On().GotFocus = [this, listFocus](int) { listFocus(List2); };
  List2.On().GotFocus = [this, listFocus](int) { listFocus(List1); };
}

void Frm_DefWaTerList::FillLists() {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(state_.RunState.StartFolder, ec)) {
    std::string ext = entry.path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".dfo" && entry.is_regular_file(ec)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    try {
      core::TextFileReader in(file);
      const std::string name = TrimText(in.ReadLine());
      const std::string category = in.AtEnd() ? std::string() : TrimText(in.ReadLine());
      (UpperText(category) == "CUSTOM" ? List2 : List1).AddItem(name);
    } catch (const std::exception&) {
      // An unreadable file is not listed.
    }
  }
}

std::string Frm_DefWaTerList::SelectedFile() const {
  const ui::ListBox* list = List2.ListIndex() >= 0 ? &List2 : (List1.ListIndex() >= 0 ? &List1 : nullptr);
  if (!list) return {};
  const std::string name = list->List(list->ListIndex()) + ".dfo";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(state_.RunState.StartFolder / name, ec)) return {};
  return name;
}

}  // namespace plz::water
