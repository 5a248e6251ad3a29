#pragma once

#include <array>
#include <iosfwd>
#include <string>

#include "answer.hpp"

namespace winding {

// One question of the dialogue.
struct Question {
  const char* prompt;
  const char* name;  // how an error line names the answer
};

extern const std::array<Question, 3> kQuestions;

// Labels of the four results, in the order they are printed.
extern const std::array<const char*, 4> kResultLabels;

// The four results, in the order of kResultLabels.
using Results = std::array<float, 4>;

Results calculate(float power, float core_area, float secondary_voltage);

// A result as the program prints it: printf's %g, and a NaN always as "-nan".
std::string format_number(float value);

// The one line, without its line end, that refuses the answer to `question`.
std::string error_line(const Question& question, const Answer& answer);

// The whole dialogue: three questions on `out`, their answers from `in`, and
// either the four results on `out` (returns EXIT_SUCCESS) or one error line on
// `err` (returns EXIT_FAILURE). `in` should be tied to `out`, as std::cin is to
// std::cout, so that each prompt is shown before the program waits.
int run_dialogue(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace winding
