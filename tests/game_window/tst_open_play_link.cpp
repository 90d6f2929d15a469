// Play links in the game: the link's level added as a source of its own,
// named by its verdict (proved with its par and tightest jump, a proof that
// does not hold, or an older link not proved); Game > Open Play Link (Ctrl+L)
// and a link on the command line play it; a link whose level cannot be
// played is said and changes nothing.
#include <QInputDialog>
#include <QUrl>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "answer_message_box.h"
#include "appkit/language.h"
#include "game/app/link_level.h"
#include "game/core/levels.h"
#include "game/view/frame.h"
#include "game_under_test.h"
#include "level/play_link.h"
#include "tests/support/stored_route.h"

using game::GameWindowProbe;

namespace {

std::string ProvedLink(int n) {
  return level::MakePlayLink("https://example.org/index.html", game::BuiltinLevel(n), StoredRoute(n)).value();
}

// Answers the next Open Play Link question with `text`, or cancels it.
void AnswerLink(const QString& text, bool cancel = false) {
  QTimer::singleShot(10, [=] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (!dialog) return AnswerLink(text, cancel);
    dialog->setTextValue(text);
    cancel ? dialog->reject() : dialog->accept();
  });
}

}  // namespace

class OpenPlayLinkTest : public QObject {
  Q_OBJECT

 private slots:
  // English as the game speaks it from its start, with its plural forms.
  void initTestCase() { appkit::InstallLanguage(QStringLiteral("brindlemark"), QStringLiteral("en")); }

