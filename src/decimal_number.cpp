#include "decimal_number.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace winding {
namespace {

// Whether a number takes the short exact path where it can (CMakeLists.txt).
constexpr bool kShortPath = WINDING_CALCULATOR_FAST_PATHS != 0;

// A float: 24 bits of mantissa, its hidden bit included, and its last bit
// worth at least 2^-149 (the least subnormal); the largest is (2^24 - 1) * 2^104.
constexpr int kMantissaBits = std::numeric_limits<float>::digits;
constexpr int kLowestExponent = std::numeric_limits<float>::min_exponent - kMantissaBits;
constexpr int kHighestExponent = std::numeric_limits<float>::max_exponent - kMantissaBits;
// Decimal magnitudes beyond which no exact work is needed: from 10^39 every
// number is too large for a float, and below 10^-46 it rounds to zero.
constexpr int kTooLarge = 39;
constexpr int kTooSmall = -46;
// An exponent is read up to here. Its number is then out of range whatever
// its digits: no text that fits in memory has 10^17 of them.
constexpr long long kExponentLimit = 100'000'000'000'000'000;

// Significant digits kept. Every float, and every number halfway between two
// floats, has at most 113 (an odd multiple of 2^-150 has 105 decimals after
// its leading zeros, times 8 digits of mantissa). A number with more is
// rounded as its first kKeptDigits digits followed by a 1: nothing a float
// can be compared with lies strictly between the two.
constexpr int kKeptDigits = 120;

// Significant digits as an integer times a power of ten, leading and trailing
// zeros dropped (no digits at all for zero).
struct Decimal {
  std::array<std::uint8_t, kKeptDigits + 1> digits{};  // values 0 to 9
  int count = 0;
  long long exponent = 0;  // the value is digits * 10^exponent
  bool negative = false;

