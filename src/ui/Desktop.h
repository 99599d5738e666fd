#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace plz::ui {

class Form;

// What the program asks of the desktop beside the forms: starting one of its programs and a
// picture of a window as it is drawn. The Qt backend is one; HeadlessDesktop records.
class Desktop {
 public:
  virtual ~Desktop() = default;
  // Starts the first of the programs that is installed, detached: it is not waited for and never
  // watched. The name started; empty when none is installed or none could start.
  virtual std::string StartFirstProgram(const std::vector<std::string>& names) = 0;
  // Writes a picture (BMP) of the form's client area with its controls as they are drawn; false
  // when it cannot.
  virtual bool GrabForm(const Form& form, const std::filesystem::path& file) = 0;
};

// The desktop of tests and scenarios: programs count as installed only when a test says so; a
// window's picture is a blank one of its client size.
class HeadlessDesktop final : public Desktop {
 public:
  void SetInstalledPrograms(std::vector<std::string> names) { installed_ = std::move(names); }
  // Every list of names the program asked to start, and every form pictured.
  const std::vector<std::vector<std::string>>& ProgramStarts() const { return starts_; }
  const std::vector<std::string>& FormsGrabbed() const { return grabbed_; }

  std::string StartFirstProgram(const std::vector<std::string>& names) override;
  bool GrabForm(const Form& form, const std::filesystem::path& file) override;

 private:
  std::vector<std::string> installed_;
  std::vector<std::vector<std::string>> starts_;
  std::vector<std::string> grabbed_;
};

}  // namespace plz::ui
