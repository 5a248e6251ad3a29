// What the web page calls: the calculator's own texts, and the calculation of
// the form, as plain C functions over UTF-8 strings. Each question and result
// is named by its key, which the page finds its elements by; an index runs
// over kQuestions or kResultLines, and one out of range gives "". A returned
// string stays valid until the next winding_calculate.

#include <emscripten/emscripten.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "answer.hpp"
#include "calculation.hpp"
#include "formulas.hpp"
#include "number_format.hpp"
#include "texts.hpp"

namespace {

// The form as last calculated.
struct Form {
  std::array<std::string, winding::kQuestionCount> error_lines;  // "" for a number
  bool computed = false;                                         // all three are numbers
  winding::ShownCalculation shown;
};

Form& form() {
  static Form last;
  return last;
}

template <typename Table, typename Text>
const char* at(const Table& table, int index, Text text) {
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
    return "";
  }
  return text(table[static_cast<std::size_t>(index)]);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int winding_question_count() {
  return static_cast<int>(winding::kQuestions.size());
}

EMSCRIPTEN_KEEPALIVE const char* winding_question_key(int question) {
  return at(winding::kQuestions, question, [](const auto& asked) { return asked.key; });
}

EMSCRIPTEN_KEEPALIVE const char* winding_prompt(int question) {
  return at(winding::kQuestions, question, [](const auto& asked) { return asked.prompt; });
}

EMSCRIPTEN_KEEPALIVE int winding_result_count() {
  return static_cast<int>(winding::kResultLines.size());
}

EMSCRIPTEN_KEEPALIVE const char* winding_result_key(int result) {
  return at(winding::kResultLines, result, [](const auto& line) { return line.key; });
}

EMSCRIPTEN_KEEPALIVE const char* winding_result_label(int result) {
  return at(winding::kResultLines, result, [](const auto& line) { return line.label; });
}

EMSCRIPTEN_KEEPALIVE const char* winding_result_unit(int result) {
  return at(winding::kResultLines, result, [](const auto& line) { return line.unit; });
}

// The fixed voltage of the primary winding, as the results are written.
EMSCRIPTEN_KEEPALIVE const char* winding_primary_voltage() {
  static const winding::NumberText voltage = winding::shown_primary_voltage();
  return voltage.c_str();
}

// The longest answer read; a field holds one character more, so that an
// answer too long is seen to be.
EMSCRIPTEN_KEEPALIVE int winding_longest_answer() {
  return static_cast<int>(winding::kMaxAnswerLength);
}

// Reads the form's fields, in the order of the questions, and calculates when
// each holds one number: `sizes` holds the length in bytes of each, and
// `text` their UTF-8 bytes one after another (any byte, a NUL too, is part of
// an answer, as on the console). Returns 1 when it calculated, else 0.
EMSCRIPTEN_KEEPALIVE int winding_calculate(const std::uint32_t* sizes, const char* text) {
  Form& last = form();
  winding::Answers answers;
  last.computed = true;
  for (std::size_t i = 0; i < winding::kQuestions.size(); ++i) {
    const winding::Question& question = winding::kQuestions[i];
    const winding::Answer answer = winding::read_field({text, sizes[i]});
    text += sizes[i];
    last.error_lines[i].clear();
    if (answer.error != winding::AnswerError::none) {
      last.error_lines[i] = winding::error_line(question, answer);
      last.computed = false;
    }
    answers.*question.answer = answer.value;
  }
  if (last.computed) {
    last.shown = winding::shown_calculation(answers);
  }
  return last.computed ? 1 : 0;
}

// The error line of a question's field, "" when it holds one number.
EMSCRIPTEN_KEEPALIVE const char* winding_error_line(int question) {
  return at(form().error_lines, question, [](const std::string& line) { return line.c_str(); });
}

// An answer as the calculation took it; "" unless it calculated.
EMSCRIPTEN_KEEPALIVE const char* winding_answer_taken(int question) {
  const Form& last = form();
  return last.computed ? at(last.shown.answers, question,
                            [](const winding::NumberText& taken) { return taken.c_str(); })
                       : "";
}

// A result as the program writes it; "" unless it calculated.
EMSCRIPTEN_KEEPALIVE const char* winding_result(int result) {
  const Form& last = form();
  return last.computed ? at(last.shown.results, result,
                            [](const winding::NumberText& written) { return written.c_str(); })
                       : "";
}

}  // extern "C"
