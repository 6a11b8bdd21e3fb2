// The phone gallery's "pick one picture" request. The app asks and goes on;
// the answer (a picture file, or nothing when the user cancels) arrives later.
// On a desktop the automation driver's `pick FILE` / `pick cancel` answers.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace quilmera::platform {

class PicturePicker {
 public:
  using Answer = std::function<void(const std::optional<std::filesystem::path>& picture)>;

  // A newer request replaces one still pending (the phone shows one picker).
  void request(Answer answer);
  bool pending() const { return static_cast<bool>(answer_); }
  // Delivers the answer to the pending request; false when none is pending.
  bool answer(const std::optional<std::filesystem::path>& picture);

 private:
  Answer answer_;
};

PicturePicker& picturePicker();

}  // namespace quilmera::platform