  // The number is below 10^magnitude and at least 10^(magnitude - 1).
  [[nodiscard]] long long magnitude() const { return exponent + count; }
};

// Takes `wanted` from the front of `rest`, if it is there.
bool take(std::string_view& rest, char wanted) {
  if (rest.empty() || rest.front() != wanted) {
    return false;
  }
  rest.remove_prefix(1);
  return true;
}

// Takes an optional sign; true for a minus.
bool take_minus(std::string_view& rest) {
  if (take(rest, '-')) {
    return true;
  }
  take(rest, '+');
  return false;
}

std::string_view take_digits(std::string_view& rest) {
  std::size_t count = 0;
  while (count < rest.size() && rest[count] >= '0' && rest[count] <= '9') {
    ++count;
  }
  const std::string_view digits(rest.data(), count);
  rest.remove_prefix(count);
  return digits;
}

// The digits of a number as written: before and after its point.
struct WrittenDigits {
  std::string_view whole;
  std::string_view fraction;
};

// What becomes of one digit as the significant digits are collected.
enum class Digit { leading_zero, kept, dropped };

// Collects the significant digits of the whole part and the fraction, and the
// power of ten that places them: a whole digit past the kept ones multiplies
// by ten, and each fraction digit up to the last kept one divides by ten.
void collect_digits(const WrittenDigits& written, Decimal& number) {
  bool dropped_nonzero = false;
  const auto collect = [&number, &dropped_nonzero](char digit) {
    if (number.count == 0 && digit == '0') {
      return Digit::leading_zero;
    }
    if (number.count == kKeptDigits) {
      dropped_nonzero = dropped_nonzero || digit != '0';
      return Digit::dropped;
    }
    number.digits[static_cast<std::size_t>(number.count++)] =
        static_cast<std::uint8_t>(digit - '0');
    return Digit::kept;
  };
  for (const char digit : written.whole) {
    if (collect(digit) == Digit::dropped) {
      ++number.exponent;
    }
  }
  for (const char digit : written.fraction) {
    if (collect(digit) != Digit::dropped) {
      --number.exponent;
    }
  }
  if (dropped_nonzero) {
    number.digits[static_cast<std::size_t>(number.count++)] = 1;
    --number.exponent;
    return;
  }
  while (number.count > 0 && number.digits[static_cast<std::size_t>(number.count - 1)] == 0) {
    --number.count;
    ++number.exponent;
  }
}

bool take_decimal_mark(std::string_view& rest, DecimalMark mark) {
  return take(rest, '.') || (mark == DecimalMark::point_or_comma && take(rest, ','));
}

std::optional<Decimal> parse(std::string_view rest, DecimalMark mark) {
  Decimal number;
  number.negative = take_minus(rest);
  const std::string_view whole = take_digits(rest);
  const std::string_view fraction =
      take_decimal_mark(rest, mark) ? take_digits(rest) : std::string_view();
  if (whole.empty() && fraction.empty()) {
    return std::nullopt;
  }
  long long exponent = 0;
  if (take(rest, 'e') || take(rest, 'E')) {
    const bool negative_exponent = take_minus(rest);
    const std::string_view digits = take_digits(rest);
    if (digits.empty()) {
      return std::nullopt;
    }
    for (const char digit : digits) {
      exponent = std::min(exponent * 10 + (digit - '0'), kExponentLimit);
    }
    exponent = negative_exponent ? -exponent : exponent;
  }
  if (!rest.empty()) {
    return std::nullopt;
  }
  collect_digits({whole, fraction}, number);
  number.exponent += exponent;
  return number;
}

// ---- The short exact path ----

// 10^0 to 10^10: each exactly a float (5^10 is below 2^24).
constexpr std::array<float, 11> kExactPowersOfTen{1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F,
                                                  1e6F, 1e7F, 1e8F, 1e9F, 1e10F};

// Digits that are exactly a float times or over a power of ten that is
// exactly one: a single IEEE operation, which rounds as strtof does. Most
// answers a person types take this path.
std::optional<float> nearest_float_at_once(const Decimal& number) {
  constexpr int kMostDigits = 9;  // fits a 32-bit integer
  constexpr int kMostPower = static_cast<int>(kExactPowersOfTen.size()) - 1;
  if (number.count > kMostDigits || number.exponent < -kMostPower || number.exponent > kMostPower) {
    return std::nullopt;
  }
  std::uint32_t digits = 0;
  for (int i = 0; i < number.count; ++i) {
    digits = digits * 10 + number.digits[static_cast<std::size_t>(i)];
  }
  if (digits > (1U << static_cast<unsigned>(kMantissaBits))) {
    return std::nullopt;
  }
  const auto exact = static_cast<float>(digits);
  const float power = kExactPowersOfTen[static_cast<std::size_t>(std::abs(number.exponent))];
  return number.exponent < 0 ? exact / power : exact * power;
}

// ---- The full method, for any digits ----

// The most bits a number of the full method takes: the kept digits over a
// power of ten down to kTooSmall, scaled by up to 2^149 and by a mantissa of
// 2^25, with a bit to spare (log2(10) < 3.33).
constexpr int kMostBits =
    (kKeptDigits + 1 - kTooSmall) * 333 / 100 + 1 - kLowestExponent + kMantissaBits + 2;

// A natural number in base 2^32, least significant word first, with no zero
// words above its highest one. Its words are in place: the full method
// allocates nothing.
class Natural {
 public:
  explicit Natural(std::uint32_t value) { words_[0] = value; }

  // *this = *this * 10 + digit
  void times_ten_plus(std::uint32_t digit) {
    std::uint64_t carry = digit;
    for (std::size_t i = 0; i < size_; ++i) {
      const std::uint64_t product = std::uint64_t{words_[i]} * 10 + carry;
      words_[i] = static_cast<std::uint32_t>(product);
      carry = product >> 32U;
    }
    if (carry != 0) {
      words_[size_++] = static_cast<std::uint32_t>(carry);
    }
  }

  // *this = *this * 2^bits
  void shift_left(int bits) {
    const auto words = static_cast<std::size_t>(bits / 32);
    const auto rest = static_cast<unsigned>(bits % 32);
    std::uint32_t carry = 0;
    if (rest != 0) {
      for (std::size_t i = 0; i < size_; ++i) {
        const std::uint32_t next = words_[i] >> (32U - rest);
        words_[i] = (words_[i] << rest) | carry;
        carry = next;
      }
    }
    if (carry != 0) {
      words_[size_++] = carry;
    }
    std::copy_backward(words_.begin(), words_.begin() + static_cast<std::ptrdiff_t>(size_),
                       words_.begin() + static_cast<std::ptrdiff_t>(size_ + words));
    std::fill_n(words_.begin(), words, 0U);
    size_ += words;
  }

  [[nodiscard]] int bit_length() const {
    int bits = 32 * static_cast<int>(size_ - 1);
    for (std::uint32_t top = words_[size_ - 1]; top != 0; top >>= 1U) {
      ++bits;
    }
    return bits;
  }

