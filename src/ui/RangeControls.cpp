// The timer, the tab control, the up-down and the progress bar.
#include <algorithm>
#include <filesystem>

#include "ui/ControlProps.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Text.h"
#include "ui/Ui.h"

namespace plz::ui {

using text::EqualNoCase;
namespace fs = std::filesystem;

// ---- Timer

Timer::Timer(Form& f, std::string name, int index) : Control(f, ControlType::Timer, std::move(name), index) {}
PLZ_GET(Timer, int, Interval, interval_)
void Timer::SetInterval(int ms) {
  // A negative interval is refused, while 0 is accepted and stops the timer, because Due() reports
  // nothing for it.
  Touch();
  if (ms < 0) throw UiError(380, "Invalid property value: " + FullName() + ".Interval " + std::to_string(ms));
  interval_ = ms;
  // Counting starts anew from this moment, even when the interval set is the one already in force.
  Restart();
}
// Restart() doesn't look at Enabled: a disabled timer may hold a due time, which Due() hides.
// Enabling it again gives it a full interval from now.
void Timer::EnabledChanged() { Restart(); }
std::optional<std::int64_t> Timer::Due() const {
  if (!Parent().Loaded() || !Common().Enabled || interval_ <= 0) return std::nullopt;
  return due_;
}
void Timer::Restart() {
  // While designing, or before the form is loaded, no due time is kept and the backend is not told
  // of a change.
  if (Designing() || !Parent().Loaded()) {
    due_.reset();
    return;
  }
  // The due time is absolute, on the clock of NowMs(), and is set before the backend hears of the
  // change, so that a call to Due() from there already gives the new time.
  due_ = TheUi().NowMs() + interval_;
  TheUi().TheBackend().TimersChanged();
}
void Timer::Fired(std::int64_t now) {
  // The next due time is set before the event is raised, so a handler that changes the interval
  // has the last word. It counts from now, not from the time missed: with an interval of 100, due
  // at 1000 but fired at 1250, the next is 1350, and late ticks don't pile up.
  due_ = now + interval_;
  Raise(On().Timer);
}
std::string Timer::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Interval")) return PropText(interval_);
  return Control::Property(name);
}
void Timer::SaveDesign() {
  Control::SaveDesign();
  intervalDesign_ = interval_;
}
void Timer::ResetToDesign() {
  Control::ResetToDesign();
  interval_ = intervalDesign_;
  // No due time survives the reset; the timer has one again only after the next Restart() on a
  // loaded form.
  due_.reset();
}

// ---- TabControl

TabControl::TabControl(Form& f, std::string name, int index)
    : Control(f, ControlType::TabControl, std::move(name), index) {}
