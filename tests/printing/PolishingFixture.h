#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "ReportFixture.h"
#include "core/CalcError.h"
#include "printing/PolishingPages.h"
#include "results/Frm_ReSultMB.h"
#include "results/Frm_ReSultReg.h"
#include "results/Frm_ReSultRegMB.h"
#include "results/Frm_ResultNeuTral.h"
#include "results/Frm_WasTeConc.h"

namespace plz::test {

// Where a text stands in a printed document: its page and line.
struct Spot {
  const ui::PrintedPage* Page = nullptr;
  int Line = 0;
};

// The `nth` item (from 0) whose text is `text`, on any page.
inline Spot Find(const ui::PrintedDocument& doc, const std::string& text, int nth = 0) {
  for (const ui::PrintedPage& page : doc.Pages) {
    for (const ui::PrintedItem& item : page.Items) {
      if (item.Text == text && nth-- == 0) return {&page, item.Line};
    }
  }
  return {};
}

inline int Count(const ui::PrintedDocument& doc, const std::string& text) {
  int n = 0;
  for (const ui::PrintedPage& page : doc.Pages) {
    for (const ui::PrintedItem& item : page.Items) n += item.Text == text ? 1 : 0;
  }
  return n;
}

inline std::string DumpAll(const ui::PrintedDocument& doc) {
  std::string out;
  for (const ui::PrintedPage& page : doc.Pages) out += "---- page\n" + Dump(page);
  return out;
}

// A mixed bed behind a demineralisation line, regenerated on site in mode 0, with its result
// cells; the sections print on their own from the shipped language file.
struct PolishingFixture : ReportFixture {
  results::PolishWindowHooks polishHooks;
  results::Frm_ReSultMB& mb = ui.AddForm<results::Frm_ReSultMB>(Context(), polishHooks);
  results::Frm_ReSultRegMB& reg = ui.AddForm<results::Frm_ReSultRegMB>(Context(), polishHooks);
  std::optional<double> swelling = 1.25;
  bool wasteAvailable = false;
  // The table's lines it reads before it fails; all four, it does not fail.
  int wasteLines = 4;
  int wasteCalls = 0;
  std::string wasteHeading;
  printing::PolishingPages pages{
      printing->Report().Env(),
      printing::PolishingHooks{[this] { return swelling; }, [this](const printing::WasteLabels&) { Waste(); }, {}}};
  ui::PrintedDocument doc;

  PolishingFixture() {
    core::PlantConfig& c = state.PlantConfig;
    c.PolishLayout = 1;
    c.MbRegenMode = 0;
    c.PolishHForm = core::FlagTrue;
    c.PolishOhForm = core::FlagTrue;
    state.RegenInput.RegenTempC = 40;
    state.RegenInput.RegenTempF = 104;
    printing->Job().ReportTitle = "Ion-exchange plant design";
    mb.SetName(0, "Scavenger resin A");
    mb.SetName(1, "Cation MB resin");
    mb.SetName(2, "Anion MB resin");
    mb.SetName(3, "Ready MB resin");
    mb.SetRowCaption(results::polish_row::PressureDrop, "Pressure drop at 25 °C");
    const std::vector<std::pair<int, std::string>> cells = {
        {0, "600"},    {1, "900"},     {2, "50.0"},    {3, "120.0"},  {4, "1,150"}, {5, "620"},    {7, "1.25"},
        {27, "0.80"},  {8, "HCl"},     {9, "NaOH"},    {10, "80"},    {11, "100"},  {14, "48.0"},  {15, "90.0"},
        {16, "1,200"}, {17, "1.13"},   {18, "560"},    {19, "1,350"}, {20, "820"},  {21, "2,800"}, {22, "44.2"},
        {23, "35"},    {28, "6000.4"}, {29, "6123.6"}, {66, "1,525"}};
    for (const auto& [index, text] : cells) mb.SetCell(index, text);
    results::PolishRegenSheet steps = reg.Sheet();
    steps.Rows[5].Value = "5.0";
    steps.Rows[2].Value = "4.0";
    for (int r = 0; r <= 16; ++r) {
      results::PolishRegenRow& row = steps.Rows[static_cast<std::size_t>(r)];
      row.Flow = "F" + std::to_string(r);
      row.Velocity = "V" + std::to_string(r);
      row.Duration = "D" + std::to_string(r);
      row.Volume = "W" + std::to_string(r);
    }
    const std::vector<std::string> summary = {"3.5", "12.4", "5.6", "45.8", "40.1", "5.7"};
    for (int k = 0; k < 6; ++k) steps.Summary[static_cast<std::size_t>(k)] = summary[k];
    steps.ExcessUnit = "eq as OH ions";
    steps.ChemicalUnit = "kg 100% NaOH";
    steps.TotalHours = "2.75";
    steps.TotalWater = "33.3";
    reg.Put(steps);
  }

