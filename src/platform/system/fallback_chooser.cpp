// The request is kept so the second dialog can be shown the same one.
#include "platform/system/fallback_chooser.h"

#include <optional>

#include "platform/system/log.h"

namespace quilmera::platform {
namespace {

class FallbackChooser : public PictureChooser {
 public:
  FallbackChooser(std::unique_ptr<PictureChooser> first, std::unique_ptr<PictureChooser> second)
      : first_(std::move(first)), second_(std::move(second)) {}

  void open(const PictureRequest& request) override {
    // Dismisses a dialog that is still open before showing_ is overwritten; after that nothing
    // would point to it.
    close();
    request_ = request;
    showing_ = first_.get();
    showing_->open(request);
  }

  std::optional<PickedPicture> poll() override {
    if (showing_ == nullptr) return std::nullopt;
    std::optional<PickedPicture> picked = showing_->poll();
    // Only a failure of the first dialog is swallowed. The caller sees "no answer yet" and keeps
    // polling, and a later poll asks the second one, whose own failure is passed on.
    if (picked && picked->failed && showing_ == first_.get()) {
      log("file dialog: trying the next one");
      showing_ = second_.get();
      showing_->open(request_);
      return std::nullopt;
    }
    // Once answered, further polls give nothing and close() no longer reaches that dialog.
    if (picked) showing_ = nullptr;
    return picked;
  }

  void close() override {
    if (showing_ != nullptr) showing_->close();
    showing_ = nullptr;
  }

 private:
  std::unique_ptr<PictureChooser> first_;
  std::unique_ptr<PictureChooser> second_;
  PictureChooser* showing_ = nullptr;  // the dialog the request is with, if any
  PictureRequest request_;
};

}  // namespace

// Takes ownership of both choosers; neither may be null, as they are used without a check.
std::unique_ptr<PictureChooser> fallbackChooser(std::unique_ptr<PictureChooser> first,
                                                std::unique_ptr<PictureChooser> second) {
  return std::make_unique<FallbackChooser>(std::move(first), std::move(second));
}

}  // namespace quilmera::platform
