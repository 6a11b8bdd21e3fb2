// Hands one argument (a link or a file path) to the desktop's opener,
// `xdg-open`, started from an argument list (never through a shell, so no
// name or path can turn into a command) and watched until it has answered:
// a program that is missing, cannot be run or ends with a failure is an
// error. An opener still running after the grace time counts as one that is
// showing the file; a watcher process of its own waits for it, so it is never
// left as a zombie of ours whatever it does.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/result.h"

namespace quilmera::platform {

// How long a share waits for the opener's own answer.
inline constexpr std::chrono::milliseconds kOpenerGrace{2000};

// What a program's exit status means in words for the user ("" when it
// documents no meaning for it).
using StatusMeaning = std::function<std::string_view(int status)>;

// Runs argv[0] (found on $PATH) with its arguments and waits at most `grace`
// for it to end: an error when it is not found, cannot be started, ends with
// a status other than 0 or is killed within that time (the status's meaning
// leads the error when `meaning` knows it). A grace of zero only asks that it
// starts. Blocks for up to `grace`.
Status runOpener(const std::vector<std::string>& argv, std::chrono::milliseconds grace,
                 const StatusMeaning& meaning = {});

// What xdg-open's documented exit statuses mean.
std::string_view xdgOpenStatusMeaning(int status);

// `xdg-open ARGUMENT`, as runOpener, its statuses told in words.
Status openOnDesktop(const std::string& argument, std::chrono::milliseconds grace = kOpenerGrace);

}  // namespace quilmera::platform