  void Waste() {
    if (!wasteAvailable) return;
    ++wasteCalls;
    wasteHeading = printing::LabelText(printing->Job().SavedLabel);
    for (int i = 0; i < wasteLines; ++i) printing->LanguageFile().ReadLabel(printing->Job().LineBuffer);
    if (wasteLines < 4) throw core::CalcError("Division by zero");
  }

  // Prints one section from the shipped language file (or `bytes`), with `buffer` in the label
  // buffer, on a document of its own.
  const ui::PrintedDocument& Print(void (printing::PolishingPages::*section)(), const std::string& buffer = "",
                                   const std::optional<std::string>& bytes = std::nullopt) {
    device.ClearDocuments();
    printing::PrintLanguageFile& file = printing->LanguageFile();
    EXPECT_TRUE(bytes ? file.OpenBytes(*bytes) : file.Open(folder / "English.lge"));
    printing->Job().LineBuffer = printing::FitLabel(buffer, printing::PrintJob::kLabelWidth);
    (pages.*section)();
    ui.ThePrinter().EndDoc();
    doc = device.Documents().empty() ? ui::PrintedDocument() : device.Documents().back();
    if (std::getenv("PLZ_DUMP")) std::cerr << DumpAll(doc);
    return doc;
  }
  const ui::PrintedDocument& PrintPolishing() { return Print(&printing::PolishingPages::PrintPolishingStage); }
  const ui::PrintedDocument& PrintScavenger() { return Print(&printing::PolishingPages::PrintScavengerStage); }

  // The next line of the language file after the section.
  std::string NextLine() {
    std::string buffer;
    printing->LanguageFile().ReadLabel(buffer);
    return printing::LabelText(buffer);
  }

  // The text at a column of the line of the nth item `label`.
  std::string At(const std::string& label, int column, int nth = 0) {
    const Spot spot = Find(doc, label, nth);
    EXPECT_NE(spot.Line, 0) << label << " is not printed";
    return spot.Page == nullptr ? "" : ui::TextAt(*spot.Page, spot.Line, column);
  }
  // The whole line of the nth item `label`.
  std::string Row(const std::string& label, int nth = 0) {
    const Spot spot = Find(doc, label, nth);
    EXPECT_NE(spot.Line, 0) << label << " is not printed";
    return spot.Page == nullptr ? "" : LineText(*spot.Page, spot.Line);
  }
  const ui::PrintedItem* Item(const std::string& text, int nth = 0) {
    for (const ui::PrintedPage& page : doc.Pages) {
      for (const ui::PrintedItem& item : page.Items) {
        if (item.Text == text && nth-- == 0) return &item;
      }
    }
    return nullptr;
  }
  // The language file's text up to and including its line `lines` after `marker`.
  std::string LanguageUpTo(const std::string& marker, int lines) {
    std::ifstream in(folder / "English.lge", std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::size_t at = text.find(marker);
    for (int i = 0; i <= lines && at != std::string::npos; ++i) at = text.find('\n', at + 1);
    return text.substr(0, at == std::string::npos ? text.size() : at + 1);
  }
};

}  // namespace plz::test
