// A program's settings, kept in one INI file between runs. The file is
// untrusted: only a regular file of at most 1 MiB is read (a pipe would hang
// the start, a huge file fill the memory); anything else gives the defaults
// and one line on standard error. A damaged file keeps every key that can be
// read, and before it is rewritten it is kept beside it as NAME.damaged (the
// newest one), with one line on standard error saying where. A change is
// written whole to a new file beside it, then renamed over the name, so a
// crash never leaves half a file and a link in its place is replaced, never
// written through.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <cstddef>

namespace appkit {

inline constexpr std::size_t kMaxSettingsBytes = 1u << 20;

class SettingsFile {
 public:
  // Reads the file at path now; a missing file is no settings, said nowhere.
  explicit SettingsFile(QString path);

  // Invalid when the key is not set.
  QVariant value(const QString& key) const { return values_.value(key); }
  // Sets the keys and writes the file at once; a write that fails leaves the
  // file as it was and says why on standard error.
  void setValue(const QString& key, const QVariant& value) { setValues({{key, value}}); }
  void setValues(const QVariantMap& values);
  // The same, forgetting first every key under `group` ("progress": the
  // keys "progress/...") that values do not set.
  void setGroup(const QString& group, const QVariantMap& values);
  // Forgets every key and writes the empty file.
  void clear();
  const QString& fileName() const { return path_; }

 private:
  void Write();

  QString path_;
  QVariantMap values_;
  bool damaged_ = false;  // the file read was damaged: set aside before it is replaced
};

// Where the user's settings file of the program called application is kept:
// the INI file of that name in the "Brindlemark" folder of the user's
// configuration folder.
QString UserSettingsPath(const QString& application);

}  // namespace appkit
