#pragma once

#include <QTimer>

#include <deque>
#include <functional>

class QWidget;

// Answering the modal dialogs that a call under test opens.
namespace support {

// While it lives, hands each modal dialog that appears to the next of its answers. A dialog that
// no answer is left for fails the test and is closed; so does an answer that is left over.
class ModalAnswers {
 public:
  using Answer = std::function<void(QWidget& dialog)>;

  ModalAnswers(std::initializer_list<Answer> answers);
  ~ModalAnswers();

 private:
  void answerNext();

  std::deque<Answer> answers_;
  QTimer poll_;
};

// Clicks the dialog's button with that caption, given without its mnemonic.
ModalAnswers::Answer clicks(const QString& caption);

}  // namespace support
