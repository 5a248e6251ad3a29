#include "dialogue.hpp"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <istream>
#include <ostream>

#include "answer.hpp"
#include "answer_stream.hpp"
#include "calculation.hpp"
#include "decimal_number.hpp"
#include "formulas.hpp"
#include "number_format.hpp"
#include "quantities.hpp"
#include "texts.hpp"

namespace winding {
namespace {

// The console reads numbers as the classic locale writes them, which scripts
// rely on: a decimal comma is refused, with a hint to use the point.
constexpr DecimalMark kConsoleDecimalMark = DecimalMark::point;

}  // namespace

int run_dialogue(std::istream& in, std::ostream& out, std::ostream& err) {
  Answers answers;
  for (std::size_t i = 0; i < kQuestions.size(); ++i) {
    out << kQuestionTexts[i].prompt;
    const Answer answer = read_answer(in, kConsoleDecimalMark);
    if (answer.error != AnswerError::none) {
      out << std::endl;
      err << error_line(kQuestionTexts[i], answer, kConsoleDecimalMark).view() << std::endl;
      return EXIT_FAILURE;
    }
    answers.*kQuestions[i].answer = answer.value;
  }
  const std::array<NumberText, kResultCount> shown = shown_results(calculate(answers));

  // Each result starts on a line of its own; the last one is left unterminated.
  for (std::size_t i = 0; i < kResultLines.size(); ++i) {
    out << std::endl << kResultLabels[i] << shown[i].view();
  }
  out << std::flush;
  if (!out) {
    err << kUnwritableResults << std::endl;
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace winding
