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

void Crew::Run(const std::function<void(int)>& job) {
  {
    const std::lock_guard lock(mutex_);
    job_ = &job;
    busy_ = helpers_.size();
    ++round_;
  }
  start_.notify_all();
  job(0);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return busy_ == 0; });
}

void Crew::Serve(int helper) {
  std::uint64_t served = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    start_.wait(lock, [&] { return quit_ || round_ != served; });
    if (quit_) return;
    served = round_;
    const std::function<void(int)>& job = *job_;
    lock.unlock();
    job(helper);
    lock.lock();
    if (--busy_ == 0) done_.notify_one();
  }
}

}  // namespace game::search
