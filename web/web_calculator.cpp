// What the web page calls: the calculator's own texts, its reading of an
// answer and its results, as plain C functions over UTF-8 strings. A returned
// string stays valid until the next call of the same function.

#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <string>

#include "answer.hpp"
#include "winding_calculator.hpp"

namespace {

// A question's number from the page, or nullptr when it names none.
const winding::Question* question_at(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= winding::kQuestions.size()) {
    return nullptr;
  }
  return &winding::kQuestions[static_cast<std::size_t>(index)];
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* winding_prompt(int question) {
  const winding::Question* asked = question_at(question);
  return asked != nullptr ? asked->prompt : "";
}

EMSCRIPTEN_KEEPALIVE const char* winding_result_label(int result) {
  if (result < 0 || static_cast<std::size_t>(result) >= winding::kResultLabels.size()) {
    return "";
  }
  return winding::kResultLabels[static_cast<std::size_t>(result)];
}

// The error line for what was typed in the field of `question`, or "" when it
// holds one number.
EMSCRIPTEN_KEEPALIVE const char* winding_check(int question, const char* field) {
  static std::string line;
  const winding::Question* asked = question_at(question);
  const winding::Answer answer = winding::read_field(field);
  line = asked == nullptr || answer.error == winding::AnswerError::none
             ? std::string()
             : winding::error_line(*asked, answer);
  return line.c_str();
}

// The four results, one a line, for three fields that each hold a number;
// "" when any of them does not.
EMSCRIPTEN_KEEPALIVE const char* winding_results(const char* power, const char* core_area,
                                                 const char* secondary_voltage) {
  static std::string lines;
  lines.clear();
  const std::array<winding::Answer, 3> answers = {winding::read_field(power),
                                                  winding::read_field(core_area),
                                                  winding::read_field(secondary_voltage)};
  for (const winding::Answer& answer : answers) {
    if (answer.error != winding::AnswerError::none) {
      return "";
    }
  }
  for (const float result :
       winding::calculate(answers[0].value, answers[1].value, answers[2].value)) {
    lines += winding::format_number(result) + "\n";
  }
  return lines.c_str();
}

}  // extern "C"
