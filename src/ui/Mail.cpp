#include "ui/Mail.h"

namespace plz::ui {

std::vector<std::string> MailArguments(const MailMessage& m) {
  std::vector<std::string> args{"--utf8", "--subject", m.Subject, "--body", m.Body};
  for (const auto& file : m.Attachments) {
    args.emplace_back("--attach");
    args.push_back(file.string());
  }
  // The address last, after the options, as a mailto URI so that it can never read as an option.
  args.push_back("mailto:" + m.To);
  return args;
}

}  // namespace plz::ui
