#pragma once

#include <array>
#include <cstddef>

#include "answer.hpp"
#include "decimal_number.hpp"
#include "fixed_text.hpp"
#include "quantities.hpp"

namespace winding {

// The console's own words, plain ASCII: for each question, in the order of
// kQuestions, its prompt and how an error line names its answer.
struct QuestionTexts {
  const char* prompt;
  const char* name;
};
extern const std::array<QuestionTexts, kQuestionCount> kQuestionTexts;

// Each result's label, in the order of kResultLines.
extern const std::array<const char*, kResultCount> kResultLabels;

// The one line, without its line end, that refuses the answer to `question`,
// one of kQuestionTexts, read with the decimal mark `mark`: at most 240 bytes
// ("blad: ", a name, an answer of up to 40 bytes each escaped as four, and
// what went wrong).
using ErrorLine = FixedText<256>;
ErrorLine error_line(const QuestionTexts& question, const Answer& answer, DecimalMark mark);

// The line that says the results could not be written.
extern const char* const kUnwritableResults;

// What a console window of the program's own asks before it closes.
extern const char* const kPressEnter;

}  // namespace winding
