#include "winding_plan.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "formulas.hpp"

namespace winding {
namespace {

// A float's error: the relative error of the few roundings to single
// precision that a result has been through.
constexpr double kFloatError = 2.0 * static_cast<double>(std::numeric_limits<float>::epsilon());

constexpr double kMicrometresPerMillimetre = 1000;

// The program writes six significant digits: from here up, in tens.
constexpr double kSixDigitsWritten = 1e6;

// A result as the program writes it, rounded to six significant digits, ties
// to even (within a double's rounding, which no tolerance here notices):
// what to wind follows the number a person reads above it, so that a count
// shown whole is wound whole, and a wire shown nominal is that wire.
double as_written(float result) {
  const auto value = static_cast<double>(result);
  double step = 1;  // what its sixth significant digit is worth
  while (value >= kSixDigitsWritten * step) {
    step *= 10;
  }
  while (value > 0 && value < kSixDigitsWritten / 10 * step) {
    step /= 10;
  }
  return std::nearbyint(value / step) * step;
}

}  // namespace

const std::array<std::uint16_t, kNominalWireCount> kNominalWires{
    // R20, below 0.100 mm
    20, 22, 25, 28, 32, 36, 40, 45, 50, 56, 63, 71, 80, 90,
    // R40, from 0.100 mm
    100, 106, 112, 118, 125, 132, 140, 150, 160, 170, 180, 190, 200, 212, 224, 236, 250, 265, 280,
    300, 315, 335, 355, 375, 400, 425, 450, 475, 500, 530, 560, 600, 630, 670, 710, 750, 800, 850,
    900, 950, 1000, 1060, 1120, 1180, 1250, 1320, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2120,
    2240, 2360, 2500, 2650, 2800, 3000, 3150, 3350, 3550, 3750, 4000, 4250, 4500, 4750, 5000};

Wire nominal_wire(double diameter) {
  const double micrometres = diameter * kMicrometresPerMillimetre;
  if (micrometres < kNominalWires.front() * (1 - kFloatError)) {
    return {WireFit::thinner_than_series, 0};
  }
  const auto* const wire = std::find_if(
      kNominalWires.begin(), kNominalWires.end(),
      [micrometres](std::uint16_t nominal) { return micrometres <= nominal * (1 + kFloatError); });
  if (wire == kNominalWires.end()) {
    return {WireFit::thicker_than_series, 0};
  }
  return {WireFit::nominal, *wire};
}

double whole_turns(double turns) {
  const double nearest = std::floor(turns + 0.5);
  if (nearest >= 1 && std::fabs(turns - nearest) <= nearest * kFloatError) {
    return nearest;
  }
  return std::max(1.0, std::ceil(turns));
}

WindingPlan plan_windings(const Answers& answers, const Results& results) {
  WindingPlan plan;
  WoundWinding& primary = plan.windings[0];
  WoundWinding& secondary = plan.windings[1];
  const double primary_turns = as_written(results.primary_turns);
  const double secondary_turns =
      whole_turns(primary_turns) * static_cast<double>(answers.secondary_voltage) / kPrimaryVoltage;
  const std::array<double, 2> turns{primary_turns, secondary_turns};
  const std::array<float, 2> thicknesses{results.primary_wire_thickness,
                                         results.secondary_wire_thickness};
  for (std::size_t i = 0; i < plan.windings.size(); ++i) {
    plan.windings[i].turns = whole_turns(turns[i]);
    plan.windings[i].below_one_turn = turns[i] < 1 - kFloatError;
    plan.windings[i].wire = nominal_wire(as_written(thicknesses[i]));
  }
  plan.secondary_voltage = kPrimaryVoltage * secondary.turns / primary.turns;
  return plan;
}

}  // namespace winding
