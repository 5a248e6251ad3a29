#include "formulas.hpp"

#include <cmath>

namespace winding {
namespace {

// A winding of voltage U: its wire carries power * 0.9 / U, which at the
// current density needs a cross-section A, and a round wire of that area is
// sqrt(4 * A / pi) thick. Evaluated strictly left to right, the steps kept.
float wire_thickness(float power, double winding_voltage, double& current, double& wire_area) {
  current = static_cast<double>(power) * kPowerScale / winding_voltage;
  wire_area = current / kCurrentDensity;
  return static_cast<float>(std::sqrt(wire_area * 4 / kPi));
}

}  // namespace

Results calculate(const Answers& answers) {
  Results results;
  results.primary_wire_thickness = wire_thickness(
      answers.power, kPrimaryVoltage, results.primary_current, results.primary_wire_area);
  results.secondary_wire_thickness =
      wire_thickness(answers.power, static_cast<double>(answers.secondary_voltage),
                     results.secondary_current, results.secondary_wire_area);
  results.primary_turns = kTurnsConstant / answers.core_area;
  const float voltage_ratio = static_cast<float>(kPrimaryVoltage) / answers.secondary_voltage;
  results.voltage_ratio = static_cast<double>(voltage_ratio);
  results.secondary_turns = results.primary_turns / voltage_ratio;
  return results;
}

}  // namespace winding
