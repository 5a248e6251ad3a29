#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "decimal_number.hpp"

namespace winding {

// Longest answer the program collects; anything longer is refused unread.
inline constexpr std::size_t kMaxAnswerLength = 256;
// White space skipped before an answer; more than this ends the dialogue,
// so that an endless stream of blank lines cannot keep the program waiting.
inline constexpr std::size_t kMaxBlankLength = 65536;

enum class AnswerError {
  none,
  input_ended,   // the input ended before an answer began
  only_blanks,   // more than kMaxBlankLength white-space bytes before an answer
  too_long,      // more than kMaxAnswerLength bytes without white space
  not_a_number,  // the answer is not written as a decimal number
  out_of_range,  // a number too large for a float
};

// The bytes typed for an answer: the first kMaxAnswerLength of them, held in
// place, and how many there were in all.
class AnswerText {
 public:
  AnswerText() = default;
  explicit AnswerText(std::string_view typed) {
    for (const char byte : typed) {
      push_back(byte);
    }
  }

  void push_back(char byte) {
    if (size_ < bytes_.size()) {
      bytes_[size_] = byte;
    }
    ++size_;
  }
  // The bytes held: all of them, unless there were more than kMaxAnswerLength.
  [[nodiscard]] std::string_view held() const {
    return {bytes_.data(), size_ < bytes_.size() ? size_ : bytes_.size()};
  }
  [[nodiscard]] std::size_t size() const { return size_; }

 private:
  std::array<char, kMaxAnswerLength> bytes_{};
  std::size_t size_ = 0;
};

struct Answer {
  float value = 0.0F;
  AnswerError error = AnswerError::none;
  AnswerText text;
};

}  // namespace winding
