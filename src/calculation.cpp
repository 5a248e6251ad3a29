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

void write_results(const Results& results, Notation notation,
                   std::array<NumberText, kResultCount>& shown) {
  for (std::size_t i = 0; i < kResultLines.size(); ++i) {
    shown[i] = format_number(results.*kResultLines[i].result, notation);
  }
}

}  // namespace

std::array<NumberText, kResultCount> shown_results(const Results& results) {
  std::array<NumberText, kResultCount> shown;
  write_results(results, Notation::classic, shown);
  return shown;
}

ShownCalculation shown_calculation(const Answers& answers, const Results& results,
                                   Notation notation) {
  ShownCalculation shown;
  for (std::size_t i = 0; i < kQuestions.size(); ++i) {
    shown.answers[i] = format_number(answers.*kQuestions[i].answer, notation);
  }
  write_results(results, notation, shown.results);
  for (std::size_t i = 0; i < kWorkingSteps.size(); ++i) {
    shown.working[i] = format_number(results.*kWorkingSteps[i].value, notation);
  }
  return shown;
}

}  // namespace winding
