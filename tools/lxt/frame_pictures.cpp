#include "frame_pictures.h"

#include <utility>

#include "game/view/pane.h"

namespace lxt {

FramePictures::FramePictures(double clock, double step, game::KeyScript script, const QDir& folder)
    : game::HeadlessPlatform(clock, step, std::move(script)), screen_(game::MakeScreen()), folder_(folder) {}

void FramePictures::DrawFrame(const game::State& state) {
  game::DrawFrame(screen_, state, Clock());
  const QString name = QStringLiteral("frame-%1.png").arg(Frame(), 5, 10, QLatin1Char('0'));
  const QString path = folder_.filePath(name);
  if (!screen_.TextScrollBox.image.save(path, "PNG") && failure_.isEmpty()) failure_ = "cannot write " + path;
}

void FramePictures::ClearPane() { game::Clear(screen_.welcomePane); }

void FramePictures::DrawGameOver() { game::DrawGameOverText(screen_.welcomePane); }

void FramePictures::DrawVictory() { game::DrawVictoryText(screen_.welcomePane); }

}  // namespace lxt
