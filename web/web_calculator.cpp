// What the web page runs: plain C functions over byte buffers that this code
// owns. The page writes the fields' UTF-8 bytes into one buffer, as much of
// each as its part of the buffer holds; what comes back is written into
// another as named texts (page_calculation.hpp), and the page fills the
// elements named after each.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "named_texts.hpp"
#include "page_answer.hpp"
#include "page_calculation.hpp"
#include "page_module.hpp"
#include "quantities.hpp"

namespace {

using winding::page::kFieldBytes;

std::array<char, winding::kQuestionCount * kFieldBytes> g_fields{};

winding::page::NamedTexts g_named;

}  // namespace

// Where the page writes the fields, one after another in the order of the
// questions, each in a part of its own of winding_field_bytes bytes.
WINDING_EXPORT(winding_fields) char* winding_fields() { return g_fields.data(); }
WINDING_EXPORT(winding_field_bytes) int winding_field_bytes() { return kFieldBytes; }
// How many characters of an answer a link keeps: as many as a field passes.
WINDING_EXPORT(winding_field_length) int winding_field_length() {
  return winding::page::kFieldLength;
}

// Where the named texts of the last calculation are.
WINDING_EXPORT(winding_named_texts) const char* winding_named_texts() { return g_named.data(); }

// Reads the three fields, the given number of bytes of each and whether
// that is all of it, and names what the page shows of them. Returns their
// size in bytes, -1 if any was cut.
WINDING_EXPORT(winding_calculate)
int winding_calculate(int power_bytes, bool power_whole, int core_area_bytes, bool core_area_whole,
                      int secondary_voltage_bytes, bool secondary_voltage_whole) {
  const std::array<int, winding::kQuestionCount> sizes{power_bytes, core_area_bytes,
                                                       secondary_voltage_bytes};
  const std::array<bool, winding::kQuestionCount> whole{power_whole, core_area_whole,
                                                        secondary_voltage_whole};
  std::array<winding::page::FieldText, winding::kQuestionCount> fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t size = std::min(static_cast<std::size_t>(std::max(sizes[i], 0)), kFieldBytes);
    fields[i] = {{g_fields.data() + i * kFieldBytes, size}, whole[i]};
  }
  return winding::page::calculate_page(fields, g_named) ? g_named.size() : -1;
}
