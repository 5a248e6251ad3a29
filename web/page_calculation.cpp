#include "page_calculation.hpp"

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

// What to wind: each winding's whole turns and wire, and, by their names
// alone, what a note must say of them; and the secondary voltage they give.
void add_plan(const WindingPlan& plan, NamedTexts& named) {
  for (std::size_t i = 0; i < plan.windings.size(); ++i) {
    const WoundWinding& winding = plan.windings[i];
    const auto add = [&named, i](WindingText text, std::string_view value) {
      named.add(kWindingNames[i], kWindingTexts[static_cast<std::size_t>(text)], value);
    };
    add(WindingText::whole_turns, format_number(winding.turns, kPolish).view());
    // The fits past the series follow the nominal one in WireFit, as their
    // names follow the wire's in WindingText.
    const auto fit = static_cast<std::size_t>(winding.wire.fit);
    add(static_cast<WindingText>(static_cast<std::size_t>(WindingText::wire) + fit),
        winding.wire.fit == WireFit::nominal ? wire_text(winding.wire.micrometres).view() : "");
    if (winding.below_one_turn) {
      add(WindingText::below_one_turn, "");
    }
  }
  named.add("", kWoundSecondaryVoltage, format_number(plan.secondary_voltage, kPolish).view());
}

}  // namespace

bool calculate_page(const std::array<std::string_view, kQuestionCount>& fields, NamedTexts& named) {
  std::array<PageAnswer, kQuestionCount> read;
  Answers answers;
  bool taken = true;
  for (std::size_t i = 0; i < read.size(); ++i) {
    read[i] = read_page_field(fields[i].substr(0, kFieldBytes));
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
  for (std::size_t i = 0; i < read.size(); ++i) {
    named.name("error-", kQuestions[i].key);
    if (read[i].problem != Problem::none) {
      const ErrorLine line = error_line(i, read[i]);
      if (line.cut()) {
        return false;
      }
      named += line.view();
    }
    named.end();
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
