#pragma once

// The page's fields, in the order it passes them to its calculator: the
// three questions, then, folded under them, how the converter is built.
// Those are empty by default, which is the method's own converter: one
// secondary winding for the voltage asked, no rectifier counted, no
// frequency.

#include <array>
#include <cstddef>

#include "converter.hpp"
#include "quantities.hpp"

namespace winding::page {

// A field of how the converter is built.
struct ConverterField {
  const char* key;        // as the page's element ids name it
  const char* link_name;  // as a link to the page names its answer
};

inline constexpr std::size_t kConverterFieldCount = 3;
extern const std::array<ConverterField, kConverterFieldCount> kConverterFields;
inline constexpr std::size_t kPageFieldCount = kQuestionCount + kConverterFieldCount;

// Where each of them stands among the page's fields.
inline constexpr std::size_t kCentreTapField = kQuestionCount;
inline constexpr std::size_t kRectifierField = kQuestionCount + 1;
inline constexpr std::size_t kFrequencyField = kQuestionCount + 2;

// What the page passes of a switch that is on, and of each rectifier but
// none, in the order of Rectifier; nothing for what is off.
extern const char* const kSwitchedOn;
extern const std::array<const char*, 3> kRectifierValues;

// The frequency is asked in kilohertz.
inline constexpr const char* kFrequencyUnit = "kHz";
inline constexpr double kHertzPerKilohertz = 1000;

}  // namespace winding::page
