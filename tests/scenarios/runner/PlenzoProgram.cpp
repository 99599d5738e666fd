#include "PlenzoProgram.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ResultWindows.h"
#include "core/CalcError.h"
#include "core/StoreRecords.h"
#include "design/DesignSteps.h"
#include "printing/Printing.h"
#include "shell/InputRoad.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Printer.h"
#include "ui/Text.h"

namespace fs = std::filesystem;

namespace plz::scenario {

namespace {

// The text items of a document, one line each: page, print line, column and text. Trailing
// blanks print nothing on paper and are left out.
std::vector<std::string> PrintedLines(const ui::PrintedDocument& document) {
  std::vector<std::string> lines;
  for (std::size_t page = 0; page < document.Pages.size(); ++page) {
    for (const ui::PrintedItem& item : document.Pages[page].Items) {
      if (item.Type != ui::PrintedItem::Kind::Text) continue;
      std::string text = item.Text;
      text.erase(text.find_last_not_of(' ') + 1);
      std::ostringstream line;
      line << "page " << page + 1 << " line " << item.Line << " column " << item.Column << ": \"" << text << '"';
      lines.push_back(line.str());
    }
  }
  lines.push_back("(" + std::to_string(document.Pages.size()) + " pages)");
  return lines;
}

// The first few differences of two prints, one pair a line; empty when they are the same.
std::string FirstDifference(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  std::string out;
  int shown = 0;
  const std::size_t n = std::max(before.size(), after.size());
  for (std::size_t k = 0; k < n && shown < 8; ++k) {
    const std::string a = k < before.size() ? before[k] : "(nothing)";
    const std::string b = k < after.size() ? after[k] : "(nothing)";
    if (a == b) continue;
    out += "\n  item " + std::to_string(k + 1) + "\n    before: " + a + "\n    now:    " + b;
    ++shown;
  }
  return out;
}

struct NamedRecord {
  std::string_view Name;
  std::int16_t Record;
};
constexpr NamedRecord kWarnRecords[] = {
    {"PolishAtConductivityBreak", core::StoWarn::PolishAtConductivityBreak},
    {"SourceCount", core::StoWarn::SourceCount},
    {"NitrateSelectiveState", core::StoWarn::NitrateSelectiveState},
    {"QuickSelectionHidden", core::StoWarn::QuickSelectionHidden},
};

std::string Bool(bool v) { return v ? "True" : "False"; }

std::string RecordText(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// Design-state fields the wizard windows hand over, by name.
std::optional<std::string> DesignField(const core::DesignState& s, std::string_view name) {
  const std::pair<std::string_view, double> fields[] = {
      {"RunState.ProcessCode", s.RunState.ProcessCode},
      {"RunState.DesignType", s.RunState.DesignType},
      {"PlantConfig.CationLayout", s.PlantConfig.CationLayout},
      {"PlantConfig.AnionLayout", s.PlantConfig.AnionLayout},
      {"PlantConfig.PolishLayout", s.PlantConfig.PolishLayout},
      {"PlantConfig.CationRegenSys", s.PlantConfig.CationRegenSys},
      {"PlantConfig.AnionRegenSys", s.PlantConfig.AnionRegenSys},
      {"PlantConfig.AcidType", s.PlantConfig.AcidType},
      {"PlantConfig.ResinsBuilt", s.PlantConfig.ResinsBuilt},
      {"PlantConfig.ReadyToUse", s.PlantConfig.ReadyToUse},
      {"FeedWater.Calcium", s.FeedWater.Calcium},
      {"FeedWater.Chloride", s.FeedWater.Chloride},
      {"FeedWater.TotalAnions", s.FeedWater.TotalAnions},
      {"FeedWater.MAlkalinity", s.FeedWater.MAlkalinity},
      {"FeedWater.Silica", s.FeedWater.Silica},
      {"FeedWater.Ph", s.FeedWater.Ph},
      {"FeedWater.TempC", s.FeedWater.TempC},
      {"PlantInput.NetFlow", s.PlantInput.NetFlow},
      {"PlantInput.Lines", s.PlantInput.Lines},
      {"PlantInput.LinesInService", s.PlantInput.LinesInService},
      {"PlantInput.RunTime", s.PlantInput.RunTime},
  };
  for (const auto& [field, value] : fields) {
    if (field == name) return RecordText(value);
  }
  return std::nullopt;
}

}  // namespace

void PlenzoProgram::Build(const fs::path& startFolder) {
  shell::ApplicationOptions options;
  options.StartFolder = startFolder;
  options.ShippedFolder = ShippedFolder();
  options.Stores = Stores;
  folder_ = startFolder;
  program_ = MakeBackend ? std::make_unique<app::Program>(std::move(options), MakeBackend())
                         : std::make_unique<app::Program>(std::move(options));
  program_->Printing().Report().SetToday([day = today_] { return day; });
}

void PlenzoProgram::StartUp() { program_->StartUp(); }

void PlenzoProgram::Stop() {
  if (Stopping && program_) Stopping(*program_);
  program_.reset();
  if (Stopped) Stopped(folder_);
}

std::optional<std::string> PlenzoProgram::ReadRecord(std::string_view name) {
  shell::Application& application = program_->App();
  if (name == "Screen.MousePointer") return std::to_string(application.Ui().ScreenMousePointer());
  if (name == "Program.Ended") return Bool(application.Ended());
  if (name == "RunState.Unlocked") return Bool(core::IsSet(application.State().RunState.Unlocked));
  if (auto field = DesignField(application.State(), name)) return field;
  const core::RunState& run = application.State().RunState;
  if (name == "RunState.CalcRunning") return Bool(core::IsSet(run.CalcRunning));
  if (name == "RunState.AskDesignParams") return Bool(core::IsSet(run.AskDesignParams));
  if (name == "RunState.KeepSameData") return Bool(core::IsSet(run.KeepSameData));
  if (name == "RunState.InputsUnloaded") return Bool(core::IsSet(run.InputsUnloaded));
  if (name.starts_with("Step.")) {
    const auto it = stepCalls_.find(std::string(name.substr(5)));
    return std::to_string(it == stepCalls_.end() ? 0 : it->second);
  }
  if (name.starts_with("StoRegVa.")) {
    const std::string_view field = name.substr(9);
    if (field.empty() || field.size() > 3 || field.find_first_not_of("0123456789") != std::string_view::npos) {
      return std::nullopt;
    }
    return RecordText(application.Stores().ReadRegenValue(static_cast<std::int16_t>(std::stoi(std::string(field)))));
  }
  if (name.starts_with("StoCusPz.")) {
    const std::string_view field = name.substr(9);
    if (field.empty() || field.size() > 3 || field.find_first_not_of("0123456789") != std::string_view::npos) {
      return std::nullopt;
    }
    return RecordText(application.Stores().ReadCustomValue(static_cast<std::int16_t>(std::stoi(std::string(field)))));
  }
  if (name.starts_with("StoSizVa.")) {
    const std::string_view field = name.substr(9);
    if (field.empty() || field.size() > 3 || field.find_first_not_of("0123456789") != std::string_view::npos) {
      return std::nullopt;
    }
    return RecordText(application.Stores().ReadSizeValue(static_cast<std::int16_t>(std::stoi(std::string(field)))));
  }
  if (name.starts_with("StoWarn.")) {
    const std::string_view field = name.substr(8);
    std::int16_t record = 0;
    for (const NamedRecord& n : kWarnRecords) {
      if (n.Name == field) record = n.Record;
    }
    const bool number =
        !field.empty() && field.size() <= 4 && field.find_first_not_of("0123456789") == std::string_view::npos;
    if (record == 0 && number) record = static_cast<std::int16_t>(std::stoi(std::string(field)));
    if (record == 0) return std::nullopt;
    return std::to_string(application.Stores().ReadWarnFlag(record));
  }
  return std::nullopt;
}

bool PlenzoProgram::WatchStep(const std::string& name) {
  design::DesignSteps::Step* step = design::FindStep(program_->Calc().Steps(), name);
  if (step == nullptr) return false;
  stepCalls_[name] = 0;
  *step = [this, name, inner = *step](design::DesignContext& ctx) {
    ++stepCalls_[name];
    if (inner) inner(ctx);
  };
  return true;
}

bool PlenzoProgram::FailStep(const std::string& name, const std::string& error, bool once) {
  design::DesignSteps::Step* step = design::FindStep(program_->Calc().Steps(), name);
  if (step == nullptr) return false;
  auto failed = std::make_shared<bool>(false);
  *step = [error, once, failed, inner = *step](design::DesignContext& ctx) {
    if (once && *failed) {
      if (inner) inner(ctx);
      return;
    }
    *failed = true;
    throw core::CalcError(error);
  };
  return true;
}

namespace {

// The result windows: the performance, sizing, regeneration, polishing and single-line windows
// ("Frm_Result..."), and the waste-water, external-vessel and in-leakage windows of the chain.
// The text of every label and text box of each loaded result window, by window, and in the
// window by "Control(i)" in the order of the names ("Form.Control(i)" names the cell).
using WindowCells = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;
WindowCells ResultCells(ui::Ui& ui) {
  WindowCells cells;
  std::vector<std::string> names;
  std::vector<const std::string*> texts;
  std::vector<std::uint32_t> order;
  for (ui::Form* form : ui.Forms()) {
    if (!form->Loaded() || !IsResultWindow(*form)) continue;
    auto& window = cells[form->Name()];
    names.clear();
    texts.clear();
    for (ui::Control* c : form->Controls()) {
      if (const auto* label = dynamic_cast<const ui::Label*>(c)) {
        texts.push_back(&label->Caption());
      } else if (const auto* box = dynamic_cast<const ui::TextBox*>(c)) {
        texts.push_back(&box->Text());
      } else {
        continue;
      }
      names.push_back(c->FullName());
    }
    // Of two cells of one name the later one counts (of two windows of one name too).
    if (!window.empty()) {
      std::map<std::string, std::string> both(window.begin(), window.end());
      for (std::size_t k = 0; k < names.size(); ++k) both[names[k]] = *texts[k];
      window.assign(both.begin(), both.end());
      continue;
    }
    order.resize(names.size());
    for (std::uint32_t k = 0; k < order.size(); ++k) order[k] = k;
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
      const int c = names[a].compare(names[b]);
      return c < 0 || (c == 0 && a < b);
    });
    window.reserve(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
      if (k + 1 < order.size() && names[order[k + 1]] == names[order[k]]) continue;
      window.emplace_back(std::move(names[order[k]]), *texts[order[k]]);
    }
  }
  return cells;
}

// What "results remember" keeps: the cells, the result windows shown since the last remember,
// the place in the backend's list of shown forms, and the cells named as exceptions since.
struct KeptResults {
  WindowCells Cells;
  std::set<std::string> Shown;
  std::size_t ShownFrom = 0;
  std::set<std::string> Exempt;  // lower case; "form.control(*)" names a whole array
};

std::set<std::string> ShownSince(const ui::HeadlessBackend& backend, std::size_t from) {
  std::set<std::string> shown;
  const auto& names = backend.FormsShown();
  for (std::size_t k = from; k < names.size(); ++k) shown.insert(names[k]);
  return shown;
}

bool Exempt(const std::set<std::string>& exempt, const std::string& cell) {
  const std::string lower = ui::text::Lower(cell);
  if (exempt.count(lower) != 0) return true;
  const std::size_t paren = lower.find('(');
  return paren != std::string::npos && exempt.count(lower.substr(0, paren) + "(*)") != 0;
}

// The mark of a field a project never wrote: put into the design state's quantities and texts
// and into the regeneration results and vessel sizes of the stores before a project's inputs, it shows in no window
// cell, printed text or saved file of a project that writes everything it shows.
constexpr double kMark = 654321;
constexpr std::string_view kMarkText = "QQMARK";

// `left` names the records the mark leaves: "FeedWater", "StoRegVa".
void MarkProject(app::Program& program, const std::set<std::string>& left) {
  core::DesignState& s = program.App().State();
  const core::FeedWater feed = s.FeedWater;
  core::FeedWater& w = s.FeedWater;
  core::PlantInput& p = s.PlantInput;
  core::TreatedWaterSpec& t = s.TreatedWaterSpec;
  core::RegenInput& g = s.RegenInput;
  for (double* v : {&w.Calcium,
                    &w.Magnesium,
                    &w.Sodium,
                    &w.Potassium,
                    &w.OtherCations,
                    &w.TotalCations,
                    &w.Chloride,
                    &w.Nitrate,
                    &w.Sulfate,
                    &w.OtherAnions,
                    &w.StrongAnions,
                    &w.TotalAnions,
                    &w.MAlkalinity,
                    &w.PAlkalinity,
                    &w.SodiumPct,
                    &w.AlkalinityPct,
                    &w.MagnesiumPct,
                    &w.Silica,
                    &w.FreeCo2,
                    &w.Ph,
                    &w.TempC,
                    &w.TempF,
                    &w.OrganicsPolar,
                    &w.OrganicsNonPolar,
                    &w.Suspended,
                    &w.PlatingCations,
                    &w.PlatingWeakAnions,
                    &w.PlatingStrongAnions,
                    &p.NetFlow,
                    &p.TotalFlow,
                    &p.Lines,
                    &p.LinesInService,
                    &p.RunTime,
                    &p.RunTarget,
                    &p.ResidualCo2,
                    &p.CondenserLeakTds,
                    &p.CondenserLeakFlow,
                    &p.PolishRunSac,
                    &p.PolishRunMb,
                    &p.PolishRunLeak,
                    &p.PolishRunLeakEntered,
                    &p.PolishMaxFlow,
                    &t.AvgConductivity,
                    &t.EndConductivity,
                    &t.AvgSilica,
                    &t.EndSilica,
                    &t.PolishConductivity,
                    &t.PolishSilica,
                    &t.HardnessLeak,
                    &t.EndHardnessPct,
                    &g.RegenWaterTemp,
                    &g.HclConc,
                    &g.H2so4Conc,
                    &g.NaohConc,
                    &g.NaclConc,
                    &g.RegenTempC,
                    &g.RegenTempF,
                    &g.AcidStrength,
                    &g.NaohStrength,
                    &g.NaclStrength}) {
    *v = kMark;
  }
  w.Name = kMarkText;
  if (left.count("feedwater") != 0) s.FeedWater = feed;
  core::WorkingStores& stores = program.App().Stores();
  // The design parameters (records 101 on) are left: the project file and the reports take them as
  // the store holds them, which Close Project sets to 0 before every project.
  if (left.count("storegva") == 0) {
    for (std::int16_t r = 1; r <= core::WorkingStores::RegenResultCount; ++r) stores.WriteRegenValue(r, kMark);
  }
  for (std::int16_t r = 1; r <= core::WorkingStores::SizeValueCount; ++r) stores.WriteSizeValue(r, kMark);
}

// Where the mark shows in a text: its digits in any format (grouped, scaled by a power of ten),
// or its text.
bool Marked(std::string_view text) {
  if (text.find(kMarkText) != std::string_view::npos) return true;
  std::string digits;
  for (char c : text) {
    if (c != ',' && c != '.' && c != ' ') digits += c;
  }
  return digits.find("654321") != std::string::npos;
}

// Every place the mark shows: the labels and boxes of the loaded windows, the texts of every
// document printed and the lines of the project files saved.
std::vector<std::string> MarkedPlaces(app::Program& program, const fs::path& startFolder) {
  std::vector<std::string> places;
  for (ui::Form* form : program.App().Ui().Forms()) {
    if (!form->Loaded()) continue;
    for (ui::Control* c : form->Controls()) {
      std::string text;
      if (const auto* label = dynamic_cast<const ui::Label*>(c)) text = label->Caption();
      if (const auto* box = dynamic_cast<const ui::TextBox*>(c)) text = box->Text();
      if (Marked(text)) places.push_back(form->Name() + "." + c->FullName() + " \"" + text + "\"");
    }
  }
  const auto& documents = program.App().Headless()->PrintRecorder().Documents();
  for (std::size_t d = 0; d < documents.size(); ++d) {
    for (std::size_t page = 0; page < documents[d].Pages.size(); ++page) {
      for (const ui::PrintedItem& item : documents[d].Pages[page].Items) {
        if (Marked(item.Text)) {
          places.push_back("document " + std::to_string(d + 1) + " page " + std::to_string(page + 1) + " \"" +
                           item.Text + "\"");
        }
      }
    }
  }
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(startFolder / "ProjPlz", ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (Marked(line)) {
        places.push_back(entry.path().filename().string() + " line " + std::to_string(number) + " \"" + line + "\"");
      }
    }
  }
  return places;
}

}  // namespace

