/*
 * Plays a scenario to its end, remembers the results, overwrites three labels and checks the
 * failure text that "results same" gives. The added "write" command makes the change inside the
 * run, between remembering and comparing, and each case starts a new program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "PlenzoProgram.h"
#include "Scenario.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Ui.h"

namespace plz::scenario {
namespace {

// "results same" after cells of the calculated plant's result windows were written: the cells
// that differ, by window and then by name, each with its two texts; the exempt ones left out.
TEST(ResultsSame, NamesTheCellsThatDifferInTheirOrder) {
  std::ifstream in(std::filesystem::path(PLZ_SCENARIO_DIR) / "calc-demin-full-chain.scn");
  std::stringstream text;
  text << in.rdbuf();
  struct Case {
    const char* Exempt;
    const char* Found;
  };
  // Both orders are those of plain character codes: Label16(10) precedes Label16(4) because '1'
  // sorts before '4', and Frm_ReSultSize precedes Frm_ResultDesiGn because 'S' sorts before 's'.
  // The exemption leaves one cell of three.
  const std::vector<Case> cases = {
      {"",
       "3 result cells differ:\n"
       "  Frm_ReSultSize.Label16(10): \"2.50\" then \"b\"\n"
       "  Frm_ReSultSize.Label16(4): \"1,800\" then \"a\"\n"
       "  Frm_ResultDesiGn.Label16(0): \"2,650\" then \"c\""},
      {"results exempt Frm_ReSultSize.Label16(*)\n",
       "1 result cells differ:\n"
       "  Frm_ResultDesiGn.Label16(0): \"2,650\" then \"c\""},
  };
  for (const Case& c : cases) {
    PlenzoProgram program;
    Runner runner(program, "same.scn", text.str() + "\nresults remember\n" + c.Exempt + "write cells\nresults same\n");
    AddPlenzoCommands(runner);
    runner.AddCommand("write", [](Runner& run, const std::vector<Token>&) {
      for (const auto& [form, index, caption] :
           {std::tuple{"Frm_ReSultSize", 4, "a"}, std::tuple{"Frm_ReSultSize", 10, "b"},
            std::tuple{"Frm_ResultDesiGn", 0, "c"}}) {
        // A failed ASSERT_NE leaves only this lambda, not the test.
        auto* label = dynamic_cast<ui::Label*>(run.TheUi().FindForm(form)->Find("Label16", index));
        ASSERT_NE(label, nullptr) << form << index;
        label->SetCaption(caption);
      }
    });
    const Result r = runner.Run();
    ASSERT_FALSE(r.Passed);
    EXPECT_NE(r.Message.find(c.Found), std::string::npos) << r.Message;
  }
}

}  // namespace
}  // namespace plz::scenario
