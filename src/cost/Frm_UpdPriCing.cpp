/*
 * Shows the resin price list as a grid of cells and changes it in one of four modes. PrepareMode
 * sets up frames and captions for a mode, loading fixes the currency and unit, and activation
 * reads the list file into the labels. The labels are the working copy: price changes stay in them
 * until Ok1 saves the whole grid. Adding, replacing and deleting instead write one chosen cell to
 * the file. Several captions double as state, so their wording can't be changed without changing
 * the tests on them.
 */
#include "cost/Frm_UpdPriCing.h"

#include <ctime>
#include <filesystem>

#include "core/Currency.h"
#include "core/Dates.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/Text.h"
#include "cost/CostColours.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace plz::cost {

namespace {

constexpr ui::Colour kGrey = ui::Rgb(0xE0, 0xE0, 0xE0);
constexpr ui::Colour kYellow = ui::Rgb(0xFF, 0xFF, 0x80);
constexpr ui::Colour kBlack = ui::Rgb(0, 0, 0);
constexpr const char* kModification = "Modification to price list";
// These texts are the option captions and also what NewEntry stores as the ionic form of a resin,
// so changing one changes the data written. Their number has to match the Option2 elements and the
// loops up to 7.
constexpr const char* kForms[7] = {"H", "Na", "OH", "Cl", "FB", "H/OH", "Inert"};

}  // namespace

