#include "decimal_number.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace winding {
namespace {

// A float: 24 bits of mantissa, its hidden bit included, and its last bit
// worth at least 2^-149 (the least subnormal); the largest is (2^24 - 1) * 2^104.
constexpr int kMantissaBits = std::numeric_limits<float>::digits;
constexpr int kLowestExponent = std::numeric_limits<float>::min_exponent - kMantissaBits;
constexpr int kHighestExponent = std::numeric_limits<float>::max_exponent - kMantissaBits;
// Decimal magnitudes beyond which no exact work is needed: from 10^39 every
// number is too large for a float, and below 10^-46 it rounds to zero.
constexpr int kTooLarge = 39;
constexpr int kTooSmall = -46;
// An exponent is read up to here; larger ones are too large or too small anyway.
constexpr int kExponentLimit = 1000000;

// A natural number in base 2^32, least significant word first, with no zero
// words above its highest one.
class Natural {
 public:
  explicit Natural(std::uint32_t value) : words_{value} {}

  // *this = *this * 10 + digit
  void times_ten_plus(std::uint32_t digit) {
    std::uint64_t carry = digit;
    for (std::uint32_t& word : words_) {
      const std::uint64_t product = std::uint64_t{word} * 10 + carry;
      word = static_cast<std::uint32_t>(product);
      carry = product >> 32U;
    }
    if (carry != 0) {
      words_.push_back(static_cast<std::uint32_t>(carry));
    }
  }

  // *this = *this * 2^bits
  void shift_left(int bits) {
    words_.insert(words_.begin(), static_cast<std::size_t>(bits / 32), 0);
    const auto rest = static_cast<unsigned>(bits % 32);
    if (rest == 0) {
      return;
    }
    std::uint32_t carry = 0;
    for (std::uint32_t& word : words_) {
      const std::uint32_t next = word >> (32U - rest);
      word = (word << rest) | carry;
      carry = next;
    }
    if (carry != 0) {
      words_.push_back(carry);
    }
  }

  [[nodiscard]] int bit_length() const {
    int bits = 32 * static_cast<int>(words_.size() - 1);
    for (std::uint32_t top = words_.back(); top != 0; top >>= 1U) {
      ++bits;
    }
    return bits;
  }

  // Negative, zero or positive as *this is below, equal to or above `other`.
  [[nodiscard]] int compare(const Natural& other) const {
    if (words_.size() != other.words_.size()) {
      return words_.size() < other.words_.size() ? -1 : 1;
    }
    for (std::size_t i = words_.size(); i-- > 0;) {
      if (words_[i] != other.words_[i]) {
        return words_[i] < other.words_[i] ? -1 : 1;
      }
    }
    return 0;
  }

  // *this = *this - smaller, where smaller is at most *this
  void subtract(const Natural& smaller) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < words_.size(); ++i) {
      const std::uint64_t taken = (i < smaller.words_.size() ? smaller.words_[i] : 0U) + borrow;
      borrow = taken > words_[i] ? 1 : 0;
      words_[i] = static_cast<std::uint32_t>((borrow << 32U) + words_[i] - taken);
    }
    while (words_.size() > 1 && words_.back() == 0) {
      words_.pop_back();
    }
  }

 private:
  std::vector<std::uint32_t> words_;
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

// A decimal number's value as digits * 10^exponent, its digits without
// leading or trailing zeros (none at all for zero).
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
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
  const std::string_view digits =
      rest.substr(0, std::min(rest.find_first_not_of("0123456789"), rest.size()));
  rest.remove_prefix(digits.size());
  return digits;
}

std::optional<Decimal> parse(std::string_view rest) {
  Decimal number;
  number.negative = take_minus(rest);
  const std::string_view whole = take_digits(rest);
  const std::string_view fraction = take(rest, '.') ? take_digits(rest) : std::string_view();
  if (whole.empty() && fraction.empty()) {
    return std::nullopt;
  }
  int exponent = 0;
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
  number.digits = std::string(whole) + std::string(fraction);
  number.exponent = exponent - static_cast<int>(fraction.size());
  number.digits.erase(0, number.digits.find_first_not_of('0'));
  while (!number.digits.empty() && number.digits.back() == '0') {
    number.digits.pop_back();
    ++number.exponent;
  }
  return number;
}

// The float nearest to digits * 10^exponent, halfway cases to the even one:
// the number as an exact fraction, scaled by a power of two so that its whole
// part is the mantissa, and rounded by its remainder.
float nearest_float(const std::string& digits, int exponent) {
  const int magnitude = static_cast<int>(digits.size()) + exponent;  // value < 10^magnitude
  if (magnitude > kTooLarge) {
    return std::numeric_limits<float>::infinity();
  }
  if (magnitude <= kTooSmall) {
    return 0.0F;
  }
  Natural numerator(0);
  for (const char digit : digits) {
    numerator.times_ten_plus(static_cast<std::uint32_t>(digit - '0'));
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
    return std::ldexp(static_cast<float>(mantissa), binary_exponent);
  }
}

}  // namespace

std::optional<float> read_decimal_number(std::string_view text) {
  const std::optional<Decimal> number = parse(text);
  if (!number) {
    return std::nullopt;
  }
  const float magnitude =
      number->digits.empty() ? 0.0F : nearest_float(number->digits, number->exponent);
  return number->negative ? -magnitude : magnitude;
}

}  // namespace winding
