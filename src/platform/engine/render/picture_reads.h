// PictureReads: picture files decoded off the interface thread, so a large or
// hostile file never stops the interface. Each reading runs on a worker of
// its own and hands its bitmap (or why there is none) to the interface
// thread through the engine's posted calls, only while its owner lives. A
// decoder cannot be stopped part way: a reading nobody wants any more is
// left to end by itself (the decoders' size and scan limits bound it) and
// its owner drops what it hands over. Readings wait at the gate before they
// start; a scripted run holds it to look at the app while a picture is
// still being read, and waits for the readings under way (settle).
#pragma once

#include <functional>
#include <list>

#include "platform/engine/core/background_job.h"
#include "platform/engine/core/object_handle.h"
#include "platform/engine/core/work_gate.h"
#include "platform/engine/render/bitmap.h"
#include "platform/system/result.h"

namespace quilmera::platform {

class Engine;

class PictureReads {
 public:
  using Decode = std::function<Result<Bitmap>()>;
  using Done = std::function<void(Result<Bitmap>)>;

  PictureReads() = default;
  PictureReads(const PictureReads&) = delete;
  PictureReads& operator=(const PictureReads&) = delete;
  // Going, it waits for the readings under way; held ones end without decoding.

  // Interface thread: runs `decode` on a worker, then `done` with its result
  // on the interface thread at the start of a later frame, if `owner` is
  // still there.
  void start(Engine& engine, ObjectHandle owner, Decode decode, Done done);

  WorkGate& gate() { return gate_; }
  // Waits (in wall time) until every reading has ended and handed over its
  // result, which the next frame delivers. Held: at once, without waiting,
  // while the gate holds a reading back; Idle: no reading since the last
  // settle.
  enum class Settled { Idle, Ended, Held };
  Settled settle();

 private:
  void joinFinished();

  WorkGate gate_;
  std::list<BackgroundJob> jobs_;
  bool startedSinceSettle_ = false;
};

}  // namespace quilmera::platform
