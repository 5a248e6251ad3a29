#include "formulas.hpp"

#include <cmath>

namespace winding {
namespace {

// The wire-thickness formula runs in double precision on these.
constexpr double kPowerScale = 0.9;
constexpr double kCurrentDensity = 5;
constexpr double kPi = 3.1415;  // four decimals on purpose: the results depend on it
// The turn counts run in single precision.
constexpr float kTurnsConstant = 53;

// Diameter of a round wire for a winding of voltage U: the current
// power * 0.9 / U over the current density is the wire's area A, and the
// diameter is sqrt(4 * A / pi). Evaluated strictly left to right.
float wire_thickness(float power, double winding_voltage) {
  return static_cast<float>(std::sqrt(static_cast<double>(power) * kPowerScale / winding_voltage /
                                      kCurrentDensity * 4 / kPi));
}

}  // namespace

Results calculate(const Answers& answers) {
  Results results;
  results.primary_wire_thickness = wire_thickness(answers.power, kPrimaryVoltage);
  results.secondary_wire_thickness =
      wire_thickness(answers.power, static_cast<double>(answers.secondary_voltage));
  results.primary_turns = kTurnsConstant / answers.core_area;
  const float voltage_ratio = static_cast<float>(kPrimaryVoltage) / answers.secondary_voltage;
  results.secondary_turns = results.primary_turns / voltage_ratio;
  return results;
}

}  // namespace winding
