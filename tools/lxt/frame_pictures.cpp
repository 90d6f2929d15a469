#include "frame_pictures.h"

namespace lxt {

FramePictures::FramePictures(const QDir& folder) : screen_(game::MakeScreen()), folder_(folder) {}

level::Result<> FramePictures::Save(const game::World& w, const game::Rules& r, std::int64_t frame) {
  game::DrawFrame(screen_, w, r);
  const QString name = QStringLiteral("frame-%1.png").arg(frame, 5, 10, QLatin1Char('0'));
  const QString path = folder_.filePath(name);
  if (!screen_.view.image.save(path, "PNG")) return level::Fail("cannot write " + path.toStdString());
  return level::Done{};
}

}  // namespace lxt
