// One zenity process per request; its output collects through a
// non-blocking pipe and the process is reaped when it ends or is closed.
#include "platform/system/zenity_chooser.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/system/log.h"

namespace quilmera::platform {

namespace {

// The dialog's first filter follows what the request asks for: pictures,
// or the zip files of a backup.
std::string firstFilter(const PictureRequest& request) {
  if (request.mimeType == "application/zip") return "--file-filter=Backups | *.zip *.ZIP";
  return "--file-filter=Pictures | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.bmp *.webp";
}

// One dialog at a time: a pid_ above zero means a child is running and output_ is the read end of
// its pipe. open starts it, poll gathers its output and reaps it, and close ends it early.
class ZenityChooser : public PictureChooser {
 public:
  explicit ZenityChooser(std::filesystem::path program) : program_(std::move(program)) {}
  ~ZenityChooser() override { close(); }

  void open(const PictureRequest& request) override {
    close();
    std::vector<std::string> args = {program_.string(), "--file-selection", "--title=" + request.title,
                                     firstFilter(request), "--file-filter=All files | *"};
    // The pointers lead into the strings of args, which must stay unchanged until exec. Both lists
    // are built before the fork because the child may not allocate.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    // Close-on-exec drops both pipe ends in the new program. The copy dup2 puts on its standard
    // output lacks the flag and stays open.
    if (pipe2(fds, O_CLOEXEC) != 0) {
      log("file dialog could not start: no pipe");
      failed_ = true;
      return;
    }
    const pid_t child = fork();
    if (child == 0) {
      // Only async-signal-safe calls until exec.
      dup2(fds[1], STDOUT_FILENO);
      const int devnull = ::open("/dev/null", O_RDONLY);
      if (devnull >= 0) dup2(devnull, STDIN_FILENO);
      execv(argv[0], argv.data());
      // Reached only when execv fails; poll sees 127, logs it and returns no picture.
      _exit(127);
    }
    ::close(fds[1]);
    if (child < 0) {
      ::close(fds[0]);
      log("file dialog could not start: " + program_.string());
      failed_ = true;
      return;
    }
    fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
    pid_ = child;
    output_ = fds[0];
    text_.clear();
    failed_ = false;
  }

  std::optional<PickedPicture> poll() override {
    // A failed start is answered once; the next poll finds no child and returns nullopt.
    if (failed_) {
      failed_ = false;
      return PickedPicture{std::nullopt, true};
    }
    if (pid_ <= 0) return std::nullopt;
    // Emptying the pipe on each poll keeps a child with much output from blocking on a full pipe.
    drain();
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == 0) return std::nullopt;
    pid_ = 0;
    // The child may have written between the first drain and its exit, so the rest is taken before
    // the pipe closes.
    drain();
    closeOutput();
    PickedPicture picked;
    while (!text_.empty() && (text_.back() == '\n' || text_.back() == '\r')) text_.pop_back();
    if (done > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && !text_.empty()) picked.picture = text_;
    else if (done > 0 && WIFEXITED(status) && WEXITSTATUS(status) > 1)
      log("file dialog ended with status " + std::to_string(WEXITSTATUS(status)));
    return picked;
  }

  void close() override {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      // Waits for the child to end, so no zombie process stays behind.
      waitpid(pid_, nullptr, 0);
      pid_ = 0;
    }
    closeOutput();
    failed_ = false;
  }

 private:
  // Stops at end of output or when nothing is waiting; an interrupted read is tried again.
  void drain() {
    char buffer[4096];
    for (;;) {
      const ssize_t n = read(output_, buffer, sizeof buffer);
      if (n > 0) text_.append(buffer, static_cast<std::size_t>(n));
      else if (n < 0 && errno == EINTR) continue;
      else break;
    }
  }
  void closeOutput() {
    if (output_ >= 0) ::close(output_);
    output_ = -1;
  }

  std::filesystem::path program_;
  pid_t pid_ = 0;
  int output_ = -1;
  std::string text_;
  bool failed_ = false;  // the last open could not start: answer with a cancel
};

}  // namespace

std::unique_ptr<PictureChooser> zenityChooser(std::filesystem::path program) {
  return std::make_unique<ZenityChooser>(std::move(program));
}

}  // namespace quilmera::platform
