/*
 * Checks the frames, encodes them on the calling thread or on a pool, and assembles the GIF on the
 * calling thread in frame order. A frame is compared with the source frame before it, never with
 * an encoded result, so workers need not wait for one another. The pool and the caller meet at one
 * atomic flag per frame. The source frames must stay unchanged until encodeGif returns.
 */
#include "gif/gif_encoder.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <stdexcept>
#include <thread>

#include "gif/encoded_frame.h"
#include "gif/gif_blocks.h"

namespace quilmera::gif {
namespace {

void checkFrames(const std::vector<Frame>& frames) {
  if (frames.empty()) throw std::invalid_argument("a GIF needs at least one frame");
  const Frame& first = frames.front();
  if (first.width <= 0 || first.height <= 0 || first.width > 0xffff || first.height > 0xffff)
    throw std::invalid_argument("GIF frame size out of range");
  for (const Frame& f : frames) {
    // The pixel count is checked too, since later steps compute row positions from width and
    // height alone.
    if (f.width != first.width || f.height != first.height ||
        f.pixels.size() != static_cast<std::size_t>(f.width) * static_cast<std::size_t>(f.height))
      throw std::invalid_argument("GIF frames differ in size");
  }
}

// The first frame whole, every later one where it differs from the one before.
EncodedFrame encodeWhereChanged(const std::vector<Frame>& frames, std::size_t i, int quality) {
  const Frame& frame = frames[i];
  const Rect rect = i == 0 ? Rect{0, 0, frame.width, frame.height} : changedRect(frames[i - 1], frame);
  return encodeFrame(frame, rect, quality);
}

// Frames encoded by a pool of workers, each taking the next unclaimed frame;
// the writer waits for them in order. A worker's exception is kept for the writer.
class FramePool {
 public:
  FramePool(const std::vector<Frame>& frames, int quality, int workers)
      : frames_(frames), quality_(quality), encoded_(frames.size()), ready_(new std::atomic<bool>[frames.size()]) {
    // All flags must be down before the first worker starts; clearing one later could erase a
    // finished frame's signal and leave take waiting for ever.
    for (std::size_t i = 0; i < frames.size(); ++i) ready_[i].store(false);
    for (int w = 0; w < workers; ++w) threads_.emplace_back([this] { work(); });
  }
  // Also runs when an exception ends encodeGif early: each worker finishes the frame in hand,
  // claims no other and is joined.
  ~FramePool() {
    stop_.store(true);
    threads_.clear();  // joins
  }

  EncodedFrame take(std::size_t i) {
    // Pairs with the release store in work: once the flag reads true, the frame or its exception
    // is visible here without a lock.
    ready_[i].wait(false, std::memory_order_acquire);
    if (failure_[i]) std::rethrow_exception(failure_[i]);
    return std::move(encoded_[i]);
  }

 private:
  void work() {
    while (!stop_.load(std::memory_order_relaxed)) {
      // Each index goes to one worker, so each slot of encoded_ and failure_ has a single writer.
      std::size_t i = next_.fetch_add(1);
      if (i >= frames_.size()) return;
      try {
        encoded_[i] = encodeWhereChanged(frames_, i, quality_);
      } catch (...) {
        failure_[i] = std::current_exception();
      }
      // Raised after a failure as well, or take would never wake to rethrow it.
      ready_[i].store(true, std::memory_order_release);
      ready_[i].notify_one();
    }
  }

  const std::vector<Frame>& frames_;
  int quality_;
  std::vector<EncodedFrame> encoded_;
  std::vector<std::exception_ptr> failure_ = std::vector<std::exception_ptr>(frames_.size());
  std::unique_ptr<std::atomic<bool>[]> ready_;
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> stop_{false};
  std::vector<std::jthread> threads_;  // last: joined before the rest goes
};

}  // namespace

std::vector<std::uint8_t> encodeGif(const std::vector<Frame>& frames, const EncoderOptions& options,
                                    const FrameWritten& written) {
  checkFrames(frames);
  const int width = frames.front().width;
  const int height = frames.front().height;
  const std::size_t count = frames.size();
  // Asking for 100 workers with 10 frames gives 10; zero or less gives 1, which means no pool.
  int workers = std::clamp(options.workers, 1, static_cast<int>(std::min<std::size_t>(count, 64)));
  std::unique_ptr<FramePool> pool;
  if (workers > 1) pool = std::make_unique<FramePool>(frames, options.quality, workers);

  Bytes out;
  for (std::size_t i = 0; i < count; ++i) {
    EncodedFrame frame = pool ? pool->take(i) : encodeWhereChanged(frames, i, options.quality);
    // The first palette becomes the global table, so frame 0 passes no local one below.
    if (i == 0) {
      out.reserve(frame.imageData.size() * count + 1024);
      appendHeader(out, width, height, frame.palette);
      if (options.repeat >= 0) appendLoop(out, std::min(options.repeat, 0xffff));
    }
    appendFrameStart(out, frame.rect.x, frame.rect.y, frame.rect.width, frame.rect.height,
                     std::clamp(options.delay, 0, 0xffff), i == 0 ? nullptr : &frame.palette);
    out.insert(out.end(), frame.imageData.begin(), frame.imageData.end());
    if (written) written(i, count);
  }
  appendTrailer(out);
  return out;
}

}  // namespace quilmera::gif
