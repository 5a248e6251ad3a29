#include "dialogue.hpp"

#include <cstddef>
#include <cstdlib>
#include <istream>
#include <ostream>

#include "answer.hpp"
#include "answer_stream.hpp"
#include "calculation.hpp"
#include "formulas.hpp"
#include "texts.hpp"

namespace winding {

int run_dialogue(std::istream& in, std::ostream& out, std::ostream& err) {
  Answers answers;
  for (const Question& question : kQuestions) {
    out << question.prompt;
    const Answer answer = read_answer(in);
    if (answer.error != AnswerError::none) {
      out << std::endl;
      err << error_line(question, answer) << std::endl;
      return EXIT_FAILURE;
    }
    answers.*question.answer = answer.value;
  }
  const ShownCalculation shown = shown_calculation(answers);

  // Each result starts on a line of its own; the last one is left unterminated.
  for (std::size_t i = 0; i < kResultLines.size(); ++i) {
    out << std::endl << kResultLines[i].label << shown.results[i].view();
  }
  out << std::flush;
  if (!out) {
    err << kUnwritableResults << std::endl;
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace winding
