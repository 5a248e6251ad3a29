#pragma once

#include <cstdint>

#include "fixed_text.hpp"

namespace winding {

// A number as the program writes it, held in place: writing a number
// allocates nothing. At most 13 bytes as printf writes it, "-1.23457e+308"
// or "-0.000123457", and 24 as a Polish reader does, "-1,23457·10⁻³⁰⁸".
using NumberText = FixedText<24>;

// How a front end writes a number: as the classic locale's printf does, or
// as a Polish reader writes one, with a decimal comma in the point's place
// and a power of ten in superscript: "1,19684·10⁻²¹", "5,3·10⁶".
enum class Notation { classic, polish };

// A number as the program prints it: what printf's %g writes for it as a
// double (six significant digits, exponent notation below 1e-4 and from
// 1e6), with a NaN always as "-nan". Computed here from the number's exact
// value, so that every system prints the same text, whatever its C library.
// The results are floats; a step of the working may be a double.
NumberText format_number(double value, Notation notation = Notation::classic);
NumberText format_number(float value, Notation notation = Notation::classic);

// A count, such as a length, in decimal digits: exact at any size, where the
// number format above keeps six significant digits.
using CountText = FixedText<20>;  // the digits of 2^64 - 1
CountText format_count(std::uint64_t count);

}  // namespace winding
