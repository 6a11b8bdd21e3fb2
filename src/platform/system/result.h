// Result<T>: the value of an operation that can fail for reasons outside the
// program (a file, the store, a decode), or the message that says why.
// Programmer errors stay exceptions; everything a user's data or machine can
// cause travels as a Result. Result<void> (alias Status) carries no value.
#pragma once

#include <cassert>
#include <concepts>
#include <string>
#include <utility>
#include <variant>

namespace quilmera {

// Why an operation failed, in words fit for a log line or a message panel.
struct Error {
  std::string message;
};

inline Error fail(std::string message) { return Error{std::move(message)}; }

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & {
    assert(ok());
    return std::get<0>(state_);
  }
  const T& value() const& {
    assert(ok());
    return std::get<0>(state_);
  }
  T&& value() && {
    assert(ok());
    return std::get<0>(std::move(state_));
  }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }

  template <class U>
  T valueOr(U&& fallback) const& {
    return ok() ? std::get<0>(state_) : static_cast<T>(std::forward<U>(fallback));
  }

  const std::string& error() const {
    assert(!ok());
    return std::get<1>(state_).message;
  }

  // A result equals a value when it holds one equal to it (tests read well).
  bool operator==(const T& v) const requires std::equality_comparable<T> { return ok() && value() == v; }

 private:
  std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : failed_(true), message_(std::move(error.message)) {}

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const {
    assert(failed_);
    return message_;
  }

 private:
  bool failed_ = false;
  std::string message_;
};

using Status = Result<void>;

}  // namespace quilmera
