#include "answer.hpp"

#include <cmath>
#include <optional>
#include <string_view>

#include "answer_scanner.hpp"
#include "decimal_number.hpp"

namespace winding {
namespace {

// The bytes of a field's text.
class TextBytes {
 public:
  explicit TextBytes(std::string_view text) : text_(text) {}
  [[nodiscard]] int peek() const {
    return at_ < text_.size() ? static_cast<unsigned char>(text_[at_]) : kEndOfInput;
  }
  int advance() {
    ++at_;
    return peek();
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return is_blank(static_cast<unsigned char>(c)); };
  while (!text.empty() && blank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && blank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

Answer refused(AnswerError error, const AnswerText& text) {
  Answer answer;
  answer.error = error;
  answer.text = text;
  return answer;
}

Answer take_number(const AnswerText& text, DecimalMark mark) {
  const std::optional<float> value = read_decimal_number(text.held(), mark);
  if (!value) {
    return refused(AnswerError::not_a_number, text);
  }
  if (std::isinf(*value)) {
    return refused(AnswerError::out_of_range, text);
  }
  Answer answer;
  answer.value = *value;
  answer.text = text;
  return answer;
}

Answer read_field(std::string_view field, DecimalMark mark) {
  TextBytes bytes(field);
  Answer answer = scan_answer(bytes, mark);
  if (answer.error != AnswerError::none) {
    return answer;
  }
  int next = bytes.peek();
  while (is_blank(next)) {
    next = bytes.advance();
  }
  if (next == kEndOfInput) {
    return answer;
  }
  // More than one answer in the field: the whole field, trimmed, is what was typed.
  return refused(AnswerError::not_a_number, AnswerText(trimmed(field)));
}

}  // namespace winding
