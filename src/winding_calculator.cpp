#include "winding_calculator.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "answer.hpp"

namespace winding {
namespace {

// The wire-thickness formula runs in double precision on these.
constexpr double kPowerScale = 0.9;
constexpr double kPrimaryVoltage = 160;
constexpr double kCurrentDensity = 5;
constexpr double kPi = 3.1415;  // four decimals on purpose: the results depend on it
// The turn counts run in single precision.
constexpr float kTurnsConstant = 53;

// An answer shown in an error message is cut to this many bytes.
constexpr std::size_t kShownAnswerLength = 40;

// Diameter of a round wire for a winding of voltage U: the current
// power * 0.9 / U over the current density is the wire's area A, and the
// diameter is sqrt(4 * A / pi). Evaluated strictly left to right.
float wire_thickness(float power, double winding_voltage) {
  return static_cast<float>(std::sqrt(static_cast<double>(power) * kPowerScale / winding_voltage /
                                      kCurrentDensity * 4 / kPi));
}

// The typed answer in quotes, with non-printable bytes escaped and a long
// answer cut short, so that the message stays one readable line.
std::string quoted(const std::string& text) {
  std::string shown = "\"";
  for (std::size_t i = 0; i < text.size() && i < kShownAnswerLength; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '"' || byte == '\\') {
      shown += '\\';
      shown += static_cast<char>(byte);
    } else if (byte >= 0x20 && byte < 0x7F) {
      shown += static_cast<char>(byte);
    } else {
      constexpr std::string_view kHexDigits = "0123456789ABCDEF";
      shown += "\\x";
      shown += kHexDigits[byte / 16];
      shown += kHexDigits[byte % 16];
    }
  }
  if (text.size() > kShownAnswerLength) {
    shown += "...";
  }
  return shown + "\"";
}

std::string what_went_wrong(const Answer& answer) {
  switch (answer.error) {
    case AnswerError::input_ended:
      return "brak odpowiedzi, wejscie sie skonczylo";
    case AnswerError::only_blanks:
      return "brak odpowiedzi po " + std::to_string(kMaxBlankLength) + " pustych znakach";
    case AnswerError::too_long:
      return "odpowiedz " + quoted(answer.text) + " jest za dluga (ponad " +
             std::to_string(kMaxAnswerLength) + " znakow)";
    case AnswerError::out_of_range:
      return quoted(answer.text) + " jest poza zakresem liczb";
    case AnswerError::not_a_number:
      if (answer.text.find(',') != std::string::npos) {
        return quoted(answer.text) + " nie jest liczba (uzyj kropki dziesietnej)";
      }
      return quoted(answer.text) + " nie jest liczba";
    case AnswerError::none:
      break;
  }
  return {};
}

}  // namespace

const std::array<Question, 3> kQuestions{{
    {"podaj moc przetwornicy:", "moc przetwornicy"},
    {"podaj przkroj rdzenia w cm kw:", "przekroj rdzenia"},
    {"podaj napiecie na uzw. wtornym:", "napiecie na uzw. wtornym"},
}};

const std::array<const char*, 4> kResultLabels = {
    "grubosc drutu na uzw. pierwotnym: ",
    "grubosc drutu na uzw. wtornym: ",
    "liczba zwojow na uzw. pierwotnym: ",
    "liczba zwojow na uzw. wtornym: ",
};

Results calculate(float power, float core_area, float secondary_voltage) {
  const float primary_wire_thickness = wire_thickness(power, kPrimaryVoltage);
  const float secondary_wire_thickness =
      wire_thickness(power, static_cast<double>(secondary_voltage));
  const float primary_turns = kTurnsConstant / core_area;
  const float voltage_ratio = static_cast<float>(kPrimaryVoltage) / secondary_voltage;
  const float secondary_turns = primary_turns / voltage_ratio;
  return {primary_wire_thickness, secondary_wire_thickness, primary_turns, secondary_turns};
}

std::string format_number(float value) {
  // Answers are never NaN, so a NaN result comes from an invalid operation, and
  // its sign is the processor's: set on x86, clear on ARM, either in
  // WebAssembly. It is shown as x86 shows it, the same on every machine.
  if (std::isnan(value)) {
    return "-nan";
  }
  // What an output stream writes for a float by default: %g of it as a double.
  std::array<char, 32> text{};
  const int length = std::snprintf(text.data(), text.size(), "%g", static_cast<double>(value));
  return {text.data(), static_cast<std::size_t>(length)};
}

std::string error_line(const Question& question, const Answer& answer) {
  return std::string("blad: ") + question.name + ": " + what_went_wrong(answer);
}

}  // namespace winding
