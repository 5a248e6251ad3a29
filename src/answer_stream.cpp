#include "answer_stream.hpp"

#include <istream>
#include <streambuf>

#include "answer_scanner.hpp"
#include "decimal_number.hpp"

namespace winding {
namespace {

using Traits = std::char_traits<char>;

// The bytes of a stream, read through its buffer; notes when it has ended.
class StreamBytes {
 public:
  explicit StreamBytes(std::streambuf& buffer) : buffer_(buffer) {}
  int peek() { return byte(buffer_.sgetc()); }
  int advance() { return byte(buffer_.snextc()); }
  [[nodiscard]] bool ended() const { return ended_; }

 private:
  int byte(Traits::int_type c) {
    if (Traits::eq_int_type(c, Traits::eof())) {
      ended_ = true;
      return kEndOfInput;
    }
    return c;
  }

  std::streambuf& buffer_;
  bool ended_ = false;
};

}  // namespace

Answer read_answer(std::istream& in, DecimalMark mark) {
  // The sentry flushes the tied output stream, so the prompt is on screen
  // before the program waits for the answer.
  const std::istream::sentry ready(in, /*noskipws=*/true);
  if (!ready) {
    return refused(AnswerError::input_ended);
  }
  StreamBytes bytes(*in.rdbuf());
  Answer answer = scan_answer(bytes, mark);
  if (bytes.ended()) {
    in.setstate(std::ios_base::eofbit);
  }
  return answer;
}

}  // namespace winding
