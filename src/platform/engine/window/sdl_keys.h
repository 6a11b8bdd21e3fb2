// The window's key events as key chords (key_chord.h), and the desktop's
// clipboard as the clipboard's backend.
#pragma once

#include <SDL2/SDL_keyboard.h>

#include <optional>

#include "platform/engine/core/key_chord.h"
#include "platform/system/clipboard.h"

namespace quilmera::platform {

// nullopt for keys that have no chord name (a modifier alone, media keys).
std::optional<KeyChord> chordOf(const SDL_Keysym& key);

// SDL's clipboard; needs the video subsystem, so only a window installs it.
Clipboard::Backend sdlClipboard();

}  // namespace quilmera::platform
