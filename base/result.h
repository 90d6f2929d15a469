// "Done, or here is why not": what every routine that can refuse its input
// returns, in the level library, the game, the editor and lxt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace level {

// What kind of fault refused a level file or level string, so a window can
// explain it in a player's words; the reason stays the technical account.
enum class Problem : std::uint8_t {
  kOther,           // nothing more specific is known
  kTooShort,        // a level string of fewer than 6 characters
  kNoSize,          // the width or height is missing or below 1
  kTilesCutShort,   // the tiles run to the end of the string
  kNoThingList,     // no space follows the tiles
  kTooManyThings,   // more sprites than the game's 16-bit counter holds
  kTooBig,          // more cells, or a longer side, than a level string holds
  kTooThin,         // one cell wide or high: no level string holds it
  kFolder,          // a folder given as a level file
  kNotRegularFile,  // a pipe, a device or a socket
  kFileTooLarge,    // a file far larger than any level
  kCannotOpen,      // missing, or not readable by this user
  kCannotRead,      // opened, but reading failed
};

// Why something could not be done, as one line for the user.
struct Failure {
  std::string reason;
  Problem problem = Problem::kOther;
};

inline Failure Fail(std::string reason, Problem problem = Problem::kOther) { return {std::move(reason), problem}; }

// A reason about a level string names the 1-based character it concerns.
inline Failure FailAt(const std::string& reason, std::size_t position, Problem problem = Problem::kOther) {
  return {reason + " (at character " + std::to_string(position) + ")", problem};
}

// The value of a routine that gives nothing but success.
struct Done {};

// Either the value, or the reason it could not be made; never both.
template <typename T = Done>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Failure failure) : reason_(std::move(failure.reason)), problem_(failure.problem) {}

  bool ok() const { return value_.has_value(); }
  // Asking a failure for its value throws std::bad_optional_access.
  T& value() { return value_.value(); }
  const T& value() const { return value_.value(); }
  const std::string& reason() const { return reason_; }  // empty when ok
  Problem problem() const { return problem_; }            // kOther when ok
  // The failure again, kind and all, to hand on to a caller.
  Failure failure() const { return {reason_, problem_}; }

 private:
  std::optional<T> value_;
  std::string reason_;
  Problem problem_ = Problem::kOther;
};

}  // namespace level
