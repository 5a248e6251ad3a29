#include "number_format.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

#include "power_of_ten.hpp"

namespace winding {

namespace {

// Whether a number takes the short exact path where it can (CMakeLists.txt).
constexpr bool kShortPath = WINDING_CALCULATOR_FAST_PATHS != 0;

// The least and the first beyond the six digits that printf's %g writes.
constexpr auto kLeastRounded = power_of_ten<std::uint32_t>(kSignificantDigits - 1);
constexpr auto kBeyondRounded = power_of_ten<std::uint32_t>(kSignificantDigits);

// A double: its mantissa of 53 bits, the hidden one included, and its last
// bit worth at least 2^-1074 (the least subnormal).
constexpr int kMantissaBits = std::numeric_limits<double>::digits;
constexpr int kLowestExponent = std::numeric_limits<double>::min_exponent - kMantissaBits;

// A positive number rounded to its significant digits, half to even: six
// unless said otherwise.
using Rounded = WrittenDigits;

// A number's value as mantissa * 2^exponent.
struct Binary {
  std::uint64_t mantissa = 0;
  int exponent = 0;
};

// A positive double's value, its exponent no lower than a double's last bit
// can be worth (-1074): a subnormal's mantissa has that many bits fewer. Its
// trailing zero bits are dropped, so a float's mantissa has at most 24.
Binary binary(double positive) {
  // Read from its bits: the fraction's 52, and above them the exponent, biased
  // by 1023, and zero for a subnormal, whose last bit is worth 2^-1074 too.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &positive, sizeof bits);
  constexpr unsigned kFractionBits = kMantissaBits - 1;
  constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kFractionBits;
  const auto biased = static_cast<int>(bits >> kFractionBits);
  Binary value{bits & (kHiddenBit - 1), kLowestExponent};
  if (biased != 0) {
    value.mantissa |= kHiddenBit;
    value.exponent += biased - 1;
  }
  for (; value.mantissa % 2 == 0; value.mantissa /= 2) {
    ++value.exponent;
  }
  return value;
}

// Carries a rounding up into the digits; 999999 becomes 100000 one decade up.
void round_up(Rounded& rounded, int significant = kSignificantDigits) {
  const auto beyond = power_of_ten<std::uint32_t>(significant);
  if (++rounded.digits == beyond) {
    rounded.digits = beyond / 10;
    ++rounded.exponent;
  }
}

// ---- The short exact path, in 64-bit integers ----

constexpr std::uint64_t kTenToTheTwelfth = 1'000'000'000'000;

// From 1e-7 up to 2^64, where the value, or its mantissa times 10^12, is a
// 64-bit integer over a power of two: its whole part has six digits or more,
// and its fraction is exactly the bits shifted out. It takes a mantissa of at
// most 24 bits: every result is a float, and most results take it; a step of
// the working, a double, takes it when its mantissa is that short.
std::optional<Rounded> round_at_once(Binary value) {
  constexpr std::uint64_t kWidestMantissa = std::uint64_t{1} << 24U;
  constexpr int kWidestShift = 40;  // 2^24 * 2^40 and 2^24 * 10^12 fit 64 bits
  constexpr int kPlacesAfterPoint = 12;
  if (value.mantissa >= kWidestMantissa || value.exponent > kWidestShift || value.exponent < -63) {
    return std::nullopt;
  }
  const bool fraction = value.exponent < 0;
  const auto shift = static_cast<unsigned>(fraction ? -value.exponent : 0);
  const std::uint64_t scaled = fraction ? value.mantissa * kTenToTheTwelfth
                                        : std::uint64_t{value.mantissa}
                                              << static_cast<unsigned>(value.exponent);
  std::uint64_t whole = scaled >> shift;
  const std::uint64_t shifted_out = scaled & ((std::uint64_t{1} << shift) - 1);
  if (whole < kLeastRounded) {
    return std::nullopt;
  }
  int digits = 0;
  std::uint64_t dropped_unit = 1;  // 10^(digits - 6)
  for (std::uint64_t rest = whole; rest >= kBeyondRounded; rest /= 10) {
    dropped_unit *= 10;
  }
  for (std::uint64_t rest = whole; rest != 0; rest /= 10) {
    ++digits;
  }
  const std::uint64_t dropped = whole % dropped_unit;
  whole /= dropped_unit;
  Rounded rounded{static_cast<std::uint32_t>(whole),
                  digits - 1 - (fraction ? kPlacesAfterPoint : 0)};
  // Half of the dropped unit, against the digits dropped and the bits
  // shifted out. A dropped unit above 1 is even, so the bits shifted out
  // decide only where the dropped digits are exactly half.
  bool above_half = false;
  bool exactly_half = false;
  if (dropped_unit > 1) {
    above_half = 2 * dropped > dropped_unit || (2 * dropped == dropped_unit && shifted_out != 0);
    exactly_half = 2 * dropped == dropped_unit && shifted_out == 0;
  } else if (shift > 0) {
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    above_half = shifted_out > half;
    exactly_half = shifted_out == half;
  }
  if (above_half || (exactly_half && rounded.digits % 2 == 1)) {
    round_up(rounded);
  }
  return rounded;
}

// ---- The full method, for any double ----

// The decimal digits of a number, least significant first, in place: a
// double's exact value has at most 767 (2^53 * 5^1074).
class Digits {
 public:
  explicit Digits(std::uint64_t value) {
    for (; value != 0; value /= 10) {
      digits_[size_++] = static_cast<std::uint8_t>(value % 10);
    }
  }

