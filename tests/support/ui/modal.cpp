/*
 * Polls for the active modal dialog and hands it to the next answer. An answer need not end its
 * dialog: the next poll then gives the same dialog to the answer after it.
 */
#include "support/ui/modal.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

namespace support {

ModalAnswers::ModalAnswers(std::initializer_list<Answer> answers) : answers_(answers) {
  // The call under test blocks in the dialog's own event loop, where a timer still fires.
  QObject::connect(&poll_, &QTimer::timeout, [this] { answerNext(); });
  poll_.start(5);
}

ModalAnswers::~ModalAnswers() { EXPECT_TRUE(answers_.empty()) << "a dialog did not appear"; }

void ModalAnswers::answerNext() {
  QWidget* dialog = QApplication::activeModalWidget();
  if (!dialog) return;
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected dialog " << dialog->windowTitle().toStdString();
    dialog->close();
    return;
  }
  const Answer answer = std::move(answers_.front());
  // Taken off the list before it runs, so that no answer is given twice.
  answers_.pop_front();
  answer(*dialog);
}

ModalAnswers::Answer clicks(const QString& caption) {
  return [caption](QWidget& dialog) {
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
      if (button->text().remove('&') == caption) return button->click();
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
    dialog.close();
  };
}

}  // namespace support
