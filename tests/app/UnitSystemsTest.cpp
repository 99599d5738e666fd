#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "PlenzoProgram.h"
#include "Scenario.h"
#include "core/Codes.h"
#include "core/StoreRecords.h"

// The same plants designed in metric and in US units, typed into the windows as the engineer
// would, each input converted exactly: the designs must agree once their results are converted
// back.
namespace plz::app {
namespace {

// A feed water in meq/l (silica mg/l); balanced, so the window asks nothing about it.
struct Feed {
  double Ca, Mg, Na, Cl, So4, MAlk, Silica;
  const char* Asked = "";  // the questions this water raises before the design dialogs
};

// What the engineer types, converted from metric values with the program's own factors.
class Typed {
 public:
  explicit Typed(bool metric) : metric_(metric) {}
  bool Metric() const { return metric_; }
  std::string Ions(double meq) const { return Text(metric_ ? meq : meq * 50); }           // ppm as CaCO3
  std::string Flow(double m3h) const { return Text(metric_ ? m3h : m3h * 4.405); }        // US gpm
  std::string Dosage(double gl) const { return Text(metric_ ? gl : gl * 0.062); }         // lb/ft3
  std::string Length(double mm) const { return Text(metric_ ? mm : mm / 1000 * 3.281); }  // ft
  std::string Wall(double mm) const { return Text(metric_ ? mm : mm / 25.4); }            // inches
  std::string Volume(double l) const { return Text(metric_ ? l : l / 1000 / 0.02832); }   // ft3
  std::string Plain(double v) const { return Text(v); }

