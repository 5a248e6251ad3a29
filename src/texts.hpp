#pragma once

#include <array>
#include <string>

#include "answer.hpp"
#include "formulas.hpp"

namespace winding {

// One question of the dialogue and the answer it fills in.
struct Question {
  const char* prompt;
  const char* name;  // how an error line names the answer
  float Answers::*answer;
};

// The questions, in the order they are asked.
extern const std::array<Question, 3> kQuestions;

// One line of results: its label and the result it shows.
struct ResultLine {
  const char* label;
  float Results::*result;
};

// The results, in the order they are printed.
extern const std::array<ResultLine, 4> kResultLines;

// The one line, without its line end, that refuses the answer to `question`.
std::string error_line(const Question& question, const Answer& answer);

// The line that says the results could not be written.
extern const char* const kUnwritableResults;

// What a console window of the program's own asks before it closes.
extern const char* const kPressEnter;

}  // namespace winding
