// Check Level run on each level of a set in the background, one level at a
// time, with the same bounds as the check of the level being edited. The
// GUI thread never waits: a new list of levels cancels the check running,
// whose word is then dropped.
#pragma once

#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "editor/app/set_badges.h"

namespace editor {

struct SetCheckJob;

struct LevelToCheck {
  QByteArray digest;
  std::string level;  // the level string
};

class SetChecks : public QObject {
  Q_OBJECT

 public:
  explicit SetChecks(QObject* parent = nullptr);
  ~SetChecks() override;

  // Checks these levels in turn, in place of any still waiting.
  void Run(std::vector<LevelToCheck> levels);
  bool Busy() const { return running != nullptr; }

  // The worker's word, run on this object's thread.
  void Finished(std::uint64_t id, const QByteArray& digest, const Badge& badge);

 signals:
  void checked(const QByteArray& digest, const editor::Badge& badge);
  // Every level given has its badge.
  void allChecked();

 private:
  void StartNext();
  void Cancel();

  std::deque<LevelToCheck> waiting;
  std::shared_ptr<SetCheckJob> running;
  QByteArray runningDigest;
  std::uint64_t generation = 0;  // of the check running
};

}  // namespace editor
