// SingleInstance<T>: the one way a class is reached through a static
// instance (a scene's single controllers, the program's data manager). The
// class holds one as a static member; an object binds itself when it wakes
// (or the owner binds it) and releases itself when it goes, so the instance
// never points at an object that is gone.
//
//   static platform::SingleInstance<ControlBotones> instance;
//   void awake() override { instance.bind(*this); }
//   void onDestroy() override { instance.release(*this); }
//
// Where the first one stays and a later copy goes, awake claims instead:
//   if (!Instance.claim(*this)) object().destroy();
#pragma once

#include <cstddef>

namespace quilmera::platform {

template <class T>
class SingleInstance {
 public:
  // The instance, or null.
  T* get() const noexcept { return current_; }
  T* operator->() const noexcept { return current_; }
  explicit operator bool() const noexcept { return current_ != nullptr; }
  bool operator==(std::nullptr_t) const noexcept { return current_ == nullptr; }

  // `self` becomes the instance, in place of any earlier one.
  void bind(T& self) noexcept { current_ = &self; }
  // `self` becomes the instance unless another one is; false then, and the
  // caller discards `self`.
  [[nodiscard]] bool claim(T& self) noexcept {
    if (current_ != nullptr && current_ != &self) return false;
    current_ = &self;
    return true;
  }
  // `self` is going: it stops being the instance (another instance stays).
  void release(const T& self) noexcept {
    if (current_ == &self) current_ = nullptr;
  }

 private:
  T* current_ = nullptr;
};

}  // namespace quilmera::platform
