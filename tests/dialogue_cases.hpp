#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "program_runner.hpp"

// One end-to-end case of the dialogue, as tests/dialogue_cases.txt writes it.
struct DialogueCase {
  std::string name;
  Input input;
  std::string out;
  std::string err;
  int status = 0;
};

// A failing case is shown by its name.
inline void PrintTo(const DialogueCase& shown, std::ostream* out) { *out << shown.name; }

// Reads the cases; a malformed file throws std::runtime_error naming the line.
std::vector<DialogueCase> read_dialogue_cases(std::istream& file);
