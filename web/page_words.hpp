#pragma once

// The page's own words, in Polish as its readers write it: diacritics, the
// decimal comma, whole sentences. The console keeps its plain ASCII dialogue.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fixed_text.hpp"
#include "number_format.hpp"
#include "page_answer.hpp"
#include "quantities.hpp"

namespace winding::page {

// Each answer as a sentence names it, in the order of kQuestions; with a
// capital, it is its field's label.
extern const std::array<const char*, kQuestionCount> kAnswerNames;

// Each answer as it should be written, in the order of kQuestions: the
// example a line gives of a number written in digits.
extern const std::array<const char*, kQuestionCount> kAnswerExamples;

using Label = FixedText<64>;
Label capitalised(std::string_view name);

// The page writes its numbers with the program's digits, as a Polish reader
// writes them: a decimal comma, and powers of ten as "·10⁻²¹".
inline constexpr Notation kPolish = Notation::polish;

// What a count of turns is written after: "5,3 zw.".
inline constexpr const char* kTurnsUnit = "zw.";

// A nominal wire's diameter in millimetres, as its standard writes it, with
// three decimals: "0,600".
using WireText = FixedText<8>;
WireText wire_text(std::uint16_t micrometres);

// The line that says what is wrong with the answer to the question at
// `position` in kQuestions, and how to put it right.
using ErrorLine = FixedText<512>;
ErrorLine error_line(std::size_t position, const PageAnswer& answer);

// What the page announces of a press of its button, from the line of each
// answer, in the order of kQuestions, empty for one taken: that it computed,
// or that it did not, with the first line, and which other fields have one.
using Announcement = FixedText<768>;
Announcement announcement(const std::array<ErrorLine, kQuestionCount>& lines);

// A unit as a Polish voice says it after the name of what it measures ("w
// watach"), for a screen reader, which would read its symbol as a word ("W"
// as "w"); empty for a unit that has none.
const char* spoken_unit(std::string_view unit);

}  // namespace winding::page
