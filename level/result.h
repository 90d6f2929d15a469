// "Done, or here is why not": what every routine that can refuse its input
// returns, in the level library, the game, the editor and lxt.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace level {

// Why something could not be done, as one line for the user.
struct Failure {
  std::string reason;
};

inline Failure Fail(std::string reason) { return {std::move(reason)}; }

// A reason about a level string names the 1-based character it concerns.
inline Failure FailAt(const std::string& reason, std::size_t position) {
  return {reason + " (at character " + std::to_string(position) + ")"};
}

// The value of a routine that gives nothing but success.
struct Done {};

// Either the value, or the reason it could not be made; never both.
template <typename T = Done>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Failure failure) : reason_(std::move(failure.reason)) {}

  bool ok() const { return value_.has_value(); }
  // Asking a failure for its value throws std::bad_optional_access.
  T& value() { return value_.value(); }
  const T& value() const { return value_.value(); }
  const std::string& reason() const { return reason_; }  // empty when ok

 private:
  std::optional<T> value_;
  std::string reason_;
};

}  // namespace level
