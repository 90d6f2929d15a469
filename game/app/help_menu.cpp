/*
 * Builds the Help menu on a main window's menu bar and the two boxes its actions open. The
 * controls text is an HTML table: one row per bindable action, listing every slot bound in the
 * given Controls (pad slots as "pad X", keys in bold, "(none)" when nothing is bound), then rows
 * for the fixed controls, then a note naming the dialog that changes the bindings. The about box
 * shows the version and puts the bundled font licence in its detailed text. Words gives these free
 * functions a tr() under the "HelpMenu" context, so the QT_TRANSLATE_NOOP strings are only
 * translated when a text is built.
 */
#include "game/app/help_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "game/app/controls_settings.h"
#include "version/version.h"

namespace game {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(HelpMenu)
};

// What each action does, as the help says it.
const std::array<const char*, kActionCount> kDoes = {
    QT_TRANSLATE_NOOP("HelpMenu", "walk left"),   QT_TRANSLATE_NOOP("HelpMenu", "walk right"),
    QT_TRANSLATE_NOOP("HelpMenu", "jump"),        QT_TRANSLATE_NOOP("HelpMenu", "pause and go on"),
    QT_TRANSLATE_NOOP("HelpMenu", "new game"),    QT_TRANSLATE_NOOP("HelpMenu", "restart the level (costs a life)"),
    QT_TRANSLATE_NOOP("HelpMenu", "full screen"), QT_TRANSLATE_NOOP("HelpMenu", "sound on or off")};

// The controls no one changes: the keys as HTML, and what they do.
struct FixedControl {
  const char* keys;
  const char* does;
};
// Keys written as bare HTML, such as "<b>C</b>", are not marked for translation; tr() still passes
// them through and returns them unchanged when no translation exists.
const FixedControl kFixedControls[] = {
    {QT_TRANSLATE_NOOP("HelpMenu", "Left stick"), QT_TRANSLATE_NOOP("HelpMenu", "walk")},
    {"<b>C</b>", QT_TRANSLATE_NOOP("HelpMenu", "continue at the furthest level reached")},
    {"<b>T</b>", QT_TRANSLATE_NOOP("HelpMenu", "show the level's time")},
    {QT_TRANSLATE_NOOP("HelpMenu", "<b>Ctrl+O</b>"), QT_TRANSLATE_NOOP("HelpMenu", "load a level file")},
    {QT_TRANSLATE_NOOP("HelpMenu", "<b>Ctrl++</b>, <b>Ctrl+-</b>"), QT_TRANSLATE_NOOP("HelpMenu", "zoom in and out")},
    {QT_TRANSLATE_NOOP("HelpMenu", "<b>Escape</b>"), QT_TRANSLATE_NOOP("HelpMenu", "leave full screen")},
    {QT_TRANSLATE_NOOP("HelpMenu", "<b>Alt</b>"), QT_TRANSLATE_NOOP("HelpMenu", "the menus")},
};

// Both cells are inserted as they are, unescaped: callers escape key names themselves, and the
// fixed keys are already HTML.
QString Row(const QString& keys, const QString& does) {
  return QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(keys, does);
}

}  // namespace

HelpMenu BuildHelpMenu(QMainWindow* window) {
  HelpMenu menu;
  menu.menu = window->menuBar()->addMenu(Words::tr("&Help"));
  menu.controls = menu.menu->addAction(Words::tr("&Controls..."));
  menu.about = menu.menu->addAction(Words::tr("&About Brindlemark..."));
  return menu;
}

QString ControlsText(const Controls& controls) {
  QString text = QStringLiteral("<table cellspacing='4'>");
  // kDoes is indexed by the same action number as the Controls cells, so its order must follow the
  // action order.
  for (int action = 0; action < kActionCount; ++action) {
    QStringList bound;
    for (int slot = 0; slot < kSlots; ++slot) {
      const QString name =
          SlotText(slot, controls.cells[static_cast<std::size_t>(action)][static_cast<std::size_t>(slot)]);
      // An empty slot text means the slot is unbound, and the slot is left out of the row.
      if (name.isEmpty()) continue;
      // Names are escaped because a key such as "<" or "&" would otherwise break the table's HTML.
      bound << (slot == kPadSlot ? Words::tr("pad %1").arg(name.toHtmlEscaped())
                                 : QStringLiteral("<b>%1</b>").arg(name.toHtmlEscaped()));
    }
    text += Row(bound.isEmpty() ? Words::tr("(none)") : bound.join(QStringLiteral(", ")),
                Words::tr(kDoes[static_cast<std::size_t>(action)]));
  }
  // The fixed rows always follow the bindable ones, in the order of kFixedControls.
  for (const FixedControl& fixed : kFixedControls) text += Row(Words::tr(fixed.keys), Words::tr(fixed.does));
  return text + QStringLiteral("</table><p>") + Words::tr("Game &gt; Controls... changes the keys and pad buttons.") +
         QStringLiteral("</p>");
}

void ShowControls(QWidget* owner, const Controls& controls) {
  // exec() blocks until Ok is pressed; the box lives on the stack and goes when the function
  // returns.
  QMessageBox box(QMessageBox::NoIcon, Words::tr("Controls"), ControlsText(controls), QMessageBox::Ok, owner);
  box.exec();
}

void ShowAbout(QWidget* owner) {
  QFile licence(QStringLiteral(":/fonts/DejaVu-LICENSE.txt"));
  // If the resource cannot be opened, the detailed text is an empty string.
  const QString licenceText = licence.open(QIODevice::ReadOnly) ? QString::fromUtf8(licence.readAll()) : QString();
  QMessageBox box(QMessageBox::NoIcon, Words::tr("About Brindlemark"),
                  Words::tr("<b>Brindlemark %1</b><p>A side-scrolling platform game.</p>"
                            "<p>Texts are drawn in the DejaVu Sans fonts, bundled under their own free "
                            "licence (Show Details).</p>")
                      .arg(QString::fromLatin1(version::kVersion)),
                  QMessageBox::Ok, owner);
  box.setDetailedText(licenceText);
  box.exec();
}

}  // namespace game