Frm_UpdPriCing::Frm_UpdPriCing(ui::Ui& ui, const shell::WindowContext& context, CostHooks& hooks)
    : Form(ui, shell::form::Frm_UpdPriCing),
      state_(context.State),
      messages_(context.Messages),
      services_(context.Services),
      hooks_(hooks) {
  SetCaption("Tarvon resins pricing update");
  SetClientSize(11400, 8700);
  SetBorderStyle(3);
  // Two pages of two columns of 20 cells; page 2 lies in Frame1 over page 1.
  Frame1.Move(0, 0, 11400, 6300);
  Frame1.SetVisible(false);
  // Cell 67 is number 27 on its page, so it stands in the second column at 120 + 5640 = 5760 and
  // in the eighth row at 360 + 7 * 285 = 2355.
  for (int i = 0; i < Cells; ++i) {
    const int onPage = i % 40;
    const int left = 120 + (onPage / 20) * 5640;
    const int top = 360 + (onPage % 20) * 285;
    // Frame1 starts at 0, 0, so cells of page 2 use the same coordinates as those of page 1 and
    // cover them when the frame shows.
    if (i >= 40) {
      Label1(i).SetContainer(&Frame1);
      Label2(i).SetContainer(&Frame1);
      Label5(i).SetContainer(&Frame1);
      LblPrice(i).SetContainer(&Frame1);
    }
    Label1(i).Move(left, top, 2900, 255);
    Label2(i).Move(left + 2950, top, 700, 255);
    Label5(i).Move(left + 3700, top, 300, 255);
    LblPrice(i).Move(left + 4050, top, 1300, 255);
    LblPrice(i).SetBorderStyle(1);
    LblPrice(i).SetBackStyle(1);
    LblPrice(i).SetBackColor(kWhite);
    LblPrice(i).SetAlignment(1);
  }
  CmdOk1.SetCaption("&OK");
  CmdOk1.Move(120, 8160, 1200, 420);
  CmdCancel.SetCaption("&Cancel ");
  CmdCancel.Move(1440, 8160, 1200, 420);
  CmdCancel.SetCancel(true);
  CmdGlobalChange.SetCaption("&Global price change");
  CmdGlobalChange.Move(2760, 8160, 2200, 420);
  CmdPage.SetCaption("Show &Page 2");
  CmdPage.Move(5080, 8160, 1600, 420);
  Check1.SetCaption("&Save change at exit");
  Check1.Move(6800, 8220, 2400, 300);

  // The global change frame stays hidden until its button is clicked, and the button is hidden in
  // turn while the frame is open.
  Frame5.Move(120, 6400, 5400, 1300);
  Frame5.SetVisible(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label8, &Label9, &Label10, &CmdRaise, &CmdLower, &CmdApply,
                                                            &CmdCancelChange}) {
    c->SetContainer(&Frame5);
  }
  Label8.SetCaption("Modify the entire price list by");
  Label8.Move(120, 240, 2600, 255);
  Label9.SetCaption("0");
  Label9.SetAlignment(1);
  Label9.Move(2760, 240, 800, 255);
  Label10.SetCaption("%");
  Label10.Move(3600, 240, 300, 255);
  CmdRaise.SetCaption("+");
  CmdRaise.Move(4000, 200, 400, 330);
  CmdLower.SetCaption("-");
  CmdLower.Move(4450, 200, 400, 330);
  CmdApply.SetCaption("&Apply");
  CmdApply.Move(120, 780, 1200, 375);
  CmdCancelChange.SetCaption("Cancel ");
  CmdCancelChange.Move(1440, 780, 1200, 375);

  Frame3.Move(5640, 6300, 5640, 1740);
  Frame3.SetVisible(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label11, &Label4(0), &Label4(1), &Label4(5), &Text3(0),
                                                            &Text3(1), &Frame4, &Frame6, &CmdOk2}) {
    c->SetContainer(&Frame3);
  }
  Label11.SetCaption("Fill in and check the boxes below.  Type the resin name as shown in the data base. ");
  Label11.Move(120, 120, 5400, 255);
  Label4(0).SetCaption("Resin name");
  Label4(0).Move(120, 420, 1000, 255);
  Text3(0).Move(1140, 400, 2000, 285);
  Label4(1).SetCaption("Resin price");
  Label4(1).Move(120, 760, 1000, 255);
  Text3(1).Move(1140, 740, 900, 285);
  Label4(5).Move(2080, 760, 1000, 255);
  // Ok2 needs a choice from both option groups at once, so the restriction and the ionic form each
  // have a frame of their own.
  Frame4.Move(3200, 400, 1300, 600);
  Option1(0).SetContainer(&Frame4);
  Option1(0).SetCaption("Restricted");
  Option1(0).Move(60, 60, 1200, 255);
  Option1(1).SetContainer(&Frame4);
  Option1(1).SetCaption("Non restricted");
  Option1(1).Move(60, 320, 1200, 255);
  Frame6.SetCaption("Ionic form");
  // The options stand below the group's caption.
  Frame6.Move(120, 1060, 5400, 600);
  for (int f = 0; f < 7; ++f) {
    Option2(f).SetContainer(&Frame6);
    Option2(f).SetCaption(kForms[f]);
    Option2(f).Move(60 + f * 740, 280, 720, 240);
  }
  // This caption is the step of the dialogue: Ok2 checks the entries while it reads "Ok" and
  // writes the resin once it reads "Add".
  CmdOk2.SetCaption("Ok");
  CmdOk2.Move(4600, 420, 900, 375);

  // The position frame takes the global change's place, left of the new resin's frame, so that
  // both the cell and "Add" stay within reach.
  Frame2.Move(120, 6400, 5400, 1300);
  Frame2.SetVisible(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label7, &Label6, &Label3, &LblMA})
    c->SetContainer(&Frame2);
  Label7.SetCaption(
      "Click the position (empty yellow box) that the resin should have on the list. Keep separation between R and N.");
  Label7.SetWordWrap(true);
  Label7.Move(120, 120, 5160, 500);
  // Label6 holds the chosen cell as text and is what ChosenCell reads. Label3 shows the record
  // number that belongs to it.
  Label6.Move(120, 720, 1200, 255);
  Label6.SetToolTipText("on list");
  Label3.Move(1440, 720, 1200, 255);
  Label3.SetToolTipText("Position in file");
  Label3.SetBackStyle(1);
  // The letter is tested later: "A" limits the choice to empty cells and "M" makes Ok2 replace an
  // entry. PrepareMode sets it for the mode.
  LblMA.SetCaption("M");
  LblMA.Move(2760, 720, 400, 255);

  On().Load = [this] { FormLoad(); };
  On().Activate = [this] { FormActivate(); };
  LblPrice.On().Click = [this](int cell) { PriceClicked(cell); };
  CmdOk1.On().Click = [this](int) { Ok1(); };
  CmdCancel.On().Click = [this](int) { Unload(); };
  CmdGlobalChange.On().Click = [this](int) {
    Frame5.SetVisible(true);
    CmdGlobalChange.SetVisible(false);
  };
  CmdCancelChange.On().Click = [this](int) {
    Frame5.SetVisible(false);
    CmdGlobalChange.SetVisible(true);
  };
  CmdRaise.On().Click = [this](int) { RaisePercentage(); };
  CmdLower.On().Click = [this](int) { LowerPercentage(); };
  CmdApply.On().Click = [this](int) { Apply(); };
  CmdPage.On().Click = [this](int) { TogglePage(); };
  CmdOk2.On().Click = [this](int) { Ok2(); };
  Text3.On().GotFocus = [this](int box) {
    Text3(box).SetSelStart(0);
    Text3(box).SetSelLength(static_cast<int>(Text3(box).Text().size()));
  };
  Text3.On().Click = [this](int box) {
    // The focus is set only while the box is usable and the window is shown, but the text is
    // selected in either case.
    if (Text3(box).Usable() && IsShown()) Text3(box).SetFocus();
    Text3(box).SetSelStart(0);
    Text3(box).SetSelLength(static_cast<int>(Text3(box).Text().size()));
  };
}

