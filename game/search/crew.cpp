#include "game/search/crew.h"

namespace game::search {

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
  if (!helpers_.empty() && tasks > 1) start_.notify_all();
  Work(0, lock);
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
  std::unique_lock lock(mutex_);
  for (;;) {
    start_.wait(lock, [this] { return quit_ || (job_ != nullptr && taken_ < tasks_); });
    if (quit_) return;
    Work(helper, lock);
  }
}

}  // namespace game::search
