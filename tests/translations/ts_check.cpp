/*
 * Reads Qt Linguist .ts XML into Message records and compares a committed translation file with
 * the one lupdate made from the code. Messages match by context, source and comment. Each code
 * message looks up its committed twin, which is then checked for being finished and non-empty and
 * for keeping its placeholders and shortcut markers. The twin is then removed from the map, so
 * whatever remains at the end is reported as left over. Each fault adds one line to the problem
 * list rather than stopping the check.
 */
#include "ts_check.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>
#include <tuple>

namespace tscheck {

namespace {

using Key = std::tuple<QString, QString, QString>;

Key KeyOf(const Message& m) { return {m.context, m.source, m.comment}; }

QString Name(const Message& m) {
  return QStringLiteral("[%1] \"%2\"").arg(m.context, m.source) +
         (m.comment.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(m.comment));
}

// The placeholders a text holds, each once, in order.
QStringList Placeholders(const QString& text) {
  // Takes %1 to %99, with or without L, and %n. Sorting and dropping repeats makes order and
  // repetition free: "%2 %L1 %2" gives {%2, %L1}.
  static const QRegularExpression marker(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
  QStringList found;
  for (const QRegularExpressionMatch& m : marker.globalMatch(text)) found << m.captured();
  found.sort();
  found.removeDuplicates();
  return found;
}

// How many shortcut markers a text holds: an & before a character, not a
// doubled && (a plain ampersand) nor the start of an HTML entity (&gt;).
int ShortcutMarkers(const QString& text) {
  static const QRegularExpression entity(QStringLiteral("^&(?:[A-Za-z]+|#[0-9]+);"));
  int count = 0;
  // The loop stops before the last character, so a lone & at the end is never counted. A doubled
  // && skips both characters, so "&&&x" counts one marker.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    // Only the next 12 characters are tried for an entity, so "&gt;" is no marker while "&Spiel"
    // is one.
    if (!entity.match(text.mid(i, 12)).hasMatch()) ++count;
  }
  return count;
}

Message ReadMessage(QXmlStreamReader& xml, const QString& context) {
  Message m;
  m.context = context;
  m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("source")) {
      m.source = xml.readElementText();
    } else if (xml.name() == QLatin1String("comment")) {
      m.comment = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      const QStringView type = xml.attributes().value(QLatin1String("type"));
      // Any type, such as unfinished, vanished or obsolete, leaves the message unfinished.
      m.finished = type.isEmpty();
      if (m.numerus) {
        while (xml.readNextStartElement()) m.translations << xml.readElementText();
      } else {
        m.translations << xml.readElementText();
      }
    } else {
      xml.skipCurrentElement();
    }
  }
  return m;
}

void CheckOne(const Message& m, QStringList& problems) {
  // A message with no translation element is reported both as unfinished and as without
  // translation.
  if (!m.finished) problems << QStringLiteral("unfinished: %1").arg(Name(m));
  if (m.translations.isEmpty()) problems << QStringLiteral("no translation: %1").arg(Name(m));
  for (const QString& t : m.translations) {
    // A blank form is reported once and is not checked any further.
    if (t.trimmed().isEmpty()) {
      problems << QStringLiteral("empty translation: %1").arg(Name(m));
      continue;
    }
    if (Placeholders(t) != Placeholders(m.source))
      problems << QStringLiteral("placeholders %1 in place of %2: %3 -> \"%4\"")
                      .arg(Placeholders(t).join(QLatin1Char(' ')), Placeholders(m.source).join(QLatin1Char(' ')),
                           Name(m), t);
    if (ShortcutMarkers(t) != ShortcutMarkers(m.source))
      problems << QStringLiteral("%1 shortcut markers in place of %2: %3 -> \"%4\"")
                      .arg(ShortcutMarkers(t))
                      .arg(ShortcutMarkers(m.source))
                      .arg(Name(m), t);
  }
}

}  // namespace

level::Result<std::vector<Message>> ReadTs(const QByteArray& bytes) {
  QXmlStreamReader xml(bytes);
  std::vector<Message> messages;
  if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) return level::Fail("not a .ts file");
  while (xml.readNextStartElement()) {
    if (xml.name() != QLatin1String("context")) {
      xml.skipCurrentElement();
      continue;
    }
    QString context;
    while (xml.readNextStartElement()) {
      if (xml.name() == QLatin1String("name"))
        context = xml.readElementText();
      else if (xml.name() == QLatin1String("message"))
        messages.push_back(ReadMessage(xml, context));
      else
        xml.skipCurrentElement();
    }
  }
  // A cut-off or broken file fails as a whole, even after messages were read.
  if (xml.hasError()) return level::Fail(xml.errorString().toStdString());
  return messages;
}

QStringList CheckTranslations(const std::vector<Message>& committed, const std::vector<Message>& inCode) {
  std::map<Key, const Message*> translated;
  // With two committed messages of the same key, the later one wins.
  for (const Message& m : committed) translated[KeyOf(m)] = &m;
  QStringList problems;
  for (const Message& m : inCode) {
    const auto found = translated.find(KeyOf(m));
    if (found == translated.end()) {
      problems << QStringLiteral("not translated: %1").arg(Name(m));
      continue;
    }
    if (found->second->numerus != m.numerus)
      problems << QStringLiteral("plural forms expected %1: %2").arg(m.numerus ? "" : "not ").arg(Name(m));
    CheckOne(*found->second, problems);
    // Erasing the match leaves only committed messages the code lacks. A second code message with
    // the same key then counts as not translated.
    translated.erase(found);
  }
  // Leftovers come in key order, not in file order.
  for (const auto& [key, m] : translated) problems << QStringLiteral("no longer in the code: %1").arg(Name(*m));
  return problems;
}

}  // namespace tscheck
