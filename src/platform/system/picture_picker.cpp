// The pending gallery request and its answer.
#include "platform/system/picture_picker.h"

#include "platform/system/log.h"

namespace quilmera::platform {

void PicturePicker::request(Answer answer) {
  answer_ = std::move(answer);
  log("picture requested");
}

bool PicturePicker::answer(const std::optional<std::filesystem::path>& picture) {
  if (!answer_) return false;
  // Taken out first: the answer may ask again.
  Answer pendingAnswer = std::move(answer_);
  answer_ = nullptr;
  pendingAnswer(picture);
  return true;
}

PicturePicker& picturePicker() {
  static PicturePicker picker;
  return picker;
}

}  // namespace quilmera::platform
