// Helper threads kept for the length of a search: each batch of work runs on
// all of them and on the caller, and Run returns once every one is done.
// Kept rather than started per batch, so that small batches stay cheap.
#pragma once

#include <condition_variable>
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

  // Runs job(t) on helper t (1 and up) and job(0) on the caller.
  void Run(const std::function<void(int)>& job);

 private:
  void Serve(int helper);

  std::mutex mutex_;
  std::condition_variable start_;
  std::condition_variable done_;
  const std::function<void(int)>* job_ = nullptr;
  std::uint64_t round_ = 0;
  std::size_t busy_ = 0;
  bool quit_ = false;
  std::vector<std::thread> helpers_;
};

}  // namespace game::search
