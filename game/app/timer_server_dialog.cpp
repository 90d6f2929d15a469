/*
 * Shows a modal dialog filled from the current server. It returns the edited server on OK and
 * nothing on Cancel. The widgets belong to the dialog through its form layout, so they go with it
 * when the function returns.
 */
#include "game/app/timer_server_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace game {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(TimerServerDialog)
};

}  // namespace

std::optional<TimerServer> AskTimerServer(QWidget* owner, const TimerServer& now) {
  QDialog dialog(owner);
  dialog.setObjectName(QStringLiteral("timerServerDialog"));
  dialog.setWindowTitle(Words::tr("Timer Server"));
  auto* on = new QCheckBox(Words::tr("&Send the run to a timer server"));
  on->setObjectName(QStringLiteral("timerServerOn"));
  on->setChecked(now.on);
  auto* host = new QLineEdit(now.host);
  host->setObjectName(QStringLiteral("timerServerHost"));
  // The host length and port range match what LoadTimerServer accepts, so a saved choice loads
  // back unchanged.
  host->setMaxLength(255);
  auto* port = new QSpinBox;
  port->setObjectName(QStringLiteral("timerServerPort"));
  port->setRange(1, 65535);
  port->setValue(now.port);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Giving the dialog to the layout installs the layout on it, and every widget added to a row
  // becomes the dialog's child.
  auto* form = new QFormLayout(&dialog);
  form->addRow(on);
  form->addRow(Words::tr("&Host:"), host);
  form->addRow(Words::tr("&Port:"), port);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QString chosen = host->text().trimmed();
  // A blank or spaces-only host falls back to the default host rather than being saved empty.
  return TimerServer{on->isChecked(), chosen.isEmpty() ? TimerServer{}.host : chosen,
                     static_cast<quint16>(port->value())};
}

}  // namespace game
