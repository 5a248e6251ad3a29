// The texts of the page that never change, named as the calculator names
// them. Built as a WebAssembly module of its own, which the build runs
// (page_texts.cjs) to write them into the page: the page shows them from its
// first frame, and carries no code to fetch them.

#include "calculation.hpp"
#include "number_format.hpp"
#include "page_module.hpp"
#include "texts.hpp"

namespace {

winding::page::NamedTexts g_named;

}  // namespace

// Names the questions' keys in the order they are asked, one space between
// ("questions"), each question's prompt ("prompt-" and its key), each
// result's label and unit ("label-", "unit-"), each constant of the formulas
// (its key) and how many characters a field holds ("field-length"). Returns
// their size in bytes; winding_named_texts says where they are.
WINDING_EXPORT(winding_page_texts) int winding_page_texts() {
  g_named.clear();
  g_named.name("questions", "");
  for (const winding::Question& question : winding::kQuestions) {
    g_named += &question == winding::kQuestions.data() ? "" : " ";
    g_named += question.key;
  }
  g_named.end();
  for (const winding::Question& question : winding::kQuestions) {
    g_named.add("prompt-", question.key, question.prompt);
  }
  for (const winding::ResultLine& line : winding::kResultLines) {
    g_named.add("label-", line.key, line.label);
    g_named.add("unit-", line.key, line.unit);
  }
  for (const winding::FormulaConstant& constant : winding::kFormulaConstants) {
    g_named.add("", constant.key, winding::format_number(constant.value).view());
  }
  const auto field_length = static_cast<double>(winding::page::kFieldLength);
  g_named.add("field-", "length", winding::format_number(field_length).view());
  return g_named.size();
}

WINDING_EXPORT(winding_named_texts) const char* winding_named_texts() { return g_named.data(); }
