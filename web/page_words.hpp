#pragma once

// The page's own words, in Polish as its readers write it: diacritics, the
// decimal comma, whole sentences. The console keeps its plain ASCII dialogue.

#include <array>
#include <cstddef>
#include <string_view>

#include "fixed_text.hpp"
#include "number_format.hpp"
#include "page_answer.hpp"
#include "quantities.hpp"

namespace winding::page {

// Each answer as a sentence names it, in the order of kQuestions; with a
// capital, it is its field's label.
extern const std::array<const char*, kQuestionCount> kAnswerNames;

using Label = FixedText<64>;
Label capitalised(std::string_view name);

// The page writes its numbers as the program does, with a decimal comma.
inline constexpr DecimalPoint kDecimalComma = DecimalPoint::comma;

// The line that says what is wrong with the answer to the question at
// `position` in kQuestions, and how to put it right.
using ErrorLine = FixedText<512>;
ErrorLine error_line(std::size_t position, const PageAnswer& answer);

}  // namespace winding::page
