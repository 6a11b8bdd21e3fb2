// What the editor's and the scene's undo histories share: the look of an
// undo or redo button with nothing to do, whether a touch is still held (a
// step waits for its end), and the undo keys.
#pragma once

#include "platform/engine/core/engine.h"
#include "platform/engine/core/object_handle.h"

namespace quilmera::editor {

// A button that can act takes taps and shows in full; one that cannot is
// faded and takes none.
void setAvailable(const platform::ObjectHandle& button, bool available);

// A touch has begun and not yet ended.
bool touchHeld(platform::Engine& engine);

// The undo key pressed this frame: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y
// redo, each while a touch could reach its button (not under a dialog).
enum class UndoKey { None, Undo, Redo };
UndoKey undoKeyPressed(platform::Engine& engine, const platform::ObjectHandle& undo,
                       const platform::ObjectHandle& redo);

}  // namespace quilmera::editor
