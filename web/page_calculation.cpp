#include "page_calculation.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calculation.hpp"
#include "converter.hpp"
#include "formulas.hpp"
#include "named_texts.hpp"
#include "number_format.hpp"
#include "page_answer.hpp"
#include "page_fields.hpp"
#include "page_words.hpp"
#include "quantities.hpp"
#include "winding_plan.hpp"

namespace winding::page {
namespace {

// A voltage, written with the digits of its whole part, three at least:
// "26,7", "1234".
NumberText voltage_text(double volts) {
  return format_number(volts, kPolish, voltage_digits(volts));
}

// What is named of the plan by a name of its own.
void add_plan_text(PlanText text, std::string_view value, NamedTexts& named) {
  named.add("", kPlanTexts[static_cast<std::size_t>(text)], value);
}

// A pair of whole turns, each of its numbers named after the pair; with
// `drops`, its output after the rectifier too.
void add_pair(const char* pair_name, const TurnsPair& pair, bool rectified, bool frequency_given,
              NamedTexts& named) {
  const auto add = [&named, pair_name](PairText text, std::string_view value) {
    named.add(pair_name, kPairTexts[static_cast<std::size_t>(text)], value);
  };
  add(PairText::primary_turns, format_number(pair.primary_turns, kPolish).view());
  add(PairText::scaled_secondary_turns, format_number(pair.scaled_secondary_turns, kPolish).view());
  add(PairText::secondary_turns, format_number(pair.secondary_turns, kPolish).view());
  add(PairText::secondary_voltage, voltage_text(pair.secondary_voltage).view());
  if (rectified) {
    add(PairText::output_voltage, voltage_text(pair.output_voltage).view());
  }
  if (pair.comparison == Comparison::as_asked) {
    add(PairText::as_asked, "");
  } else {
    add(PairText::difference, difference(pair.comparison, pair.percent_over).view());
  }
  add(PairText::volts_per_turn, voltage_text(pair.volts_per_turn).view());
  if (frequency_given) {
    add(PairText::peak_flux, format_number(pair.peak_flux, kPolish, kFluxDigits).view());
    add(PairText::high_mains_flux,
        format_number(pair.high_mains_flux, kPolish, kFluxDigits).view());
    if (pair.flux_over_limit) {
      add(PairText::flux_over_limit, "");
    }
  }
}

// Each winding's wire, and by their names alone what a note must say; its
// strands where it has any.
void add_windings(const WindingPlan& plan, NamedTexts& named) {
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
    const bool stranded = winding.strands && winding.strands->wire.fit == WireFit::nominal;
    if (stranded) {
      add(WindingText::strands, format_number(winding.strands->count, kPolish).view());
      add(WindingText::strand_wire, wire_text(winding.strands->wire.micrometres).view());
    } else {
      add(WindingText::solid, "");
    }
    if (winding.strands && !stranded) {
      add(WindingText::strands_thinner, "");
    }
  }
}

// A rating of the series, or that the series has none so high.
void add_rating(double rating, PlanText text, PlanText beyond, NamedTexts& named) {
  if (rating > 0) {
    add_plan_text(text, format_number(rating, kPolish).view(), named);
  } else {
    add_plan_text(beyond, "", named);
  }
}

// What to wind: the converter as built, the advised turns and a closer pair
// where there is one, each winding's wire and strands, and for a rectified
// output its ratings.
void add_plan(const Answers& answers, const Converter& converter, std::string_view frequency,
              const WindingPlan& plan, NamedTexts& named) {
  const bool centre_tapped = converter.secondary == Secondary::centre_tapped;
  const bool rectified = converter.rectifier != Rectifier::none;
  const bool frequency_given = !frequency.empty();
  const NumberText drops = format_number(plan.drops, kPolish);
  const ConverterLine line = converter_line(
      converter, format_number(answers.secondary_voltage, kPolish).view(), drops.view(), frequency);
  if (!line.view().empty()) {
    add_plan_text(PlanText::converter, line.view(), named);
  }
  if (centre_tapped) {
    add_plan_text(PlanText::centre_tapped, "", named);
  }
  add_plan_text(PlanText::secondary_power,
                format_number(secondary_answers(answers, converter).power, kPolish).view(), named);
  if (rectified) {
    add_plan_text(PlanText::rectified, "", named);
    add_plan_text(PlanText::drops, drops.view(), named);
  }
  if (frequency_given) {
    add_plan_text(PlanText::frequency_given, "", named);
    const double depth = skin_depth(converter.frequency);
    add_plan_text(PlanText::skin_depth, format_number(depth, kPolish, kSkinDepthDigits).view(),
                  named);
    add_plan_text(PlanText::twice_skin_depth,
                  format_number(2 * depth, kPolish, kSkinDepthDigits).view(), named);
  }
  add_pair(kPairNames[0], plan.advised, rectified, frequency_given, named);
  if (plan.closer) {
    add_pair(kPairNames[1], *plan.closer, rectified, frequency_given, named);
    if (plan.closer->primary_turns > 2 * plan.advised.primary_turns) {
      add_plan_text(PlanText::closer_beyond_double, "", named);
    }
  }
  add_windings(plan, named);
  if (plan.ratings) {
    add_plan_text(PlanText::peak_voltage, voltage_text(plan.ratings->peak).view(), named);
    if (centre_tapped) {
      add_plan_text(PlanText::diode_voltage, voltage_text(plan.ratings->diode).view(), named);
    }
    add_rating(plan.ratings->capacitor_rating, PlanText::capacitor_rating,
               PlanText::capacitor_rating_beyond, named);
    add_rating(plan.ratings->diode_rating, PlanText::diode_rating, PlanText::diode_rating_beyond,
               named);
  }
}

// How the converter is built, from its fields: a switch on, or a rectifier
// by its value; anything else is the default. The frequency is read apart.
Converter converter_of(const std::array<FieldText, kPageFieldCount>& fields) {
  Converter converter;
  if (fields[kCentreTapField].text == kSwitchedOn) {
    converter.secondary = Secondary::centre_tapped;
  }
  const auto* const rectifier =
      std::find(kRectifierValues.begin(), kRectifierValues.end(), fields[kRectifierField].text);
  if (rectifier != kRectifierValues.end()) {
    converter.rectifier = static_cast<Rectifier>(rectifier - kRectifierValues.begin());
  }
  return converter;
}

// The numbered fields: the questions, then the frequency.
constexpr std::array<std::size_t, kQuestionCount + 1> kNumberFields{0, 1, 2, kFrequencyField};

}  // namespace

