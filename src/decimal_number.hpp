#pragma once

#include <optional>
#include <string_view>

namespace winding {

// What may stand between a number's whole part and its fraction. The console
// reads numbers as the classic locale writes them, with a point; the web page
// also takes a comma there, as Polish hands and phone keypads write it.
enum class DecimalMark { point, point_or_comma };

// The float that a decimal number stands for, or nothing when `text` is not
// one. A decimal number is an optional sign, digits with an optional decimal
// mark and fraction (at least one digit in all) and an optional exponent (e or
// E, an optional sign, at least one digit): no blanks, no "inf", "nan" or hex.
// A comma, where `mark` allows one, is read exactly as the point.
// Its float is the nearest one, halfway cases to the even one, as strtof
// rounds; one too large for a float gives an infinity of its sign, one too
// small a zero of its sign. Computed exactly here from the digits, so that
// every system reads the same float from the same text.
std::optional<float> read_decimal_number(std::string_view text, DecimalMark mark);

}  // namespace winding
