#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace winding {

// A number as the program writes it, held in place: writing a number
// allocates nothing. At most kLongest characters, as "-1.23457e+308" or
// "-0.000123457".
class NumberText {
 public:
  static constexpr std::size_t kLongest = 13;

  [[nodiscard]] std::string_view view() const { return {chars_.data(), size_}; }
  // NUL-terminated, for a C caller.
  [[nodiscard]] const char* c_str() const { return chars_.data(); }

  void append(std::string_view part);

 private:
  std::array<char, kLongest + 1> chars_{};
  std::size_t size_ = 0;
};

// A number as the program prints it: what printf's %g writes for it as a
// double (six significant digits, exponent notation below 1e-4 and from
// 1e6), with a NaN always as "-nan". Computed here from the number's exact
// value, so that every system prints the same text, whatever its C library.
// The results are floats; a step of the working may be a double.
NumberText format_number(double value);
NumberText format_number(float value);

}  // namespace winding
