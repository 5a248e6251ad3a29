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
#include <vector>

namespace {

struct Pipe {
  std::array<int, 2> ends{-1, -1};  // read end, write end
  Pipe() {
    if (pipe(ends.data()) != 0) {
      throw std::runtime_error("pipe failed");
    }
  }
  int reader() const { return ends[0]; }
  int writer() const { return ends[1]; }
};

void close_fd(int& fd) {
  if (fd >= 0) {
    close(fd);
    fd = -1;
  }
}

}  // namespace

ProgramRun run_program(const std::vector<std::string>& command, const std::string& input,
                       const std::string& endless) {
  // A program that stops reading early must not kill the runner with SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  Pipe in;
  Pipe out;
  Pipe err;
  const pid_t child = fork();
  if (child < 0) {
    throw std::runtime_error("fork failed");
  }
  if (child == 0) {
    dup2(in.reader(), STDIN_FILENO);
    dup2(out.writer(), STDOUT_FILENO);
    dup2(err.writer(), STDERR_FILENO);
    for (int fd : {in.reader(), in.writer(), out.reader(), out.writer(), err.reader(), err.writer()}) {
      close(fd);
    }
    std::vector<char*> argv;
    for (const std::string& word : command) {
      argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }

  int to_child = in.writer();
  int from_out = out.reader();
  int from_err = err.reader();
  close(in.reader());
  close(out.writer());
  close(err.writer());
  // Never block on the program's input while it waits for us to drain its output.
  fcntl(to_child, F_SETFL, O_NONBLOCK);

  ProgramRun run;
  const std::string* feeding = &input;
  std::size_t fed = 0;
  std::array<char, 65536> buffer{};
  while (from_out >= 0 || from_err >= 0) {
    if (to_child >= 0 && fed == feeding->size()) {
      if (endless.empty()) {
        close_fd(to_child);
      } else {
        feeding = &endless;
        fed = 0;
      }
    }
    std::array<pollfd, 3> watched{{{from_out, POLLIN, 0}, {from_err, POLLIN, 0}, {to_child, POLLOUT, 0}}};
    if (poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) {
        continue;
      }
      throw std::runtime_error("poll failed");
    }
    const auto collect = [&buffer](int& fd, short events, std::string& into) {
      if (fd >= 0 && events != 0) {
        const ssize_t got = read(fd, buffer.data(), buffer.size());
        if (got > 0) {
          into.append(buffer.data(), static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
          close_fd(fd);
        }
      }
    };
    collect(from_out, watched[0].revents, run.out);
    collect(from_err, watched[1].revents, run.err);
    if (to_child >= 0 && watched[2].revents != 0) {
      const ssize_t put = write(to_child, feeding->data() + fed, feeding->size() - fed);
      if (put > 0) {
        fed += static_cast<std::size_t>(put);
      } else if (errno != EINTR && errno != EAGAIN) {
        close_fd(to_child);  // the program has stopped reading
      }
    }
  }
  close_fd(to_child);

  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}
