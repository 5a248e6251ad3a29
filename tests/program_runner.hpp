#pragma once

#include <string>
#include <vector>

// What one run of a program left behind.
struct ProgramRun {
  std::string out;
  std::string err;
  int status = -1;  // exit status, or 128 + signal number
};

// Runs `command` with `input` on its standard input, then, when `endless` is
// not empty, `endless` again and again until the program stops reading.
// Standard output and standard error are collected separately.
ProgramRun run_program(const std::vector<std::string>& command, const std::string& input,
                       const std::string& endless = {});
