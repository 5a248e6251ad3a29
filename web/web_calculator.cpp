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
#include "page_fields.hpp"
#include "page_module.hpp"

namespace {

using winding::page::kFieldBytes;
using winding::page::kPageFieldCount;

std::array<char, kPageFieldCount * kFieldBytes> g_fields{};

// For each field, how many bytes of it the page wrote, and whether that is
// all of it (1) or not (0).
std::array<int, 2 * kPageFieldCount> g_field_sizes{};

winding::page::NamedTexts g_named;

}  // namespace

// Where the page writes the fields, one after another in the order of the
// questions and then of the converter's fields, each in a part of its own of
// winding_field_bytes bytes; how many fields there are; and where it writes
// their sizes.
WINDING_EXPORT(winding_fields) char* winding_fields() { return g_fields.data(); }
WINDING_EXPORT(winding_field_bytes) int winding_field_bytes() { return kFieldBytes; }
WINDING_EXPORT(winding_field_count) int winding_field_count() { return kPageFieldCount; }
WINDING_EXPORT(winding_field_sizes) int* winding_field_sizes() { return g_field_sizes.data(); }
// How many characters of an answer a link keeps: as many as a field passes.
WINDING_EXPORT(winding_field_length) int winding_field_length() {
  return winding::page::kFieldLength;
}

// Where the named texts of the last calculation are.
WINDING_EXPORT(winding_named_texts) const char* winding_named_texts() { return g_named.data(); }

// Reads the fields, as many bytes of each as their sizes say, and names what
// the page shows of them. Returns their size in bytes, -1 if any was cut.
WINDING_EXPORT(winding_calculate) int winding_calculate() {
  std::array<winding::page::FieldText, kPageFieldCount> fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t size =
        std::min(static_cast<std::size_t>(std::max(g_field_sizes[2 * i], 0)), kFieldBytes);
    fields[i] = {{g_fields.data() + i * kFieldBytes, size}, g_field_sizes[2 * i + 1] != 0};
  }
  return winding::page::calculate_page(fields, g_named) ? g_named.size() : -1;
}
