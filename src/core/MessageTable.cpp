// The numbered messages: number, name, box and text lines.
#include "core/MessageCatalogue.h"

namespace plz::core {
namespace {

// The defaults describe the plainest box, so Box(Critical) is an OK box without Help button or own
// title. Arguments can be left out only from the end: ScreenResolutionLow needs just a help topic,
// yet writes Box(Information, MsgButtons::Ok, 0, 97) to reach it. Being constexpr, the function
// serves the shared constants below as well as the one-off boxes written inside table rows. The
// title is kept as a view, so it has to be a literal or other text that lives as long as the
// catalogue.
constexpr MessageBoxSpec Box(MsgIcon icon, MsgButtons buttons = MsgButtons::Ok, int defaultAnswer = 0,
                             int helpTopic = 0, std::string_view title = {}) {
  // The fields are filled by position, in the order MessageBoxSpec declares them. DefaultAnswer
  // and HelpTopic are both int: if the two changed places in the struct, this would still compile,
  // and a row with help topic 523 and default AnswerNo would get help topic 7 and default answer
  // 523. An own title replaces the standard title's wording, not the number: ComposeMessage
  // appends the three digits to either.
  return MessageBoxSpec{icon, buttons, defaultAnswer, helpTopic, title};
}

// MsgIcon is a scoped enumeration, so without these constants each row would have to spell out
// MsgIcon::. They have to stand before the recurring boxes, which are built from them.
// MsgIcon::None has no short name here, as InDialog is the one box that uses it.
constexpr MsgIcon Critical = MsgIcon::Critical;
constexpr MsgIcon Question = MsgIcon::Question;
constexpr MsgIcon Exclamation = MsgIcon::Exclamation;
constexpr MsgIcon Information = MsgIcon::Information;
// The other button sets have no short name: rows such as FileExistsReplace and SaveResultsFirst
// write MsgButtons::YesNoCancel, and LiteratureDownload writes MsgButtons::OkCancel. A caller of
// those rows has to expect AnswerCancel too, which a YesNo row does not offer.
constexpr MsgButtons YesNo = MsgButtons::YesNo;

// Boxes that recur.
constexpr MessageBoxSpec OkCritical = Box(Critical);
// A box with OK alone gives the user nothing to decide, so the text of such a row has to say by
// itself what is wrong and what to enter. A row whose text asks for a decision needs one of the
// Ask boxes, because no second answer can come back from this one.
constexpr MessageBoxSpec OkExclamation = Box(Exclamation);
// Differs from the two boxes above in its icon alone; the buttons, the default and the answer are
// the same. Changing a row between the three therefore changes how serious the message looks and
// nothing that a caller can read from the answer.
constexpr MessageBoxSpec OkInformation = Box(Information);
// DefaultAnswer stays 0, which stands for the first button, and in a Yes/No box that is Yes:
// pressing Enter agrees. It suits rows that offer a helpful step, such as SaveBeforeNextStep,
// where agreeing saves the file. A row that asks the user to confirm an unusual input is better
// served by the next box.
constexpr MessageBoxSpec AskQuestion = Box(Question, YesNo);
// The default is given as an answer code, 7 for No, and not as the position of the button. Enter
// then declines, so an unusual value or choice, as in ResinHeightTooLow or ValueFarFromDesign, is
// accepted only by choosing Yes on purpose. Swapping this box with AskQuestion leaves the text and
// the possible answers alone but reverses what a hasty Enter does.
constexpr MessageBoxSpec AskQuestionNo = Box(Question, YesNo, AnswerNo);
// The critical icon does not change the default: it is still the first button, Yes, so Enter
// agrees to what the row asks. When a question should need a deliberate Yes, the row has to take
// AskCriticalNo.
constexpr MessageBoxSpec AskCritical = Box(Critical, YesNo);
// Used where going on costs something or rests on a doubtful input: ProjectWillClose closes the
// project and UnitChangeClosesStep the current step. Enter answers 7, No, and leaves things as
// they are. UnlockControlsWarning wants the same icon, buttons and default but also a help topic
// and its own title, so it builds its box in the row.
constexpr MessageBoxSpec AskCriticalNo = Box(Critical, YesNo, AnswerNo);
// For questions such as MixedBedTdsTooHigh that inform first and then ask, with Enter declining.
// LinkedToMasterFile, EmailFunctionInfo and OfferDesignerReferences have the same icon, buttons
// and default, but add a help topic or an own title and so call Box themselves; a change made here
// does not reach them.
constexpr MessageBoxSpec AskInformationNo = Box(Information, YesNo, AnswerNo);
// InfoDialog is what ComposedMessage::IsDialog tests, so this box sends a message to the
// information dialog instead of the platform box. The answers then come from the other set of
// codes: No is 1 and Yes is 2, where the platform box gives 7 and 6. Since 1 is AnswerOk and 2 is
// AnswerCancel in the platform set, a caller has to compare with the constants that belong to the
// kind of box. The default button is not set here: DialogSpec has NoIsDefault for it.
constexpr MessageBoxSpec InDialog = Box(MsgIcon::None, MsgButtons::InfoDialog);

MessageForm F(MessageBoxSpec box, std::string_view text) { return MessageForm{{}, box, text, {}}; }
// A form tried only under its condition, so it stands before the row's F form. A separate form is
// needed when the box changes too, since placeholders reach only the text.
// FeedTemperatureOutsideLimits shows an OK box for process 16 or 17 and a Yes/No question
// otherwise; StepwiseSilicaLoad does the same for "silicarisk2". The answers a caller can get
// therefore depend on which form was chosen. For process 17 the first form holds, its inner
// "process=16" fails, and the text reads "10 to 55 °C (50 to 131 °F)".
MessageForm When(std::string_view cond, MessageBoxSpec box, std::string_view text) {
  // The order is that of the fields in MessageForm. Condition and text are both string views, so
  // exchanging them would compile without a word and make the message text the condition. The
  // dialog stays at its defaults, because a box of this kind is not shown through it.
  return MessageForm{cond, box, text, {}};
}
// Takes the dialog first, although MessageForm keeps it last, so that a row opens with its buttons
// as F opens with its box. The spec is copied into the form, which lets one prepared spec serve
// several rows. The condition is empty, so a dialog row needs no more than this one form; its
// wording can still vary through placeholders, as in ChooseDosageChange.
MessageForm D(DialogSpec dialog, std::string_view text) { return MessageForm{{}, InDialog, text, dialog}; }

// "OK" and "Hide" notices of the information dialog.
DialogSpec OkHide(int hideRecord, bool asks) {
  // Starts from the default spec, in which Cancel is invisible, so the notice shows the two
  // buttons named below and no third one.
  DialogSpec d;
  // "OK" is put on the Yes button and so answers 2, DialogYes, not AnswerOk, which is 1. In this
  // dialog 1 comes from the button captioned "Hide", so testing the answer against AnswerOk would
  // take Hide for OK.
  d.Yes.Caption = "OK";
  d.No.Caption = "Hide";
  // Names the working-store record that keeps the notice hidden. The notices in the table use 117,
  // 118 and 124, one record each; a new notice needs a number of its own, or hiding one notice
  // would also concern the other.
  d.HideRecord = hideRecord;
  // Decides whether Hide first asks for confirmation. PdfFolderHint and ConfirmDeleteMessage pass
  // true; RoPermeateDesignConditions passes false, so there one click on Hide is enough.
  d.HideAsksConfirmation = asks;
  return d;
}

// The arguments come in the order of the answer codes: no answers 1, yes 2 and cancel 3. The words
// on a button have no effect on its code, so a caller goes by the position here and not by whether
// the caption sounds like agreement. The captions are kept as views and have to be literals, as
// they are in the calls below.
DialogSpec Buttons(std::string_view no, std::string_view yes, std::string_view cancel = {}) {
  DialogSpec d;
  // An empty caption is stored as it comes and means that the design caption stays; it does not
  // hide the button. A dialog without this button has to clear Visible as well, as formatHelp
  // does.
  d.No.Caption = no;
  d.Yes.Caption = yes;
  // Cancel starts out invisible, so giving it a caption is not enough: the whole button spec is
  // replaced with Visible set to true. The two zeros keep its design size and place. With an empty
  // cancel the default stands and the dialog has two buttons.
  if (!cancel.empty()) d.Cancel = DialogButtonSpec{cancel, true, 0, 0};
  return d;
}

// Gives the first two fields of a MessageEntry from one word: M(FileNotSaved) becomes
// Msg::FileNotSaved, "FileNotSaved". Number and name therefore cannot drift apart, and a name that
// Msg does not have stops the build. It has to be a macro, because a function can neither turn its
// argument into a string nor fill two fields of a braced list. The constant goes into an int
// without a cast, so it has to convert to int by itself. The macro is undefined again right after
// the table.
#define M(name) Msg::name, #name

// Prepares the dialogs that need more than a caption or two, then returns all rows in one list.
// The specs are locals, which is fine: each row holds a copy, and the captions inside are views of
// string literals that outlast the function. To add a message, give Msg its constant, then put the
// row where its number belongs in the ascending order. A row at the end with a lower number than
// its neighbours could make the binary search miss it, or miss others.
std::vector<MessageEntry> BuildCatalogue() {
  // Shared by BalanceExistingThroughputs and WbaOrganicLoadTooHigh, so a change here shows in
  // both. Both questions are worded so that Yes lets the program do the correction; Yes answers
  // DialogYes, 2, and No answers 1.
  DialogSpec noticeYesNo;  // the design buttons: No and Yes

  // For a notice that leaves nothing to choose, here ConsiderLayoutChange. Two of the three
  // buttons have to be out of sight for that, and Cancel already is by default, so hiding No is
  // the one step left.
  DialogSpec okOnly;
  okOnly.No.Visible = false;
  // The remaining button is Yes under another caption, so closing the notice with it answers 2, as
  // OK does in the notices built by OkHide.
  okOnly.Yes.Caption = "OK";

  // Both buttons start an action, so neither is a refusal: 1, the No button, asks for a higher
  // dosage and 2, the Yes button, for a lower one. ChooseDosageChange recommends the reduction,
  // which is the Yes side. The two directions concern different chemicals: with DosageSide "acid"
  // the text advises reducing the acid dosage or increasing the NaOH dosage, and with any other
  // value it names the acid dosage as the one to increase.
  DialogSpec dosage = Buttons("Increase dosage", "Reduce dosage");
  // Sizes are in twips, 1440 to the inch, so 1900 is about 1.32 inches. The captions are longer
  // than a plain Yes or No, and a width of 0 would keep the design size. Both buttons get the same
  // width, so that neither choice stands out by size.
  dosage.No.Width = 1900;
  dosage.Yes.Width = 1900;
  // The wider pair moved left, so that "Reduce dosage" keeps the window's margin.
  dosage.No.Left = 3300;
  // Works together with the widths: No runs from 3300 to 3300 + 1900 = 5200, Yes starts 200 twips
  // further on and ends at 5400 + 1900 = 7300. Widening No by more than 200 without moving one of
  // the two would make them overlap, and widening Yes pushes its right edge beyond 7300.
  dosage.Yes.Left = 5400;

  // Three real choices, so Cancel is put to use and answers 3 with the program's own estimate, the
  // figure shown in the text as {=FreeCo2}. Answer 1 lets the user type a value, and answer 2
  // keeps the permeate without CO2. A caller that treated 3 as a cancelled question would lose the
  // user's choice. Widths and positions stay as designed.
  DialogSpec freeCo2 = Buttons("Enter a value", "Accept no CO2", "Use Plenzo value");

  // Used by PolishingFeedTooSalty, where neither button accepts the water as it is: answer 1
  // changes over to the working mixed bed, and answer 2, on the Yes button, goes back to lower the
  // TDS. The row's text names the limits that led here, 50 µS/cm and 1 ppm SiO2.
  DialogSpec salty = Buttons("Switch to W.MB", "Reduce TDS");
  // Wider than the dosage pair, 2100 twips or about 1.46 inches, and again the same for both
  // buttons.
  salty.No.Width = 2100;
  // Puts No at 1150, so it ends at 1150 + 2100 = 3250. Left and Width are independent fields, and
  // a Left of 0 would keep the design position whatever the width, so a widened button usually
  // needs both set.
  salty.No.Left = 1150;
  salty.Yes.Width = 2100;
  // Leaves 4100 - 3250 = 850 twips between the buttons, and Yes ends at 4100 + 2100 = 6200. The
  // pair stands further left and further apart than the dosage pair, which runs from 3300 to 7300
  // with a gap of 200.
  salty.Yes.Left = 4100;
  // Off by default, and switched on by this one dialog of the table. The flag is a request: the
  // routine that prepares the form has to act on it.
  salty.ShowImage2 = true;
  // Asks the routine to hide the treated-water window before the message comes up. That is a side
  // effect of showing this message, whichever button is pressed afterwards, so a caller that wants
  // the user back in that window has to reckon with its being hidden. The other dialogs of the
  // table leave the flag false.
  salty.HidesTreatedWaterWindow = true;

  // The caption "Help" does more than label the third button: it turns Cancel into a help button.
  // Changing the word, for instance when translating the texts, would leave an ordinary Cancel
  // that answers 3. OK sits on Yes and answers 2.
  DialogSpec formatHelp = Buttons({}, "OK", "Help");
  // Needed besides the empty caption passed above, which by itself would show the No button with
  // its design caption. What remains is OK and Help, so NumberFormatMismatch states a fact and its
  // remedy without offering a choice.
  formatHelp.No.Visible = false;

  // Used by LayeredAnionHighSilica when silica is above 20 % of the anions. Answer 1 keeps the
  // layered bed but adds a plate, 2 gives each resin its own vessel, and 3 goes on with the
  // arrangement the text advises against. The answer that changes nothing is thus the highest code
  // and not 1, the code of the No button.
  DialogSpec layered = Buttons("Use intermediate plate", "Switch to two vessels", "Continue with same");

  // An OK and Hide notice with its own record and a confirmation before it is hidden for good. It
  // is kept as a variable, where the other two such notices call OkHide in their rows, because one
  // more flag has to be set on it. ConfirmDeleteMessage uses it with a text of four line breaks,
  // which SplitLines turns into five empty lines: the message itself brings no words.
  DialogSpec costInfo = OkHide(124, true);
  // Shows an extra frame of the dialog, which no other row asks for. As the row's text consists of
  // empty lines, whatever the user reads has to come from the form and not from this table.
  costInfo.ShowFrame3 = true;

  // Each row is number and name, then its forms in the order they are tried. Spaces and line
  // breaks inside a branch are part of the text: "{=LeakSBA}{?us| ppm| mg/l}" with the value 0.05
  // gives "0.05 ppm" or "0.05 mg/l". In RegenDosageOutOfRange the last branch starts with a line
  // break, so process 5 with "cationlayout=4" gets four lines and other processes reaching that
  // form two. An opening brace starts a placeholder everywhere, with no way to escape it. Keys and
  // condition names are plain text to the compiler: a misspelled one shows up only when the
  // message is composed.
  return {
      {M(InvalidNumber), {F(OkExclamation, "Please fill in the boxes with a valid number")}},
      {M(FeedIonsMissing),
       {F(OkInformation,
          "Please complete the Calcium, Sodium, Chloride and m-Alk boxes\n"
          "Zero or blank values cannot be processed")}},
      {M(TotalSaltsTooHigh),
       {F(OkInformation,
          "Total salts above 40 meq/l or 2,000 ppm as CaCO3\n"
          "or 116.8 Grain as CaCO3 per US gallon are not\n"
          "covered by Plenzo\n"
          "Please contact your local Norvel representative.")}},
      {M(PhAlkalinityConflict), {F(OkExclamation, "pH can't be less than 8.3 in presence of P-Alk and vice-versa")}},
      {M(SilicaPhMissing),
       {F(OkInformation, "Please complete the Silica and pH boxes.\nZero or blank values cannot be processed")}},
      {M(PhOutOfRange), {F(OkInformation, "Please insert a pH value between 4.5 and 11")}},
      {M(TemperatureOutOfRange),
       {F(OkInformation,
          "Temperatures below 4 and above {?process=6|60 °C (40 and 140°F)|45°C (40 and 113°F)}"
          " are not covered by Plenzo")}},
      {M(InputNotAccepted), {F(OkCritical, "Value(s) or selection not accepted. Please check your input.")}},
      {M(VesselDiameterOutOfRange),
       {F(OkExclamation,
          "Vessel diameters above{?us|5000 mm (16 feet) | 4000 mm}\n"
          "or below 200 mm (0.65 foot) are not recommended\n"
          "Please check your input.")}},
      {M(WallThicknessTooHigh),
       {F(OkExclamation, "Vessel wall thickness above 25 mm (1 inch) is not recommended\nPlease check your input.")}},
      {M(CylHeightOutOfRange),
       {F(OkExclamation,
          "Vessel Cylindrical heights above 5,000 mm (16 feet)\n"
          "or below 1,000 mm (3.3 feet) are not recommended\n"
          "Please check your input.")}},
      {M(ResinHeightTooLow),
       {F(AskQuestionNo,
          "Resin heights below {?arg=450|{?us|1.5 feet|450 mm}|{?us|2.5 feet|800 mm}}\n"
          "are likely to give premature breakthrough\n"
          "Please confirm your input.")}},
      {M(FillInBoxes), {F(OkExclamation, "Please, fill in the boxes")}},
      {M(ResidualCo2NotSupported), {F(OkCritical, "Value for residual CO2 after degasifying stage not supported")}},
      {M(AvgConductivityTooLow),
       {When("process=6", OkInformation, "Average conductivity should be higher than {n:0.06} microsiemens/cm"),
        F(OkInformation,
          "Average conductivity before polishing MB\n"
          "should be higher than 0.25 microsiemens/cm")}},
      {M(ConductivityEndpointOutOfRange),
       {F(OkInformation,
          "Accepted values for conductivity end-point :\n"
          "minimum 1.0 microsiemens/cm)\n"
          "maximum 4 microsiemens/cm.\n"
          "It should be higher than the average conductivity")}},
      {M(RegenDosageOutOfRange),
       {When("process=6", OkCritical,
             "Value for Regeneration dosage is out of range\n"
             "Minimum dosage = {?us|5 lbs/ft3 HCl or NaOH - 6.25 lbs/ft3 H2SO4|80 g/l HCl or NaOH - 100 g/l H2SO4}"),
        F(OkCritical,
          "Value for Regeneration dosage is out of range\n"
          "Minimum dosage = {=RegLevelMin} - Maximum dosage = {=RegLevelMax}{?us| lbs/ft3 resin| g/l resin}"
          "{?process=5&cationlayout=4|\nLower dosage might give unpredictable performance\nwith this system!}")}},
      {M(SafetyCoefficientOutOfRange), {F(OkCritical, "Error. Value for safety coefficient is out of range")}},
      {M(NoEngineeringMargin),
       {F(AskQuestion,
          "Warning\n"
          "A safety coefficient of 1.00 or more leaves no engineering margin.\n"
          "Please confirm your choice")}},
      {M(RegenRatioBelow105), {F(OkInformation, "The minimum regeneration ratio to stoichiometry is 105%")}},
      {M(RegenRatioBelowDerivedMinimum),
       {F(AskQuestionNo,
          "Warning\n"
          "A regeneration ratio below {=MinRatio}%\n"
          "is not recommended\n"
          "Please confirm your choice")}},
      {M(RegenRatioMinimumOrganics),
       {F(OkInformation,
          "Minimum regeneration ratio to stoichiometry\n"
          "{?process=12,13|is  200%!| WITH NO ORGANICS is 110%!}")}},
      {M(RegenRatioNotRecommended),
       {F(AskQuestionNo,
          "Warning\n"
          "A regeneration ratio below {=RecommendedRatio}%\n"
          "is not recommended\n"
          "Please confirm your choice")}},
      {M(ResidualSilicaOutOfRange),
       {F(OkInformation,
          "Required residual SiO2 can neither be less than {=ResidualSilicaLimit} mg/l (ppm)\n"
          "nor equal to/greater than the silica in feed water.\n"
          "Please check your input.")}},
      {M(FmaLeakageEndpointRange),
       {F(OkInformation,
          "FMA Leakage at endpoint should be between 0\n"
          "(0 = breakthrough point) to maximum {=MaxWbaEndpointOverrun}% of feed")}},
      {M(WeakResinProportionRange),
       {F(OkInformation, "Proportion of Weak (acid or basic) resin should be between 35 and {=MaxWbaShareLba}%")}},
      {M(AlkLeakageEndpointRange),
       {F(OkInformation,
          "Alk Leakage at endpoint should be between 10 \n"
          "(10 = breakthrough point) to maximum {=MaxWacEndpointOverrun}% of feed")}},
      {M(ConductivityNotAchieved),
       {F(AskQuestion,
          "The required maximum conductivity will not be achieved\n"
          "Expected conductivity = {=Conductivity} microsiemens/cm\n"
          "Do you want me to increase the Regenerant dosage?")}},
      {M(MinConductivityAtMaxAcid),
       {F(OkInformation,
          "Minimum conductivity using the highest acid dosage is {=Conductivity}\n"
          "It is recommended to use counter-current regeneration.")}},
      {M(ConcentrationOrContactTooLow),
       {F(OkCritical,
          "{?naclconcentrationlow|NaCl|Acid} concentration or contact time is too low.\n"
          "The expected resin performance may not be achieved.")}},
      {M(SelectFile), {F(OkExclamation, "Please select a file")}},
      {M(TwoStepRegenRecommended),
       {F(AskCriticalNo,
          "Plenzo recommends two regeneration steps for this design. You may however select\n"
          " a three step process if you wish.\n"
          "The minimum dosage required for three steps is 60 g/l (3.75 lbs/ft3).\n"
          "Please be aware that changes are outside of Plenzo control. \n"
          "Would you like to apply a three step process? ")}},
      {M(FileNotFound), {F(OkExclamation, "Error, the selected file does not exist.")}},
      {M(DegasifierRecommended),
       {F(AskQuestionNo,
          "Warning\n"
          "No degasifier is selected although the alkalinity of the feed water\n"
          "is high enough to justify one.\n"
          "Do you want to continue without a degasifier?")}},
      {M(MbConductivityOutOfRange),
       {F(OkExclamation,
          "Mixed bed outlet conductivity cannot be less than 0.08 microsiemens/cm\n"
          " or higher than the inlet conductivity")}},
      {M(MbSilicaOutOfRange),
       {F(OkExclamation,
          "Mixed bed outlet silica cannot be less than 0.005 mg/l (ppm)\n or higher than the inlet silica")}},
      {M(MixedCondensateTooHot),
       {F(OkExclamation,
          "Temperature of the mixed condensate plus demin. water\n"
          "is above 60°C (140°F).\n"
          "The condensate should be cooled down to {=CondensateMaxTemperature}{?us|°F|°C}")}},
      {M(EvaporatorCondensateLike),
       {F(AskQuestion,
          "The feed water characteristics you have entered are\n"
          "similar to a condensed water from an evaporator.\n"
          "The demineralization step, including working MB, might lead\n"
          "to unrealistic results with respect to silica load. \n"
          "Do you want Plenzo to switch to condensate polishing design?")}},
      {M(FeedSilicaTooLow),
       {F(OkCritical, "Minimum accepted silica concentration in feed water\nis 0.020 mg/l (ppm) as SiO2")}},
      {M(ValueFarFromDesign),
       {F(AskQuestionNo,
          "Warning\n"
          "The value you have entered is very different\n"
          "from the Plenzo design\n"
          "Please confirm your input")}},
      {M(SaveBeforeNextStep),
       {F(AskQuestion,
          "Warning\n"
          "The file is not yet saved. Saving is\n"
          "recommended before proceeding to next step.\n"
          "Would you like to save this file now?")}},
      {M(NoAutomaticOptimum),
       {F(OkCritical, "No automatic optimum could be found for this design.\nPlease check the design parameters.")}},
      {M(RinseRecyclingMinimum), {F(OkExclamation, "The rinse recycling step should be a minimum of 15 minutes")}},
      {M(ChemicalConcentrationLimits),
       {F(OkExclamation,
          "Your input on chemical concentration is outside of the limits\n"
          "Maximum concentration is 29% for NaCl brine\n"
          "Maximum concentration is 40% for HCl\n"
          "Maximum concentration is 98% for H2SO4\n"
          "Maximum concentration is 100% for solid NaOH and 50% for solution \n"
          "The minimum concentration is 10%")}},
      {M(ScreenNotPrintable),
       {F(OkInformation,
          "The screen cannot be printed now.\n"
          "Please click anywhere on the image and try again.\n"
          "Make sure that your printer is ready.")}},
      {M(Co2ConductivityTooHigh),
       {F(AskQuestionNo,
          "Warning\n"
          "Conductivity of the CO2 is equal to {=Co2Conductivity} µS/cm.\n"
          "The required water quality cannot be achieved.\n"
          "Required conductivity = {=RequiredConductivity} microsiemens/cm\n"
          "Would you like to change the quality requirements?")}},
      {M(FileExistsReplace),
       {F(Box(Question, MsgButtons::YesNoCancel, AnswerNo),
          "WARNING\n"
          "The file {=NameofFiLe} already exists\n"
          "Do you want to replace it by this one?")}},
      {M(InvalidFileName), {F(OkInformation, "The file name you entered is invalid. File is not saved.")}},
      {M(LowFmaWbaSbaPair),
       {F(AskCriticalNo,
          "CAUTION\n"
          "Use of a WBA + SBA pair with this low FMA in feed\n"
          "water might result in erratic optimization.\n"
          "Do you confirm your selection?")}},
      {M(ResinCoFlowOnly), {F(OkCritical, "Tarvon NM-3 is only available for co-flow regeneration systems.")}},
      {M(EndpointBelowAverage), {F(OkCritical, "End-point level cannot be less than required average")}},
      {M(StopVesselSeriesEntry), {F(AskQuestion, "Do you want to save the vessel list\nand end the series entry?")}},
      {M(SilicaNotAchieved),
       {F(AskQuestion,
          "The required maximum residual silica will be exceeded\n"
          "Expected residual silica = {=LeakSBA}{?us| ppm| mg/l}\n"
          "Do you want Plenzo to increase the regenerant dosage?")}},
      {M(IonicLoadTooLowIncreaseTime),
       {F(AskQuestion,
          "Warning\n"
          "The ionic load per run is too low for a reliable design.\n"
          "Do you want Plenzo to increase the time between regenerations?")}},
      {M(WacNotRecommended),
       {F(AskQuestionNo,
          "WARNING\n"
          "The proportion of alkalinity in feed water is less than 30%.\n"
          "Use of a Weak Acid Cation exchanger is not recommended.\n"
          "Please confirm your choice")}},
      {M(SilicaQuiteHigh), {F(AskQuestionNo, "Value for silica is quite high\nPlease confirm your input.")}},
      {M(RegenIntervalOutOfLimits),
       {F(OkInformation, "Time between two regenerations below {?process=6|8|3} hours\n is outside the limits")}},
      {M(RegenRatioQuiteHigh),
       {F(AskQuestionNo, "The value for regeneration ratio\nseems to be quite high\nPlease confirm your input.")}},
      {M(PrinterNotReady),
       {F(OkExclamation, "Your printer is not ready\n please check your printer status and try again")}},
      {M(LayeredCationNeedsPlate),
       {F(AskQuestionNo,
          "Warning\n"
          "It is not recommended to operate a cation exchange\n"
          "layered bed without a nozzle plate between the resins.\n"
          "Please confirm your choice.")}},
      {M(HardnessLeakNotAchieved),
       {F(AskQuestionNo,
          "The required maximum hardness leakage won't be achieved\n"
          "Expected hardness leakage = {=LeakTH}{?us| ppm as CaCO3| meq/l}\n"
          "{?cocurrent|With co-current regeneration the estimated leakage will lie between|"
          "The estimated hardness leakage will lie between} {=LeakTHLow} and {=LeakTHHigh}\n"
          "Do you want Plenzo to increase the NaCl dosage?")}},
      {M(MinHardnessLeakAtMaxNacl),
       {F(OkInformation,
          "Minimum hardness leakage using the highest NaCl dosage is {=LeakTH}{?us| ppm as CaCO3| meq/l}\n"
          "Please consider counter-current regeneration next time.")}},
      {M(BalanceExistingThroughputs),
       {D(noticeYesNo,
          "NOTICE\n"
          "Potential Net throughput on cation resins  = {=CationThroughput}{?us| gals| m3}\n"
          "Potential Net throughput on anion resins  = {=AnionThroughput}{?us| gals| m3}\n"
          "Declared potential of {?=PlantKind|{=PlantKind}|existing plant} = {=RunTarget}\n"
          "Do you want Plenzo to try to balance the throughputs?")}},
      {M(ConsiderLayoutChange),
       {D(okOnly,
          "NOTICE\n"
          "Potential Net throughput on cation resins  = {=CationThroughput}{?us| gals| m3}\n"
          "Potential Net throughput on anion resins  = {=AnionThroughput}{?us| gals| m3}\n"
          "Please consider changing the layout\n"
          " or if possible swap the vessels.")}},
      {M(ChooseDosageChange),
       {D(dosage,
          "NOTICE\n"
          "It is recommended to reduce the {=DosageSide} dosage.\n"
          "Alternatively, you may prefer to increase the {?=DosageSide=acid|NaOH dosage.|acid dosage.}\n"
          "\n"
          "Please indicate your choice.")}},
      {M(NoEconomicEvaluation),
       {F(OkInformation,
          "This file does not allow Economical evaluation. This may\n"
          "be due to two reasons :\n"
          "1- Only Water Demineralization and RO Permeate demineralization designs\n"
          "have the Economical Evaluation option.\n"
          "2 - Significant changes have been made on this step and your file is no\n"
          "longer accepted. You can try to update this file as follows :\n"
          "   - Close the economic step\n"
          "   - Open your file, restart the design (Option 1 - Run the project using \n"
          "the same feed data)\n"
          "   - Save the file again.")}},
      {M(WbaSbaCapacityHard),
       {F(AskQuestionNo,
          "Warning\n"
          "Overall capacity for the WBA + SBA combination\n"
          "above {?us|19.7 kgr/ft3|900 meq/l} is difficult to achieve in an industrial plant.\n"
          "Do you confirm your selection?")}},
      {M(ValueNotChangeableAlone), {F(OkInformation, "This value cannot be changed alone")}},
      {M(StepSumMismatch),
       {F(OkCritical,
          "Please review the values you have entered\n"
          "The sum cannot be higher or lower than {=StepSum}{?us| lbs/ft3| g/l}")}},
      {M(ResetToDefaultDesign),
       {F(AskQuestionNo, "This will reset the results to the default Plenzo design\nWould you like to continue?")}},
      {M(ScavengerRelocated),
       {F(OkCritical,
          "Warning\n"
          "A Weak Acid Cation exchanger cannot be used behind \n"
          "an organic scavenger operating in chloride form\n"
          "{?wacsacselected|Scavenger will be re-located behind the WAC vessel.}")}},
      {M(OldFileNoEditResults),
       {F(OkInformation,
          "Unfortunately, files saved with previous versions of Plenzo do not allow the Edit results step.")}},
      {M(FileNotSaved), {F(OkInformation, "File not saved")}},
      {M(UnusualInput),
       {F(Box(Exclamation, YesNo, AnswerNo), "Warning\nYour input looks unusual\nWould you like to continue?")}},
      {M(NitrateBelowDesignLimit),
       {F(OkExclamation,
          "The nitrate level is below the design limit\n"
          "The minimum value should be 5 {?us|ppm|mg/l}")}},
      {M(NitrateSelectiveResinOffered),
       {F(OkInformation,
          "The feed water has a ratio Sulfate to Nitrate above 2.5 (ppm as ions).\n"
          "Standard anion exchange resins are not suitable. The nitrate selective\n"
          "resin Tarvon NS-4 will therefore be offered.")}},
      {M(ReportProblemWorksheet),
       {F(AskQuestion,
          "Please report any problem you met with Plenzo.\n"
          "The following step displays a spreadsheet worksheet to be completed and e-mailed to Norvel.\n"
          "It is available if a spreadsheet program that opens .xlsx workbooks is installed on your computer.\n"
          "You can print it from there or send it with the Plenzo e-mail function.\n"
          "Do you want to continue?")}},
      {M(SacFlowHighIncreaseTime),
       {F(AskQuestion,
          "Specific flow rate through SAC above the recommended limit.\n"
          "Do you want Plenzo to increase the time between regenerations?")}},
      {M(SilicaNotAchievedAtMaxNaoh),
       {F(OkCritical,
          "Warning. The required silica won't be achieved\n"
          "With the highest NaOH dosage, the best value will be {=LeakSBA}")}},
      {M(LowSilicaNeedsCounterCurrent),
       {F(AskQuestion,
          "Warning\n"
          "Residual SiO2 levels below 0.020 mg/l (ppm) is unlikely\n"
          "to be achieved when cation and/or anion vessel is\n"
          "co-flow regenerated.\n"
          "Would you like to switch to counter-current regeneration?")}},
      {M(OrganicRemovalOutOfRange),
       {F(OkInformation, "Value for organic removal efficiency cannot be\nbelow 25% or above 85%")}},
      {M(UnitSystemMismatch),
       {F(OkCritical,
          "This file cannot be opened\n"
          "The file was saved in a different Unit System to that currently selected.\n"
          "Please close the project and change the Plenzo system unit (Options\\Unit system)\n"
          "and then open the file.")}},
      {M(SofteningAfterWacNotPossible),
       {F(OkCritical,
          "Softening after dealkalization on WAC is only an option\n"
          "if the ratio Hardness to Alk is above 1\n"
          "Plenzo will therefore continue the design as single dealkalization on WAC.")}},
      {M(NumberFormatMismatch),
       {D(formatHelp,
          "WARNING\n"
          "Files saved before version 6 cannot be opened when their number format differs.\n"
          "Number format of the file: {=FormatUsed} - current number format: {=CurrentFormat}\n"
          "Please close Plenzo, change the number format in the Windows settings\n"
          "and try again.")}},
      {M(PressureDropFactorLimit),
       {F(OkCritical, "Value for pressure drop factor is out of range.\nMaximum factor = {=PressureDropFactor}")}},
      {M(IonUnitNotApplicable),
       {F(OkExclamation, "mg/l or ppm as ion is not applicable to this item.\nPlease change your unit selection.")}},
      {M(ResinVolumeTooLarge),
       {When("designtype=2", AskQuestionNo,
             "Warning\n"
             "The volume of resin you have entered is too large with respect to\n"
             "the vessel size. Please either reduce the volume\n"
             "or re-check the vessel cylindrical height.\n"
             "Estimated maximum resin volume = {=MaxResinVolume}{?us| ft3| litres}\n"
             "Please confirm your choice"),
        F(AskQuestionNo,
          "Warning\n"
          "The resin depth you have entered is too high with respect to\n"
          "the vessel size. Please reduce the resin depth.\n"
          "Estimated maximum resin depth = {=MaxResinDepth}{?us| feet| mm}\n"
          "Please confirm your choice.")}},
      {M(NeutralizeCondensate),
       {F(OkExclamation,
          "Please neutralize the condensate before mixing with water\n"
          "pH values between 2 and 8.3 can be inputted")}},
      {M(DefaultsEditorNotice),
       {F(OkExclamation,
          "Data displayed are used by Plenzo as default values in the following steps.\n"
          "You can change the values to customize the data base as you wish.\n"
          "Please be aware that Plenzo does not control your input.\n"
          "Remember to check the 'Save changes' box before closing.")}},
      {M(DosageCannotIncrease),
       {F(OkExclamation,
          "High chemical consumption\n"
          "The difference between cation and anion throughput is too large.\n"
          "It is not possible to increase the dosage further.")}},
      // A question to the engineer, not an error: the question icon.
      {M(ConfirmExit), {F(AskQuestionNo, "Are you sure you want to exit PLENZO?")}},
      {M(Type2SbaTemperatureLimit),
       {F(OkCritical,
          "A type 2 strong base anion exchanger is limited to caustic\n"
          "temperatures of at most 35 °C (95 °F).")}},
      {M(MbInertLayerNoAdvantage),
       {F(OkExclamation,
          "An inert buffer-bead layer may be chosen in the mixed bed,\n"
          "but it offers no advantage in the H/OH cycle.")}},
      {M(ConcentrationPhMismatch),
       {F(AskInformationNo,
          "Warning\n"
          "Value for {=ConcentrationItem} does not correspond to the value\n"
          "you have entered for pH.\n"
          "Concentration should be {?concentrationpositive|close to {=Concentration}|0} {=ConcentrationUnit}\n"
          "Please confirm your entry.")}},
      {M(MixedBedTdsTooHigh),
       {F(AskInformationNo,
          "Warning\n"
          "Use of mixed bed is not recommended\n"
          "with TDS above 2 meq/l (100 ppm CaCO3).\n"
          "Please confirm your choice.")}},
      {M(FillCondensateAnalysisItem),
       {F(OkExclamation,
          "To activate this option, please fill in the\nappropriate item on the condensate analysis screen.")}},
      {M(LayoutNotInVesselSeries),
       {F(OkExclamation,
          "The selected layout does not fit the custom vessel series list.\n"
          "Click [Back] to change the layout.")}},
      {M(FontNotAvailable),
       {F(OkExclamation,
          "This font is not available.\n"
          "You can add the required font to your Windows setup\n"
          "and re-start Plenzo.")}},
      {M(Type2SbaNotRecommended),
       {F(AskQuestionNo,
          "Warning\n"
          "A type 2 strong base anion exchange resin is not recommended to demineralize\n"
          "water {?argend=%|containing  {Arg} SiO2 + CO2 (limit is 20%)|with temperature above 30°C or 86°F.}\n"
          "Please confirm your choice.")}},
      {M(FeedTemperatureOutsideLimits),
       {When("process=16,17", OkExclamation,
             "Warning\n"
             "The water temperature is outside the limits of this process:\n"
             "{?process=16|20 to 25 °C (68 to 77 °F)|10 to 55 °C (50 to 131 °F)}"),
        F(AskQuestion,
          "Warning\n"
          "Water temperature {?temperatureabove|{?us|above 113°F|above 45°C}|{?us|below 39°F|below 4°C}}"
          " is outside the limits of this program.\n"
          "You should {?temperatureabove|cool down|heat} one of the water sources.\n"
          "Would you like Plenzo to correct the final temperature?")}},
      {M(ProjectWillClose),
       {F(AskCriticalNo, "Warning\nThis project will be closed now.\nPlease confirm your choice.")}},
      {M(TotalNot100), {F(OkExclamation, "Total should be equal to 100%.")}},
      {M(UnlockControlActive), {F(OkExclamation, "Warning\nThe special Varnex control key is activated")}},
      {M(UnlockControlsWarning),
       {F(Box(Critical, YesNo, AnswerNo, 523, "PLENZO - Norvel Restricted use - Vuv"),
          "W A R N I N G \n"
          "Please be aware that pressing this icon can modify some PLENZO controls.\n"
          "You are advised to read the associated help topic.\n"
          "Please confirm your choice.")}},
      {M(UnlockControlsDeactivate),
       {F(Box(Critical, YesNo, AnswerYes, 523, "PLENZO - Norvel Restricted use - Vuv"),
          "W A R N I N G \n"
          "The special Unlock control key is activated\n"
          "Would you like to deactivate this key?")}},
      {M(ChooseFreeCo2),
       {D(freeCo2,
          "Warning\n"
          "An RO permeate with no CO2 is unlikely to occur.\n"
          "Plenzo estimation based on pH and m-Alkalinity is {=FreeCo2}{?us| ppm| mg/l}\n"
          "This can significantly impact the anion resin design.\n"
          "Please confirm your choice")}},
      {M(SacFlowRateHigh),
       {F(AskQuestion,
          "The specific flow_rate through SAC is equal to {=SpecificFlow}{?us| gpm/ft3| Bv/h}\n"
          "With such a high value, achieving the required performance may be\n"
          "difficult.\n"
          "Do you want Plenzo to correct it?")}},
      {M(SbaFlowRateHigh),
       {F(AskQuestion,
          "The specific flow_rate through SBA is equal to {=SpecificFlow}{?us| gpm/ft3| Bv/h}\n"
          "With such a high value, achieving the required performance may be\n"
          "difficult.\n"
          "Do you want Plenzo to correct it?")}},
      {M(WacFlowRateAboveMax),
       {F(AskCritical,
          "Warning\n"
          "The specific flow_rate through WAC is above {=BvhMax}{?us| gpm/ft3!| Bv/h!}\n"
          "It is not recommended to operate a WAC resin above this value.\n"
          "This is likely to lead to a design that is unreliable.\n"
          "Do you want Plenzo to continue?")}},
      {M(WbaFlowRateAboveMax),
       {F(AskCritical,
          "Warning\n"
          "The specific flow_rate through WBA is above {=BvhMax}{?us| gpm/ft3!| Bv/h!}\n"
          "It is not recommended to operate a WBA resin above this value.\n"
          "This is likely to lead to a design that is unreliable.\n"
          "Do you want Plenzo to continue?")}},
      {M(ScreenResolutionLow),
       {F(Box(Information, MsgButtons::Ok, 0, 97),
          "WARNING. Your screen definition is not high enough.\n"
          "PLENZO will be partially displayed with scrollbar insertion.\n"
          "We recommend you to increase your screen definion as follows: \n"
          "- Either a minimum 800 x 600 pixels with small fonts\n"
          "- Or, any higher definition with any font size.")}},
      {M(WacSofteningNotPossible),
       {F(AskCritical,
          "Water softening through WAC resin cannot be achieved\n"
          "if hardness is greater than alkalinity.\n"
          "Permanent hardness leakage will occur. \n"
          "Plenzo will therefore switch to dealkalization on WAC.\n"
          "Do you want to continue?")}},
      {M(PolishingFeedTooSalty),
       {D(salty,
          "Warning.\n"
          "Designing a polishing mixed bed is limited by the upstream demineralized feed water = max 50 µS/cm"
          " and 1 ppm SiO2.\n"
          "\n"
          "Please reduce the TDS or switch to [Working MB].\n"
          "Please indicate your choice.")}},
      {M(WorkingMbProcedure),
       {F(OkInformation,
          "Procedure for Working mixed bed :\n"
          "On the menu bar Click File/New Project/Water demineralization\n"
          "or click the red DI icon on the icon bar.\n"
          "When the Layout selection screen is displayed, select\n"
          "Working mixed bed on the regeneration system box.")}},
      {M(NoPolishingBehindWba), {F(OkCritical, "Polishing is not an option behind a WBA vessel")}},
      {M(PackedLayeredCationNeedsPlate),
       {F(OkCritical,
          "Operating an Strativ cation exchange layered bed\n"
          "without a separating plate is not recommended.")}},
      {M(ConfirmSaveFolder),
       {F(AskCritical,
          "Plenzo design will now be saved into the following folder: {=FolderPath}\n"
          "Please confirm this choice.")}},
      {M(SbaDosageOutOfLimits),
       {F(OkCritical,
          "Value for SBA regeneration dosage is outside the limits.\n"
          "Minimum dosage  =  {=MinDosage}{?us| lbs/ft3 resin Cl-form -   | g/l resin Cl-form -   }"
          "{=MinAmount}{?us| lbs 100%| kg 100%}\n"
          "Maximum dosage = {=MaxDosage}{?us| lbs/ft3 resin Cl-form -   | g/l resin Cl-form -   }"
          "{=MaxAmount}{?us| lbs 100%| kg 100%}")}},
      {M(AddItemsToFile), {F(AskQuestion, "End of the list.\nDo you want to add items to this file?")}},
      {M(VesselTooSmallForFlow),
       {F(OkCritical,
          "WARNING\n"
          "The size of the vessel(s) is too small for the flow rate.\n"
          "The corresponding velocity is too high.")}},
      {M(VesselTooShortForMinDepth),
       {F(OkCritical,
          "WARNING\n"
          "The size of the vessel(s) is too small for the minimum resin depth!\n"
          "The cylindrical height should not be less than {?us|6.5 feet|2,000 mm}")}},
      {M(WbaOrganicLoadTooHigh),
       {D(noticeYesNo,
          "Organic load is too high.\n"
          "Maximum possible load = {=MaxOrgWBA}{?us| g/l TOC| g/l KMnO4}\n"
          "Actual load  = {=OrganicLoad}{?us| g/l TOC| g/l KMnO4}\n"
          "\n"
          "Do you want Plenzo to correct it?")}},
      {M(NoVesselLargeEnough),
       {F(OkCritical,
          "The largest available vessel does not fit\nwith the required throughput."
          "{?=ShortExchanger|\nExchanger: {=ShortExchanger}}")}},
      {M(SacDosageOutOfLimits),
       {F(OkCritical,
          "Value for SAC regeneration dosage is outside the limits.\n"
          "Minimum dosage  =  {=MinDosage}{?us| lbs/ft3 resin Na-form -   | g/l resin Na-form -   }"
          "{=MinAmount}{?us| lbs 100%| kg 100%}\n"
          "Maximum dosage = {=MaxDosage}{?us| lbs/ft3 resin Na-form -   | g/l resin Na-form -   }"
          "{=MaxAmount}{?us| lbs 100%| kg 100%}")}},
      {M(WacPolisherNotRecommended), {F(OkCritical, "Weak acid cation as polisher is not recommended here.")}},
      {M(LinkedToMasterFile),
       {F(Box(Information, YesNo, AnswerNo, 336),
          "This file is linked to a Master file saved as\n"
          "{=MasterFiLe}\n"
          "The Master has a different feed water. You have the possibility to\n"
          "access to print or display results. Changes to design\n"
          "can only be made to the Master file.\n"
          "Would you like to continue?")}},
      {M(OldFormatDelete),
       {F(AskCritical,
          "Files saved before Plenzo version 5.0.0 are no longer supported.\n"
          "You may want to remove old files from the Plenzo directory.\n"
          "Do you want Plenzo to delete this file?")}},
      {M(ConfirmRemoveItem), {F(AskCritical, "Are you sure you want to remove the {Arg} item?")}},
      {M(OptionNotAvailable), {F(OkCritical, "This option is not available in this context.")}},
      {M(DefaultListProtected), {F(OkCritical, "It is not possible to modify or delete the Plenzo default list.")}},
      {M(RoPermeateTdsHigh),
       {F(AskQuestionNo,
          "Feed water TDS above 1.5 meq/l (75 ppm CaCO3) is unlikely\n"
          "to occur with an RO permeate.\n"
          "Do you confirm this water to be an RO, NF or UF permeate?")}},
      {M(NoPdfWriter),
       {F(OkCritical,
          "No PDF writer was found on your computer.\n"
          "Please select a printer in File/Print setup/Printer selection.")}},
      {M(LayeredAnionHighSilica),
       {D(layered,
          "Warning\n"
          "The silica in feed water is above 20 % of the total anions.\n"
          "A layered bed anion exchanger is therefore not recommended.\n"
          "\n"
          "Please confirm or choose another arrangement.")}},
      {M(WorksheetFollows),
       {F(AskQuestion,
          "The following step displays a spreadsheet worksheet,\n"
          "which is available if a spreadsheet program that opens\n"
          ".xlsx workbooks is installed on your computer.\n"
          "Use the spreadsheet program's printing function for a hard copy.\n"
          "Do you want to continue?")}},
      {M(WorkingMbAndPolishingExclusive),
       {F(OkInformation,
          "Working MB and polishing stage are using the same program steps.\n"
          "so it is not possible to run them at the same time.\n"
          "We suggest that you continue with the Working MB, save and print it,\n"
          "then Click File/Close project, re-start with 'demineralized water polishing'")}},
      {M(SulfuricStepwiseMode), {F(OkInformation, "Sulfuric acid regeneration has changed to a stepwise mode.")}},
      {M(StepwiseChangeUncontrolled),
       {F(OkCritical,
          "Warning.\n"
          "Modifying stepwise regeneration parameters\n"
          "may result in resin performance not being achieved.\n"
          "Changes will not be controlled by Plenzo.")}},
      {M(CostEvaluationComplete),
       {F(OkInformation,
          "Comparative cost evaluation completed.\n"
          "Note that this Table will not be saved.\n"
          "Choose the print option from the menu bar or click\n"
          "the print icon to print out a copy.\n"
          "Click Close when complete.")}},
      {M(PerchlorateCapacityTooLow),
       {F(AskCriticalNo,
          "The operating capacity for ClO4 is too low (less than 0.3 g/l).\n"
          "Designing a plant under these conditions is not recommended.\n"
          "Do you want to continue?")}},
      {M(FeedWaterCostUnrealistic),
       {F(AskCriticalNo,
          "The cost to produce one{?us| gal| m3} feed water\n"
          "to the ion exchange plant seems unrealistic.\n"
          "Please confirm your input.")}},
      {M(PermeateSuspendedSolids),
       {F(AskCriticalNo,
          "Suspended material level in an RO, NF or UF permeate\n"
          "should be about 0.\n"
          "Please confirm your input.")}},
      {M(PermeateOrganicsNonPolar),
       {F(AskCriticalNo,
          "Organics in an RO, NF or UF permeate\n"
          "are only low molecular weight species that are mostly non-polar.\n"
          "The non-polar box should therefore be set to 100%.\n"
          "Please confirm your input.")}},
      {M(SilicaLeakEndpointClose),
       {F(AskCriticalNo, "Difference between SiO2 leakage and end-point is very low.\nPlease confirm your input.")}},
      {M(RestartWithHotCaustic),
       {F(OkCritical,
          "No optimum can be found with this caustic temperature.\n"
          "Please restart the design with hot caustic regeneration.")}},
      {M(EnterSourceCharacteristics),
       {F(OkInformation, "Enter now the characteristics of the {=NberSources} feed water sources.")}},
      {M(RunTimeInputOptional),
       {F(OkExclamation,
          "The run time boxes may be left empty: Plenzo then determines the run time of both vessels.\n"
          "Otherwise please fill in the required run time of each vessel.")}},
      {M(DuoVesselSacSbaOnly),
       {F(OkCritical,
          "A duo-vessel configuration is only available for a SAC and SBA (or WBA) pair.\n"
          "Please select another layout or vessel configuration.")}},
      {M(SelectAtLeastOne), {F(OkExclamation, "Please select at least one item.")}},
      {M(StepwiseSilicaLoad),
       {When("silicarisk2", OkInformation,
             "To limit the risk of silica precipitation into the Weak Base Anion exchanger,\n"
             "Plenzo switches to LBA stepwise regeneration as soon as the silica load exceeds"
             " {=LbaStepwiseSilicaLoad} grams SiO2 per liter of SBA.\n"
             "Note that you can modify this default value as follows:\n"
             "Save your design, click Options/Change default parameters/1spt page."),
        F(AskCritical,
          "There is a potential risk of silica precipitation into the\n"
          "Weak Base Anion exchanger.\n"
          "We recommend a dump step regeneration process.\n"
          "Do you agree with this recommendation?")}},
      {M(PdfFolderHint),
       {D(OkHide(118, true),
          "Information\n"
          "Please save your PDF files into the Plenzo folder\n"
          "{=CurrentFolder}\n"
          "so that Plenzo can manage them.\n"
          "Click Hide to avoid this message to be displayed.")}},
      {M(ProjectWillCloseCaution),
       {F(AskCriticalNo,
          "C A U T I O N \n"
          "Clicking this menu/icon will close the current project.\n"
          "Would you like to continue?")}},
      {M(RoPermeateDesignConditions),
       {D(OkHide(117, false),
          "Information\n"
          "Reverse Osmosis permeate demineralization design conditions are specific to the very low TDS"
          " and high cleanliness of the permeate.\n"
          "Plenzo therefore applies its own design rules to this process.\n"
          "\n"
          "Click Hide to avoid this message to be displayed.")}},
      {M(SwitchToRoPermeate),
       {F(AskCriticalNo, "Plenzo will now switch to RO permeate demineralization.\nPlease confirm your choice.")}},
      {M(LiteratureDownload),
       {F(Box(Information, MsgButtons::OkCancel),
          "The resin literature comes as PDF files from the technical service of the resin maker;\n"
          "the next page says how to reach it.\n"
          "Save the PDF files into the Plenzo literature folder\n"
          "{=LiteratureFolder}\n"
          "so that Plenzo shows them in its literature browser.")}},
      {M(ConfirmDeleteMessage), {D(costInfo, "\n\n\n\n")}},
      {M(DefaultSuspendedSolids),
       {F(AskInformationNo,
          "A feed water without suspended material is unlikely to occur.\n"
          "Would you like Plenzo to input the default value ({=FeedSuspendedSolids} ppm)?")}},
      {M(HighTempCrossLinkedSac),
       {F(AskQuestionNo,
          "Warning\n"
          "A high feed water temperature damages standard SAC resins.\n"
          "A highly cross-linked resin is recommended:\n"
          "Tarvon Orvane KM    or     Tarvon Orvane K2.\n"
          "Do you want to continue with the selected resin?")}},
      {M(ViscosityTooLow),
       {F(AskInformationNo,
          "The feed water viscosity at this high temperature is too low for\n"
          "an optimum operation of this system. It is strongly\n"
          "recommended to select another regeneration system.\n"
          "Do you confirm your selection?")}},
      {M(OnlyEmptyBoxes), {F(OkInformation, "Only empty boxes can be selected.")}},
      {M(UnbalancedAnalysisWarning),
       {F(AskCriticalNo,
          "W A R N I N G\n"
          "Please note that an unbalanced feed water analysis\n"
          "may lead to erratic results, particularly for weak + strong acid cation\n"
          "exchange resins optimization and/or regeneration effluent neutralization.\n"
          "Do you confirm your selection?")}},
      {M(ClearLoadBeforeChange),
       {F(OkCritical,
          "Caution. If you would like to change a value that has been added \n"
          "to the load, please 'Clear load' and re-enter the data.\n"
          "Click 'Cancel' if there are no changes.")}},
      {M(UnitChangeClosesStep),
       {F(AskCriticalNo,
          "Warning.\n"
          "Changing the Unit System will close the current program step.\n"
          "Do you want to continue?")}},
      {M(ChangeDesignBvh),
       {F(AskQuestionNo,
          "The design {?us|gpm/ft3|Bv/h} value is recommended from experience.\n"
          "Do you want to change this value?")}},
      {M(ConfirmPricingDate),
       {F(AskCritical, "The 'Last pricing update' date will be changed to this date.\nPlease confirm.")}},
      {M(PolishingInletMinimums),
       {F(OkCritical, "The minimum conductivity = 0.1 µS/cm\nand/or\nthe minimum silica in = 0.01 mg/l")}},
      {M(RegenIntervalAdjusted),
       {F(OkInformation,
          "{?arg=large|The time between regenerations is too long and has been reduced.|"
          "The time between regenerations is too short and has been increased.}")}},
      {M(EmailFunctionInfo),
       {F(Box(Information, YesNo, AnswerNo, 0, "PLENZO - Send file through Internet - Vuv"),
          "C A U T I O N\n"
          "The e-mail function opens your desktop's own mail program with the message ready to send.\n"
          "Plenzo project files, or PDF files when a PDF writer is installed, can be sent.\n"
          "{?mailintropending|You are able to use the e-mail function at anytime. \n}"
          "Do you want to continue?")}},
      {M(OfferDesignerReferences),
       {F(Box(Information, YesNo, AnswerNo, 0, "PLENZO - Designer references - Vuv"),
          "Your message can be signed automatically when the designer references\n"
          "of the print setup are filled in and saved.\n"
          "Would you like to open the print setup?")}},
      {M(NoMailSystem),
       {F(OkCritical, "Error.\nNo connection to your mail system was found.\nPlease, check your system.")}},
      {M(UnsupportedSystemFile),
       {F(OkCritical,
          "WARNING\n"
          "The file you are about to open is using a system no longer supported by Plenzo.\n"
          "It is however possible to step through the program to the end using the forward arrow buttons.\n"
          " on each screen. Please do not use the 'Navigation Menu' until you have completed the full design.\n"
          "Be aware that design parameter boxes may need to ne corrected.")}},
      {M(CheckExistingSizesAfterLayoutChange),
       {F(OkInformation,
          "CAUTION\n"
          "If you modify anything in the layout, please ensure that the\n"
          "size parameters in the Existing plant\n"
          "Description screen are still appropriate.")}},
      {M(IncreaseDosageOptimizeAcid),
       {F(OkInformation,
          "N O T I C E \n"
          "The chemical dosage you have entered should be increased.\n"
          "Please tick the 'Optimize acid consumption' box to optimize the performance of the process.")}},
      {M(DataFolderInUse),
       {F(OkExclamation,
          "The Plenzo data folder\n"
          "{Arg}\n"
          "is in use by another copy of Plenzo that is still running.\n"
          "Please go on working in that copy, or exit it and start Plenzo again.\n"
          "This copy ends now and changes nothing in the folder.")}},
      {M(ReferenceCounterRebuilt),
       {F(OkExclamation,
          "The project reference counter PLZNum.pro could not be read.\n"
          "It goes on from the highest reference of the saved projects:\n"
          "this project gets the reference {Arg}.")}},
      {M(SaveResultsFirst),
       {F(Box(Exclamation, MsgButtons::YesNoCancel, AnswerYes),
          "The results shown have not been saved.\n"
          "Do you want to save them first?")}},
      {M(NitrateCapacityNotAboveZero),
       {F(OkExclamation,
          "The nitrate capacity of the resin {Arg} is 0 or below on this feed water:\n"
          "its chloride, sulphate and alkalinity are too high beside its nitrate.\n"
          "Please choose another resin in the resin window, or check the feed water analysis.")}},
      {M(WbaCapacityNotAboveZero),
       {F(OkExclamation,
          "The operating capacity of the WBA resin {Arg} is 0 or below on this water:\n"
          "the carbon dioxide reaching it is too low beside the strong anions at this specific flow.\n"
          "Please choose another WBA resin or layout, or place the degasifier after the WBA.")}},
      {M(RegenerationWaterRunsAway),
       {F(OkExclamation,
          "The regeneration takes more water than the line treats between two regenerations:\n"
          "every larger design needs still more water, and no design is reached.\n"
          "Please choose hydrochloric acid in the regeneration window,\n"
          "or check the salts of the feed water analysis.")}},
      {M(PlatingNoWeakAnions),
       {F(OkExclamation,
          "The rinse water holds no weak anions: the SBA behind the WBA has no load\n"
          "to be sized on, and no design is reached.\n"
          "Please add the species or ions that bring the weak anions (cyanide, carbonate, silica)\n"
          "in the electro-plating window, or type the weak-anion load there.")}},
      {M(AnionPairNoDesign),
       {F(OkExclamation,
          "The WBA + SBA pair finds no optimum on this water, also after {Arg} new starts\n"
          "with hot caustic and other design parameters: its caustic rises above 500 % of the\n"
          "stoichiometric amount, and no design is reached.\n"
          "Please choose another anion layout or other anion resins, or check the silica asked for\n"
          "in the treated-water window and the feed water analysis.")}},
      {M(ReadyBedNoSeparateVessels),
       {F(OkExclamation,
          "The ready-to-use resin {Arg} is delivered as one mixed bed: it has no pressure drop\n"
          "of its cation and anion resins in separate SAC and SBA vessels, so the [SAC] - [SBA]\n"
          "polishing stage cannot be sized with it, and no design is reached.\n"
          "Please choose the polishing stage [MB] in the layout window, or CUSTOM MIXTURE\n"
          "(resins delivered as separate components) in the polishing stage window.")}},
      {M(ResinBeyondProjectFile),
       {F(OkExclamation,
          "The design needs {Arg} of SAC resin in one vessel: no vessel holds so much,\n"
          "and a project file cannot keep it.\n"
          "Please shorten the time between two regenerations or lower the net flow rate per line\n"
          "in the plant window, or spread the flow over more lines.")}},
      {M(ResinTooLittleForBed),
       {F(OkExclamation,
          "The design needs only {Arg} of resin in one vessel: too little for a bed,\n"
          "and no vessel is designed.\n"
          "Please raise the net flow rate per line or the time between two regenerations\n"
          "in the plant window.")}},
      {M(DealkCapacityNotAboveZero),
       {F(OkExclamation,
          "The operating capacity of the dealkalisation resin {Arg} is 0 or below at the NaCl dosage\n"
          "asked: with NaOH added to the brine, the chloride of this feed water is too high for it,\n"
          "and no volume of the resin takes up the alkalinity.\n"
          "Please lower the NaCl regeneration dosage or leave out the NaOH added to the brine\n"
          "in the design-parameter dialog, or check the feed water analysis.")}},
  };
}

#undef M

}  // namespace

// The one way to the table from outside, as everything above has internal linkage. FindMessage
// goes through it and hands out pointers to its entries; they stay valid because the vector is
// const and is not rebuilt.
const std::vector<MessageEntry>& MessageCatalogue() {
  // Built on the first call and kept until the program ends. A static inside the function also
  // works when a message is needed while other globals are still being initialised, where a table
  // at namespace scope might not exist yet. The language makes the first call run once even when
  // several threads arrive together, and later calls cost no more than a check.
  static const std::vector<MessageEntry> catalogue = BuildCatalogue();
  // Returned by reference, so callers share this one table. Taking it into a plain auto variable
  // instead of const auto& would copy the rows with their forms, and pointers into that copy would
  // end with it.
  return catalogue;
}

}  // namespace plz::core
