#include "game/search/crew.h"

namespace game::search {

namespace {

// What a thread waits for (the next batch, or a helper's last task) is
// usually microseconds away: it looks this many times, giving way to other
// threads each time, before it sleeps.
constexpr int kLooksBeforeSleep = 64;

}  // namespace

Crew::Crew(int helpers) {
  for (int t = 1; t <= helpers; ++t) helpers_.emplace_back([this, t] { Serve(t); });
}

Crew::~Crew() {
  {
    const std::lock_guard lock(mutex_);
    quit_ = true;
  }
  start_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

void Crew::Run(std::size_t tasks, const std::function<void(int, std::size_t)>& job) {
  std::unique_lock lock(mutex_);
  job_ = &job;
  tasks_ = tasks;
  taken_ = 0;
  finished_ = 0;
  posted_.fetch_add(1, std::memory_order_release);
  if (!helpers_.empty() && tasks > 1) start_.notify_all();
  Work(0, lock);
  // The helper's last task is usually nearly done: look before sleeping.
  for (int look = 0; look < kLooksBeforeSleep && finished_ != tasks_; ++look) {
    lock.unlock();
    std::this_thread::yield();
    lock.lock();
  }
  done_.wait(lock, [this] { return finished_ == tasks_; });
  job_ = nullptr;
}

void Crew::Work(int thread, std::unique_lock<std::mutex>& lock) {
  while (job_ != nullptr && taken_ < tasks_) {
    const std::size_t task = taken_++;
    const std::function<void(int, std::size_t)>& job = *job_;
    lock.unlock();
    job(thread, task);
    lock.lock();
    if (++finished_ == tasks_) done_.notify_one();
  }
}

void Crew::Serve(int helper) {
  for (std::uint64_t seen = 0;;) {
    for (int look = 0; look < kLooksBeforeSleep && posted_.load(std::memory_order_acquire) == seen; ++look)
      std::this_thread::yield();
    std::unique_lock lock(mutex_);
    start_.wait(lock, [this] { return quit_ || (job_ != nullptr && taken_ < tasks_); });
    if (quit_) return;
    seen = posted_.load(std::memory_order_relaxed);
    Work(helper, lock);
  }
}

}  // namespace game::search