// Tabs count from 0: with three pages, 0 to 2 pass and 3 raises error 380. Callers check here
// before they index Pages.
void TabControl::CheckTab(int tab) const {
  if (tab < 0 || tab >= static_cast<int>(p_.Pages.size())) {
    throw UiError(380, "Invalid property value: " + FullName() + " has no tab " + std::to_string(tab));
  }
}
PLZ_GET(TabControl, int, Tabs, static_cast<int>(p_.Pages.size()))
void TabControl::SetTabs(int n) {
  Touch();
  // At least one tab must remain, which also keeps the correction of the selected tab below from
  // going under 0.
  if (n < 1) throw UiError(380, "Invalid property value: Tabs " + std::to_string(n));
  while (static_cast<int>(p_.Pages.size()) < n) p_.Pages.push_back(Page{"Tab " + std::to_string(p_.Pages.size())});
  // This only has an effect when tabs are taken away: the last pages go, with their captions and
  // flags. Growing from 2 to 4 has already added "Tab 2" and "Tab 3" above.
  p_.Pages.resize(static_cast<std::size_t>(n));
  // When the selected tab was cut off, the last one left is selected, without a TabClick.
  if (p_.Tab >= n) p_.Tab = n - 1;
  Changed();
}
PLZ_GET(TabControl, int, Tab, p_.Tab)
void TabControl::SetTab(int v) {
  Touch();
  // Only the index is checked: the program may select a disabled or hidden tab, which
  // UserSelectTab() and UserStepTab() refuse to the user.
  CheckTab(v);
  if (p_.Tab == v) return;
  int previous = p_.Tab;
  p_.Tab = v;
  // The controls of the page left lose the focus; the tab row itself keeps it (its keys change tabs).
  if (Parent().ActiveControl() != this) Parent().ControlLeaving(*this);
  Changed();
  // The handler receives the tab that was left; the Tab property already gives the new one.
  Raise(On().TabClick, previous);
}
std::string TabControl::TabCaption(int tab) const {
  Touch();
  CheckTab(tab);
  return p_.Pages[static_cast<std::size_t>(tab)].Caption;
}
void TabControl::SetTabCaption(int tab, const std::string& v) {
  Touch();
  CheckTab(tab);
  p_.Pages[static_cast<std::size_t>(tab)].Caption = v;
  Changed();
}
bool TabControl::TabEnabled(int tab) const {
  Touch();
  CheckTab(tab);
  return p_.Pages[static_cast<std::size_t>(tab)].Enabled;
}
void TabControl::SetTabEnabled(int tab, bool v) {
  Touch();
  CheckTab(tab);
  p_.Pages[static_cast<std::size_t>(tab)].Enabled = v;
  Changed();
}
bool TabControl::TabVisible(int tab) const {
  Touch();
  CheckTab(tab);
  return p_.Pages[static_cast<std::size_t>(tab)].Visible;
}
void TabControl::SetTabVisible(int tab, bool v) {
  Touch();
  CheckTab(tab);
  p_.Pages[static_cast<std::size_t>(tab)].Visible = v;
  Changed();
}
PLZ_PROP(TabControl, int, TabsPerRow, SetTabsPerRow, p_.TabsPerRow)
PLZ_PROP(TabControl, int, TabHeight, SetTabHeight, p_.TabHeight)
void TabControl::UserSelectTab(int tab) {
  if (!Usable()) return;
  CheckTab(tab);
  const Page& page = p_.Pages[static_cast<std::size_t>(tab)];
  if (!page.Enabled || !page.Visible) return;
  SetTab(tab);
}
void TabControl::UserStepTab(int step, bool wrap) {
  if (!Usable() || p_.Pages.empty() || step == 0) return;
  const int n = static_cast<int>(p_.Pages.size());
  int tab = p_.Tab;
  // At most n - 1 steps, so each other tab is tried once and the search ends without a change when
  // none of them can be chosen.
  for (int tried = 1; tried < n; ++tried) {
    // Only the sign of the step counts; its size is ignored.
    tab += step > 0 ? 1 : -1;
    if (tab < 0 || tab >= n) {
      if (!wrap) return;
      // With four tabs, stepping on from 3 gives (4 + 4) % 4 = 0, and stepping back from 0 gives
      // (-1 + 4) % 4 = 3.
      tab = (tab + n) % n;
    }
    const Page& page = p_.Pages[static_cast<std::size_t>(tab)];
    if (page.Enabled && page.Visible) {
      SetTab(tab);
      return;
    }
  }
}
std::string TabControl::Property(std::string_view name) const {
  Touch();
  auto [base, arg] = text::SplitArgument(name);
  // An argument with another base name falls through, and the base class gets the full name.
  if (arg) {
    int i = text::ToInt(*arg);
    if (EqualNoCase(base, "TabCaption")) return TabCaption(i);
    if (EqualNoCase(base, "TabEnabled")) return PropText(TabEnabled(i));
    if (EqualNoCase(base, "TabVisible")) return PropText(TabVisible(i));
  }
  if (EqualNoCase(name, "Tab")) return PropText(p_.Tab);
  if (EqualNoCase(name, "Tabs")) return PropText(static_cast<int>(p_.Pages.size()));
  return Control::Property(name);
}
void TabControl::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}
void TabControl::ResetToDesign() {
  Control::ResetToDesign();
  p_ = design_;
}

// ---- UpDown

