/*
 * Joins the feed-water window and the default-water list window: it shows the current water as a
 * sheet, and stores, previews and loads default waters kept as files in the start folder. The
 * constructor creates both windows and fills the hooks through which they call back here. They
 * share main_, where FileDefaultName says which file is meant and ChanGeDeFault whether a water is
 * being created or changed. Default-water files keep the unit system they were saved in, so both
 * loaders convert ions, cost and organics. Loading takes two calls of EnterDefoWater, with
 * DeFaultStep 1 and then 2.
 */
#include "water/Water.h"

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/Currency.h"
#include "core/FileError.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/InputSections.h"
#include "core/Msg.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "shell/Folders.h"
#include "shell/FormNames.h"
#include "shell/MenuNames.h"
#include "shell/Project.h"
#include "water/DefaultWaterFile.h"

namespace plz::water {

namespace {

// part / whole in the pattern; empty when there is no whole to divide by.
std::string Ratio(double part, double whole, const char* pattern, const core::NumberSeparators& seps) {
  if (whole == 0) return {};
  try {
    return core::Format(core::CheckedDiv(part, whole), pattern, seps);
  } catch (const core::CalcError&) {
    return {};  // a ratio beyond the number range
  }
}

}  // namespace

SummaryRatios WindowRatios(double sodium, double potassium, double calcium, double magnesium, double mAlkalinity,
                           double totalCations, double totalAnions, const core::NumberSeparators& seps) {
  SummaryRatios r;
  r.MonovalentShare = Ratio(sodium + potassium, totalCations, "##0%", seps);
  r.CalciumShare = Ratio(calcium, totalCations, "##0%", seps);
  r.HardnessToAlk = Ratio(calcium + magnesium, mAlkalinity, "#0.00", seps);
  r.AlkalinityShare = Ratio(mAlkalinity, totalAnions, "##0%", seps);
  return r;
}

SummaryRatios StateRatios(const core::FeedWater& w, const core::NumberSeparators& seps) {
  SummaryRatios r;
  // SodiumPct already is a percentage, so the sign is appended as text; the "##0%" pattern of the
  // other shares is given a fraction such as 0.25.
  r.MonovalentShare = core::Format(w.SodiumPct, "##0", seps) + "%";
  r.CalciumShare = Ratio(w.Calcium, w.TotalAnions, "##0%", seps);
  r.HardnessToAlk = Ratio(w.Calcium + w.Magnesium, w.MAlkalinity, "#0.00", seps);
  r.AlkalinityShare = Ratio(w.MAlkalinity, w.TotalAnions, "##0%", seps);
  return r;
}

// Members are built in the order of their declaration, so main_ and hooks_ exist before the two
// windows receive them, and list_ exists before feedWater_ takes it. Reordering those members in
// the class would hand out references to objects not yet constructed.
Water::Water(const shell::WindowContext& context)
    : ui_(context.Ui),
      state_(context.State),
      stores_(context.Stores),
      inputs_(context.Inputs),
      messages_(context.Messages),
      services_(context.Services),
      list_(ui_.AddForm<Frm_DefWaTerList>(state_, stores_, messages_, main_, services_, hooks_)),
      feedWater_(ui_.AddForm<Frm_FeedWaTer>(state_, stores_, messages_, main_, services_, hooks_, list_,
                                            context.Entries, context.Inputs)) {
  shell::MessageInputs& messageInputs = context.MessageInputs;
  inputs_.Register(core::Section::FeedWater, feedWater_);
  services_.Road().Register(shell::form::Frm_FeedWaTer, feedWater_);
  // Filled after the windows exist, which works because they refer to hooks_ itself. The lambdas
  // capture this, one reason why the object must not be copied.
  hooks_.EnterDefoWater = [this] { EnterDefoWater(); };
  hooks_.EditDefoWater = [this] { EditDefoWater(); };
  hooks_.SaveDefoWater = [this] { return SaveDefoWater(); };
  messageInputs.SetValue("FreeCo2", [this] { return feedWater_.TxtWater(Box::FreeCo2).Text(); });
  messageInputs.SetValue("NberSources", [this] { return feedWater_.NberSources.Caption(); });
}

Water::~Water() { inputs_.Unregister(core::Section::FeedWater); }

void Water::EnableUnitSystemMenus(bool enabled) {
  services_.SetMenuEnabled(shell::menu::mnu_Metric, enabled);
  services_.SetMenuEnabled(shell::menu::Mnu_NonMetric, enabled);
}

void Water::ShowFeedWaterStep() {
  Frm_FeedWaTer& feed = feedWater_;
  feed.Load();
  if (state_.RunState.ProcessCode == core::process::BoronRemoval) {
    feed.ArrangeForBoron();
  } else {
    feed.Frame2.SetVisible(false);
    feed.Frame7.SetVisible(true);
  }
  feed.Show();
}

void Water::ShowFeedWaterSummary() {
  const std::int16_t process = state_.RunState.ProcessCode;
  for (std::int16_t skipped : {6, 9, 12, 13, 16, 17}) {
    if (process == skipped) return;
  }
  if (!services_.CurrentProject().File().BoundToMaster && main_.FullReSultOk == core::FlagTrue) return;

  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  list_.Load();
  list_.List1.SetVisible(false);
  list_.List2.SetVisible(false);
  list_.SetCaption("Feed water");
  // Cleared first because the snapshot may be missing or end early, and a cell that gets no value
  // must not show that of an earlier sheet.
  for (int k = 0; k <= 23; ++k) list_.Label2(k).SetCaption("");
  list_.Frame2.SetVisible(true);
  list_.Label8.SetVisible(true);
  list_.Label8.SetTop(120);
  list_.Label8.SetLeft(350);
  list_.Label4.SetCaption(metric ? "meq/l" : "ppm CaCO3");
  list_.HeadInProgramUnits();
  if (!state_.FeedWater.Name.empty()) {
    SummaryFromSnapshot();
  } else {
    SummaryFromWindow();
  }
  core::LoadSelectedCurrency(state_.RunState.StartFolder, state_.CurrencyState);
  list_.Label3(9).SetCaption(core::TrimText(state_.CurrencyState.Unit));
  list_.Show();
}

void Water::SummaryFromSnapshot() {
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  // No snapshot: the cells stay empty.
  core::SkipOnFailure(ui_.Skips(), [&] {
    core::TextFileReader in(inputs_.SnapshotPath());
    // Returns nothing at the end of the file, so a snapshot that ends early leaves the remaining
    // cells blank.
    auto next = [&]() -> std::optional<std::string> {
      if (in.AtEnd()) return std::nullopt;
      return core::TrimText(in.ReadLine());
    };
    std::optional<std::string> line;
    while ((line = next()) && *line != "FEEDWATER") {
    }
    if (line) {
      if (auto name = next()) list_.Label8.SetCaption(*name);
      // Each ion takes three lines and its value is the third, so cell 0 reads the third line
      // after the name and cell 12 the 39th. Two lines are then skipped before cells 13 to 23,
      // which take one line each.
      for (int k = 0; k <= 12; ++k) {
        next();
        next();
        if (auto value = next()) list_.Label2(k).SetCaption(*value);
      }
      next();
      next();
      for (int k = 13; k <= 23; ++k) {
        if (auto value = next()) list_.Label2(k).SetCaption(*value);
      }
    }
  });
  for (int k = 0; k <= 23; ++k) {
    ui::Label& cell = list_.Label2(k);
    const double value = core::ParseNumber(cell.Caption(), seps);
    cell.SetCaption(core::FormatText(cell.Caption(), core::ChooseFormatByMagnitude(value), seps));
  }
  // The ratios come from the design state, not from the texts just read. Label7 counts in another
  // order than the struct: 2 is the alkalinity share and 3 is hardness to alkalinity.
  const SummaryRatios r = StateRatios(state_.FeedWater, seps);
  list_.Label7(0).SetCaption(r.MonovalentShare);
  list_.Label7(1).SetCaption(r.CalciumShare);
  list_.Label7(3).SetCaption(r.HardnessToAlk);
  list_.Label7(2).SetCaption(r.AlkalinityShare);
}

void Water::SummaryFromWindow() {
  Frm_FeedWaTer& w = feedWater_;
  list_.Label8.SetCaption(w.Text4.Text());
  for (int k = 0; k <= 12; ++k) list_.Label2(k).SetCaption(w.LblWater(k).Caption());
  // The text boxes are numbered two ahead of the cells: cell 13 takes box 15 and cell 23 box 25.
  // The same shift of 2 links the boxes to the stored values of a default water.
  for (int k = 13; k <= 23; ++k) list_.Label2(k).SetCaption(w.TxtWater(k + 2).Text());
  const SummaryRatios r = WindowRatios(w.IonValue(Row::Sodium), w.IonValue(Row::Potassium), w.IonValue(Row::Calcium),
                                       w.IonValue(Row::Magnesium), w.IonValue(Row::MAlkalinity),
                                       w.IonValue(Row::TotalCations), w.IonValue(Row::TotalAnions), w.Separators());
  list_.Label7(0).SetCaption(r.MonovalentShare);
  list_.Label7(1).SetCaption(r.CalciumShare);
  list_.Label7(3).SetCaption(r.HardnessToAlk);
  list_.Label7(2).SetCaption(r.AlkalinityShare);
}

}  // namespace plz::water

