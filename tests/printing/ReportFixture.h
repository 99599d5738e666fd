#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PrintingFixture.h"
#include "core/Codes.h"
#include "core/InputBook.h"
#include "core/InputSections.h"
#include "core/StoreRecords.h"
#include "core/inputs/CondensateInputs.h"
#include "core/inputs/FeedWaterInputs.h"
#include "core/inputs/QualityInputs.h"
#include "core/inputs/ReferenceInputs.h"
#include "results/Frm_ReSultSize.h"
#include "results/Frm_ResultDesiGn.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Printer.h"

namespace plz::test {

// All the text of a line of a page, left to right.
inline std::string LineText(const ui::PrintedPage& page, int line) {
  std::string out;
  for (const ui::PrintedItem* item : ui::ItemsOnLine(page, line)) out += item->Text;
  return out;
}

// The line of the first item whose text is `text`; 0 when there is none.
inline int LineOf(const ui::PrintedPage& page, const std::string& text) {
  for (const ui::PrintedItem& item : page.Items) {
    if (item.Text == text) return item.Line;
  }
  return 0;
}

// The line of the last item whose text is `text` (the quality rows repeat feed-table labels).
inline int LastLineOf(const ui::PrintedPage& page, const std::string& text) {
  int line = 0;
  for (const ui::PrintedItem& item : page.Items) {
    if (item.Text == text) line = item.Line;
  }
  return line;
}

// The page line by line with the columns of its items, for a test that fails.
inline std::string Dump(const ui::PrintedPage& page) {
  std::string out;
  for (int line = 1; line <= page.LinesEnded + 1; ++line) {
    out += std::to_string(line) + ":";
    for (const ui::PrintedItem* item : ui::ItemsOnLine(page, line)) {
      out += " [" + std::to_string(static_cast<int>(item->Column)) + "]" + item->Text;
    }
    out += "\n";
  }
  return out;
}

inline bool PageHas(const ui::PrintedPage& page, const std::string& text) { return LineOf(page, text) != 0; }

// An input page whose window the fixture does not build: it gives the record of the snapshot
// section, as the window would, and is never loaded. A window a test adds paints over it.
template <class Record>
class SnapshotPage final : public core::InputPainter<Record> {
 public:
  SnapshotPage(core::InputPage<Record>& page, std::function<Record()> held) : page_(page), held_(std::move(held)) {
    page_.Paint(*this);
  }
  ~SnapshotPage() { page_.Unpaint(*this); }
  SnapshotPage(const SnapshotPage&) = delete;
  SnapshotPage& operator=(const SnapshotPage&) = delete;
  bool Loaded() const override { return false; }
  Record Read() override { return held_(); }
  void Put(const Record& /*record*/) override {}
  Record Held() const override { return held_(); }

 private:
  core::InputPage<Record>& page_;
  std::function<Record()> held_;
};

// A demineralisation design as the report reads it: a [WAC]-[SAC]-[WBA]-[SBA] line with a
// degasifier, its feed water, plant data and result cells.
struct ReportFixture : PrintingFixture {
  results::Frm_ResultDesiGn& performance = ui.AddForm<results::Frm_ResultDesiGn>(Context());
  SnapshotPage<core::ReferenceInputs> heldReference{
      entries.Reference, [this] { return core::HeldReference(sections.ReadSection(core::Section::Reference)); }};
  SnapshotPage<core::FeedWaterInputs> heldFeedWater{
      entries.FeedWater, [this] { return core::HeldFeedWater(sections.ReadSection(core::Section::FeedWater)); }};
  SnapshotPage<core::QualityInputs> heldQuality{
      entries.Quality, [this] { return core::HeldQuality(sections.ReadSection(core::Section::WaterQual)); }};
  SnapshotPage<core::CondensateInputs> heldCondensate{entries.Condensate, [this] {
                                                        return core::HeldCondensate(
                                                            sections.ReadSection(core::Section::CondAnal),
                                                            core::SeparatorsFor(state.RunState.DecimalSeparator));
                                                      }};

