#include "winding_plan.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>

#include "converter.hpp"
#include "formulas.hpp"
#include "number_format.hpp"
#include "power_of_ten.hpp"

namespace winding {
namespace {

// The decimal exponent of the last of the six digits written, as their
// first's is of the first.
int last_place(const WrittenDigits& written) { return written.exponent - (kSignificantDigits - 1); }

// The digits of a diameter written in millimetres against a nominal one in
// micrometres: below it (less than 0), equal (0) or above (more than 0).
int compare_with_nominal(const WrittenDigits& diameter, std::uint16_t nominal) {
  // In micrometres the last digit is worth 10^place: six digits at 10^-1 or
  // more are past the series (10 mm and more). Below, they are compared with
  // the nominal diameter scaled to their place, which keeps it within 64
  // bits down to 10^-14 (5000 * 10^14); from 10^-15 they are thinner than
  // the series without it, as any at 10^-5 or less are (999999 * 10^-5 um
  // is less than 20 um).
  const int place = last_place(diameter) + 3;
  constexpr int kBeyondSeries = -1;
  constexpr int kBelowSeries = -15;
  if (place >= kBeyondSeries) {
    return 1;
  }
  if (place <= kBelowSeries) {
    return -1;
  }
  const std::uint64_t scaled = std::uint64_t{nominal} * power_of_ten<std::uint64_t>(-place);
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

int voltage_digits(double volts) {
  constexpr int kLeastDigits = 3;
  int digits = kLeastDigits;
  while (digits < kSignificantDigits && volts >= power_of_ten(digits)) {
    ++digits;
  }
  return digits;
}

namespace {

// Whether two voltages, each written with its own significant digits, are
// written as the same number.
bool written_alike(double volts, int digits, const WrittenVoltage& other) {
  const WrittenDigits first = written_digits(volts, digits);
  const WrittenDigits second = written_digits(other.volts, other.digits);
  const auto as_six = [](const WrittenDigits& written, int significant) {
    return std::uint64_t{written.digits} *
           power_of_ten<std::uint64_t>(kSignificantDigits - significant);
  };
  return first.exponent == second.exponent && as_six(first, digits) == as_six(second, other.digits);
}

}  // namespace

int shown_voltage_digits(double volts, std::initializer_list<WrittenVoltage> others) {
  int digits = voltage_digits(volts);
  const auto tells_as_six_digits_do = [volts, others](int significant) {
    return std::all_of(others.begin(), others.end(),
                       [volts, significant](const WrittenVoltage& other) {
                         return written_alike(volts, significant, other) ==
                                written_alike(volts, kSignificantDigits, other);
                       });
  };
  while (digits < kSignificantDigits && !tells_as_six_digits_do(digits)) {
    ++digits;
  }
  return digits;
}

namespace {

// How two positive numbers compare as written with `significant` digits;
// anything not positive is below every positive number.
int compare_as_written(double value, double other, int significant) {
  const auto sign = [](bool less, bool greater) { return less ? -1 : greater ? 1 : 0; };
  const auto three_way = [&sign](auto left, auto right) {
    return sign(left < right, right < left);
  };
  if (!(value > 0) || !(other > 0)) {
    return sign(other > 0, value > 0);
  }
  const WrittenDigits first = written_digits(value, significant);
  const WrittenDigits second = written_digits(other, significant);
  if (first.exponent != second.exponent) {
    return three_way(first.exponent, second.exponent);
  }
  return three_way(first.digits, second.digits);
}

}  // namespace

TurnsPair turns_pair(double primary_turns, double secondary_voltage, double drops) {
  TurnsPair pair;
  pair.primary_turns = primary_turns;
  pair.scaled_secondary_turns = primary_turns * (secondary_voltage + drops) / kPrimaryVoltage;
  pair.secondary_turns = whole_turns(pair.scaled_secondary_turns);
  pair.secondary_voltage = kPrimaryVoltage * pair.secondary_turns / primary_turns;
  pair.output_voltage = pair.secondary_voltage - drops;
  constexpr double kPercent = 100;
  pair.percent_over = std::floor((pair.output_voltage / secondary_voltage - 1) * kPercent + 0.5);
  const int compared =
      compare_as_written(pair.output_voltage, secondary_voltage, kSignificantDigits);
  pair.comparison = compared > 0   ? Comparison::over
                    : compared < 0 ? Comparison::under
                                   : Comparison::as_asked;
  const WrittenVoltage asked{secondary_voltage, kSignificantDigits};
  if (drops > 0) {
    pair.secondary_voltage_digits = voltage_digits(pair.secondary_voltage);
    pair.output_voltage_digits = shown_voltage_digits(
        pair.output_voltage, {asked, {pair.secondary_voltage, pair.secondary_voltage_digits}});
  } else {
    pair.output_voltage_digits = shown_voltage_digits(pair.output_voltage, {asked});
    pair.secondary_voltage_digits = pair.output_voltage_digits;
  }
  pair.volts_per_turn = kPrimaryVoltage / primary_turns;
  return pair;
}

double peak_flux(double primary_turns, double core_area, double frequency) {
  constexpr double kSquareMetresPerSquareCentimetre = 1e-4;
  // Each half-cycle, 1 / (2 f) long, of a square wave swings the flux from -B
  // to +B: U / (2 f) = z1 * S * 2 B, so B = U / (4 f z1 S).
  constexpr double kSquareWaveFactor = 4;
  return kPrimaryVoltage / (kSquareWaveFactor * frequency * primary_turns * core_area *
                            kSquareMetresPerSquareCentimetre);
}

double skin_depth(double frequency) { return kCopperSkinDepth / std::sqrt(frequency); }

namespace {

// The fewest primary turns, not fewer than the advised pair's, whose pair
// comes within kCloseEnoughPercent. With a secondary of s turns, no fewer
// than 160 * s / (U2 * 1.055 + drops) primary turns can (from 5,5 % over, the
// per cent shown is 6), so the search goes from one such bound to the next;
// each step adds a primary turn at least, and it ends by 3200 / U2 primary
// turns, from which the secondary's one turn too many is within 5 %.
TurnsPair closer_pair(const TurnsPair& advised, double secondary_voltage, double drops) {
  constexpr double kRoundedAbove = 1 + (kCloseEnoughPercent + 0.5) / 100;
  TurnsPair pair = advised;
  while (pair.percent_over > kCloseEnoughPercent) {
    const double fewest = std::floor(kPrimaryVoltage * pair.secondary_turns /
                                     (secondary_voltage * kRoundedAbove + drops));
    pair = turns_pair(std::max(next_whole(pair.primary_turns), fewest), secondary_voltage, drops);
  }
  return pair;
}

// Whether a count, as written, is below one turn.
bool written_below_one(float turns) {
  return turns == 0 || written_digits(static_cast<double>(turns)).exponent < 0;
}

// The pair's flux at `frequency`, on a core of `core_area`.
void add_flux(TurnsPair& pair, double core_area, double frequency) {
  pair.peak_flux = peak_flux(pair.primary_turns, core_area, frequency);
  pair.high_mains_flux = kHighMains * pair.peak_flux;
  pair.flux_over_limit = compare_as_written(pair.high_mains_flux, kFluxLimit, kFluxDigits) > 0;
}

// A winding's wire as computed: its diameter in millimetres and its
// cross-section in square millimetres.
struct ComputedWire {
  double diameter = 0;
  double area = 0;
};

// Strands for a winding whose wire is thicker than twice the skin depth.
std::optional<Strands> strands_for(const Wire& wire, const ComputedWire& computed,
                                   double frequency) {
  constexpr double kMicrometresPerMillimetre = 1000;
  // Twice the depth as written, in micrometres: its digits times 10^place.
  const WrittenDigits twice_depth = written_digits(2 * skin_depth(frequency), kSkinDepthDigits);
  const int place = twice_depth.exponent - (kSkinDepthDigits - 1) + 3;
  const double thickest = place >= 0 ? twice_depth.digits * power_of_ten(place)
                                     : twice_depth.digits / power_of_ten(-place);
  const double thickness = wire.fit == WireFit::nominal
                               ? static_cast<double>(wire.micrometres)
                               : computed.diameter * kMicrometresPerMillimetre;
  if (wire.fit == WireFit::thinner_than_series || !(thickness > thickest)) {
    return std::nullopt;
  }
  const auto* const beyond =
      std::find_if(kNominalWires.begin(), kNominalWires.end(),
                   [thickest](std::uint16_t nominal) { return nominal > thickest; });
  Strands strands;
  if (beyond == kNominalWires.begin()) {
    strands.wire.fit = WireFit::thinner_than_series;
    return strands;
  }
  strands.wire.micrometres = *std::prev(beyond);
  const double strand_diameter = strands.wire.micrometres / kMicrometresPerMillimetre;
  strands.count = whole_turns(computed.area / (kPi * strand_diameter * strand_diameter / 4));
  return strands;
}

// The least rating of `series` not below `volts` as written; 0 past it.
template <std::size_t Size>
double least_rating(const std::array<double, Size>& series, double volts) {
  const auto* const rating = std::find_if(series.begin(), series.end(), [volts](double each) {
    return compare_as_written(each, volts, voltage_digits(volts)) >= 0;
  });
  return rating == series.end() ? 0 : *rating;
}

Ratings ratings_for(const TurnsPair& advised, const Converter& converter) {
  Ratings ratings;
  ratings.peak = kHighMains * advised.secondary_voltage;
  ratings.diode = converter.secondary == Secondary::centre_tapped ? 2 * ratings.peak : ratings.peak;
  ratings.capacitor_rating = least_rating(kCapacitorRatings, ratings.peak);
  ratings.diode_rating = least_rating(kDiodeRatings, ratings.diode);
  return ratings;
}

}  // namespace

WindingPlan plan_windings(const Answers& answers, const Results& results,
                          const Converter& converter) {
  WindingPlan plan;
  const auto secondary_voltage = static_cast<double>(answers.secondary_voltage);
  plan.drops = rectifier_drops(converter);
  plan.advised = turns_pair(whole_turns(static_cast<double>(results.primary_turns)),
                            secondary_voltage, plan.drops);
  if (plan.advised.percent_over > kCloseEnoughPercent) {
    plan.closer = closer_pair(plan.advised, secondary_voltage, plan.drops);
  }
  const bool frequency_given = converter.frequency > 0;
  const auto core_area = static_cast<double>(answers.core_area);
  if (frequency_given) {
    add_flux(plan.advised, core_area, converter.frequency);
    if (plan.closer) {
      add_flux(*plan.closer, core_area, converter.frequency);
    }
  }
  if (converter.rectifier != Rectifier::none || converter.secondary == Secondary::centre_tapped) {
    plan.ratings = ratings_for(plan.advised, converter);
  }
  const std::array<float, 2> turns{results.primary_turns, results.secondary_turns};
  const std::array<float, 2> thicknesses{results.primary_wire_thickness,
                                         results.secondary_wire_thickness};
  const std::array<double, 2> wire_areas{results.primary_wire_area, results.secondary_wire_area};
  for (std::size_t i = 0; i < plan.windings.size(); ++i) {
    WoundWinding& winding = plan.windings[i];
    winding.below_one_turn = written_below_one(turns[i]);
    const auto thickness = static_cast<double>(thicknesses[i]);
    winding.wire = nominal_wire(thickness);
    if (frequency_given) {
      winding.strands = strands_for(winding.wire, {thickness, wire_areas[i]}, converter.frequency);
    }
  }
  return plan;
}

}  // namespace winding
