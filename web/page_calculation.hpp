#pragma once

#include <array>
#include <string_view>

#include "named_texts.hpp"
#include "quantities.hpp"

namespace winding::page {

// What the page shows for the answers in its fields: their UTF-8 text, in
// the order of kQuestions, of which the page passes the first kFieldBytes
// bytes. Names the line of each answer it refuses ("error-" and its key),
// and, when it takes all three, each answer as taken and each result and step
// of the working (by their keys), each number with a decimal comma. False if
// a line was cut to fit, a fault of the page: its longest lines must fit.
bool calculate_page(const std::array<std::string_view, kQuestionCount>& fields, NamedTexts& named);

}  // namespace winding::page
