#include "dialogue.hpp"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <istream>
#include <ostream>

#include "answer.hpp"
#include "answer_stream.hpp"
#include "winding_calculator.hpp"

namespace winding {

int run_dialogue(std::istream& in, std::ostream& out, std::ostream& err) {
  std::array<float, kQuestions.size()> answers{};
  for (std::size_t i = 0; i < kQuestions.size(); ++i) {
    out << kQuestions[i].prompt;
    const Answer answer = read_answer(in);
    if (answer.error != AnswerError::none) {
      out << std::endl;
      err << error_line(kQuestions[i], answer) << std::endl;
      return EXIT_FAILURE;
    }
    answers[i] = answer.value;
  }
  const Results results = calculate(answers[0], answers[1], answers[2]);

  // Each result starts on a line of its own; the last one is left unterminated.
  for (std::size_t i = 0; i < results.size(); ++i) {
    out << std::endl << kResultLabels[i] << format_number(results[i]);
  }
  out << std::flush;
  if (!out) {
    err << "blad: nie udalo sie zapisac wynikow" << std::endl;
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace winding
