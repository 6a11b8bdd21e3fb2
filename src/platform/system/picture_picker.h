// The phone gallery's "pick one picture" request. The app asks and goes on;
// the answer (a picture file, or nothing when the user cancels) arrives later,
// once. On a desktop a chooser shows the request (the desktop's file dialog:
// portal_chooser.h, zenity_chooser.h); a file dropped onto the window and the
// automation driver's `pick FILE` / `pick cancel` answer it directly.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quilmera::platform {

struct PictureRequest {
  std::string title;
  std::string mimeType;
};

// What the chooser made of the request: a picture, or nothing (cancelled,
// or `failed`: the dialog could not be shown at all).
struct PickedPicture {
  std::optional<std::filesystem::path> picture;
  bool failed = false;
};

// Shows a request to the user on this machine.
class PictureChooser {
 public:
  virtual ~PictureChooser() = default;
  virtual void open(const PictureRequest& request) = 0;
  // The user's answer once there is one; nothing while the chooser is still open.
  virtual std::optional<PickedPicture> poll() = 0;
  // The request was answered another way or replaced: the chooser goes away.
  virtual void close() = 0;
};

class PicturePicker {
 public:
  using Answer = std::function<void(const std::optional<std::filesystem::path>& picture)>;

  PicturePicker();
  ~PicturePicker();

  // Without a chooser (scripted runs) a request waits for answer().
  void setChooser(std::unique_ptr<PictureChooser> chooser);
  bool hasChooser() const { return chooser_ != nullptr; }

  // A newer request replaces one still pending (the phone shows one picker).
  void request(const PictureRequest& request, Answer answer);
  bool pending() const { return static_cast<bool>(answer_); }
  // Delivers the answer to the pending request; false when none is pending.
  bool answer(const std::optional<std::filesystem::path>& picture);
  // Called every frame: delivers the chooser's answer when it has one.
  void poll();

 private:
  Answer answer_;
  std::unique_ptr<PictureChooser> chooser_;
};

}  // namespace quilmera::platform
