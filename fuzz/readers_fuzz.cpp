// Checks both readers of an answer, the console's (from a stream, a point as
// the decimal mark) and the web page's (from one field, a point or a comma),
// against an oracle written apart from them: a regular expression says what
// a number is, and std::from_chars gives its float, which must match bit for
// bit.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <regex>
#include <string>
#include <string_view>
#include <system_error>

#include "answer.hpp"
#include "answer_stream.hpp"
#include "bytes_buffer.hpp"
#include "decimal_number.hpp"

namespace {

using winding::Answer;
using winding::AnswerError;

// What the readers promise, restated here on purpose rather than shared.
constexpr std::size_t kLongestAnswer = 256;
constexpr std::size_t kMostBlanks = 65536;
constexpr std::string_view kBlanks = " \t\n\v\f\r";

bool is_blank(char byte) { return kBlanks.find(byte) != std::string_view::npos; }

Answer answer(AnswerError error, std::string_view text, float value = 0.0F) {
  Answer expected;
  expected.error = error;
  expected.text = winding::AnswerText(text);
  expected.value = value;
  return expected;
}

// The groups of a number: sign, whole digits, fraction digits, exponent sign,
// exponent digits.
enum Part { kSign = 1, kWhole, kFraction, kExponentSign, kExponent };

// Whether a number outside the float range is too large (not too small): its
// first significant digit stands at 10^0 or above.
bool too_large(const std::cmatch& number) {
  const std::string digits = number[kWhole].str() + number[kFraction].str();
  const auto first = static_cast<long long>(digits.find_first_not_of('0'));
  long long exponent = 0;
  for (const char digit : number[kExponent].str()) {
    exponent = std::min(exponent * 10 + (digit - '0'), 1000000000LL);
  }
  if (number[kExponentSign].str() == "-") {
    exponent = -exponent;
  }
  return number[kWhole].length() - first + exponent > 0;
}

// Which decimal mark a reader takes.
enum class Mark { point, point_or_comma };

// The answer for one collected word.
Answer classify(std::string_view word, Mark mark) {
  static const std::regex kPointNumber(R"(([+-]?)([0-9]*)(?:\.([0-9]*))?(?:[eE]([+-]?)([0-9]+))?)");
  static const std::regex kPointOrCommaNumber(
      R"(([+-]?)([0-9]*)(?:[.,]([0-9]*))?(?:[eE]([+-]?)([0-9]+))?)");
  std::string text(word);
  std::cmatch number;
  if (!std::regex_match(text.c_str(), text.c_str() + text.size(), number,
                        mark == Mark::point ? kPointNumber : kPointOrCommaNumber) ||
      number[kWhole].length() + number[kFraction].length() == 0) {
    return answer(AnswerError::not_a_number, word);
  }
  // A comma stands for the point, which is all from_chars reads.
  std::replace(text.begin(), text.end(), ',', '.');
  const char* const end = text.c_str() + text.size();
  // from_chars takes no sign of its own but a minus: the magnitude, then the sign.
  float value = 0.0F;
  const auto converted = std::from_chars(text.c_str() + number[kSign].length(), end, value);
  if (converted.ptr != end) {
    std::abort();  // the expression and from_chars disagree on what a number is
  }
  const bool negative = number[kSign].str() == "-";
  if (converted.ec == std::errc::result_out_of_range) {
    if (too_large(number)) {
      return answer(AnswerError::out_of_range, word);
    }
    value = 0.0F;  // too small: rounds to zero
  }
  return answer(AnswerError::none, word, negative ? -value : value);
}

// The console reads blanks, then one word, and stops after it.
Answer console_oracle(std::string_view bytes, Mark mark) {
  std::size_t at = 0;
  while (at < bytes.size() && is_blank(bytes[at])) {
    ++at;
  }
  if (at > kMostBlanks) {
    return answer(AnswerError::only_blanks, "");
  }
  if (at == bytes.size()) {
    return answer(AnswerError::input_ended, "");
  }
  std::size_t end = at;
  while (end < bytes.size() && !is_blank(bytes[end])) {
    ++end;
  }
  if (end - at > kLongestAnswer) {
    return answer(AnswerError::too_long, bytes.substr(at, kLongestAnswer));
  }
  return classify(bytes.substr(at, end - at), mark);
}

// A field holds one answer: anything but blanks after it makes the whole
// field, without the blanks around it, an answer that is not a number.
Answer field_oracle(std::string_view bytes, Mark mark) {
  const Answer first = console_oracle(bytes, mark);
  if (first.error != AnswerError::none) {
    return first;
  }
  const std::size_t begin = bytes.find_first_not_of(kBlanks);
  const std::size_t end = bytes.find_last_not_of(kBlanks) + 1;
  if (end - begin == first.text.size()) {
    return first;
  }
  return answer(AnswerError::not_a_number, bytes.substr(begin, end - begin));
}

bool same(const Answer& got, const Answer& expected) {
  return got.error == expected.error && got.text.held() == expected.text.held() &&
         got.text.size() == expected.text.size() &&
         std::memcmp(&got.value, &expected.value, sizeof got.value) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  BytesBuffer buffer(data, size);
  std::istream in(&buffer);
  constexpr auto kPoint = winding::DecimalMark::point;
  constexpr auto kPointOrComma = winding::DecimalMark::point_or_comma;
  if (!same(winding::read_answer(in, kPoint), console_oracle(bytes, Mark::point)) ||
      !same(winding::read_field(bytes, kPoint), field_oracle(bytes, Mark::point)) ||
      !same(winding::read_field(bytes, kPointOrComma), field_oracle(bytes, Mark::point_or_comma))) {
    std::abort();
  }
  return 0;
}
