// The translation check against small .ts files: each fault it must catch,
// and the texts that look like faults but are not.
#include "ts_check.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

// A .ts file of the given <context> elements.
QByteArray Ts(const char* contexts) {
  // The root and its closing tag are fixed around the given contexts, so even a broken context
  // still sits inside a TS root.
  return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">") +
         contexts + "</TS>\n";
}

// A file that fails to read fails the test and gives no messages.
std::vector<tscheck::Message> Read(const char* contexts) {
  level::Result<std::vector<tscheck::Message>> read = tscheck::ReadTs(Ts(contexts));
  EXPECT_TRUE(read.ok()) << read.reason();
  return read.ok() ? read.value() : std::vector<tscheck::Message>{};
}

// What lupdate finds in the code: the menu title and a count.
const char* const kInCode =
    "<context><name>GameMenu</name>"
    "<message><source>&amp;Game</source><translation type=\"unfinished\"></translation></message>"
    "<message><source>Load %1 from %2</source><translation type=\"unfinished\"></translation></message>"
    "<message numerus=\"yes\"><source>%n lives</source><translation type=\"unfinished\">"
    "<numerusform></numerusform></translation></message>"
    "<message><source>Game &amp;gt; Controls &amp;&amp; keys</source>"
    "<translation type=\"unfinished\"></translation></message>"
    "</context>";

struct CheckCase {
  const char* name;
  const char* committed;
  const char* says;  // a part of the one problem expected, or "" for none
};

// gtest prints a parameter with this, so a failing case shows by its name.
std::ostream& operator<<(std::ostream& out, const CheckCase& c) { return out << c.name; }

// The committed file with one message changed.
#define GAME_MENU(game, load, lives, controls)                             \
  "<context><name>GameMenu</name><message><source>&amp;Game</source>" game \
  "</message>"                                                             \
  "<message><source>Load %1 from %2</source>" load                         \
  "</message>"                                                             \
  "<message numerus=\"yes\"><source>%n lives</source>" lives               \
  "</message>"                                                             \
  "<message><source>Game &amp;gt; Controls &amp;&amp; keys</source>" controls "</message></context>"
// These are the complete translations: each keeps its source's placeholders and markers. In XML
// &amp; is one &, so &amp;gt; reads as the text &gt;, an entity, and &amp;&amp; reads as &&, a
// plain ampersand. Neither of these counts as a marker.
#define GAME "<translation>&amp;Spiel</translation>"
#define LOAD "<translation>%1 aus %2 laden</translation>"
// Two plural forms, each keeping %n.
#define LIVES "<translation><numerusform>%n Leben</numerusform><numerusform>%n Leben</numerusform></translation>"
#define CONTROLS "<translation>Spiel &amp;gt; Steuerung &amp;&amp; Tasten</translation>"

// Each CheckCase runs as its own test.
class Check : public testing::TestWithParam<CheckCase> {};

TEST_P(Check, FindsTheFault) {
  // Only committed messages go through CheckOne, so the unfinished translations in kInCode raise
  // nothing.
  const QStringList problems = tscheck::CheckTranslations(Read(GetParam().committed), Read(kInCode));
  // An empty says means the case must pass with no problem at all.
  if (*GetParam().says == '\0') {
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    return;
  }
  // Each case breaks one message, so exactly one line is expected. The whole list is printed when
  // the count is off, and ASSERT stops before problems[0] is read.
  ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
  // Matching only a part keeps the cases free of the full wording, such as the translation text at
  // the end of a placeholder line.
  EXPECT_TRUE(problems[0].contains(QString::fromUtf8(GetParam().says))) << problems[0].toStdString();
}

