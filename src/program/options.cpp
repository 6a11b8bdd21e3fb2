// Parsing of the command line: `--name value` or `--name=value`.
#include "program/options.h"

#include <charconv>

#include "platform/system/translations.h"

namespace quilmera {
namespace {

// Turns the command line into an Options value, or into a one-line reason at the first argument
// that is wrong. One loop walks the arguments: it splits off an inline value, matches the name and
// passes the text to a small reader here or to a platform parser. Arguments are handled from left
// to right, so a repeated option keeps its last value.
template <typename T>
bool readWhole(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, out);
  // The whole text must be used: "42" passes, "42k" and an empty text do not. A number beyond T's
  // range sets the error, and so does a minus sign when T is unsigned, as for the seed.
  return !text.empty() && error == std::errc() && at == end;
}

std::optional<ScreenSize> readScreen(std::string_view text) {
  const auto x = text.find('x');
  // Splits at the first x: 1080x1920 gives 1080 and 1920, while 100x200x300 leaves "200x300" as
  // the height, which readWhole refuses.
  if (x == std::string_view::npos) return std::nullopt;
  ScreenSize size;
  if (!readWhole(text.substr(0, x), size.width) || !readWhole(text.substr(x + 1), size.height)) {
    return std::nullopt;
  }
  // Large enough to lay out, small enough for one surface in memory.
  if (size.width < 16 || size.height < 16 || size.width > 8192 || size.height > 8192) {
    return std::nullopt;
  }
  return size;
}

}  // namespace

std::variant<Options, std::string> parseOptions(std::span<const std::string_view> args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    std::optional<std::string_view> inlineValue;
    // The first = splits, so --script=a=b names the file a=b.
    if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    // A switch given a value, as in --headless=1, fails this test and ends as an unknown option.
    auto flag = [&]() -> bool { return !inlineValue; };
    // Without an inline value the next argument is taken whatever it looks like, so --data-dir
    // --headless names a folder "--headless". Advancing i keeps the loop from reading it again as
    // an option.
    auto value = [&]() -> std::optional<std::string_view> {
      if (inlineValue) return inlineValue;
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (name == "--headless" && flag()) {
      options.headless = true;
    } else if (name == "--hand-to-desktop" && flag()) {
      options.handToDesktop = true;
    } else if (name == "--help" && flag()) {
      options.help = true;
    } else if (name == "--version" && flag()) {
      options.version = true;
    } else if (name == "--data-dir" || name == "--screen" || name == "--seed" || name == "--clock" ||
               name == "--script" || name == "--permission" || name == "--lang") {
      const auto text = value();
      // Missing differs from empty: --script as the last argument stops here, while --script= goes
      // on with an empty text.
      if (!text) return std::string(name) + " needs a value";
      if (name == "--data-dir") {
        if (text->empty()) return std::string("--data-dir needs a folder");
        options.dataDir = std::filesystem::path(*text);
      } else if (name == "--screen") {
        options.screen = readScreen(*text);
        if (!options.screen) return "--screen wants WxH (16..8192 each), not \"" + std::string(*text) + "\"";
      } else if (name == "--seed") {
        std::uint64_t seed = 0;
        if (!readWhole(*text, seed)) return "--seed wants a whole number, not \"" + std::string(*text) + "\"";
        options.seed = seed;
      } else if (name == "--clock") {
        const auto civil = platform::parseIsoLocalTime(*text);
        if (!civil) return "--clock wants YYYY-MM-DDTHH:MM:SS, not \"" + std::string(*text) + "\"";
        options.clock = platform::ticksFromCivil(*civil);
      } else if (name == "--permission") {
        if (*text != "grant" && *text != "deny")
          return "--permission wants grant or deny, not \"" + std::string(*text) + "\"";
        options.storagePermission = *text == "grant";
      } else if (name == "--lang") {
        const auto code = platform::supportedLanguage(*text);
        if (!code) return "--lang wants en, es, pt_BR, fr, de or ja, not \"" + std::string(*text) + "\"";
        options.lang = std::string(*code);
      } else {
        // The one name left is --script. A name added to the list above without a branch of its
        // own would end up here.
        if (text->empty()) return std::string("--script needs a file, or - for standard input");
        options.script = std::string(*text);
      }
    } else {
      // Quotes the argument as it was written, since name may have lost its =value part.
      return "unknown option \"" + std::string(args[i]) + "\" (see --help)";
    }
  }
  return options;
}

// Written by hand, apart from the parser: an option or language added there needs its text here
// too.
std::string optionsHelp() {
  return "usage: quilmera [options]\n"
         "  --headless         run without a window or sound, drawing off-screen\n"
         "  --data-dir DIR     keep data in DIR (pictures in DIR/pictures)\n"
         "  --screen WxH       screen size (headless 1080x1920; a window fits the display)\n"
         "  --seed N           seed of every random draw\n"
         "  --clock YYYY-MM-DDTHH:MM:SS\n"
         "                     local clock at start; then it moves only with app time\n"
         "  --script FILE|-    run automation commands from FILE or standard input\n"
         "  --permission grant|deny\n"
         "                     the storage permission's answer from the start (granted)\n"
         "  --hand-to-desktop  shares and links go to xdg-open headless too, and\n"
         "                     file requests to the desktop's dialog when scripted\n"
         "  --lang CODE        interface language for this run (en, es, pt_BR, fr, de, ja)\n"
         "  --help             show this text\n"
         "  --version          show the program's version\n";
}

}  // namespace quilmera
