#pragma once

#include <type_traits>

namespace winding {

// 10^exponent as a `Number`, a double unless said, for any exponent. In a
// double: exact from 10^0 up to 10^22, beyond it rounded step by step, the
// same on every processor, and an infinity past 10^308; below 10^0, one over
// 10^-exponent, and zero past 10^-308, where that is an infinity. In an
// unsigned integer: exact while it fits (10^9 in 32 bits, 10^19 in 64),
// wrapped beyond as unsigned arithmetic wraps, and below 10^0 its whole part,
// 0.
template <typename Number = double>
constexpr Number power_of_ten(int exponent) {
  static_assert(std::is_unsigned_v<Number> || std::is_floating_point_v<Number>,
                "a signed integer would overflow");
  Number power = 1;
  // Counted up to zero, as a negative exponent's size may not be an int; a
  // step that leaves the power as it is (an infinity, or 0 once wrapped)
  // ends the steps, as every later one would too.
  for (int step = exponent < 0 ? exponent : -exponent; step < 0 && power * 10 != power; ++step) {
    power *= 10;
  }
  if (exponent >= 0) {
    return power;
  }
  if constexpr (std::is_floating_point_v<Number>) {
    return 1 / power;
  } else {
    return 0;
  }
}

}  // namespace winding