namespace plz::water {

namespace {

// Ion values of a stored water in the program's working unit.
double ReconciledIon(double v, bool metricFile, bool metricProgram) {
  // One meq/l equals 50 ppm as CaCO3: 2 from a metric file becomes 100 in a ppm program, and 100
  // becomes 2 the other way.
  if (metricFile == metricProgram) return v;
  return metricFile ? v * 50 : v / 50;
}

}  // namespace

// Gathers the window into a StoredWater and writes it to the start folder. On a write failure the
// reason is reported and ChanGeDeFault keeps its value, so the water still counts as being
// changed.
bool Water::SaveDefoWater() {
  Frm_FeedWaTer& w = feedWater_;
  const core::NumberSeparators seps = w.Separators();
  core::StepGuard steps(ui_.Skips());
  const std::optional<std::string> file = StoredWaterFileName(w.Text4.Text(), ".dfo");
  main_.FileDefaultName = file.value_or("");
  std::string failure;
  steps.Run([&] {
    if (!file) return;  // a name that would leave the folder or that the file system refuses
    StoredWater water;
    water.Name = w.Text4.Text();
    water.Category = w.Combo1.Text();
    water.Metric = w.Metric();
    for (int k = 0; k <= Row::TotalAnions; ++k) water.Values[static_cast<std::size_t>(k)] = w.IonValue(k);
    for (int box = Box::Silica; box <= Box::NonPolar; ++box) {
      water.Values[static_cast<std::size_t>(box - 2)] = core::ParseNumber(w.TxtWater(box).Text(), seps);
    }
    core::LoadSelectedCurrency(state_.RunState.StartFolder, state_.CurrencyState);
    const double cost = core::ParseNumber(w.TxtWater(Box::WaterCost).Text(), seps);
    const double rate = state_.CurrencyState.Rate;
    // The cost is stored without the exchange rate, which EnterDefoWater multiplies in again: with
    // a rate of 0.8 an entered 4 is stored as 5 and comes back as 4. A rate of 0 stores 0, which
    // later loads as an empty box.
    water.Values[WaterValue::Cost] = rate != 0 ? cost / rate : 0.0;
    water.Permeate = w.Check2.Value();
    try {
      core::TextFileWriter out(core::ResolveFileNoCase(state_.RunState.StartFolder, *file));
      out.Write(StoredWaterText(water, seps));
      // Closing inside the try lets a FileError raised at this last moment reach the report as
      // well.
      out.Close();
    } catch (const core::FileError& e) {
      failure = e.what();
    }
  });
  if (!failure.empty()) {
    shell::ReportSaveFailure(ui_, "The default water \"" + *file + "\"", failure);
    return false;
  }
  main_.ChanGeDeFault = core::FlagFalse;
  return true;
}

// Any other value of DeFaultStep returns without a message. The file is read anew in each pass,
// and a failure part way keeps the boxes filled so far and ends with the FileNotFound message,
// whether the file is missing or too short.
void Water::EnterDefoWater() {
  Frm_FeedWaTer& w = feedWater_;
  const std::int16_t pass = main_.DeFaultStep;
  if (pass != 1 && pass != 2) return;
  const core::NumberSeparators seps = w.Separators();
  const bool metric = w.Metric();
  // The old value is kept because a fill may already be under way; it is put back on both ways
  // out.
  const core::Flag filling = w.DefaultFillInProgress;
  w.DefaultFillInProgress = core::FlagTrue;
  const bool filled = core::SkipOnFailure(ui_.Skips(), [&] {
    const std::optional<std::filesystem::path> path =
        main_.FileDefaultName.empty() ? std::nullopt
                                      : core::FindFileNoCase(state_.RunState.StartFolder, main_.FileDefaultName);
    if (!path) throw core::FileError("no default-water file");
    const StoredWaterLines file = ReadStoredWater(*path);
    const bool metricFile = file.MetricFile();
    auto line = [&](int k) -> const std::string& {
      if (static_cast<std::size_t>(k) >= file.ValueLines.size()) throw core::FileError("short file");
      return file.ValueLines[static_cast<std::size_t>(k)];
    };
    // Stored numbers are in thousandths: a line of 1500 stands for 1.5.
    auto value = [&](int k) { return core::ParseNumber(line(k), seps) / 1000; };
    if (pass == 1) {
      w.Text4.SetText(file.Name);
      if (main_.ChanGeDeFault == core::FlagTrue) w.Combo1.SetVisible(true);
      core::SkipOnFailure(ui_.Skips(), [&] { w.Combo1.SetText(file.Category); });  // a category the box does not list
      const std::string digit = metric ? "0" : "4";
      for (int k = 0; k <= Row::TotalAnions; ++k) {
        w.LblWater(k).SetCaption("");
        const double v = ReconciledIon(value(k), metricFile, metric);
        w.TxtWater(k).SetText(MagnitudeText(v, seps));
        w.LblUnit(k).SetCaption(digit);
        w.LblWater(k).SetCaption(w.TxtWater(k).Text());
      }
      w.ActuTotal();
      w.LocK_UniTs();
    } else {
      for (int box = Box::Silica; box <= Box::WaterCost; ++box) {
        w.TxtWater(box).SetText("");
        const std::string& text = line(box - 2);
        w.TxtWater(box).SetText(core::Format(value(box - 2), core::ChooseFormatByTrailingZeros(text, seps), seps));
      }
      ui::TextBox& costBox = w.TxtWater(Box::WaterCost);
      // Metric to US is converted here from the volume units in the state. The opposite way is
      // handled by usToMetric below, which is 1 in this case, so no cost is converted twice.
      if (metricFile && !metric) {
        const double factor =
            static_cast<double>(state_.UnitSystem.KiloUs) / static_cast<double>(state_.UnitSystem.WaterVolume);
        costBox.SetText(core::Format(core::ParseNumber(costBox.Text(), seps) * factor, "##0.00", seps));
      }
      const double cost = core::ParseNumber(costBox.Text(), seps);
      if (!(cost > 0)) {
        costBox.SetText("");
      } else {
        core::LoadSelectedCurrency(state_.RunState.StartFolder, state_.CurrencyState);
        // A US cost of 5 at an exchange rate of 2 shows as 5 * 2 * 0.26 = 2.6 in a metric program.
        const double usToMetric = (!metricFile && metric) ? 0.26 : 1.0;
        costBox.SetText(core::Format(cost * state_.CurrencyState.Rate * usToMetric, "#,##0.0#", seps));
      }
      if (!file.PermeateLine) throw core::FileError("short file");
      // The check box is set under the flag value from before the fill, so code that reads the
      // flag during this change does not take it for a part of the fill. The flag then goes back
      // on for the organics box below.
      w.DefaultFillInProgress = filling;
      w.Check2.SetValue(core::ParseNumber(*file.PermeateLine, seps) == 1 ? 1 : 0);
      w.DefaultFillInProgress = core::FlagTrue;
      // The O2 figure depends on the unit system: KMnO4 of 12 gives 12 / 4 = 3 in a metric program
      // reading a US file. With equal systems the stored figure stays.
      if (metricFile != metric) {
        const double kmno4 = core::ParseNumber(w.TxtWater(Box::OrganicsKmno4).Text(), seps);
        // The factor of the feed window's own conversion and of the list: 4 to O2, 4.8 to TOC.
        const double divisor = metric ? 4.0 : static_cast<double>(state_.UnitSystem.Organics);
        w.TxtWater(Box::OrganicsO2).SetText(core::Format(kmno4 / divisor, "##0.00", seps));
      }
    }
  });
  if (!filled) {
    w.DefaultFillInProgress = filling;
    messages_.TheMessage().Number = core::Msg::FileNotFound;
    messages_.ShowMessage();
    return;
  }
  w.DefaultFillInProgress = filling;
}

// Previews a file without filling the feed-water window. Values go into cells first, where an
// empty optional means that the file had none or that its ion unit is unknown. The order matters:
// conversions change cells, zeros are blanked after that, the ratios use the converted values, and
// the captions are formatted last.
void Water::EditDefoWater() {
  Frm_DefWaTerList& l = list_;
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  core::StepGuard steps(ui_.Skips());
  steps.Run([&] { EnableUnitSystemMenus(false); });
  steps.Run([&] { l.Load(); });
  if (main_.FileDefaultName.empty()) return;
  const std::optional<std::filesystem::path> path =
      core::FindFileNoCase(state_.RunState.StartFolder, main_.FileDefaultName);
  if (!path) return;
  StoredWaterLines file;
  if (!core::SkipOnFailure(ui_.Skips(), [&] { file = ReadStoredWater(*path); })) return;
  const bool metricFile = file.MetricFile();
  // Ions can only be converted from a unit that is recognised; with another unit line their cells
  // stay empty while the remaining values are still shown.
  const bool knownUnit = metricFile || file.UnitLine == "ppm CaCO3";
  steps.Run([&] { l.Label10.SetCaption(file.Category); });
  steps.Run([&] { l.Label4.SetCaption(file.UnitLine); });
  steps.Run([&] { l.HeadInProgramUnits(); });
  std::array<std::optional<double>, kWaterValues> cells{};
  for (std::size_t k = 0; k < cells.size() && k < file.ValueLines.size(); ++k) {
    const double v = core::ParseNumber(file.ValueLines[k], seps) / 1000;
    if (k <= static_cast<std::size_t>(Row::TotalAnions)) {
      if (knownUnit) cells[k] = ReconciledIon(v, metricFile, metric);
    } else {
      cells[k] = v;
    }
  }
  auto show = [&](std::size_t k) {
    steps.Run([&] {
      if (cells[k]) l.Label2(static_cast<int>(k)).SetCaption(MagnitudeText(*cells[k], seps));
    });
  };
  for (std::size_t k = 0; k < cells.size(); ++k) show(k);
  steps.Run([&] {
    std::optional<double>& cost = cells[WaterValue::Cost];
    if (cost && *cost > 0) {
      // One factor serves both ways: a metric cost of 0.5 becomes 1.9 in a US program, and 1.9
      // becomes 0.5 in a metric one, before the exchange rate applies.
      if (metricFile && !metric) *cost *= 3.8;
      if (!metricFile && metric) *cost /= 3.8;
      core::LoadSelectedCurrency(state_.RunState.StartFolder, state_.CurrencyState);
      *cost *= state_.CurrencyState.Rate;
      l.Label3(9).SetCaption(core::TrimText(state_.CurrencyState.Unit));
      show(WaterValue::Cost);
    } else {
      cost.reset();
      l.Label2(WaterValue::Cost).SetCaption("");
    }
  });
  // The ions are shown in the program's units whether or not the water holds organics.
  steps.Run([&] {
    if (metricFile != metric && knownUnit) l.Label4.SetCaption(metric ? "meq/l" : "ppm CaCO3");
  });
  steps.Run([&] {
    if (metricFile == metric || !cells[WaterValue::OrganicsKmno4]) return;
    const double divisor = metric ? 4.0 : static_cast<double>(state_.UnitSystem.Organics);
    cells[WaterValue::OrganicsO2] = *cells[WaterValue::OrganicsKmno4] / divisor;
    show(WaterValue::OrganicsO2);
  });
  // Runs after the O2 figure is recomputed, so a zero result is blanked as well. The values before
  // OrganicsKmno4 keep their zeros.
  for (std::size_t k = WaterValue::OrganicsKmno4; k <= WaterValue::Cost; ++k) {
    if (cells[k] && *cells[k] == 0) l.Label2(static_cast<int>(k)).SetCaption("");
  }
  // A missing value counts as 0. With an unknown unit the ions are all missing, so every divisor
  // below is 0 and no ratio is written.
  auto cell = [&](int row) { return cells[static_cast<std::size_t>(row)].value_or(0.0); };
  auto ratio = [&](int label, double part, double whole, const char* pattern) {
    if (whole == 0) return;  // the cell keeps its text
    steps.Run([&] { l.Label7(label).SetCaption(core::Format(part / whole, pattern, seps)); });
  };
  ratio(0, cell(Row::Sodium) + cell(Row::Potassium), cell(Row::TotalCations), "##0%");
  ratio(1, cell(Row::Calcium), cell(Row::TotalCations), "##0%");
  ratio(3, cell(Row::Calcium) + cell(Row::Magnesium), cell(Row::MAlkalinity), "#0.00");
  ratio(2, cell(Row::MAlkalinity), cell(Row::TotalAnions), "##0%");
  for (int k = 0; k < kWaterValues; ++k) {
    steps.Run([&] {
      ui::Label& c = l.Label2(k);
      c.SetCaption(
          core::FormatText(c.Caption(), core::ChooseFormatByMagnitude(core::ParseNumber(c.Caption(), seps)), seps));
    });
  }
}

void Water::ViewDefaultWaters() {
  // The feed-water sheet uses this same list window, so its summary mode is ended before the
  // window serves as a selection.
  list_.EndSummary();
  list_.Load();
  list_.SetCaption("Default water selection");
  list_.Show(true);
}

void Water::CreateDefaultWater() {
  core::StepGuard steps(ui_.Skips());
  steps.Run([&] { EnableUnitSystemMenus(false); });
  main_.ChanGeDeFault = core::FlagTrue;
  main_.ModifiedDefaultFile.clear();
  steps.Run([&] { feedWater_.Load(); });
  steps.Run([&] {
    feedWater_.Combo1.SetVisible(true);
    feedWater_.Combo1.SetEnabled(true);
  });
  steps.Run([&] { feedWater_.Show(); });
}

void Water::ModifyDefaultWater() {
  list_.EndSummary();
  list_.Load();
  list_.SetCaption("Default water selection");
  list_.CmdDel.SetVisible(false);
  main_.ChanGeDeFault = core::FlagTrue;
  list_.Show(true);
  // The modal list returns here once it is closed; a flag that is no longer set means that no
  // water is to be changed.
  if (main_.ChanGeDeFault != core::FlagTrue) return;
  // Kept apart from FileDefaultName, which SaveDefoWater overwrites with the name the water has
  // when it is saved.
  main_.ModifiedDefaultFile = main_.FileDefaultName;
  main_.DeFaultStep = 1;
  EnterDefoWater();
  main_.DeFaultStep = 2;
  EnterDefoWater();
  feedWater_.Show();
}

void Water::DeleteDefaultWater() {
  list_.Load();
  list_.Label14.SetCaption("Delete");
  list_.CmdDel.SetVisible(true);
  main_.ChanGeDeFault = core::FlagFalse;
  list_.SetCaption("Delete Default water file");
  list_.CmdOk.SetVisible(false);
  list_.Show(true);
}

void Water::DownloadTypicalAnalyses() {
  list_.EndSummary();
  list_.Load();
  list_.ArrangeForDownload();
  list_.Show(true);
}

}  // namespace plz::water