  // Negative, zero or positive as *this is below, equal to or above `other`.
  [[nodiscard]] int compare(const Natural& other) const {
    if (size_ != other.size_) {
      return size_ < other.size_ ? -1 : 1;
    }
    for (std::size_t i = size_; i-- > 0;) {
      if (words_[i] != other.words_[i]) {
        return words_[i] < other.words_[i] ? -1 : 1;
      }
    }
    return 0;
  }

  // *this = *this - smaller, where smaller is at most *this
  void subtract(const Natural& smaller) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      const std::uint64_t taken = (i < smaller.size_ ? smaller.words_[i] : 0U) + borrow;
      borrow = taken > words_[i] ? 1 : 0;
      words_[i] = static_cast<std::uint32_t>((borrow << 32U) + words_[i] - taken);
    }
    while (size_ > 1 && words_[size_ - 1] == 0) {
      --size_;
    }
  }

 private:
  std::array<std::uint32_t, kMostBits / 32 + 1> words_{};
  std::size_t size_ = 1;
};

// floor(dividend / divisor), for a quotient below 2^25; leaves the remainder
// in `dividend`.
std::uint32_t divide(Natural& dividend, const Natural& divisor) {
  std::uint32_t quotient = 0;
  for (int bit = kMantissaBits; bit >= 0; --bit) {
    Natural shifted = divisor;
    shifted.shift_left(bit);
    if (dividend.compare(shifted) >= 0) {
      dividend.subtract(shifted);
      quotient |= 1U << static_cast<unsigned>(bit);
    }
  }
  return quotient;
}

// The float nearest to the number, halfway cases to the even one: the number
// as an exact fraction, scaled by a power of two so that its whole part is
// the mantissa, and rounded by its remainder. Its magnitude is within range.
float nearest_float_exactly(const Decimal& number) {
  // From kTooSmall less the digits kept, to kTooLarge.
  const auto exponent = static_cast<int>(number.exponent);
  Natural numerator(0);
  for (int i = 0; i < number.count; ++i) {
    numerator.times_ten_plus(number.digits[static_cast<std::size_t>(i)]);
  }
  Natural denominator(1);
  for (int i = 0; i < std::abs(exponent); ++i) {
    (exponent > 0 ? numerator : denominator).times_ten_plus(0);
  }
  // The quotient at this exponent is below 2^25, and from 2^23 unless subnormal.
  int binary_exponent =
      std::max(numerator.bit_length() - denominator.bit_length() - kMantissaBits, kLowestExponent);
  for (;;) {
    Natural remainder = numerator;
    Natural divisor = denominator;
    (binary_exponent > 0 ? divisor : remainder).shift_left(std::abs(binary_exponent));
    std::uint32_t mantissa = divide(remainder, divisor);
    if (mantissa >> static_cast<unsigned>(kMantissaBits) != 0) {
      ++binary_exponent;  // one bit too many
      continue;
    }
    remainder.shift_left(1);
    const int against_half = remainder.compare(divisor);
    if (against_half > 0 || (against_half == 0 && (mantissa & 1U) != 0)) {
      ++mantissa;
    }
    if (mantissa >> static_cast<unsigned>(kMantissaBits) != 0) {
      mantissa >>= 1U;
      ++binary_exponent;
    }
    if (binary_exponent > kHighestExponent) {
      return std::numeric_limits<float>::infinity();
    }
    // Its bits: the exponent, biased by 127 and zero for a subnormal (whose
    // exponent is the lowest), then the fraction, without the hidden bit.
    constexpr unsigned kFractionBits = kMantissaBits - 1;
    const bool normal = mantissa >> kFractionBits != 0;
    const std::uint32_t bits =
        static_cast<std::uint32_t>(normal ? binary_exponent - kLowestExponent + 1 : 0)
            << kFractionBits |
        (mantissa & ((1U << kFractionBits) - 1));
    float nearest = 0.0F;
    std::memcpy(&nearest, &bits, sizeof nearest);
    return nearest;
  }
}

float nearest_float(const Decimal& number) {
  if (number.count == 0 || number.magnitude() <= kTooSmall) {
    return 0.0F;
  }
  if (number.magnitude() > kTooLarge) {
    return std::numeric_limits<float>::infinity();
  }
  const std::optional<float> at_once = kShortPath ? nearest_float_at_once(number) : std::nullopt;
  return at_once ? *at_once : nearest_float_exactly(number);
}

}  // namespace

std::optional<float> read_decimal_number(std::string_view text, DecimalMark mark) {
  const std::optional<Decimal> number = parse(text, mark);
  if (!number) {
    return std::nullopt;
  }
  const float magnitude = nearest_float(*number);
  return number->negative ? -magnitude : magnitude;
}

}  // namespace winding
