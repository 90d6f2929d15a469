#include "appkit/whole_file.h"

#include <QSaveFile>

namespace appkit {

level::Result<> WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return level::Fail(file.errorString().toStdString());
  // A full disk first gives a short write with no reason; the next write
  // fails with the system's reason.
  for (qint64 done = 0; done < bytes.size();) {
    const qint64 wrote = file.write(bytes.constData() + done, bytes.size() - done);
    if (wrote <= 0) return level::Fail(file.errorString().toStdString());
    done += wrote;
  }
  // commit() does not report a failed flush of the last buffered bytes, so a
  // small file on a full disk would be "saved" empty: flush and check first.
  if (!file.flush()) return level::Fail(file.errorString().toStdString());
  if (!file.commit()) return level::Fail(file.errorString().toStdString());
  return level::Done{};
}

}  // namespace appkit