  ReportFixture() {
    StartUp();
    core::DesignState& s = state;
    s.RunState.ProcessCode = core::process::Demineralisation;
    s.RunState.DesignType = core::design_type::NewPlant;
    s.RunState.Version = "1.0.0";
    s.UnitSystem.Metric = core::FlagTrue;
    core::SetUnitFactors(s.UnitSystem);
    s.PlantConfig.CationLayout = 3;
    s.PlantConfig.AnionLayout = 3;
    s.PlantInput.DegasifierPos = core::degasifier::BeforeWba;
    s.PlantInput.NetFlow = 125;
    s.PlantInput.RunTime = 20;
    s.PlantInput.Lines = 2;
    s.PlantInput.ResidualCo2 = 5;
    core::FeedWater& f = s.FeedWater;
    f.Name = "Well water";
    f.Calcium = 2.5;
    f.Magnesium = 1;
    f.Sodium = 1.5;
    f.Chloride = 1.2;
    f.Sulfate = 0.8;
    f.MAlkalinity = 3;
    f.TotalCations = 5;
    f.TotalAnions = 2;
    f.Silica = 12;
    f.FreeCo2 = 8.8;
    f.Ph = 7.4;
    f.TempC = 15;
    f.TempF = 59;
    f.OrganicsPolar = 4;
    f.OrganicsNonPolar = 1;
    s.RegenInput.HclConc = 5;
    s.RegenInput.NaohConc = 4;
    s.TreatedWaterSpec.EndConductivity = 12.4;
    records.CationTrainDesign.Conductivity = 1;
    // The anion side's run and resins, for the organics estimate.
    stores.WriteRegenValue(core::StoRegVa::SbaThroughput, 2500);
    stores.WriteRegenValue(core::StoRegVa::SbaResinVolume, 2);
    stores.WriteRegenValue(core::StoRegVa::WbaResinVolume, 1.5);
    records.AnionTrainDesign.SbaOrganicLoad = 1;
    records.AnionTrainDesign.WbaOrganicLoad = 2;
    performance.SetCell(0, "1,200");
    performance.SetCell(6, "125.0");
    performance.SetName(1, "WAC resin");
    performance.SetName(2, "SAC resin");
    performance.SetName(3, "WBA resin");
    performance.SetName(4, "SBA resin");
    performance.SetUnit(1, "m3/h");
    performance.SetUnit(2, "m3");
  }

  void SetUs() {
    state.UnitSystem.Metric = core::FlagFalse;
    core::SetUnitFactors(state.UnitSystem);
  }

  // The working snapshot with the sections given, each a keyword and its lines.
  void WriteSnapshot(const std::vector<std::pair<std::string, std::vector<std::string>>>& parts) {
    std::ofstream out(sections.SnapshotPath(), std::ios::binary);
    for (const auto& [keyword, lines] : parts) {
      out << keyword << "\r\n";
      for (const std::string& line : lines) out << line << "\r\n";
    }
  }
  // The quality window's section: requirements, their sodium, the polishing boxes.
  void WriteQuality(const std::vector<std::string>& required, const std::vector<std::string>& sodium,
                    const std::vector<std::string>& polishing) {
    std::vector<std::string> lines;
    for (int i = 0; i < 4; ++i) {
      lines.push_back(i < static_cast<int>(required.size()) ? required[i] : "");
      lines.emplace_back("");
    }
    for (int i = 0; i < 2; ++i) {
      lines.push_back(i < static_cast<int>(sodium.size()) ? sodium[i] : "");
      lines.emplace_back("");
    }
    for (int i = 0; i < 3; ++i) lines.emplace_back("0");
    for (int i = 0; i < 18; ++i) lines.push_back(i < static_cast<int>(polishing.size()) ? polishing[i] : "");
    WriteSnapshot({{"WATERQUAL", lines}});
  }

  const ui::PrintedDocument& PrintDetailed() {
    PassNotice();
    device.ClearDocuments();
    printing->PrintDetailedResults();
    EXPECT_FALSE(device.Documents().empty());
    static const ui::PrintedDocument empty;
    return device.Documents().empty() ? empty : device.Documents().back();
  }
};

}  // namespace plz::test
