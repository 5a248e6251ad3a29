// The program reads and writes its numbers with conversions of its own, so
// that every system and the web page read the same floats and print the same
// text. They must do exactly what this system's C library does, which rounds
// exactly: read as strtof reads, write as printf's %g writes the float (or a
// double of the working) as a double (with any NaN as "-nan"). Checked over
// numbers of every exponent, over the ties that round half to even, and over
// the numbers halfway between two floats and just either side. A decimal
// comma, where it is allowed, reads as the point.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "decimal_number.hpp"
#include "number_format.hpp"
#include "power_of_ten.hpp"

namespace {

std::string printf_g(double value) {
  std::array<char, 32> text{};
  const int length = std::snprintf(text.data(), text.size(), "%g", value);
  return {text.data(), static_cast<std::size_t>(length)};
}

std::string printf_g(float value) { return printf_g(static_cast<double>(value)); }

// The console's grammar: a point, never a comma.
std::optional<float> read(std::string_view text) {
  return winding::read_decimal_number(text, winding::DecimalMark::point);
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
      const std::string written(winding::format_number(value).view());
      EXPECT_EQ(written, expected) << "bits " << bits;
      differences += written != expected ? 1 : 0;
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
      const std::string written(winding::format_number(value).view());
      EXPECT_EQ(written, expected);
      differences += written != expected ? 1 : 0;
    }
  }
}

TEST(NumberFormat, SpecialValues) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  EXPECT_EQ(winding::format_number(kInfinity).view(), "inf");
  EXPECT_EQ(winding::format_number(-kInfinity).view(), "-inf");
  EXPECT_EQ(winding::format_number(0.0F).view(), "0");
  EXPECT_EQ(winding::format_number(-0.0F).view(), "-0");
  EXPECT_EQ(winding::format_number(std::numeric_limits<float>::quiet_NaN()).view(), "-nan");
  EXPECT_EQ(winding::format_number(-std::numeric_limits<float>::quiet_NaN()).view(), "-nan");
  EXPECT_EQ(winding::format_number(std::numeric_limits<float>::max()).view(), "3.40282e+38");
  EXPECT_EQ(winding::format_number(std::numeric_limits<float>::denorm_min()).view(), "1.4013e-45");
  EXPECT_EQ(winding::format_number(999999.5F).view(), "1e+06");
}

