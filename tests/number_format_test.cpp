// The program writes its numbers with a formatter of its own, so that every
// system and the web page print the same text; it must write exactly what
// printf's %g writes for the float as a double (with any NaN as "-nan").
// Checked against this system's printf over floats of every exponent and
// over the ties that round half to even.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "number_format.hpp"

namespace {

std::string printf_g(float value) {
  std::array<char, 32> text{};
  const int length = std::snprintf(text.data(), text.size(), "%g", static_cast<double>(value));
  return {text.data(), static_cast<std::size_t>(length)};
}

float from_bits(std::uint32_t bits) {
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Every float whose bits are a multiple of a prime stride: each exponent, each
// sign, subnormals and both infinities' neighbours.
TEST(NumberFormat, MatchesPrintfAcrossEveryExponent) {
  constexpr std::uint64_t kStride = 4099;
  int differences = 0;
  for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFU && differences < 10; bits += kStride) {
    const float value = from_bits(static_cast<std::uint32_t>(bits));
    if (!std::isnan(value)) {
      const std::string expected = printf_g(value);
      EXPECT_EQ(winding::format_number(value), expected) << "bits " << bits;
      differences += winding::format_number(value) != expected ? 1 : 0;
    }
  }
}

// Values exactly halfway between two six-digit numbers round to the even one.
TEST(NumberFormat, MatchesPrintfOnExactTies) {
  int differences = 0;
  for (int whole = 1000005; whole < 10000000 && differences < 10; whole += 10) {
    const int tenths = whole / 10;       // nnnnnn.5 rounds at the same digit
    const int hundredths = whole / 100;  // nnnnn.25 too
    for (const float value : {static_cast<float>(whole), static_cast<float>(tenths) + 0.5F,
                              static_cast<float>(hundredths) + 0.25F}) {
      const std::string expected = printf_g(value);
      EXPECT_EQ(winding::format_number(value), expected);
      differences += winding::format_number(value) != expected ? 1 : 0;
    }
  }
}

TEST(NumberFormat, SpecialValues) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  EXPECT_EQ(winding::format_number(kInfinity), "inf");
  EXPECT_EQ(winding::format_number(-kInfinity), "-inf");
  EXPECT_EQ(winding::format_number(0.0F), "0");
  EXPECT_EQ(winding::format_number(-0.0F), "-0");
  EXPECT_EQ(winding::format_number(std::numeric_limits<float>::quiet_NaN()), "-nan");
  EXPECT_EQ(winding::format_number(-std::numeric_limits<float>::quiet_NaN()), "-nan");
  EXPECT_EQ(winding::format_number(std::numeric_limits<float>::max()), "3.40282e+38");
  EXPECT_EQ(winding::format_number(std::numeric_limits<float>::denorm_min()), "1.4013e-45");
  EXPECT_EQ(winding::format_number(999999.5F), "1e+06");
}

}  // namespace
