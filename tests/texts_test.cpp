// Fixed text, which holds every line the program writes, cuts what does not
// fit and says so. The console's error lines are held in it: for every
// question, the longest line of each kind that an answer can give must be
// whole, word for word: the longest name, an answer shown at its longest with
// every byte escaped, and the hint at a comma.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

#include "answer.hpp"
#include "answer_scanner.hpp"
#include "decimal_number.hpp"
#include "fixed_text.hpp"
#include "texts.hpp"

namespace {

TEST(FixedText, KeepsWhatFitsAndSaysWhenItWasCut) {
  winding::FixedText<6> text;
  text += "abc";
  text += "";
  EXPECT_EQ(text.view(), "abc");
  EXPECT_FALSE(text.cut());
  text += "def";
  EXPECT_EQ(text.view(), "abcdef");
  EXPECT_FALSE(text.cut()) << "exactly full is not cut";
  text += "g";
  EXPECT_EQ(text.view(), "abcdef");
  EXPECT_TRUE(text.cut());

  winding::FixedText<4> half;
  half += "xy";
  half += "zzz";
  EXPECT_EQ(half.view(), "xyzz");
  EXPECT_TRUE(half.cut());
  half += "";
  EXPECT_TRUE(half.cut()) << "a cut is remembered";
}

std::string repeated(const std::string& part, std::size_t times) {
  std::string text;
  for (; times > 0; --times) {
    text += part;
  }
  return text;
}

struct LongestLine {
  winding::Answer answer;
  std::string said;  // after "blad: " and the answer's name
};

TEST(ErrorLine, TheLongestOfEachKindIsWhole) {
  using winding::AnswerError;
  using winding::AnswerText;
  using winding::refused;
  constexpr std::size_t kLongest = winding::kMaxAnswerLength;
  // Bytes each shown as four ("\x01"), and a comma, which brings the hint;
  // 40 bytes are shown, then "...".
  const std::string unprintable(kLongest - 1, '\x01');
  const std::string shown = "\"" + repeated("\\x01", 40) + "...\"";
  const std::array<LongestLine, 5> longest{{
      {refused(AnswerError::input_ended), "brak odpowiedzi, wejscie sie skonczylo"},
      {refused(AnswerError::only_blanks), "brak odpowiedzi po 65536 pustych znakach"},
      {refused(AnswerError::too_long, AnswerText(unprintable + "\x01\x01")),
       "odpowiedz " + shown + " jest za dluga (ponad 256 znakow)"},
      {refused(AnswerError::not_a_number, AnswerText(unprintable + ",")),
       shown + " nie jest liczba (uzyj kropki dziesietnej)"},
      {refused(AnswerError::out_of_range, AnswerText(std::string(kLongest, '9'))),
       "\"" + std::string(40, '9') + "...\" jest poza zakresem liczb"},
  }};
  const std::array<std::string, winding::kQuestionCount> names{
      "moc przetwornicy", "przekroj rdzenia", "napiecie na uzw. wtornym"};
  for (std::size_t question = 0; question < winding::kQuestionCount; ++question) {
    for (const LongestLine& each : longest) {
      const winding::ErrorLine line = winding::error_line(winding::kQuestionTexts[question],
                                                          each.answer, winding::DecimalMark::point);
      EXPECT_FALSE(line.cut()) << line.view();
      EXPECT_EQ(line.view(), "blad: " + names[question] + ": " + each.said);
    }
  }
}

}  // namespace