UpDown::UpDown(Form& f, std::string name, int index) : Control(f, ControlType::UpDown, std::move(name), index) {}
PLZ_GET(UpDown, int, Min, p_.Min)
PLZ_GET(UpDown, int, Max, p_.Max)
void UpDown::SetRange(int min, int max) {
  Touch();
  p_.Min = min;
  p_.Max = max;
  // Min may lie above Max, so the bounds are sorted first; std::clamp needs them in order. A range
  // of 10 to 0 turns a value of 12 into 10.
  p_.Value = std::clamp(p_.Value, std::min(min, max), std::max(min, max));
  Changed();
}
PLZ_GET(UpDown, int, Value, p_.Value)
void UpDown::SetValue(int v) {
  Touch();
  if (v < std::min(p_.Min, p_.Max) || v > std::max(p_.Min, p_.Max)) {
    throw UiError(380, "Invalid property value: " + FullName() + ".Value " + std::to_string(v));
  }
  if (p_.Value == v) return;
  p_.Value = v;
  Changed();
  // The buddy shows the new number before Change is raised, so a handler that reads its text finds
  // the two in agreement.
  if (p_.Buddy) p_.Buddy->SetText(std::to_string(v));
  Raise(On().Change);
}
PLZ_PROP(UpDown, int, Increment, SetIncrement, p_.Increment)
PLZ_PROP(UpDown, bool, Wrap, SetWrap, p_.Wrap)
Control* UpDown::Buddy() const {
  Touch();
  return p_.Buddy;
}
void UpDown::SetBuddy(TextBox* buddy) {
  Touch();
  p_.Buddy = buddy;
  Changed();
}
void UpDown::Step(int direction) {
  if (!Usable()) return;
  int lo = std::min(p_.Min, p_.Max), hi = std::max(p_.Min, p_.Max);
  // Up moves towards Max, whichever way the range runs: with Min 10, Max 0 and Increment 1, up
  // takes 4 to 3.
  int v = p_.Value + direction * p_.Increment * (p_.Min <= p_.Max ? 1 : -1);
  // Wrapping lands on the opposite end and doesn't carry the excess over: in 0 to 10, a step of 3
  // from 9 gives 0 with Wrap and 10 without. At the end without Wrap the value stays, so
  // SetValue() raises no Change.
  if (v > hi) v = p_.Wrap ? lo : hi;
  if (v < lo) v = p_.Wrap ? hi : lo;
  SetValue(v);
}
void UpDown::UserUp() { Step(1); }
void UpDown::UserDown() { Step(-1); }
std::string UpDown::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Value")) return PropText(p_.Value);
  if (EqualNoCase(name, "Min")) return PropText(p_.Min);
  if (EqualNoCase(name, "Max")) return PropText(p_.Max);
  return Control::Property(name);
}
void UpDown::SaveDesign() {
  Control::SaveDesign();
  design_ = p_;
}
void UpDown::ResetToDesign() {
  Control::ResetToDesign();
  p_ = design_;
}

// ---- ProgressBar

ProgressBar::ProgressBar(Form& f, std::string name, int index)
    : Control(f, ControlType::ProgressBar, std::move(name), index) {}
PLZ_GET(ProgressBar, double, Min, min_)
PLZ_GET(ProgressBar, double, Max, max_)
void ProgressBar::SetMin(double v) {
  Touch();
  // Min must be strictly below Max at every moment, so the order of calls matters: to go from
  // 0..100 to 200..300, Max has to be set first.
  if (v >= max_) throw UiError(380, "Invalid property value: " + FullName() + ".Min must stay below Max");
  min_ = v;
  // The value is pulled along so that it stays within the range.
  value_ = std::max(value_, min_);
  Changed();
}
void ProgressBar::SetMax(double v) {
  Touch();
  if (v <= min_) throw UiError(380, "Invalid property value: " + FullName() + ".Max must stay above Min");
  max_ = v;
  value_ = std::min(value_, max_);
  Changed();
}
PLZ_GET(ProgressBar, double, Value, value_)
void ProgressBar::SetValue(double v) {
  Touch();
  if (v < min_ || v > max_) throw UiError(380, "Invalid property value: " + FullName() + ".Value " + PropText(v));
  if (value_ == v) return;
  value_ = v;
  Changed();
}
std::string ProgressBar::Property(std::string_view name) const {
  Touch();
  if (EqualNoCase(name, "Value")) return PropText(value_);
  if (EqualNoCase(name, "Min")) return PropText(min_);
  if (EqualNoCase(name, "Max")) return PropText(max_);
  return Control::Property(name);
}
void ProgressBar::SaveDesign() {
  Control::SaveDesign();
  minD_ = min_;
  maxD_ = max_;
  valueD_ = value_;
}
void ProgressBar::ResetToDesign() {
  Control::ResetToDesign();
  // The fields are written directly: the setters would compare each design bound with the other
  // bound still in force and could refuse it.
  min_ = minD_;
  max_ = maxD_;
  value_ = valueD_;
}

}  // namespace plz::ui
