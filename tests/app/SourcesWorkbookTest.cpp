#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "PlenzoProgram.h"
#include "Scenario.h"
#include "support/XlsxReader.h"

// The water-sources workbook of a feed mixed from two sources as the engineer makes it: the
// shares and both analyses typed into the feed-water window, then "Edit sources" on its second
// page. Every value of the source files is a number of the sheet, shown with the decimals the
// window wrote, and the flow and ion rows name the unit of the engineer's unit system.
namespace plz::app {
namespace {

std::string TwoSourcesScript(const std::map<std::string, std::string>& values) {
  std::string script = R"(start
advance 8s
click Frm_StartFast.CmdClose
click Frm_MaiN.${UNITS}
click Frm_MaiN.MnuDemin
type frm_ProjReFerenCe.Text1(0) "A. Martin"
type frm_ProjReFerenCe.Text1(3) "Make-up water, line 1"
click frm_ProjReFerenCe.CmdContinue
click frm_ProjReFerenCe.CmdContinue
click Frm_FeedWaTer.option1(1)
type Frm_FeedWaTer.Text3(1) "30"
type Frm_FeedWaTer.Text3(2) "10"
press Frm_FeedWaTer.Text3(2) Tab
click Frm_FeedWaTer.CmdOk
expect message 183
answer message OK
type Frm_FeedWaTer.TxtWater(0) "${CA1}"
type Frm_FeedWaTer.TxtWater(1) "${ONE}"
type Frm_FeedWaTer.TxtWater(2) "${ONE}"
type Frm_FeedWaTer.TxtWater(6) "${CA1}"
type Frm_FeedWaTer.TxtWater(8) "${ONE}"
type Frm_FeedWaTer.TxtWater(11) "${ONE}"
type Frm_FeedWaTer.Text4 "River intake"
click Frm_FeedWaTer.CmdNext
type Frm_FeedWaTer.TxtWater(15) "10"
type Frm_FeedWaTer.TxtWater(16) "7.5"
type Frm_FeedWaTer.TxtWater(18) "15"
click Frm_FeedWaTer.CmdContinue
answer message Yes
type Frm_FeedWaTer.TxtWater(0) "${ONE}"
type Frm_FeedWaTer.TxtWater(1) "${ONE}"
type Frm_FeedWaTer.TxtWater(2) "${ONE}"
type Frm_FeedWaTer.TxtWater(6) "${ONE}"
type Frm_FeedWaTer.TxtWater(8) "${ONE}"
type Frm_FeedWaTer.TxtWater(11) "${ONE}"
type Frm_FeedWaTer.Text4 "Well"
click Frm_FeedWaTer.CmdNext
type Frm_FeedWaTer.TxtWater(15) "10"
type Frm_FeedWaTer.TxtWater(16) "7.5"
type Frm_FeedWaTer.TxtWater(18) "15"
click Frm_FeedWaTer.CmdContinue
answer message Yes
expect record StoWarn.SourceCount = 2
click Frm_FeedWaTer.CmdNext
click Frm_FeedWaTer.CmdEditSce
expect message 163 containing "workbook"
answer message Yes
expect message containing "Sources.xlsx"
answer message OK
read workbook
)";
  for (const auto& [name, value] : values) {
    const std::string key = "${" + name + "}";
    for (std::size_t at = script.find(key); at != std::string::npos; at = script.find(key, at))
      script.replace(at, key.size(), value);
  }
  return script;
}

struct Units {
  const char* Menu;
  const char* Ca1;  // calcium and chloride of source 1
  const char* One;  // every other ion
  const char* IonUnit;
  const char* FlowUnit;
};

class SourcesWorkbook : public ::testing::TestWithParam<Units> {};

TEST_P(SourcesWorkbook, EverySourceValueIsANumberAndTheIonRowsNameTheirUnit) {
  const Units& u = GetParam();
  scenario::PlenzoProgram program;
  scenario::Runner runner(program, "sources workbook",
                          TwoSourcesScript({{"UNITS", u.Menu}, {"CA1", u.Ca1}, {"ONE", u.One}}));
  scenario::AddPlenzoCommands(runner);
  test::XlsxWorkbook book;
  runner.AddCommand("read", [&](scenario::Runner& r, const std::vector<scenario::Token>&) {
    book = test::ReadXlsxFile(r.StartFolder() / "Workbooks" / "Sources.xlsx");
  });
  const scenario::Result run = runner.Run();
  ASSERT_TRUE(run.Passed) << run.Message;
  const ui::Worksheet& sheet = book.Book.Sheet(1);
  auto number = [&](const char* cell) {
    const ui::CellValue v = sheet.Value(cell);
    if (const double* d = std::get_if<double>(&v)) return *d;
    if (const std::int64_t* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    ADD_FAILURE() << cell << " holds no number";
    return -1.0;
  };
  auto decimals = [&](const char* cell) { return sheet.Cells().at(*ui::ParseCellAddress(cell)).Format.Decimals; };
  auto text = [&](const char* cell) {
    const ui::CellValue v = sheet.Value(cell);
    return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string("(no text)");
  };
  EXPECT_EQ(text("E14"), u.FlowUnit);
  for (const char* cell : {"E15", "E20", "E25"}) EXPECT_EQ(text(cell), u.IonUnit) << cell;
  // The shares and the ions the window wrote, read back as the numbers typed.
  EXPECT_DOUBLE_EQ(number("F13"), 75);
  EXPECT_DOUBLE_EQ(number("G13"), 25);
  EXPECT_DOUBLE_EQ(number("F15"), std::stod(u.Ca1));
  EXPECT_DOUBLE_EQ(number("G15"), std::stod(u.One));
  EXPECT_DOUBLE_EQ(number("F20"), std::stod(u.Ca1));
  EXPECT_DOUBLE_EQ(number("F27"), 7.5);  // pH
  EXPECT_EQ(decimals("F27"), 1);
  for (const auto& [address, cell] : sheet.Cells()) {
    if (address.Row < 13 || address.Row > 45 || address.Column < 6 || address.Column > 7) continue;
    EXPECT_FALSE(std::holds_alternative<std::string>(cell.Value))
        << ui::CellName(address) << " holds the text " << std::get<std::string>(cell.Value);
  }
}

INSTANTIATE_TEST_SUITE_P(BothUnitSystems, SourcesWorkbook,
                         ::testing::Values(Units{"mnu_Metric", "3", "1", "meq/l", "m3/h"},
                                           Units{"Mnu_NonMetric", "150", "50", "ppm as CaCO3", "gpm"}),
                         [](const auto& info) { return std::string(info.param.Menu); });

}  // namespace
}  // namespace plz::app
