#include "support/answer_file_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

namespace dialogs {

namespace {

constexpr int kPollMs = 10;
constexpr int kMaxPolls = 500;

void ChooseFilter(QFileDialog* dialog, const QString& filter, SeenFileDialog& seen) {
  auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  const int index = types ? types->findText(filter) : -1;
  if (index < 0) return;
  types->setCurrentIndex(index);
  emit types->activated(index);  // as a click on the list does
  emit types->textActivated(types->itemText(index));
  seen.folderAfterFilter = dialog->directory().absolutePath();
}

void Answer(QFileDialog* dialog, const QString& answer, const QString& chooseFilter, SeenFileDialog& seen) {
  seen.seen = true;
  seen.title = dialog->windowTitle();
  seen.saveStyle = dialog->acceptMode() == QFileDialog::AcceptSave;
  seen.folder = dialog->directory().absolutePath();
  seen.nameFilters = dialog->nameFilters();
  seen.defaultSuffix = dialog->defaultSuffix();
  if (!chooseFilter.isEmpty()) ChooseFilter(dialog, chooseFilter, seen);
  auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!answer.isEmpty() && edit) {
    // selectFile() is ignored while the name edit has focus: type the name.
    edit->setText(answer);
    // A question the chooser asks on top of itself (a user would not expect
    // one) is cancelled, so the answer fails instead of hanging the test.
    QTimer::singleShot(kPollMs * 10, dialog, [dialog] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* question = qobject_cast<QDialog*>(modal); question && modal != dialog) question->reject();
    });
    static_cast<QDialog*>(dialog)->accept();
    seen.answered = !dialog->isVisible();
  }
  if (dialog->isVisible()) dialog->reject();  // never leave a test hanging in exec()
}

// Polls only while the caller keeps the record, so an answer the test no
// longer wants can never answer a later chooser.
void Poll(const QString& answer, const QString& chooseFilter, std::weak_ptr<SeenFileDialog> record, int pollsLeft) {
  auto seen = record.lock();
  if (!seen) return;
  if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
    Answer(dialog, answer, chooseFilter, *seen);
    return;
  }
  if (pollsLeft > 0) QTimer::singleShot(kPollMs, [=] { Poll(answer, chooseFilter, record, pollsLeft - 1); });
}

}  // namespace

std::shared_ptr<SeenFileDialog> AnswerFileDialog(const QString& answer, const QString& chooseFilter) {
  auto seen = std::make_shared<SeenFileDialog>();
  QTimer::singleShot(0, [answer, chooseFilter, record = std::weak_ptr<SeenFileDialog>(seen)] {
    Poll(answer, chooseFilter, record, kMaxPolls);
  });
  return seen;
}

}  // namespace dialogs