// Must run before the window is activated, because FormActivate recognises a modification by the
// visible frames. Update keeps the state the constructor left.
void Frm_UpdPriCing::PrepareMode(PricingMode mode) {
  if (mode == PricingMode::Update) return;
  for (int i = 0; i < Cells; ++i) LblPrice(i).SetBackColor(kYellow);
  switch (mode) {
    case PricingMode::Add:
      LblMA.SetCaption("A");
      // Adding and replacing begin with the form for the new resin, and the position frame follows
      // after Ok2 has accepted it. Deleting needs no such form and goes straight to the position.
      Frame3.SetVisible(true);
      break;
    case PricingMode::Replace:
      LblMA.SetCaption("M");
      Frame3.SetVisible(true);
      Label7.SetCaption(
          "Click the position (yellow box) where the resin is located. Click Add when everything is right.");
      break;
    case PricingMode::Delete:
      Frame2.SetVisible(true);
      Label7.SetCaption("Click the position (yellow box) where the resin is located. Click Del to confirm.");
      // Ok1 and ChoosePosition recognise the delete mode by this caption.
      CmdOk1.SetCaption("Del");
      CmdGlobalChange.SetVisible(false);
      break;
    case PricingMode::Update: break;
  }
}

std::filesystem::path Frm_UpdPriCing::ListPath() const {
  return core::ResolveFileNoCase(state_.RunState.StartFolder, PriceListFileName);
}

int Frm_UpdPriCing::Today() const {
  // A connected hook replaces the system clock as the source of the date.
  if (hooks_.Today) return hooks_.Today();
  return core::DayNumber(core::LocalDateTime(std::time(nullptr)).date);
}

