#include "answer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <sstream>
#include <string>
#include <utility>

namespace winding {
namespace {

using Traits = std::char_traits<char>;

// White space as the C locale knows it, fixed here so that no locale can change
// what separates the answers.
bool is_blank(Traits::int_type c) {
  switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
      return true;
    default:
      return false;
  }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

Answer failed(AnswerError error, std::string text = {}) {
  Answer answer;
  answer.error = error;
  answer.text = std::move(text);
  return answer;
}

}  // namespace

bool is_decimal_number(const std::string& text) {
  std::size_t at = 0;
  const auto skip_sign = [&] {
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      ++at;
    }
  };
  const auto count_digits = [&] {
    const std::size_t start = at;
    while (at < text.size() && is_digit(text[at])) {
      ++at;
    }
    return at - start;
  };

  skip_sign();
  std::size_t mantissa_digits = count_digits();
  if (at < text.size() && text[at] == '.') {
    ++at;
    mantissa_digits += count_digits();
  }
  if (mantissa_digits == 0) {
    return false;
  }
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    skip_sign();
    if (count_digits() == 0) {
      return false;
    }
  }
  return at == text.size();
}

Answer read_answer(std::istream& in) {
  // The sentry flushes the tied output stream, so the prompt is on screen
  // before the program waits for the answer.
  const std::istream::sentry ready(in, /*noskipws=*/true);
  if (!ready) {
    return failed(AnswerError::input_ended);
  }
  std::streambuf& input = *in.rdbuf();

  Traits::int_type next = input.sgetc();
  for (std::size_t blanks = 0; is_blank(next); next = input.snextc()) {
    if (++blanks > kMaxBlankLength) {
      return failed(AnswerError::only_blanks);
    }
  }
  if (Traits::eq_int_type(next, Traits::eof())) {
    in.setstate(std::ios_base::eofbit);
    return failed(AnswerError::input_ended);
  }

  std::string text;
  for (; !Traits::eq_int_type(next, Traits::eof()) && !is_blank(next); next = input.snextc()) {
    if (text.size() == kMaxAnswerLength) {
      return failed(AnswerError::too_long, std::move(text));
    }
    text.push_back(Traits::to_char_type(next));
  }
  if (Traits::eq_int_type(next, Traits::eof())) {
    in.setstate(std::ios_base::eofbit);
  }

  if (!is_decimal_number(text)) {
    return failed(AnswerError::not_a_number, std::move(text));
  }
  // The grammar above admits no "inf", so an infinity here is an overflow.
  // Underflow rounds to zero or a subnormal and is accepted.
  const float value = std::strtof(text.c_str(), nullptr);
  if (std::isinf(value)) {
    return failed(AnswerError::out_of_range, std::move(text));
  }
  Answer answer;
  answer.value = value;
  answer.text = std::move(text);
  return answer;
}

Answer read_field(const std::string& field) {
  std::istringstream in(field);
  Answer answer = read_answer(in);
  if (answer.error != AnswerError::none) {
    return answer;
  }
  std::streambuf& rest = *in.rdbuf();
  Traits::int_type next = rest.sgetc();
  while (is_blank(next)) {
    next = rest.snextc();
  }
  if (Traits::eq_int_type(next, Traits::eof())) {
    return answer;
  }
  // More than one answer in the field: the whole field, trimmed, is what was typed.
  const auto blank = [](char c) { return is_blank(Traits::to_int_type(c)); };
  const auto first = std::find_if_not(field.begin(), field.end(), blank);
  const auto last = std::find_if_not(field.rbegin(), field.rend(), blank).base();
  return failed(AnswerError::not_a_number, std::string(first, last));
}

}  // namespace winding
