#pragma once

#include <array>

#include "formulas.hpp"
#include "number_format.hpp"
#include "texts.hpp"

namespace winding {

// What every front end shows of one calculation, each number as the program
// writes it: the answers as the calculation took them (a float, which may not
// be what was typed: "1e-50" is taken as 0), in the order of kQuestions, and
// the results, in the order of kResultLines.
struct ShownCalculation {
  std::array<NumberText, kQuestionCount> answers;
  std::array<NumberText, kResultCount> results;
};

ShownCalculation shown_calculation(const Answers& answers);

// The primary winding's fixed voltage, as the program writes numbers.
NumberText shown_primary_voltage();

}  // namespace winding
