#pragma once

#include <array>
#include <string_view>

#include "named_texts.hpp"
#include "quantities.hpp"

namespace winding::page {

// The names of what to wind, as the page's elements are named after them:
// for each winding, its name ("primary-" or "secondary-") followed by that of
// its whole turns, its nominal wire, or, given alone, what a note must say
// (a wire past the series, a count below one turn); and the voltage that the
// whole turns give the secondary.
inline constexpr std::array<const char*, 2> kWindingNames{"primary-", "secondary-"};
enum class WindingText { whole_turns, wire, wire_thinner, wire_thicker, below_one_turn };
inline constexpr std::array<const char*, 5> kWindingTexts{"whole-turns", "wire", "wire-thinner",
                                                          "wire-thicker", "below-one-turn"};
inline constexpr const char* kWoundSecondaryVoltage = "wound-secondary-voltage";

// What the page shows for the answers in its fields: their UTF-8 text, in
// the order of kQuestions, of which the page passes the first kFieldBytes
// bytes. Names the line of each answer it refuses ("error-" and its key),
// and, when it takes all three, each answer as taken and each result and step
// of the working (by their keys), each number with a decimal comma and its
// power of ten as a Polish reader writes it, and what to wind. False if a
// line was cut to fit, a fault of the page: its longest lines must fit.
bool calculate_page(const std::array<std::string_view, kQuestionCount>& fields, NamedTexts& named);

}  // namespace winding::page
