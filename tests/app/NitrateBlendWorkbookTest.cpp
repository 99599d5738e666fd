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

// A blended nitrate-removal design as the engineer types it (the mixed flow and the highest
// nitrate of the mixed water on the plant window), then the ion-variation workbook of its
// regeneration flow sheet: the mixed water is designed to 1 mg/l below the limit, with the
// treated share of the flow that gives it.
namespace plz::app {
namespace {

// The scenario of the blended design with the values of one unit system put in.
std::string BlendedDesignScript(const std::map<std::string, std::string>& values) {
  std::ifstream in(std::string(PLZ_SCENARIO_DIR) + "/units/nitrate-blend-design-limit.scn");
  std::stringstream text;
  text << in.rdbuf();
  std::string script = text.str();
  for (const auto& [name, value] : values) {
    const std::string key = "${" + name + "}";
    for (std::size_t at = script.find(key); at != std::string::npos; at = script.find(key, at))
      script.replace(at, key.size(), value);
  }
  return script +
         "click Frm_ReSultDSN.CmdRegen\n"
         "click Frm_ReSultDSNreg.CmdIonVar\n"
         "expect message 163 containing \"workbook\"\n"
         "answer message Yes\n"
         "expect message containing \"workbook\"\n"
         "answer message OK\n"
         "read workbook\n";
}

TEST(NitrateBlendWorkbook, TheMixedWaterIsDesignedToOneBelowTheLimit) {
  const std::map<std::string, std::string> metric = {{"UNITS", "mnu_Metric"},
                                                     {"CA", "3"},
                                                     {"MG", "1"},
                                                     {"NA", "2"},
                                                     {"CL", "3"},
                                                     {"NO3", "1"},
                                                     {"SO4", "1"},
                                                     {"MALK", "1"},
                                                     {"MIXED", "20"},
                                                     {"TREATED", "14.5"}};
  scenario::PlenzoProgram program;
  scenario::Runner runner(program, "nitrate blend", BlendedDesignScript(metric));
  scenario::AddPlenzoCommands(runner);
  test::XlsxWorkbook book;
  runner.AddCommand("read", [&](scenario::Runner& r, const std::vector<scenario::Token>&) {
    book = test::ReadXlsxFile(r.StartFolder() / "Workbooks" / "IonicVar.xlsx");
  });
  const scenario::Result run = runner.Run();
  ASSERT_TRUE(run.Passed) << run.Message;
  const ui::Worksheet& sheet = book.Book.Sheet(1);
  // Nitrate of the mixed water: the limit less 1 over the run, then the end of the run.
  for (const char* cell : {"D4", "H4", "L4"}) EXPECT_NEAR(SheetNumber(sheet, cell), 24.0, 0.05) << cell;
  EXPECT_NEAR(SheetNumber(sheet, "M4"), 27.5, 0.05);
  EXPECT_NEAR(SheetNumber(sheet, "N4"), 34.5, 0.05);
  // Sulfate: 48 mg/l of the untreated share with the treated share of 14.51 of 20 m3/h.
  for (const char* cell : {"D6", "N6"}) EXPECT_NEAR(SheetNumber(sheet, cell), 13.259, 0.0005) << cell;
}

}  // namespace
}  // namespace plz::app
