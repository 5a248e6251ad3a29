// Feeds the same bytes to the web page's field reader and to the console's
// reader, and aborts on any difference in the answer: its value, the kind of
// error or the text shown. A field holds one answer, so on the console's side
// anything but blanks after the answer makes the whole field, trimmed, an
// answer that is not a number.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <string>
#include <string_view>

#include "answer.hpp"
#include "answer_scanner.hpp"
#include "answer_stream.hpp"
#include "bytes_buffer.hpp"

namespace {

bool only_blanks_remain(std::istream& in) {
  std::streambuf& rest = *in.rdbuf();
  for (auto c = rest.sgetc(); c != std::char_traits<char>::eof(); c = rest.snextc()) {
    if (!winding::is_blank(c)) {
      return false;
    }
  }
  return true;
}

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const winding::Answer field = winding::read_field(bytes);

  BytesBuffer buffer(data, size);
  std::istream in(&buffer);
  winding::Answer console = winding::read_answer(in);
  if (console.error == winding::AnswerError::none && !only_blanks_remain(in)) {
    console = winding::refused(winding::AnswerError::not_a_number, winding::trimmed(bytes));
  }

  if (field.error != console.error || field.text != console.text ||
      !same_bits(field.value, console.value)) {
    std::abort();
  }
  return 0;
}
