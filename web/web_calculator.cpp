// What the web page runs: plain C functions over byte buffers that this code
// owns. The page writes the fields' UTF-8 bytes into one buffer, as much of
// each as its part of the buffer holds; what comes back is written into
// another as named texts, and the page fills the elements named after each.
// The names are the calculator's own keys: a question's or a result's, a
// step's of the working, with a prefix for what is shown of it.

#include <algorithm>
#include <array>
#include <cstddef>

#include "calculation.hpp"
#include "formulas.hpp"
#include "page_answer.hpp"
#include "page_module.hpp"
#include "page_words.hpp"
#include "quantities.hpp"

namespace {

using winding::page::kFieldBytes;

std::array<char, winding::kQuestionCount * kFieldBytes> g_fields{};

winding::page::NamedTexts g_named;

}  // namespace

// Where the page writes the fields, one after another in the order of the
// questions, each in a part of its own of winding_field_bytes bytes.
WINDING_EXPORT(winding_fields) char* winding_fields() { return g_fields.data(); }
WINDING_EXPORT(winding_field_bytes) int winding_field_bytes() { return kFieldBytes; }

// Where the named texts of the last calculation are.
WINDING_EXPORT(winding_named_texts) const char* winding_named_texts() { return g_named.data(); }

// Reads the three fields, the given number of bytes of each, and calculates
// when each holds an answer the page takes. Names the line of each answer it
// refuses ("error-" and its key), and when it calculated, each answer as
// taken and each result and step of the working (their keys), each number
// with a decimal comma. Returns their size in bytes, -1 if any was cut.
WINDING_EXPORT(winding_calculate)
int winding_calculate(int power_bytes, int core_area_bytes, int secondary_voltage_bytes) {
  const std::array<int, winding::kQuestionCount> sizes{power_bytes, core_area_bytes,
                                                       secondary_voltage_bytes};
  std::array<winding::page::PageAnswer, winding::kQuestionCount> read;
  winding::Answers answers;
  bool taken = true;
  for (std::size_t i = 0; i < read.size(); ++i) {
    const std::size_t size = std::min(static_cast<std::size_t>(std::max(sizes[i], 0)), kFieldBytes);
    read[i] = winding::page::read_page_field({g_fields.data() + i * kFieldBytes, size});
    answers.*winding::kQuestions[i].answer = read[i].value;
    taken = taken && read[i].problem == winding::page::Problem::none;
  }
  if (taken) {
    const std::array<bool, winding::kQuestionCount> blamed =
        winding::page::answers_out_of_range(answers);
    for (std::size_t i = 0; i < read.size(); ++i) {
      if (blamed[i]) {
        read[i].problem = winding::page::Problem::result_out_of_range;
        taken = false;
      }
    }
  }

  g_named.clear();
  for (std::size_t i = 0; i < read.size(); ++i) {
    g_named.name("error-", winding::kQuestions[i].key);
    if (read[i].problem != winding::page::Problem::none) {
      const winding::page::ErrorLine line = winding::page::error_line(i, read[i]);
      if (line.cut()) {
        return -1;  // a fault of the page: its longest lines must fit
      }
      g_named += line.view();
    }
    g_named.end();
  }
  if (!taken) {
    return g_named.size();
  }
  const winding::ShownCalculation shown =
      winding::shown_calculation(answers, winding::page::kDecimalComma);
  for (std::size_t i = 0; i < winding::kQuestions.size(); ++i) {
    g_named.add("", winding::kQuestions[i].key, shown.answers[i].view());
  }
  for (std::size_t i = 0; i < winding::kResultLines.size(); ++i) {
    g_named.add("", winding::kResultLines[i].key, shown.results[i].view());
  }
  for (std::size_t i = 0; i < winding::kWorkingSteps.size(); ++i) {
    g_named.add("", winding::kWorkingSteps[i].key, shown.working[i].view());
  }
  return g_named.size();
}
