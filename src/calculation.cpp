#include "calculation.hpp"

#include <cstddef>

#include "formulas.hpp"
#include "number_format.hpp"
#include "texts.hpp"

namespace winding {

const std::array<WorkingStep, kWorkingStepCount> kWorkingSteps{{
    {"primary-current", &Results::primary_current},
    {"primary-wire-area", &Results::primary_wire_area},
    {"secondary-current", &Results::secondary_current},
    {"secondary-wire-area", &Results::secondary_wire_area},
    {"voltage-ratio", &Results::voltage_ratio},
}};

const std::array<FormulaConstant, kFormulaConstantCount> kFormulaConstants{{
    {"power-scale", kPowerScale},
    {"primary-voltage", kPrimaryVoltage},
    {"current-density", kCurrentDensity},
    {"pi", kPi},
    {"turns-constant", static_cast<double>(kTurnsConstant)},
}};

std::array<NumberText, kResultCount> shown_results(const Results& results) {
  std::array<NumberText, kResultCount> shown;
  for (std::size_t i = 0; i < kResultLines.size(); ++i) {
    shown[i] = format_number(results.*kResultLines[i].result);
  }
  return shown;
}

ShownCalculation shown_calculation(const Answers& answers) {
  ShownCalculation shown;
  for (std::size_t i = 0; i < kQuestions.size(); ++i) {
    shown.answers[i] = format_number(answers.*kQuestions[i].answer);
  }
  const Results results = calculate(answers);
  shown.results = shown_results(results);
  for (std::size_t i = 0; i < kWorkingSteps.size(); ++i) {
    shown.working[i] = format_number(results.*kWorkingSteps[i].value);
  }
  return shown;
}

}  // namespace winding
