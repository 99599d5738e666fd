/*
 * Checks the catalogue of numbered user messages and how ComposeMessage turns a number, an
 * argument string and a context into a title, lines of text and a box or dialog. A fake context
 * takes the place of the program's state, so a test picks process, units, decimal sign, values and
 * conditions, then composes and compares. A table of sample texts covers the default context.
 * Several later tests change one context step by step, so the order of their statements matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/MessageCatalogue.h"

namespace plz::core {
namespace {

// The fields stay writable while the overrides are const, so a test can alter the context between
// two calls and the next composition sees the new state.
class FakeContext : public MessageContext {
 public:
  int Process = 1;
  bool Us = false;
  char Separator = '.';
  std::map<std::string, std::string, std::less<>> Values;
  std::set<std::string, std::less<>> Conditions;

  int ProcessCode() const override { return Process; }
  bool UsUnits() const override { return Us; }
  char DecimalSeparator() const override { return Separator; }
  // An absent key and a key stored with an empty value give the same empty string. Message 71
  // shows the effect below: without RunTarget its line simply ends after the equals sign.
  std::string Value(std::string_view key) const override {
    const auto it = Values.find(key);
    return it == Values.end() ? std::string() : it->second;
  }
  bool Condition(std::string_view key) const override { return Conditions.contains(key); }
};

// A strict less-than between neighbours proves order and uniqueness of the numbers in one pass;
// names have no order, so a set finds the repeats.
TEST(MessageCatalogue, NumbersAreSortedUniqueAndNamed) {
  const auto& all = MessageCatalogue();
  // Pins the number of entries, so adding or removing a message means changing it too. The numbers
  // have gaps: the sample table reaches 218 with only 184 entries, and 8 has none, for which
  // FindMessage gives a null pointer.
  ASSERT_EQ(all.size(), 184u);
  for (size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1].Number, all[i].Number) << all[i].Name;
  std::set<std::string_view> names;
  for (const auto& e : all) {
    EXPECT_TRUE(names.insert(e.Name).second) << e.Name;
    EXPECT_FALSE(e.Forms.empty()) << e.Name;
  }
  EXPECT_EQ(Msg::ConfirmExit, 106);
  EXPECT_EQ(FindMessage(Msg::ConfirmExit)->Name, "ConfirmExit");
  EXPECT_EQ(FindMessage(8), nullptr);
}

// Composes each entry once with an empty argument and the default context, so the form measured is
// the one chosen under those conditions. Blank lines count towards the five: dialog 137 has an
// empty Lines[2].
TEST(MessageCatalogue, DialogMessagesHaveFiveLines) {
  const FakeContext context;
  for (const auto& e : MessageCatalogue()) {
    const ComposedMessage m = ComposeMessage(e.Number, "", context);
    if (m.IsDialog()) {
      EXPECT_EQ(m.Lines.size(), 5u) << e.Name;
    }
  }
}

// One expected result. Default is a plain int so that it can hold AnswerNo, AnswerYes or 0; in the
// table 0 goes with each Ok box and also with 188, although that one has Yes and No buttons.
struct Case {
  int Number;
  std::string_view Name;
  MsgIcon Icon;
  MsgButtons Buttons;
  int Default;
  // Holds the lines joined by line breaks, as Text() returns them, and is compared character by
  // character. Leading and trailing blanks therefore count: 65 has one before "is outside" and 48
  // has one after "solution".
  std::string_view Text;
};

// A sample of entries of every kind of box, in their default context (metric, process 1, no values).
const Case kCases[] = {
    {1, "InvalidNumber", MsgIcon::Exclamation, MsgButtons::Ok, 0, "Please fill in the boxes with a valid number"},
    {3, "TotalSaltsTooHigh", MsgIcon::Information, MsgButtons::Ok, 0,
     "Total salts above 40 meq/l or 2,000 ppm as CaCO3\nor 116.8 Grain as CaCO3 per US gallon are not\n"
     "covered by Plenzo\nPlease contact your local Norvel representative."},
    {7, "TemperatureOutOfRange", MsgIcon::Information, MsgButtons::Ok, 0,
     "Temperatures below 4 and above 45°C (40 and 113°F) are not covered by Plenzo"},
    {9, "InputNotAccepted", MsgIcon::Critical, MsgButtons::Ok, 0,
     "Value(s) or selection not accepted. Please check your input."},
    {10, "VesselDiameterOutOfRange", MsgIcon::Exclamation, MsgButtons::Ok, 0,
     "Vessel diameters above 4000 mm\nor below 200 mm (0.65 foot) are not recommended\nPlease check your input."},
    {14, "FillInBoxes", MsgIcon::Exclamation, MsgButtons::Ok, 0, "Please, fill in the boxes"},
    {23, "RegenRatioMinimumOrganics", MsgIcon::Information, MsgButtons::Ok, 0,
     "Minimum regeneration ratio to stoichiometry\n WITH NO ORGANICS is 110%!"},
    {36, "TwoStepRegenRecommended", MsgIcon::Critical, MsgButtons::YesNo, AnswerNo,
     "Plenzo recommends two regeneration steps for this design. You may however select\n"
     " a three step process if you wish.\nThe minimum dosage required for three steps is 60 g/l (3.75 lbs/ft3).\n"
     "Please be aware that changes are outside of Plenzo control. \nWould you like to apply a three step process? "},
    {44, "ValueFarFromDesign", MsgIcon::Question, MsgButtons::YesNo, AnswerNo,
     "Warning\nThe value you have entered is very different\nfrom the Plenzo design\nPlease confirm your input"},
    {48, "ChemicalConcentrationLimits", MsgIcon::Exclamation, MsgButtons::Ok, 0,
     "Your input on chemical concentration is outside of the limits\nMaximum concentration is 29% for NaCl brine\n"
     "Maximum concentration is 40% for HCl\nMaximum concentration is 98% for H2SO4\n"
     "Maximum concentration is 100% for solid NaOH and 50% for solution \nThe minimum concentration is 10%"},
    {53, "FileExistsReplace", MsgIcon::Question, MsgButtons::YesNoCancel, AnswerNo,
     "WARNING\nThe file  already exists\nDo you want to replace it by this one?"},
    {56, "LowFmaWbaSbaPair", MsgIcon::Critical, MsgButtons::YesNo, AnswerNo,
     "CAUTION\nUse of a WBA + SBA pair with this low FMA in feed\nwater might result in erratic optimization.\n"
     "Do you confirm your selection?"},
    {65, "RegenIntervalOutOfLimits", MsgIcon::Information, MsgButtons::Ok, 0,
     "Time between two regenerations below 3 hours\n is outside the limits"},
    {67, "PrinterNotReady", MsgIcon::Exclamation, MsgButtons::Ok, 0,
     "Your printer is not ready\n please check your printer status and try again"},
    {79, "ResetToDefaultDesign", MsgIcon::Question, MsgButtons::YesNo, AnswerNo,
     "This will reset the results to the default Plenzo design\nWould you like to continue?"},
    {96, "UnitSystemMismatch", MsgIcon::Critical, MsgButtons::Ok, 0,
     "This file cannot be opened\nThe file was saved in a different Unit System to that currently selected.\n"
     "Please close the project and change the Plenzo system unit (Options\\Unit system)\nand then open the file."},
    {106, "ConfirmExit", MsgIcon::Question, MsgButtons::YesNo, AnswerNo, "Are you sure you want to exit PLENZO?"},
    {116, "FontNotAvailable", MsgIcon::Exclamation, MsgButtons::Ok, 0,
     "This font is not available.\nYou can add the required font to your Windows setup\nand re-start Plenzo."},
    {123, "UnlockControlActive", MsgIcon::Exclamation, MsgButtons::Ok, 0,
     "Warning\nThe special Varnex control key is activated"},
    {126, "UnlockControlsDeactivate", MsgIcon::Critical, MsgButtons::YesNo, AnswerYes,
     "W A R N I N G \nThe special Unlock control key is activated\nWould you like to deactivate this key?"},
    {140, "PackedLayeredCationNeedsPlate", MsgIcon::Critical, MsgButtons::Ok, 0,
     "Operating an Strativ cation exchange layered bed\nwithout a separating plate is not recommended."},
    {147, "VesselTooShortForMinDepth", MsgIcon::Critical, MsgButtons::Ok, 0,
     "WARNING\nThe size of the vessel(s) is too small for the minimum resin depth!\n"
     "The cylindrical height should not be less than 2,000 mm"},
    {157, "DefaultListProtected", MsgIcon::Critical, MsgButtons::Ok, 0,
     "It is not possible to modify or delete the Plenzo default list."},
    {168, "StepwiseChangeUncontrolled", MsgIcon::Critical, MsgButtons::Ok, 0,
     "Warning.\nModifying stepwise regeneration parameters\nmay result in resin performance not being achieved.\n"
     "Changes will not be controlled by Plenzo."},
    {171, "PerchlorateCapacityTooLow", MsgIcon::Critical, MsgButtons::YesNo, AnswerNo,
     "The operating capacity for ClO4 is too low (less than 0.3 g/l).\n"
     "Designing a plant under these conditions is not recommended.\nDo you want to continue?"},
    {188, "StepwiseSilicaLoad", MsgIcon::Critical, MsgButtons::YesNo, 0,
     "There is a potential risk of silica precipitation into the\nWeak Base Anion exchanger.\n"
     "We recommend a dump step regeneration process.\nDo you agree with this recommendation?"},
    {190, "ProjectWillCloseCaution", MsgIcon::Critical, MsgButtons::YesNo, AnswerNo,
     "C A U T I O N \nClicking this menu/icon will close the current project.\nWould you like to continue?"},
    {204, "ClearLoadBeforeChange", MsgIcon::Critical, MsgButtons::Ok, 0,
     "Caution. If you would like to change a value that has been added \n"
     "to the load, please 'Clear load' and re-enter the data.\nClick 'Cancel' if there are no changes."},
    {215, "NoMailSystem", MsgIcon::Critical, MsgButtons::Ok, 0,
     "Error.\nNo connection to your mail system was found.\nPlease, check your system."},
    {218, "UnsupportedSystemFile", MsgIcon::Critical, MsgButtons::Ok, 0,
     "WARNING\nThe file you are about to open is using a system no longer supported by Plenzo.\n"
     "It is however possible to step through the program to the end using the forward arrow buttons.\n"
     " on each screen. Please do not use the 'Navigation Menu' until you have completed the full design.\n"
     "Be aware that design parameter boxes may need to ne corrected."},
};

TEST(MessageCatalogue, EntriesMatchTheirTexts) {
  const FakeContext context;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Number);
    const MessageEntry* entry = FindMessage(c.Number);
    // Must be ASSERT, as the next line dereferences the pointer. It leaves the whole test
    // function, so the rows after a missing number are not checked in that run.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Name, c.Name);
    const ComposedMessage m = ComposeMessage(c.Number, "", context);
    EXPECT_EQ(m.Box.Icon, c.Icon);
    EXPECT_EQ(m.Box.Buttons, c.Buttons);
    EXPECT_EQ(m.Box.DefaultAnswer, c.Default);
    EXPECT_EQ(m.Text(), c.Text);
  }
}

// The title is a heading that depends on the message, followed by the number padded with zeros to
// three digits: 1 gives 001, 58 gives 058 and 210 stays as it is.
TEST(MessageCatalogue, TitlesCarryTheThreeDigitNumber) {
  const FakeContext context;
  EXPECT_EQ(ComposeMessage(1, "", context).Title, "Plenzo - User' Information - Vuv001");
  EXPECT_EQ(ComposeMessage(58, "", context).Title, "Plenzo - User' Information - Vuv058");
  EXPECT_EQ(ComposeMessage(210, "", context).Title, "Plenzo - User' Information - Vuv210");
  EXPECT_EQ(ComposeMessage(125, "", context).Title, "PLENZO - Norvel Restricted use - Vuv125");
  EXPECT_EQ(ComposeMessage(126, "", context).Title, "PLENZO - Norvel Restricted use - Vuv126");
  EXPECT_EQ(ComposeMessage(213, "", context).Title, "PLENZO - Send file through Internet - Vuv213");
  EXPECT_EQ(ThreeDigitNumber(6), "006");
  EXPECT_EQ(ThreeDigitNumber(45), "045");
  EXPECT_EQ(ThreeDigitNumber(191), "191");
}

TEST(MessageCatalogue, HelpButtonsAndTopics) {
  const FakeContext context;
  EXPECT_EQ(ComposeMessage(125, "", context).Box.HelpTopic, 523);
  EXPECT_EQ(ComposeMessage(126, "", context).Box.HelpTopic, 523);
  EXPECT_EQ(ComposeMessage(135, "", context).Box.HelpTopic, 97);
  EXPECT_EQ(ComposeMessage(153, "", context).Box.HelpTopic, 336);
  EXPECT_EQ(ComposeMessage(1, "", context).Box.HelpTopic, 0);
}

// One context is altered from step to step, and what is not set back stays in force for the calls
// that follow. The sample table shows 7, 10, 23 and 65 for process 1 in metric units, for
// comparison.
TEST(MessageCatalogue, ProcessAndUnitVariants) {
  FakeContext context;
  context.Process = 6;
  // Process 6 raises the upper limit of 7 from 45°C (113°F) to 60 °C (140°F), and the shortest
  // interval of 65 from 3 to 8 hours.
  EXPECT_EQ(ComposeMessage(7, "", context).Text(),
            "Temperatures below 4 and above 60 °C (40 and 140°F) are not covered by Plenzo");
  EXPECT_EQ(ComposeMessage(65, "", context).Lines[0], "Time between two regenerations below 8 hours");
  // The figure in 16 follows the context's separator, giving 0,06. The comma stays set to the end
  // of the test, yet 75 below still expects 19.7 with a point, so that figure does not follow the
  // separator.
  context.Separator = ',';
  EXPECT_EQ(ComposeMessage(16, "", context).Text(), "Average conductivity should be higher than 0,06 microsiemens/cm");
  context.Process = 12;
  EXPECT_EQ(ComposeMessage(23, "", context).Lines[1], "is  200%!");
  context.Process = 1;
  context.Us = true;
  EXPECT_EQ(ComposeMessage(10, "", context).Lines[0], "Vessel diameters above5000 mm (16 feet) ");
  EXPECT_EQ(ComposeMessage(87, "", context).Lines[1], "The minimum value should be 5 ppm");
  EXPECT_EQ(ComposeMessage(75, "", context).Lines[2],
            "above 19.7 kgr/ft3 is difficult to achieve in an industrial plant.");
}

// The second parameter of ComposeMessage plays different parts: 155 inserts it as it stands, 13
// shows it as a length, 117 changes its wording when it is empty, and 212 does not show it at all.
TEST(MessageCatalogue, ArgumentsAndValues) {
  FakeContext context;
  EXPECT_EQ(ComposeMessage(155, "SAC", context).Text(), "Are you sure you want to remove the SAC item?");
  EXPECT_EQ(ComposeMessage(13, "450", context).Lines[0], "Resin heights below 450 mm");
  EXPECT_EQ(ComposeMessage(13, "800", context).Lines[0], "Resin heights below 800 mm");
  context.Us = true;
  // In US units the same 450, a length in millimetres, is shown in feet: 450 / 304.8 = 1.476, so
  // 1.5.
  EXPECT_EQ(ComposeMessage(13, "450", context).Lines[0], "Resin heights below 1.5 feet");
  EXPECT_EQ(ComposeMessage(117, "23.5%", context).Lines[2], "water containing  23.5% SiO2 + CO2 (limit is 20%)");
  EXPECT_EQ(ComposeMessage(117, "", context).Lines[2], "water with temperature above 30°C or 86°F.");
  EXPECT_EQ(ComposeMessage(212, "large", context).Text(),
            "The time between regenerations is too long and has been reduced.");
  context.Us = false;
  context.Values["Co2Conductivity"] = "1.2";
  context.Values["RequiredConductivity"] = "0.5";
  const ComposedMessage m50 = ComposeMessage(50, "", context);
  EXPECT_EQ(m50.Lines[1], "Conductivity of the CO2 is equal to 1.2 µS/cm.");
  EXPECT_EQ(m50.Lines[3], "Required conductivity = 0.5 microsiemens/cm");
  // 71 calls the plant what it is.
  EXPECT_EQ(ComposeMessage(71, "", context).Lines[3], "Declared potential of existing plant = ");
  // Until here PlantKind was absent and the message fell back to "existing plant". A value
  // replaces that fallback, while a missing RunTarget has none and leaves the end of the line
  // empty.
  context.Values["PlantKind"] = "the plant";
  context.Values["RunTarget"] = "24 hours";
  EXPECT_EQ(ComposeMessage(71, "", context).Lines[3], "Declared potential of the plant = 24 hours");
  // 149 names the exchanger whose vessel the list could not give.
  context.Values["ShortExchanger"] = "SBA";
  EXPECT_EQ(ComposeMessage(149, "", context).Text(),
            "The largest available vessel does not fit\nwith the required throughput.\nExchanger: SBA");
  // Message 73 advises lowering the dosage on the side named here and offers raising the other
  // one: acid leads to an increase of NaOH, and NaOH to an increase of acid. One value thus sets
  // two lines.
  context.Values["DosageSide"] = "acid";
  EXPECT_EQ(ComposeMessage(73, "", context).Lines[2], "Alternatively, you may prefer to increase the NaOH dosage.");
  context.Values["DosageSide"] = "NaOH";
  EXPECT_EQ(ComposeMessage(73, "", context).Lines[1], "It is recommended to reduce the NaOH dosage.");
  EXPECT_EQ(ComposeMessage(73, "", context).Lines[2], "Alternatively, you may prefer to increase the acid dosage.");
}

// Conditions are only added in this test, never removed, so each later check runs with the earlier
// ones still on, and reordering the steps could change which form a message takes.
TEST(MessageCatalogue, FormsChosenByCondition) {
  FakeContext context;
  EXPECT_EQ(ComposeMessage(118, "", context).Box.Buttons, MsgButtons::YesNo);
  EXPECT_EQ(ComposeMessage(118, "", context).Lines[1],
            "Water temperature below 4°C is outside the limits of this program.");
  context.Conditions.insert("temperatureabove");
  context.Us = true;
  EXPECT_EQ(ComposeMessage(118, "", context).Lines[1],
            "Water temperature above 113°F is outside the limits of this program.");
  EXPECT_EQ(ComposeMessage(118, "", context).Lines[2], "You should cool down one of the water sources.");
  context.Process = 16;
  EXPECT_EQ(ComposeMessage(118, "", context).Box.Buttons, MsgButtons::Ok);
  context.Process = 1;
  // Without this condition 188 is a Critical box with Yes and No, as in the sample table; with it,
  // the box only informs and the buttons shrink to Ok.
  context.Conditions.insert("silicarisk2");
  EXPECT_EQ(ComposeMessage(188, "", context).Box.Buttons, MsgButtons::Ok);
  EXPECT_EQ(ComposeMessage(188, "", context).Box.Icon, MsgIcon::Information);
  // The fourth line of 80 is empty unless the WAC - SAC layout item is selected.
  EXPECT_EQ(ComposeMessage(80, "", context).Lines.size(), 4u);
  // The empty line is kept instead of being dropped, so index 3 is valid with the condition off
  // and the count is still four.
  EXPECT_EQ(ComposeMessage(80, "", context).Lines[3], "");
  context.Conditions.insert("wacsacselected");
  EXPECT_EQ(ComposeMessage(80, "", context).Lines[3], "Scavenger will be re-located behind the WAC vessel.");
  // 213 adds its sentence as a line of its own only while the mail introduction is pending.
  EXPECT_EQ(ComposeMessage(213, "", context).Lines.size(), 4u);
  context.Conditions.insert("mailintropending");
  // Four lines existed before the condition was set, so index 3 was valid already; it is the text
  // that shows the sentence took that place.
  EXPECT_EQ(ComposeMessage(213, "", context).Lines[3], "You are able to use the e-mail function at anytime. ");
}

// Dialogs reuse the buttons Yes, No and Cancel under captions of their own, so what a button means
// depends on the message. In 127 Cancel stands for using the Plenzo value, in 98 for Help; an
// answer can be understood only together with the message number.
TEST(MessageCatalogue, DialogPreparations) {
  const FakeContext context;
  const ComposedMessage m137 = ComposeMessage(137, "", context);
  ASSERT_TRUE(m137.IsDialog());
  EXPECT_EQ(m137.Dialog.No.Caption, "Switch to W.MB");
  EXPECT_EQ(m137.Dialog.No.Width, 2100);
  // No starts at 1150 and is 2100 wide, so it ends at 3250, clear of Yes, which starts at 4100.
  EXPECT_EQ(m137.Dialog.No.Left, 1150);
  EXPECT_EQ(m137.Dialog.Yes.Caption, "Reduce TDS");
  EXPECT_EQ(m137.Dialog.Yes.Left, 4100);
  EXPECT_TRUE(m137.Dialog.ShowImage2);
  EXPECT_TRUE(m137.Dialog.HidesTreatedWaterWindow);
  EXPECT_EQ(m137.Lines[2], "");

  const ComposedMessage m127 = ComposeMessage(127, "", context);
  EXPECT_EQ(m127.Dialog.Cancel.Caption, "Use Plenzo value");
  EXPECT_TRUE(m127.Dialog.Cancel.Visible);
  EXPECT_EQ(m127.Dialog.No.Caption, "Enter a value");
  EXPECT_EQ(m127.Dialog.Yes.Caption, "Accept no CO2");

  const ComposedMessage m72 = ComposeMessage(72, "", context);
  // Hiding No and naming Yes "OK" turns the question into a notice; the button underneath is still
  // Yes, only its caption differs.
  EXPECT_FALSE(m72.Dialog.No.Visible);
  EXPECT_EQ(m72.Dialog.Yes.Caption, "OK");

  const ComposedMessage m198 = ComposeMessage(198, "", context);
  EXPECT_TRUE(m198.Dialog.ShowFrame3);
  // The record number and the confirmation flag are independent: 198 has record 124 and asks for
  // confirmation, 191 has record 117 and does not.
  EXPECT_EQ(m198.Dialog.HideRecord, 124);
  EXPECT_TRUE(m198.Dialog.HideAsksConfirmation);
  EXPECT_EQ(ComposeMessage(191, "", context).Dialog.HideRecord, 117);
  EXPECT_FALSE(ComposeMessage(191, "", context).Dialog.HideAsksConfirmation);
  EXPECT_EQ(ComposeMessage(98, "", context).Dialog.Cancel.Caption, "Help");
}

}  // namespace
}  // namespace plz::core