bool calculate_page(const std::array<FieldText, kPageFieldCount>& fields, NamedTexts& named) {
  std::array<PageAnswer, kPageFieldCount> read;
  Answers answers;
  bool taken = true;
  for (const std::size_t i : kNumberFields) {
    const std::string_view text = fields[i].text;
    read[i] =
        read_page_field(text.substr(0, kFieldBytes), fields[i].whole && text.size() <= kFieldBytes);
    if (i < kQuestionCount) {
      answers.*kQuestions[i].answer = read[i].value;
    }
  }
  // The frequency may be left empty: it is then not given.
  const bool frequency_given = read[kFrequencyField].problem != Problem::empty;
  if (!frequency_given) {
    read[kFrequencyField].problem = Problem::none;
  }
  for (const PageAnswer& each : read) {
    taken = taken && each.problem == Problem::none;
  }
  Converter converter = converter_of(fields);
  if (frequency_given) {
    converter.frequency = static_cast<double>(read[kFrequencyField].value) * kHertzPerKilohertz;
  }
  Results results;
  WindingPlan plan;
  if (taken) {
    const std::array<bool, kQuestionCount> blamed = answers_out_of_range(answers);
    for (std::size_t i = 0; i < kQuestionCount; ++i) {
      if (blamed[i]) {
        read[i].problem = Problem::result_out_of_range;
        taken = false;
      }
    }
  }
  if (taken) {
    results = winding_results(answers, converter);
    // Every frequency a field takes gives the core a flux that is a number:
    // at most 160 V / (4 · 1,4·10⁻⁴² Hz · 53 · 10⁻⁴ m²), about 5·10⁴⁵ T.
    plan = plan_windings(answers, results, converter);
  }

  named.clear();
  std::array<ErrorLine, kPageFieldCount> lines;
  std::array<HintLine, kPageFieldCount> hints;
  for (const std::size_t i : kNumberFields) {
    if (read[i].problem != Problem::none) {
      lines[i] = error_line(i, read[i]);
    }
    named.add("error-",
              i < kQuestionCount ? kQuestions[i].key : kConverterFields[i - kQuestionCount].key,
              lines[i].view());
  }
  if (taken) {
    if (may_be_square_millimetres(answers.core_area)) {
      hints[1] = square_millimetres_hint(answers.core_area);
    }
    for (const std::size_t i : {std::size_t{0}, std::size_t{2}}) {
      if (may_be_grouped_thousands(read[i].typed)) {
        hints[i] = thousands_hint(i, read[i].typed, read[i].value);
      }
    }
    for (std::size_t i = 0; i < kQuestionCount; ++i) {
      if (!hints[i].view().empty()) {
        named.add("hint-", kQuestions[i].key, hints[i].view());
      }
    }
  }
  const Announcement said = announcement(lines, hints);
  named.add("", "status", said.view());
  if (std::any_of(lines.begin(), lines.end(), [](const ErrorLine& line) { return line.cut(); }) ||
      std::any_of(hints.begin(), hints.end(), [](const HintLine& hint) { return hint.cut(); }) ||
      said.cut()) {
    return false;
  }
  if (!taken) {
    return true;
  }
  const ShownCalculation shown = shown_calculation(answers, results, kPolish);
  for (std::size_t i = 0; i < kQuestions.size(); ++i) {
    named.add("", kQuestions[i].key, shown.answers[i].view());
  }
  const NumberText frequency = format_number(read[kFrequencyField].value, kPolish);
  if (frequency_given) {
    named.add("", kConverterFields[kFrequencyField - kQuestionCount].key, frequency.view());
  }
  for (std::size_t i = 0; i < kResultLines.size(); ++i) {
    named.add("", kResultLines[i].key, shown.results[i].view());
  }
  for (std::size_t i = 0; i < kWorkingSteps.size(); ++i) {
    named.add("", kWorkingSteps[i].key, shown.working[i].view());
  }
  add_plan(answers, converter, frequency_given ? frequency.view() : std::string_view(), plan,
           named);
  return true;
}

}  // namespace winding::page
