/*
 * Checks how process, layout and regeneration codes, together with the names picked in the resin
 * and polishing windows, decide which model object each of the six slots holds. A test sets the
 * codes, puts names into input, calls Create() and reads the class names back from the slots.
 * Codes, input and slots persist within a test, so each table loop sets its own anew before every
 * case. The later tests cover delivered forms and the prices that follow them, how long a model
 * lives, and the cast a slot remembers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "DesignFixture.h"
#include "core/CalcError.h"
#include "core/StoreRecords.h"
#include "design/ProcessChoices.h"
#include "design/ResinCatalogue.h"
#include "resins/MixedBedResinModel.h"
#include "resins/NitrateResinModel.h"
#include "resins/SacResinModel.h"
#include "resins/SbaResinModel.h"
#include "resins/SofteningResinModel.h"
#include "resins/WacResinModel.h"

namespace plz::design::test {
namespace {

using core::FlagFalse;
using core::FlagTrue;

// Lets the constant tables name a slot without a fixture object, which is what owns the slots. A
// new value also needs a case in Of(), a place in All() and one in the loop that counts filled
// slots.
enum class Slot { Wba, Wac, Sba, Sac, Polishing, Scavenger };

class ResinObjectsTest : public DesignFixture {
 protected:
  const ResinSlot& Of(Slot s) const {
    // There is no default case, so a compiler that warns about unhandled enum values points out a
    // slot that was forgotten here.
    switch (s) {
      case Slot::Wba: return slots.Wba;
      case Slot::Wac: return slots.Wac;
      case Slot::Sba: return slots.Sba;
      case Slot::Sac: return slots.Sac;
      case Slot::Polishing: return slots.Polishing;
      case Slot::Scavenger: return slots.Scavenger;
    }
    // Reached only with a value outside the enum; it keeps every path returning a slot.
    return slots.Sac;
  }
  // The class names of the six slots, "-" for an empty one, as "Wba Wac Sba Sac Polishing Scavenger".
  std::string All() const {
    std::string out;
    for (Slot s : {Slot::Wba, Slot::Wac, Slot::Sba, Slot::Sac, Slot::Polishing, Slot::Scavenger}) {
      // The separator goes before each name but the first, and an empty slot still gives its dash.
      // Six fields come out every time and the position tells the slot: "- TWK4 - OrvK1soft - -"
      // is a WAC and a SAC.
      if (!out.empty()) out += ' ';
      out += Of(s).Empty() ? std::string("-") : std::string(Of(s).ClassName());
    }
    return out;
  }
  // The polishing layout falls back to 0, so a call with two arguments also switches off a
  // polishing stage set earlier in the same test.
  void Layouts(std::int16_t cation, std::int16_t anion, std::int16_t polish = 0) {
    Config().CationLayout = cation;
    Config().AnionLayout = anion;
    Config().PolishLayout = polish;
  }
};

// The resin window's lists. The entry goes into the list of the slot; the other lists are empty,
// so every other slot stays empty.
struct ResinCase {
  // Decides the family as well as the class: Orvane K1 becomes OrvK1soft under process 2, but
  // OrvK1RFR under processes 1 and 11 with system 1.
  std::int16_t process;
  std::int16_t cationLayout, anionLayout;
  std::int16_t regenSys;  // cation and anion system; 5 is co-flow
  // Names both the list that receives the entry and the slot that must hold the model. Only the
  // four main slots work here, because the test has no list for the other two.
  Slot slot;
  const char* entry;
  const char* expected;  // "" for an empty slot
};

// Many rows come in pairs that differ only in the system: co-flow gives a CFR class and the other
// codes an RFR class. Some resins have one class for both, such as Strativ Pel K-660 with
// PelK660RFR and Tarvon NM-3 with TNM3CFR. Entries must match to the letter, so "Orvane K-1" and
// "orvane k1" give nothing, while "Orvane NL" and "Orvane N-L" are two accepted names for the same
// classes. A valid name still gives nothing when the layout has no vessel for it.
const ResinCase kResinCases[] = {
    // demineralisation SAC
    {1, 2, 2, 5, Slot::Sac, "Pellion 710K", "Pel710KCFR"},
    {1, 2, 2, 1, Slot::Sac, "Pellion 710K", "Pel710KRFR"},
    {1, 2, 2, 5, Slot::Sac, "Strativ Pel K-660", "PelK660RFR"},
    {1, 2, 2, 1, Slot::Sac, "Strativ Pel K-660", "PelK660RFR"},
    {1, 2, 2, 5, Slot::Sac, "Orvane K1", "OrvK1CFR"},
    {1, 2, 2, 2, Slot::Sac, "Orvane K1", "OrvK1RFR"},
    {1, 2, 2, 5, Slot::Sac, "Orvane K2", "OrvK2CFR"},
    {1, 2, 2, 3, Slot::Sac, "Orvane K2", "OrvK2RFR"},
    {1, 2, 2, 5, Slot::Sac, "Tarvon KG-1", "TKG1CFR"},
    {1, 2, 2, 4, Slot::Sac, "Tarvon KG-1", "TKG1RFR"},
    {1, 2, 2, 5, Slot::Sac, "Tarvon KG-2", "TKG2CFR"},
    {1, 2, 2, 7, Slot::Sac, "Tarvon KG-2", "TKG2RFR"},
    {1, 2, 2, 5, Slot::Sac, "Orvane KM", "OrvKMCFR"},
    {1, 2, 2, 1, Slot::Sac, "Orvane KM", "OrvKMRFR"},
    {1, 3, 2, 5, Slot::Sac, "Orvane K1", "OrvK1CFR"},
    {1, 4, 2, 1, Slot::Sac, "Orvane K1", "OrvK1RFR"},
    {1, 2, 2, 1, Slot::Sac, "Orvane K-1", ""},
    {1, 2, 2, 1, Slot::Sac, "orvane k1", ""},
    {1, 1, 2, 1, Slot::Sac, "Orvane K1", ""},  // a lone WAC has no SAC
    {1, 0, 2, 1, Slot::Sac, "Orvane K1", ""},
    // softening SAC, processes 2 and 5
    {2, 2, 0, 5, Slot::Sac, "Strativ Pel K-660", "PelK660soft"},
    {2, 2, 0, 1, Slot::Sac, "Orvane K1", "OrvK1soft"},
    {2, 2, 0, 5, Slot::Sac, "Orvane K2", "OrvK2soft"},
    {2, 2, 0, 1, Slot::Sac, "Tarvon KG-1", "TKG1Soft"},
    {5, 3, 0, 1, Slot::Sac, "Tarvon KG-2", "TKG2soft"},
    {5, 4, 0, 5, Slot::Sac, "Orvane KM", "OrvKMsoft"},
    {2, 2, 0, 1, Slot::Sac, "Pellion 710K", ""},
    {11, 2, 0, 1, Slot::Sac, "Orvane K1", "OrvK1RFR"},
    // SBA
    {1, 2, 2, 5, Slot::Sba, "Pellion 620N", "Pel620NCFR"},
    {1, 2, 2, 1, Slot::Sba, "Pellion 620N", "Pel620NRFR"},
    {1, 2, 2, 5, Slot::Sba, "Strativ Pel N-690", "PelN690RFR"},
    {1, 2, 2, 1, Slot::Sba, "Strativ Pel N-690", "PelN690RFR"},
    {1, 2, 2, 5, Slot::Sba, "Strativ Pel N-560", "PelN560RFR"},
    {1, 2, 2, 2, Slot::Sba, "Strativ Pel N-560", "PelN560RFR"},
    {1, 2, 2, 5, Slot::Sba, "Strativ Pel NM-660", "PelNM660RFR"},
    {1, 2, 2, 3, Slot::Sba, "Strativ Pel NM-660", "PelNM660RFR"},
    {1, 2, 2, 5, Slot::Sba, "Strativ Pel N2-560", "PelN2560RFR"},
    {1, 2, 2, 4, Slot::Sba, "Strativ Pel N2-560", "PelN2560RFR"},
    {1, 2, 2, 5, Slot::Sba, "Orvane N7", "OrvN7CFR"},
    {1, 2, 2, 1, Slot::Sba, "Orvane N7", "OrvN7RFR"},
    {1, 2, 2, 5, Slot::Sba, "Orvane NL", "OrvNLCFR"},
    {1, 2, 2, 1, Slot::Sba, "Orvane NL", "OrvNLRFR"},
    {1, 2, 2, 5, Slot::Sba, "Orvane N-L", "OrvNLCFR"},
    {1, 2, 2, 1, Slot::Sba, "Orvane N-L", "OrvNLRFR"},
    {1, 2, 2, 5, Slot::Sba, "Orvane N1", "OrvN1CFR"},
    {1, 2, 2, 1, Slot::Sba, "Orvane N1", "OrvN1RFR"},
    {1, 2, 2, 5, Slot::Sba, "Orvane N2", "OrvN2CFR"},
    {1, 2, 2, 1, Slot::Sba, "Orvane N2", "OrvN2RFR"},
    {1, 2, 2, 5, Slot::Sba, "Orvane N-2", "OrvN2CFR"},
    {1, 2, 2, 1, Slot::Sba, "Orvane N-2", "OrvN2RFR"},
    {8, 0, 2, 5, Slot::Sba, "Tarvon NS-4", "TNS4"},
    {8, 0, 2, 1, Slot::Sba, "Tarvon NS-4", "TNS4"},
    {1, 2, 2, 5, Slot::Sba, "Tarvon NG-2", "TNG2CFR"},
    {1, 2, 2, 1, Slot::Sba, "Tarvon NG-2", "TNG2RFR"},
    {1, 2, 2, 5, Slot::Sba, "Tarvon NG-0", "TNG2CFR"},
    {1, 2, 2, 1, Slot::Sba, "Tarvon NG-0", "TNG2RFR"},
    {1, 2, 2, 5, Slot::Sba, "Orvane NM", "OrvNMCFR"},
    {1, 2, 2, 1, Slot::Sba, "Orvane NM", "OrvNMRFR"},
    {1, 2, 2, 5, Slot::Sba, "Tarvon NM-3", "TNM3CFR"},
    {1, 2, 2, 1, Slot::Sba, "Tarvon NM-3", "TNM3CFR"},
    {1, 2, 3, 1, Slot::Sba, "Orvane N1", "OrvN1RFR"},
    {1, 2, 7, 1, Slot::Sba, "Orvane N1", "OrvN1RFR"},  // [WBA] before a polishing stage
    {1, 2, 2, 1, Slot::Sba, "Tarvon NG-1", ""},        // a component resin, not in the list
    {1, 2, 1, 1, Slot::Sba, "Orvane N1", ""},          // a lone WBA has no SBA
    // WAC
    {1, 1, 2, 1, Slot::Wac, "Strativ WK-4", "TWK4"},
    {1, 3, 2, 5, Slot::Wac, "Tarvon WK-4", "TWK4"},
    {5, 4, 0, 1, Slot::Wac, "Tarvon WK-4 PX", "TWK4"},
    {1, 1, 2, 1, Slot::Wac, "Tarvon WK-4PX", ""},
    {1, 2, 2, 1, Slot::Wac, "Tarvon WK-4", ""},  // a lone SAC has no WAC
    {1, 0, 2, 1, Slot::Wac, "Tarvon WK-4", ""},
    // WBA
    {1, 2, 1, 1, Slot::Wba, "Strativ Pel B-560", "PelB560"},
    {1, 2, 3, 1, Slot::Wba, "Orvane B1", "OrvB1"},
    {1, 2, 6, 5, Slot::Wba, "Orvane B2", "OrvB2"},
    {1, 2, 7, 1, Slot::Wba, "Tarvon BW-2", "TBW2"},
    {1, 2, 1, 1, Slot::Wba, "Orvane B3", ""},
    {1, 2, 2, 1, Slot::Wba, "Orvane B1", ""},  // a lone SBA has no WBA
};

TEST_F(ResinObjectsTest, TheResinWindowChoosesTheClassBySystemAndLayout) {
  for (const auto& c : kResinCases) {
    SCOPED_TRACE(testing::Message() << "process " << c.process << " layouts " << c.cationLayout << "/" << c.anionLayout
                                    << " system " << c.regenSys << " '" << c.entry << "'");
    state.RunState.ProcessCode = c.process;
    Layouts(c.cationLayout, c.anionLayout);
    // All three systems get the code of the row, so the row need not say which side its slot
    // belongs to.
    Config().CationRegenSys = c.regenSys;
    Config().AnionRegenSys = c.regenSys;
    Config().WacRegenSys = c.regenSys;
    // Without this, the entry of the row before would stay in its list and could fill a second
    // slot.
    input.Resin = {};
    ListChoice* list = nullptr;
    switch (c.slot) {
      case Slot::Sac: list = &input.Resin.LstSAC; break;
      case Slot::Sba: list = &input.Resin.LstSBA; break;
      case Slot::Wac: list = &input.Resin.LstWAC; break;
      case Slot::Wba: list = &input.Resin.LstWBA; break;
      // FAIL() also returns from the test, so the null list pointer is not used below.
      default: FAIL();
    }
    *list = ListChoice::Chosen(c.entry);
    Create();
    // An empty slot answers with an empty class name, so this line covers rows with and without a
    // model.
    EXPECT_EQ(Of(c.slot).ClassName(), c.expected);
    int filled = 0;
    for (Slot s : {Slot::Wba, Slot::Wac, Slot::Sba, Slot::Sac, Slot::Polishing, Slot::Scavenger}) {
      filled += Of(s).Empty() ? 0 : 1;
    }
    // The first character of the expected name is zero only for "", which turns the row into a
    // count of 1 or 0. Together with the name check this shows a model that was also created in
    // some other slot.
    EXPECT_EQ(filled, *c.expected ? 1 : 0) << All();
  }
}

// As() answers a request for the wrong family with a null pointer, while Get() throws a CalcError.
// Code that may meet several families asks with As(); code that needs one particular family uses
// Get().
TEST_F(ResinObjectsTest, TheModelsAnswerThroughTheirFamilies) {
  Layouts(3, 2);
  Config().CationRegenSys = 1;
  input.Resin.LstSAC = ListChoice::Chosen("Orvane K1");
  // This entry puts a nitrate model into the SBA slot, and that model is not an SbaResinModel. The
  // slot therefore does not tell the family, and a caller must ask before it uses SBA members.
  input.Resin.LstSBA = ListChoice::Chosen("Tarvon NS-4");
  input.Resin.LstWAC = ListChoice::Chosen("Tarvon WK-4");
  Create();
  EXPECT_NE(slots.Sac.As<resins::SacResinModel>(), nullptr);
  EXPECT_EQ(slots.Sac.As<resins::SofteningResinModel>(), nullptr);
  EXPECT_NE(slots.Wac.As<resins::WacResinModel>(), nullptr);
  EXPECT_NE(slots.Sba.As<resins::NitrateResinModel>(), nullptr);
  EXPECT_EQ(slots.Sba.As<resins::SbaResinModel>(), nullptr);
  EXPECT_THROW(slots.Sba.Get<resins::SbaResinModel>(), core::CalcError);
  // The layouts above leave polishing at 0, so the slot is empty; Get() throws for this as it does
  // for a wrong family.
  EXPECT_THROW(slots.Polishing.Get<resins::MixedBedResinModel>(), core::CalcError);
  EXPECT_EQ(slots.Sac.Get<resins::SacResinModel>().NameResin, "K1");
}

// The ordinary resin goes first because both creations share one store: the flag must read 0
// before the nitrate-selective model sets it to 2. The test does not settle what the flag reads
// when an ordinary resin follows a selective one.
TEST_F(ResinObjectsTest, TheNitrateSelectiveModelMarksItsCreation) {
  state.RunState.ProcessCode = 8;
  Layouts(0, 2);
  input.Resin.LstSBA = ListChoice::Chosen("Orvane N1");
  Create();
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::NitrateSelectiveState), 0);
  input.Resin.LstSBA = ListChoice::Chosen("Tarvon NS-4");
  Create();
  EXPECT_EQ(stores.ReadWarnFlag(core::StoWarn::NitrateSelectiveState), 2);
}

// The WAC class takes its catalogue identity from the WAC system when it is created.
TEST_F(ResinObjectsTest, TheWacModelIsCreatedAfterTheSystemCodes) {
  Layouts(3, 2);
  Config().CationRegenSys = 1;
  // Differs from the cation system of 1, so a model that took the wrong code, or was created
  // before the codes were set, could show another name or grade.
  Config().WacRegenSys = 5;
  input.Resin.LstWAC = ListChoice::Chosen("Strativ WK-4");
  Create();
  const auto& wac = slots.Wac.Get<resins::WacResinModel>();
  EXPECT_EQ(wac.NameResin, "WK-4");
  EXPECT_EQ(wac.GradeResin, "");
}

// The polishing window: working mixed beds, condensate polishing and polishing stages.
struct PolishCase {
  // Printed when a row fails, which helps because many rows share their codes and differ only in
  // the resin names.
  const char* what;
  std::int16_t process;
  // Given to the anion system as well. The working mixed bed rows use 6 together with layout 9 on
  // both sides.
  std::int16_t cationSys;
  // In the rows below, polishing layout 1 is a mixed bed, 2 a SAC and SBA pair, 3 a WAC and 4 a
  // SAC. Layouts 5 and 6 are the pair and the mixed bed behind a lone WBA. Layouts 7 and 8 belong
  // to condensate polishing, with a lead SAC or with three vessels.
  std::int16_t cationLayout, anionLayout, polishLayout;
  // When set, the ready entry decides and the SAC entry is passed over: Tarvon MX-5 gives MBX5
  // although Orvane KM is chosen. The custom mixture gives MBGelOrv08 even with Tarvon KG-2 in the
  // SAC list.
  bool readyToUse;
  const char* sac;  // polishing window lists
  const char* sba;
  const char* ready;
  const char* expected;  // Wba Wac Sba Sac Polishing Scavenger
};

// The SAC name leads the choice. In these rows the anion name changes the mixed bed only for
// Orvane K2: N1 gives MBGelOrv10, NM gives MBGel10mpOrv, and N7 gives none. A working mixed bed
// also fills the SAC and SBA slots. Condensate layout 7 adds a SAC and layout 8 a SAC and an SBA,
// except that Orvane K1 has no separate models there. Polishing stages behind a demineralisation
// line fill the polishing slot alone.
const PolishCase kPolishCases[] = {
    {"working MB, ready-to-use Orvane MZ", 1, 6, 9, 9, 0, true, "", "", "Orvane MZ", "- - OrvN1CFR OrvK1CFR MBOrvMZ -"},
    {"working MB, ready-to-use Tarvon MX-5", 1, 6, 9, 9, 0, true, "", "", "Tarvon MX-5", "- - TNG1CFR TKG1CFR MBX5 -"},
    {"working MB, ready-to-use custom mixture", 1, 6, 9, 9, 0, true, "Tarvon KG-2", "", "CUSTOM MIXTURE",
     "- - OrvN1CFR OrvK1CFR MBGelOrv08 -"},
    {"working MB, Tarvon KG-2", 1, 6, 9, 9, 0, false, "Tarvon KG-2", "Tarvon NG-3", "",
     "- - TNG1CFR TKG2CFR MBGel10 -"},
    {"working MB, Orvane KM", 1, 6, 9, 9, 0, false, "Orvane KM", "Orvane NM", "", "- - OrvNMCFR OrvKMCFR MBmpOrvan -"},
    {"working MB, Orvane K1", 1, 6, 9, 9, 0, false, "Orvane K1", "Orvane N1", "", "- - OrvN1CFR OrvK1CFR MBGelOrv08 -"},
    {"working MB, Orvane K2 with N1", 1, 6, 9, 9, 0, false, "Orvane K2", "Orvane N1", "",
     "- - OrvN1CFR OrvK2CFR MBGelOrv10 -"},
    {"working MB, Orvane K2 with NM", 1, 6, 9, 9, 0, false, "Orvane K2", "Orvane NM", "",
     "- - OrvNMCFR OrvK2CFR MBGel10mpOrv -"},
    {"working MB, Orvane K2 with another anion", 1, 6, 9, 9, 0, false, "Orvane K2", "Orvane N7", "", "- - - - - -"},
    {"working MB, Pellion 710K", 1, 6, 9, 9, 0, false, "Pellion 710K", "Pellion 620N", "",
     "- - Pel620NCFR Pel710KCFR MBGelPel10 -"},
    {"working MB, Pellion 640K", 1, 6, 9, 9, 0, false, "Pellion 640K", "Pellion 620N", "",
     "- - Pel620NCFR Pel640KCFr MBGelPel12 -"},
    {"working MB, unknown resin", 1, 6, 9, 9, 0, false, "Tarvon KG-1", "", "", "- - - - - -"},
    {"working MB with a polishing stage", 1, 6, 9, 9, 3, false, "Orvane K1", "Orvane N1", "",
     "- - OrvN1CFR OrvK1CFR TWK4poLish -"},
    // condensate polishing
    {"condensate [MB], Tarvon KG-2", 6, 25, 0, 0, 1, false, "Tarvon KG-2", "Tarvon NG-3", "", "- - - - MBGel10 -"},
    {"condensate [SAC]-[MB], Tarvon KG-2", 6, 25, 0, 0, 7, false, "Tarvon KG-2", "Tarvon NG-3", "",
     "- - - TKG2RFR MBGel10 -"},
    {"condensate triple, Tarvon KG-2", 6, 22, 0, 0, 8, false, "Tarvon KG-2", "Tarvon NG-3", "",
     "- - TNG1RFR TKG2RFR MBGel10 -"},
    {"condensate triple, Orvane KM", 6, 30, 0, 0, 8, false, "Orvane KM", "Orvane NM", "",
     "- - OrvNMCFR OrvKMCFR MBmpOrvan -"},
    {"condensate triple, Orvane K2 with N1", 6, 21, 0, 0, 8, false, "Orvane K2", "Orvane N1", "",
     "- - OrvN1CFR OrvK2CFR MBGelOrv10 -"},
    {"condensate triple, Orvane K2 with NM", 6, 23, 0, 0, 8, false, "Orvane K2", "Orvane NM", "",
     "- - OrvNMCFR OrvK2CFR MBGel10mpOrv -"},
    {"condensate triple, Orvane K2 with another anion", 6, 25, 0, 0, 8, false, "Orvane K2", "Orvane N7", "",
     "- - - OrvK2CFR - -"},
    {"condensate triple, Pellion 710K", 6, 25, 0, 0, 8, false, "Pellion 710K", "Pellion 620N", "",
     "- - Pel620NCFR Pel710KCFR MBGelPel10 -"},
    {"condensate [SAC]-[MB], Pellion 640K", 6, 25, 0, 0, 7, false, "Pellion 640K", "Pellion 620N", "",
     "- - - Pel640KCFr MBGelPel12 -"},
    {"condensate triple, Orvane K1 has no separate models", 6, 25, 0, 0, 8, false, "Orvane K1", "Orvane N1", "",
     "- - - - MBGelOrv08 -"},
    // polishing stages after a demineralisation line (resin window lists empty)
    {"[MB] polishing, Orvane KM", 1, 1, 2, 2, 1, false, "Orvane KM", "Orvane NM", "", "- - - - MBmpOrvan -"},
    {"[SAC]-[SBA] polishing, Pellion 710K", 1, 1, 2, 2, 2, false, "Pellion 710K", "Pellion 620N", "",
     "- - - - MBGelPel10 -"},
    {"[MB] polishing, ready-to-use", 1, 1, 2, 2, 1, true, "Orvane KM", "Orvane NM", "Tarvon MX-5", "- - - - MBX5 -"},
    {"[WAC] polishing", 1, 1, 2, 2, 3, false, "Orvane KM", "", "", "- - - - TWK4poLish -"},
    {"[SAC] polishing, Tarvon KG-2", 1, 1, 2, 2, 4, false, "Tarvon KG-2", "", "", "- - - - TKG2polish -"},
    {"[SAC] polishing, Orvane KM", 1, 1, 2, 2, 4, false, "Orvane KM", "", "", "- - - - OrvKMpoLish -"},
    {"[SAC] polishing, Orvane K1", 1, 1, 2, 2, 4, false, "Orvane K1", "", "", "- - - - OrvK1pOLish -"},
    {"[SAC] polishing, Orvane K2", 1, 1, 2, 2, 4, false, "Orvane K2", "Orvane N7", "", "- - - - OrvK2Polish -"},
    {"[SAC] polishing, Pellion 710K", 1, 1, 2, 2, 4, false, "Pellion 710K", "", "", "- - - - Pel710KpoLish -"},
    {"[SAC] polishing, Pellion 640K", 1, 1, 2, 2, 4, false, "Pellion 640K", "", "", "- - - - Pel640Kpolish -"},
    {"lone WBA, [SAC]-[SBA] polisher", 1, 1, 2, 7, 5, false, "Orvane K1", "", "", "- - - - OrvK1pOLish -"},
    {"lone WBA, [MB]", 1, 1, 2, 7, 6, false, "Orvane K2", "Orvane N1", "", "- - - - MBGelOrv10 -"},
    {"[MB] polishing, unknown resin", 1, 1, 2, 2, 1, false, "Tarvon KG-1", "", "", "- - - - - -"},
    {"[SAC] polishing, unknown resin", 1, 1, 2, 2, 4, false, "Tarvon KG-1", "", "", "- - - - - -"},
};

TEST_F(ResinObjectsTest, ThePolishingWindowChoosesMixedBedsAndPolishers) {
  for (const auto& c : kPolishCases) {
    SCOPED_TRACE(c.what);
    state.RunState.ProcessCode = c.process;
    Config().CationRegenSys = c.cationSys;
    Config().AnionRegenSys = c.cationSys;
    Layouts(c.cationLayout, c.anionLayout, c.polishLayout);
    Config().ReadyToUse = core::ToFlag(c.readyToUse);
    // Clears both windows, so the resin window's lists are empty and a model can come only from
    // the polishing entries set next.
    input = {};
    input.Polish.LstSAC = ListChoice::Chosen(c.sac);
    input.Polish.LstSBA = ListChoice::Chosen(c.sba);
    input.Polish.LstMBready = ListChoice::Chosen(c.ready);
    Create();
    // Comparing all six fields also catches a model in the wrong slot and one left over from the
    // row before.
    EXPECT_EQ(All(), c.expected);
  }
}

TEST_F(ResinObjectsTest, TheScavengerComesFromTheListOfItsLine) {
  struct Case {
    std::int16_t scavengerPos;
    std::int16_t cationLayout, anionLayout;
    const char* resinList;
    const char* polishList;
    const char* expected;
  };
  // The two lists hold different names, so the class shows which list was read. An anion layout of
  // 9 is enough to switch to the polishing window: layouts 2/9 take Orvane N7 from there and
  // ignore Orvane NM. Position 0 gives no scavenger. Orvane N1 has no scavenger class, and the
  // other list does not step in for it.
  const Case cases[] = {
      {1, 2, 2, "Orvane N7", "Orvane NM", "OrvN7scav"}, {2, 3, 2, "Orvane NM", "Orvane N7", "OrvNMscav"},
      {1, 9, 9, "Orvane N7", "Orvane NM", "OrvNMscav"}, {1, 2, 9, "Orvane NM", "Orvane N7", "OrvN7scav"},
      {0, 2, 2, "Orvane N7", "Orvane NM", ""},          {1, 2, 2, "Orvane N1", "Orvane NM", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scavengerPos << " " << c.cationLayout << "/" << c.anionLayout);
    Config().ScavengerPos = c.scavengerPos;
    Layouts(c.cationLayout, c.anionLayout);
    input = {};
    input.Resin.LstSCAV = ListChoice::Chosen(c.resinList);
    input.Polish.LstScav = ListChoice::Chosen(c.polishList);
    Create();
    EXPECT_EQ(slots.Scavenger.ClassName(), c.expected);
  }
}

TEST_F(ResinObjectsTest, ScavengerProcessGetsOnlyTheScavenger) {
  state.RunState.ProcessCode = 14;
  Config().ScavengerPos = core::scavenger::InFront;
  // The layouts and lists also ask for a SAC, an SBA and a polisher; process 14 must override all
  // of them.
  Layouts(2, 2, 1);
  input.Resin.LstSCAV = ListChoice::Chosen("Orvane N7");
  input.Resin.LstSAC = ListChoice::Chosen("Orvane K1");
  input.Resin.LstSBA = ListChoice::Chosen("Orvane N1");
  input.Polish.LstSAC = ListChoice::Chosen("Orvane K1");
  Create();
  EXPECT_EQ(All(), "- - - - - OrvN7scav");
}

TEST_F(ResinObjectsTest, BoronRemovalGetsOnlyTheBoronModel) {
  state.RunState.ProcessCode = 15;
  Config().ScavengerPos = core::scavenger::InFront;
  // Layout 1 on the anion side is a lone WBA, and Orvane B1 is chosen for it below. Process 15
  // still puts PelBSR into that slot, a class that follows from the process and not from a list
  // entry, and drops the SAC, the polisher and the scavenger.
  Layouts(2, 1, 1);
  input.Resin.LstSCAV = ListChoice::Chosen("Orvane N7");
  input.Resin.LstSAC = ListChoice::Chosen("Orvane K1");
  input.Resin.LstWBA = ListChoice::Chosen("Orvane B1");
  input.Polish.LstSAC = ListChoice::Chosen("Orvane K1");
  Create();
  EXPECT_EQ(All(), "PelBSR - - - - -");
}

TEST_F(ResinObjectsTest, SofteningWithDealkalisationGetsSofteningSacAndWac) {
  state.RunState.ProcessCode = 5;
  Layouts(3, 0);
  Config().CationRegenSys = 5;
  input.Resin.LstSAC = ListChoice::Chosen("Orvane K1");
  input.Resin.LstWAC = ListChoice::Chosen("Tarvon WK-4");
  // Chosen although the anion layout is 0, to show that a list entry without a vessel creates
  // nothing.
  input.Resin.LstSBA = ListChoice::Chosen("Orvane N1");
  Create();
  EXPECT_EQ(All(), "- TWK4 - OrvK1soft - -");
}

TEST_F(ResinObjectsTest, ANewCreationReleasesEverySlot) {
  // Layouts 3 and 3 with a polishing stage and a scavenger fill all six slots, so the next
  // creation has something to release in each.
  Layouts(3, 3, 1);
  Config().ScavengerPos = core::scavenger::InFront;
  input.Resin.LstSAC = ListChoice::Chosen("Orvane K1");
  input.Resin.LstSBA = ListChoice::Chosen("Orvane N1");
  input.Resin.LstWAC = ListChoice::Chosen("Tarvon WK-4");
  input.Resin.LstWBA = ListChoice::Chosen("Orvane B1");
  input.Resin.LstSCAV = ListChoice::Chosen("Orvane N7");
  input.Polish.LstSAC = ListChoice::Chosen("Orvane K1");
  Create();
  EXPECT_EQ(All(), "OrvB1 TWK4 OrvN1RFR OrvK1RFR MBGelOrv08 OrvN7scav");

  // Fields the designs wrote into the old models do not survive.
  slots.Sac.Get<resins::SacResinModel>().RegLevSAC = 123;
  // The lists still hold the WAC, WBA, scavenger and polishing names; it is the changed codes
  // alone that must empty those slots.
  Layouts(2, 2, 0);
  Config().ScavengerPos = core::scavenger::None;
  // The choice goes to K2 and then back to K1. If the first K1 model were kept somewhere and used
  // again, its level of 123 would show below instead of 0.
  input.Resin.LstSAC = ListChoice::Chosen("Orvane K2");
  Create();
  EXPECT_EQ(All(), "- - OrvN1RFR OrvK2RFR - -");
  input.Resin.LstSAC = ListChoice::Chosen("Orvane K1");
  Create();
  EXPECT_EQ(slots.Sac.Get<resins::SacResinModel>().RegLevSAC, 0);

  // A name without a model empties the slot that held one.
  input.Resin.LstSBA = ListChoice::Chosen("Orvane Z9");
  Create();
  EXPECT_EQ(All(), "- - - OrvK1RFR - -");
}

// With ChangeWater set, the model step must leave the slots alone, because the models carry
// figures that earlier design steps wrote into them. Both the address and the level of 80 are
// compared, so a fresh copy of the same class would fail.
TEST_F(ResinObjectsTest, ARerunWithAnotherFeedWaterKeepsTheModels) {
  Layouts(2, 2);
  input.Resin.LstSAC = ListChoice::Chosen("Orvane K1");
  input.Resin.LstSBA = ListChoice::Chosen("Orvane N1");
  Create();
  auto& sac = slots.Sac.Get<resins::SacResinModel>();
  sac.RegLevSAC = 80;
  state.RunState.ChangeWater = FlagTrue;
  // A different resin is chosen on purpose here; the slot must still report OrvK1RFR at the end.
  input.Resin.LstSAC = ListChoice::Chosen("Orvane K2");
  // Cleared so that the FlagTrue checked last can come only from the step run below, which has to
  // report the models as built even when it keeps them.
  Config().ResinsBuilt = FlagFalse;
  Read(ChoiceStep::ResinModels);
  EXPECT_EQ(&slots.Sac.Get<resins::SacResinModel>(), &sac);
  EXPECT_EQ(sac.RegLevSAC, 80);
  EXPECT_EQ(All(), "- - OrvN1RFR OrvK1RFR - -");
  EXPECT_EQ(Config().ResinsBuilt, FlagTrue);
}

// The delivered forms are read before the models are created, whose prices follow them.
TEST_F(ResinObjectsTest, TheDeliveredFormsOfTheMainResins) {
  struct Case {
    std::int16_t process, designType;
    bool hydrogen, hydroxide;
    core::Flag cationH, anionOh;
  };
  // "Kept" means that the forms stay as they were before the call, although both options are
  // ticked. In these rows design types 1 and 3 take over the options, while type 2 and process 9
  // do not.
  const Case cases[] = {
      {1, 1, true, false, FlagTrue, FlagFalse},
      {1, 3, false, true, FlagFalse, FlagTrue},
      {1, 2, true, true, FlagFalse, FlagFalse},  // performance evaluation: kept
      {9, 1, true, true, FlagFalse, FlagFalse},  // DI-water polishing: kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.process << "/" << c.designType);
    state.RunState.ProcessCode = c.process;
    state.RunState.DesignType = c.designType;
    // Reset for every case, since a kept form would otherwise show the value of the row before.
    Config().CationHForm = FlagFalse;
    Config().AnionOhForm = FlagFalse;
    Layouts(2, 2);
    input.Resin.LstSAC = ListChoice::Chosen("Orvane K1");
    input.Resin.option1_0 = c.hydrogen;
    input.Resin.option2_0 = c.hydroxide;
    Create();
    EXPECT_EQ(Config().CationHForm, c.cationH);
    EXPECT_EQ(Config().AnionOhForm, c.anionOh);
  }

  // The price record of the SAC follows the form read just before.
  state.RunState.ProcessCode = 1;
  // The last row of the table left process 9 behind, under which the forms are not read. Both
  // codes are needed before the option can reach the price.
  state.RunState.DesignType = 1;
  input.Resin.option1_0 = true;
  Create();
  // Copied as a number, because the next Create() replaces the model it was read from.
  const double hydrogenPrice = slots.Sac.Get<resins::SacResinModel>().PriceSAC;
  input.Resin.option1_0 = false;
  Create();
  EXPECT_NE(slots.Sac.Get<resins::SacResinModel>().PriceSAC, hydrogenPrice);
}

TEST_F(ResinObjectsTest, TheDeliveredFormsOfThePolishingResins) {
  struct Case {
    const char* what;
    std::int16_t cationSys, polishLayout, designType;
    bool ready, option1, option2;
    core::Flag polishH, polishOh;
  };
  // A ready-to-use bed sets both forms even with both options off. The [SAC] row shows that the
  // second option is read although that stage has no anion resin. A [WAC] stage, no polishing and
  // a performance evaluation leave the forms unchanged, the last one even for ready-to-use resins.
  const Case cases[] = {
      {"[MB] polishing", 1, 1, 1, false, true, false, FlagTrue, FlagFalse},
      {"[SAC] polishing", 1, 4, 1, false, false, true, FlagFalse, FlagTrue},
      {"ready-to-use resins", 1, 1, 1, true, false, false, FlagTrue, FlagTrue},
      {"working MB without polishing", 6, 0, 1, false, true, true, FlagTrue, FlagTrue},
      {"[WAC] polishing: kept", 1, 3, 1, false, true, true, FlagFalse, FlagFalse},
      {"no polishing: kept", 1, 0, 1, false, true, true, FlagFalse, FlagFalse},
      {"performance evaluation: kept", 1, 1, 2, true, true, true, FlagFalse, FlagFalse},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    state.RunState.DesignType = c.designType;
    Config().CationRegenSys = c.cationSys;
    // System 6 is the working mixed bed and goes with layout 9 on both sides; the other rows use a
    // plain SAC and SBA, 2/2.
    Layouts(c.cationSys == 6 ? 9 : 2, c.cationSys == 6 ? 9 : 2, c.polishLayout);
    Config().ReadyToUse = core::ToFlag(c.ready);
    Config().PolishHForm = FlagFalse;
    Config().PolishOhForm = FlagFalse;
    input.Polish.Option1_0 = c.option1;
    input.Polish.Option2_0 = c.option2;
    // No resin name is given in this test, so the forms must follow from the codes and options
    // alone.
    Create();
    EXPECT_EQ(Config().PolishHForm, c.polishH);
    EXPECT_EQ(Config().PolishOhForm, c.polishOh);
  }
}

// The mixed bed takes its price records from the polishing forms chosen with it.
TEST_F(ResinObjectsTest, TheMixedBedPricesFollowThePolishingFormsChosenWithIt) {
  for (bool delivered : {true, false}) {
    SCOPED_TRACE(delivered);
    Config().PolishHForm = core::ToFlag(delivered);
    Config().PolishOhForm = core::ToFlag(delivered);
    // Created directly while Config() already holds the wanted forms, so its prices are the ones
    // the normal path has to reach.
    const ResinSlot reference = CreateResinModel("MBGelOrv08", SlotEnv(Targets()));
    const auto& expected = reference.Get<resins::MixedBedResinModel>();

    Config().PolishHForm = core::ToFlag(!delivered);  // the forms of the previous choice
    Config().PolishOhForm = core::ToFlag(!delivered);
    Layouts(2, 2, 1);
    input.Polish.LstSAC = ListChoice::Chosen("Orvane K1");
    input.Polish.Option1_0 = delivered;
    input.Polish.Option2_0 = delivered;
    // The options must be read into Config() before the mixed bed is created. In the other order
    // the model would take its prices from the opposite forms set above.
    Create();
    const auto& mixedBed = slots.Polishing.Get<resins::MixedBedResinModel>();
    // Exact equality is right here: both models look up the same records with the same forms.
    EXPECT_EQ(mixedBed.PriceSACMB, expected.PriceSACMB);
    EXPECT_EQ(mixedBed.PriceSBAMB, expected.PriceSBAMB);
  }
}

// A SAC model that consults the SAC slot finds the model the slot holds now.
TEST_F(ResinObjectsTest, ModelsFindTheSacSlot) {
  state.RunState.ProcessCode = 6;
  // Condensate polishing with layout 7 is a lead SAC before a mixed bed, which is what puts a SAC
  // model into the slot.
  Config().PolishLayout = 7;
  input.Polish.LstSAC = ListChoice::Chosen("Orvane K2");
  input.Polish.LstSBA = ListChoice::Chosen("Orvane N1");
  Create();
  ASSERT_EQ(slots.Sac.ClassName(), "OrvK2CFR");

  // A second SAC model of the same environment, held outside the slots.
  ResinSlot other = CreateResinModel("OrvK2CFR", SlotEnv(Targets()));
  auto& outside = other.Get<resins::SacResinModel>();
  // Only the model outside the slots gets a level here. The throw below therefore shows that its
  // own level does not count.
  outside.RegLevSAC = 100;
  // Condensate capacity from the level of the SAC slot's model, which has none yet.
  EXPECT_THROW(outside.f_BaseCapSAC(100, 10, 10), core::CalcError);
  // The same call now succeeds after a change to the slot's model alone.
  slots.Sac.Get<resins::SacResinModel>().RegLevSAC = 100;
  const double capacity = outside.f_BaseCapSAC(100, 10, 10);
  EXPECT_GT(capacity, 0);

  // The outside model still exists with its level of 100, yet the call fails again. The slot is
  // looked up at each call, and an empty one is an error instead of a zero capacity.
  slots.Sac.Release();
  EXPECT_THROW(outside.f_BaseCapSAC(100, 10, 10), core::CalcError);
}

// A slot keeps its last cast; every change of the slot forgets it, so a family is always asked of
// the model the slot holds now.
TEST_F(ResinObjectsTest, ASlotAnswersForTheModelItHoldsNowAfterEveryChange) {
  ResinSlot slot = CreateResinModel("OrvK1CFR", SlotEnv(Targets()));
  resins::SacResinModel* sac = slot.As<resins::SacResinModel>();
  ASSERT_NE(sac, nullptr);
  EXPECT_EQ(slot.As<resins::SacResinModel>(), sac);
  // A miss between two hits: the null answer for this family must not be handed out when the SAC
  // family is asked again.
  EXPECT_EQ(slot.As<resins::SofteningResinModel>(), nullptr);
  EXPECT_EQ(slot.As<resins::SacResinModel>(), sac);

  // Replaced by a model of another family: the SAC family is gone, the softening one answers.
  slot = CreateResinModel("OrvK1soft", SlotEnv(Targets()));
  // Asks first for the family asked last before the replacement, the one an outdated cast would
  // still answer for, with a pointer to a model that is gone.
  EXPECT_EQ(slot.As<resins::SacResinModel>(), nullptr);
  ASSERT_NE(slot.As<resins::SofteningResinModel>(), nullptr);
  EXPECT_EQ(slot.ClassName(), "OrvK1soft");

  // Moved: the new slot answers, the one moved from holds nothing.
  ResinSlot moved(std::move(slot));
  // The slot moved from must drop its remembered cast along with the model. Otherwise two slots
  // would answer for one object that only the new slot owns.
  EXPECT_NE(moved.As<resins::SofteningResinModel>(), nullptr);
  EXPECT_EQ(slot.As<resins::SofteningResinModel>(), nullptr);  // NOLINT(bugprone-use-after-move)
  EXPECT_THROW(slot.Get<resins::SofteningResinModel>(), core::CalcError);

  // Moved into a slot that had answered for another model; then released.
  ResinSlot other = CreateResinModel("OrvK1CFR", SlotEnv(Targets()));
  // This question makes the slot remember a cast, so that the move assignment below has something
  // to forget.
  ASSERT_NE(other.As<resins::SacResinModel>(), nullptr);
  other = std::move(moved);
  EXPECT_EQ(other.As<resins::SacResinModel>(), nullptr);
  EXPECT_NE(other.As<resins::SofteningResinModel>(), nullptr);
  EXPECT_EQ(moved.As<resins::SofteningResinModel>(), nullptr);  // NOLINT(bugprone-use-after-move)
  // The softening family was asked just before, so a cast is remembered at this moment; after the
  // release both As() and Get() must treat the slot as empty.
  other.Release();
  EXPECT_EQ(other.As<resins::SofteningResinModel>(), nullptr);
  EXPECT_THROW(other.Get<resins::SofteningResinModel>(), core::CalcError);
}

TEST_F(ResinObjectsTest, CreatingByClassNameCoversEveryFamily) {
  // These are class names as the tables above expect them, not list entries, and the odd capitals,
  // as in TWK4poLish, are part of the name. A new family needs a name here to be covered.
  const char* names[] = {"OrvK1CFR",   "Pel710KRFR", "OrvK1soft", "TWK4",      "TWK4poLish",
                         "TKG1poLish", "OrvN1CFR",   "TNS4",      "OrvB1",     "PelBSR",
                         "OrvN7scav",  "MBGelOrv08", "MBOrvMZ",   "PelMZ3UPW", "PelMZ600UPW"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    ResinSlot slot = CreateResinModel(name, SlotEnv(Targets()));
    EXPECT_EQ(slot.ClassName(), name);
  }
  // An unknown name gives an empty slot and no exception, so a caller has to check Empty().
  // "Orvane K1" is a list entry and must first be turned into a class such as OrvK1CFR.
  EXPECT_TRUE(CreateResinModel("", SlotEnv(Targets())).Empty());
  EXPECT_TRUE(CreateResinModel("Orvane K1", SlotEnv(Targets())).Empty());
}

}  // namespace
}  // namespace plz::design::test