 private:
  static std::string Text(double v) {
    // Exact short decimals: every value of the tables below has at most four decimals.
    std::ostringstream out;
    out.precision(10);
    out << std::round(v * 10000) / 10000;
    return out.str();
  }
  bool metric_;
};

// One plant: the menu that opens it, the lines of its layout step and of its design dialogs, and
// the results it is judged by.
struct Plant {
  const char* Name;
  const char* Menu;
  std::function<std::string(const Typed&)> Layout;  // lines between the feed water and the plant window
  double Flow, RunTime;
  std::function<std::string(const Typed&)> Requirements;  // the treated-water window, when it is shown
  std::function<std::string(const Typed&)> Dialogs;       // after the resin window: dialogs and questions
  std::vector<Feed> Feeds;
  // The results compared, each with the relative difference it may show.
  std::vector<std::pair<const char*, double>> Compared;
  // A plant in place (design type 2, an evaluation, or 3, a retrofit): the lines of its vessels
  // in the existing-plant description, which give the run time.
  int DesignType = 1;
  std::function<std::string(const Typed&)> Vessels;
};

std::string FeedLines(const Feed& f, const Typed& t) {
  std::string s;
  auto box = [&](int row, double meq) {
    if (meq > 0) s += "type Frm_FeedWaTer.TxtWater(" + std::to_string(row) + ") \"" + t.Ions(meq) + "\"\n";
  };
  box(0, f.Ca);
  box(1, f.Mg);
  box(2, f.Na);
  box(6, f.Cl);
  box(8, f.So4);
  box(11, f.MAlk);
  s += "click Frm_FeedWaTer.CmdNext\n";
  s += "type Frm_FeedWaTer.TxtWater(15) \"" + t.Plain(f.Silica) + "\"\n";
  s += "type Frm_FeedWaTer.TxtWater(16) \"7.5\"\n";
  // 15 degC, typed in degF in US units.
  s += t.Metric() ? "type Frm_FeedWaTer.TxtWater(18) \"15\"\n" : "type Frm_FeedWaTer.TxtWater(21) \"59\"\n";
  s += "click Frm_FeedWaTer.CmdContinue\nexpect message 199\nanswer message Yes\n";
  return s;
}

std::string Script(const Plant& p, const Feed& f, const Typed& t) {
  std::string s = "start\nadvance 8s\nclick Frm_StartFast.CmdClose\n";
  s += t.Metric() ? "" : "click Frm_MaiN.Mnu_NonMetric\n";
  s += std::string("click Frm_MaiN.") + p.Menu + "\n";
  s += "type frm_ProjReFerenCe.Text1(0) \"A. Martin\"\n";
  s += "type frm_ProjReFerenCe.Text1(3) \"Line 1\"\n";
  s += "click frm_ProjReFerenCe.CmdContinue\n";
  if (p.DesignType != core::design_type::NewPlant)
    s += "select frm_ProjReFerenCe.SSTab1 " + std::to_string(p.DesignType - 1) + "\n";
  s += "click frm_ProjReFerenCe.CmdContinue\n";
  s += FeedLines(f, t);
  s += p.Layout(t);
  s += "expect Frm_PlantParam.Shown = True\n";
  s += "type Frm_PlantParam.ValPlant(0) \"" + t.Flow(p.Flow) + "\"\n";
  s += "type Frm_PlantParam.ValPlant(1) \"1\"\ntype Frm_PlantParam.ValPlant(2) \"1\"\n";
  if (p.DesignType == core::design_type::NewPlant)
    s += "type Frm_PlantParam.ValPlant(3) \"" + t.Plain(p.RunTime) + "\"\n";
  s += "click Frm_PlantParam.CmdContinue\n";
  if (p.Requirements) s += p.Requirements(t);
  s += "expect Frm_ReGenPaRam.Shown = True\n";
  // The chemicals as delivered: the same in both systems (the default tables differ); a softener
  // takes the brine alone, its other boxes are disabled.
  for (int k = 0; k < 4; ++k) {
    static const char* conc[] = {"33", "96", "30", "26"};
    if (std::string_view(p.Menu) == "MnuSoftSAC" && k < 3) continue;
    s += "type Frm_ReGenPaRam.Text1(" + std::to_string(k) + ") \"" + conc[k] + "\"\n";
  }
  s += "click Frm_ReGenPaRam.CmdContinue\nexpect Frm_ChoiCeReSin.Shown = True\nclick Frm_ChoiCeReSin.CmdContinue\n";
  if (p.Vessels) s += "expect Frm_FeedDaTaRvp.Shown = True\n" + p.Vessels(t);
  s += f.Asked;
  s += p.Dialogs(t);
  s += "expect record RunState.CalcRunning = False\nexpect Frm_ReSultShow.Shown = True\ncollect\n";
  return s;
}

using Results = std::map<std::string, double>;

// The results of the last run, converted to metric units with the program's factors.
Results Collect(scenario::PlenzoProgram& program) {
  Results r;
  auto& app = program.Plenzo().App();
  const core::UnitSystem& u = app.State().UnitSystem;
  const bool metric = core::IsSet(u.Metric);
  const double volume = metric ? 1 : 0.02832;  // ft3 to m3
  const double capacity = u.Capacity, conc = u.Concentration, level = u.RegenLevel;
  // An amount is a volume times a level: with the program's factors a pound stands for
  // 0.02832 / 0.062 kg, not for the 0.4536 of the mass unit.
  const double mass = metric ? 1 : 0.02832 / static_cast<double>(u.RegenLevel);
  const double water = u.WaterVolume;  // m3 to US gallons
  const double flow = u.FlowRate;      // m3/h to US gpm
  const design::DesignRecords& d = app.Records();
  // A plant in place is evaluated into records of its own, of the same shape.
  const bool inPlace = app.State().RunState.DesignType != core::design_type::NewPlant;
  const design::SoftSacDesign& soft = inPlace ? d.SoftSacRvp : d.SoftSacDesign;
  const design::SacDesign& sac = inPlace ? d.SacRvp : d.SacDesign;
  const design::SbaDesign& sba = inPlace ? d.SbaRvp : d.SbaDesign;
  auto put = [&](const char* name, double v) {
    if (v != 0) r[name] = v;
  };
  // The resin a vessel in place holds is its installed volume.
  const design::ResinVolumesRvp& installed = d.ResinVolumesRvp;
  put("SoftSac.ResinVolume", (inPlace ? installed.SacVolume : soft.ResinVolume) * volume);
  put("SoftSac.OperatingCapacity", soft.OperatingCapacity / capacity);
  put("SoftSac.Hardness", soft.Hardness / conc);
  put("SoftSac.RegenLevel", soft.RegenLevel / level);
  put("SoftSac.RegenerantAmount", soft.RegenerantAmount * mass);
  put("SoftSac.RunTime", soft.RunTime);
  put("SoftSac.SpecificFlow", soft.SpecificFlow);
  put("SoftSac.GrossFlow", soft.GrossFlow / flow);
  put("Wac.ResinVolume", d.WacDesign.ResinVolume * volume);
  put("Wac.OperatingCapacity", d.WacDesign.OperatingCapacity / capacity);
  put("Wac.IonicLoad", d.WacDesign.IonicLoad / conc);
  // The WAC amount comes from equivalents and the US equivalent weights in pounds.
  put("Wac.RegenerantAmount", d.WacDesign.RegenerantAmount * (metric ? 1 : 0.4536));
  put("Wac.RegenRatio", d.WacDesign.RegenRatio);
  put("Sac.ResinVolume", (inPlace ? installed.SacVolume : sac.ResinVolume) * volume);
  put("Sac.OperatingCapacity", sac.OperatingCapacity / capacity);
  put("Sac.TotalCations", sac.TotalCations / conc);
  put("Sac.RegenerantAmount", sac.RegenerantAmount * mass);
  put("Sac.GrossFlow", sac.GrossFlow / flow);
  put("Sba.ResinVolume", (inPlace ? installed.SbaVolume : sba.ResinVolume) * volume);
  put("Sba.OperatingCapacity", sba.OperatingCapacity / capacity);
  put("Sba.TotalAnions", sba.TotalAnions / conc);
  put("Sba.RegenerantAmount", sba.RegenerantAmount * mass);
  const auto& ct = d.CationTrainDesign;
  put("CationTrain.WacVolume", ct.WacVolume * volume);
  put("CationTrain.WacOperatingCapacity", ct.WacOperatingCapacity / capacity);
  put("CationTrain.WacIonicLoad", ct.WacIonicLoad / conc);
  put("CationTrain.SacIonicLoad", ct.SacIonicLoad / conc);
  put("CationTrain.RegenRatio", ct.RegenRatio);
  const auto& at = d.AnionTrainDesign;
  put("AnionTrain.RegenRatio", at.RegenRatio);
  put("AnionTrain.SbaGrossThroughput", at.SbaGrossThroughput / water);
  put("RunTime", app.State().PlantInput.RunTime);
  // The water a vessel in place treats per run.
  put("SoftSac.Throughput", d.SoftSacRvp.Throughput / water);
  put("Sac.Throughput", d.SacRvp.Throughput / water);
  put("Sba.Throughput", d.SbaRvp.Throughput / water);
  core::WorkingStores& st = app.Stores();
  put("AcidAmount", st.ReadRegenValue(core::StoRegVa::AcidAmount) * mass);
  put("SacGrossAddition", st.ReadRegenValue(core::StoRegVa::SacGrossAddition) / water);
  put("SbaGrossAddition", st.ReadRegenValue(core::StoRegVa::SbaGrossAddition) / water);
  put("NaohAmount", st.ReadRegenValue(core::StoRegVa::NaohAmount) * mass);
  put("NaclAmount", st.ReadRegenValue(core::StoRegVa::NaclAmount) * mass);
  // The regeneration of the vessels in place: its regenerants and the runs it leaves.
  put("Regen.CationRegenerant", st.ReadRegenValue(core::StoRegVa::CationRegenerantAmount) * mass);
  put("Regen.AnionRegenerant", st.ReadRegenValue(core::StoRegVa::AnionRegenerantAmount) * mass);
  put("Regen.CationPotential", st.ReadRegenValue(core::StoRegVa::PotentialThroughput1) / water);
  put("Regen.AnionPotential", st.ReadRegenValue(core::StoRegVa::PotentialThroughput2) / water);
  return r;
}

Results Design(const Plant& p, const Feed& f, bool metric, std::string& failure) {
  scenario::PlenzoProgram program;
  Results results;
  scenario::Runner runner(program, std::string(p.Name) + (metric ? " metric" : " US"), Script(p, f, Typed(metric)));
  scenario::AddPlenzoCommands(runner);
  runner.AddCommand("collect",
                    [&](scenario::Runner&, const std::vector<scenario::Token>&) { results = Collect(program); });
  const scenario::Result run = runner.Run();
  if (!run.Passed) failure = run.Message;
  return results;
}

std::string Dialog(const char* code, const std::string& lines) {
  return std::string("expect Frm_InPutParam.Label9.Caption = \"") + code + "\"\nclick Frm_InPutParam.CmdBulb\n" +
         lines + "click Frm_InPutParam.Command1\n";
}

std::string CationDosage(const Typed& t, double gl) {
  return "type Frm_InPutParam.Text1(5) \"" + t.Dosage(gl) + "\"\n";
}
std::string AnionDosage(const Typed& t, double gl) { return "type Frm_InPutParam.Text2(5) \"" + t.Dosage(gl) + "\"\n"; }

std::string SofteningRequirements(const Typed& t) {
  return "expect Frm_ExWaterQuality.Shown = True\n"
         "type Frm_ExWaterQuality.Text1(0) \"" +
         t.Ions(0.02) + "\"\ntype Frm_ExWaterQuality.Text1(1) \"" + t.Ions(0.1) +
         "\"\nclick Frm_ExWaterQuality.CmdNext\n";
}

std::string DeminRequirements(const Typed&) {
  return "expect Frm_ExWaterQuality.Shown = True\n"
         // With residual silica below 0.05 mg/l these are the conductivities the design works to.
         "type Frm_ExWaterQuality.Text1(0) \"1\"\ntype Frm_ExWaterQuality.Text1(1) \"2\"\n"
         "type Frm_ExWaterQuality.Text1(2) \"0.02\"\ntype Frm_ExWaterQuality.Text1(3) \"0.05\"\n"
         "click Frm_ExWaterQuality.CmdNext\n";
}

// The design dialog of a unit in place, with the values it offers.
std::string InPlaceDialog() { return "click Frm_InPutParam.CmdBulb\nclick Frm_InPutParam.Command1\n"; }

// One vessel in place: diameter, wall, cylinder height (mm) and, when given, its resin (litres).
std::string Vessel(const Typed& t, int column, double dia, double wall, double cyl, double litres) {
  const std::string c = "(" + std::to_string(column) + ") \"";
  std::string s = "type Frm_FeedDaTaRvp.TxtDia" + c + t.Length(dia) + "\"\n";
  s += "type Frm_FeedDaTaRvp.TxtWall" + c + t.Wall(wall) + "\"\n";
  s += "type Frm_FeedDaTaRvp.TxtCyl" + c + t.Length(cyl) + "\"\n";
  if (litres > 0) s += "type Frm_FeedDaTaRvp.TxtVol" + c + t.Volume(litres) + "\"\n";
  return s;
}

// Loads, levels, ratios and run times depend on no vessel: they agree to the last digit.
constexpr double kSame = 1e-6;
// Volumes, capacities, amounts and flows go through the vessel sizing, whose diameters step by
// 0.1 m or 0.5 ft; the bed depth that rates the resin then differs by a few centimetres, which
// stays within the three digits the results show.
constexpr double kSized = 0.005;
// Specific flows: 0.125 gpm/ft3 for 1 BV/h lies 0.2 % off 4.405 gpm and 0.02832 m3 per ft3.
constexpr double kBedVolumes = kSized + 0.003;
// An amount from equivalents: the US equivalent weights in pounds are rounded conversions.
constexpr double kEquivalents = 0.01;

const std::vector<Plant>& Plants() {
  static const std::vector<Plant> plants = {
      {"softening",
       "MnuSoftSAC",
       [](const Typed&) {
         return std::string(
             "expect Frm_ChoiceLaYout.Shown = True\nselect Frm_ChoiceLaYout.LstSysCat \"Packed Bed\"\n"
             "click Frm_ChoiceLaYout.CmdContinue\n");
       },
       20,
       10,
       SofteningRequirements,
       [](const Typed& t) { return Dialog("SAC", CationDosage(t, 150)); },
       // The third water is salty: read as ppm, its US ions lay far outside the capacity fits.
       {{3, 1, 1, 3, 1, 1, 10}, {3.5, 1, 1.5, 4, 1, 1, 12}, {8, 3, 5, 10, 3, 3, 10}},
       // Counter-current: the bed-depth curve is the same in both unit systems.
       {{"SoftSac.ResinVolume", kSized},
        {"SoftSac.OperatingCapacity", kSized},
        {"SoftSac.Hardness", kSame},
        {"SoftSac.RegenLevel", kSame},
        {"SoftSac.RegenerantAmount", kSized},
        {"NaclAmount", kSized},
        {"SoftSac.SpecificFlow", kBedVolumes},
        {"SoftSac.GrossFlow", kSized},
        {"SoftSac.RunTime", kSame},
        {"RunTime", kSame}},
       1,
       nullptr},
      {"SAC + SBA counter-current",
       "MnuDemin",
       [](const Typed&) {
         return std::string(
             "expect Frm_ChoiceLaYout.Shown = True\n"
             "select Frm_ChoiceLaYout.LstSysCat 1\nselect Frm_ChoiceLaYout.LstVesCat 2\n"
             "select Frm_ChoiceLaYout.LstSysAn 1\nselect Frm_ChoiceLaYout.LstVesAn 2\n"
             "click Frm_ChoiceLaYout.CmdContinue\n");
       },
       100,
       12,
       DeminRequirements,
       [](const Typed& t) { return Dialog("SAC", CationDosage(t, 50)) + Dialog("SBA", AnionDosage(t, 50)); },
       {{3, 1, 1, 3, 1, 1, 10}, {2, 0.5, 1.5, 1.5, 1, 1.5, 5}},
       {{"Sac.ResinVolume", kSized},
        {"Sac.OperatingCapacity", kSized},
        {"Sac.TotalCations", kSame},
        {"Sac.RegenerantAmount", kSized},
        {"Sac.GrossFlow", kSized},
        {"AcidAmount", kSized},
        {"SacGrossAddition", kSized},
        {"Sba.ResinVolume", kSized},
        {"Sba.OperatingCapacity", kSized},
        {"Sba.TotalAnions", kSame},
        {"Sba.RegenerantAmount", kSized},
        {"NaohAmount", kSized},
        {"SbaGrossAddition", kSized},
        {"RunTime", kSame}},
       1,
       nullptr},
      {"WAC + SAC / WBA + SBA",
       "MnuDemin",
       [](const Typed&) {
         return std::string(
             "expect Frm_ChoiceLaYout.Shown = True\n"
             "select Frm_ChoiceLaYout.LstSysCat 1\nselect Frm_ChoiceLaYout.LstVesCat 3\n"
             "select Frm_ChoiceLaYout.LstSysAn 1\nselect Frm_ChoiceLaYout.LstVesAn 3\n"
             "click Frm_ChoiceLaYout.CmdContinue\n");
       },
       100,
       12,
       DeminRequirements,
       [](const Typed&) { return Dialog("DUC", "") + Dialog("DUA", ""); },
       {{3, 1, 1, 2, 1, 2, 3}, {3.5, 1, 1.5, 3, 1, 2, 8}},
       // The WAC and WBA beds take their depths from a metric and a US curve of their own, and
       // the SAC and SBA loads, capacities and volumes of the trains follow from those beds:
       // compared are the WAC, the loads the line brings and what the trains are asked for.
       {{"CationTrain.WacVolume", kSized},
        {"CationTrain.WacOperatingCapacity", kSized},
        {"CationTrain.WacIonicLoad", kSame},
        {"CationTrain.SacIonicLoad", kSame},
        {"CationTrain.RegenRatio", kSame},
        {"AnionTrain.RegenRatio", kSame},
        {"AnionTrain.SbaGrossThroughput", kSized},
        {"RunTime", kSame}},
       1,
       nullptr},
      {"dealkalisation on WAC",
       "MnuDeAlkWAC",
       [](const Typed&) {
         return std::string("expect Frm_ChoiceLaYout.Shown = True\nclick Frm_ChoiceLaYout.CmdContinue\n");
       },
       20,
       10,
       nullptr,
       [](const Typed&) { return Dialog("WAC", ""); },
       {{3, 1, 1, 3, 1, 1, 10, "expect message 61\nanswer message Yes\n"}, {4, 1, 1, 1.5, 1, 3.5, 10}},
       // The WAC's own bed-depth curves only size its vessel, which is not compared.
       {{"Wac.ResinVolume", kSized},
        {"Wac.OperatingCapacity", kSized},
        {"Wac.IonicLoad", kSame},
        {"Wac.RegenRatio", kSame},
        {"Wac.RegenerantAmount", kEquivalents},
        {"RunTime", kSame}},
       1,
       nullptr},
      {"softening in place (evaluation)",
       "MnuSoftSAC",
       [](const Typed&) {
         return std::string("expect Frm_ChoiceLaYout.Shown = True\nclick Frm_ChoiceLaYout.CmdContinue\n");
       },
       20,
       0,
       SofteningRequirements,
       [](const Typed&) { return InPlaceDialog(); },
       {{3, 1, 1, 3, 1, 1, 10}},
       // The run follows from the resin the vessel holds: every result goes through it.
       {{"SoftSac.ResinVolume", kSized},
        {"SoftSac.OperatingCapacity", kSized},
        {"SoftSac.Hardness", kSame},
        {"SoftSac.RegenLevel", kSame},
        {"SoftSac.RegenerantAmount", kSized},
        {"SoftSac.Throughput", kSized}},
       2,
       [](const Typed& t) {
         return Vessel(t, 2, 1200, 8, 2000, 1000) + "click Frm_FeedDaTaRvp.CmdNext\nclick Frm_FeedDaTaRvp.CmdNext\n";
       }},
      {"SAC + SBA line in place (retrofit)",
       "MnuDemin",
       [](const Typed&) {
         return std::string(
             "expect Frm_ChoiceLaYout.Shown = True\n"
             "select Frm_ChoiceLaYout.LstSysCat 4\nselect Frm_ChoiceLaYout.LstVesCat 2\n"
             "select Frm_ChoiceLaYout.LstSysAn 4\nselect Frm_ChoiceLaYout.LstVesAn 2\n"
             "click Frm_ChoiceLaYout.CmdContinue\n");
       },
       100,
       0,
       DeminRequirements,
       // The runs of the vessels lie too far apart to balance: a retrofit is told so.
       [](const Typed&) {
         return InPlaceDialog() + InPlaceDialog() +
                "expect Frm_YesNo.Label1(3).Caption = \"Please consider changing the layout\"\n"
                "click Frm_YesNo.CmdYes\n";
       },
       {{2, 0.5, 1.5, 1.5, 1, 1.5, 5}},
       {{"Sac.ResinVolume", kSized},
        {"Sac.OperatingCapacity", kSized},
        {"Sac.TotalCations", kSame},
        {"Sac.RegenerantAmount", kSized},
        {"Sba.ResinVolume", kSized},
        {"Sba.OperatingCapacity", kSized},
        {"Sba.TotalAnions", kSame},
        {"Sba.RegenerantAmount", kSized},
        {"Sac.Throughput", kSized},
        {"Sba.Throughput", kSized},
        {"Regen.CationRegenerant", kSized},
        {"Regen.AnionRegenerant", kSized},
        {"Regen.CationPotential", kSized},
        {"Regen.AnionPotential", kSized}},
       3,
       [](const Typed& t) {
         return Vessel(t, 2, 2000, 10, 3000, 0) + Vessel(t, 5, 2000, 10, 3000, 0) + "click Frm_FeedDaTaRvp.CmdNext\n";
       }},
  };
  return plants;
}

TEST(UnitSystems, ThePlantsTypedInEitherSystemGiveTheSameDesign) {
  for (const Plant& p : Plants()) {
    for (std::size_t k = 0; k < p.Feeds.size(); ++k) {
      SCOPED_TRACE(std::string(p.Name) + ", water " + std::to_string(k + 1));
      std::string failedMetric, failedUs;
      const Results metric = Design(p, p.Feeds[k], true, failedMetric);
      const Results us = Design(p, p.Feeds[k], false, failedUs);
      ASSERT_EQ(failedMetric, "");
      ASSERT_EQ(failedUs, "");
      for (const auto& [name, tolerance] : p.Compared) {
        ASSERT_TRUE(metric.count(name)) << name;
        ASSERT_TRUE(us.count(name)) << name;
        const double m = metric.at(name), u = us.at(name);
        EXPECT_NEAR(u, m, tolerance * std::abs(m)) << name;
      }
    }
  }
}

}  // namespace
}  // namespace plz::app