  // *this * Base^count, as many powers a step as keep the factor below 2^27.
  template <std::uint32_t Base>
  void multiply_by_power(int count) {
    while (count > 0) {
      std::uint32_t factor = 1;
      for (; count > 0 && factor < (1U << 27U) / Base; --count) {
        factor *= Base;
      }
      multiply(factor);
    }
  }

  [[nodiscard]] int size() const { return static_cast<int>(size_); }
  // The digit worth 10^place.
  [[nodiscard]] std::uint32_t at(int place) const {
    return digits_[static_cast<std::size_t>(place)];
  }

 private:
  void multiply(std::uint32_t factor) {
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      const std::uint32_t product = digits_[i] * factor + carry;
      digits_[i] = static_cast<std::uint8_t>(product % 10);
      carry = product / 10;
    }
    for (; carry != 0; carry /= 10) {
      digits_[size_++] = static_cast<std::uint8_t>(carry % 10);
    }
  }

  std::array<std::uint8_t, 767> digits_{};
  std::size_t size_ = 0;
};

// The number's exact value, mantissa * 2^e: a power of two is a repeated
// doubling, and 2^-1 is 5 * 10^-1. Rounded as printf rounds the exact value.
Rounded round_exactly(Binary value, int significant = kSignificantDigits) {
  Digits exact(value.mantissa);
  int lowest_place = 0;  // the decimal exponent of the last digit
  if (value.exponent > 0) {
    exact.multiply_by_power<2>(value.exponent);
  } else {
    exact.multiply_by_power<5>(-value.exponent);
    lowest_place = value.exponent;
  }
  const int first = exact.size() - 1;
  Rounded rounded{0, lowest_place + first};
  for (int place = first; place > first - significant; --place) {
    rounded.digits = rounded.digits * 10 + (place >= 0 ? exact.at(place) : 0);
  }
  const int dropped = first - significant;  // the first digit not kept
  if (dropped >= 0) {
    bool rest_is_zero = true;
    for (int place = dropped - 1; place >= 0 && rest_is_zero; --place) {
      rest_is_zero = exact.at(place) == 0;
    }
    const std::uint32_t next = exact.at(dropped);
    if (next > 5 || (next == 5 && (!rest_is_zero || rounded.digits % 2 == 1))) {
      round_up(rounded, significant);
    }
  }
  return rounded;
}

// The power of ten after the digits: as %g writes it, "e-05", "e+100"; or as
// a Polish reader does, with no plus sign and no leading zeros, "·10⁻⁵".
void write_exponent(int exponent, Notation notation, NumberText& text) {
  const int magnitude = std::abs(exponent);
  if (notation == Notation::polish) {
    text += exponent < 0 ? "·10⁻" : "·10";
    constexpr std::array<std::string_view, 10> kSuperscripts{"⁰", "¹", "²", "³", "⁴",
                                                             "⁵", "⁶", "⁷", "⁸", "⁹"};
    for (int place = magnitude >= 100 ? 100 : magnitude >= 10 ? 10 : 1; place > 0; place /= 10) {
      text += kSuperscripts[static_cast<std::size_t>(magnitude / place % 10)];
    }
    return;
  }
  const std::array<char, 5> suffix{
      'e', exponent < 0 ? '-' : '+', static_cast<char>('0' + magnitude / 100),
      static_cast<char>('0' + magnitude / 10 % 10), static_cast<char>('0' + magnitude % 10)};
  const std::size_t hundreds = magnitude >= 100 ? 1 : 0;
  text += {suffix.data(), 2};
  text += {suffix.data() + 3 - hundreds, 2 + hundreds};
}

// A Polish reader groups the digits of a whole part of five digits or more.
constexpr std::size_t kLeastGroupedDigits = 5;

// The digits of a whole part, grouped by threes from the point for a Polish
// reader where there are enough of them: "53 000", a narrow no-break space
// between.
void write_whole_part(std::string_view digits, Notation notation, NumberText& text) {
  if (notation != Notation::polish || digits.size() < kLeastGroupedDigits) {
    text += digits;
    return;
  }
  constexpr std::size_t kGroup = 3;
  const std::size_t first = digits.size() % kGroup == 0 ? kGroup : digits.size() % kGroup;
  // Cut by hand, not by substr, which would bring a thrower the page's
  // module has no use for.
  text += {digits.data(), first};
  for (std::size_t from = first; from < digits.size(); from += kGroup) {
    text += "\u202F";
    text += {digits.data() + from, kGroup};
  }
}

// %g: fixed notation when the exponent is from -4 to 5, otherwise d.ddddde+XX
// (three exponent digits from 100); trailing zeros and a trailing point
// dropped, but for the first `kept` digits. A Polish reader's digits are
// grouped.
void write_general_notation(const Rounded& number, Notation notation, std::size_t kept,
                            NumberText& text) {
  const char mark = notation == Notation::polish ? ',' : '.';
  std::array<char, kSignificantDigits> digits{};
  std::uint32_t rest = number.digits;
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, rest /= 10) {
    *digit = static_cast<char>('0' + rest % 10);
  }
  // Up to the last digit that is not a zero, or the last kept; the first
  // one never is a zero.
  std::size_t significant = digits.size();
  while (significant > kept && digits[significant - 1] == '0') {
    --significant;
  }
  const auto write_digits = [&digits, &text](std::size_t from, std::size_t to) {
    text += std::string_view(digits.data() + from, to - from);
  };
  const int exponent = number.exponent;
  if (exponent >= -4 && exponent < kSignificantDigits) {
    if (exponent < 0) {
      text += "0";
      text += {&mark, 1};
      for (int zeros = -exponent - 1; zeros > 0; --zeros) {
        text += "0";
      }
      write_digits(0, significant);
      return;
    }
    const auto point = static_cast<std::size_t>(exponent) + 1;
    write_whole_part({digits.data(), point}, notation, text);
    if (significant > point) {
      text += {&mark, 1};
      write_digits(point, significant);
    }
    return;
  }
  write_digits(0, 1);
  if (significant > 1) {
    text += {&mark, 1};
    write_digits(1, significant);
  }
  write_exponent(exponent, notation, text);
}

}  // namespace

