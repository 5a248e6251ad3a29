#pragma once

#include <string>
#include <vector>

// What one run of a program left behind.
struct ProgramRun {
  std::string out;
  std::string err;
  int status = -1;  // exit status, or 128 + signal number
};

// What a program is given on its standard input: `once`, then, when
// `repeated` is not empty, `repeated` again and again until the program stops
// reading.
struct Input {
  std::string once;
  std::string repeated;
};

// Runs `command` with `input`, collecting standard output and standard error
// separately.
ProgramRun run_program(const std::vector<std::string>& command, const Input& input);

// One step of a conversation: wait until standard output ends with `prompt`,
// then type `answer`.
struct Turn {
  std::string prompt;
  std::string answer;
};

// Runs `command` as a person at a pipe would: each answer is typed only once
// its prompt has arrived. A prompt that does not arrive while the program
// waits (ten seconds) is noted at the end of `out`, and the input is closed.
ProgramRun converse(const std::vector<std::string>& command, const std::vector<Turn>& turns);
