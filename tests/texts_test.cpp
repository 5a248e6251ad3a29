// The console's error lines are held in fixed text, which cuts what does not
// fit and says so. For every question, the longest line of each kind that an
// answer can give must fit whole: the longest name, an answer shown at its
// longest with every byte escaped, and the hint at a comma.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

#include "answer.hpp"
#include "answer_scanner.hpp"
#include "decimal_number.hpp"
#include "texts.hpp"

namespace {

TEST(ErrorLine, TheLongestOfEachKindIsWhole) {
  using winding::AnswerError;
  using winding::AnswerText;
  using winding::refused;
  // Bytes each shown as four ("\x01"), and a comma, which brings the hint.
  const std::string unprintable(winding::kMaxAnswerLength - 1, '\x01');
  const std::array<winding::Answer, 5> longest{
      refused(AnswerError::input_ended),
      refused(AnswerError::only_blanks),
      refused(AnswerError::too_long, AnswerText(unprintable + "\x01\x01")),
      refused(AnswerError::not_a_number, AnswerText(unprintable + ",")),
      refused(AnswerError::out_of_range, AnswerText(std::string(winding::kMaxAnswerLength, '9'))),
  };
  for (std::size_t question = 0; question < winding::kQuestionCount; ++question) {
    for (const winding::Answer& answer : longest) {
      const winding::ErrorLine line =
          winding::error_line(question, answer, winding::DecimalMark::point);
      EXPECT_FALSE(line.cut()) << line.view();
    }
  }
}

}  // namespace