// Some expected texts follow from the checker. Placeholders are sorted and joined by spaces, so
// "%2 %L1" lists %2 before %L1, and a plural form with no placeholder joins to nothing, which
// leaves two spaces. The HelpMenu copy of &Game is left over because context is part of the key.
// In the last case, the translation's &Steuerung is one marker against none in a source whose
// ampersands form an entity and a doubled pair.
INSTANTIATE_TEST_SUITE_P(
    TranslationCheck, Check,
    testing::Values(
        CheckCase{"complete", GAME_MENU(GAME, LOAD, LIVES, CONTROLS), ""},
        CheckCase{"placeholders may move",
                  GAME_MENU(GAME, "<translation>Aus %2: %1 laden</translation>", LIVES, CONTROLS), ""},
        CheckCase{"a new text without translation",
                  "<context><name>GameMenu</name><message><source>&amp;Game</source>" GAME "</message>"
                  "<message><source>Load %1 from %2</source>" LOAD "</message>"
                  "<message numerus=\"yes\"><source>%n lives</source>" LIVES "</message></context>",
                  "not translated: [GameMenu] \"Game &gt; Controls"},
        CheckCase{"a text the code no longer has",
                  GAME_MENU(GAME, LOAD, LIVES, CONTROLS) "<context><name>Old</name><message><source>Gone</"
                                                         "source><translation>Weg</translation></message>"
                                                         "</context>",
                  "no longer in the code: [Old] \"Gone\""},
        CheckCase{"the same text in another context",
                  "<context><name>HelpMenu</name><message><source>&amp;Game</source>" GAME
                  "</message></context>" GAME_MENU(GAME, LOAD, LIVES, CONTROLS),
                  "no longer in the code: [HelpMenu]"},
        CheckCase{"unfinished",
                  GAME_MENU("<translation type=\"unfinished\">&amp;Spiel</translation>", LOAD, LIVES, CONTROLS),
                  "unfinished: [GameMenu] \"&Game\""},
        CheckCase{"vanished",
                  GAME_MENU("<translation type=\"vanished\">&amp;Spiel</translation>", LOAD, LIVES, CONTROLS),
                  "unfinished"},
        CheckCase{"empty", GAME_MENU(GAME, "<translation> </translation>", LIVES, CONTROLS), "empty translation"},
        CheckCase{"a placeholder lost", GAME_MENU(GAME, "<translation>%1 laden</translation>", LIVES, CONTROLS),
                  "placeholders %1 in place of %1 %2"},
        CheckCase{"a placeholder added",
                  GAME_MENU(GAME, "<translation>%1 aus %2 laden (%3)</translation>", LIVES, CONTROLS),
                  "placeholders %1 %2 %3 in place of %1 %2"},
        CheckCase{"a number format added",
                  GAME_MENU(GAME, "<translation>%L1 aus %2 laden</translation>", LIVES, CONTROLS),
                  "placeholders %2 %L1 in place of %1 %2"},
        CheckCase{"a plural form without the count",
                  GAME_MENU(GAME, LOAD,
                            "<translation><numerusform>ein Leben</numerusform><numerusform>%n Leben"
                            "</numerusform></translation>",
                            CONTROLS),
                  "placeholders  in place of %n"},
        CheckCase{"an empty plural form",
                  GAME_MENU(GAME, LOAD,
                            "<translation><numerusform>%n Leben</numerusform><numerusform></numerusform>"
                            "</translation>",
                            CONTROLS),
                  "empty translation: [GameMenu] \"%n lives\""},
        CheckCase{"the shortcut marker lost", GAME_MENU("<translation>Spiel</translation>", LOAD, LIVES, CONTROLS),
                  "0 shortcut markers in place of 1"},
        CheckCase{"a shortcut marker added",
                  GAME_MENU(GAME, "<translation>%1 aus %2 &amp;laden</translation>", LIVES, CONTROLS),
                  "1 shortcut markers in place of 0"},
        CheckCase{"two shortcut markers",
                  GAME_MENU("<translation>&amp;Sp&amp;iel</translation>", LOAD, LIVES, CONTROLS),
                  "2 shortcut markers in place of 1"},
        CheckCase{"an entity is no marker",
                  GAME_MENU(GAME, LOAD, LIVES, "<translation>Spiel &amp;gt; &amp;Steuerung</translation>"),
                  "1 shortcut markers in place of 0"}));

// The committed text is plain while the code counts with it. Its translation keeps %n and is
// finished, so the plural mismatch is the only problem.
TEST(TranslationCheck, PluralExpectedWhereTheCodeCounts) {
  const QStringList problems = tscheck::CheckTranslations(
      Read("<context><name>GameMenu</name><message><source>%n lives</source><translation>%n Leben</translation>"
           "</message></context>"),
      Read("<context><name>GameMenu</name><message numerus=\"yes\"><source>%n lives</source>"
           "<translation type=\"unfinished\"><numerusform></numerusform></translation></message></context>"));
  ASSERT_EQ(problems.size(), 1) << problems.join('\n').toStdString();
  EXPECT_TRUE(problems[0].startsWith(QStringLiteral("plural forms expected"))) << problems[0].toStdString();
}

// A page without a TS root fails at once.
TEST(TranslationCheck, RefusesWhatIsNotATranslationFile) {
  EXPECT_FALSE(tscheck::ReadTs("<html><body/></html>").ok());
  // This file has a TS root and a message but is cut off inside it, so it fails only through the
  // reader's error after the loop.
  EXPECT_FALSE(tscheck::ReadTs(Ts("<context><name>A</name><message><source>x</source>")).ok());
}

}  // namespace
