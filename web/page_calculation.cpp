#include "page_calculation.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calculation.hpp"
#include "formulas.hpp"
#include "named_texts.hpp"
#include "number_format.hpp"
#include "page_answer.hpp"
#include "page_words.hpp"
#include "quantities.hpp"
#include "winding_plan.hpp"

namespace winding::page {
namespace {

// A voltage to wind for needs no more than three significant digits, and
// the notes read better with them: "26,7 V".
constexpr int kVoltageDigits = 3;

// A pair of whole turns, each of its numbers named after the pair.
void add_pair(const char* pair_name, const TurnsPair& pair, NamedTexts& named) {
  const auto add = [&named, pair_name](PairText text, std::string_view value) {
    named.add(pair_name, kPairTexts[static_cast<std::size_t>(text)], value);
  };
  add(PairText::primary_turns, format_number(pair.primary_turns, kPolish).view());
  add(PairText::scaled_secondary_turns, format_number(pair.scaled_secondary_turns, kPolish).view());
  add(PairText::secondary_turns, format_number(pair.secondary_turns, kPolish).view());
  add(PairText::secondary_voltage,
      format_number(pair.secondary_voltage, kPolish, kVoltageDigits).view());
  if (pair.percent_over > 0) {
    add(PairText::percent_over, format_number(pair.percent_over, kPolish).view());
  } else {
    add(pair.comparison == Comparison::over ? PairText::below_one_percent : PairText::as_asked, "");
  }
  add(PairText::volts_per_turn, format_number(pair.volts_per_turn, kPolish, kVoltageDigits).view());
}

// What to wind: the advised turns, a closer pair where there is one, and for
// each winding its wire, and by their names alone what a note must say.
void add_plan(const WindingPlan& plan, NamedTexts& named) {
  add_pair(kPairNames[0], plan.advised, named);
  if (plan.closer) {
    add_pair(kPairNames[1], *plan.closer, named);
    if (plan.closer->primary_turns > 2 * plan.advised.primary_turns) {
      named.add("", kCloserBeyondDouble, "");
    }
  }
  for (std::size_t i = 0; i < plan.windings.size(); ++i) {
    const WoundWinding& winding = plan.windings[i];
    const auto add = [&named, i](WindingText text, std::string_view value) {
      named.add(kWindingNames[i], kWindingTexts[static_cast<std::size_t>(text)], value);
    };
    // The fits past the series follow the nominal one in WireFit, as their
    // names follow the wire's in WindingText.
    const auto fit = static_cast<std::size_t>(winding.wire.fit);
    add(static_cast<WindingText>(static_cast<std::size_t>(WindingText::wire) + fit),
        winding.wire.fit == WireFit::nominal ? wire_text(winding.wire.micrometres).view() : "");
    if (winding.below_one_turn) {
      add(WindingText::below_one_turn, "");
    }
  }
}

}  // namespace

bool calculate_page(const std::array<FieldText, kQuestionCount>& fields, NamedTexts& named) {
  std::array<PageAnswer, kQuestionCount> read;
  Answers answers;
  bool taken = true;
  for (std::size_t i = 0; i < read.size(); ++i) {
    const std::string_view text = fields[i].text;
    read[i] =
        read_page_field(text.substr(0, kFieldBytes), fields[i].whole && text.size() <= kFieldBytes);
    answers.*kQuestions[i].answer = read[i].value;
    taken = taken && read[i].problem == Problem::none;
  }
  if (taken) {
    const std::array<bool, kQuestionCount> blamed = answers_out_of_range(answers);
    for (std::size_t i = 0; i < read.size(); ++i) {
      if (blamed[i]) {
        read[i].problem = Problem::result_out_of_range;
        taken = false;
      }
    }
  }

  named.clear();
  std::array<ErrorLine, kQuestionCount> lines;
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (read[i].problem != Problem::none) {
      lines[i] = error_line(i, read[i]);
    }
    named.add("error-", kQuestions[i].key, lines[i].view());
  }
  const Announcement said = announcement(lines);
  named.add("", "status", said.view());
  if (std::any_of(lines.begin(), lines.end(), [](const ErrorLine& line) { return line.cut(); }) ||
      said.cut()) {
    return false;
  }
  if (!taken) {
    return true;
  }
  const Results results = calculate(answers);
  const ShownCalculation shown = shown_calculation(answers, results, kPolish);
  for (std::size_t i = 0; i < kQuestions.size(); ++i) {
    named.add("", kQuestions[i].key, shown.answers[i].view());
  }
  for (std::size_t i = 0; i < kResultLines.size(); ++i) {
    named.add("", kResultLines[i].key, shown.results[i].view());
  }
  for (std::size_t i = 0; i < kWorkingSteps.size(); ++i) {
    named.add("", kWorkingSteps[i].key, shown.working[i].view());
  }
  add_plan(plan_windings(answers, results), named);
  return true;
}

}  // namespace winding::page
