/*
 * Draws each frame into frame_, then saves image_, which is made over frame_, as a zero-padded,
 * numbered PNG in the folder.
 */
#include "frame_pictures.h"

namespace lxt {

// image_ is built from *frame_, so frame_ must be declared, and therefore built, before it.
FramePictures::FramePictures(const QDir& folder)
    : frame_(std::make_unique<game::Frame>()), image_(game::FrameImage(*frame_)), folder_(folder) {}

level::Result<> FramePictures::Save(const game::World& w, const game::Rules& r, std::int64_t frame) {
  game::DrawFrame(*frame_, w, r);
  // Frame 42 gives frame-00042.png.
  const QString name = QStringLiteral("frame-%1.png").arg(frame, 5, 10, QLatin1Char('0'));
  const QString path = folder_.filePath(name);
  if (!image_.save(path, "PNG")) return level::Fail("cannot write " + path.toStdString());
  return level::Done{};
}

}  // namespace lxt
