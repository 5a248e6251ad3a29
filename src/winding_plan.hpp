#pragma once

// What to wind, beside the exact results: whole turns, the voltage they give
// and a closer pair where it is far from the one asked, and wire of a
// diameter that is sold. What to wind follows the numbers as the program
// writes them, six significant digits: a count written whole ("10") is wound
// as it is, one written "10,0001" takes 11 turns, and a wire written "0,6"
// is the nominal 0,600 mm.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "formulas.hpp"

namespace winding {

// The nominal diameters of enamelled round copper wire in IEC 60317-0-1
// (PN-EN 60317-0-1), in micrometres of bare copper: the R20 series below
// 0.100 mm, the R40 series from it up to 5.000 mm.
inline constexpr std::size_t kNominalWireCount = 83;
extern const std::array<std::uint16_t, kNominalWireCount> kNominalWires;

// A computed diameter against the series.
enum class WireFit { nominal, thinner_than_series, thicker_than_series };
struct Wire {
  WireFit fit = WireFit::nominal;
  std::uint16_t micrometres = 0;  // the nominal diameter, where there is one
};

// The thinnest nominal wire not thinner than `diameter` (in millimetres) as
// written.
Wire nominal_wire(double diameter);

// Turns as wound: the whole number at or above `turns` as written, at least
// one.
double whole_turns(double turns);

// How far above the asked voltage the whole turns may bring the secondary's
// before a closer pair is worth giving, in whole per cent.
inline constexpr double kCloseEnoughPercent = 5;

// A pair of whole turns, primary and secondary, and what it gives with the
// primary voltage on the primary, without load.
struct TurnsPair {
  double primary_turns = 0;
  // The secondary before rounding: the whole primary turns scaled by the
  // voltage ratio, U2 / 160.
  double scaled_secondary_turns = 0;
  double secondary_turns = 0;
  double secondary_voltage = 0;  // 160 * secondary / primary, in volts
  // How much the secondary voltage is above the one asked, in whole per
  // cent, rounded half up as the page shows it; and whether it is above it
  // at all (it is no lower, but by the rounding of its count as written).
  double percent_over = 0;
  bool above_asked = false;
  double volts_per_turn = 0;  // 160 / primary: what each turn on the core gives
};

// The pair for `primary_turns` whole primary turns: its secondary, rounded
// up, gives no less than `secondary_voltage`.
TurnsPair turns_pair(double primary_turns, double secondary_voltage);

// One winding as wound: its wire, and whether its exact count, as written,
// is below one turn, so that one turn is more than it.
struct WoundWinding {
  Wire wire;
  bool below_one_turn = false;
};

struct WindingPlan {
  // The primary winding, then the secondary.
  std::array<WoundWinding, 2> windings;
  // The turns advised: the primary's rounded up, which keeps the core's flux
  // at or below the design, and the secondary's from them.
  TurnsPair advised;
  // Where the advised pair gives more than kCloseEnoughPercent over the asked
  // voltage: the fewest primary turns, not fewer than advised, whose pair
  // comes within it.
  std::optional<TurnsPair> closer;
};

// What to wind for the results of `answers`, as the program writes them.
WindingPlan plan_windings(const Answers& answers, const Results& results);

}  // namespace winding
