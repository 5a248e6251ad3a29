#include "answer.hpp"

#include <cmath>
#include <optional>
#include <string_view>

#include "answer_scanner.hpp"
#include "decimal_number.hpp"

namespace winding {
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

}  // namespace winding
