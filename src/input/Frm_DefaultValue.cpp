/*
 * Runs a four-page editor for one numeric table, in which the value captions themselves hold the
 * edits. Three item arrays drive the layout of pages 1 to 3 and a loop lays out page 4. Loading
 * fixes the unit system, swaps in US texts where needed and fills the captions from the table.
 * Clicks then change captions, and closing with the box ticked parses them back into the same
 * table. The current page is not stored: it follows from which of the three stacked frames are
 * visible.
 */
#include "input/Frm_DefaultValue.h"

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "core/DefaultTable.h"
#include "core/Files.h"
#include "core/GuardedStep.h"
#include "core/Msg.h"
#include "input/FormHelpers.h"
#include "shell/Folders.h"
#include "shell/FormNames.h"
#include "ui/Ui.h"

namespace plz::input {
namespace {

// Shared by the plain caption set at construction and by PageCaption, which appends the page
// number to it.
constexpr const char* kCaption = "Default parameters";
constexpr int kPages = 4;

// Geometry of the pages, twips.
constexpr int kClientWidth = 12480;
constexpr int kClientHeight = 6200;
constexpr int kTop = 240;
// One step down a column. It exceeds the row height by 30 twips, which is the gap between
// neighbouring rows.
constexpr int kPagePitch = 285;
constexpr int kPageRowHeight = 255;
constexpr int kColumnLeft[3] = {120, 4200, 8280};
constexpr int kPageColumnWidth = 3960;
constexpr int kLabelWidth = 2200;
constexpr int kValueLeft = 2240;
constexpr int kValueWidth = 800;
constexpr int kPageUnitLeft = 3080;
constexpr int kPageUnitWidth = 1000;
// The button row limits how long a column may grow. The fullest ones, the first columns of pages 2
// and 3, take 18 steps: 240 + 18 * 285 = 5370, just above 5600.
constexpr int kButtonTop = 5600;

// What a page shows from top to bottom, column by column.
enum class Kind { Column, Title, Group, Row, TallRow };
struct Item {
  Kind kind;
  int value;  // column number for Column, record for Row and TallRow, label index for Title and Group
  const char* text;
};

// These short makers keep the page arrays readable as lists. Column and row items carry no text,
// because row texts are looked up by record number when the page is laid out.
constexpr Item C(int column) { return {Kind::Column, column, nullptr}; }
constexpr Item T(int index, const char* text) { return {Kind::Title, index, text}; }
constexpr Item G(int index, const char* text) { return {Kind::Group, index, text}; }
constexpr Item R(int record) { return {Kind::Row, record, nullptr}; }
constexpr Item RR(int record) { return {Kind::TallRow, record, nullptr}; }

// The order here is the order on screen and need not follow the record numbers: 86 and 90 stand
// among the twenties. Moving an item moves its row without touching the record it edits.
constexpr Item kPage1[] = {
    C(0),
    T(0, " Regeneration dosage  as 100%"),
    G(0, "Water demineralization"),
    R(1),
    R(2),
    R(3),
    R(4),
    R(5),
    R(6),
    G(1, "Water softening"),
    R(7),
    R(8),
    G(2, "Water deAlkalization + Softening"),
    R(9),
    G(3, "Nitrate removal"),
    R(10),
    R(11),
    C(1),
    G(4, "Water deAlkalization on SBA"),
    R(12),
    R(13),
    G(5, "Scavenger regeneration"),
    R(14),
    R(15),
    R(16),
    G(6, "Electro-plating rinse recycling"),
    R(17),
    R(18),
    R(19),
    R(20),
    R(21),
    R(22),
    C(2),
    T(1, " Regen. ratio to stoichio "),
    R(23),
    R(24),
    R(25),
    R(26),
    R(27),
    G(7, "* with no organics"),
    RR(86),
    T(2, " Safety coeff. on capacity "),
    R(28),
    R(29),
    R(30),
    R(31),
    R(90),
};

constexpr Item kPage2[] = {
    C(0),
    T(3, "Economics"),
    G(8, "Chemicals cost as 100%"),
    R(32),
    R(33),
    R(34),
    R(35),
    RR(87),
    T(4, "Chemicals concentration"),
    R(36),
    R(37),
    R(38),
    R(39),
    T(5, "Vessel wall thickness"),
    R(40),
    R(41),
    R(42),
    R(43),
    C(1),
    T(6, "Water quality requirements"),
    G(9, "Water demineralization - Co flow"),
    R(44),
    R(45),
    R(46),
    R(47),
    G(10, "Water demin. - Reverse-flow"),
    R(48),
    R(49),
    R(50),
    R(51),
    C(2),
    G(11, "Water demin. - Working MB"),
    R(52),
    R(53),
    R(54),
    R(55),
    G(12, "Water demin. - Polishing MB"),
    R(56),
    R(57),
    G(13, "Water softening - Co-flow"),
    R(58),
    R(59),
    G(14, "Water softening - Reverse-flow"),
    R(60),
    R(61),
};

constexpr Item kPage3[] = {
    C(0),
    T(7, "Plant characteristics"),
    R(62),
    R(63),
    R(64),
    R(65),
    T(8, "Condensate polishing "),
    R(66),
    R(67),
    R(68),
    R(69),
    R(70),
    R(71),
    R(72),
    R(73),
    R(74),
    R(75),
    R(76),
    R(77),
    C(1),
    G(15, "Condenser In-leakage"),
    R(78),
    R(79),
    G(16, "Required quality"),
    R(80),
    R(81),
    R(82),
    R(83),
    R(88),
    G(17, " Miscellaneous "),
    R(89),
    R(91),
    C(2),
    R(92),
    R(93),
    R(94),
    R(95),
    R(96),
    R(97),
    G(18, "Resin pricing"),
    R(84),
    R(85),
    R(98),
};

// Left edges and widths of the three labels of a row.
struct RowColumns {
  int labelLeft, labelWidth, valueLeft, valueWidth, unitLeft, unitWidth;
};

// A pointer and a count let one loop walk arrays of different lengths. The count comes from
// std::size, so adding an item to a page array needs no other change.
struct Page {
  const Item* items;
  std::size_t count;
};
constexpr Page kLaidOutPages[] = {
    {kPage1, std::size(kPage1)}, {kPage2, std::size(kPage2)}, {kPage3, std::size(kPage3)}};

std::string PageCaption(int page) { return std::string(kCaption) + " ------ Page " + std::to_string(page); }

}  // namespace

Frm_DefaultValue::Frm_DefaultValue(ui::Ui& ui, core::DesignState& state, core::WorkingStores& stores,
                                   shell::MessageRoutine& messages, shell::WindowServices& services,
                                   const InputHooks& hooks)
    : Form(ui, shell::form::Frm_DefaultValue),
      state_(state),
      stores_(stores),
      messages_(messages),
      services_(services),
      hooks_(hooks) {
  SetCaption(kCaption);
  SetBorderStyle(3);
  SetClientSize(kClientWidth, kClientHeight);
  Layout();

  On().Load = [this] { Form_Load(); };
  LblDefo.On().Click = [this](int record) { LblDefo_Click(record); };
  CmdNext.On().Click = [this](int) { CmdNext_Click(); };
  CmdBack.On().Click = [this](int) { CmdBack_Click(); };
  CmdClose.On().Click = [this](int) { CmdClose_Click(); };
  CmdReadMe.On().Click = [this](int) { CmdReadMe_Click(); };
}

void Frm_DefaultValue::Layout() {
  // The null entry makes page 1 lie on the window itself. Index p therefore serves both this array
  // and kLaidOutPages, while the last frame, page 4, is laid out separately further down.
  ui::Frame* frames[kPages] = {nullptr, &Frame1, &Frame2, &Frame3};
  for (int page = 1; page < kPages; ++page) {
    ui::Frame& frame = *frames[page];
    frame.SetCaption("");
    frame.SetBorderStyle(0);
    frame.Move(0, 0, kClientWidth, kClientHeight);
    frame.SetVisible(false);
  }

  // The design captions are the metric ones; the load puts in the US ones.
  const auto placeRow = [this](int record, const RowColumns& at, int top, int height, ui::Control* frame) {
    const core::DefaultRecordInfo* info = core::DefaultRecordInfoOf(static_cast<std::int16_t>(record));
    ui::Label& label = Label2(record);
    label.SetCaption(info ? std::string(info->Label) : std::string());
    label.SetWordWrap(height > kPageRowHeight);
    label.Move(at.labelLeft, top, at.labelWidth, height);
    ui::Label& value = LblDefo(record);
    value.SetBorderStyle(1);
    value.SetAlignment(1);
    value.SetBackColor(ui::sys::WindowBackground);
    value.SetToolTipText("Click to change this value");
    value.Move(at.valueLeft, top, at.valueWidth, kPageRowHeight);
    ui::Label& unit = LblUnit(record);
    unit.SetCaption(info ? std::string(info->Unit) : std::string());
    unit.Move(at.unitLeft, top, at.unitWidth, kPageRowHeight);
    for (ui::Label* l : {&label, &value, &unit}) l->SetContainer(frame);
  };

  for (int p = 0; p < static_cast<int>(std::size(kLaidOutPages)); ++p) {
    ui::Control* frame = frames[p];
    int left = kColumnLeft[0];
    int top = kTop;
    for (std::size_t i = 0; i < kLaidOutPages[p].count; ++i) {
      const Item& item = kLaidOutPages[p].items[i];
      switch (item.kind) {
        case Kind::Column:
          // A new column starts again at the top, so an array has to open with a Column item only
          // if it wants a left edge other than the first.
          left = kColumnLeft[item.value];
          top = kTop;
          break;
        case Kind::Title:
        case Kind::Group: {
          ui::Label& title = item.kind == Kind::Title ? Label1(item.value) : Label3(item.value);
          title.SetCaption(item.text);
          title.SetFontBold(item.kind == Kind::Title);
          if (item.kind == Kind::Group) title.SetForeColor(ui::Rgb(0, 0, 128));
          title.Move(left, top, kPageColumnWidth, kPageRowHeight);
          title.SetContainer(frame);
          top += kPagePitch;
          break;
        }
        case Kind::Row:
        case Kind::TallRow: {
          const int height = item.kind == Kind::TallRow ? kPageRowHeight + kPagePitch : kPageRowHeight;
          const RowColumns at{left, kLabelWidth, left + kValueLeft, kValueWidth, left + kPageUnitLeft, kPageUnitWidth};
          placeRow(item.value, at, top, height, frame);
          // A normal row advances 255 + 285 - 255 = 285 twips. A tall one advances 540 + 285 - 255
          // = 570, exactly two steps, so the rows after it stay on the same grid as the
          // neighbouring columns.
          top += height + kPagePitch - kPageRowHeight;
          break;
        }
      }
    }
  }
  Check1.SetCaption("&Save changes at exit");
  // The third column of page 3 has ten entries and ends at 240 + 10 * 285 = 3090, which leaves
  // room here for the check box and the Close button.
  Check1.Move(kColumnLeft[2], 4400, kPageColumnWidth, 300);
  Check1.SetContainer(&Frame2);
  CmdClose.SetCaption("&Close");
  CmdClose.Move(kColumnLeft[2], 4900, 1500, 420);
  CmdClose.SetContainer(&Frame2);

  // Page 4: one wide column with the fixed standard values beside the editable ones.
  constexpr RowColumns page4{240, 5400, 5760, kValueWidth + 150, 6860, 1700};
  constexpr int labelLeft = page4.labelLeft, valueLeft = page4.valueLeft, stdLeft = 8660;
  Label1(9).SetCaption("Special parameter customization process");
  Label1(9).SetFontBold(true);
  Label1(9).Move(labelLeft, kTop, 8000, kPageRowHeight);
  Label1(10).SetCaption("Custom");
  Label1(10).Move(valueLeft, kTop + 2 * kPagePitch, kValueWidth + 150, kPageRowHeight);
  Label1(11).SetCaption("Default");
  Label1(11).Move(stdLeft, kTop + 2 * kPagePitch, kValueWidth + 150, kPageRowHeight);
  for (int t = 9; t <= 11; ++t) Label1(t).SetContainer(&Frame3);
  for (int record = 100; record <= 111; ++record) {
    // Record 100 lands at 240 + 4 * 285 = 1380, two steps below the column headings at 810, and
    // record 111 at 4515, clear of the button row.
    const int top = kTop + (4 + record - 100) * kPagePitch;
    placeRow(record, page4, top, kPageRowHeight, &Frame3);
    ui::Label& standard = LblStd(record);
    const core::DefaultRecordInfo* info = core::DefaultRecordInfoOf(static_cast<std::int16_t>(record));
    standard.SetCaption(info ? std::string(info->Standard) : std::string());
    standard.SetAlignment(1);
    standard.SetBorderStyle(1);
    standard.Move(stdLeft, top, kValueWidth + 150, kPageRowHeight);
    standard.SetContainer(&Frame3);
  }
  CmdReadMe.SetCaption("Read me ! ");
  CmdReadMe.Move(labelLeft, kButtonTop, 1500, 420);
  CmdReadMe.SetContainer(&Frame3);

  // Records without a row are loaded and saved with the others but never shown.
  for (int record = 1; record <= kRecords; ++record) {
    if (!HasRow(record)) LblDefo(record).SetVisible(false);
  }

  CmdBack.SetCaption("<< &Back");
  CmdBack.Move(kClientWidth - 3640, kButtonTop, 1600, 420);
  CmdNext.SetCaption("&Next >>");
  CmdNext.Move(kClientWidth - 1840, kButtonTop, 1600, 420);
}

core::NumberSeparators Frm_DefaultValue::Separators() const {
  return core::SeparatorsFor(state_.RunState.DecimalSeparator);
}

// The steps depend on their order: the unit system is fixed first because the captions and the
// choice of table both follow from it. Layout has already put in the metric texts, so the metric
// branch has just one standard value to rewrite.
void Frm_DefaultValue::Form_Load() {
  services_.CenterOnMainForm(*this);
  // The window stays with the unit system it was opened in, whatever is chosen meanwhile.
  metric_ = core::IsSet(state_.UnitSystem.Metric);
  const core::NumberSeparators seps = Separators();
  if (metric_) {
    LblStd(core::Defaults::MaxVesselCylHeight).SetCaption(core::Format(5000, "#,##0", seps));
  } else {
    for (int record = 1; record <= kRecords; ++record) {
      // The unit and caption arrays have no element for 99 and 112 to 114, so this lookup must
      // find nothing for those numbers, or the lines below would address labels that do not exist.
      const core::DefaultRecordInfo* info = core::DefaultRecordInfoOf(static_cast<std::int16_t>(record));
      if (!info) continue;
      LblUnit(record).SetCaption(std::string(info->UsUnit));
      Label2(record).SetCaption(std::string(info->UsLabel));
    }
    LblStd(core::Defaults::MaxVesselCylHeight).SetCaption("16");
  }
  LoadDefaultParameters();
  // Written here rather than at layout so that the figure shows the decimal separator in use, as
  // 1.5 or 1,5.
  LblStd(core::Defaults::MaxPressureDropFactor).SetCaption(core::Format(1.5, "#.0", seps));
  SetCaption(PageCaption(1));
}

// A missing table is first created as an empty file, and a failure to do so is passed over because
// the read decides the outcome. Records count from 1 and the table from 0, hence the shift by one.
void Frm_DefaultValue::LoadDefaultParameters() {
  const std::filesystem::path path = stores_.DefaultTablePath(metric_);
  // The read below tells whether the table is there.
  core::SkipOnFailure(Skips(), [&] {
    if (!std::filesystem::exists(path)) core::SaveFileAtomically(path, "");
  });
  const auto table = stores_.TryReadDefaultTable(metric_);
  tableRead_ = table.has_value();
  // An unreadable table shows empty rows and cannot be saved: its records were never read.
  Check1.SetEnabled(tableRead_);
  if (!tableRead_) return;
  const core::NumberSeparators seps = Separators();
  for (int record = 1; record <= kRecords; ++record) {
    const double value = (*table)[static_cast<std::size_t>(record - 1)];
    // The two endpoint records keep one fixed decimal, while the others take a format chosen by
    // their size. The caption is the sole copy of the value in the window, so the format sets the
    // digits that a save can write back.
    const bool endpoint =
        record == core::Defaults::MaxWacEndpointOverrun || record == core::Defaults::MaxWbaEndpointOverrun;
    LblDefo(record).SetCaption(core::Format(value, endpoint ? "#0.0" : core::ChooseFormatByMagnitude(value), seps));
  }
}

// Parses the captions of the whole table, hidden ones included, so records without a row go back
// with the value they were loaded with. Without a successful read the captions would be blank,
// which is why the write is refused first. A write that throws leaves the result false.
bool Frm_DefaultValue::SaveDefaultParameters() {
  if (!tableRead_) return false;
  const core::NumberSeparators seps = Separators();
  std::vector<double> values(kRecords);
  for (int record = 1; record <= kRecords; ++record) {
    values[static_cast<std::size_t>(record - 1)] = core::ParseNumber(LblDefo(record).Caption(), seps);
  }
  bool written = false;
  core::SkipOnFailure(Skips(), [&] { written = stores_.TryWriteDefaultTable(metric_, values); });
  return written;
}

// Asks again after a wrong number, up to kMaxAsks times, then gives up with the old value in
// place. An empty answer also leaves it unchanged. An accepted answer becomes the caption exactly
// as typed, in no new format, and reaches the table when the window is closed with saving ticked.
void Frm_DefaultValue::LblDefo_Click(int record) {
  if (!HasRow(record)) return;
  const std::string title = "Plenzo - Change N°" + std::to_string(record);
  const std::string prompt =
      "To modify the " + Label2(record).Caption() +
      " Default value, enter a new value into this box. Be careful, Plenzo can't check your input!";
  for (int ask = 0; ask < kMaxAsks; ++ask) {
    const std::string answer = TheUi().InputBox(prompt, title, LblDefo(record).Caption());
    if (answer.empty()) return;
    if (core::IsPlainNumber(answer, Separators())) {
      LblDefo(record).SetCaption(answer);
      return;
    }
    messages_.TheMessage().Number = core::Msg::InvalidNumber;
    messages_.ShowMessage();
  }
}

// Lays one more frame over the page shown and leaves the earlier frames visible beneath it. The
// tests run from the bottom frame up, so the first hidden one is the next page.
void Frm_DefaultValue::CmdNext_Click() {
  if (!Frame1.Visible()) {
    Frame1.SetVisible(true);
    SetCaption(PageCaption(2));
  } else if (!Frame2.Visible()) {
    Frame2.SetVisible(true);
    SetCaption(PageCaption(3));
  } else {
    Frame3.SetVisible(true);
    SetCaption(PageCaption(4));
    CmdNext.SetVisible(false);
  }
}

// Tests from the top frame down, the reverse of Next, because the lower frames stay visible under
// the upper ones. On page 1 the last branch hides a frame already hidden and changes nothing on
// screen.
void Frm_DefaultValue::CmdBack_Click() {
  if (Frame3.Visible()) {
    Frame3.SetVisible(false);
    SetCaption(PageCaption(3));
    CmdNext.SetVisible(true);
  } else if (Frame2.Visible()) {
    Frame2.SetVisible(false);
    SetCaption(PageCaption(2));
  } else {
    Frame1.SetVisible(false);
    SetCaption(PageCaption(1));
  }
}

void Frm_DefaultValue::CmdClose_Click() {
  // A save that writes nothing keeps the window open with the values as they are.
  if (Check1.Value() == 1 && !SaveDefaultParameters()) {
    // When the store kept a reason for the failed replacement it is reported first, and the
    // general message follows in either case. With the box unticked no save is tried and the edits
    // go with the window.
    if (!stores_.ReplaceFailure().empty())
      shell::ReportSaveFailure(TheUi(), "The default parameters", stores_.ReplaceFailure());
    messages_.TheMessage().Number = core::Msg::FileNotSaved;
    messages_.ShowMessage();
    return;
  }
  Unload();
}

void Frm_DefaultValue::CmdReadMe_Click() { services_.OpenHelpIfEnabled(kHelpTopic); }

}  // namespace plz::input
