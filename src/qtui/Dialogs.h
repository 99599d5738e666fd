#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace plz::qtui {

// Puts the top-level window `w` (at its size hint when not shown yet) centred over the program's
// main window, wholly inside it where it fits and always inside the screen's work area.
void PlaceInsideMainWindow(QWidget& w);

// While `box` is up and the newest modal window, the keys come back to it whenever another window
// takes them (a click on the window behind, with no window manager to refuse it the focus).
void KeepTheKeys(QDialog& box);

// Answers of the message box, as the platform numbers them.
enum MessageAnswer {
  kAnswerOk = 1,
  kAnswerCancel = 2,
  kAnswerAbort = 3,
  kAnswerRetry = 4,
  kAnswerIgnore = 5,
  kAnswerYes = 6,
  kAnswerNo = 7
};

// The platform's message box style: buttons (0 OK .. 5 Retry/Cancel) + icon (16 critical,
// 32 question, 48 exclamation, 64 information) + default button (0, 256, 512, 768) + 16384 Help.
struct MessageRequest {
  QString Text;
  QString Title;
  int Style = 0;
  int HelpTopic = 0;
};

using HelpOpener = std::function<void(int topic)>;

// The message box: a dialog with the asked-for buttons; Help opens the topic and leaves the box open.
class MessageDialog : public QDialog {
  Q_OBJECT
 public:
  MessageDialog(const MessageRequest& request, HelpOpener help, QWidget* parent = nullptr);
  int Answer() const { return answer_; }
  // The button that answers `answer`, or null (for tests and keyboard focus).
  QPushButton* ButtonFor(int answer) const;
  QPushButton* HelpButton() const { return helpButton_; }
  QLabel* TextLabel() const { return text_; }

  // Escape and the close box: the Cancel answer, or nothing when the box has no such answer.
  void reject() override;

 private:
  void Choose(int answer);
  std::vector<std::pair<int, QPushButton*>> buttons_;
  QPushButton* helpButton_ = nullptr;
  QLabel* text_ = nullptr;
  int escapeAnswer_ = 0;  // 0: Escape and the close box do nothing
  int answer_ = 0;
};

// Shows the message box modal over `parent` and returns its answer.
int RunMessageBox(const MessageRequest& request, const HelpOpener& help, QWidget* parent);

struct InputRequest {
  QString Prompt;
  QString Title;
  QString Default;
  int HelpTopic = 0;  // 0: no Help button
};

// The input box: prompt, one text field, OK and Cancel (and Help when a topic is given).
class InputDialog : public QDialog {
  Q_OBJECT
 public:
  InputDialog(const InputRequest& request, HelpOpener help, QWidget* parent = nullptr);
  QLineEdit* Field() const { return field_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  QLineEdit* field_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// Shows the input box; the typed text, or nothing when the engineer cancels.
std::optional<QString> RunInputBox(const InputRequest& request, const HelpOpener& help, QWidget* parent);

}  // namespace plz::qtui
