// What the web page names for the answers in its fields, as its calculator
// does, built natively: the browser tests ask it what the page must show of
// answers they type, so that they check the page's script and markup without
// restating its rules. The fields come on standard input, each ended by a
// NUL; the named texts go to standard output as the page's script reads them
// (each name and each text ended by a NUL). Exit status 1 if a line was cut.

#include <array>
#include <iostream>
#include <string>
#include <string_view>

#include "named_texts.hpp"
#include "page_calculation.hpp"
#include "quantities.hpp"

int main() {
  std::array<std::string, winding::kQuestionCount> typed;
  for (std::string& field : typed) {
    std::getline(std::cin, field, '\0');
  }
  const std::array<std::string_view, winding::kQuestionCount> fields{typed[0], typed[1], typed[2]};
  winding::page::NamedTexts named;
  if (!winding::page::calculate_page(fields, named) || named.size() < 0) {
    return 1;
  }
  std::cout.write(named.data(), named.size());
  return std::cout.flush() ? 0 : 1;
}
