/*
 * Takes the feed condensate analysis and the condenser in-leakage, and builds up the load of the
 * pH control chemicals in a panel laid over the analysis. The boxes and captions hold the data as
 * text: leaving a box runs Text1_LostFocus, which derives the second temperature, the TDS and,
 * through Totals, the total ions. In the panel a concentration becomes a cation and an anion
 * figure, CmdAdd_Click adds these to running sums, and CmdOk_Click hands the cation sum to the
 * analysis as Text1(5). CmdContinue_Click checks the entries against the pH before going on, and
 * GatherInputs carries the figures into the design state. Snapshots and the input book's record go
 * by the same box indices.
 */
#include "input/Frm_CondAnaL.h"

#include <algorithm>
#include <cmath>

#include "core/Checked.h"
#include "core/Codes.h"
#include "core/FileError.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/Rounding.h"
#include "core/StoreRecords.h"
#include "core/Text.h"
#include "input/FormHelpers.h"
#include "shell/FormNames.h"
#include "ui/TabOrder.h"
#include "ui/Ui.h"

namespace plz::input {
namespace {

constexpr int kBox = 315;

}  // namespace

Frm_CondAnaL::Frm_CondAnaL(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                           core::InputSections& inputs, core::InputBook& entries, shell::MessageRoutine& messages,
                           shell::MessageInputs& messageInputs, shell::WindowServices& services)
    : Form(ui, shell::form::Frm_CondAnaL),
      state_(state),
      stores_(stores),
      inputs_(inputs),
      entries_(entries),
      messages_(messages),
      messageInputs_(messageInputs),
      services_(services) {
  Design();
  // Runs between the two layout steps, so it sees the positions given by Design but not yet those
  // of the panel.
  ui::PutTabOrderInReadingOrder(*this);
  DesignPanel();
  Wire();
  // Handed over as functions, so that a message takes the captions and the expected concentration
  // as they stand when it asks for them.
  messageInputs_.SetValue("ConcentrationItem", [this] { return core::TrimText(Label1(7).Caption()); });
  messageInputs_.SetValue("Concentration", [this] { return ExpectedLoadText(); });
  messageInputs_.SetValue("ConcentrationUnit", [this] { return ExpectedLoadUnit(); });
  messageInputs_.SetCondition("concentrationpositive", [this] { return Num(LblConc.Caption()) > 0; });
  // Comes last, when the controls are laid out and their handlers attached.
  entries_.Condensate.Paint(*this);
}

// Counterpart of the Paint in the constructor: the input book is told before the window goes.
Frm_CondAnaL::~Frm_CondAnaL() { entries_.Condensate.Unpaint(*this); }

void Frm_CondAnaL::Design() {
  SetCaption("Feed Condensate analysis");
  SetBorderStyle(1);
  SetClientSize(9000, 7000);
  PicPlenzo.Move(120, 120, 1160, 600);  // the whole logo
  PicPlenzo.SetBorderStyle(0);
  Label4.SetCaption("Please, first complete the pH and temperatures cells ");
  Label4.Move(1300, 120, 5600, 285);
  Label4.SetFontBold(true);
  PicBulb.Move(7900, 80, 500, 500);
  PicBulb.SetBorderStyle(0);
  PicBulb.SetToolTipText("Default values (Alt+X)");
  CmdBulb.SetCaption("&X");
  CmdBulb.Move(8480, 120, 400, 350);

  Label5.SetCaption("pH ");
  Label5.Move(1300, 560, 500, 285);
  Text1(0).Move(1850, 520, 800, kBox);
  Label1(0).SetCaption("Temperature  °C");
  Label1(0).Move(2850, 560, 1450, 285);
  Text1(1).Move(4350, 520, 700, kBox);
  Label2(0).SetCaption("°F");
  Label2(0).Move(5150, 560, 300, 285);
  Text1(2).Move(5500, 520, 700, kBox);

  Frame1.Move(120, 960, 8760, 600);
  CmdAmin.SetContainer(&Frame1);
  CmdAmin.SetCaption("p&H control chemicals");
  CmdAmin.Move(120, 180, 2400, 330);
  Label1(7).SetContainer(&Frame1);
  Label1(7).SetCaption("Ammonia");
  Label1(7).Move(2700, 230, 2500, 285);
  // Lies exactly over Text1(5), which is hidden below. The box holds the chemicals' load for
  // calculations and records, the label only shows it, so each place that changes the box has to
  // refresh the label.
  LblAmine.SetContainer(&Frame1);
  LblAmine.Move(5300, 200, 1200, kBox);
  LblAmine.SetBorderStyle(1);
  LblAmine.SetAlignment(1);
  LblAmine.SetBackColor(ui::Rgb(255, 255, 255));
  Label2(7).SetContainer(&Frame1);
  Label2(7).SetCaption("meq/l");
  Label2(7).Move(6600, 230, 1800, 285);
  Text1(5).SetContainer(&Frame1);
  Text1(5).Move(5300, 200, 1200, kBox);
  Text1(5).SetVisible(false);

  FrCondAnal.Move(120, 1680, 8760, 2900);
  struct Row {
    int Box, Caption;
    const char* Text;
    int Unit;
    const char* UnitText;
    int Left, Top;
  };
  // Box, Caption and Unit are indices into Text1, Label1 and Label2; a Unit of -1 means the row
  // has no unit label of its own. Left selects the column: 0 starts at 120, anything else at 4500.
  // The box numbers do not follow the screen order, and snapshots and kCondensateAnalysis depend
  // on them, so moving a row must not renumber its box.
  const Row rows[] = {
      {10, 8, "Hydrazine as N2H4", 8, "mg/l", 0, 300}, {6, 4, "Silica as SiO2", 3, "mg/l", 0, 700},
      {9, 6, "Crud load as Fe", 6, "mg/l", 0, 1100},   {11, 3, "Total Cations", -1, "", 0, 1700},
      {12, 5, "Total Anions", -1, "", 0, 2150},        {3, 1, "Conductivity ", 1, "µS/cm", 1, 300},
      {4, 2, "TDS as NaCl *", 2, "mg/l", 1, 700},      {7, 12, "Cations *", 4, "meq/l", 1, 1100},
      {8, 13, "Anions *", 10, "meq/l", 1, 1500},
  };
  for (const Row& r : rows) {
    const int captionLeft = r.Left == 0 ? 120 : 4500;
    Text1(r.Box).SetContainer(&FrCondAnal);
    Text1(r.Box).Move(captionLeft + 2000, r.Top, 900, kBox);
    Label1(r.Caption).SetContainer(&FrCondAnal);
    Label1(r.Caption).SetCaption(r.Text);
    Label1(r.Caption).Move(captionLeft, r.Top + 40, 1950, 285);
    if (r.Unit >= 0) {
      Label2(r.Unit).SetContainer(&FrCondAnal);
      Label2(r.Unit).SetCaption(r.UnitText);
      Label2(r.Unit).Move(captionLeft + 2950, r.Top + 40, r.Left == 0 ? 1020 : 1250, 285);  // clear of "Or"
    }
  }
  // One unit label serves both totals and therefore sits between their rows.
  Label2(5).SetContainer(&FrCondAnal);
  Label2(5).SetCaption("meq/l");
  Label2(5).Move(3070, 1930, 1250, 285);
  // Marks conductivity, TDS and the pair of ion boxes as alternatives; Text1_LostFocus disables
  // the ones not in use.
  for (int k = 0; k < 2; ++k) {
    Label13(k).SetContainer(&FrCondAnal);
    Label13(k).SetCaption("Or");
    Label13(k).Move(4150, k == 0 ? 740 : 1140, 300, 285);
  }
  Label6.SetContainer(&FrCondAnal);
  Label6.SetCaption("* excluding pH control chemicals and Silica");
  Label6.Move(4500, 2150, 4100, 285);

  Frame2.SetCaption("Condenser in-leakage situation");
  Frame2.Move(120, 4700, 8760, 1500);
  // The loop below does not read the unit columns of these rows; the only unit label is placed
  // after it.
  const Row leak[] = {
      {13, 9, "Cooling water TDS as mg/l NaCl", -1, "", 0, 300},
      {14, 10, "Maximum leakage flow  m3/h", -1, "", 0, 700},
      {15, 14, "Or, average in-leakage TDS", 9, "meq/l", 0, 1100},
  };
  for (const Row& r : leak) {
    Text1(r.Box).SetContainer(&Frame2);
    Text1(r.Box).Move(3700, r.Top, 900, kBox);
    Label1(r.Caption).SetContainer(&Frame2);
    Label1(r.Caption).SetCaption(r.Text);
    Label1(r.Caption).Move(120, r.Top + 40, 3500, 285);
  }
  Label2(9).SetContainer(&Frame2);
  Label2(9).SetCaption("meq/l");
  Label2(9).Move(4650, 1140, 1500, 285);
  Label1(11).SetVisible(false);
  for (int i = 0; i <= 15; ++i) Text1(i).SetAlignment(1);

  CmdReadMe.SetCaption("Read &me");
  CmdReadMe.Move(120, 6400, 1400, 450);
  CmdClear.SetCaption("Clea&r All ");
  CmdClear.Move(1700, 6400, 1400, 450);
  CmdBack.SetCaption("&Back");
  CmdBack.Move(5700, 6400, 1500, 450);
  CmdContinue.SetCaption("&Continue");
  CmdContinue.Move(7380, 6400, 1500, 450);
  // Never shown: it carries the expected concentration as text for ExpectedLoadText and for the
  // message condition.
  LblConc.SetCaption("Conc");
  LblConc.SetVisible(false);
}

void Frm_CondAnaL::DesignPanel() {
  Frame3.SetCaption("Neutralizing Amines && Chemicals");
  // Same place as the chemical row and the frames below it, hence hidden until ShowPanel swaps
  // them.
  Frame3.Move(120, 960, 8760, 5300);
  Frame3.SetVisible(false);
  auto in = [this](ui::Control& c, int left, int top, int width, int height) {
    c.SetContainer(&Frame3);
    c.Move(left, top, width, height);
  };
  in(Label11, 120, 260, 8500, 450);
  Label11.SetWordWrap(true);
  Label11.SetCaption(
      "Select the chemical, enter the concentration into the yellow box, click \"Add to load\". Repeat if "
      "several chemicals are used.");
  // In US units Form_Load replaces captions that read exactly "mg/l" or "meq/l". A caption with
  // other wording, such as the first one here, needs its own line there.
  const char* headers[] = {"mg/l to 1 meq/l", "Cations", "Anions", "mg/l", "Concentration", "mg/l", "meq/l", "meq/l"};
  const int headerBoxes[][3] = {{4400, 715, 2200}, {4400, 1000, 1050}, {5500, 1000, 1050}, {6700, 1000, 1100},
                                {120, 3640, 1500}, {2750, 3640, 700},  {6700, 3640, 1500}, {6700, 4090, 1500}};
  for (int k = 0; k <= 7; ++k) {
    in(Label3(k), headerBoxes[k][0], headerBoxes[k][1], headerBoxes[k][2], 285);
    Label3(k).SetCaption(headers[k]);
  }
  Label3(1).SetForeColor(kRed);
  Label3(2).SetForeColor(kBlue);
  const int lists[][2] = {{120, 2700}, {2850, 1500}, {4400, 1050}, {5500, 1050}, {6700, 1100}};
  // Five lists side by side form one table: name, formula, cation weight, anion weight and the
  // mg/l loaded. A chemical is the same row in each of them.
  for (int k = 0; k <= 4; ++k) in(List1(k), lists[k][0], 1300, lists[k][1], 2200);
  in(TxtConc, 1700, 3600, 1000, kBox);
  TxtConc.SetBackColor(kYellow);
  TxtConc.SetAlignment(1);
  const int figures[][2] = {{4400, 3600}, {5500, 3600}, {4400, 4050}, {5500, 4050}};
  // Labels 0 and 1 show the cation and anion figure of the concentration being typed, 2 and 3 the
  // sums of what was added. Even indices are cations, odd ones anions.
  for (int k = 0; k <= 3; ++k) {
    in(Label9(k), figures[k][0], figures[k][1], 1050, kBox);
    Label9(k).SetBorderStyle(1);
    Label9(k).SetAlignment(1);
    Label9(k).SetForeColor(k % 2 == 0 ? kRed : kBlue);
  }
  in(CmdRemove, 120, 4050, 1450, 400);
  CmdRemove.SetCaption("Clear loa&d");
  in(CmdAdd, 1700, 4050, 1600, 400);
  CmdAdd.SetCaption("&Add to load");
  in(CmdCancel, 5600, 4700, 1400, 420);
  CmdCancel.SetCaption("Cance&l ");
  in(CmdOk, 7150, 4700, 1400, 420);
  CmdOk.SetCaption("&Ok");
  in(Image2, 120, 4650, 480, 480);
  Image2.SetToolTipText("Display pH and conductivity vs. concentration");
}

void Frm_CondAnaL::Wire() {
  On().Load = [this] { Form_Load(); };
  On().Activate = [this] { Form_Activate(); };
  // The window is only hidden while the program runs, so its boxes keep their entries; unloading
  // goes through once ProgramUnload is set.
  On().Unload = [this](bool& cancel) {
    if (!core::IsSet(state_.RunState.ProgramUnload)) cancel = true;
  };
  Text1.On().GotFocus = [this](int i) {
    Text1(i).SetSelStart(0);
    Text1(i).SetSelLength(static_cast<int>(Text1(i).Text().size()));
  };
  Text1.On().Click = [this](int i) {
    FocusSelected(Text1(i));
    // Clicking one temperature empties the other, because the conversion runs only when exactly
    // one of the two is filled.
    if (i == 1) Text1(2).SetText("");
    if (i == 2) Text1(1).SetText("");
  };
  Text1.On().Change = [this](int i) { Text1_Change(i); };
  Text1.On().LostFocus = [this](int i) { Text1_LostFocus(i); };
  PicBulb.On().Click = [this](int) { DefaultFill(); };
  CmdBulb.On().Click = [this](int) { DefaultFill(); };
  CmdClear.On().Click = [this](int) { ClearAll(); };
  CmdContinue.On().Click = [this](int) { CmdContinue_Click(); };
  CmdBack.On().Click = [this](int) {
    Hide();
    services_.Road().ShowBack(shell::form::Frm_CondAnaL);
  };
  CmdReadMe.On().Click = [this](int) { OpenHelp(471); };
  Image2.On().Click = [this](int) { OpenHelp(607); };
  PicPlenzo.On().Click = [this](int) { services_.ShowAbout(); };
  CmdAmin.On().Click = [this](int) { OpenPanel(); };
  LblAmine.On().Click = [this](int) { OpenPanel(); };
  // Closes the panel without copying the sum to Text1(5). Loads already added stay in the list and
  // in Label9.
  CmdCancel.On().Click = [this](int) {
    ShowPanel(false);
    PicBulb.SetVisible(true);
    CmdBulb.SetVisible(true);
  };
  List1.On().Click = [this](int) { List1_Click(); };
  TxtConc.On().Change = [this](int) { TxtConc_Change(); };
  TxtConc.On().Click = [this](int) { FocusSelected(TxtConc); };
  TxtConc.On().GotFocus = [this](int) {
    TxtConc.SetSelStart(0);
    TxtConc.SetSelLength(static_cast<int>(TxtConc.Text().size()));
  };
  CmdAdd.On().Click = [this](int) { CmdAdd_Click(); };
  CmdRemove.On().Click = [this](int) { CmdRemove_Click(); };
  CmdOk.On().Click = [this](int) { CmdOk_Click(); };
}

void Frm_CondAnaL::Say(int message) {
  messages_.TheMessage().Number = message;
  messages_.ShowMessage();
}

void Frm_CondAnaL::FocusSelected(ui::TextBox& box) {
  box.SetFocus();
  box.SetSelStart(0);
  box.SetSelLength(static_cast<int>(box.Text().size()));
}

void Frm_CondAnaL::OpenHelp(int topic) { services_.OpenHelpIfEnabled(topic); }

std::string Frm_CondAnaL::Magnitude(double value) const {
  return core::Format(value, core::ChooseFormatByMagnitude(value), Seps());
}

bool Frm_CondAnaL::Acceptable(const std::string& text, bool typing) const {
  // A lone decimal separator is let through because it is the first key of a figure such as .5.
  // While typing, the wider IsNumeric test applies; a finished entry has to be a plain number.
  if (text.empty() || text == std::string(1, state_.RunState.DecimalSeparator)) return true;
  return (typing ? core::IsNumeric(text, Seps()) : core::IsPlainNumber(text, Seps())) &&
         core::FindWrongDecimalSeparator(text, state_.RunState.DecimalSeparator) == 0;
}

// ---- Loading and activation ----

void Frm_CondAnaL::Form_Load() {
  // The running sums start at zero together with the "0" loads that ReadAmineList gives each row.
  CationLoadSum = AnionLoadSum = 0;
  ExpectedChemicalConc = 0;
  // Each step runs by itself, so a picture that cannot be loaded does not keep the chemical list
  // from being filled.
  core::StepGuard steps(Skips());
  steps.Run([&] { services_.CenterOnMainForm(*this); });
  steps.Run([&] { PicPlenzo.SetPicture((state_.RunState.StartFolder / "plenzoZovova.bmp").string()); });
  steps.Run([&] { PicBulb.SetPicture((state_.RunState.StartFolder / "bulb.bmp").string()); });
  steps.Run([&] { Image2.SetPicture((state_.RunState.StartFolder / "curves.bmp").string()); });
  if (!core::IsSet(state_.UnitSystem.Metric)) {
    steps.Run([&] {
      auto swap = [](ui::Label& l) {
        // Compares whole captions, so empty ones and units such as µS/cm pass through unchanged.
        if (l.Caption() == "mg/l") l.SetCaption("ppm");
        if (l.Caption() == "meq/l") l.SetCaption("ppm as CaCO3");
      };
      for (int i = 0; i <= 10; ++i) swap(Label2(i));
      for (int i = 0; i <= 7; ++i) swap(Label3(i));
      Label1(9).SetCaption("Cooling water TDS as ppm NaCl");
      Label1(10).SetCaption("Maximum leakage flow gpm");
      Label3(0).SetCaption("ppm to 50 ppm as CaCO3");
    });
  }
  steps.Run([&] { ReadAmineList(); });
  steps.Run([&] {
    // Gives the panel a current row; TxtConc_Change does nothing without one.
    if (List1(0).ListCount() > 0) List1(0).SetListIndex(0);
  });
}

void Frm_CondAnaL::Form_Activate() {
  state_.RunState.ActiveForm = Name();
  core::SkipOnFailure(Skips(), [&] { services_.SetNavigation(core::nav::FeedWater, true); });
  // Text1_LostFocus takes any text in this box as a conductivity and would go on to the logarithm
  // of zero.
  if (Box(3) == 0) Text1(3).SetText("");
}

// ---- The analysis side ----

void Frm_CondAnaL::Text1_Change(int index) {
  // A nonzero average wins over TDS and leak flow: while it stands, a figure typed into box 13 or
  // 14 is cleared at once. To go back to those two, the average has to be emptied first.
  if (Box(15) != 0) {
    Text1(14).SetText("");
    Text1(13).SetText("");
  } else if ((Box(13) != 0 || Box(14) != 0) && index != 15) {
    // The average in-leakage is judged when its box is left: "0", "0." and "0.00" are the first
    // keys of a figure below one.
    Text1(15).SetText("");
  }
}

void Frm_CondAnaL::Text1_LostFocus(int index) {
  ui::TextBox& left = Text1(index);
  if (!Acceptable(left.Text())) {
    Say(core::Msg::InvalidNumber);
    left.SetText("");
    FocusSelected(left);
    return;
  }
  // GatherInputs takes any text in box 15 as an average, so a zero left there would displace the
  // TDS and the leak flow.
  if (index == 15 && Box(15) == 0 && (Box(13) != 0 || Box(14) != 0)) left.SetText("");
  core::StepGuard steps(Skips());
  steps.Run([&] {
    // Conductivity or TDS closes the ion boxes; ions without either close conductivity and TDS.
    // With none of them filled the four boxes are open.
    const bool conductivity = Box(3) != 0 || Box(4) != 0;
    const bool ions = Box(7) != 0 || Box(8) != 0;
    Text1(7).SetEnabled(!conductivity);
    Text1(8).SetEnabled(!conductivity);
    Text1(3).SetEnabled(conductivity || !ions);
    Text1(4).SetEnabled(conductivity || !ions);
  });
  steps.Run([&] {
    // The pH decides when there is one. Without it a positive chemical load is enough for the acid
    // wording, and no load gives the plain one.
    if (!Text1(0).Text().empty()) {
      Label1(1).SetCaption(Box(0) > 8.4 ? "Acid conductivity" : "Conductivity");
    } else if (Text1(5).Text().empty() || Box(5) == 0) {
      Label1(1).SetCaption("Conductivity");
    } else if (Box(5) > 0) {
      Label1(1).SetCaption("Acid conductivity");
    }
  });
  steps.Run([&] {
    const bool celsius = !Text1(1).Text().empty();
    const bool fahrenheit = !Text1(2).Text().empty();
    if (celsius && !fahrenheit) {
      // 25 °C gives 77 °F; the other way, 100 °F gives 37.8, shown as 38. The result fills the
      // second box, so a later pass finds both filled and converts nothing.
      Text1(2).SetText(core::Format(Box(1) * 1.8 + 32, "##0", Seps()));
    } else if (fahrenheit && !celsius) {
      Text1(1).SetText(core::Format(5.0 / 9 * (Box(2) - 32), "##0", Seps()));
    }
  });
  // Without a pH and a chemical load nothing below runs, so the totals keep their last figures.
  if (Text1(0).Text().empty() && Text1(5).Text().empty()) return;
  const double ph = Box(0);
  if (!Text1(3).Text().empty()) {
    steps.Run([&] {
      // The conductivity overwrites the TDS box. For a conductivity of 1, pH 7 gives exp(-0.7263),
      // about 0.48, and pH 9 gives exp(-2.3974) / 36.5 * 58.5, about 0.15. Below pH 4.5, or with
      // an empty pH box, neither formula applies and the TDS stays as entered.
      const double k = Box(3);
      if (ph >= 8) {
        Text1(4).SetText(
            core::DoubleText(core::CheckedExp(0.9949 * core::CheckedLog(k) - 2.3974) / 36.5 * 58.5, Seps()));
      } else if (ph >= 4.5) {
        Text1(4).SetText(core::DoubleText(core::CheckedExp(0.9794 * core::CheckedLog(k) - 0.7263), Seps()));
      }
    });
  }
  steps.Run([&] { Text1(4).SetText(Magnitude(Box(4))); });
  steps.Run([&] { Totals(); });
}

void Frm_CondAnaL::Totals() {
  // Factor() turns meq/l into the unit shown.
  const double f = Factor();
  const bool noTds = Text1(4).Text().empty();
  // Directly entered ions count only when the TDS box is empty, as they are the alternative to it.
  // They are already in the shown unit, unlike the mg/l figures, which are divided by their
  // weights and multiplied by f. With a factor of 1, a TDS of 5.85 and 0.032 of hydrazine give 0.1
  // + 0.001 = 0.101 meq/l.
  double cations = (noTds ? Box(7) : 0.0) + f * (Box(4) / 58.5 + Box(10) / 32);
  // The sum from the panel was multiplied by the factor in TxtConc_Change, so it is added as it
  // stands.
  if (Num(Label9(2).Caption()) != 0) cations += Num(Label9(2).Caption());
  Text1(11).SetText(Magnitude(cations));
  LblAmine.SetCaption(Text1(5).Text());
  // Same pattern as the cations, with silica in place of hydrazine.
  double anions = (noTds ? Box(8) : 0.0) + f * (Box(4) / 58.5 + Box(6) / 60);
  if (Num(Label9(3).Caption()) != 0) anions += Num(Label9(3).Caption());
  Text1(12).SetText(Magnitude(anions));
}

void Frm_CondAnaL::CalcExpectedChemicalConc() {
  const double ph = Box(0);
  const std::string& chemical = Label1(7).Caption();
  core::StepGuard steps(Skips());
  steps.Run([&] {
    // The curves start above pH 8.3; up to there no chemical is expected.
    if (ph <= 8.3) {
      ExpectedChemicalConc = 0;
    } else if (chemical == "Ammonia") {
      // At pH 9 this gives exp(70.771 - 72.020), about 0.29 mg/l. A chemical other than the two
      // named leaves the previous value in place, and CmdContinue_Click compares only these two.
      ExpectedChemicalConc = core::CheckedExp(32.2093 * core::CheckedLog(ph) - 72.0203);
    } else if (chemical == "Morpholine") {
      // The fourth-degree curve takes over above 9.016, where both give about 4 mg/l. Its terms
      // run into the millions and nearly cancel, so shortening a coefficient would spoil the
      // result.
      ExpectedChemicalConc = ph <= 9.016 ? core::CheckedExp(32.9135 * core::CheckedLog(ph) - 70.9906)
                                         : 108.976995 * std::pow(ph, 4) - 3890.44 * std::pow(ph, 3) +
                                               52112.35 * ph * ph - 310406.4 * ph + 693694;
    }
  });
  LblConc.SetCaption(ExpectedChemicalConc == 0 ? "0" : Magnitude(ExpectedChemicalConc));
}

// The expected concentration as the chemical's box shows its load: meq/l or ppm as CaCO3 through the
// chemical's cation weight; the mg/l of LblConc where the chemical has none.
double Frm_CondAnaL::ExpectedLoadWeight() const {
  // LoadRow can return -1 when nothing is selected; a weight of 0 then means that no conversion is
  // possible.
  const int row = LoadRow();
  return row >= 0 && row < List1(2).ListCount() ? Num(List1(2).List(row)) : 0.0;
}

std::string Frm_CondAnaL::ExpectedLoadText() const {
  const double weight = ExpectedLoadWeight();
  // Falls back to the mg/l text on the same weight test that ExpectedLoadUnit uses for the unit.
  // Change both together, or figure and unit no longer match.
  if (!(weight > 0) || ExpectedChemicalConc == 0) return LblConc.Caption();
  // With a factor of 1 and a weight of 17, 1.7 mg/l becomes 0.1 meq/l.
  return Magnitude(Factor() * ExpectedChemicalConc / weight);
}

std::string Frm_CondAnaL::ExpectedLoadUnit() const {
  if (ExpectedLoadWeight() > 0) return core::TrimText(Label2(7).Caption());
  return core::IsSet(state_.UnitSystem.Metric) ? "mg/l" : "ppm";
}

void Frm_CondAnaL::DefaultFill() {
  core::StepGuard steps(Skips());
  const core::NumberSeparators seps = Seps();
  // Boxes 0 to 6 take consecutive default values counted from CondPh, so the order of the boxes
  // and of those defaults is tied together.
  for (int i = 0; i <= 6; ++i) {
    steps.Run([&] {
      Text1(i).SetText(
          core::DoubleText(stores_.ReadDefaultValue(static_cast<std::int16_t>(core::Defaults::CondPh + i)), seps));
    });
    // Box 5 holds a load, not a concentration, so the value the loop has just put there is
    // replaced by the ammonia default divided by 17. Label9(2) gets the same text because Totals
    // adds the chemicals from that label.
    if (i == 5) {
      steps.Run([&] {
        const double load = Factor() * stores_.ReadDefaultValue(core::Defaults::CondAmmonia) / 17;
        Text1(5).SetText(Magnitude(load));
        Label9(2).SetCaption(Text1(5).Text());
      });
    }
  }
  steps.Run([&] { Text1(9).SetText(core::DoubleText(stores_.ReadDefaultValue(core::Defaults::CondIron), seps)); });
  steps.Run(
      [&] { Text1(10).SetText(core::DoubleText(stores_.ReadDefaultValue(core::Defaults::CondHydrazine), seps)); });
  steps.Run([&] { Text1(13).SetText(core::DoubleText(stores_.ReadDefaultValue(core::Defaults::LeakTds), seps)); });
  steps.Run([&] { Text1(14).SetText(core::DoubleText(stores_.ReadDefaultValue(core::Defaults::LeakFlow), seps)); });
  // The load of the first chemical is the ammonia the typical pH calls for.
  steps.Run([&] {
    if (List1(4).ListCount() > 0) {
      List1(4).SetList(0, core::Format(stores_.ReadDefaultValue(core::Defaults::CondAmmonia), "#0.00", seps));
    }
  });
  LblAmine.SetCaption(Text1(5).Text());
  // The button stays off while the defaults stand; ClearAll turns it on again.
  CmdAmin.SetEnabled(false);
  // Focus goes to box 11 and straight on to the pH box, so that leaving box 11 runs
  // Text1_LostFocus, which works out the totals from the new entries.
  steps.Run([&] { FocusSelected(Text1(11)); });
  steps.Run([&] { Text1(0).SetFocus(); });
}

void Frm_CondAnaL::ClearAll() {
  // OpenPanel hides these two and CmdOk_Click leaves them hidden, so clearing is what brings them
  // back after a load was accepted.
  PicBulb.SetVisible(true);
  CmdBulb.SetVisible(true);
  for (int i = 0; i <= 15; ++i) Text1(i).SetText("");
  for (int i = 0; i <= 3; ++i) Label9(i).SetCaption("");
  // The rows stay, since they are the chemicals themselves; only their loads go back to zero, in
  // line with the sums reset below.
  for (int r = 0; r < List1(4).ListCount(); ++r) List1(4).SetList(r, "0");
  TxtConc.SetText("");
  Text1(11).SetText("");
  LblAmine.SetCaption("");
  Text1(12).SetText("");
  CationLoadSum = AnionLoadSum = 0;
  CmdAmin.SetEnabled(true);
  core::SkipOnFailure(Skips(), [&] { Text1(0).SetFocus(); });
}

void Frm_CondAnaL::CmdContinue_Click() {
  core::SkipOnFailure(Skips(), [&] {
    // Repeats the conversion of Text1_LostFocus so that the limit below also holds for a
    // temperature given in °F: 150 °F becomes 66 °C and is refused.
    const bool celsius = !Text1(1).Text().empty();
    const bool fahrenheit = !Text1(2).Text().empty();
    if (celsius && !fahrenheit) {
      Text1(2).SetText(core::Format(Box(1) * 1.8 + 32, "##0", Seps()));
    } else if (fahrenheit && !celsius) {
      Text1(1).SetText(core::Format(5.0 / 9 * (Box(2) - 32), "##0", Seps()));
    }
  });
  if (Box(1) > 60) {
    Say(core::Msg::TemperatureOutOfRange);
    return;
  }
  for (int i = 0; i <= 15; ++i) {
    if (!Acceptable(Text1(i).Text())) {
      Say(core::Msg::InvalidNumber);
      core::SkipOnFailure(Skips(), [&] { FocusSelected(Text1(i)); });
      return;
    }
  }
  // Has to precede the messages below, which can quote the expected concentration and its unit.
  CalcExpectedChemicalConc();
  if (!(Box(6) > 0)) {
    Say(core::Msg::SilicaPhMissing);
    core::SkipOnFailure(Skips(), [&] { FocusSelected(Text1(6)); });
    return;
  }
  const std::string& chemical = Label1(7).Caption();
  // The comparison needs a curve, so it is made for these two names only; a mixture or another
  // chemical goes on unchecked.
  if (chemical == "Ammonia" || chemical == "Morpholine") {
    const int row = LoadRow();
    const double load = row >= 0 ? Num(List1(4).List(row)) : 0.0;
    const double expected = ExpectedChemicalConc;
    // The expected concentration may differ from the load by 15 percent either way: a load of 1.00
    // mg/l accepts 0.85 to 1.15. With a pH of 8.3 or less and no load, both sides are zero and no
    // message appears.
    if (expected > core::AsDecimal(1.15 * load) || expected < core::AsDecimal(0.85 * load)) {
      Say(core::Msg::ConcentrationPhMismatch);
      // Answer "7" leads back to the panel to correct the load; any other answer goes on with the
      // figures as they are.
      if (messages_.TheMessage().Answer == "7") {
        OpenPanel();
        return;
      }
    }
  }
  WriteAmineList();
  Hide();
  // The layout of a condensate plant is reached from the navigation only: on to the capacity.
  services_.Road().Show(shell::form::Frm_PlantParam);
}

// ---- The chemicals panel ----

void Frm_CondAnaL::OpenPanel() {
  // The default fill writes to boxes that the panel covers, so its picture and button go while the
  // panel is open.
  PicBulb.SetVisible(false);
  CmdBulb.SetVisible(false);
  ShowPanel(true);
}

// The panel lies over the chemical row and the two analysis frames: they go while it is shown, so
// that neither a click nor Tab reaches a box hidden under it.
void Frm_CondAnaL::ShowPanel(bool shown) {
  Frame3.SetVisible(shown);
  for (ui::Frame* under : {&Frame1, &FrCondAnal, &Frame2}) under->SetVisible(!shown);
}

int Frm_CondAnaL::LoadRow() const {
  // Exactly one loaded row is taken whatever the selection is. With none or several the row
  // selected in the name list counts, which may be -1, so callers check it.
  int found = -1;
  int count = 0;
  for (int r = 0; r < List1(4).ListCount(); ++r) {
    if (Num(List1(4).List(r)) != 0) {
      found = r;
      ++count;
    }
  }
  return count == 1 ? found : List1(0).ListIndex();
}

void Frm_CondAnaL::List1_Click() {
  Label9(0).SetCaption("");
  Label9(1).SetCaption("");
  TxtConc.SetText("");
  // The name list leads: a click in another column is set back to the row selected there, which
  // keeps the five lists on one chemical.
  const int row = List1(0).ListIndex();
  for (int k = 1; k <= 4; ++k) {
    if (row < List1(k).ListCount()) List1(k).SetListIndex(row);
  }
}

void Frm_CondAnaL::TxtConc_Change() {
  const std::string& text = TxtConc.Text();
  if (!Acceptable(text, true)) {
    Say(core::Msg::InvalidNumber);
    FocusSelected(TxtConc);
    return;
  }
  const int row = List1(0).ListIndex();
  if (row < 0) return;
  const double c = Num(text);
  const double f = Factor();
  // Side 0 reads the cation weight from List1(2), side 1 the anion weight from List1(3).
  for (int side = 0; side <= 1; ++side) {
    core::SkipOnFailure(Skips(), [&] {
      const double weight = Num(List1(2 + side).List(row));
      ui::Label& figure = Label9(side);
      // A weight of zero means the chemical has no load on that side; the division is skipped and
      // the figure is only reformatted. Otherwise 1.7 mg/l at a weight of 17 and a factor of 1
      // shows 0.1 meq/l.
      if (weight != 0) figure.SetCaption(core::DoubleText(f * c / weight, Seps()));
      figure.SetCaption(Magnitude(Num(figure.Caption())));
    });
  }
}

void Frm_CondAnaL::CmdAdd_Click() {
  // Nothing to add until a concentration has given at least one positive figure.
  if (!(Num(Label9(0).Caption()) > 0) && !(Num(Label9(1).Caption()) > 0)) return;
  const int row = List1(0).ListIndex();
  const double c = Num(TxtConc.Text());
  if (row >= 0 && c != 0) {
    // A chemical can be loaded once. Overwriting its row would leave the earlier amount in the
    // sums, so the loads have to be cleared first.
    if (Num(List1(4).List(row)) != 0) {
      Say(core::Msg::ClearLoadBeforeChange);
      TxtConc.SetText("");
      return;
    }
    List1(4).SetList(row, core::Format(c, "#0.00", Seps()));
  }
  // The sums take the figures as displayed, with the rounding of their format.
  CationLoadSum += Num(Label9(0).Caption());
  AnionLoadSum += Num(Label9(1).Caption());
  Label9(2).SetCaption(Magnitude(CationLoadSum));
  Label9(3).SetCaption(Magnitude(AnionLoadSum));
}

void Frm_CondAnaL::CmdRemove_Click() {
  // Clears the loads of every chemical, not just the selected one, because the sums cannot be
  // taken apart by row.
  CationLoadSum = AnionLoadSum = 0;
  Label9(2).SetCaption(Magnitude(CationLoadSum));
  Label9(3).SetCaption(Magnitude(AnionLoadSum));
  for (int r = 0; r < List1(4).ListCount(); ++r) List1(4).SetList(r, "");
  TxtConc.SetText("");
  // Also empties the load already handed to the analysis; without this CmdOk_Click would go on
  // refusing.
  Text1(5).SetText("");
}

void Frm_CondAnaL::CmdOk_Click() {
  // A load taken over earlier blocks a second one until CmdRemove_Click or ClearAll has emptied
  // box 5.
  if (Box(5) > 0) {
    Say(core::Msg::ClearLoadBeforeChange);
    return;
  }
  ShowPanel(false);
  int loaded = 0;
  for (int r = 0; r < List1(4).ListCount(); ++r) {
    if (Num(List1(4).List(r)) != 0) ++loaded;
  }
  // A load on the anion side takes the conductivity entry off the window, with its caption, unit
  // and "Or"; Ok without such a load shows them again.
  const bool anions = Num(Label9(3).Caption()) != 0;
  for (ui::Control* c : {static_cast<ui::Control*>(&Label1(1)), static_cast<ui::Control*>(&Label2(1)),
                         static_cast<ui::Control*>(&Label13(0)), static_cast<ui::Control*>(&Text1(3))}) {
    c->SetVisible(!anions);
  }
  if (loaded == 1) {
    // With a single load LoadRow returns that row even if another is selected. The name must reach
    // the label unchanged, since CalcExpectedChemicalConc compares it literally. With no load the
    // previous name stays.
    Label1(7).SetCaption(List1(0).List(LoadRow()));
  } else if (loaded > 1) {
    Label1(7).SetCaption("Mixture of chemicals");
  }
  Text1(5).SetText(Label9(2).Caption());
  // Called directly because Text1_LostFocus returns before its totals when both the pH and the
  // load are empty. Text1(5) has to be set first, as Totals copies it to the visible label.
  core::SkipOnFailure(Skips(), [&] { Totals(); });
  Text1_LostFocus(5);
}

// ---- The chemical list ----

void Frm_CondAnaL::ReadAmineList() {
  for (int k = 0; k <= 4; ++k) List1(k).Clear();
  // Keeps what the file really held, apart from the substitute list, so that WriteAmineList can
  // tell whether there is anything to write.
  fileAmines_ = core::ReadAmineListFile(state_.RunState.StartFolder);
  // Without a readable list the standard chemicals stand in; reading creates no file.
  const std::vector<core::AmineEntry> entries =
      fileAmines_ && !fileAmines_->empty() ? *fileAmines_ : core::StandardAmines();
  for (const core::AmineEntry& e : entries) {
    List1(0).AddItem(e.Name);
    List1(1).AddItem(e.Formula);
    List1(2).AddItem(core::DoubleText(e.CationEquivalentWeight, Seps()));
    List1(3).AddItem(core::DoubleText(e.AnionEquivalentWeight, Seps()));
  }
  while (List1(4).ListCount() < List1(0).ListCount()) List1(4).AddItem("0");
}

void Frm_CondAnaL::WriteAmineList() {
  std::vector<core::AmineEntry> entries;
  for (int r = 0; r < List1(0).ListCount(); ++r) {
    entries.push_back({List1(0).List(r), List1(1).List(r), Num(List1(2).List(r)), Num(List1(3).List(r))});
  }
  // An unchanged list is not written again. When no list could be read there is nothing to compare
  // with, so the standard chemicals are written here.
  if (fileAmines_ && *fileAmines_ == entries) return;
  // A list that cannot be written stays as it was; the window goes on.
  if (core::SkipOnFailure(Skips(), [&] { core::WriteAmineListFile(state_.RunState.StartFolder, entries); })) {
    // Updated only after a successful write, so a failed one is tried again at the next Continue.
    fileAmines_ = entries;
  }
}

// ---- Snapshot and design state ----

bool Frm_CondAnaL::SnapshotWanted() {
  return state_.RunState.ProcessCode == core::process::CondensatePolishing && Loaded();
}

void Frm_CondAnaL::WriteSnapshot(core::SnapshotWriter& out) {
  // The order of the lines is the format: two captions, sixteen boxes, the row count, that many
  // loads, four figures. RestoreSnapshot reads them by position, so any change has to be made in
  // both.
  out.Line(Label1(7).Caption());
  out.Line(Label2(7).Caption());
  for (int i = 0; i <= 15; ++i) out.Line(Text1(i).Text());
  out.Line(std::to_string(List1(4).ListCount()));
  for (int r = 0; r < List1(4).ListCount(); ++r) out.Line(List1(4).List(r));
  for (int i = 0; i <= 3; ++i) out.Line(Label9(i).Caption());
}

void Frm_CondAnaL::RestoreSnapshot(core::SnapshotReader& in) {
  if (state_.RunState.ProcessCode != core::process::CondensatePolishing) return;
  // Loading fills the chemical list, and the loads below need its rows.
  Load();
  core::StepGuard steps(Skips());
  auto line = [&](auto&& apply) {
    // The line is taken before the guarded step, so a value that cannot be applied still uses up
    // its own line and the following ones stay in place. A missing line leaves its control
    // unchanged.
    if (std::optional<std::string> text = in.Next()) steps.Run([&] { apply(*text); });
  };
  line([&](const std::string& t) { Label1(7).SetCaption(t); });
  line([&](const std::string& t) { Label2(7).SetCaption(t); });
  for (int i = 0; i <= 15; ++i) line([&](const std::string& t) { Text1(i).SetText(t); });
  int rows = 0;
  line([&](const std::string& t) { rows = static_cast<int>(Num(t)); });
  // Rows by position, as far as the list read from the file has them.
  for (int r = 0; r < rows && !in.AtEnd(); ++r) {
    line([&](const std::string& t) {
      // A snapshot with 12 loads read against a list of 10 still consumes the last two lines;
      // otherwise they would end up in the figures that follow.
      if (r < List1(4).ListCount()) List1(4).SetList(r, t);
    });
  }
  for (int i = 0; i <= 3; ++i) line([&](const std::string& t) { Label9(i).SetCaption(t); });
  LblAmine.SetCaption(Text1(5).Text());
}

core::CondensateInputs Frm_CondAnaL::Read() {
  Load();
  core::CondensateInputs c;
  for (int i = 0; i <= 15; ++i) c.*core::kCondensateAnalysis[i] = Text1(i).Text();
  c.ChemicalCations = Label9(2).Caption();
  c.ChemicalAnions = Label9(3).Caption();
  for (int r = 0; r < List1(4).ListCount(); ++r) c.Concentrations.push_back(List1(4).List(r));
  c.Chemical = Label1(7).Caption();
  c.ChemicalUnit = Label2(7).Caption();
  // True only if none of these labels and boxes is disabled; a conductivity that closes the ion
  // boxes makes it false.
  c.AllBoxesOpen = true;
  for (int k = 1; k <= 8; ++k) c.AllBoxesOpen = c.AllBoxesOpen && Label1(k).Enabled();
  for (int k = 3; k <= 10; ++k) c.AllBoxesOpen = c.AllBoxesOpen && Text1(k).Enabled();
  return c;
}

// Each box in a step of its own, as a project file sets them; the rows of the chemicals as far
// as both the record and the list have them.
void Frm_CondAnaL::Put(const core::CondensateInputs& c) {
  core::StepGuard steps(Skips());
  steps.Run([&] { Load(); });
  for (int i = 0; i <= 15; ++i) steps.Run([&] { Text1(i).SetText(c.*core::kCondensateAnalysis[i]); });
  steps.Run([&] { Label9(2).SetCaption(c.ChemicalCations); });
  steps.Run([&] { Label9(3).SetCaption(c.ChemicalAnions); });
  steps.Run([&] {
    // The list may have changed since the record was made, so the shorter of the two sets the
    // limit.
    const int rows = std::min(static_cast<int>(c.Concentrations.size()), List1(4).ListCount());
    for (int r = 0; r < rows; ++r) List1(4).SetList(r, c.Concentrations[static_cast<std::size_t>(r)]);
  });
  steps.Run([&] { Label1(7).SetCaption(c.Chemical); });
  steps.Run([&] { Label2(7).SetCaption(c.ChemicalUnit); });
  steps.Run([&] { LblAmine.SetCaption(Text1(5).Text()); });
  // The flag only opens boxes. When it is false their present state is left alone, and
  // Text1_LostFocus settles it when a box is next left.
  if (!c.AllBoxesOpen) return;
  for (int k = 1; k <= 8; ++k) steps.Run([&] { Label1(k).SetEnabled(true); });
  for (int k = 3; k <= 10; ++k) steps.Run([&] { Text1(k).SetEnabled(true); });
}

core::CondensateInputs Frm_CondAnaL::Held() const {
  // Reads the stored input section instead of the boxes, so the window need not be loaded.
  return core::HeldCondensate(inputs_.ReadSection(core::Section::CondAnal), Seps());
}

void Frm_CondAnaL::GatherInputs(core::GatherMode mode) {
  if (mode != core::GatherMode::AllWindows || state_.RunState.ProcessCode != core::process::CondensatePolishing) return;
  core::FeedWater& w = state_.FeedWater;
  const double concentration = state_.UnitSystem.Concentration;
  w.Ph = Box(0);
  w.TempC = Box(1);
  w.TempF = Box(2);
  w.Silica = Box(6);
  w.Suspended = Box(9);
  // Dividing by Factor() takes the shown unit back to meq/l, and the product with the
  // concentration gives the working unit of the design state.
  w.TotalCations = Box(11) / Factor() * concentration;
  w.TotalAnions = Box(12) / Factor() * concentration;
  core::PlantInput& plant = state_.PlantInput;
  // Any text in box 15 selects the average. The flow then carries the marker that Frm_ConDLeaK
  // tests as kAverageGiven, and the TDS field holds the average in the shown unit instead of a
  // NaCl figure.
  if (!Text1(15).Text().empty()) {
    plant.CondenserLeakTds = Box(15);
    plant.CondenserLeakFlow = 99999;
  } else {
    plant.CondenserLeakTds = Box(13);
    plant.CondenserLeakFlow = Box(14);
  }
}

void Frm_CondAnaL::ResetOwnFields() {
  ExpectedChemicalConc = CationLoadSum = AnionLoadSum = 0;
  // Forgets the file's list as well, so the next comparison waits for a new reading.
  fileAmines_.reset();
}

}  // namespace plz::input
