// A watcher child starts the opener and waits for it; we wait for the
// watcher, which ends within the grace time and tells what it saw.
#include "platform/system/desktop_open.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/system/find_on_path.h"

namespace quilmera::platform {
namespace {

// What the watcher saw, written whole through a pipe.
struct Outcome {
  // NoFork is the default, so the early failure paths in the watcher need to set only the errno.
  enum Kind : int { StillRunning, Exited, Killed, ExecFailed, NoFork } kind = NoFork;
  int value = 0;  // the exit status, the signal or the errno
};

// False also when the pipe closes before all the bytes came; callers take that as "nothing was
// reported".
bool readWhole(int fd, void* data, std::size_t size) {
  auto* at = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = read(fd, at, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

void writeWhole(int fd, const void* data, std::size_t size) {
  const auto* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, at, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    at += n;
    size -= static_cast<std::size_t>(n);
  }
}

// In the watcher (a child of a threaded process): only async-signal-safe calls.
[[noreturn]] void watch(const char* program, char* const* argv, long graceMs, int reportFd) {
  Outcome outcome;
  int execReport[2];
  // Close-on-exec makes this pipe the success signal: a successful execv closes the opener's write
  // end without a byte sent, a failed one sends its errno first.
  if (pipe2(execReport, O_CLOEXEC) != 0) {
    outcome.value = errno;
    writeWhole(reportFd, &outcome, sizeof outcome);
    _exit(0);
  }
  const pid_t opener = fork();
  if (opener == 0) {
    const int devnull = open("/dev/null", O_RDONLY);
    // The copy made by dup2 lacks close-on-exec, so the opener keeps it and reads end of file
    // instead of our terminal input.
    if (devnull >= 0) dup2(devnull, STDIN_FILENO);
    execv(program, argv);
    const int error = errno;
    writeWhole(execReport[1], &error, sizeof error);
    // _exit skips the exit handlers and stdio buffers inherited from the app, which must not run
    // or be flushed a second time here.
    _exit(127);
  }
  // The watcher must drop its own write end before reading, or the read below would never see the
  // pipe close.
  close(execReport[1]);
  if (opener < 0) {
    outcome.value = errno;
    writeWhole(reportFd, &outcome, sizeof outcome);
    _exit(0);
  }
  // The exec pipe closes unread when the program is running.
  int execError = 0;
  if (readWhole(execReport[0], &execError, sizeof execError)) {
    waitpid(opener, nullptr, 0);
    outcome = {Outcome::ExecFailed, execError};
    writeWhole(reportFd, &outcome, sizeof outcome);
    _exit(0);
  }
  outcome.kind = Outcome::StillRunning;
  const timespec step{0, 10'000'000};
  // A grace of 50 ms polls at 0, 10, ... 50, six times with a sleep after each, so about 60 ms at
  // most. Zero or less skips polling and reports StillRunning; a failed exec has already been
  // caught above.
  for (long waited = 0; waited <= graceMs && graceMs > 0; waited += 10) {
    int status = 0;
    const pid_t done = waitpid(opener, &status, WNOHANG);
    if (done == opener) {
      outcome = WIFSIGNALED(status) ? Outcome{Outcome::Killed, WTERMSIG(status)}
                                    : Outcome{Outcome::Exited, WEXITSTATUS(status)};
      break;
    }
    nanosleep(&step, nullptr);
  }
  writeWhole(reportFd, &outcome, sizeof outcome);
  // A running opener is left to init, which reaps it when it ends.
  _exit(0);
}

}  // namespace

Status runOpener(const std::vector<std::string>& argv, std::chrono::milliseconds grace, const StatusMeaning& meaning) {
  if (argv.empty()) return fail("no program to start");
  const std::string& name = argv.front();
  const std::optional<std::filesystem::path> program = findOnPath(name);
  if (!program) return fail(name + " is not installed (not found on PATH)");
  const std::string programText = program->string();
  // The argument array is built before the fork because allocating memory in the child of a
  // threaded process could deadlock. execv wants mutable pointers, hence the copies, which must
  // outlive args.
  std::vector<std::string> copies = argv;
  std::vector<char*> args;
  for (std::string& a : copies) args.push_back(a.data());
  args.push_back(nullptr);

  int report[2];
  // Close-on-exec keeps the opener from holding the report pipe open after the watcher has gone.
  if (pipe2(report, O_CLOEXEC) != 0) return fail(name + " could not start: " + std::strerror(errno));
  const pid_t watcher = fork();
  if (watcher == 0) {
    close(report[0]);
    watch(programText.c_str(), args.data(), static_cast<long>(grace.count()), report[1]);
  }
  // With our write end closed, a watcher that dies without reporting gives end of file here
  // instead of a wait without end.
  close(report[1]);
  if (watcher < 0) {
    const int error = errno;
    close(report[0]);
    return fail(name + " could not start: " + std::strerror(error));
  }
  Outcome outcome;
  const bool told = readWhole(report[0], &outcome, sizeof outcome);
  close(report[0]);
  // Reaps the watcher so no zombie stays behind; a signal arriving meanwhile only restarts the
  // wait.
  while (waitpid(watcher, nullptr, 0) < 0 && errno == EINTR) {
  }
  if (!told) return fail(name + " could not start");
  switch (outcome.kind) {
    case Outcome::StillRunning: return {};
    case Outcome::Exited: {
      if (outcome.value == 0) return {};
      const std::string ended = name + " ended with status " + std::to_string(outcome.value);
      const std::string_view words = meaning ? meaning(outcome.value) : std::string_view();
      // Status 3 from xdg-open reads "no program on this desktop opens this kind of file (xdg-open
      // ended with status 3)"; a status without a meaning gives only the part in brackets.
      return fail(words.empty() ? ended : std::string(words) + " (" + ended + ")");
    }
    case Outcome::Killed: return fail(name + " was stopped by signal " + std::to_string(outcome.value));
    // Both kinds carry an errno, which the message after the switch spells out.
    case Outcome::ExecFailed:
    case Outcome::NoFork: break;
  }
  return fail(name + " could not start: " + std::strerror(outcome.value));
}

std::string_view xdgOpenStatusMeaning(int status) {
  switch (status) {
    case 1: return "the desktop's opener refused how it was asked";
    case 2: return "the desktop's opener did not find the file";
    case 3: return "no program on this desktop opens this kind of file";
    case 4: return "the program that opens it failed";
    default: return {};
  }
}

Status openOnDesktop(const std::string& argument, std::chrono::milliseconds grace) {
  // The argument reaches the program as one argv entry with no shell between, so spaces and quotes
  // in it need no escaping.
  return runOpener({"xdg-open", argument}, grace, xdgOpenStatusMeaning);
}

}  // namespace quilmera::platform
