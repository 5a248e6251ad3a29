#pragma once

// How one answer is read from a source of bytes. The console reads its answers
// from a stream and the web page from a field's text; both go through
// scan_answer, so they share one definition of blanks, lengths, the number
// grammar and overflow.

#include <cstddef>
#include <string_view>

#include "answer.hpp"
#include "decimal_number.hpp"

namespace winding {

// What a source of bytes gives once it has no more.
inline constexpr int kEndOfInput = -1;

// White space as the C locale knows it, fixed here so that no locale can change
// what separates the answers.
constexpr bool is_blank(int byte) {
  switch (byte) {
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

// `text` without the blanks around it.
std::string_view trimmed(std::string_view text);

// An answer refused for `error`, showing `text`.
Answer refused(AnswerError error, const AnswerText& text = AnswerText());

// The collected text of an answer, taken as a number or refused.
Answer take_number(const AnswerText& text, DecimalMark mark);

// Skips blanks, then collects one answer up to the next blank or the end, and
// leaves the byte after it unread; `mark` says what a number's decimal mark
// may be. `Bytes` has `int peek()`, the byte at hand
// (0 to 255) or kEndOfInput, and `int advance()`, which moves past it and
// returns the next one.
template <typename Bytes>
Answer scan_answer(Bytes& bytes, DecimalMark mark) {
  int next = bytes.peek();
  for (std::size_t blanks = 0; is_blank(next); next = bytes.advance()) {
    if (++blanks > kMaxBlankLength) {
      return refused(AnswerError::only_blanks);
    }
  }
  if (next == kEndOfInput) {
    return refused(AnswerError::input_ended);
  }
  AnswerText text;
  for (; next != kEndOfInput && !is_blank(next); next = bytes.advance()) {
    if (text.size() == kMaxAnswerLength) {
      return refused(AnswerError::too_long, text);
    }
    text.push_back(static_cast<char>(next));
  }
  return take_number(text, mark);
}

}  // namespace winding
