// The program's command-line options.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/system/local_clock.h"

namespace quilmera {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

inline constexpr ScreenSize kHeadlessScreen{1080, 1920};
inline constexpr ScreenSize kWindowSize{540, 960};

struct Options {
  bool headless = false;
  bool help = false;
  bool version = false;
  // Shares and links reach the desktop's opener even headless (a window's
  // always do), and picture requests its file dialog even in a scripted run.
  bool handToDesktop = false;
  std::optional<std::filesystem::path> dataDir;
  // The off-screen surface's size headless, the window's size otherwise.
  std::optional<ScreenSize> screen;
  std::optional<std::uint64_t> seed;
  std::optional<platform::Ticks> clock;
  // The storage permission's answer from the start (a desktop grants it).
  std::optional<bool> storagePermission;
  // "-" reads the script from standard input.
  std::optional<std::string> script;
  // The interface language for this run, over the Settings choice and the
  // desktop's locale (a catalogue's code: "es", "pt_BR").
  std::optional<std::string> lang;

  ScreenSize screenSize() const { return screen.value_or(headless ? kHeadlessScreen : kWindowSize); }
};

// Either the options or a one-line reason why the command line is wrong.
std::variant<Options, std::string> parseOptions(std::span<const std::string_view> args);

// The text of --help.
std::string optionsHelp();

}  // namespace quilmera
