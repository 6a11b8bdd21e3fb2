// Single pictures outside the category sets: the editor's icons (all in
// "Sprites/iconos/"), the coin, the empty sprite and the root background.
#pragma once

#include <array>
#include <string_view>

namespace quilmera::catalogue {

namespace icon {
inline constexpr std::string_view kMenu = "Sprites/iconos/menu";
inline constexpr std::string_view kRandom = "Sprites/iconos/random";
inline constexpr std::string_view kRotate = "Sprites/iconos/rotate";
inline constexpr std::string_view kUp = "Sprites/iconos/up";
inline constexpr std::string_view kDown = "Sprites/iconos/down";
inline constexpr std::string_view kBackToStart = "Sprites/iconos/back_to_start";
inline constexpr std::string_view kColour = "Sprites/iconos/colour";
inline constexpr std::string_view kTrash = "Sprites/iconos/trash";
inline constexpr std::string_view kChest = "Sprites/iconos/chest";
inline constexpr std::string_view kClose = "Sprites/iconos/close";
inline constexpr std::string_view kSave = "Sprites/iconos/save";
inline constexpr std::string_view kShare = "Sprites/iconos/share";
inline constexpr std::string_view kCamera = "Sprites/iconos/camera";
inline constexpr std::string_view kRecord = "Sprites/iconos/record";
inline constexpr std::string_view kSoundOff = "Sprites/iconos/sound_off";
inline constexpr std::string_view kSoundOn = "Sprites/iconos/sound_on";
inline constexpr std::string_view kImport = "Sprites/iconos/import";  // ControlFondo.subirFondo
inline constexpr std::string_view kBio = "Sprites/iconos/bio";        // the bio toggle
inline constexpr std::string_view kNone = "Sprites/iconos/none";      // the empty option's sign
inline constexpr std::string_view kWorn = "Sprites/iconos/worn";      // ring round the worn option
inline constexpr std::string_view kLock = "Sprites/iconos/lock";      // a locked category tab
inline constexpr std::string_view kUnlock = "Sprites/iconos/unlock";  // an unlocked one
inline constexpr std::string_view kLink = "Sprites/iconos/link";      // hair tinted as one
inline constexpr std::string_view kEyedropper = "Sprites/iconos/eyedropper";
}  // namespace icon

// The names of every icon above, as the generator writes them.
inline constexpr std::array<std::string_view, 26> kIconNames = {
    "menu",  "random", "rotate", "up",     "down",   "back_to_start", "colour",   "trash",  "chest",
    "close", "save",   "share",  "camera", "record", "sound_off",     "sound_on", "import", "bio",
    "none",  "worn",   "lock",   "unlock", "link",   "eyedropper",    "undo",     "redo"};

inline constexpr std::string_view kCoinPath = "moneda";  // DicGrafico.moneda
inline constexpr std::string_view kRootBackgroundPath = "fondo1";
inline constexpr std::string_view kTextFramesPath = "Sprites/texto/texto";  // texto_0 ...

// Back to front: the order in which the character's layers stack into a
// well-formed figure (every part shares one 512 x 768 canvas and origin).
inline constexpr std::array<std::string_view, 23> kPartStackOrder = {
    "cabelloAtras", "alas",          "cola",   "cuerpo",  "calcetines", "zapatos", "pantalon", "camiseta",
    "vestido",      "sueter",        "collar", "manos",   "boca",       "ojos",    "pupila",   "cachetes",
    "orejas",       "cabelloFrente", "cejas",  "cuernos", "lentes",     "gorro",   "sostener"};
inline constexpr int kPartCanvasW = 512, kPartCanvasH = 768;

}  // namespace quilmera::catalogue
