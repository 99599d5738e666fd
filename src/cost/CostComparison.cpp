/*
 * Builds an economic comparison of up to five plant columns from saved project files, with the
 * plant in place as an optional last column. RunCostComparison has a file picked, lets
 * ReadDesignColumn load and cost it into the column at eval_.Column, and repeats until the wanted
 * number is reached; then FillExistingColumn and CompareAndShow finish the results window. The
 * figures of the column in work sit in single fields of eval_ that the next column overwrites, so
 * a column must be costed and written to its cells before another is started. What has to last is
 * kept per column, in the arrays of eval_ and in the cells, and CompareAndShow reads many of its
 * figures back from those cells. AcceptPickedFile and PreviewPickedFile test a file before it is
 * read and rely on the same line positions as ReadDesignColumn.
 */
#include "cost/CostComparison.h"

#include <vector>

#include "core/CalcError.h"
#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Currency.h"
#include "core/Engineering.h"
#include "core/FileError.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/ProgramUnloadGuard.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "cost/PriceList.h"
#include "shell/FormNames.h"
#include "shell/MenuNames.h"
#include "shell/Message.h"
#include "shell/Project.h"
#include "ui/Ui.h"

namespace fs = std::filesystem;

namespace plz::cost {

namespace {

// Despite its wording this tag marks the older format: a file with it on the third line has its
// process as text and its figures unscaled.
constexpr const char* kOlderFormatTag = "NEW SAVING FORMAT";
constexpr const char* kRoTitle = "RO permeate demineralization";
constexpr int kMaxPicks = 5;

// The lines of a project file as the comparison reads them: the first into 100 characters,
// every later one into 30, blank-padded (the trims take the padding off again). Past the end
// the last line read stays in the buffer.
class ProjectLines {
 public:
  explicit ProjectLines(const fs::path& file) : in_(file) {}
  // The next line; FileError at the end while `strict`.
  const std::string& Next(bool strict) {
    // A strict read past the end throws, which ends the search loops in ReadDesignColumn when a
    // marker is missing. A read that is not strict hands back the previous line again.
    if (in_.AtEnd()) {
      if (strict) throw core::FileError("the project file ends early");
      return line_;
    }
    const std::string raw = in_.ReadLine();
    // The cut comes before the trim, so a later line of 45 characters keeps its first 30, leading
    // blanks counted.
    line_ = raw.substr(0, first_ ? 100 : 30);
    first_ = false;
    return line_;
  }
  std::string Trimmed(bool strict) { return core::TrimText(Next(strict)); }
  // Looks at the current line again without moving on, which lets a loop test a line that an
  // earlier call already read.
  const std::string& Last() const { return line_; }

