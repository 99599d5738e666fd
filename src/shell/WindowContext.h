#pragma once

namespace plz::core {
struct DesignState;
class InputSections;
struct InputBook;
class WorkingStores;
}  // namespace plz::core
namespace plz::design {
struct DesignRecords;
struct ResinSlots;
}  // namespace plz::design
namespace plz::results {
struct ResultBook;
}  // namespace plz::results
namespace plz::ui {
class Ui;
}  // namespace plz::ui

namespace plz::shell {

class Frm_YesNo;
class MessageInputs;
class MessageRoutine;
class WindowServices;

// What a window constructor takes: the forms layer, the program's state and stores, the
// messages and the shell's services. The application object hands out one (Context()). The
// shell only hands the results book on (the program owns it); the result windows paint it.
struct WindowContext {
  ui::Ui& Ui;
  core::DesignState& State;
  core::WorkingStores& Stores;
  core::InputSections& Inputs;
  shell::MessageRoutine& Messages;
  shell::MessageInputs& MessageInputs;
  shell::Frm_YesNo& Dialog;
  shell::WindowServices& Services;
  design::ResinSlots& Slots;
  design::DesignRecords& Records;
  results::ResultBook& Book;
  core::InputBook& Entries;
};

}  // namespace plz::shell
