// What the web page calls: the calculator's own texts, and the whole
// calculation of the form in one call, as plain C functions over UTF-8
// strings. A returned string stays valid until the next call of the same
// function.

#include <emscripten/emscripten.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "answer.hpp"
#include "formulas.hpp"
#include "number_format.hpp"
#include "texts.hpp"

namespace {

template <typename Texts>
const char* nth(const Texts& texts, int index, const char* Texts::value_type::*text) {
  if (index < 0 || static_cast<std::size_t>(index) >= texts.size()) {
    return "";
  }
  return texts[static_cast<std::size_t>(index)].*text;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* winding_prompt(int question) {
  return nth(winding::kQuestions, question, &winding::Question::prompt);
}

EMSCRIPTEN_KEEPALIVE const char* winding_result_label(int result) {
  return nth(winding::kResultLines, result, &winding::ResultLine::label);
}

// The fixed voltage of the primary winding, as the results are written.
EMSCRIPTEN_KEEPALIVE const char* winding_primary_voltage() {
  static const std::string voltage =
      std::string(winding::format_number(static_cast<float>(winding::kPrimaryVoltage)).view());
  return voltage.c_str();
}

// The longest answer read; a field holds one character more, so that an
// answer too long is seen to be.
EMSCRIPTEN_KEEPALIVE int winding_longest_answer() {
  return static_cast<int>(winding::kMaxAnswerLength);
}

// The form's three fields, in the order of the questions: `sizes` holds the
// length in bytes of each, and `text` their UTF-8 bytes one after another
// (any byte, a NUL too, is part of an answer, as on the console). Returns ten
// lines: first the error line of each field ("" when it holds one number);
// then, when all three hold numbers, the three answers as the calculation
// took them and the four results, else seven empty lines.
EMSCRIPTEN_KEEPALIVE const char* winding_calculate(const std::uint32_t* sizes, const char* text) {
  static std::string lines;
  lines.clear();
  winding::Answers answers;
  bool refused = false;
  for (std::size_t i = 0; i < winding::kQuestions.size(); ++i) {
    const winding::Question& question = winding::kQuestions[i];
    const winding::Answer answer = winding::read_field({text, sizes[i]});
    text += sizes[i];
    if (answer.error != winding::AnswerError::none) {
      lines += winding::error_line(question, answer);
      refused = true;
    }
    lines += '\n';
    answers.*question.answer = answer.value;
  }
  if (refused) {
    lines += std::string(6, '\n');
    return lines.c_str();
  }
  for (const winding::Question& question : winding::kQuestions) {
    lines += std::string(winding::format_number(answers.*question.answer).view()) + '\n';
  }
  const winding::Results results = winding::calculate(answers);
  for (const winding::ResultLine& line : winding::kResultLines) {
    lines += std::string(winding::format_number(results.*line.result).view()) + '\n';
  }
  lines.pop_back();
  return lines.c_str();
}

}  // extern "C"