CountText format_count(std::uint64_t count) {
  std::array<char, 20> digits{};
  std::size_t first = digits.size();
  do {
    digits[--first] = static_cast<char>('0' + count % 10);
    count /= 10;
  } while (count != 0);
  std::string_view written(digits.data(), digits.size());
  written.remove_prefix(first);
  CountText text;
  text += written;
  return text;
}

NumberText format_number(float value, Notation notation) {
  return format_number(static_cast<double>(value), notation);
}

// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a number, then how many digits
WrittenDigits written_digits(double value, int significant) {
  if (!(value > 0)) {
    return {};
  }
  // A count past one to six as the nearest of them.
  if (significant < 1) {
    significant = 1;
  } else if (significant > kSignificantDigits) {
    significant = kSignificantDigits;
  }
  // An infinity's bits read as 2^1024, whose digits, six at most, are the
  // largest double's.
  const Binary exact = binary(value);
  if (significant == kSignificantDigits && kShortPath) {
    if (const std::optional<Rounded> at_once = round_at_once(exact)) {
      return *at_once;
    }
  }
  return round_exactly(exact, significant);
}

NumberText format_number(double value, Notation notation) {
  return format_number(value, notation, kSignificantDigits);
}

NumberText format_number(double value, Notation notation, int significant, TrailingZeros zeros) {
  NumberText text;
  // Answers are never NaN, so a NaN comes from an invalid operation, and
  // its sign is the processor's: set on x86, clear on ARM, either in
  // WebAssembly. It is shown as x86 shows it, the same on every machine.
  if (std::isnan(value)) {
    text += "-nan";
    return text;
  }
  if (std::signbit(value)) {
    text += "-";
  }
  if (std::isinf(value)) {
    text += "inf";
    return text;
  }
  if (value == 0) {
    text += "0";
    return text;
  }
  Rounded rounded = written_digits(std::fabs(value), significant);
  // Written as six digits, the trailing zeros of which are dropped, but for
  // those of the digits rounded to where they are kept.
  std::size_t rounded_to = kSignificantDigits;
  while (rounded.digits < kLeastRounded) {
    rounded.digits *= 10;
    --rounded_to;
  }
  write_general_notation(rounded, notation, zeros == TrailingZeros::kept ? rounded_to : 1, text);
  return text;
}

}  // namespace winding