// Settles the unit factors, the currency and the captions, then blanks the grid. The cells are
// filled on activation, which needs the rate and the factors set here.
void Frm_UpdPriCing::FormLoad() {
  state_.RunState.ActiveForm = Name();
  core::StepGuard steps(Skips());
  steps.Run([&] { services_.CenterOnMainFormHigh(*this); });
  core::SetUnitFactors(state_.UnitSystem);
  core::LoadSelectedCurrency(state_.RunState.StartFolder, state_.CurrencyState);
  // Without a rate no price could be shown or stored: the window works in US dollars then.
  rate_ = state_.CurrencyState.Rate;
  symbol_ = core::WithoutBlanks(state_.CurrencyState.Unit);
  if (rate_ == 0) {
    rate_ = 1;
    symbol_ = "USD";
  }
  const bool metric = core::IsSet(state_.UnitSystem.Metric);
  SetCaption("Tarvon resins pricing update - " + symbol_ + (metric ? " per liter" : " per ft3"));
  Label4(5).SetCaption(symbol_ + (metric ? "/liter" : "/ft3"));
  for (int i = 0; i < Cells; ++i) {
    Label1(i).SetCaption("");
    Label2(i).SetCaption("");
    Label5(i).SetCaption("");
    LblPrice(i).SetCaption("");
  }
}

// The list is read again at each activation, so the cells then show what the file holds. The
// enabling and colouring below depend on the names read and must follow the reading.
void Frm_UpdPriCing::FormActivate() {
  core::SkipOnFailure(Skips(), [&] { LoadPriceList(); });
  if (Frame2.Visible() || Frame3.Visible()) {
    modify_ = true;
    const std::string caption = Caption();
    // Activation can happen repeatedly, and this test keeps the suffix from being added twice.
    if (caption.find(kModification) == std::string::npos) SetCaption(caption + " " + kModification);
    for (int i = 0; i < Cells; ++i) LblPrice(i).SetEnabled(true);
  } else {
    modify_ = false;
    // In update mode a cell without a resin can't be clicked, so no price can be given to it.
    for (int i = 0; i < Cells; ++i)
      if (IsEmptyEntry(Label1(i).Caption())) LblPrice(i).SetEnabled(false);
  }
  if (LblPrice(0).Caption().empty()) CmdGlobalChange.SetVisible(false);
  for (int i = 0; i < Cells; ++i) {
    if (IsEmptyEntry(Label1(i).Caption())) Label1(i).SetEnabled(false);
    if (Label5(i).Caption() == "R") Label5(i).SetForeColor(kRed);
  }
}

// Entries are placed by their stored position, not by their order in the file. If two have the
// same position, the later one is what the cell shows.
void Frm_UpdPriCing::LoadPriceList() {
  const std::filesystem::path path = ListPath();
  // A missing file is created empty first, so that there is one to read.
  if (!std::filesystem::exists(path)) core::SaveFileAtomically(path, "");
  const PriceList list = ReadPriceListFile(path);
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  for (int k = 0; k < PriceEntryCount; ++k) {
    const PriceEntry& e = list.Entries[static_cast<std::size_t>(k)];
    // A position outside the grid (a damaged file) has no cell to show the entry in.
    if (e.Position < 0 || e.Position >= Cells) continue;
    const int cell = e.Position;
    // A price of zero or less leaves the cell blank. Others are converted from the stored unit
    // with the current rate and volume factor.
    LblPrice(cell).SetCaption(
        e.Price > 0 ? core::DoubleText(ShownPrice(e.Price, rate_, state_.UnitSystem.LitreToFt3), seps) : "");
    const std::string name = core::TrimRight(e.Name);
    Label1(cell).SetCaption(name.empty() ? EmptyEntryName : name);
    Label2(cell).SetCaption(core::TrimRight(e.Form));
    Label5(cell).SetCaption(core::TrimRight(e.Flag));
  }
  for (int i = 0; i < Cells; ++i) {
    const std::string& text = LblPrice(i).Caption();
    const double shown = core::ParseNumber(text, seps);
    // Prices below 100 show two decimals, others one: 99.5 becomes 99.50 and 250 becomes 250.0,
    // with the separators in use. SavePriceList reads these texts back, so the decimals shown are
    // also the precision that is saved.
    LblPrice(i).SetCaption(core::FormatText(text, shown < 100 ? "#,##0.00" : "#,##0.0", seps));
    Label1(i).SetForeColor(IsEmptyEntry(Label1(i).Caption()) ? kGrey : kBlack);
  }
}

