// What the web page runs: plain C functions over byte buffers that this code
// owns. The page writes the fields' UTF-8 bytes into one buffer; what comes
// back is written into another as named texts, and the page fills the
// elements named after each. The names are the calculator's own keys: a
// question's or a result's, a step's of the working, with a prefix for what
// is shown of it.

#include <algorithm>
#include <array>
#include <cstddef>

#include "answer.hpp"
#include "calculation.hpp"
#include "decimal_number.hpp"
#include "formulas.hpp"
#include "page_module.hpp"
#include "texts.hpp"

namespace {

// A Polish hand writes twelve and a half as 12,5, and a phone's number keypad
// in a Polish locale offers the comma: the page reads it as the point.
constexpr winding::DecimalMark kPageDecimalMark = winding::DecimalMark::point_or_comma;

// Every field in full: one UTF-16 unit takes at most three bytes of UTF-8.
std::array<char, winding::kQuestionCount * 3 * winding::page::kFieldLength> g_fields{};

winding::page::NamedTexts g_named;

}  // namespace

// Where the page writes the fields, one after another in the order of the
// questions, each as much as the field holds.
WINDING_EXPORT(winding_fields) char* winding_fields() { return g_fields.data(); }

// Where the named texts of the last calculation are.
WINDING_EXPORT(winding_named_texts) const char* winding_named_texts() { return g_named.data(); }

// Reads the three fields, the given number of bytes of each, and calculates
// when each holds one number. Names the error line of each ("error-" and its
// key, "" for a number), and when it calculated: each answer as taken and
// each result and step of the working (their keys), and the results as the
// console prints them ("results-text"). Returns their size in bytes.
WINDING_EXPORT(winding_calculate)
int winding_calculate(int power_bytes, int core_area_bytes, int secondary_voltage_bytes) {
  const std::array<int, winding::kQuestionCount> sizes{power_bytes, core_area_bytes,
                                                       secondary_voltage_bytes};
  g_named.clear();
  winding::Answers answers;
  bool computed = true;
  std::size_t at = 0;
  for (std::size_t i = 0; i < winding::kQuestions.size(); ++i) {
    const winding::Question& question = winding::kQuestions[i];
    const std::size_t size =
        std::min(static_cast<std::size_t>(std::max(sizes[i], 0)), g_fields.size() - at);
    const winding::Answer answer =
        winding::read_field({g_fields.data() + at, size}, kPageDecimalMark);
    at += size;
    g_named.name("error-", question.key);
    if (answer.error != winding::AnswerError::none) {
      g_named += winding::error_line(question, answer, kPageDecimalMark).view();
      computed = false;
    }
    g_named.end();
    answers.*question.answer = answer.value;
  }
  if (!computed) {
    return g_named.size();
  }
  const winding::ShownCalculation shown = winding::shown_calculation(answers);
  for (std::size_t i = 0; i < winding::kQuestions.size(); ++i) {
    g_named.add("", winding::kQuestions[i].key, shown.answers[i].view());
  }
  for (std::size_t i = 0; i < winding::kResultLines.size(); ++i) {
    g_named.add("", winding::kResultLines[i].key, shown.results[i].view());
  }
  for (std::size_t i = 0; i < winding::kWorkingSteps.size(); ++i) {
    g_named.add("", winding::kWorkingSteps[i].key, shown.working[i].view());
  }
  g_named.name("results-", "text");
  for (std::size_t i = 0; i < winding::kResultLines.size(); ++i) {
    g_named += i == 0 ? "" : "\n";
    g_named += winding::kResultLines[i].label;
    g_named += shown.results[i].view();
  }
  g_named.end();
  return g_named.size();
}
