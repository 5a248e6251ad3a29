// What the web page names for the answers in its fields, as its calculator
// does, built natively: the browser tests ask it what the page must show of
// answers they type, so that they check the page's script and markup without
// restating its rules. The fields come on standard input, each ended by a
// NUL (those of the converter may be left out); the named texts go to standard output as the page's
// script reads them (each name and each text ended by a NUL). Exit status 1 if a line was cut.

#include <array>
#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>

#include "answer_scanner.hpp"
#include "named_texts.hpp"
#include "page_answer.hpp"
#include "page_calculation.hpp"
#include "page_fields.hpp"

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
  if (!winding::page::calculate_page(fields, named) || named.size() < 0) {
    return 1;
  }
  std::cout.write(named.data(), named.size());
  return std::cout.flush() ? 0 : 1;
}