double from_bits(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The steps of the working are doubles: random ones of every exponent (three
// exponent digits, subnormals), and ones exactly halfway at their sixth digit
// with a mantissa too wide for a float, and their neighbours either side.
// Written as a Polish reader writes a number, the digits are the same, the
// comma in the point's place, and a power of ten is written in superscript,
// with no plus sign and no leading zeros.
struct PolishCase {
  double value;
  const char* written;
};

TEST(NumberFormat, WritesAPolishReadersNotationWithTheSameDigits) {
  const std::vector<PolishCase> cases{
      {0.378475, "0,378475"},
      // A whole part of five digits or more, in threes.
      {1234.5, "1234,5"},
      {33125, "33\u202F125"},
      {12345.6, "12\u202F345,6"},
      {-397500, "-397\u202F500"},
      {100000, "100\u202F000"},
      {-0.25, "-0,25"},
      {5.3e6, "5,3·10⁶"},
      {1.5e-5, "1,5·10⁻⁵"},
      {1e10, "1·10¹⁰"},
      {1.19684e-21, "1,19684·10⁻²¹"},
      {5.3e31, "5,3·10³¹"},
      {-2.5e100, "-2,5·10¹⁰⁰"},
      {-1.23457e-308, "-1,23457·10⁻³⁰⁸"},
      {1.4013e-45, "1,4013·10⁻⁴⁵"},
  };
  for (const PolishCase& each : cases) {
    std::string classic = printf_g(each.value);
    const winding::NumberText polish =
        winding::format_number(each.value, winding::Notation::polish);
    EXPECT_FALSE(polish.cut()) << each.written;
    EXPECT_EQ(polish.view(), each.written) << classic;
    // The same digits as printf's.
    std::string digits(polish.view().substr(0, polish.view().find("·")));
    std::replace(digits.begin(), digits.end(), ',', '.');
    for (std::size_t space = digits.find("\u202F"); space != std::string::npos;
         space = digits.find("\u202F")) {
      digits.erase(space, std::string_view("\u202F").size());
    }
    EXPECT_EQ(classic.substr(0, classic.find('e')), digits);
  }
}

// Every count of significant digits: one to six, and those past them, which
// are written as the nearest of them (below one as one, as printf takes a
// precision of 0; above six as six, the most the program writes).
constexpr std::array<int, 12> kEveryDigitCount{
    std::numeric_limits<int>::min(), -1, 0, 1, 2, 3, 4, 5, 6, 7, 100,
    std::numeric_limits<int>::max()};

int count_written(int significant) { return std::clamp(significant, 1, 6); }

// Fewer significant digits, for a voltage to wind for: rounded once from the
// exact value, not from its six digits (12,349999 is 12,3, where 12,35 would
// give 12,4), half to even, and written in fixed notation below a million.
// Every count writes a number of seven digits and more by its power of ten.
struct FewerDigitsCase {
  double value;
  int significant;
  const char* written;
};

TEST(NumberFormat, FewerDigitsRoundOnceFromTheExactValue) {
  const std::vector<FewerDigitsCase> cases{
      {160.0 / 6, 3, "26,7"},
      {160.0 / 13, 3, "12,3"},
      {320.0 / 61, 3, "5,25"},
      {100, 3, "100"},
      {1234.5, 3, "1230"},
      {999.5, 3, "1000"},
      {0.0105499, 3, "0,0105"},
      {1.055e-30, 3, "1,06·10⁻³⁰"},
      {12.349999999, 3, "12,3"},
      {0.125, 2, "0,12"},
      {0.375, 2, "0,38"},
      {7, 1, "7"},
      {1234567, 1, "1·10⁶"},
      {1234567, 2, "1,2·10⁶"},
      {1234567, 3, "1,23·10⁶"},
      {1234567, 4, "1,235·10⁶"},
      {1234567, 5, "1,2346·10⁶"},
      {1234567, 6, "1,23457·10⁶"},
      {-999999.5, 6, "-1·10⁶"},
      {0.000123456, 1, "0,0001"},
      {9.5e-5, 1, "0,0001"},
      // Counts past one to six, as the nearest of them.
      {1234567, 0, "1·10⁶"},
      {1234567, -3, "1·10⁶"},
      {1234567, 7, "1,23457·10⁶"},
      {0.375, 0, "0,4"},
      {26.66666, 100, "26,6667"},
  };
  for (const FewerDigitsCase& each : cases) {
    EXPECT_EQ(
        winding::format_number(each.value, winding::Notation::polish, each.significant).view(),
        each.written)
        << each.value << ", " << each.significant;
  }
}

// A measure keeps its trailing zeros, which say how closely it is known, to
// the count asked for, and no further; the same number's other digits are
// those written without them.
TEST(NumberFormat, AMeasureKeepsItsTrailingZeros) {
  const std::vector<FewerDigitsCase> cases{
      {16, 3, "16,0"},
      {14.0000001, 3, "14,0"},
      {0.3, 2, "0,30"},
      {0.1, 3, "0,100"},
      {0.0001, 2, "0,00010"},
      {999.5, 3, "1000"},
      {100, 3, "100"},
      {123456, 6, "123\u202F456"},
      {1e6, 6, "1,00000·10⁶"},
      {1e-5, 2, "1,0·10⁻⁵"},
      {7, 1, "7"},
      {5, 0, "5"},
      {5, 9, "5,00000"},
      {-2, 3, "-2,00"},
  };
  for (const FewerDigitsCase& each : cases) {
    EXPECT_EQ(winding::format_number(each.value, winding::Notation::polish, each.significant,
                                     winding::TrailingZeros::kept)
                  .view(),
              each.written)
        << each.value << ", " << each.significant;
  }
  EXPECT_EQ(winding::format_number(0.3, winding::Notation::classic, 2, winding::TrailingZeros::kept)
                .view(),
            "0.30");
}

// A number as printf's %.Ne writes it with `significant` digits, one to six:
// its digits and their exponent.
winding::WrittenDigits written_by_printf(double value, int significant) {
  std::array<char, 40> text{};
  EXPECT_GT(std::snprintf(text.data(), text.size(), "%.*e", significant - 1, value), 0);
  std::string digits(text.data());
  const std::size_t e = digits.find('e');
  const int exponent = std::stoi(digits.substr(e + 1));
  digits.erase(e);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  return {static_cast<std::uint32_t>(std::stoul(digits)), exponent};
}

void expect_written(const winding::WrittenDigits& written, const winding::WrittenDigits& expected,
                    double value) {
  EXPECT_EQ(written.digits, expected.digits) << std::hexfloat << value;
  EXPECT_EQ(written.exponent, expected.exponent) << std::hexfloat << value;
}

// A number as written with any count of significant digits: the digits and
// exponent of printf's %.Ne, over doubles of every exponent.
TEST(NumberFormat, WrittenDigitsAreThoseOfPrintf) {
  std::mt19937_64 draw(20261218);
  for (int i = 0; i < 20000; ++i) {
    const double value = from_bits(std::uint64_t{draw() >> 1U});  // positive
    if (!std::isfinite(value) || value == 0) {
      continue;
    }
    const int significant = kEveryDigitCount.at(draw() % kEveryDigitCount.size());
    SCOPED_TRACE(significant);
    expect_written(winding::written_digits(value, significant),
                   written_by_printf(value, count_written(significant)), value);
  }
}

// Every double is taken: one not above zero, or a NaN, is written as zero
// (0 at 10^0, as printf's %e writes it); the subnormals by their exact value;
// an infinity as the largest double, which no finite number is written beyond.
TEST(NumberFormat, WrittenDigitsOfZeroSubnormalsAndInfinity) {
  using limits = std::numeric_limits<double>;
  const double nan = limits::quiet_NaN();
  const std::array<double, 7> none{0,   -0.0, -limits::denorm_min(), -1.5, -limits::infinity(),
                                   nan, -nan};
  const std::array<double, 4> subnormals{limits::denorm_min(), std::nextafter(limits::min(), 0.0),
                                         limits::min() / 3, limits::min() / 1e10};
  for (const int significant : kEveryDigitCount) {
    SCOPED_TRACE(significant);
    for (const double value : none) {
      expect_written(winding::written_digits(value, significant), {0, 0}, value);
    }
    for (const double subnormal : subnormals) {
      expect_written(winding::written_digits(subnormal, significant),
                     written_by_printf(subnormal, count_written(significant)), subnormal);
    }
    expect_written(winding::written_digits(limits::infinity(), significant),
                   written_by_printf(limits::max(), count_written(significant)),
                   limits::infinity());
  }
  expect_written(winding::written_digits(limits::denorm_min()), {494066, -324}, 0);
  expect_written(winding::written_digits(limits::infinity()), {179769, 308}, 0);
}

// 10^exponent for any exponent: exact where it is, rounded where a double
// cannot hold it, an infinity or zero past a double's range, wrapped in an
// unsigned integer past its range, and the whole part, 0, below 10^0 there.
TEST(PowerOfTen, AnyExponentInADoubleOrAnUnsignedInteger) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  constexpr int kLeast = std::numeric_limits<int>::min();
  constexpr int kMost = std::numeric_limits<int>::max();
  EXPECT_EQ(winding::power_of_ten(0), 1.0);
  EXPECT_EQ(winding::power_of_ten(22), 1e22);
  EXPECT_TRUE(std::isfinite(winding::power_of_ten(308)));
  EXPECT_EQ(winding::power_of_ten(309), kInfinity);
  EXPECT_EQ(winding::power_of_ten(kMost), kInfinity);
  EXPECT_EQ(winding::power_of_ten(-1), 0.1);
  EXPECT_EQ(winding::power_of_ten(-22), 1e-22);
  EXPECT_EQ(winding::power_of_ten(-330), 0.0);
  EXPECT_EQ(winding::power_of_ten(kLeast), 0.0);
  EXPECT_EQ(winding::power_of_ten<std::uint32_t>(9), 1000000000U);
  EXPECT_EQ(winding::power_of_ten<std::uint32_t>(10), 1410065408U);  // 10^10 - 2 * 2^32
  EXPECT_EQ(winding::power_of_ten<std::uint64_t>(19), 10000000000000000000U);
  EXPECT_EQ(winding::power_of_ten<std::uint64_t>(kMost), 0U);  // 2^64 divides 10^64
  EXPECT_EQ(winding::power_of_ten<std::uint32_t>(-1), 0U);
  EXPECT_EQ(winding::power_of_ten<std::uint64_t>(kLeast), 0U);
}

// A count is written whole, where six significant digits would round it.
TEST(CountFormat, WritesEveryDigit) {
  for (const std::uint64_t count :
       {std::uint64_t{0}, std::uint64_t{7}, std::uint64_t{256}, std::uint64_t{65536},
        std::uint64_t{1234567}, std::numeric_limits<std::uint64_t>::max()}) {
    const winding::CountText written = winding::format_count(count);
    EXPECT_EQ(written.view(), std::to_string(count));
    EXPECT_FALSE(written.cut());
  }
}

TEST(NumberFormat, MatchesPrintfForDoubles) {
  constexpr int kRandom = 20000;
  constexpr int kTies = 15;  // 1234565 * 10^14 is the last that is a double exactly
  std::mt19937_64 draw(20261217);
  std::vector<double> values;
  values.reserve(kRandom + 3 * kTies);
  for (int i = 0; i < kRandom; ++i) {
    values.push_back(from_bits(draw()));
  }
  double tie = 1234565;
  for (int i = 0; i < kTies; ++i) {
    values.insert(values.end(), {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)});
    tie *= 10;
  }
  int differences = 0;
  for (const double value : values) {
    if (!std::isnan(value) && differences < 10) {
      const std::string expected = printf_g(value);
      const std::string written(winding::format_number(value).view());
      EXPECT_EQ(written, expected) << std::hexfloat << value;
      differences += written != expected ? 1 : 0;
    }
  }
  EXPECT_EQ(winding::format_number(-std::numeric_limits<double>::max()).view(), "-1.79769e+308");
  EXPECT_EQ(winding::format_number(std::numeric_limits<double>::denorm_min()).view(),
            "4.94066e-324");
}

