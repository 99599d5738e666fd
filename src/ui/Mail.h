#pragma once
#include <filesystem>
#include <string>
#include <vector>

// A message composed in the engineer's own mail program. The forms layer hands the mail program
// an argument list (never a command line for a shell): `xdg-email` with the subject, the body,
// each attachment and the address.
namespace plz::ui {

struct MailMessage {
  std::string To;  // one address
  std::string Subject;
  std::string Body;
  std::vector<std::filesystem::path> Attachments;
};

struct MailResult {
  bool Opened = false;  // the mail program was started with the message
  std::string Error;    // why not
};

inline constexpr const char* kMailProgram = "xdg-email";

// The arguments after the program name.
std::vector<std::string> MailArguments(const MailMessage& message);

}  // namespace plz::ui
