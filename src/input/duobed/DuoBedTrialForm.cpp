/*
 * Lays out the trial table of an assisted design and lets the calculation pause in it. After
 * BuildTable and Open, the calculation writes cells and calls TakeTurn, which shows the window
 * modally until a button or the close box hides it. The handlers leave their result in flags:
 * Completed, InputRejected, reshowPending_ and closedByUser_. TakeTurn reads the last two and
 * either shows the window again without waiting or stops the design with an error.
 */
#include "input/duobed/DuoBedTrialForm.h"

#include <algorithm>

#include "core/CalcError.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "core/ProgramUnloadGuard.h"
#include "core/StoreRecords.h"
#include "ui/Ui.h"

namespace plz::input {
namespace {

constexpr int kRowHeight = 255;
constexpr int kHeaderTop = 240;
constexpr int kFirstRowTop = 600;
constexpr int kUnitWidth = 720;
constexpr int kSpacerWidth = 60;
constexpr int kColumnWidth = 900;
const ui::Colour kBoxYellow = ui::Rgb(255, 255, 192);

}  // namespace

DuoBedTrialForm::DuoBedTrialForm(ui::Ui& ui, const shell::WindowContext& context, const char* name)
    : Form(ui, name),
      state_(context.State),
      stores_(context.Stores),
      messages_(context.Messages),
      messageInputs_(context.MessageInputs),
      services_(context.Services),
      captionWidth_(0) {
  SetBorderStyle(3);
  On().Activate = [this] { Form_Activate(); };
  // The close box during a turn ends the assisted design (TakeTurn stops the calculation).
  On().QueryUnload = [this](bool& cancel, int reason) {
    // Only the close box is intercepted, and not while the program unloads. The unload is
    // cancelled, and during a modal turn the window is hidden instead, which lets Show(true)
    // return in TakeTurn. Outside a turn the click does nothing.
    if (reason != ui::unload::FormControlMenu || core::IsSet(state_.RunState.ProgramUnload)) return;
    cancel = true;
    if (!IsModal()) return;
    closedByUser_ = true;
    Hide();
  };
  CmdGuide.On().Click = [this](int) { CmdGuide_Click(); };
  CmdCalc.On().Click = [this](int) { CmdCalc_Click(); };
  CmdOk.On().Click = [this](int) { CmdOk_Click(); };
  Frame1.On().Click = [this](int) { Frame1.SetVisible(false); };
  for (int i = 0; i < 4; ++i) {
    Text8(i).SetBackColor(kBoxYellow);
    Text8(i).SetAlignment(2);
  }
  // Selecting the whole text lets the next typed figure replace the old one.
  Text8.On().GotFocus = [this](int index) {
    Text8(index).SetSelStart(0);
    Text8(index).SetSelLength(static_cast<int>(Text8(index).Text().size()));
  };
  Text8.On().Click = [this](int index) { FocusBox(index); };
}

// Places captions, units and columns in Frame3 and returns the top for the buttons. With
// captionWidth 3000 the units start at 3060, the narrow column 0 at 3780, column 1 at 3840 and
// column 6 at 8340, which makes the table 9300 wide.
int DuoBedTrialForm::BuildTable(const std::vector<RowSpec>& rows, const Look& look, int captionWidth) {
  captionWidth_ = captionWidth;
  const int unitLeft = 60 + captionWidth;
  const int spacerLeft = unitLeft + kUnitWidth;
  auto columnLeft = [&](int k) { return k == 0 ? spacerLeft : spacerLeft + kSpacerWidth + (k - 1) * kColumnWidth; };
  const int tableWidth = columnLeft(6) + kColumnWidth + 60;
  int maxCaption = 0;
  // Captions and units share the one Label6 array, so its size follows the highest index of
  // either. Labels stay hidden until a row claims them; a negative index means that the row has
  // none.
  for (const auto& r : rows) maxCaption = std::max(maxCaption, std::max(r.Caption, r.Unit));
  captions_ = &AddArray<ui::Label>("Label6", 0, maxCaption);
  for (int i = 0; i <= maxCaption; ++i) {
    (*captions_)(i).SetContainer(&Frame3);
    (*captions_)(i).SetVisible(false);
  }

  Label4.SetContainer(&Frame3);
  Label4.Move(60, kHeaderTop, captionWidth, kRowHeight);
  Label4.SetFontBold(true);
  Label7.SetContainer(&Frame3);
  Label7.Move(unitLeft, kHeaderTop, kUnitWidth, kRowHeight);
  Label7.SetCaption("Bv/h");
  for (int k = 0; k < kColumns; ++k) {
    Label5(k).SetContainer(&Frame3);
    Label5(k).Move(columnLeft(k), kHeaderTop, k == 0 ? kSpacerWidth : kColumnWidth - 30, kRowHeight);
    Label5(k).SetAlignment(2);
    Label5(k).SetFontBold(true);
  }
  Label5(6).SetVisible(false);  // the box Text8(3) stands there
  Text8(3).SetContainer(&Frame3);
  Text8(3).Move(columnLeft(6), kHeaderTop - 30, kColumnWidth - 30, kRowHeight + 30);

  int top = kFirstRowTop;
  for (const auto& r : rows) {
    auto& cells = AddArray<ui::Label>(r.Name, 0, kColumns - 1);
    // The row name is the key by which Row, SetCell and Cell find these labels later.
    rows_[r.Name] = &cells;
    const ui::Colour fore = r.Emphasised ? look.EmphasisFore : ui::Rgb(0, 0, 0);
    const ui::Colour back = r.Emphasised ? look.EmphasisBack : look.PlainBack;
    for (int k = 0; k < kColumns; ++k) {
      ui::Label& cell = cells(k);
      cell.SetContainer(&Frame3);
      cell.Move(columnLeft(k), top, k == 0 ? kSpacerWidth : kColumnWidth - 30, kRowHeight - 15);
      cell.SetAlignment(1);
      if (k > 0) {
        cell.SetForeColor(fore);
        cell.SetBackColor(back);
      }
    }
    if (r.Caption >= 0) {
      ui::Label& caption = (*captions_)(r.Caption);
      caption.SetVisible(true);
      caption.Move(60, top, captionWidth, kRowHeight - 15);
      caption.SetCaption(r.Text);
      if (r.Emphasised) {
        caption.SetForeColor(look.EmphasisFore);
        caption.SetBackColor(look.EmphasisBack);
      }
    }
    if (r.Unit >= 0) {
      ui::Label& unit = (*captions_)(r.Unit);
      unit.SetVisible(true);
      unit.Move(unitLeft, top, kUnitWidth - 30, kRowHeight - 15);
      unit.SetCaption(r.MetricUnit);
    }
    top += kRowHeight;
  }
  // Two rows, for example, leave top at 600 + 2 * 255 = 1110. The frame then ends at 120 + 1230 =
  // 1350, and the returned 1410 lies 60 below it.
  Frame3.Move(Frame3.Left(), 120, tableWidth, top + 120);
  // The headings join the map so that SetCell can write them like any other row.
  rows_["Label5"] = &Label5;

  // The guidelines panel over the row captions.
  Frame1.Move(Frame3.Left() + 60, kFirstRowTop, captionWidth + kUnitWidth + 4 * kColumnWidth, 12 * kRowHeight);
  Frame1.SetVisible(false);
  Label11.SetContainer(&Frame1);
  Label11.Move(120, 240, captionWidth + 3000, kRowHeight);
  Label11.SetCaption("Guidelines for this case");
  Label11.SetFontBold(true);
  Frame2.SetVisible(false);
  return top + 300;  // the buttons' line, below the table's frame
}

void DuoBedTrialForm::HideUnplacedGuidelines() {
  for (ui::ControlArray<ui::Label>* lines : {&Label12, &Label13, &Label14}) {
    for (ui::Label* l : lines->Elements()) {
      // Lines that were not moved into the guidelines panel would otherwise show on the form
      // itself.
      if (l->Container() != &Frame1) l->SetVisible(false);
    }
  }
}

ui::ControlArray<ui::Label>& DuoBedTrialForm::Row(std::string_view name) const {
  auto it = rows_.find(name);
  // A wrong row name ends in a calculation error that tells the name, not in a null access.
  if (it == rows_.end()) throw core::CalcError("Element not found: " + std::string(name));
  return *it->second;
}

// Valid only after BuildTable has set captions_.
ui::Label& DuoBedTrialForm::Label6(int index) const { return (*captions_)(index); }

void DuoBedTrialForm::Open(design::DesignContext& ctx) {
  design_ = &ctx;
  Load();
}

void DuoBedTrialForm::Close() {
  if (!Loaded()) return;
  // The unload is marked as the program's own for the length of this call, so the QueryUnload
  // handler lets it through.
  const core::ProgramUnloadGuard unloading(state_.RunState);
  Unload();
}

void DuoBedTrialForm::ShowOptimumPanel() {
  SetWidth(10600);
  Frame2.SetVisible(true);
}

void DuoBedTrialForm::SetCell(std::string_view row, int column, const std::string& text) {
  Row(row)(column).SetCaption(text);
}

std::string DuoBedTrialForm::Cell(std::string_view row, int column) const { return Row(row)(column).Caption(); }

void DuoBedTrialForm::SetOptimum(int index, const std::string& text) {
  // Without an optimum array the text is dropped, so callers need not ask whether the form has
  // one.
  if (optimum_ != nullptr) (*optimum_)(index).SetCaption(text);
}

void DuoBedTrialForm::LockInputs(bool locked) {
  for (int i = 0; i < 4; ++i) Text8(i).SetLocked(locked);
  CmdCalc.SetEnabled(!locked);
}

// The flags are cleared before the modal show, because the handlers set them while it waits. Both
// are read once it returns.
void DuoBedTrialForm::TakeTurn() {
  Hide();
  reshowPending_ = false;
  closedByUser_ = false;
  Show(true);
  if (closedByUser_) {
    // The engineer closed the window: the design stops, rather than offering the same trial again.
    closedByUser_ = false;
    reshowPending_ = false;
    Close();
    // The error leaves the calculation after the window has been unloaded and the flags reset.
    throw core::CalcError(kClosedText);
  }
  // The second show does not wait, so the window stays visible while the calculation goes on.
  if (reshowPending_ && Loaded()) {
    reshowPending_ = false;
    Show();
  }
}

// Drops a pending reshow, so TakeTurn returns with the window hidden.
void DuoBedTrialForm::Accept() {
  Completed = core::FlagTrue;
  reshowPending_ = false;
  pendingFocus_ = -1;
  Hide();
}

// During a modal turn the request is only noted, and TakeTurn carries it out after the turn ends.
void DuoBedTrialForm::ShowAgainWithoutBlocking() {
  if (IsModal()) {
    reshowPending_ = true;
  } else {
    Show();
  }
}

core::NumberSeparators DuoBedTrialForm::Separators() const {
  return core::SeparatorsFor(state_.RunState.DecimalSeparator);
}

double DuoBedTrialForm::Value(int box) const { return core::ParseNumber(Text8(box).Text(), Separators()); }

bool DuoBedTrialForm::ShowMessage(int number) {
  messages_.TheMessage().Number = number;
  messages_.ShowMessage();
  // True only for a Yes; any other answer counts as no.
  return messages_.TheMessage().Answered(ui::mb::Yes);
}

void DuoBedTrialForm::FocusBox(int box) {
  // Hidden behind a warning window, the window takes the focus when it is shown again.
  if (!IsShown()) {
    pendingFocus_ = box;
    return;
  }
  // Failing to set the focus is passed over, since it must not stop the input check that asked for
  // it.
  core::SkipOnFailure(Skips(), [&] {
    Text8(box).SetFocus();
    Text8(box).SetSelStart(0);
    Text8(box).SetSelLength(static_cast<int>(Text8(box).Text().size()));
  });
}

bool DuoBedTrialForm::KeepSameData() const { return design_ != nullptr && design_->Host.KeepSameData(); }

// Stops at the first box that is not a plain number; the range check runs only when all four are
// readable.
void DuoBedTrialForm::CheckInputs() {
  InputRejected = core::FlagFalse;
  for (int k = 0; k < 4; ++k) {
    if (!core::IsPlainNumber(Text8(k).Text(), Separators())) {
      ShowMessage(core::Msg::InvalidNumber);
      FocusBox(k);
      InputRejected = core::FlagTrue;
      return;
    }
  }
  CheckRanges();
}

void DuoBedTrialForm::CmdCalc_Click() {
  CheckInputs();
  if (core::IsSet(InputRejected)) return;
  core::StepGuard step(Skips());
  step.Run([&] {
    // The limits 3 and 50 are scaled to the unit system. With a factor of 1, an entry of 2 becomes
    // 3 and one of 60 becomes 50; the figure is corrected in the box without a message.
    const float sf = state_.UnitSystem.SpecificFlow;
    const float lo = 3 * sf;
    const float hi = 50 * sf;
    if (static_cast<float>(Value(3)) < lo) Text8(3).SetText(core::SingleText(lo, Separators()));
    if (static_cast<float>(Value(3)) > hi) Text8(3).SetText(core::SingleText(hi, Separators()));
  });
  step.Run([&] { LockInputs(true); });
  // When the same data are kept, the window is not hidden and the turn does not end here.
  if (KeepSameData()) return;
  step.Run([&] {
    Hide();
    ShowAgainWithoutBlocking();
  });
}

void DuoBedTrialForm::CmdGuide_Click() {
  if (Frame1.Visible()) {
    Frame1.SetVisible(false);
  } else {
    Frame1.SetVisible(true);
    FillGuidelines();
  }
  // The focus goes back to the flow box in the heading line, whether the panel was opened or
  // closed.
  FocusBox(3);
}

void DuoBedTrialForm::Form_Activate() {
  services_.CenterOnMainFormHigh(*this);
  // Each activation starts unaccepted, so only a later Accept sets the flag.
  Completed = core::FlagFalse;
  if (pendingFocus_ >= 0) {
    const int box = pendingFocus_;
    // Cleared before the call, because FocusBox stores the box again if the window is not shown.
    pendingFocus_ = -1;
    FocusBox(box);
  }
}

}  // namespace plz::input
