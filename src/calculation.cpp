#include "calculation.hpp"

#include <cstddef>

#include "formulas.hpp"
#include "number_format.hpp"
#include "texts.hpp"

namespace winding {

ShownCalculation shown_calculation(const Answers& answers) {
  ShownCalculation shown;
  for (std::size_t i = 0; i < kQuestions.size(); ++i) {
    shown.answers[i] = format_number(answers.*kQuestions[i].answer);
  }
  const Results results = calculate(answers);
  for (std::size_t i = 0; i < kResultLines.size(); ++i) {
    shown.results[i] = format_number(results.*kResultLines[i].result);
  }
  return shown;
}

NumberText shown_primary_voltage() { return format_number(static_cast<float>(kPrimaryVoltage)); }

}  // namespace winding
