// Test support: answers the next message box with OK, from inside its loop,
// and keeps what it said.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>

struct SeenMessage {
  bool seen = false;
  QString text;
  QString details;
  QString informative;  // under the text: the file refused
};

inline void PollMessageBox(std::weak_ptr<SeenMessage> record, QMessageBox::StandardButton answer, int pollsLeft) {
  QTimer::singleShot(10, [=] {
    auto seen = record.lock();
    if (!seen) return;
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      *seen = {true, box->text(), box->detailedText(), box->informativeText()};
      box->button(answer)->click();
    } else if (pollsLeft > 0) {
      PollMessageBox(record, answer, pollsLeft - 1);
    }
  });
}

// Presses the answer (OK unless told) in the next message box while the test
// keeps the record.
inline std::shared_ptr<SeenMessage> AnswerMessageBox(QMessageBox::StandardButton answer = QMessageBox::Ok) {
  auto seen = std::make_shared<SeenMessage>();
  PollMessageBox(seen, answer, 500);
  return seen;
}
