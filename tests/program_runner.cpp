#include "program_runner.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Pipe {
  std::array<int, 2> ends{-1, -1};  // read end, write end
  Pipe() {
    if (pipe(ends.data()) != 0) {
      throw std::runtime_error("pipe failed");
    }
  }
};

void close_fd(int& fd) {
  if (fd >= 0) {
    close(fd);
    fd = -1;
  }
}

// A started program and our ends of its standard streams.
struct Child {
  pid_t pid = -1;
  int to_in = -1;
  int from_out = -1;
  int from_err = -1;
};

Child start(const std::vector<std::string>& command) {
  // A program that stops reading early must not kill the runner with SIGPIPE.
  static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
  const Pipe in;
  const Pipe out;
  const Pipe err;
  const pid_t pid = fork();
  if (pid < 0) {
    throw std::runtime_error("fork failed");
  }
  if (pid == 0) {
    dup2(in.ends[0], STDIN_FILENO);
    dup2(out.ends[1], STDOUT_FILENO);
    dup2(err.ends[1], STDERR_FILENO);
    for (const Pipe* pipe : {&in, &out, &err}) {
      close(pipe->ends[0]);
      close(pipe->ends[1]);
    }
    std::vector<char*> argv;
    for (const std::string& word : command) {
      argv.push_back(const_cast<char*>(word.c_str()));  // NOLINT: execvp's signature
    }
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(in.ends[0]);
  close(out.ends[1]);
  close(err.ends[1]);
  return {pid, in.ends[1], out.ends[0], err.ends[0]};
}

// Appends what `fd` has to `into`; closes it at its end.
void collect(int& fd, short events, std::string& into) {
  if (fd < 0 || events == 0) {
    return;
  }
  std::array<char, 65536> buffer{};
  const ssize_t got = read(fd, buffer.data(), buffer.size());
  if (got > 0) {
    into.append(buffer.data(), static_cast<std::size_t>(got));
  } else if (got == 0 || errno != EINTR) {
    close_fd(fd);
  }
}

// Feeds the program's input: `once`, then `repeated` for as long as the
// program reads, or the end of input when nothing is repeated.
class Feeder {
 public:
  Feeder(int fd, const Input& input)
      : fd_(fd), feeding_(&input.once), endless_(in_blocks(input.repeated)) {
    // Never block on the program's input while it waits for us to drain its output.
    fcntl(fd_, F_SETFL, O_NONBLOCK);
    refill();
  }
  Feeder(const Feeder&) = delete;
  Feeder& operator=(const Feeder&) = delete;
  Feeder(Feeder&&) = delete;
  Feeder& operator=(Feeder&&) = delete;
  ~Feeder() { close_fd(fd_); }

  [[nodiscard]] int fd() const { return fd_; }

  void feed() {
    const ssize_t put = write(fd_, feeding_->data() + fed_, feeding_->size() - fed_);
    if (put > 0) {
      fed_ += static_cast<std::size_t>(put);
      refill();
    } else if (errno != EINTR && errno != EAGAIN) {
      close_fd(fd_);  // the program has stopped reading
    }
  }

 private:
  void refill() {
    if (fed_ < feeding_->size()) {
      return;
    }
    if (endless_.empty()) {
      close_fd(fd_);
    } else {
      feeding_ = &endless_;
      fed_ = 0;
    }
  }

  // A short pattern is written a few kilobytes at a time.
  static std::string in_blocks(const std::string& pattern) {
    std::string block = pattern;
    while (!block.empty() && block.size() < 4096) {
      block += pattern;
    }
    return block;
  }

  int fd_;
  const std::string* feeding_;
  std::string endless_;
  std::size_t fed_ = 0;
};

// Waits up to `timeout_ms` (-1: for ever) for the program to write or to take
// input, and moves what it can. False when nothing happened in time.
bool pump(Child& child, Feeder* feeder, ProgramRun& run, int timeout_ms) {
  const int to_in = feeder != nullptr ? feeder->fd() : -1;
  std::array<pollfd, 3> watched{
      {{child.from_out, POLLIN, 0}, {child.from_err, POLLIN, 0}, {to_in, POLLOUT, 0}}};
  const int ready = poll(watched.data(), watched.size(), timeout_ms);
  if (ready < 0 && errno != EINTR) {
    throw std::runtime_error("poll failed");
  }
  collect(child.from_out, watched[0].revents, run.out);
  collect(child.from_err, watched[1].revents, run.err);
  if (to_in >= 0 && watched[2].revents != 0) {
    feeder->feed();
  }
  return ready != 0;
}

// Feeds the rest of the input, collects all the program writes, and waits for it to end.
ProgramRun finish(Child& child, ProgramRun run, const Input& input) {
  {
    Feeder feeder(child.to_in, input);
    child.to_in = -1;
    while (child.from_out >= 0 || child.from_err >= 0) {
      pump(child, &feeder, run, -1);
    }
  }
  int status = 0;
  while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

bool ends_with(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

ProgramRun run_program(const std::vector<std::string>& command, const Input& input) {
  Child child = start(command);
  return finish(child, {}, input);
}

ProgramRun converse(const std::vector<std::string>& command, const std::vector<Turn>& turns) {
  constexpr int kPatienceMs = 10000;
  Child child = start(command);
  ProgramRun run;
  for (const Turn& turn : turns) {
    while (!ends_with(run.out, turn.prompt)) {
      if (!pump(child, nullptr, run, kPatienceMs) || child.from_out < 0) {
        ProgramRun stalled = finish(child, std::move(run), {});
        stalled.out += "\n[no prompt \"" + turn.prompt + "\" while the program waited]";
        return stalled;
      }
    }
    if (write(child.to_in, turn.answer.data(), turn.answer.size()) < 0) {
      throw std::runtime_error("write failed");
    }
  }
  return finish(child, std::move(run), {});
}
