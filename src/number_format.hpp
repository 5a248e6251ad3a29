#pragma once

#include <cstdint>

#include "fixed_text.hpp"

namespace winding {

// A number as the program writes it, held in place: writing a number
// allocates nothing. At most 13 characters, as "-1.23457e+308" or
// "-0.000123457".
using NumberText = FixedText<13>;

// A number as the program prints it: what printf's %g writes for it as a
// double (six significant digits, exponent notation below 1e-4 and from
// 1e6), with a NaN always as "-nan". Computed here from the number's exact
// value, so that every system prints the same text, whatever its C library.
// The results are floats; a step of the working may be a double. A front end
// may write a decimal comma, as a Polish reader writes it.
enum class DecimalPoint : char { point = '.', comma = ',' };
NumberText format_number(double value, DecimalPoint decimal_point = DecimalPoint::point);
NumberText format_number(float value, DecimalPoint decimal_point = DecimalPoint::point);

// A count, such as a length, in decimal digits: exact at any size, where the
// number format above keeps six significant digits.
using CountText = FixedText<20>;  // the digits of 2^64 - 1
CountText format_count(std::uint64_t count);

}  // namespace winding
