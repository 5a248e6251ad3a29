// What the web page names for the answers in its fields, as its calculator
// does, built natively: the browser tests ask it what the page must show of
// answers they type, so that they check the page's script and markup without
// restating its rules. The fields come on standard input, each ended by a
// NUL (those of the converter may be left out); the named texts go to
// standard output as the page's script reads them (each name and each text
// ended by a NUL), and with them, for each of the three answers the page
// takes, the number it read as the console program reads a number ("read-"
// and its key): the tests give that to the console. Exit status 1 if a line
// was cut, or if that text is not the number the page read.

#include <array>
#include <cstddef>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "answer_scanner.hpp"
#include "decimal_number.hpp"
#include "named_texts.hpp"
#include "page_answer.hpp"
#include "page_calculation.hpp"
#include "page_fields.hpp"
#include "quantities.hpp"

namespace {

// A field as the page passes it: without the blanks around it, as many whole
// characters as its part of the buffer holds, and whether that is all.
winding::page::FieldText as_passed(std::string_view typed) {
  std::string_view text = winding::trimmed(typed);
  std::size_t size = 0;
  while (size < text.size()) {
    const std::size_t next = winding::page::first_character(text.substr(size)).size;
    if (size + next > winding::page::kFieldBytes) {
      break;
    }
    size += next;
  }
  return {text.substr(0, size), size == text.size()};
}

// An answer the page reads a number from, as the console reads that number:
// without the spaces between its groups of digits, and with a point for its
// decimal comma ("1 000,5" as "1000.5"); nothing where that is not the number
// the page read.
std::optional<std::string> as_console_reads(const winding::page::PageAnswer& answer) {
  std::string text;
  for (std::string_view rest = answer.typed; !rest.empty();) {
    const winding::page::Utf8Character character = winding::page::first_character(rest);
    if (!winding::page::is_digit_group_space(character.code)) {
      text += character.code == U',' ? std::string_view(".") : rest.substr(0, character.size);
    }
    rest.remove_prefix(character.size);
  }
  const std::optional<float> read = winding::read_decimal_number(text, winding::DecimalMark::point);
  if (!read || *read != answer.value) {
    return std::nullopt;
  }
  return text;
}

}  // namespace

int main() {
  // Fields not given are empty, as the converter's are by default.
  std::array<std::string, winding::page::kPageFieldCount> typed;
  std::array<winding::page::FieldText, winding::page::kPageFieldCount> fields;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    std::getline(std::cin, typed[i], '\0');
    fields[i] = as_passed(typed[i]);
  }
  winding::page::NamedTexts named;
  if (!winding::page::calculate_page(fields, named)) {
    return 1;
  }
  for (std::size_t i = 0; i < winding::kQuestionCount; ++i) {
    const winding::page::PageAnswer answer =
        winding::page::read_page_field(fields[i].text, fields[i].whole);
    if (answer.problem != winding::page::Problem::none) {
      continue;
    }
    const std::optional<std::string> read = as_console_reads(answer);
    if (!read) {
      std::cerr << "page_lines: \"" << answer.typed << "\", read by the console without its spaces "
                << "between groups of digits, is not " << answer.value
                << ", the number the page read\n";
      return 1;
    }
    named.add("read-", winding::kQuestions[i].key, *read);
  }
  if (named.size() < 0) {
    return 1;
  }
  std::cout.write(named.data(), named.size());
  return std::cout.flush() ? 0 : 1;
}
