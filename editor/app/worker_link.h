// A search running on a worker thread and the object on the GUI thread that
// waits for its word: the worker tells the owner only while the owner
// lives, under the lock the owner takes to let go.
#pragma once

#include <QMetaObject>
#include <atomic>
#include <mutex>
#include <utility>

namespace editor {

template <typename Owner>
struct WorkerLink {
  std::mutex lock;
  Owner* owner = nullptr;
  std::atomic<bool> cancel{false};

  // Runs call(owner) on the owner's thread while the owner lives.
  template <typename Call>
  void Tell(Call call) {
    const std::lock_guard hold(lock);
    if (Owner* to = owner) QMetaObject::invokeMethod(to, [to, call = std::move(call)] { call(to); }, Qt::QueuedConnection);
  }

  // The owner no longer listens; the search stops when it next looks.
  void LetGo() {
    {
      const std::lock_guard hold(lock);
      owner = nullptr;
    }
    cancel = true;
  }
};

}  // namespace editor