// A click means one of three things: a price change in update mode, the choice of a position once
// that frame is open, or otherwise just a white cell.
void Frm_UpdPriCing::PriceClicked(int cell) {
  if (!modify_) {
    ChangePrice(cell);
    return;
  }
  if (Frame2.Visible()) {
    ChoosePosition(cell);
    return;
  }
  LblPrice(cell).SetBackColor(kWhite);
}

// Asks until the answer is a number or empty. An empty answer keeps the old price, and an accepted
// one goes into the cell as typed, without rounding or a new format. The yellow background marks
// the cell while the question is open.
void Frm_UpdPriCing::ChangePrice(int cell) {
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  LblPrice(cell).SetBackColor(kYellow);
  const std::string title = "Plenzo - Price change N° " + std::to_string(cell);
  const std::string prompt = "To modify the Tarvon " + Label1(cell).Caption() + " (" + Label2(cell).Caption() + ") " +
                             "price, enter a new price into this box. Be careful, Plenzo can't check your input!";
  while (true) {
    const std::string answer = TheUi().InputBox(prompt, title, LblPrice(cell).Caption());
    if (answer.empty()) break;
    if (core::IsPlainNumber(answer, seps)) {
      LblPrice(cell).SetCaption(answer);
      break;
    }
    messages_.TheMessage().Number = core::Msg::InvalidNumber;
    messages_.ShowMessage();
  }
  LblPrice(cell).SetBackColor(kWhite);
}

void Frm_UpdPriCing::ChoosePosition(int cell) {
  // When adding, a cell is refused unless its name starts with "Not", so an existing resin can't
  // be overwritten. Replacing and deleting accept any cell.
  if (LblMA.Caption() == "A" && Label1(cell).Caption().rfind("Not", 0) != 0) {
    messages_.TheMessage().Number = core::Msg::OnlyEmptyBoxes;
    messages_.ShowMessage();
    return;
  }
  // From here on ChosenCell returns this cell. A later click on another one simply replaces the
  // choice.
  Label6.SetCaption(std::to_string(cell));
  Label3.SetCaption(std::to_string(EntryRecord(cell)));
  Label3.SetBackColor(kYellow);
  LblPrice(cell).SetBackColor(kWhite);
  if (CmdOk1.Caption() == "Del") {
    Label1(cell).SetForeColor(kRed);
    Label2(cell).SetForeColor(kRed);
    Label5(cell).SetForeColor(kRed);
  }
}

// Returns -1 when nothing was chosen or the text is no cell number, and the callers refuse to
// write then. At most two digits are read: "42" gives 4, then 4 * 10 + 2 = 42.
int Frm_UpdPriCing::ChosenCell() const {
  const std::string& text = Label6.Caption();
  if (text.empty() || text.size() > 2) return -1;
  int cell = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return -1;
    cell = cell * 10 + (c - '0');
  }
  return cell < Cells ? cell : -1;
}

// The reverse of the conversion in LoadPriceList, with the same rate and factor. A price that
// can't be converted is stored as 0, which the list shows as a blank cell.
double Frm_UpdPriCing::ToStored(double shown) const {
  return StoredPrice(shown, rate_, state_.UnitSystem.LitreToFt3).value_or(0);
}

