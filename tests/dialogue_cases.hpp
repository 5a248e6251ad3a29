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

// Writes the cases as read, for the tests in other languages, which read the
// table through this reader and no other: a JSON array of objects with
// "name", "in", "repeat", "out", "err" and "status", each byte of the byte
// strings as the character of that number (U+0000 to U+00FF).
void write_dialogue_cases_json(const std::vector<DialogueCase>& cases, std::ostream& out);
