#pragma once

#include <array>
#include <cstddef>

#include "answer.hpp"
#include "decimal_number.hpp"
#include "fixed_text.hpp"
#include "formulas.hpp"

namespace winding {

// One question of the dialogue and the answer it fills in.
struct Question {
  const char* key;  // how a front end names it, as the web page's element ids do
  const char* prompt;
  const char* name;  // how an error line names the answer
  float Answers::*answer;
};

// The questions, in the order they are asked.
inline constexpr std::size_t kQuestionCount = 3;
extern const std::array<Question, kQuestionCount> kQuestions;

// One line of results: its label and the result it shows.
struct ResultLine {
  const char* key;  // how a front end names it
  const char* label;
  const char* unit;  // what a front end may show after the number ("" for a count)
  float Results::*result;
};

// The results, in the order they are printed.
inline constexpr std::size_t kResultCount = 4;
extern const std::array<ResultLine, kResultCount> kResultLines;

// The one line, without its line end, that refuses the answer to `question`,
// read with the decimal mark `mark`: at most 240 bytes ("blad: ", a name, an
// answer of up to 40 bytes each escaped as four, and what went wrong).
using ErrorLine = FixedText<256>;
ErrorLine error_line(const Question& question, const Answer& answer, DecimalMark mark);

// The line that says the results could not be written.
extern const char* const kUnwritableResults;

// What a console window of the program's own asks before it closes.
extern const char* const kPressEnter;

}  // namespace winding
