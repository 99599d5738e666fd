#pragma once
#include <cstdint>
#include <string>

namespace plz::shell {

// The record of the message routine: the caller sets Number (and Arg where the text takes a
// value), calls ShowMessage and reads Answer ("6" Yes, "7" No, "2" Cancel, "1" OK).
struct Message {
  std::int32_t Number = 0;    // the message to show; keeps the last one shown
  std::string Answer;         // the button of the last box that asked
  bool DialogResult = false;  // true when the information dialog was closed by a button
  std::string Arg;            // text inserted into a message

  // Whether the last question was answered with the button (ui::mb::Yes, ui::mb::No, ...).
  bool Answered(int button) const { return Answer == std::to_string(button); }
};

}  // namespace plz::shell