// Either deletes the chosen entry or ends a price update. For an update the whole grid is checked
// before anything is written, so one bad price stops the saving and keeps the window open.
void Frm_UpdPriCing::Ok1() {
  if (CmdOk1.Caption() == "Del") {
    // Nothing is deleted before a cell was chosen.
    if (ChosenCell() < 0) {
      messages_.TheMessage().Number = core::Msg::InputNotAccepted;
      messages_.ShowMessage();
      return;
    }
    core::SkipOnFailure(Skips(), [&] { DeletePriceEntry(); });
    Unload();
    return;
  }
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  for (int i = 0; i < Cells; ++i) {
    const std::string& text = LblPrice(i).Caption();
    // A blank price is allowed, as cells without a resin have none.
    if (text.empty()) continue;
    if (!core::IsPlainNumber(text, seps) ||
        core::FindWrongDecimalSeparator(text, state_.RunState.DecimalSeparator) != 0) {
      messages_.TheMessage().Number = core::Msg::InvalidNumber;
      messages_.ShowMessage();
      return;
    }
  }
  // Without the check mark the window closes and the changes made in the labels are dropped.
  if (Check1.Value() == 1) core::SkipOnFailure(Skips(), [&] { SavePriceList(); });
  Unload();
}

// Writes each cell as the entry of the same number with that number as its position, so entry
// order and grid order agree afterwards.
void Frm_UpdPriCing::SavePriceList() {
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  PriceFileEdit edit(ListPath());
  for (int i = 0; i < Cells; ++i) {
    edit.SetEntry(i, {Label1(i).Caption(), Label5(i).Caption(), Label2(i).Caption(),
                      ToStored(core::ParseNumber(LblPrice(i).Caption(), seps)), static_cast<std::int16_t>(i)});
  }
  messages_.TheMessage().Number = core::Msg::ConfirmPricingDate;
  messages_.ShowMessage();
  // The date goes into the entry after the last price, and only when the user answers yes. The
  // prices are saved with either answer.
  if (messages_.TheMessage().Answered(ui::mb::Yes)) edit.SetEntry(PriceEntryCount, DateEntry(Today()));
  edit.Save();
}

// The label itself holds the percentage, so each click reads it, adds half a point and writes it
// back: 0 becomes 0.50, then 1.00.
void Frm_UpdPriCing::RaisePercentage() {
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  Label9.SetCaption(core::Format(core::ParseNumber(Label9.Caption(), seps) + 0.5, "0.00", seps));
}

// Going below zero is allowed and turns the change into a price cut.
void Frm_UpdPriCing::LowerPercentage() {
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  Label9.SetCaption(core::Format(core::ParseNumber(Label9.Caption(), seps) - 0.5, "0.00", seps));
}

// Changes the shown prices but not the file, which waits for Ok1. Each call starts from the texts
// now in the cells, so applying 10 % twice raises 100 to 110 and then to 121.
void Frm_UpdPriCing::Apply() {
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  const double p = core::ParseNumber(Label9.Caption(), seps);
  // With 0 % nothing is changed and the frame stays open.
  if (p == 0) return;
  for (int i = 0; i < Cells; ++i) {
    if (IsEmptyEntry(Label1(i).Caption())) {
      LblPrice(i).SetCaption("");
      continue;
    }
    const double old = core::ParseNumber(LblPrice(i).Caption(), seps);
    // For example, 10.00 raised by 2.5 % gives 10 * 102.5 / 100 = 10.25.
    const double now = core::RoundHalfUp(old * (100 + p) / 100, 2);
    // The new price decides the format, not the old one. From 1000 on the decimals are dropped
    // from the text, and with them from what a later saving or change starts from.
    const char* pattern = now < 100 ? "#,##0.00" : now < 1000 ? "#,##0.0" : "#,##0";
    LblPrice(i).SetCaption(core::Format(now, pattern, seps));
  }
  Frame5.SetVisible(false);
  CmdGlobalChange.SetVisible(true);
}

// Showing or hiding Frame1 is the whole page change, since page 1 lies beneath it. The button
// caption names the page that the next click leads to.
void Frm_UpdPriCing::TogglePage() {
  if (Frame1.Visible()) {
    Frame1.SetVisible(false);
    CmdPage.SetCaption("Show &Page 2");
  } else {
    CmdPage.SetCaption("Show &Page 1");
    Frame1.SetVisible(true);
  }
}

