/*
 * Connects the registered forms with one backend: it owns the forms, tracks which one is active
 * and passes dialogs, waits and files on. Forms report through FormShown and FormHiding, which
 * keep the activation order and raise Activate and Deactivate. A modal form and a wait both run
 * the backend's loop until a condition holds, and timers fire when FireDueTimers is called. The
 * constructor attaches to the backend and the destructor detaches from it, so the backend must
 * outlive this object.
 */
#include "ui/Ui.h"

#include <algorithm>

#include "ui/Printer.h"
#include "ui/Text.h"

namespace plz::ui {

namespace {

// Errors of the platform that are failures of a file operation.
bool IsFileErrorNumber(int number) { return number == 53 || number == 75 || number == 76; }

}  // namespace

// ownSkips_ is not constructed yet here. Only its address is taken, and its first use is in the
// body of the other constructor, when the members exist.
Ui::Ui(Backend& backend) : Ui(backend, ownSkips_) {}

Ui::Ui(Backend& backend, core::SkipLog& skips) : backend_(&backend), skips_(&skips) {
  // Completes a skipped step before the backend sees it: a UiError 75 gives Number 75 and the kind
  // File, while error 13 sets the number and leaves the kind alone.
  skips_->SetWatcher([this](const std::exception& e, core::SkippedStep& step) {
    if (const auto* error = dynamic_cast<const UiError*>(&e)) {
      step.Number = error->Number();
      if (IsFileErrorNumber(step.Number)) step.Kind = core::SkipKind::File;
    }
    backend_->StepSkipped(step);
  });
  backend_->Attach(*this);
  PrintDevice* device = backend_->Printing();
  if (!device) {
    ownPrintDevice_ = std::make_unique<HeadlessPrintDevice>();
    device = ownPrintDevice_.get();
  }
  printer_ = std::make_unique<Printer>(*device);
}

Ui::~Ui() {
  // The watcher captures this object and a skip log passed in may live longer, so it has to go
  // first.
  skips_->SetWatcher({});
  backend_->Detach(*this);
}

void Ui::Register(std::unique_ptr<Form> f) {
  // Names that differ only in case clash. The form joins the list after EndDesign, so one whose
  // EndDesign throws is destroyed unregistered.
  if (FindForm(f->Name())) throw UiError(5, "A form named " + f->Name() + " is already registered");
  f->EndDesign();
  forms_.push_back(std::move(f));
}

Form* Ui::FindForm(std::string_view name) const {
  for (auto& f : forms_) {
    if (text::EqualNoCase(f->Name(), name)) return f.get();
  }
  return nullptr;
}

void Ui::PrepareWindows(std::span<const std::string_view> names) const {
  std::vector<Form*> forms;
  for (std::string_view name : names) {
    if (Form* f = FindForm(name)) forms.push_back(f);
  }
  if (!forms.empty()) backend_->PrepareWindows(forms);
}

std::vector<Form*> Ui::Forms() const {
  std::vector<Form*> v;
  for (auto& f : forms_) v.push_back(f.get());
  return v;
}

void Ui::RunEvent(const std::function<void()>& call) {
  if (depth_ >= kMaxEventDepth) {
    throw UiError(28, "Out of stack space: more than " + std::to_string(kMaxEventDepth) + " nested events");
  }
  ++depth_;
  // Lowers the depth also when the handler throws; otherwise failed handlers would use up the
  // limit for good.
  struct Leave {
    int& d;
    ~Leave() { --d; }
  } leave{depth_};
  call();
}

void Ui::Activate(Form* f) {
  if (active_ == f) return;
  Form* old = active_;
  // Set before the handlers run, so they see the new active form. If the Deactivate handler
  // activates yet another form, active_ is no longer f and the Activate event of f is left out.
  active_ = f;
  if (old && old->IsShown() && old->on_.Deactivate) old->RaiseForm(old->on_.Deactivate);
  if (f && active_ == f && f->IsShown() && f->on_.Activate) f->RaiseForm(f->on_.Activate);
}

void Ui::FormShown(Form& f) {
  activation_.erase(std::remove(activation_.begin(), activation_.end(), &f), activation_.end());
  activation_.push_back(&f);
  Activate(&f);
}

void Ui::FormHiding(Form& f, bool unloading) {
  activation_.erase(std::remove(activation_.begin(), activation_.end(), &f), activation_.end());
  if (active_ != &f) return;
  // Cleared first, so that Activate below finds no old form and does not raise Deactivate a second
  // time.
  active_ = nullptr;
  if (!unloading && f.on_.Deactivate) f.RaiseForm(f.on_.Deactivate);
  for (auto it = activation_.rbegin(); it != activation_.rend(); ++it) {
    if ((*it)->IsShown()) {
      // Handlers run in here may change activation_, so the iterator must not be used afterwards.
      Activate(*it);
      return;
    }
  }
}

void Ui::RunModal(Form& f) {
  modal_.push_back(&f);
  // Takes the form off the modal stack also when the loop throws.
  struct Pop {
    std::vector<Form*>& v;
    ~Pop() { v.pop_back(); }
  } pop{modal_};
  LoopInfo info{&f, "modal form " + f.Name()};
  backend_->RunLoop(info, [&f] { return !f.IsShown(); });
}

int Ui::MsgBox(const std::string& prompt, int buttons, const std::string& title, int helpTopic) {
  MessageBoxRequest r;
  r.Prompt = prompt;
  r.Buttons = buttons;
  r.Title = title;
  r.HelpTopic = helpTopic;
  return MsgBox(r);
}

int Ui::MsgBox(const MessageBoxRequest& request) {
  MessageBoxRequest r = request;
  if (r.Title.empty()) r.Title = appTitle_;
  if (r.HelpFile.empty()) r.HelpFile = helpFile_.string();
  return backend_->MessageBox(r);
}

std::string Ui::InputBox(const std::string& prompt, const std::string& title, const std::string& def) {
  return backend_->InputBox(InputBoxRequest{prompt, title.empty() ? appTitle_ : title, def});
}

void Ui::DoEvents() { backend_->DoEvents(); }

Rect Ui::ScreenWorkArea() const { return backend_->ScreenWorkArea(); }

void Ui::SetScreenMousePointer(int p) {
  if (screenPointer_ == p) return;
  screenPointer_ = p;
  backend_->MousePointerChanged(p);
}

void Ui::ShowHelp(int topic) { backend_->ShowHelp(helpFile_, topic); }

bool Ui::MoveToTrash(const std::filesystem::path& file) { return backend_->MoveToTrash(file); }

OpenResult Ui::OpenWrittenFile(const std::filesystem::path& file) {
  std::error_code ec;
  // With ec, a failed lookup counts as a missing file instead of throwing.
  if (!std::filesystem::is_regular_file(file, ec)) return {false, "there is no file " + file.string()};
  return backend_->OpenWrittenFile(std::filesystem::absolute(file, ec));
}

std::int64_t Ui::NowMs() const { return backend_->NowMs(); }

void Ui::Wait(std::int64_t ms, const std::function<bool()>& stop) {
  std::int64_t start = NowMs();
  // Started at 1000 with 250 ms, this ends once the clock reads 1250 or more, or earlier through
  // stop.
  WaitUntil([&] { return NowMs() - start >= ms || (stop && stop()); }, "wait of " + std::to_string(ms) + " ms");
}

void Ui::WaitUntil(const std::function<bool()>& done, const std::string& what) {
  if (done()) return;
  backend_->RunLoop(LoopInfo{nullptr, what}, done);
}

std::optional<std::int64_t> Ui::NextTimerDue() const {
  std::optional<std::int64_t> next;
  for (auto& f : forms_) {
    if (!f->Loaded()) continue;
    for (Control* c : f->Controls()) {
      if (c->Type() != ControlType::Timer) continue;
      auto due = static_cast<Timer*>(c)->Due();
      if (due && (!next || *due < *next)) next = due;
    }
  }
  return next;
}

void Ui::FireDueTimers() {
  std::int64_t now = NowMs();
  // Collected first and fired afterwards, because handlers may change timers and loaded forms.
  // Each timer is listed once, so one that falls due again meanwhile waits for the next call.
  std::vector<std::pair<std::int64_t, Timer*>> due;
  for (auto& f : forms_) {
    if (!f->Loaded()) continue;
    for (Control* c : f->Controls()) {
      if (c->Type() != ControlType::Timer) continue;
      auto* t = static_cast<Timer*>(c);
      if (auto d = t->Due(); d && *d <= now) due.emplace_back(*d, t);
    }
  }
  // Stable, so timers due at the same moment fire in the order of their forms and controls.
  std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [when, t] : due) {
    // an earlier handler may have stopped or restarted it
    if (auto d = t->Due(); d && *d <= now) t->Fired(now);
  }
}

}  // namespace plz::ui
