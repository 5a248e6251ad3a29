#pragma once

#include <string>

namespace winding {

// A result as the program prints it: what printf's %g writes for it as a
// double (six significant digits, exponent notation below 1e-4 and from
// 1e6), with a NaN always as "-nan". Computed here from the float's exact
// value, so that every system prints the same text, whatever its C library.
std::string format_number(float value);

}  // namespace winding
