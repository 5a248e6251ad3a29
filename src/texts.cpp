#include "texts.hpp"

#include <array>
#include <cstddef>
#include <string_view>

#include "answer.hpp"
#include "decimal_number.hpp"
#include "fixed_text.hpp"
#include "number_format.hpp"
#include "quantities.hpp"

namespace winding {
namespace {

// An answer shown in an error line is cut to this many bytes.
constexpr std::size_t kShownAnswerLength = 40;

// The typed answer in quotes, with non-printable bytes escaped and a long
// answer cut short, so that the line stays one readable line.
void append_quoted(const AnswerText& text, ErrorLine& line) {
  line += "\"";
  const std::string_view shown = text.held().substr(0, kShownAnswerLength);
  for (const char typed : shown) {
    const auto byte = static_cast<unsigned char>(typed);
    if (byte == '"' || byte == '\\') {
      const std::array<char, 2> escaped{'\\', typed};
      line += {escaped.data(), escaped.size()};
    } else if (byte >= 0x20 && byte < 0x7F) {
      line += {&typed, 1};
    } else {
      constexpr std::string_view kHexDigits = "0123456789ABCDEF";
      const std::array<char, 4> escaped{'\\', 'x', kHexDigits[byte / 16], kHexDigits[byte % 16]};
      line += {escaped.data(), escaped.size()};
    }
  }
  if (text.size() > kShownAnswerLength) {
    line += "...";
  }
  line += "\"";
}

void append_what_went_wrong(const Answer& answer, DecimalMark mark, ErrorLine& line) {
  switch (answer.error) {
    case AnswerError::input_ended:
      line += "brak odpowiedzi, wejscie sie skonczylo";
      break;
    case AnswerError::only_blanks:
      line += "brak odpowiedzi po ";
      line += format_count(kMaxBlankLength).view();
      line += " pustych znakach";
      break;
    case AnswerError::too_long:
      line += "odpowiedz ";
      append_quoted(answer.text, line);
      line += " jest za dluga (ponad ";
      line += format_count(kMaxAnswerLength).view();
      line += " znakow)";
      break;
    case AnswerError::out_of_range:
      append_quoted(answer.text, line);
      line += " jest poza zakresem liczb";
      break;
    case AnswerError::not_a_number:
      append_quoted(answer.text, line);
      line += " nie jest liczba";
      // Where only a point is read, a comma is most likely a decimal comma.
      if (mark == DecimalMark::point && answer.text.held().find(',') != std::string_view::npos) {
        line += " (uzyj kropki dziesietnej)";
      }
      break;
    case AnswerError::none:
      break;
  }
}

}  // namespace

const std::array<QuestionTexts, kQuestionCount> kQuestionTexts{{
    {"podaj moc przetwornicy:", "moc przetwornicy"},
    {"podaj przkroj rdzenia w cm kw:", "przekroj rdzenia"},
    {"podaj napiecie na uzw. wtornym:", "napiecie na uzw. wtornym"},
}};

const std::array<const char*, kResultCount> kResultLabels{
    "grubosc drutu na uzw. pierwotnym: ",
    "grubosc drutu na uzw. wtornym: ",
    "liczba zwojow na uzw. pierwotnym: ",
    "liczba zwojow na uzw. wtornym: ",
};

const char* const kUnwritableResults = "blad: nie udalo sie zapisac wynikow";

const char* const kPressEnter = "nacisnij enter, aby zakonczyc";

ErrorLine error_line(const QuestionTexts& question, const Answer& answer, DecimalMark mark) {
  ErrorLine line;
  line += "blad: ";
  line += question.name;
  line += ": ";
  append_what_went_wrong(answer, mark, line);
  return line;
}

}  // namespace winding
