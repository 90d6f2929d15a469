#include "game/app/help_menu.h"

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "game/app/controls_settings.h"
#include "version/version.h"

namespace game {

namespace {

// What each action does, as the help says it.
const std::array<const char*, kActionCount> kDoes = {"walk left", "walk right", "jump", "pause and go on",
                                                     "new game", "restart the level (costs a life)",
                                                     "full screen", "sound on or off"};

const char* const kFixedControls =
    "<tr><td>Left stick</td><td>walk</td></tr>"
    "<tr><td><b>C</b></td><td>continue at the furthest level reached</td></tr>"
    "<tr><td><b>T</b></td><td>show the level's time</td></tr>"
    "<tr><td><b>Ctrl+O</b></td><td>load a level file</td></tr>"
    "<tr><td><b>Ctrl++</b>, <b>Ctrl+-</b></td><td>zoom in and out</td></tr>"
    "<tr><td><b>Escape</b></td><td>leave full screen</td></tr>"
    "<tr><td><b>Alt</b></td><td>the menus</td></tr>";

}  // namespace

HelpMenu BuildHelpMenu(QMainWindow* window) {
  HelpMenu menu;
  menu.menu = window->menuBar()->addMenu(QStringLiteral("&Help"));
  menu.controls = menu.menu->addAction(QStringLiteral("&Controls..."));
  menu.about = menu.menu->addAction(QStringLiteral("&About Brindlemark..."));
  return menu;
}

QString ControlsText(const Controls& controls) {
  QString text = QStringLiteral("<table cellspacing='4'>");
  for (int action = 0; action < kActionCount; ++action) {
    QStringList bound;
    for (int slot = 0; slot < kSlots; ++slot) {
      const QString name =
          SlotText(slot, controls.cells[static_cast<std::size_t>(action)][static_cast<std::size_t>(slot)]);
      if (name.isEmpty()) continue;
      bound << (slot == kPadSlot ? QStringLiteral("pad ") + name
                                 : QStringLiteral("<b>%1</b>").arg(name.toHtmlEscaped()));
    }
    text += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                .arg(bound.isEmpty() ? QStringLiteral("(none)") : bound.join(QStringLiteral(", ")),
                     QLatin1String(kDoes[static_cast<std::size_t>(action)]));
  }
  return text + QLatin1String(kFixedControls) +
         QStringLiteral("</table><p>Game &gt; Controls... changes the keys and pad buttons.</p>");
}

void ShowControls(QWidget* owner, const Controls& controls) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Controls"), ControlsText(controls), QMessageBox::Ok, owner);
  box.exec();
}

void ShowAbout(QWidget* owner) {
  QFile licence(QStringLiteral(":/fonts/DejaVu-LICENSE.txt"));
  const QString licenceText = licence.open(QIODevice::ReadOnly) ? QString::fromUtf8(licence.readAll()) : QString();
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("About Brindlemark"),
                  QStringLiteral("<b>Brindlemark %1</b><p>A side-scrolling platform game.</p>"
                                 "<p>Texts are drawn in the DejaVu Sans fonts, bundled under their own free "
                                 "licence (Show Details).</p>")
                      .arg(QString::fromLatin1(version::kVersion)),
                  QMessageBox::Ok, owner);
  box.setDetailedText(licenceText);
  box.exec();
}

}  // namespace game
