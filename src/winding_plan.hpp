#pragma once

// What to wind, beside the exact results: whole turns, the voltage they give
// and a closer pair where it is far from the one asked, wire of a diameter
// that is sold, and, for the converter as it is built, the rectifier's drops,
// the core's flux at its frequency, strands where a solid wire is too thick
// for it, and what the rectified outputs must be rated for. What to wind
// follows the numbers as the program writes them, six significant digits: a
// count written whole ("10") is wound as it is, one written "10,0001" takes
// 11 turns, and a wire written "0,6" is the nominal 0,600 mm.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "converter.hpp"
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
// written; none where it is thinner than the series, as is zero or less, or
// thicker, as is an infinity (written_digits says how any double is written).
Wire nominal_wire(double diameter);

// Turns as wound: the whole number at or above `turns` as written, at least
// one.
double whole_turns(double turns);

// How far above the asked voltage the whole turns may bring the secondary's
// before a closer pair is worth giving, in whole per cent.
inline constexpr double kCloseEnoughPercent = 5;

// How a voltage from whole turns stands to the one asked, both as written,
// six significant digits.
enum class Comparison { over, as_asked, under };

// A pair of whole turns, primary and secondary, and what it gives with the
// primary voltage on the primary, without load.
struct TurnsPair {
  double primary_turns = 0;
  // The secondary before rounding: the whole primary turns scaled by the
  // voltage ratio, (U2 + the rectifier's drops) / 160.
  double scaled_secondary_turns = 0;
  double secondary_turns = 0;
  double secondary_voltage = 0;  // 160 * secondary / primary, in volts, before the rectifier
  double output_voltage = 0;     // after the rectifier's drops: what U2 asked for
  // The significant digits each is written with (shown_voltage_digits): the
  // output's tell it apart from the voltage asked and the one before the
  // rectifier wherever six digits do.
  int secondary_voltage_digits = 0;
  int output_voltage_digits = 0;
  // How much the output voltage is above the one asked, in whole per cent,
  // rounded half up (negative below it); and how it compares as written.
  double percent_over = 0;
  Comparison comparison = Comparison::as_asked;
  double volts_per_turn = 0;  // 160 / primary: what each turn on the core gives
  // The core's peak flux density in tesla, where a frequency is given: 160 V
  // across the primary, and 10 % more on a high mains with no load; and
  // whether that is over kFluxLimit as written (kFluxDigits).
  double peak_flux = 0;
  double high_mains_flux = 0;
  bool flux_over_limit = false;
};

// The pair for `primary_turns` whole primary turns: its secondary, rounded
// up, gives no less than `secondary_voltage` after the rectifier's `drops`.
TurnsPair turns_pair(double primary_turns, double secondary_voltage, double drops = 0);

// A square wave of the primary voltage across z1 turns of a core of S square
// centimetres, at f hertz, swings the core's flux density up to
// 160 V / (4 f z1 S), in tesla (S in square metres).
double peak_flux(double primary_turns, double core_area, double frequency);
// The mains 10 % high, with no load: the most the converter's voltages reach.
inline constexpr double kHighMains = 1.1;
// A margin below the about 0.38 T at which power ferrites saturate at 100 °C.
inline constexpr double kFluxLimit = 0.30;  // tesla
// A flux density is written, and judged against the limit, with two
// significant digits: "0,15 T".
inline constexpr int kFluxDigits = 2;

// Copper's skin depth at a frequency: 66.1 / sqrt(f) millimetres, f in hertz,
// at 20 °C. A round wire thicker than twice it carries the current in its
// outer part only.
inline constexpr double kCopperSkinDepth = 66.1;  // millimetres at 1 Hz
double skin_depth(double frequency);
// A skin depth, and twice it, are written, and wires judged against them,
// with three significant digits: "0,296 mm".
inline constexpr int kSkinDepthDigits = 3;

// A winding wound of several wires in parallel: the thickest nominal wire of
// the series not over twice the skin depth as written, and how many of them
// carry the winding's current at the current density. Its fit is
// thinner_than_series where no wire of the series is that thin.
struct Strands {
  Wire wire;
  double count = 0;
};

// One winding as wound: its wire, whether its exact count, as written, is
// below one turn, so that one turn is more than it, and its strands, where a
// frequency is given and its wire (the nominal one, or the computed one past
// the series) is thicker than twice the skin depth as written.
struct WoundWinding {
  Wire wire;
  bool below_one_turn = false;
  std::optional<Strands> strands;
};

// What a rectified output must be rated for: its highest voltage, on a high
// mains with no load, 1.1 times what the advised turns give; the least
// rating of a series of capacitors not below it, and of diodes not below what
// each diode must block (the peak, twice it after a centre tap); 0 where the
// series has none so high.
struct Ratings {
  double peak = 0;   // volts
  double diode = 0;  // what each diode blocks, in volts
  double capacitor_rating = 0;
  double diode_rating = 0;
};
// Each voltage is judged as written (voltage_digits).
inline constexpr std::array<double, 15> kCapacitorRatings{6.3, 10,  16,  25,  35,  50,  63, 80,
                                                          100, 160, 200, 250, 350, 400, 450};
inline constexpr std::array<double, 13> kDiodeRatings{20,  30,  40,  50,  60,  100, 150,
                                                      200, 300, 400, 600, 800, 1000};

// The significant digits a voltage is written with: three, or as many as its
// whole part has, up to six ("26,7", "1234").
int voltage_digits(double volts);

// A voltage and the significant digits it is written with.
struct WrittenVoltage {
  double volts = 0;
  int digits = 0;
};

// The significant digits to write `volts` with beside `others`: voltage_digits,
// or more, up to six, where fewer would write it alike one of them from which
// it differs as six digits write it, or unlike one it equals so ("13,71 V"
// beside 13,7 V asked, not "13,7 V, o mniej niż 1 % więcej").
int shown_voltage_digits(double volts, std::initializer_list<WrittenVoltage> others);

struct WindingPlan {
  // The primary winding, then the secondary (each half of it, with a centre tap).
  std::array<WoundWinding, 2> windings;
  // What the rectifier takes of the secondary's voltage, in volts.
  double drops = 0;
  // The turns advised: the primary's rounded up, which keeps the core's flux
  // at or below the design, and the secondary's from them.
  TurnsPair advised;
  // Where the advised pair gives more than kCloseEnoughPercent over the asked
  // voltage: the fewest primary turns, not fewer than advised, whose pair
  // comes within it.
  std::optional<TurnsPair> closer;
  // Where the output is rectified: a rectifier is chosen, or the secondary
  // has a centre tap, which always feeds a bridge.
  std::optional<Ratings> ratings;
};

// What to wind for `answers` of a converter built as `converter`, from the
// results of each winding as wound (winding_results), as the program writes
// them.
WindingPlan plan_windings(const Answers& answers, const Results& results,
                          const Converter& converter = {});

}  // namespace winding