// Works in two steps told apart by the button caption. The first checks the new resin and opens
// the position frame, and the second writes it to the chosen cell.
void Frm_UpdPriCing::Ok2() {
  if (CmdOk2.Caption() == "Ok") {
    const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
    bool form = false;
    for (int f = 0; f < 7; ++f) form = form || Option2(f).Value();
    const bool restriction = Option1(0).Value() || Option1(1).Value();
    const std::string& price = Text3(1).Text();
    // A name, a price above zero, an ionic form and a restriction are all required. The number
    // test stands before the parsing, so text that is no number is refused there.
    if (Text3(0).Text().empty() || !core::IsPlainNumber(price, seps) || core::ParseNumber(price, seps) <= 0 || !form ||
        !restriction) {
      messages_.TheMessage().Number = core::Msg::InputNotAccepted;
      messages_.ShowMessage();
      return;
    }
    CmdOk2.SetCaption("Add");
    // The position frame takes the same place as the global change frame, so that one has to be
    // hidden first.
    Frame5.SetVisible(false);
    CmdGlobalChange.SetVisible(false);
    Frame2.SetVisible(true);
    return;
  }
  // Nothing is written before a cell was chosen.
  if (ChosenCell() < 0) {
    messages_.TheMessage().Number = core::Msg::InputNotAccepted;
    messages_.ShowMessage();
    return;
  }
  core::SkipOnFailure(Skips(), [&] {
    if (LblMA.Caption() == "M") ReplacePriceEntry();
    else AddPriceEntry();
  });
  // Closing and showing the window again makes it load anew and read the list back from the file,
  // so the grid shows what was written.
  Unload();
  Show();
}

// Builds the entry from the form that Ok2 has checked. If no restriction option were set, the
// second one would be taken.
PriceEntry Frm_UpdPriCing::NewEntry(int cell) const {
  const core::NumberSeparators seps = core::SeparatorsFor(state_.RunState.DecimalSeparator);
  std::string form;
  for (int f = 0; f < 7; ++f)
    if (Option2(f).Value()) form = Option2(f).Caption();
  // The first letter of the caption is the stored flag, R or N. FormActivate looks for R to colour
  // it red, so the captions must keep their initials.
  const std::string flag = Option1(0).Value() ? Option1(0).Caption().substr(0, 1) : Option1(1).Caption().substr(0, 1);
  return {Text3(0).Text(), flag, form, ToStored(core::ParseNumber(Text3(1).Text(), seps)),
          static_cast<std::int16_t>(cell)};
}

// The new entry is written at the index of the chosen cell, and each other entry gets its own
// index as position. Without that, an entry elsewhere in the file could still claim the same cell
// and hide the new resin.
void Frm_UpdPriCing::AddPriceEntry() {
  const int cell = ChosenCell();
  PriceFileEdit edit(ListPath());
  edit.SetEntry(cell, NewEntry(cell));
  for (int k = 0; k < PriceEntryCount; ++k)
    if (k != cell) edit.SetPosition(k, static_cast<std::int16_t>(k));
  edit.Save();
}

// Overwrites just the entry with the number of the chosen cell. The positions of the others are
// left alone, unlike when adding.
void Frm_UpdPriCing::ReplacePriceEntry() {
  const int cell = ChosenCell();
  PriceFileEdit edit(ListPath());
  edit.SetEntry(cell, NewEntry(cell));
  edit.Save();
}

// The entry is replaced by an empty one instead of being removed, so the entries after it keep
// their numbers and cells.
void Frm_UpdPriCing::DeletePriceEntry() {
  const int cell = ChosenCell();
  PriceFileEdit edit(ListPath());
  edit.SetEntry(cell, EmptyPriceEntry(cell));
  edit.Save();
}

}  // namespace plz::cost
