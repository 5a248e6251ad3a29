#pragma once

// What to wind, beside the exact results: whole turns, and wire of a
// diameter that is sold.

#include <array>
#include <cstddef>
#include <cstdint>

#include "formulas.hpp"

namespace winding {

// The nominal diameters of enamelled round copper wire in IEC 60317-0-1
// (PN-EN 60317-0-1), in micrometres: the R20 series below 0.100 mm, the R40
// series from it up to 5.000 mm.
inline constexpr std::size_t kNominalWireCount = 83;
extern const std::array<std::uint16_t, kNominalWireCount> kNominalWires;

// A computed diameter against the series.
enum class WireFit { nominal, thinner_than_series, thicker_than_series };
struct Wire {
  WireFit fit = WireFit::nominal;
  std::uint16_t micrometres = 0;  // the nominal diameter, where there is one
};

// The thinnest nominal wire not thinner than `diameter` (in millimetres): one
// that equals it, within a float's error, is that one.
Wire nominal_wire(double diameter);

// Turns as wound: the whole number at or above `turns`, at least one. A count
// that is a whole number within a float's error is that number, not the next.
double whole_turns(double turns);

// One winding as wound: its whole turns and its wire, and whether its count
// before rounding was below one turn, of which one is then more than asked.
struct WoundWinding {
  double turns = 0;
  Wire wire;
  bool below_one_turn = false;
};

struct WindingPlan {
  // The primary winding, then the secondary: its whole turns from the whole
  // primary turns.
  std::array<WoundWinding, 2> windings;
  // What the whole turns give the secondary, in volts: 160 * z2 / z1.
  double secondary_voltage = 0;
};

// What to wind for the results of `answers`, as the program writes them. The
// primary's turns are rounded up, which keeps the core's flux at or below
// the design; the secondary's are the whole primary turns scaled by the
// voltage ratio, rounded up, so that the secondary gives no less than was
// asked.
WindingPlan plan_windings(const Answers& answers, const Results& results);

}  // namespace winding
