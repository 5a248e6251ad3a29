// What the web page calls: plain C functions over byte buffers that this code
// owns. The page writes the fields' UTF-8 bytes into one buffer; what comes
// back is written into another as named texts, each a name and its text, both
// ended by a NUL: the page fills the elements named after each. The names are
// the calculator's own keys: a question's or a result's, a step's of the
// working, a constant's, with a prefix for what is shown of it.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "answer.hpp"
#include "calculation.hpp"
#include "decimal_number.hpp"
#include "fixed_text.hpp"
#include "formulas.hpp"
#include "number_format.hpp"
#include "texts.hpp"

// What the module gives the page, by name, through Emscripten's loader.
#define WINDING_EXPORT(name) extern "C" EMSCRIPTEN_KEEPALIVE

namespace {

// A Polish hand writes twelve and a half as 12,5, and a phone's number keypad
// in a Polish locale offers the comma: the page reads it as the point.
constexpr winding::DecimalMark kPageDecimalMark = winding::DecimalMark::point_or_comma;

// A field holds one character more than the longest answer, so that an
// answer too long is seen to be; the page keeps no more of it than that. One
// UTF-16 unit of it takes at most three bytes of UTF-8.
constexpr std::size_t kFieldLength = winding::kMaxAnswerLength + 1;
constexpr std::size_t kFieldBytes = 3 * kFieldLength;

std::array<char, winding::kQuestionCount * kFieldBytes> g_fields{};

// Named texts, one after another, in place: a name, then its text in one or
// more parts, each ended by a NUL.
class NamedTexts {
 public:
  // Starts a text named `prefix` followed by `key`; its parts follow.
  NamedTexts& name(std::string_view prefix, std::string_view key) {
    bytes_ += prefix;
    bytes_ += key;
    return end();
  }
  NamedTexts& operator+=(std::string_view part) {
    bytes_ += part;
    return *this;
  }
  NamedTexts& end() {
    bytes_ += std::string_view("\0", 1);
    return *this;
  }
  void add(std::string_view prefix, std::string_view key, std::string_view text) {
    name(prefix, key);
    bytes_ += text;
    end();
  }
  void clear() { bytes_ = {}; }
  [[nodiscard]] const char* data() const { return bytes_.view().data(); }
  [[nodiscard]] int size() const { return static_cast<int>(bytes_.view().size()); }

 private:
  // Never full: a calculation's texts, three error lines of at most 256 bytes
  // among them, take less than a third of it.
  winding::FixedText<4096> bytes_;
};

NamedTexts g_named;

}  // namespace

// Where the page writes the fields: each in a place of kFieldBytes of its own,
// in the order of the questions.
WINDING_EXPORT(winding_fields) char* winding_fields() { return g_fields.data(); }

// Where the named texts are, after winding_texts or winding_calculate.
WINDING_EXPORT(winding_named_texts) const char* winding_named_texts() { return g_named.data(); }

// The texts that never change: the questions' keys in the order they are
// asked, one space between ("questions"), each question's prompt ("prompt-"
// and its key), each result's label and unit ("label-", "unit-"), each
// constant of the formulas (its key), and how many characters a field holds
// and its place's bytes ("field-length", "field-bytes"). Returns their size
// in bytes.
WINDING_EXPORT(winding_texts) int winding_texts() {
  g_named.clear();
  g_named.name("questions", "");
  for (const winding::Question& question : winding::kQuestions) {
    g_named += &question == winding::kQuestions.data() ? "" : " ";
    g_named += question.key;
  }
  g_named.end();
  for (const winding::Question& question : winding::kQuestions) {
    g_named.add("prompt-", question.key, question.prompt);
  }
  for (const winding::ResultLine& line : winding::kResultLines) {
    g_named.add("label-", line.key, line.label);
    g_named.add("unit-", line.key, line.unit);
  }
  for (const winding::FormulaConstant& constant : winding::kFormulaConstants) {
    g_named.add("", constant.key, winding::format_number(constant.value).view());
  }
  g_named.add("field-", "length", winding::format_number(static_cast<double>(kFieldLength)).view());
  g_named.add("field-", "bytes", winding::format_number(static_cast<double>(kFieldBytes)).view());
  return g_named.size();
}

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
  for (std::size_t i = 0; i < winding::kQuestions.size(); ++i) {
    const winding::Question& question = winding::kQuestions[i];
    const auto size =
        static_cast<std::size_t>(std::clamp(sizes[i], 0, static_cast<int>(kFieldBytes)));
    const winding::Answer answer =
        winding::read_field({g_fields.data() + i * kFieldBytes, size}, kPageDecimalMark);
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