// The exact decimal expansion of a double, as this system's printf writes it.
std::string exactly(double value) {
  std::array<char, 160> text{};
  const int length = std::snprintf(text.data(), text.size(), "%.130e", value);
  return {text.data(), static_cast<std::size_t>(length)};
}

// The same number with one more digit in its last place: a little larger.
std::string above(std::string number) { return number.insert(number.find('e'), "1"); }

// The number less one unit in its last place: a little smaller.
std::string below(std::string number) {
  std::size_t at = number.find('e');
  while (number[--at] == '0' || number[at] == '.') {
    number[at] = number[at] == '.' ? '.' : '9';
  }
  --number[at];
  return number;
}

std::uint32_t bits_of(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

void expect_read_as_strtof(const std::string& text, int& differences) {
  const float expected = std::strtof(text.c_str(), nullptr);
  const std::optional<float> got = read(text);
  ASSERT_TRUE(got.has_value()) << text;
  EXPECT_EQ(bits_of(*got), bits_of(expected))
      << text << " read as " << *got << ", strtof gives " << expected;
  differences += bits_of(*got) != bits_of(expected) ? 1 : 0;
}

// Each float, and the numbers exactly halfway to the next one (a tie, to the
// even one) and a hair above and below that: the hardest numbers to round.
TEST(DecimalNumber, ReadsAsStrtofAtEveryExponentAndHalfwayBetweenFloats) {
  constexpr std::uint32_t kStride = 65521;
  constexpr std::uint32_t kLargest = 0x7F7FFFFF;
  int differences = 0;
  for (std::uint32_t bits = 0; bits <= kLargest && differences < 10;
       bits = bits < kLargest - kStride ? bits + kStride
                                        : (bits == kLargest ? bits + 1 : kLargest)) {
    const float value = from_bits(bits);
    // Past the largest float, halfway is to 2^128, where rounding would go.
    const double next =
        bits == kLargest ? std::ldexp(1.0, 128) : static_cast<double>(from_bits(bits + 1));
    const std::string halfway = exactly((static_cast<double>(value) + next) / 2);
    for (const std::string& text :
         {exactly(static_cast<double>(value)), halfway, above(halfway), below(halfway)}) {
      expect_read_as_strtof(text, differences);
    }
  }
}

TEST(DecimalNumber, ReadsEveryFormOfTheGrammar) {
  for (const char* number :
       {"0", "-0", "+.5", "5.", "1e5", "1E+05", "-2.5e-3", "007", "0.0e999999999"}) {
    EXPECT_TRUE(read(number).has_value()) << number;
  }
}

TEST(DecimalNumber, RefusesAnythingElse) {
  for (const char* refused : {"", "-", ".", "e5", ".e5", "1e", "1e+", "1.2.3", "0x10", "inf", "nan",
                              " 1", "1 ", "1,5", "+-1", "1e5.5", "1_000"}) {
    EXPECT_FALSE(read(refused).has_value()) << refused;
  }
}

// Where a comma may stand for the point, as on the web page.
std::optional<float> read_with_comma(std::string_view text) {
  return winding::read_decimal_number(text, winding::DecimalMark::point_or_comma);
}

// One comma in the point's place reads exactly as the point would, where a
// comma may stand for it; where only the point may, it is refused.
TEST(DecimalNumber, ReadsOneCommaAsThePointOnlyWhereAllowed) {
  for (const std::string comma :
       {"12,5", ",5", "12,", "1,5e3", "-0,1", "+3,4028235e38", "1,00000005960464477539"}) {
    std::string point = comma;
    point[point.find(',')] = '.';
    const std::optional<float> got = read_with_comma(comma);
    ASSERT_TRUE(got.has_value()) << comma;
    EXPECT_EQ(bits_of(*got), bits_of(*read(point))) << comma;
    EXPECT_EQ(read_with_comma(point), read(point)) << point;
    EXPECT_FALSE(read(comma).has_value()) << comma;
  }
}

// Nothing that was refused before is taken because a comma may stand for the point.
TEST(DecimalNumber, RefusesEveryOtherComma) {
  for (const char* refused : {"1,2,3", "1.2,5", "1,2.5", ",", ",e5", ",,5", "1,,5", "1 000",
                              "12,5abc", "1e5,5", "1e,5", "--1,5", ""}) {
    EXPECT_FALSE(read_with_comma(refused).has_value()) << refused;
  }
}

// Digits and exponents of any length: a long fraction and a long exponent
// that cancel, long runs of zeros, more significant digits than any float
// needs, and a halfway number with a digit far past it that tips it up.
TEST(DecimalNumber, ReadsNumbersOfAnyLength) {
  const auto joined = [](std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
      text += part;
    }
    return text;
  };
  const std::string zeros(999999, '0');
  EXPECT_EQ(read(joined({"0.", zeros, "1e1000001"})), 10.0F);
  EXPECT_EQ(read(joined({"1", zeros, "e-1000001"})), 0.01F);
  const std::string halfway = exactly((1.0 + static_cast<double>(std::nextafter(1.0F, 2.0F))) / 2);
  const std::string_view halfway_digits = std::string_view(halfway).substr(0, halfway.find('e'));
  const std::string_view halfway_exponent = std::string_view(halfway).substr(halfway.find('e'));
  int differences = 0;
  for (const std::string& text :
       {joined({"0.", zeros, "1e1000001"}), joined({"1", zeros, "e-1000001"}),
        joined({"-0.", zeros, "25e+999998"}), joined({zeros, "12.5", zeros}),
        joined({"1.", zeros, "1"}), joined({std::string(5000, '9'), "e-5000"}),
        joined({std::string(300, '3'), "e-300"}),
        joined({"0.", zeros, "7006492321624085354618e-39"}), halfway,
        joined({halfway_digits, zeros, "1", halfway_exponent})}) {
    expect_read_as_strtof(text, differences);
  }
}

TEST(DecimalNumber, HugeExponentsGiveInfinityOrZero) {
  EXPECT_EQ(read("1e999999999999"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(read("-1e39"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(bits_of(*read("-1e-999999999999")), bits_of(-0.0F));
}

}  // namespace
