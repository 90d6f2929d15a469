// Helper threads kept for the length of a search: each batch of tasks is
// shared between them and the caller, and Run returns once every task is
// done. Kept rather than started per batch, so that small batches stay
// cheap; a helper that wakes late finds the tasks taken and is not waited
// for, so a busy machine costs only the work it does not do. Between
// batches a helper looks for the next one a few times before it sleeps.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace game::search {

class Crew {
 public:
  explicit Crew(int helpers);
  ~Crew();
  Crew(const Crew&) = delete;
  Crew& operator=(const Crew&) = delete;

  // Runs job(thread, task) for every task below `tasks`, each once, on the
  // caller (thread 0) and on helpers 1 and up.
  void Run(std::size_t tasks, const std::function<void(int, std::size_t)>& job);

 private:
  void Serve(int helper);
  // Runs tasks until none is left to take; `lock` held between tasks.
  void Work(int thread, std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable start_;
  std::condition_variable done_;
  const std::function<void(int, std::size_t)>* job_ = nullptr;
  std::size_t tasks_ = 0;
  std::size_t taken_ = 0;
  std::size_t finished_ = 0;
  bool quit_ = false;
  std::atomic<std::uint64_t> posted_{0};  // batches run so far
  std::vector<std::thread> helpers_;
};

}  // namespace game::search
