#pragma once

#include <array>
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

}  // namespace winding
