#include "page_calculation.hpp"

#include <array>
#include <cstddef>
#include <string_view>

#include "calculation.hpp"
#include "formulas.hpp"
#include "named_texts.hpp"
#include "page_answer.hpp"
#include "page_words.hpp"
#include "quantities.hpp"

namespace winding::page {

bool calculate_page(const std::array<std::string_view, kQuestionCount>& fields, NamedTexts& named) {
  std::array<PageAnswer, kQuestionCount> read;
  Answers answers;
  bool taken = true;
  for (std::size_t i = 0; i < read.size(); ++i) {
    read[i] = read_page_field(fields[i].substr(0, kFieldBytes));
    answers.*kQuestions[i].answer = read[i].value;
    taken = taken && read[i].problem == Problem::none;
  }
  if (taken) {
    const std::array<bool, kQuestionCount> blamed = answers_out_of_range(answers);
    for (std::size_t i = 0; i < read.size(); ++i) {
      if (blamed[i]) {
        read[i].problem = Problem::result_out_of_range;
        taken = false;
      }
    }
  }

  named.clear();
  for (std::size_t i = 0; i < read.size(); ++i) {
    named.name("error-", kQuestions[i].key);
    if (read[i].problem != Problem::none) {
      const ErrorLine line = error_line(i, read[i]);
      if (line.cut()) {
        return false;
      }
      named += line.view();
    }
    named.end();
  }
  if (!taken) {
    return true;
  }
  const ShownCalculation shown = shown_calculation(answers, kDecimalComma);
  for (std::size_t i = 0; i < kQuestions.size(); ++i) {
    named.add("", kQuestions[i].key, shown.answers[i].view());
  }
  for (std::size_t i = 0; i < kResultLines.size(); ++i) {
    named.add("", kResultLines[i].key, shown.results[i].view());
  }
  for (std::size_t i = 0; i < kWorkingSteps.size(); ++i) {
    named.add("", kWorkingSteps[i].key, shown.working[i].view());
  }
  return true;
}

}  // namespace winding::page
