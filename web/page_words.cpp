#include "page_words.hpp"

#include <array>
#include <cstddef>
#include <string_view>

#include "number_format.hpp"
#include "page_answer.hpp"
#include "quantities.hpp"

namespace winding::page {
namespace {

// What an error line quotes of an answer, in characters; more is cut short.
constexpr std::size_t kQuotedCharacters = 40;

// Characters that a person cannot see, or that look like none: control
// characters, a soft hyphen, spaces of no width, marks of direction, and the
// mark of byte order.
bool is_unseen(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0xAD ||
         (code >= 0x200B && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) ||
         (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF;
}

// What was typed, in Polish quotes, letters as letters: only characters that
// cannot be seen are written as their code, "[U+200B]".
void append_quoted(std::string_view typed, ErrorLine& line) {
  line += "„";
  std::size_t quoted = 0;
  for (; !typed.empty() && quoted < kQuotedCharacters; ++quoted) {
    const Utf8Character character = first_character(typed);
    if (is_unseen(character.code)) {
      constexpr std::string_view kHexDigits = "0123456789ABCDEF";
      std::array<char, 4> hex{};
      for (std::size_t i = 0; i < hex.size(); ++i) {
        hex[i] = kHexDigits[(character.code >> (12 - 4 * i)) & 0xFU];
      }
      line += "[U+";
      line += {hex.data(), hex.size()};
      line += "]";
    } else {
      line += typed.substr(0, character.size);
    }
    typed.remove_prefix(character.size);
  }
  line += typed.empty() ? "”" : "…”";
}

}  // namespace

const std::array<const char*, kQuestionCount> kAnswerNames{"moc przetwornicy", "przekrój rdzenia",
                                                           "napięcie uzwojenia wtórnego"};

Label capitalised(std::string_view name) {
  Label label;
  if (!name.empty()) {
    const char first = name.front();
    const char capital =
        first >= 'a' && first <= 'z' ? static_cast<char>(first - 'a' + 'A') : first;
    label += {&capital, 1};
    name.remove_prefix(1);
    label += name;
  }
  return label;
}

ErrorLine error_line(std::size_t position, const PageAnswer& answer) {
  // Each problem's line, in the order of Problem: in place of %N the
  // answer's name with a capital, of %n without, of %q what was typed,
  // quoted, and of %L the longest answer in characters.
  constexpr std::array<std::string_view, 8> kLines{
      "",
      "Podaj %n.",
      "%N: %q ma ponad %L znaków.",
      "%N: %q nie jest liczbą.",
      "%N: %q nie jest liczbą. Wpisz samą liczbę, bez jednostki i spacji.",
      "%N: %q to liczba poza zakresem obliczeń.",
      "%N: wartość musi być większa od zera.",
      "%N: z tą wartością wynik wychodzi poza zakres obliczeń.",
  };
  const std::string_view name = kAnswerNames[position];
  ErrorLine line;
  static_assert(kLines.size() == static_cast<std::size_t>(Problem::result_out_of_range) + 1);
  std::string_view rest = kLines[static_cast<std::size_t>(answer.problem)];
  for (std::size_t place = rest.find('%'); !rest.empty(); place = rest.find('%')) {
    line += rest.substr(0, place);
    if (place == std::string_view::npos) {
      break;
    }
    switch (rest[place + 1]) {
      case 'N':
        line += capitalised(name).view();
        break;
      case 'n':
        line += name;
        break;
      case 'q':
        append_quoted(answer.typed, line);
        break;
      default:  // L
        line += format_count(kMaxAnswerCharacters).view();
        break;
    }
    rest.remove_prefix(place + 2);
  }
  return line;
}

}  // namespace winding::page
