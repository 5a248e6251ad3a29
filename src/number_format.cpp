#include "number_format.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace winding {
namespace {

// printf's default precision: significant digits of %g.
constexpr int kSignificantDigits = 6;

// The decimal digits of a number, most significant first, times a power of ten.
struct Decimal {
  std::string digits;
  int exponent = 0;  // the value is digits * 10^exponent
};

// digits * factor; a factor below 2^27 keeps each digit's product within an int.
void multiply(std::string& digits, int factor) {
  int carry = 0;
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    const int product = (*digit - '0') * factor + carry;
    *digit = static_cast<char>('0' + product % 10);
    carry = product / 10;
  }
  for (; carry > 0; carry /= 10) {
    digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
  }
}

// digits * Base^count, as many powers a step as keep the factor below 2^27.
template <int Base>
void multiply_by_power(std::string& digits, int count) {
  while (count > 0) {
    int factor = 1;
    for (; count > 0 && factor < (1 << 27) / Base; --count) {
      factor *= Base;
    }
    multiply(digits, factor);
  }
}

// The exact value of a positive finite float, mantissa * 2^e: a power of
// two is a repeated doubling, and 2^-1 is 5 * 10^-1.
Decimal exact_decimal(float value) {
  int binary_exponent = 0;
  const float fraction = std::frexp(value, &binary_exponent);
  constexpr int kMantissaBits = std::numeric_limits<float>::digits;
  const auto mantissa = static_cast<std::uint32_t>(std::ldexp(fraction, kMantissaBits));
  binary_exponent -= kMantissaBits;
  Decimal exact{std::to_string(mantissa), 0};
  if (binary_exponent > 0) {
    multiply_by_power<2>(exact.digits, binary_exponent);
  } else {
    multiply_by_power<5>(exact.digits, -binary_exponent);
    exact.exponent = binary_exponent;
  }
  return exact;
}

// Rounds to kSignificantDigits digits, half to even, as printf does with the
// exact value; returns the decimal exponent of the first digit.
int round_to_significant_digits(Decimal& number) {
  auto& digits = number.digits;
  int leading_exponent = number.exponent + static_cast<int>(digits.size()) - 1;
  if (digits.size() > kSignificantDigits) {
    const std::string dropped = digits.substr(kSignificantDigits);
    digits.resize(kSignificantDigits);
    const bool half_exactly =
        dropped[0] == '5' && dropped.find_first_not_of('0', 1) == std::string::npos;
    const bool odd = (digits.back() - '0') % 2 == 1;
    if (dropped[0] > '5' || (dropped[0] == '5' && (!half_exactly || odd))) {
      std::size_t at = digits.size();
      while (at > 0 && digits[at - 1] == '9') {
        digits[--at] = '0';
      }
      if (at == 0) {  // 999999 became 1000000
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++leading_exponent;
      } else {
        ++digits[at - 1];
      }
    }
  }
  digits.resize(kSignificantDigits, '0');
  return leading_exponent;
}

std::string without_trailing_zeros(std::string digits) {
  digits.erase(digits.find_last_not_of('0') + 1);
  return digits;
}

// %g: fixed notation when the exponent is from -4 to 5, otherwise d.ddddde+XX;
// trailing zeros and a trailing point dropped.
std::string general_notation(Decimal number) {
  const int exponent = round_to_significant_digits(number);
  const std::string& digits = number.digits;
  if (exponent >= -4 && exponent < kSignificantDigits) {
    if (exponent < 0) {
      return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') +
             without_trailing_zeros(digits);
    }
    const auto point = static_cast<std::size_t>(exponent) + 1;
    const std::string fraction = without_trailing_zeros(digits.substr(point));
    return digits.substr(0, point) + (fraction.empty() ? "" : "." + fraction);
  }
  const std::string fraction = without_trailing_zeros(digits.substr(1));
  const int magnitude = std::abs(exponent);
  return digits.substr(0, 1) + (fraction.empty() ? "" : "." + fraction) + "e" +
         (exponent < 0 ? "-" : "+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
}

}  // namespace

std::string format_number(float value) {
  // Answers are never NaN, so a NaN result comes from an invalid operation, and
  // its sign is the processor's: set on x86, clear on ARM, either in
  // WebAssembly. It is shown as x86 shows it, the same on every machine.
  if (std::isnan(value)) {
    return "-nan";
  }
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) {
    return sign + "inf";
  }
  if (value == 0) {
    return sign + "0";
  }
  return sign + general_notation(exact_decimal(std::fabs(value)));
}

}  // namespace winding
