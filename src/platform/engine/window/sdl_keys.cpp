/*
 * Turns SDL key presses into chord text for KeyChord::parse, and wraps SDL's clipboard calls as a
 * read and write pair.
 */
#include "platform/engine/window/sdl_keys.h"

#include <SDL2/SDL_clipboard.h>

#include <string>

namespace quilmera::platform {

std::optional<KeyChord> chordOf(const SDL_Keysym& key) {
  std::string text;
  if (key.mod & KMOD_CTRL) text += "ctrl+";
  if (key.mod & KMOD_SHIFT) text += "shift+";
  if (key.mod & KMOD_ALT) text += "alt+";
  // Ctrl and Shift with A parse as "ctrl+shift+A".
  return KeyChord::parse(text + SDL_GetKeyName(key.sym));
}

Clipboard::Backend sdlClipboard() {
  return {[] {
            char* text = SDL_GetClipboardText();
            // Copied before SDL_free releases SDL's buffer; null reads as empty.
            std::string out = text ? text : "";
            SDL_free(text);
            return out;
          },
          [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }};
}

}  // namespace quilmera::platform
