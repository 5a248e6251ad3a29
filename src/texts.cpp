#include "texts.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "answer.hpp"
#include "formulas.hpp"

namespace winding {
namespace {

// An answer shown in an error message is cut to this many bytes.
constexpr std::size_t kShownAnswerLength = 40;

// The typed answer in quotes, with non-printable bytes escaped and a long
// answer cut short, so that the message stays one readable line.
std::string quoted(const std::string& text) {
  std::string shown = "\"";
  for (std::size_t i = 0; i < text.size() && i < kShownAnswerLength; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '"' || byte == '\\') {
      shown += '\\';
      shown += static_cast<char>(byte);
    } else if (byte >= 0x20 && byte < 0x7F) {
      shown += static_cast<char>(byte);
    } else {
      constexpr std::string_view kHexDigits = "0123456789ABCDEF";
      shown += "\\x";
      shown += kHexDigits[byte / 16];
      shown += kHexDigits[byte % 16];
    }
  }
  if (text.size() > kShownAnswerLength) {
    shown += "...";
  }
  return shown + "\"";
}

std::string what_went_wrong(const Answer& answer, DecimalMark mark) {
  switch (answer.error) {
    case AnswerError::input_ended:
      return "brak odpowiedzi, wejscie sie skonczylo";
    case AnswerError::only_blanks:
      return "brak odpowiedzi po " + std::to_string(kMaxBlankLength) + " pustych znakach";
    case AnswerError::too_long:
      return "odpowiedz " + quoted(answer.text) + " jest za dluga (ponad " +
             std::to_string(kMaxAnswerLength) + " znakow)";
    case AnswerError::out_of_range:
      return quoted(answer.text) + " jest poza zakresem liczb";
    case AnswerError::not_a_number:
      // Where only a point is read, a comma is most likely a decimal comma.
      if (mark == DecimalMark::point && answer.text.find(',') != std::string::npos) {
        return quoted(answer.text) + " nie jest liczba (uzyj kropki dziesietnej)";
      }
      return quoted(answer.text) + " nie jest liczba";
    case AnswerError::none:
      break;
  }
  return {};
}

}  // namespace

const std::array<Question, kQuestionCount> kQuestions{{
    {"power", "podaj moc przetwornicy:", "moc przetwornicy", &Answers::power},
    {"core-area", "podaj przkroj rdzenia w cm kw:", "przekroj rdzenia", &Answers::core_area},
    {"secondary-voltage", "podaj napiecie na uzw. wtornym:", "napiecie na uzw. wtornym",
     &Answers::secondary_voltage},
}};

const std::array<ResultLine, kResultCount> kResultLines{{
    {"primary-wire-thickness", "grubosc drutu na uzw. pierwotnym: ", "mm",
     &Results::primary_wire_thickness},
    {"secondary-wire-thickness", "grubosc drutu na uzw. wtornym: ", "mm",
     &Results::secondary_wire_thickness},
    {"primary-turns", "liczba zwojow na uzw. pierwotnym: ", "", &Results::primary_turns},
    {"secondary-turns", "liczba zwojow na uzw. wtornym: ", "", &Results::secondary_turns},
}};

const char* const kUnwritableResults = "blad: nie udalo sie zapisac wynikow";

const char* const kPressEnter = "nacisnij enter, aby zakonczyc";

std::string error_line(const Question& question, const Answer& answer, DecimalMark mark) {
  return std::string("blad: ") + question.name + ": " + what_went_wrong(answer, mark);
}

}  // namespace winding
