// The pending gallery request and its answer.
#include "platform/system/picture_picker.h"

#include "platform/system/log.h"

namespace quilmera::platform {

PicturePicker::PicturePicker() = default;
PicturePicker::~PicturePicker() = default;

void PicturePicker::setChooser(std::unique_ptr<PictureChooser> chooser) { chooser_ = std::move(chooser); }

void PicturePicker::request(const PictureRequest& request, Answer answer) {
  // A replaced request's callback is dropped without being called; its dialog is closed before the
  // new one opens.
  if (chooser_ && answer_) chooser_->close();
  answer_ = std::move(answer);
  log("picture requested: " + request.title);
  if (chooser_) chooser_->open(request);
}

bool PicturePicker::answer(const std::optional<std::filesystem::path>& picture) {
  // With nothing pending the picture is ignored, so one request cannot be answered twice.
  if (!answer_) return false;
  if (chooser_) chooser_->close();
  // Taken out first: the answer may ask again.
  Answer pendingAnswer = std::move(answer_);
  // A moved-from std::function has an unspecified state; clearing it makes pending() false before
  // the callback runs.
  answer_ = nullptr;
  pendingAnswer(picture);
  return true;
}

void PicturePicker::poll() {
  if (!answer_ || !chooser_) return;
  // Goes through answer(), so the chooser is closed and the callback cleared just as for a dropped
  // file.
  if (std::optional<PickedPicture> picked = chooser_->poll()) answer(picked->picture);
}

}  // namespace quilmera::platform
