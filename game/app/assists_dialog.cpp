/*
 * Builds a modal dialog seeded from the current assists, with spin boxes for game speed and jump
 * forgiveness and a check box for No hurt, then runs it. On OK the three widgets are read back
 * into a new Assists. Cancel or closing the window yields no value, so the caller keeps what it
 * had.
 */
#include "game/app/assists_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace game {

namespace {

// Gives this free function a tr() under the AssistsDialog context, so its strings are translated
// with that dialog's other words.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(AssistsDialog)
};

}  // namespace

std::optional<Assists> AskAssists(QWidget* owner, const Assists& now) {
  QDialog dialog(owner);
  dialog.setObjectName(QStringLiteral("assistsDialog"));
  dialog.setWindowTitle(Words::tr("Assists"));
  auto* speed = new QSpinBox(&dialog);
  speed->setObjectName(QStringLiteral("speedBox"));
  speed->setRange(kSlowestSpeed, kFullSpeed);
  speed->setSingleStep(kSpeedStep);
  speed->setStepType(QAbstractSpinBox::DefaultStepType);
  speed->setSuffix(QStringLiteral(" %"));
  speed->setValue(now.speed);
  auto* forgiveness = new QSpinBox(&dialog);
  forgiveness->setObjectName(QStringLiteral("forgivenessBox"));
  forgiveness->setRange(0, kMostForgiveness);
  forgiveness->setValue(now.forgiveness);
  auto* noHurt = new QCheckBox(Words::tr("&No hurt: gremlins and drops cost no life"), &dialog);
  noHurt->setObjectName(QStringLiteral("noHurtBox"));
  noHurt->setChecked(now.noHurt);
  auto* form = new QFormLayout;
  form->addRow(Words::tr("Game &speed:"), speed);
  form->addRow(Words::tr("&Jump forgiveness (frames):"), forgiveness);
  form->addRow(noHurt);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  auto* note = new QLabel(Words::tr("They take effect when a level starts. Times played with any assist are kept apart from the others."),
      &dialog);
  note->setWordWrap(true);
  layout->addWidget(note);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // exec() blocks until OK or Cancel. The widgets are children of the dialog on the stack, so they
  // are still alive when read below.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The spin box takes typed values between the steps: keep to the steps.
  const int steps = (speed->value() - kSlowestSpeed + kSpeedStep / 2) / kSpeedStep;
  // Assists is filled by position in the order forgiveness, No hurt, speed.
  return Assists{static_cast<std::uint8_t>(forgiveness->value()), noHurt->isChecked(),
                 static_cast<std::uint8_t>(kSlowestSpeed + steps * kSpeedStep)};
}

}  // namespace game
