#include "console_window.hpp"

#include <windows.h>

#include <array>
#include <cstdlib>
#include <ostream>

#include "texts.hpp"

namespace winding {
namespace {

bool is_console(HANDLE stream) {
  DWORD mode = 0;
  return GetConsoleMode(stream, &mode) != 0;
}

// Started from a shell, the console holds the shell too; started by a
// double-click, it holds this program alone.
bool console_is_ours_alone() {
  std::array<DWORD, 2> processes{};
  return GetConsoleProcessList(processes.data(), static_cast<DWORD>(processes.size())) == 1;
}

// Waits for the end of a line typed from now on; what was typed before and
// not read yet does not count. The end of input ends the wait too.
void wait_for_enter(HANDLE console) {
  FlushConsoleInputBuffer(console);
  std::array<char, 64> typed{};
  DWORD count = 0;
  while (ReadConsoleA(console, typed.data(), static_cast<DWORD>(typed.size()), &count, nullptr) !=
             0 &&
         count > 0) {
    for (DWORD i = 0; i < count; ++i) {
      if (typed[i] == '\n' || typed[i] == '\r') {
        return;
      }
    }
  }
}

}  // namespace

void keep_console_open(std::ostream& out, int status) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (!console_is_ours_alone() || !is_console(input) ||
      !is_console(GetStdHandle(STD_OUTPUT_HANDLE))) {
    return;
  }
  out << (status == EXIT_SUCCESS ? "\n\n" : "\n") << kPressEnter << std::flush;
  wait_for_enter(input);
}

}  // namespace winding
