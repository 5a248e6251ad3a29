#include "winding_plan.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "formulas.hpp"
#include "number_format.hpp"

namespace winding {
namespace {

// The decimal exponent of the last of the six digits written, as their
// first's is of the first.
int last_place(const WrittenDigits& written) { return written.exponent - (kSignificantDigits - 1); }

// 10^exponent, from 0 up: exact up to 10^22, and rounded the same on every
// processor beyond.
double power_of_ten(int exponent) {
  double power = 1;
  for (; exponent > 0; --exponent) {
    power *= 10;
  }
  return power;
}

// The digits of a diameter written in millimetres against a nominal one in
// micrometres: below it (less than 0), equal (0) or above (more than 0).
int compare_with_nominal(const WrittenDigits& diameter, std::uint16_t nominal) {
  // In micrometres the last digit is worth 10^place: six digits at 10^-1 or
  // more are past the series, and at 10^-15 or less thinner than all of it.
  const int place = last_place(diameter) + 3;
  constexpr int kBeyondSeries = -1;
  constexpr int kBelowSeries = -15;
  if (place >= kBeyondSeries) {
    return 1;
  }
  if (place <= kBelowSeries) {
    return -1;
  }
  std::uint64_t scaled = nominal;
  for (int shift = place; shift < 0; ++shift) {
    scaled *= 10;
  }
  return diameter.digits < scaled ? -1 : diameter.digits > scaled ? 1 : 0;
}

// The next whole number above a whole `count`, however large.
double next_whole(double count) {
  return std::max(count + 1, std::nextafter(count, std::numeric_limits<double>::infinity()));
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
  const WrittenDigits written = written_digits(diameter);
  if (compare_with_nominal(written, kNominalWires.front()) < 0) {
    return {WireFit::thinner_than_series, 0};
  }
  const auto* const wire = std::find_if(
      kNominalWires.begin(), kNominalWires.end(),
      [&written](std::uint16_t nominal) { return compare_with_nominal(written, nominal) <= 0; });
  if (wire == kNominalWires.end()) {
    return {WireFit::thicker_than_series, 0};
  }
  return {WireFit::nominal, *wire};
}

double whole_turns(double turns) {
  // A count so small that single precision took it as none is still a turn.
  if (turns == 0) {
    return 1;
  }
  const WrittenDigits written = written_digits(turns);
  const int place = last_place(written);
  if (place >= 0) {
    return written.digits * power_of_ten(place);
  }
  // Divided exactly where the digits are whole turns, and otherwise far
  // enough from a whole number that its rounding keeps it there.
  return std::max(1.0, std::ceil(written.digits / power_of_ten(-place)));
}

TurnsPair turns_pair(double primary_turns, double secondary_voltage) {
  TurnsPair pair;
  pair.primary_turns = primary_turns;
  pair.scaled_secondary_turns = primary_turns * secondary_voltage / kPrimaryVoltage;
  pair.secondary_turns = whole_turns(pair.scaled_secondary_turns);
  pair.secondary_voltage = kPrimaryVoltage * pair.secondary_turns / primary_turns;
  constexpr double kPercent = 100;
  pair.percent_over = std::floor((pair.secondary_voltage / secondary_voltage - 1) * kPercent + 0.5);
  pair.above_asked = pair.secondary_voltage > secondary_voltage;
  pair.volts_per_turn = kPrimaryVoltage / primary_turns;
  return pair;
}

namespace {

// The fewest primary turns, not fewer than the advised pair's, whose pair
// comes within kCloseEnoughPercent. With a secondary of s turns, no fewer
// than 160 * s / (U2 * 1.055) primary turns can (from 5,5 % over, the per
// cent shown is 6), so the search goes from one such bound to the next; each
// step adds a primary turn at least, and it ends by 3200 / U2 primary turns,
// from which the secondary's one turn too many is within 5 %.
TurnsPair closer_pair(const TurnsPair& advised, double secondary_voltage) {
  constexpr double kRoundedAbove = 1 + (kCloseEnoughPercent + 0.5) / 100;
  TurnsPair pair = advised;
  while (pair.percent_over > kCloseEnoughPercent) {
    const double fewest =
        std::floor(kPrimaryVoltage * pair.secondary_turns / (secondary_voltage * kRoundedAbove));
    pair = turns_pair(std::max(next_whole(pair.primary_turns), fewest), secondary_voltage);
  }
  return pair;
}

// Whether a count, as written, is below one turn.
bool written_below_one(float turns) {
  return turns == 0 || written_digits(static_cast<double>(turns)).exponent < 0;
}

}  // namespace

WindingPlan plan_windings(const Answers& answers, const Results& results) {
  WindingPlan plan;
  const auto secondary_voltage = static_cast<double>(answers.secondary_voltage);
  plan.advised =
      turns_pair(whole_turns(static_cast<double>(results.primary_turns)), secondary_voltage);
  if (plan.advised.percent_over > kCloseEnoughPercent) {
    plan.closer = closer_pair(plan.advised, secondary_voltage);
  }
  const std::array<float, 2> turns{results.primary_turns, results.secondary_turns};
  const std::array<float, 2> thicknesses{results.primary_wire_thickness,
                                         results.secondary_wire_thickness};
  for (std::size_t i = 0; i < plan.windings.size(); ++i) {
    plan.windings[i].below_one_turn = written_below_one(turns[i]);
    plan.windings[i].wire = nominal_wire(static_cast<double>(thicknesses[i]));
  }
  return plan;
}

}  // namespace winding