void AddPlenzoCommands(Runner& runner) {
  auto plenzo = [](Runner& r) -> PlenzoProgram& {
    auto* program = dynamic_cast<PlenzoProgram*>(&r.TheProgram());
    if (program == nullptr) r.Fail("this action needs the program itself");
    return *program;
  };
  // A main-window command that no shown control reaches (the result windows call it).
  runner.AddCommand("command", [plenzo](Runner& r, const std::vector<Token>& args) {
    if (args.size() != 1) r.Fail("write: command Name");
    if (!plenzo(r).Plenzo().App().Shell().RunCommand(args[0].Text)) r.Fail("no command \"" + args[0].Text + "\"");
  });
  // followed road: every input step the navigator entered since the last look lies on the road
  // of the project's process and design type, none before a step entered ahead of it.
  runner.AddCommand("followed", [plenzo](Runner& r, const std::vector<Token>& args) {
    if (args.size() != 1 || !ui::text::EqualNoCase(args[0].Text, "road")) r.Fail("write: followed road");
    shell::InputRoad& navigator = plenzo(r).Plenzo().App().Services().Road();
    const shell::Road* road = navigator.Current();
    if (road == nullptr) r.Fail("no road: the project has no process or design type");
    std::size_t reached = 0;
    std::string before = "the start";
    for (const std::string& step : navigator.TakeWalked()) {
      std::size_t k = 0;
      while (k < road->Steps.size() && road->Steps[k].Form != step) ++k;
      if (k == road->Steps.size()) {
        r.Fail(step + " is no step of the road of process " + std::to_string(road->Process));
      }
      if (k < reached) r.Fail(step + " was entered after " + before + ", which the road passes later");
      reached = k;
      before = step;
    }
  });
  runner.AddCommand("watch", [plenzo](Runner& r, const std::vector<Token>& args) {
    if (args.size() != 2 || !ui::text::EqualNoCase(args[0].Text, "step")) r.Fail("write: watch step Name");
    if (!plenzo(r).WatchStep(args[1].Text)) r.Fail("no call point \"" + args[1].Text + "\"");
  });
  // fail step Name "error" [once]: with once, only its next call fails.
  runner.AddCommand("fail", [plenzo](Runner& r, const std::vector<Token>& args) {
    const bool once = args.size() == 4 && !args[3].Quoted && ui::text::EqualNoCase(args[3].Text, "once");
    if ((args.size() != 3 && !once) || !ui::text::EqualNoCase(args[0].Text, "step")) {
      r.Fail("write: fail step Name \"error\" [once]");
    }
    if (!plenzo(r).FailStep(args[1].Text, args[2].Text, once)) r.Fail("no call point \"" + args[1].Text + "\"");
  });
  // The last document printed: how many of its text items hold the text.
  // printed on "printer": the last document went to that printer with at least one page.
  // printed remember NAME keeps the text items of the last document, each with its page, line
  // and column; printed same NAME: the last document prints the same items at the same places.
  auto keptPrints = std::make_shared<std::map<std::string, std::vector<std::string>>>();
  runner.AddCommand("printed", [plenzo, keptPrints](Runner& r, const std::vector<Token>& args) {
    const auto& documents = plenzo(r).Plenzo().App().Headless()->PrintRecorder().Documents();
    if (args.size() == 2 && !args[0].Quoted && ui::text::EqualNoCase(args[0].Text, "on") && args[1].Quoted) {
      if (documents.empty()) r.Fail("nothing has been printed");
      const ui::PrintedDocument& last = documents.back();
      if (last.PrinterName != args[1].Text) r.Fail("the last document went to \"" + last.PrinterName + "\"");
      if (last.Pages.empty() || last.Pages.front().Items.empty()) r.Fail("the last document has no printed page");
      return;
    }
    if (args.size() >= 2 && !args[0].Quoted &&
        (ui::text::EqualNoCase(args[0].Text, "remember") || ui::text::EqualNoCase(args[0].Text, "same"))) {
      if (documents.empty()) r.Fail("nothing has been printed");
      const std::vector<std::string> now = PrintedLines(documents.back());
      if (ui::text::EqualNoCase(args[0].Text, "remember")) {
        if (args.size() != 2) r.Fail("write: printed remember NAME");
        (*keptPrints)[args[1].Text] = now;
        return;
      }
      const auto found = keptPrints->find(args[1].Text);
      if (found == keptPrints->end()) r.Fail("no print \"" + args[1].Text + "\" was remembered");
      // printed same NAME page N: only the items of that page are compared.
      std::vector<std::string> before = found->second;
      std::vector<std::string> after = now;
      if (args.size() == 4 && ui::text::EqualNoCase(args[2].Text, "page")) {
        const std::string prefix = "page " + args[3].Text + " ";
        auto onPage = [&](std::vector<std::string>& lines) {
          std::erase_if(lines, [&](const std::string& line) { return line.rfind(prefix, 0) != 0; });
        };
        onPage(before);
        onPage(after);
        if (before.empty()) r.Fail("the remembered print has no page " + args[3].Text);
      } else if (args.size() == 4 && ui::text::EqualNoCase(args[2].Text, "before") && args[3].Quoted) {
        // printed same NAME before "TEXT": the items ahead of the first that begins with the text
        // (all of them when the remembered print has none).
        const std::string quoted = ": \"" + args[3].Text;
        const auto cut = std::find_if(before.begin(), before.end(),
                                      [&](const std::string& line) { return line.find(quoted) != std::string::npos; });
        if (cut != before.end()) {
          before.erase(cut, before.end());
          if (after.size() > before.size()) after.resize(before.size());
        }
      } else if (args.size() != 2) {
        r.Fail("write: printed same NAME [page N | before \"text\"]");
      }
      const std::string difference = FirstDifference(before, after);
      if (!difference.empty()) r.Fail("the print differs from \"" + args[1].Text + "\"" + difference);
      return;
    }
    if (args.size() == 3 && !args[0].Quoted && ui::text::EqualNoCase(args[0].Text, "beside") && args[1].Quoted &&
        args[2].Quoted) {
      // printed beside "caption" "value": an item of the line of the caption reads the value.
      if (documents.empty()) r.Fail("nothing has been printed");
      auto trimmed = [](const std::string& t) {
        const std::size_t a = t.find_first_not_of(' ');
        return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
      };
      std::string seen;
      bool captioned = false;
      for (const ui::PrintedPage& page : documents.back().Pages) {
        for (const ui::PrintedItem& caption : page.Items) {
          if (trimmed(caption.Text) != trimmed(args[1].Text)) continue;
          captioned = true;
          for (const ui::PrintedItem& item : page.Items) {
            if (&item == &caption || item.Line != caption.Line || trimmed(item.Text).empty()) continue;
            if (trimmed(item.Text) == trimmed(args[2].Text)) return;
            seen += " \"" + item.Text + "\"";
          }
        }
      }
      if (!captioned) r.Fail("\"" + args[1].Text + "\" is not printed");
      r.Fail("beside \"" + args[1].Text + "\" is printed" + (seen.empty() ? std::string(" nothing") : seen));
    }
    if (args.size() == 3 && !args[0].Quoted && ui::text::EqualNoCase(args[0].Text, "line") && args[1].Quoted &&
        args[2].Quoted) {
      // printed line "caption" "6 caption | 42 unit | 87 value": the items of the caption's print
      // line, each as its column (rounded) and its text without the blanks around it, left to
      // right; items of blanks only are left out. Every line where the caption stands must read so.
      if (documents.empty()) r.Fail("nothing has been printed");
      auto trimmed = [](const std::string& t) {
        const std::size_t a = t.find_first_not_of(' ');
        return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
      };
      bool captioned = false;
      for (const ui::PrintedPage& page : documents.back().Pages) {
        for (const ui::PrintedItem& caption : page.Items) {
          if (trimmed(caption.Text) != trimmed(args[1].Text)) continue;
          captioned = true;
          std::vector<const ui::PrintedItem*> items;
          for (const ui::PrintedItem& item : page.Items) {
            if (item.Type == ui::PrintedItem::Kind::Text && item.Line == caption.Line && !trimmed(item.Text).empty())
              items.push_back(&item);
          }
          std::stable_sort(items.begin(), items.end(),
                           [](const ui::PrintedItem* a, const ui::PrintedItem* b) { return a->X < b->X; });
          std::string seen;
          for (const ui::PrintedItem* item : items) {
            if (!seen.empty()) seen += " | ";
            seen += std::to_string(static_cast<long>(std::lround(item->Column))) + " " + trimmed(item->Text);
          }
          if (seen != args[2].Text) {
            r.Fail("the line of \"" + args[1].Text + "\" differs\n  expected: \"" + args[2].Text +
                   "\"\n  actual:   \"" + seen + "\"");
          }
        }
      }
      if (!captioned) r.Fail("\"" + args[1].Text + "\" is not printed");
      return;
    }
    if (args.size() != 2 || !args[0].Quoted) {
      r.Fail(
          "write: printed \"text\" N | printed on \"printer\" | printed remember|same NAME | printed beside "
          "\"caption\" \"value\" | printed line \"caption\" \"column text | ...\"");
    }
    if (documents.empty()) r.Fail("nothing has been printed");
    int count = 0;
    for (const ui::PrintedPage& page : documents.back().Pages) {
      for (const ui::PrintedItem& item : page.Items) {
        if (item.Text.find(args[0].Text) != std::string::npos) ++count;
      }
    }
    if (std::to_string(count) != args[1].Text) {
      r.Fail("\"" + args[0].Text + "\" is printed " + std::to_string(count) + " times, not " + args[1].Text);
    }
  });
  // A file received from elsewhere (a project saved on another machine) put into the start
  // folder: receive "name" as "ProjPlz/name.k0"; the file comes from tests/scenarios/files.
  runner.AddCommand("receive", [](Runner& r, const std::vector<Token>& args) {
    if (args.size() != 3 || !args[0].Quoted || !ui::text::EqualNoCase(args[1].Text, "as") || !args[2].Quoted) {
      r.Fail("write: receive \"file\" as \"folder/name\"");
    }
    const fs::path from = fs::path(PLZ_SCENARIO_FILES) / args[0].Text;
    const fs::path rel(args[2].Text);
    if (rel.is_absolute() || rel.string().find("..") != std::string::npos) {
      r.Fail("a received file goes below the start folder");
    }
    std::error_code ec;
    fs::create_directories((r.StartFolder() / rel).parent_path(), ec);
    if (!fs::copy_file(from, r.StartFolder() / rel, fs::copy_options::overwrite_existing, ec)) {
      r.Fail("cannot receive \"" + args[0].Text + "\": " + ec.message());
    }
  });
  // results remember: keeps the text of every cell of the loaded result windows; results same:
  // each of them shows the same text again, and no cell is missing or added. A window loaded on
  // one side only counts when it was shown there (since the remember, or before it): a window
  // that the program loads without ever showing it shows the engineer nothing.
  // results exempt F.C(i) ...: cells that "results same" passes over (F.C(*) a whole array),
  // each a cell the saved results cannot hold; the next remember forgets them.
  auto kept = std::make_shared<KeptResults>();
  runner.AddCommand("results", [kept](Runner& r, const std::vector<Token>& args) {
    if (args.empty()) r.Fail("write: results remember|same|exempt");
    const ui::HeadlessBackend& backend = r.TheProgram().Backend();
    if (ui::text::EqualNoCase(args[0].Text, "exempt")) {
      if (args.size() < 2) r.Fail("write: results exempt Form.Control(i) ...");
      for (std::size_t k = 1; k < args.size(); ++k) kept->Exempt.insert(ui::text::Lower(args[k].Text));
      return;
    }
    if (args.size() != 1) r.Fail("write: results remember|same|exempt");
    if (ui::text::EqualNoCase(args[0].Text, "remember")) {
      kept->Cells = ResultCells(r.TheUi());
      kept->Shown = ShownSince(backend, kept->ShownFrom);
      kept->ShownFrom = backend.FormsShown().size();
      kept->Exempt.clear();
      if (kept->Cells.empty()) r.Fail("no result window is loaded");
      return;
    }
    if (!ui::text::EqualNoCase(args[0].Text, "same")) r.Fail("write: results remember|same|exempt");
    if (kept->Cells.empty()) r.Fail("no results were remembered");
    const WindowCells now = ResultCells(r.TheUi());
    const std::set<std::string> shownNow = ShownSince(backend, kept->ShownFrom);
    std::string differences;
    int count = 0;
    auto differ = [&](const std::string& window, const std::string& control, const std::string& before,
                      const std::string& after) {
      const std::string cell = window + "." + control;
      if (Exempt(kept->Exempt, cell)) return;
      if (++count <= 12) differences += "\n  " + cell + ": \"" + before + "\" then \"" + after + "\"";
    };
    for (const auto& [window, cells] : kept->Cells) {
      const auto found = now.find(window);
      if (found == now.end()) {
        if (kept->Shown.count(window) == 0) continue;
        for (const auto& [cell, text] : cells) differ(window, cell, text, "(not loaded)");
        continue;
      }
      // Both in the order of their cells: those remembered, then those added.
      std::vector<const std::pair<std::string, std::string>*> added;
      auto other = found->second.begin();
      for (const auto& [cell, text] : cells) {
        for (; other != found->second.end() && other->first < cell; ++other) added.push_back(&*other);
        if (other == found->second.end() || other->first != cell) {
          differ(window, cell, text, "(missing)");
        } else {
          if (other->second != text) differ(window, cell, text, other->second);
          ++other;
        }
      }
      for (; other != found->second.end(); ++other) added.push_back(&*other);
      for (const auto* cell : added) differ(window, cell->first, "(missing)", cell->second);
    }
    for (const auto& [window, cells] : now) {
      if (kept->Cells.count(window) != 0 || shownNow.count(window) == 0) continue;
      for (const auto& [cell, text] : cells) differ(window, cell, "(not loaded)", text);
    }
    if (count > 0) r.Fail(std::to_string(count) + " result cells differ:" + differences);
  });
  // mark project [but FeedWater StoRegVa]: the mark into the design state and the stores (but
  // those records); mark nowhere: it shows in no window, printed text or saved project file.
  runner.AddCommand("mark", [plenzo](Runner& r, const std::vector<Token>& args) {
    if (!args.empty() && ui::text::EqualNoCase(args[0].Text, "project")) {
      std::set<std::string> left;
      if (args.size() > 1) {
        if (!ui::text::EqualNoCase(args[1].Text, "but") || args.size() == 2)
          r.Fail("write: mark project but Record ...");
        for (std::size_t k = 2; k < args.size(); ++k) {
          const std::string name = ui::text::Lower(args[k].Text);
          if (name != "feedwater" && name != "storegva") r.Fail("the mark leaves FeedWater or StoRegVa only");
          left.insert(name);
        }
      }
      MarkProject(plenzo(r).Plenzo(), left);
      return;
    }
    if (args.size() != 1 || !ui::text::EqualNoCase(args[0].Text, "nowhere")) r.Fail("write: mark project|nowhere");
    const std::vector<std::string> places = MarkedPlaces(plenzo(r).Plenzo(), r.StartFolder());
    if (places.empty()) return;
    std::string where;
    for (std::size_t k = 0; k < places.size() && k < 40; ++k) where += "\n  " + places[k];
    r.Fail("the mark shows in " + std::to_string(places.size()) + " places:" + where);
  });
  // help asked 470: the last help topic the program asked for is 470, and the help pages of the
  // start folder hold its own page (no fall-back to the contents).
  runner.AddCommand("help", [plenzo](Runner& r, const std::vector<Token>& args) {
    if (args.size() != 2 || !ui::text::EqualNoCase(args[0].Text, "asked")) r.Fail("write: help asked TOPIC");
    const std::vector<int>& topics = plenzo(r).Plenzo().App().Headless()->HelpTopics();
    if (topics.empty()) r.Fail("no help was asked for");
    if (std::to_string(topics.back()) != args[1].Text) {
      r.Fail("the last help asked for is topic " + std::to_string(topics.back()) + ", not " + args[1].Text);
    }
    std::error_code ec;
    if (!fs::is_regular_file(r.StartFolder() / "help" / (args[1].Text + ".html"), ec)) {
      r.Fail("the help has no page for topic " + args[1].Text + ": the contents open instead");
    }
  });
  runner.AddCommand("folder", [](Runner& r, const std::vector<Token>& args) {
    if (args.size() != 2 || !args[0].Quoted) r.Fail("write: folder \"name\" exists|missing");
    const fs::path rel(args[0].Text);
    if (rel.is_absolute() || rel.string().find("..") != std::string::npos) {
      r.Fail("a folder of the start folder is named without a folder above it");
    }
    std::error_code ec;
    const bool exists = fs::is_directory(r.StartFolder() / rel, ec);
    if (ui::text::EqualNoCase(args[1].Text, "exists")) {
      if (!exists) r.Fail("there is no folder \"" + args[0].Text + "\" in the start folder");
    } else if (ui::text::EqualNoCase(args[1].Text, "missing")) {
      if (exists) r.Fail("the folder \"" + args[0].Text + "\" exists");
    } else {
      r.Fail("write: folder \"name\" exists|missing");
    }
  });
}

}  // namespace plz::scenario
