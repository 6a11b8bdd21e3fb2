// Data-manager calls of the rewards with their failures as a Result: a value
// that does not read or a store that refuses a write ends only that step.
#pragma once

#include <exception>
#include <type_traits>

#include "platform/system/result.h"

namespace quilmera::rewards {

template <class F>
auto storeCall(F&& fn) {
  using R = std::invoke_result_t<F>;
  using Out = std::conditional_t<std::is_void_v<R>, Status, Result<R>>;
  try {
    if constexpr (std::is_void_v<R>) {
      fn();
      return Out{};
    } else {
      return Out{fn()};
    }
  } catch (const std::exception& e) {
    return Out{fail(e.what())};
  }
}

}  // namespace quilmera::rewards
