// The texts of the page that never change, named as the calculator names
// them. Built as a WebAssembly module of its own, which the build runs
// (page_texts.cjs) to write them into the page: the page shows them from its
// first frame, and carries no code to fetch them. The page's tests read them
// too, rather than knowing them twice.

#include <string_view>

#include "calculation.hpp"
#include "named_texts.hpp"
#include "number_format.hpp"
#include "page_answer.hpp"
#include "page_calculation.hpp"
#include "page_module.hpp"
#include "page_words.hpp"
#include "quantities.hpp"
#include "winding_plan.hpp"

namespace {

winding::page::NamedTexts g_named;

// Names a list of keys, one space between them.
template <typename Keyed>
void add_keys(std::string_view name, const Keyed& keyed) {
  g_named.name(name, "");
  for (const auto& each : keyed) {
    g_named += &each == keyed.data() ? "" : " ";
    g_named += each.key;
  }
  g_named.end();
}

}  // namespace

// Names the keys of the questions, in the order they are asked ("questions"),
// of the results ("results"), of the working's steps ("steps") and of what
// to wind ("plan"); each question's label, unit, name in a link and example
// of an answer written as it should be ("label-", "unit-", "link-",
// "example-" and its key), each question's and result's unit as a screen
// reader should say it ("spoken-unit-" and its key), each result's and
// step's unit, each constant of
// the formulas (its key) and its unit, the unit of a count of turns
// ("unit-turns"), the ends of the series of nominal wires ("thinnest-wire",
// "thickest-wire"), how many characters a field takes and lets be typed
// ("longest-answer", "field-length"). Returns their size in bytes, -1 if
// they did not fit; winding_named_texts says where they are.
WINDING_EXPORT(winding_page_texts) int winding_page_texts() {
  g_named.clear();
  add_keys("questions", winding::kQuestions);
  add_keys("results", winding::kResultLines);
  add_keys("steps", winding::kWorkingSteps);
  g_named.name("plan", "");
  for (const char* const pair_name : winding::page::kPairNames) {
    for (const char* const text : winding::page::kPairTexts) {
      g_named += pair_name;
      g_named += text;
      g_named += " ";
    }
  }
  for (const char* const winding_name : winding::page::kWindingNames) {
    for (const char* const text : winding::page::kWindingTexts) {
      g_named += winding_name;
      g_named += text;
      g_named += " ";
    }
  }
  g_named += winding::page::kCloserBeyondDouble;
  g_named.end();
  for (std::size_t i = 0; i < winding::kQuestions.size(); ++i) {
    const winding::Question& question = winding::kQuestions[i];
    const winding::page::Label label = winding::page::capitalised(winding::page::kAnswerNames[i]);
    if (label.cut()) {
      return -1;
    }
    g_named.add("label-", question.key, label.view());
    g_named.add("unit-", question.key, question.unit);
    g_named.add("link-", question.key, question.link_name);
    g_named.add("example-", question.key, winding::page::kAnswerExamples[i]);
    g_named.add("spoken-unit-", question.key, winding::page::spoken_unit(question.unit));
  }
  for (const winding::ResultLine& line : winding::kResultLines) {
    g_named.add("unit-", line.key, line.unit);
    g_named.add("spoken-unit-", line.key, winding::page::spoken_unit(line.unit));
  }
  for (const winding::WorkingStep& step : winding::kWorkingSteps) {
    g_named.add("unit-", step.key, step.unit);
  }
  for (const winding::FormulaConstant& constant : winding::kFormulaConstants) {
    g_named.add("", constant.key,
                winding::format_number(constant.value, winding::page::kPolish).view());
    g_named.add("unit-", constant.key, constant.unit);
  }
  g_named.add("unit-", "turns", winding::page::kTurnsUnit);
  g_named.add("thinnest-", "wire", winding::page::wire_text(winding::kNominalWires.front()).view());
  g_named.add("thickest-", "wire", winding::page::wire_text(winding::kNominalWires.back()).view());
  g_named.add("longest-", "answer",
              winding::format_count(winding::page::kMaxAnswerCharacters).view());
  g_named.add("field-", "length", winding::format_count(winding::page::kFieldLength).view());
  return g_named.size();
}

WINDING_EXPORT(winding_named_texts) const char* winding_named_texts() { return g_named.data(); }
