#include "game/app/help_menu.h"

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "version/version.h"

namespace game {

namespace {

const char* const kControls =
    "<table cellspacing='4'>"
    "<tr><td><b>Left</b> or <b>A</b></td><td>walk left</td></tr>"
    "<tr><td><b>Right</b> or <b>D</b></td><td>walk right</td></tr>"
    "<tr><td><b>Up</b>, <b>W</b> or <b>Space</b></td><td>jump</td></tr>"
    "<tr><td><b>P</b></td><td>pause and go on</td></tr>"
    "<tr><td><b>F2</b></td><td>new game</td></tr>"
    "<tr><td><b>Ctrl+R</b></td><td>restart the level (costs a life)</td></tr>"
    "<tr><td><b>Ctrl+O</b></td><td>load a level file</td></tr>"
    "<tr><td><b>M</b></td><td>sound on or off</td></tr>"
    "<tr><td>Controller</td><td>D-pad or left stick walk; A, B or D-pad up jump; Start pauses; Back starts a new game</td></tr>"
    "<tr><td><b>Ctrl++</b>, <b>Ctrl+-</b></td><td>zoom in and out</td></tr>"
    "<tr><td><b>F11</b> or <b>Alt+Enter</b></td><td>full screen</td></tr>"
    "<tr><td><b>Escape</b></td><td>leave full screen</td></tr>"
    "<tr><td><b>Alt</b></td><td>the menus</td></tr>"
    "</table>";

}  // namespace

HelpMenu BuildHelpMenu(QMainWindow* window) {
  HelpMenu menu;
  menu.menu = window->menuBar()->addMenu(QStringLiteral("&Help"));
  menu.controls = menu.menu->addAction(QStringLiteral("&Controls..."));
  menu.about = menu.menu->addAction(QStringLiteral("&About Brindlemark..."));
  return menu;
}

void ShowControls(QWidget* owner) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Controls"), QString::fromLatin1(kControls), QMessageBox::Ok,
                  owner);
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
