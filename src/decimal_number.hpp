#pragma once

#include <optional>
#include <string_view>

namespace winding {

// The float that a decimal number stands for, or nothing when `text` is not
// one. A decimal number is an optional sign, digits with an optional point
// and fraction (at least one digit in all) and an optional exponent (e or E,
// an optional sign, at least one digit): no blanks, no "inf", "nan" or hex.
// Its float is the nearest one, halfway cases to the even one, as strtof
// rounds; one too large for a float gives an infinity of its sign, one too
// small a zero of its sign. Computed exactly here from the digits, so that
// every system reads the same float from the same text.
std::optional<float> read_decimal_number(std::string_view text);

}  // namespace winding
