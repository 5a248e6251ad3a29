#include "calculation.hpp"

#include <cstddef>

#include "formulas.hpp"
#include "number_format.hpp"
#include "quantities.hpp"

namespace winding {

const std::array<WorkingStep, kWorkingStepCount> kWorkingSteps{{
    {"primary-current", "A", &Results::primary_current},
    {"primary-wire-area", "mm²", &Results::primary_wire_area},
    {"secondary-current", "A", &Results::secondary_current},
    {"secondary-wire-area", "mm²", &Results::secondary_wire_area},
    {"voltage-ratio", "", &Results::voltage_ratio},
}};

const std::array<FormulaConstant, kFormulaConstantCount> kFormulaConstants{{
    {"power-scale", "", kPowerScale},
    {"primary-voltage", "V", kPrimaryVoltage},
    {"current-density", "A/mm²", kCurrentDensity},
    {"pi", "", kPi},
    {"turns-constant", "", static_cast<double>(kTurnsConstant)},
}};

namespace {

void write_results(const Results& results, DecimalPoint decimal_point,
                   std::array<NumberText, kResultCount>& shown) {
  for (std::size_t i = 0; i < kResultLines.size(); ++i) {
    shown[i] = format_number(results.*kResultLines[i].result, decimal_point);
  }
}

}  // namespace

std::array<NumberText, kResultCount> shown_results(const Results& results) {
  std::array<NumberText, kResultCount> shown;
  write_results(results, DecimalPoint::point, shown);
  return shown;
}

ShownCalculation shown_calculation(const Answers& answers, DecimalPoint decimal_point) {
  ShownCalculation shown;
  for (std::size_t i = 0; i < kQuestions.size(); ++i) {
    shown.answers[i] = format_number(answers.*kQuestions[i].answer, decimal_point);
  }
  const Results results = calculate(answers);
  write_results(results, decimal_point, shown.results);
  for (std::size_t i = 0; i < kWorkingSteps.size(); ++i) {
    shown.working[i] = format_number(results.*kWorkingSteps[i].value, decimal_point);
  }
  return shown;
}

}  // namespace winding
