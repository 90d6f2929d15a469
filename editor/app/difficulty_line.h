// The line under the set's thumbnails: each level's tightest jump and its
// length, in play order, so a designer sees whether the set gets harder
// the way they meant. A level not (yet) proved finishable leaves a gap.
#pragma once

#include <QWidget>
#include <vector>

#include "editor/app/set_badges.h"

namespace editor {

class DifficultyLine : public QWidget {
  Q_OBJECT

 public:
  explicit DifficultyLine(QWidget* parent = nullptr);

  void Show(std::vector<Badge> badges);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<Badge> shown;
};

}  // namespace editor