  void verdictNamesTheLevel_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("name");
    const std::string proved = ProvedLink(1);
    std::string changed = proved;
    changed[changed.find('~') - 20] ^= 1;  // one byte of the level
    std::string script = proved;
    script[script.find('~') + 3] = script[script.find('~') + 3] == '2' ? '3' : '2';  // one digit of the script
    const auto row = [](const char* name, const std::string& address, game::LinkVerdict verdict, const char* shown) {
      QTest::newRow(name) << QString::fromStdString(address) << int(verdict) << QString::fromUtf8(shown);
    };
    row("proved", proved, game::LinkVerdict::kProved, "Proved finishable \u00b7 par ");
    row("proved, the part after #", proved.substr(proved.find('#') + 1), game::LinkVerdict::kProved,
        "Proved finishable \u00b7 par ");
    row("a level byte changed", changed, game::LinkVerdict::kDoesNotHold, "This link's proof does not hold");
    row("a script byte changed", script, game::LinkVerdict::kDoesNotHold, "This link's proof does not hold");
    row("intact but no route", level::MakePlayLink("p", game::BuiltinLevel(1), "R*10").value(),
        game::LinkVerdict::kDoesNotHold, "This link's proof does not hold");
    row("an older link", "http://h/index.html#" + QUrl::toPercentEncoding(QByteArray::fromStdString(game::BuiltinLevel(1))).toStdString(),
        game::LinkVerdict::kNotProved, "Play link: Not proved");
  }
  void verdictNamesTheLevel() {
    QFETCH(QString, address);
    QFETCH(int, verdict);
    QFETCH(QString, name);
    game::Rules rules = game::MakeRules();
    game::LevelSources sources;
    const level::Result<game::OpenedLink> opened = game::AddPlayLink(rules, sources, address.toStdString());
    QVERIFY2(opened.ok(), opened.reason().c_str());
    QCOMPARE(int(opened.value().verdict), verdict);
    QVERIFY2(game::ShownName(sources, opened.value().custom).startsWith(name),
             qPrintable(game::ShownName(sources, opened.value().custom)));
  }

  // Each note fits the view, in every language, whatever the figures.
  void provedNotesSayParThenTightestJump() {
    game::Rules rules = game::MakeRules();
    game::LevelSources sources;
    const game::OpenedLink opened = game::AddPlayLink(rules, sources, ProvedLink(3)).value();
    const game::ProofCheck& proof = opened.proof;
    QVERIFY(proof.holds && proof.hasJumps);
    QCOMPARE(game::ShownName(sources, opened.custom),
             QStringLiteral("Proved finishable \u00b7 par %1 s").arg(proof.parSeconds, 0, 'f', 1));
    QCOMPARE(game::NoteAfterName(sources, opened.custom), QStringLiteral("Tightest jump %1 frames").arg(proof.tightestJump));

    auto window = game_test::Place().Make();
    GameWindowProbe probe(*window);
    for (const char* language : {"en", "de", "fr", "es"}) {
      appkit::InstallLanguage(QStringLiteral("brindlemark"), QString::fromLatin1(language));
      for (const game::LinkVerdict verdict :
           {game::LinkVerdict::kNotProved, game::LinkVerdict::kDoesNotHold, game::LinkVerdict::kProved}) {
        game::OpenedLink widest = opened;
        widest.verdict = verdict;
        widest.proof.parSeconds = 40000;  // the most frames a script plays, at 25 a second
        widest.proof.tightestJump = 121;
        const game::LinkNotes notes = game::LinkNotesOf(widest);
        for (const QString& note : {notes.name, notes.then}) {
          probe.frameView().SetNote(note);
          QVERIFY2(probe.Note().width() <= game::kViewWidth, qPrintable(note));
        }
      }
    }
    appkit::InstallLanguage(QStringLiteral("brindlemark"), QStringLiteral("en"));
  }

  // Progress and best times are kept per level: two links to one level share
  // a key; another level, a file and the built-in levels do not.
  void aLinksLevelIsASourceOfItsOwn() {
    game::Rules rules = game::MakeRules();
    game::LevelSources sources;
    const auto key = [&](const std::string& address) {
      const int custom = game::AddPlayLink(rules, sources, address).value().custom;
      return game::SourceKey(sources, game::LevelSource{custom, game::kNoFolder});
    };
    const std::string first = key(ProvedLink(1));
    QCOMPARE(key("#" + level::MakePlayLink("", game::BuiltinLevel(1), "").value().substr(1)), first);
    QVERIFY(key(ProvedLink(2)) != first);
    QVERIFY(first != game::kBuiltinSource);
    QVERIFY(first.rfind("link:", 0) == 0);
  }

  void unplayableLevelIsRefusedWithTheReason_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("reason");
    QTest::newRow("broken escape") << "http://h/#0300%G1~" << "not followed by two hex digits";
    QTest::newRow("too short to be a level") << "http://h/#0300~" << "fewer than 6 characters";
  }
  void unplayableLevelIsRefusedWithTheReason() {
    QFETCH(QString, address);
    QFETCH(QString, reason);
    game::Rules rules = game::MakeRules();
    game::LevelSources sources;
    const level::Result<game::OpenedLink> opened = game::AddPlayLink(rules, sources, address.toStdString());
    QVERIFY(!opened.ok());
    QVERIFY2(QString::fromStdString(opened.reason()).contains(reason), opened.reason().c_str());
    QVERIFY(rules.customLevels.empty());
  }

  void commandLineLinkStartsOnItsLevel() {
    auto window = game_test::Place().Make(ProvedLink(2));
    GameWindowProbe probe(*window);
    probe.RunFrames(3);
    QCOMPARE(probe.world().customLevel, 0);
    QCOMPARE(probe.world().currentLevel, 1);
    QCOMPARE(probe.world().mapMaxCol, game::NewWorld(game::MakeRules(), 2).mapMaxCol);
    QVERIFY(!probe.Note().isNull());  // the level's name: its verdict
  }

  void openPlayLinkPlaysItAndCancelChangesNothing() {
    auto window = game_test::Place().Make();
    GameWindowProbe probe(*window);
    probe.RunFrames(2);
    QCOMPARE(probe.menu().openPlayLink->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    AnswerLink({}, true);
    probe.menu().openPlayLink->trigger();
    probe.RunFrames(2);
    QCOMPARE(probe.world().customLevel, game::kNoCustomLevel);

    AnswerLink(QString::fromStdString(ProvedLink(3)));
    probe.menu().openPlayLink->trigger();
    probe.RunFrames(2);
    QCOMPARE(probe.world().customLevel, 0);
    QCOMPARE(probe.world().mapMaxCol, game::NewWorld(game::MakeRules(), 3).mapMaxCol);

    // A link that cannot be played says why and leaves the level playing.
    auto said = AnswerMessageBox();
    AnswerLink(QStringLiteral("http://h/#0300%G1~"));
    probe.menu().openPlayLink->trigger();
    QVERIFY(said->seen);
    QVERIFY2(said->details.contains("hex digits") || said->text.contains("play link"), qPrintable(said->text));
    probe.RunFrames(2);
    QCOMPARE(probe.world().customLevel, 0);
  }
};

QTEST_MAIN(OpenPlayLinkTest)
#include "tst_open_play_link.moc"
