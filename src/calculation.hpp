#pragma once

#include <array>
#include <cstddef>

#include "formulas.hpp"
#include "number_format.hpp"
#include "quantities.hpp"

namespace winding {

// A step of the working, by the key a front end shows it by.
struct WorkingStep {
  const char* key;
  const char* unit;  // what a front end may show after the number ("" for a ratio)
  double Results::*value;
};

// The working, step by step: for each winding its current and its wire's
// cross-section, then what divides the primary's turns to give the secondary's.
inline constexpr std::size_t kWorkingStepCount = 5;
extern const std::array<WorkingStep, kWorkingStepCount> kWorkingSteps;

// A constant of the formulas, by the key a front end shows it by.
struct FormulaConstant {
  const char* key;
  const char* unit;  // what a front end may show after it ("" for a plain number)
  double value;
};

inline constexpr std::size_t kFormulaConstantCount = 5;
extern const std::array<FormulaConstant, kFormulaConstantCount> kFormulaConstants;

// What every front end shows of one calculation, each number as the program
// writes it: the answers as the calculation took them (a float, which may not
// be what was typed: "1e-50" is taken as 0), in the order of kQuestions, the
// results, in the order of kResultLines, and the working, in the order of
// kWorkingSteps; in the front end's notation. `results` are those of
// `answers`, as calculate gives them.
struct ShownCalculation {
  std::array<NumberText, kQuestionCount> answers;
  std::array<NumberText, kResultCount> results;
  std::array<NumberText, kWorkingStepCount> working;
};

ShownCalculation shown_calculation(const Answers& answers, const Results& results,
                                   Notation notation);

// The results alone, as the console prints them.
std::array<NumberText, kResultCount> shown_results(const Results& results);

}  // namespace winding