 private:
  core::TextFileReader in_;
  std::string line_;
  bool first_ = true;
};

// The lines of a file, at most `count`; empty when it cannot be read.
std::vector<std::string> FileLines(const fs::path& file, core::SkipLog& skips) {
  std::vector<std::string> lines;
  // The vector lives outside the guarded step, so lines read before a failure are still returned.
  core::SkipOnFailure(skips, [&] {
    core::TextFileReader in(file);
    while (!in.AtEnd()) lines.push_back(in.ReadLine());
  });
  return lines;
}

// Gives the zero-based index of the first match at or after `from`, or -1. `upper` must already be
// in upper case and without outer blanks, since only the file's line is converted.
int FindLine(const std::vector<std::string>& lines, std::size_t from, const std::string& upper) {
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (core::UpperText(core::TrimText(lines[i])) == upper) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

CostComparison::CostComparison(const shell::WindowContext& context, CostHooks& hooks, CostEvaluation& eval,
                               Frm_CostEco& input, Frm_ResultEco& results)
    : state_(context.State),
      stores_(context.Stores),
      messages_(context.Messages),
      services_(context.Services),
      hooks_(hooks),
      eval_(eval),
      input_(input),
      results_(results) {}

core::NumberSeparators CostComparison::Separators() const {
  return core::SeparatorsFor(state_.RunState.DecimalSeparator);
}

// Without a hook two columns are compared. The hook is asked on every pass of the picking loop, so
// a changed count takes effect at once.
int CostComparison::CompareCount() const { return hooks_.CompareCount ? hooks_.CompareCount() : 2; }

// Reads the input window afresh at each call, so the water cost box and the plant configuration
// must be set for the column before this is called.
CostInputs CostComparison::Inputs() const {
  CostInputs in{state_.PlantConfig, state_.UnitSystem, Separators()};
  in.Hcl = input_.ChemicalCost(0);
  in.H2so4 = input_.ChemicalCost(1);
  in.Naoh = input_.ChemicalCost(2);
  in.WaterCost = input_.WaterCost();
  in.Rate = input_.CurrencyRate();
  in.ManpowerPerDay = stores_.ReadDefaultValue(core::Defaults::ManpowerCostPerDay);
  return in;
}

double CostComparison::Price(int record) const {
  // Record 0 stands for no resin and costs nothing, without a look at the price list.
  if (record == 0) return 0;
  return GetResinPrice(state_.RunState.StartFolder, state_.UnitSystem, record);
}

// Column is both the number of columns read and the index of the next one. With a count of 2,
// passes 0 and 1 read columns 0 and 1, and pass 2 finds Column at 2 and compares. The loop
// therefore runs once more than kMaxPicks, the last pass being there to find a count of 5 reached.
void CostComparison::RunCostComparison() {
  eval_.Column = 0;
  // CompareAndShow leaves out columns flagged here, so flags of an earlier comparison must not
  // carry over.
  eval_.CostMissing.fill(false);
  eval_.Picking = core::FlagTrue;
  services_.SetMenuEnabled(shell::menu::Mnu_DelProject, false);
  // The picking ends when the columns filled reach the count shown in the dialog; a count
  // lowered below them meanwhile ends it as well.
  for (int pick = 0; pick <= kMaxPicks; ++pick) {
    if (eval_.Column >= CompareCount()) {
      std::optional<RetrofitFigures> plant;
      if (core::IsSet(eval_.ExistingInfoGiven) && ReadRetrofit) plant = ReadRetrofit();
      // Without the reference window's figures there is no plant in place to show or print.
      if (!plant) eval_.ExistingInfoGiven = core::FlagFalse;
      // Column already points past the last design, so the plant in place takes the next free
      // index: 2 after two designs. Column is not advanced for it, which CompareAndShow allows
      // for.
      if (plant) FillExistingColumn(*plant);
      CompareAndShow(plant.has_value());
      return;
    }
    // A missing hook gives an empty path and so ends the picking just as an empty choice does.
    const fs::path file = hooks_.PickProjectFile ? hooks_.PickProjectFile() : fs::path();
    if (file.empty()) return CancelPicking();
    // The results window must be loaded first, because ReadDesignColumn writes heads and cells
    // into it.
    results_.Load();
    if (!ReadDesignColumn(file)) {
      messages_.TheMessage().Number = core::Msg::NoEconomicEvaluation;
      messages_.ShowMessage();
      // The columns read so far stay in the hidden results window; the picking ends.
      CancelPicking();
      return;
    }
    // Advanced only after a successful read, so Column counts complete columns.
    ++eval_.Column;
  }
  CancelPicking();
}

void CostComparison::CancelPicking() {
  {
    // The inner block keeps the guard alive for both unloads and releases it before the picking
    // flag is cleared.
    const core::ProgramUnloadGuard unloading(state_.RunState);
    if (ui::Form* dialog = services_.FindForm(shell::form::Frm_OpenPzFiLe); dialog != nullptr && dialog->Loaded()) {
      dialog->Unload();
    }
    input_.Unload();
  }
  eval_.Picking = core::FlagFalse;
  services_.SetMenuEnabled(shell::menu::Mnu_DelProject, true);
}

// Accepts a file when its process is one of three and an "ECODATA" line exists somewhere. The
// process is on the 23rd line in both formats, as a name in the older one and as a number in the
// other. Lines past the end read as empty, so a short file needs no check of its own.
bool CostComparison::Comparable(const std::vector<std::string>& lines) const {
  auto line = [&](std::size_t i) { return i < lines.size() ? core::TrimText(lines[i]) : std::string(); };
  bool comparable = false;
  if (core::UpperText(line(2)) == kOlderFormatTag) {
    const std::string process = core::UpperText(line(22));
    comparable = process == "DEMINERALISATION" || process == "DI WATER POLISHING" || process == "RO POLISHING";
  } else {
    const double process = core::ParseNumber(line(22), Separators());
    comparable = process == core::process::Demineralisation || process == core::process::RoPermeate ||
                 process == core::process::DiPolishing;
  }
  return comparable && FindLine(lines, 0, "ECODATA") >= 0;
}

bool CostComparison::PreviewPickedFile(const fs::path& file) {
  if (Comparable(FileLines(file, results_.Skips()))) return true;
  messages_.TheMessage().Number = core::Msg::NoEconomicEvaluation;
  messages_.ShowMessage();
  return false;
}

// The tests run from general to specific, and the first to fail shows its message and refuses the
// file. Taken means a positive stored water cost was put in the box; NoCost means the file is
// usable but the box was left alone, so the cost has to come from elsewhere.
CostComparison::Pick CostComparison::AcceptPickedFile(const fs::path& file) {
  const std::vector<std::string> lines = FileLines(file, results_.Skips());
  auto line = [&](std::size_t i) { return i < lines.size() ? core::TrimText(lines[i]) : std::string(); };
  const bool older = core::UpperText(line(2)) == kOlderFormatTag;
  const core::NumberSeparators seps = Separators();
  auto refuse = [&](int message) {
    messages_.TheMessage().Number = message;
    messages_.ShowMessage();
    return Pick::Refused;
  };
  if (!Comparable(lines)) return refuse(core::Msg::NoEconomicEvaluation);
  // Line 4 names the unit system in either format.
  const std::string units = core::UpperText(line(3));
  // The unit system is written in two ways, and text that is neither counts as not metric.
  const bool metricFile = units == "METRIC" || units == "METRIC_UNIT = TRUE";
  if (metricFile != core::IsSet(state_.UnitSystem.Metric)) return refuse(core::Msg::UnitSystemMismatch);
  // The search starts just after the process line, at index 23, where ReadDesignColumn starts its
  // own.
  const int feed = FindLine(lines, 23, older ? "WATER PART 2" : "FEEDWATER");
  if (feed < 0) return refuse(core::Msg::NoEconomicEvaluation);
  // The water cost lies a fixed distance below the marker: with "FEEDWATER" at index 40 it is at
  // index 72, with "WATER PART 2" there at index 52. ReadDesignColumn skips by the same 12 and 32,
  // so the two must change together.
  const std::string stored = line(static_cast<std::size_t>(feed) + (older ? 12 : 32));
  if (core::ParseNumber(stored, seps) > 0) {
    input_.Text1(3).SetText(stored);
    return Pick::Taken;
  }
  return Pick::NoCost;
}

void CostComparison::TakeWaterCost(const std::string& typed) {
  const core::NumberSeparators seps = Separators();
  // Parsing and writing back leaves the box with the number as the program formats it, not the
  // text as typed.
  input_.Text1(3).SetText(core::DoubleText(core::ParseNumber(typed, seps), seps));
}

// The RO default is a fixed amount by unit system and the other comes from the stored defaults;
// both are multiplied by the currency rate. At a rate of 2 an RO design gives 4.20 in metric units
// and 16.00 otherwise.
std::string CostComparison::DefaultWaterCost() const {
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  const double rate = state_.CurrencyState.Rate;
  // An RO permeate design has its own default.
  const double cost = state_.RunState.ProcessTitle == kRoTitle
                          ? rate * (metric ? 2.1 : 8)
                          : stores_.ReadDefaultValue(core::Defaults::PriceWater) * rate;
  return core::Format(cost, "##0.00", Separators());
}

// Works in two phases. Up to "ECODATA" reading is strict and a failure returns false; after it a
// failing step is skipped and the column is kept. Values are found purely by position, so a line
// read too many or too few shifts all that follow.
bool CostComparison::ReadDesignColumn(const fs::path& file) {
  const core::NumberSeparators seps = Separators();
  const int k = eval_.Column;
  core::RunState& run = state_.RunState;
  core::PlantConfig& config = state_.PlantConfig;
  const core::UnitSystem& units = state_.UnitSystem;
  auto number = [&](const std::string& text) { return core::ParseNumber(text, seps); };
  std::optional<ProjectLines> in;
  std::string description;
  double scale = 1000;
  int loadClass = 21;
  // Up to the "ECODATA" line every failure ends the run.
  try {
    // Thrown inside the try block, so a column out of range ends as false like an unreadable file.
    if (k < 0 || k >= CostSlots) throw core::CalcError("column " + std::to_string(k) + " is out of range");
    in.emplace(file);
    description = in->Trimmed(true);
    const std::string nameRef = in->Trimmed(true);
    services_.CurrentProject().File().NameRef = nameRef;
    const bool older = core::UpperText(in->Trimmed(true)) == kOlderFormatTag;
    // Figures of the current format are stored in thousandths: 12500 means 12.5 there and 12500 in
    // an older file.
    scale = older ? 1 : 1000;
    in->Next(true);
    in->Next(true);
    run.DesignType = core::ToInt16(number(in->Trimmed(true)));
    // Six lines have been read by now; these sixteen bring the reader to the 23rd, the process
    // line that Comparable tests.
    for (int i = 0; i < 16; ++i) in->Next(true);
    const std::string process = in->Trimmed(true);
    if (core::UpperText(process) == "RO POLISHING" || process == "7") run.ProcessTitle = kRoTitle;
    in->Next(true);
    for (;;) {
      // Tests the line already in the buffer before reading on, so a marker directly after the
      // process line is found.
      const std::string t = core::TrimText(in->Last());
      if (t == "WATER PART 2" || core::UpperText(t) == "FEEDWATER") break;
      in->Next(true);
    }
    const int skip = core::TrimText(in->Last()) == "WATER PART 2" ? 12 : 32;
    for (int i = 0; i < skip; ++i) in->Next(true);
    const double storedCost = number(in->Last());
    // Must come before the rate is used below, as it loads the currency state that supplies it.
    core::LoadSelectedCurrency(run.StartFolder, state_.CurrencyState);
    eval_.CurrencyRate = core::ToSingle(state_.CurrencyState.Rate);
    // A stored 1500 in the current format at a rate of 2 puts 3 in the box. With no stored cost
    // the box keeps its amount, and the next statement records whichever is there for this column.
    if (storedCost > 0) {
      input_.Text1(3).SetText(core::DoubleText(storedCost * eval_.CurrencyRate / scale, seps));
    }
    eval_.WaterCosts.at(static_cast<std::size_t>(k)) = input_.Text1(3).Text();
    const double cls = number(in->Next(true));
    loadClass = cls > 0 ? core::ToInt16(cls) : 21;
    while (core::TrimText(in->Last()) != "ECODATA") in->Next(true);
    // Set last in the strict phase, so a file that fails earlier gives the column no heading;
    // CompareAndShow takes an empty heading as an unused column.
    results_.SetHead(k, nameRef);
  } catch (const std::exception&) {
    return false;
  }

  // After it every failing step is skipped; a line past the end repeats the last one.
  core::StepGuard steps(results_.Skips());
  auto next = [&] { return core::TrimText(in->Next(false)); };
  std::int16_t* codes[6] = {&config.CationRegenSys, &config.WacRegenSys,  &config.AnionRegenSys,
                            &config.WbaRegenSys,    &config.CationLayout, &config.AnionLayout};
  // The array follows the order of the lines in the file. Each line is read outside the guarded
  // step, so a failed conversion leaves its field as it was but does not shift the lines after it.
  // The reads below keep to the same rule.
  for (std::int16_t* code : codes) {
    const std::string t = next();
    steps.Run([&] { *code = core::ToInt16(number(t)); });
  }
  const std::string train = next();
  eval_.ProjectLines.at(static_cast<std::size_t>(k)) = train;
  eval_.ProjectFiles.at(static_cast<std::size_t>(k)) = file.string();
  eval_.ProcessDescriptions.at(static_cast<std::size_t>(k)) = description;

  // The pattern is chosen from the number as stored, before scaling, and the result goes through
  // text, so it keeps only the digits that pattern shows. With 2 lines, a stored volume of 12500
  // in the current format becomes 12500 * 2 / 1000 = 25.
  auto scaled = [&](const std::string& t, bool timesLines) {
    const double n = number(t);
    const std::string pattern = core::ChooseFormatByTrailingZeros(core::DoubleText(n, seps), seps);
    const double v = n * (timesLines ? eval_.Lines : 1) / scale;
    return number(core::Format(v, pattern, seps));
  };
  auto put = [&](int r, double value, const char* pattern) {
    steps.Run([&] { results_.SetCell(r, k, core::Format(value, pattern, seps)); });
  };
  const std::string regen = next();
  results_.SetCell(row::RegenSystem, k, regen);
  const std::string lines = next();
  results_.SetCell(row::Lines, k, lines);
  // Has to be set before the volumes are read, because `scaled` multiplies them by it.
  steps.Run([&] { eval_.Lines = core::ToInt16(number(lines)); });
  const std::string inService = next();
  steps.Run([&] { eval_.LinesInService = core::ToInt16(number(inService)); });
  // The loop bounds are line positions after "ECODATA": ten lines have been read, 11 to 20 are
  // passed over and the volumes start at 21. The later loop from 34 to 43 counts in the same way.
  for (int i = 11; i <= 20; ++i) next();
  double* volumes[5] = {&eval_.WacVolume, &eval_.SacVolume, &eval_.WbaVolume, &eval_.SbaVolume, &eval_.InertVolume};
  for (int i = 0; i < 5; ++i) {
    const std::string t = next();
    steps.Run([&] { *volumes[i] = scaled(t, true); });
    // Each total is written once both of its parts are in: WAC and SAC after index 1, WBA and SBA
    // after index 3. The inert volume belongs to neither.
    if (i == 1) put(row::CationVolume, eval_.WacVolume + eval_.SacVolume, "###,##0");
    if (i == 3) put(row::AnionVolume, eval_.WbaVolume + eval_.SbaVolume, "###,##0");
  }
  const std::string throughput = next();
  steps.Run([&] { eval_.NetThroughput = scaled(throughput, false); });
  const std::string runTime = next();
  steps.Run([&] { eval_.RunTime = scaled(runTime, false); });
  const std::string acid = next();
  // The file counts acid types from 1 and the configuration from 0, so a stored 1 becomes 0.
  steps.Run([&] { config.AcidType = core::ToInt16(number(acid) - 1); });
  results_.SetCell(row::Acid, k, acid == "1" ? "HCl " : "H2SO4 ");
  put(row::RunTime, eval_.RunTime, "#,##0.0");
  steps.Run([&] {
    results_.SetCell(
        row::NetFlow, k,
        core::Format(core::CheckedDiv(eval_.NetThroughput / units.MinutesUs, eval_.RunTime), "##0.0", seps));
  });
  put(row::Throughput, eval_.NetThroughput, "###,##0");
  const std::string acidAmount = next();
  steps.Run([&] { eval_.AcidPerRegen = scaled(acidAmount, false); });
  const std::string naohAmount = next();
  steps.Run([&] { eval_.NaohPerRegen = scaled(naohAmount, false); });
  put(row::AcidAmount, eval_.AcidPerRegen, "###,##0");
  results_.SetCell(row::Caustic, k, "NaOH");
  put(row::NaohAmount, eval_.NaohPerRegen, "###,##0");
  const char* net = core::IsSet(units.Metric) ? "###,##0" : "##0.0";
  for (const auto& [r, amount] :
       {std::pair{row::AcidNet, eval_.AcidPerRegen}, std::pair{row::NaohNet, eval_.NaohPerRegen}}) {
    // Chemical used per unit of water produced: the amount of one regeneration over the throughput
    // of one run, brought to the display units by the two factors.
    steps.Run([&, cell = r, value = amount] {
      results_.SetCell(
          cell, k,
          core::Format(core::CheckedDiv(units.ResinVolume * value * units.KiloUs, eval_.NetThroughput), net, seps));
    });
  }
  double* waters[3] = {&eval_.DiWaterPerRegen, &eval_.DcWaterPerRegen, &eval_.FrWaterPerRegen};
  for (double* water : waters) {
    const std::string t = next();
    steps.Run([&] { *water = scaled(t, false); });
  }
  put(row::DiPerRegen, eval_.DiWaterPerRegen, "###,##0");
  put(row::DcPerRegen, eval_.DcWaterPerRegen, "###,##0");
  put(row::FrPerRegen, eval_.FrWaterPerRegen, "###,##0");
  for (int i = 34; i <= 43; ++i) next();
  const double rate = input_.CurrencyRate();
  const double coefficient = run.PriceCoefficient;
  double* prices[4] = {&eval_.WacPrice, &eval_.SacPrice, &eval_.WbaPrice, &eval_.SbaPrice};
  for (double* price : prices) {
    const std::string t = next();
    // The file holds the number of a price record here, not a price. A record priced at 3 gives 9
    // at a rate of 2 and a coefficient of 1.5.
    steps.Run([&] { *price = Price(core::ToInt16(number(t))) * rate * coefficient; });
  }
  const std::string inert = next();
  // Unlike the four resins, the inert material has its price itself in the file.
  steps.Run([&] { eval_.InertPrice = scaled(inert, false) * rate * coefficient; });
  const std::string duration = next();
  steps.Run([&] { eval_.RegenDuration = scaled(duration, false); });
  put(row::RegenDuration, eval_.RegenDuration, "#0.00");
  const std::string cations = next();
  steps.Run([&] { eval_.TotalCations = scaled(cations, false); });
  results_.SetFile(k, file.string());
  // Closes the file. `next` reads through this object and must not be called from here on.
  in.reset();

  // Costing comes last because it works on the figures gathered above. A failure only flags the
  // column: its quantities are still shown, and the method still returns true.
  eval_.CostMissing.at(static_cast<std::size_t>(k)) =
      !RunDesignColumnYear(eval_, results_, Inputs(), loadClass, results_.Skips());
  return true;
}

// Fills the same fields and cells as ReadDesignColumn, but from the figures of the reference
// window. eval_ still holds the last design read, so a figure not set or cleared here would be
// carried into this column.
void CostComparison::FillExistingColumn(const RetrofitFigures& plant) {
  const int k = eval_.Column;
  const core::NumberSeparators seps = Separators();
  const core::UnitSystem& u = state_.UnitSystem;
  core::StepGuard steps(results_.Skips());
  const double n = plant.Lines;
  auto put = [&](int r, double value, const char* pattern) {
    steps.Run([&] { results_.SetCell(r, k, core::Format(value, pattern, seps)); });
  };
  steps.Run([&] {
    eval_.WaterCosts.at(static_cast<std::size_t>(k)) = input_.Text1(3).Text();
    results_.SetHead(k, "Existing");
    eval_.ProjectFiles.at(static_cast<std::size_t>(k)) = "Existing";
    // The plant in place has no saved design to describe: nothing of an earlier comparison's
    // file in this column.
    eval_.ProcessDescriptions.at(static_cast<std::size_t>(k)).clear();
    eval_.ProjectLines.at(static_cast<std::size_t>(k)).clear();
  });
  steps.Run([&] { eval_.LinesInService = core::ToInt16(plant.LinesInService); });
  eval_.NetThroughput = plant.Throughput;
  // The reference window gives the flow, so the run time is derived from it: a throughput of 1200
  // at a flow of 60 gives 20 with MinutesUs at 1. The net flow cell below reverses this.
  steps.Run([&] { eval_.RunTime = core::CheckedDiv(core::CheckedDiv(plant.Throughput, plant.NetFlow), u.MinutesUs); });
  state_.PlantConfig.AcidType = plant.Hydrochloric ? core::acid::Hcl : core::acid::SulfuricConstant;
  eval_.AcidPerRegen = plant.Acid;
  eval_.NaohPerRegen = plant.Caustic;
  eval_.DiWaterPerRegen = plant.DiWater;
  eval_.DcWaterPerRegen = plant.DcWater;
  eval_.FrWaterPerRegen = plant.FrWater;
  eval_.RegenDuration = plant.Duration;

  results_.SetCell(row::Lines, k, plant.LinesText);
  const auto& v = plant.Volumes;
  // The volumes are per line, in the order WAC, SAC, WBA, SBA. With 1.5 and 3.5 on 2 lines the
  // cation volume is 10.
  put(row::CationVolume, (v[0] + v[1]) * n, "###,##0");
  put(row::AnionVolume, (v[2] + v[3]) * n, "###,##0");
  put(row::RunTime, eval_.RunTime, "#0.0");
  put(row::RegenDuration, eval_.RegenDuration, "#0.0");
  steps.Run([&] {
    results_.SetCell(row::NetFlow, k,
                     core::Format(core::CheckedDiv(eval_.NetThroughput / u.MinutesUs, eval_.RunTime), "##0.0", seps));
  });
  put(row::Throughput, eval_.NetThroughput, "###,##0");
  results_.SetCell(row::Acid, k, plant.Hydrochloric ? "HCl " : "H2SO4 ");
  put(row::AcidAmount, eval_.AcidPerRegen, "###,##0");
  results_.SetCell(row::Caustic, k, "NaOH");
  put(row::NaohAmount, eval_.NaohPerRegen, "###,##0");
  put(row::DiPerRegen, eval_.DiWaterPerRegen, "###,##0");
  put(row::DcPerRegen, eval_.DcWaterPerRegen, "###,##0");
  put(row::FrPerRegen, eval_.FrWaterPerRegen, "###,##0");
  const char* net = core::IsSet(u.Metric) ? "###,##0" : "##0.0";
  for (const auto& [r, amount] :
       {std::pair{row::AcidNet, eval_.AcidPerRegen}, std::pair{row::NaohNet, eval_.NaohPerRegen}}) {
    steps.Run([&, cell = r, value = amount] {
      results_.SetCell(
          cell, k, core::Format(core::CheckedDiv(u.ResinVolume * value * u.KiloUs, eval_.NetThroughput), net, seps));
    });
  }
  // Regenerations kept from the last design would cost the plant in place wrongly.
  bool costed = steps.Run([&] { ComputeRegenerationsPerDay(eval_, results_, seps); });
  // A year counts as 350 days, so 2 regenerations a day make 700. `costed` stands last in the
  // condition so that the step runs even after an earlier failure.
  costed = steps.Run([&] { eval_.RegensPerYear = core::ToSingle(350.0 * eval_.RegensPerDay); }) && costed;
  const double r = input_.CurrencyRate();
  // There are no stored record numbers for the plant in place, so fixed price records are used;
  // the SBA record depends on whether a WBA volume was given.
  steps.Run([&] { eval_.WacPrice = Price(4) * r; });
  steps.Run([&] { eval_.SacPrice = Price(24) * r; });
  steps.Run([&] { eval_.WbaPrice = Price(44) * r; });
  steps.Run([&] { eval_.SbaPrice = Price(plant.WbaVolumeGiven ? 54 : 69) * r; });
  eval_.WacVolume = v[0] * n;
  eval_.SacVolume = v[1] * n;
  eval_.WbaVolume = v[2] * n;
  eval_.SbaVolume = v[3] * n;
  // Cleared because the last design's values would otherwise still be in these shared fields when
  // the costs are computed.
  eval_.InertVolume = 0;
  eval_.DowntimeDays = 0;
  eval_.CleaningDiWater = 0;
  const CostInputs in = Inputs();
  costed = steps.Run([&] { ComputeColumnCosts(eval_, results_, in); }) && costed;
  eval_.CostMissing.at(static_cast<std::size_t>(k)) = !costed;

  const double R = eval_.RegensPerYear, kilo = u.KiloUs, w = in.WaterCost;
  put(row::RegensPerDay, eval_.RegensPerDay, "#0.0");
  put(row::RegensPerYear, R, "###0");
  // Yearly amounts need no prices and are written even when costing failed. 700 regenerations with
  // 150 of acid give 105 after the division by 1000; water is divided by the unit system's own
  // factor.
  put(row::AcidYear, R * plant.Acid / 1000, "###,##0");
  put(row::NaohYear, R * plant.Caustic / 1000, "###,##0");
  put(row::DiYear, R * plant.DiWater / kilo, "###,##0");
  put(row::DcYear, R * plant.DcWater / kilo, "###,##0");
  put(row::FrYear, R * plant.FrWater / kilo, "###,##0");
  put(row::Production, R * plant.Throughput / kilo, "###,##0");
  // Takes the cost cells away again and stops before the shared cost fields are shown, since after
  // a failure those may belong to the last design.
  if (!costed) return ClearColumnCosts(results_, k);
  steps.Run([&] {
    results_.SetCell(row::ResinCost, k,
                     core::Format(eval_.ResinCosts.at(static_cast<std::size_t>(k)), "###,##0", seps));
  });
  put(row::AcidCost, eval_.AcidCost, "###,##0");
  put(row::NaohCost, eval_.NaohCost, "###,##0");
  put(row::WaterCost, eval_.ServiceWaterCost, "###,##0");
  put(row::RegenCost, eval_.RegenCost, "###,##0");
  put(row::TenYearCost, eval_.TenYearCost, "###,##0");
  put(row::DiWaterCost, eval_.DiWaterCost, "#0.00");
  // The process cost is the cost of the treated water without the raw water it is made from: 1.85
  // less a water cost of 0.60 leaves 1.25.
  put(row::ProcessCost, eval_.DiWaterCost - w, "#0.##0");
  steps.Run([&] {
    // Divides by the production as shown, read back from its cell and so rounded to a whole
    // number. A cost of 21000 over 42,000 plus a water cost of 0.60 gives 1.10.
    const double produced = core::ParseNumber(results_.Cell(row::Production, k), seps);
    results_.SetCell(row::RegenCostPerM3, k,
                     core::Format(core::CheckedDiv(eval_.RegenCost, produced) + w, "##0.##0", seps));
  });
}

void CostComparison::CompareAndShow(bool existing) {
  const core::NumberSeparators seps = Separators();
  core::RunState& run = state_.RunState;
  core::StepGuard steps(results_.Skips());
  // Index of the last column in use. After two designs Column is 2, so m is 1, or 2 with the plant
  // in place, which was filled without advancing Column.
  const int m = existing ? eval_.Column : eval_.Column - 1;
  // Comparisons made through P use the rounded figures in the cells, so they agree with what the
  // window shows.
  auto P = [&](int r, int k) { return core::ParseNumber(results_.Cell(r, k), seps); };
  // A column without costs counts as empty: never the cheapest, the dearest or the reference.
  auto costed = [&](int k) { return k <= m && !eval_.CostMissing.at(static_cast<std::size_t>(k)); };
  double s1 = 0, s2 = 0, l1 = 0;
  float l2 = 0;
  steps.Run([&] {
    // Works on copies in which a column without costs is 0, and writes back only costed columns,
    // so that 0 never replaces a stored resin cost.
    std::array<double, 5> slots{};
    for (int i = 0; i < 5; ++i)
      slots[static_cast<std::size_t>(i)] = costed(i) ? eval_.ResinCosts[static_cast<std::size_t>(i)] : 0;
    s1 = core::PickSmallestOfFive(slots[4], slots[3], slots[2], slots[1], slots[0], run.VesselSelect);
    for (int i = 0; i <= m && i < 5; ++i) {
      if (costed(i)) eval_.ResinCosts[static_cast<std::size_t>(i)] = slots[static_cast<std::size_t>(i)];
    }
  });
  // With costsOnly a used column without costs gives 0. Production is fetched without it, because
  // quantities stay valid when the costs are missing.
  auto copies = [&](int r, bool costsOnly = true) {
    std::array<double, 5> v{};
    for (int k = 0; k < 5; ++k) v[static_cast<std::size_t>(k)] = !costsOnly || k > m || costed(k) ? P(r, k) : 0;
    return v;
  };
  steps.Run([&] {
    auto v = copies(row::ProcessCost);
    s2 = core::PickSmallestOfFive(v[0], v[1], v[2], v[3], v[4], run.VesselSelect);
  });
  steps.Run([&] {
    auto v = copies(row::DiWaterCost);
    core::PickSmallestOfFive(v[0], v[1], v[2], v[3], v[4], run.VesselSelect);
  });
  steps.Run([&] {
    auto v = copies(row::ProcessCost);
    l1 = core::PickLargestOfFive(v[0], v[1], v[2], v[3], v[4]);
  });
  steps.Run([&] {
    auto v = copies(row::Production, false);
    l2 = core::ToSingle(core::PickLargestOfFive(v[0], v[1], v[2], v[3], v[4]));
  });
  // Relative costs are percentages of the cheapest column, which itself shows 100.0: a resin cost
  // of 1200 against 1000 gives 120.0.
  for (int i = 0; i <= m && i < 5; ++i) {
    if (!costed(i)) continue;
    steps.Run([&] {
      results_.SetCell(
          row::RelativeResinCost, i,
          core::Format(core::CheckedDiv(eval_.ResinCosts[static_cast<std::size_t>(i)] * 100, s1), "##0.0", seps));
    });
    steps.Run([&] {
      results_.SetCell(row::RelativeProcessCost, i,
                       core::Format(core::CheckedDiv(P(row::ProcessCost, i) * 100, s2), "##0.0", seps));
    });
    // The saving of a year against the dearest process: the difference of the costs per m3
    // (per 1,000 gallons) times the column's yearly production in the same unit.
    steps.Run([&] {
      // With the dearest process at 0.90, a column at 0.70 producing 50,000 a year saves 10,000;
      // the dearest itself shows 0.
      results_.SetCell(row::RelativeSaving, i,
                       core::Format((l1 - P(row::ProcessCost, i)) * P(row::Production, i), "###,##0", seps));
    });
  }
  for (int j = 0; j < 5; ++j) {
    // Both sides are narrowed to single precision, without which equal productions could compare
    // as different. Several columns can be marked when they tie.
    steps.Run([&] { results_.SetLargestProduction(j, core::ToSingle(P(row::Production, j)) == l2); });
  }
  // DesignType is the one of the last project file read, since ReadDesignColumn sets it anew for
  // each column.
  const bool newPlants = run.DesignType == core::design_type::NewPlant;
  if (!newPlants) {
    // The savings were already written in the loop above, so they have to be blanked here.
    for (int k = 0; k < 5; ++k) results_.SetCell(row::RelativeSaving, k, "");
    results_.SetSavingRow(SavingRow::Dropped);
  }

  services_.SetMenuEnabled(shell::menu::mnu_PrinT, true);
  services_.SetMenuEnabled(shell::menu::Mnu_PrntDesignResult, true);
  steps.Run([&] {
    int width = results_.Width();
    const CostResultsSheet& sheet = results_.Sheet();
    // Each unused column among the last three takes 1500 off, and an empty fifth gives 1450 back.
    // Two columns make the window 3050 narrower, four only 50.
    for (int i : {4, 3, 2}) {
      if (sheet.Heads[static_cast<std::size_t>(i)].empty()) width -= 1500;
    }
    if (sheet.Heads[4].empty()) width += 1450;
    results_.SetWidth(width);
  });
  steps.Run([&] { services_.CenterOnMainForm(results_); });
  results_.Show();
  std::string missing;
  // Names the columns left out by their headings, after the results are on view, so the empty cost
  // cells can be matched to them.
  for (int k = 0; k <= m && k < 5; ++k) {
    if (!costed(k)) missing += "\n" + results_.Sheet().Heads[static_cast<std::size_t>(k)];
  }
  if (!missing.empty()) {
    results_.TheUi().MsgBox("The costs of these columns could not be computed from their figures:" + missing +
                                "\nTheir cost cells are left empty and they are not compared.",
                            ui::mb::OKOnly + ui::mb::Exclamation);
  }
  // The saving row means something between new-plant designs only, and with two columns or more.
  if (newPlants && m < 1) results_.SetSavingRow(SavingRow::Hidden);
  services_.SetMenuEnabled(shell::menu::mnu_Save, false);
  services_.SetMenuEnabled(shell::menu::Mnu_SaveAs, false);
}

}  // namespace plz::cost
