#pragma once

#include <array>
#include <string_view>

#include "named_texts.hpp"
#include "quantities.hpp"

namespace winding::page {

// The names of what to wind, as the page's elements are named after them.
// For each winding, its name ("primary-" or "secondary-") followed by that
// of its nominal wire or, given alone, what a note must say (a wire past the
// series, an exact count below one turn).
inline constexpr std::array<const char*, 2> kWindingNames{"primary-", "secondary-"};
enum class WindingText { wire, wire_thinner, wire_thicker, below_one_turn };
inline constexpr std::array<const char*, 4> kWindingTexts{"wire", "wire-thinner", "wire-thicker",
                                                          "below-one-turn"};
// For each pair of whole turns, the advised one and, where it is far from the
// voltage asked, a closer one, its name followed by that of each of its
// numbers; how far its secondary's voltage is over the one asked is named
// where it is by a whole per cent, otherwise whether it is over at all
// ("below-one-percent") or not ("as-asked").
inline constexpr std::array<const char*, 2> kPairNames{"advised-", "closer-"};
enum class PairText {
  primary_turns,
  scaled_secondary_turns,
  secondary_turns,
  secondary_voltage,
  percent_over,
  below_one_percent,
  as_asked,
  volts_per_turn
};
inline constexpr std::array<const char*, 8> kPairTexts{
    "primary-turns", "scaled-secondary-turns", "secondary-turns", "secondary-voltage",
    "percent-over",  "below-one-percent",      "as-asked",        "volts-per-turn"};
// Named where the closer pair takes more than twice the advised primary turns.
inline constexpr const char* kCloserBeyondDouble = "closer-beyond-double";

// A field's UTF-8 text as the page passes it: as much as the field's part of
// its buffer holds, kFieldBytes, and whether that is all of the field.
struct FieldText {
  std::string_view text;
  bool whole = true;
};

// What the page shows for the answers in its fields, in the order of
// kQuestions. Names the line of each answer it refuses ("error-" and its
// key), what it announces of a press of its button ("status"), and, when it
// takes all three, each answer as taken and each result
// and step of the working (by their keys), each number with a decimal comma
// and its power of ten as a Polish reader writes it, and what to wind. False
// if a line was cut to fit, a fault of the page: its longest lines must fit.
bool calculate_page(const std::array<FieldText, kQuestionCount>& fields, NamedTexts& named);

}  // namespace winding::page
