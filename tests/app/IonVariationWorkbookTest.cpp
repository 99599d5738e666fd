#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <variant>

#include "PlenzoProgram.h"
#include "Scenario.h"
#include "SheetNumbers.h"
#include "support/XlsxReader.h"

// The ion-variation workbook of a nitrate-removal design, the same plant typed in each unit
// system: the profile of the treated water works in g/l and bed volumes, so the two tables agree.
namespace plz::app {
namespace {

// The values of the "#@metric" or "#@us" line of the scenario put in, and the workbook read at its end.
std::string Script(const std::string& units) {
  std::ifstream in(std::string(PLZ_SCENARIO_DIR) + "/units/nitrate-ion-variation-outlet.scn");
  std::stringstream text;
  text << in.rdbuf();
  std::string script = text.str();
  std::map<std::string, std::string> values = {{"UNITS", units == "metric" ? "mnu_Metric" : "Mnu_NonMetric"}};
  const std::string tag = "#@" + units + " ";
  const std::size_t line = script.find(tag);
  std::istringstream pairs(script.substr(line + tag.size(), script.find('\n', line) - line - tag.size()));
  for (std::string pair; pairs >> pair;) values[pair.substr(0, pair.find('='))] = pair.substr(pair.find('=') + 1);
  for (const auto& [name, value] : values) {
    const std::string key = "${" + name + "}";
    for (std::size_t at = script.find(key); at != std::string::npos; at = script.find(key, at))
      script.replace(at, key.size(), value);
  }
  return script + "read workbook\n";
}

test::XlsxWorkbook Workbook(const std::string& units) {
  scenario::PlenzoProgram program;
  scenario::Runner runner(program, "ion variation " + units, Script(units));
  scenario::AddPlenzoCommands(runner);
  test::XlsxWorkbook book;
  runner.AddCommand("read", [&](scenario::Runner& r, const std::vector<scenario::Token>&) {
    book = test::ReadXlsxFile(r.StartFolder() / "Workbooks" / "IonicVar.xlsx");
  });
  const scenario::Result run = runner.Run();
  EXPECT_TRUE(run.Passed) << units << ": " << run.Message;
  return book;
}

TEST(IonVariationWorkbook, BothUnitSystemsGiveTheSameProfile) {
  const test::XlsxWorkbook metric = Workbook("metric");
  const test::XlsxWorkbook us = Workbook("us");
  if (HasFailure()) return;
  const ui::Worksheet& m = metric.Book.Sheet(1);
  const ui::Worksheet& u = us.Book.Sheet(1);
  // The bicarbonate of the third point: a quarter of the raw water's 1 meq/l, as mg/l.
  EXPECT_NEAR(SheetNumber(m, "F7"), 15.25, 1e-9);
  EXPECT_NEAR(SheetNumber(u, "F7"), 15.25, 1e-9);
  // Every point of the bicarbonate and chloride rows from the same band of the profile.
  for (const char* column : {"D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N"}) {
    for (const char* row : {"5", "7"}) {
      const std::string cell = std::string(column) + row;
      EXPECT_NEAR(SheetNumber(u, cell), SheetNumber(m, cell), 0.005 * SheetNumber(m, cell) + 1e-9) << cell;
    }
  }
}

}  // namespace
}  // namespace plz::app
