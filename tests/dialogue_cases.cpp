/*
 * Turns a line-based table of test cases into DialogueCase records and writes such records out as
 * JSON. The reader goes line by line: it splits a line at its first ": ", decodes the escapes in
 * the value, and then either opens a new case or passes the pair to set_field, which fills the
 * newest case. Helpers report a malformed value through their return value, and the reader alone
 * turns that into an exception, adding the line number. The writer works on decoded bytes, so its
 * escapes are its own and need not match those typed in the table.
 */
#include "dialogue_cases.hpp"

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  return -1;
}

// Appends the bytes that a value's C escapes stand for; false when one is malformed.
bool unescape(std::string_view text, std::string& bytes) {
  // Letters sit at even positions and their bytes at odd ones, so a match at an odd position is a
  // raw control byte after the backslash, and is refused.
  constexpr std::string_view kNamed = "n\nr\rt\tv\vf\f\\\\";  // each letter, then its byte
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\\') {
      bytes += text[at];
    } else if (++at == text.size()) {
      return false;
    } else if (text[at] == 'x') {
      // Both digits must be there before either is read: "\x4" at the end of a value is refused,
      // while "\x41" gives 4 * 16 + 1 = 65, the letter A.
      const int high = at + 2 < text.size() ? hex_digit(text[at + 1]) : -1;
      const int low = high >= 0 ? hex_digit(text[at + 2]) : -1;
      if (low < 0) {
        return false;
      }
      bytes += static_cast<char>(high * 16 + low);
      // Stops on the second hex digit; the loop's own step then moves past it.
      at += 2;
    } else {
      const std::size_t named = kNamed.find(text[at]);
      if (named == std::string_view::npos || named % 2 != 0) {
        return false;
      }
      bytes += kNamed[named + 1];
    }
  }
  return true;
}

// A count or a status: one to `most_digits` decimal digits and nothing else,
// so that no sign, no other base and nothing after the digits is taken.
std::optional<int> small_number(std::string_view text, std::size_t most_digits) {
  // The empty text needs its own test, since the digit search finds nothing wrong in it and it
  // would count as 0. The length limit also keeps the sum below within an int.
  if (text.empty() || text.size() > most_digits ||
      text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  int number = 0;
  for (const char digit : text) {
    number = number * 10 + (digit - '0');
  }
  return number;
}

// Sets what `key` gives of a case to `value`; "in" adds a part of standard
// input, and "in*N" adds it N times (N up to seven digits). Returns what is
// wrong with the line, or nothing.
std::optional<std::string_view> set_field(DialogueCase& current, std::string_view key,
                                          const std::string& value) {
  if (key == "in" || key.rfind("in*", 0) == 0) {
    constexpr std::size_t kMostCountDigits = 7;
    const std::optional<int> times =
        key == "in" ? 1 : small_number(key.substr(3), kMostCountDigits);
    if (!times) {
      return "a count that is not one to seven digits";
    }
    for (int i = 0; i < *times; ++i) {
      // Input accumulates over a case's "in" lines in their order, whereas a repeated "out",
      // "err", "repeat" or "status" replaces the earlier value.
      current.input.once += value;
    }
  } else if (key == "repeat") {
    current.input.repeated = value;
  } else if (key == "out") {
    current.out = value;
  } else if (key == "err") {
    current.err = value;
  } else if (key == "status") {
    constexpr int kHighestStatus = 255;
    const std::optional<int> status = small_number(value, 3);
    if (!status || *status > kHighestStatus) {
      return "a status that is not a number from 0 to 255";
    }
    current.status = *status;
  } else {
    return "an unknown key";
  }
  return std::nullopt;
}

// A JSON string of the characters U+0000 to U+00FF, one for each byte.
void write_json_string(std::string_view bytes, std::ostream& out) {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  out << '"';
  for (const char typed : bytes) {
    // Where char is signed, a byte from 0x80 up would be negative and index outside the hex
    // digits.
    const auto byte = static_cast<unsigned char>(typed);
    if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
      out << typed;
    } else {
      out << "\\u00" << kHexDigits[byte / 16] << kHexDigits[byte % 16];
    }
  }
  out << '"';
}

}  // namespace

std::vector<DialogueCase> read_dialogue_cases(std::istream& file) {
  std::vector<DialogueCase> cases;
  bool in_case = false;
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    const auto fail = [number](const std::string& why) {
      throw std::runtime_error("line " + std::to_string(number) + ": " + why);
    };
    if (line.empty()) {
      in_case = false;
      continue;
    }
    // Unlike an empty line, a comment leaves the current case open, so it may stand between its
    // fields.
    if (line[0] == '#') {
      continue;
    }
    // Only the first ": " splits, so a value may contain more of them; an empty value still needs
    // the space after its colon.
    const std::size_t colon = line.find(": ");
    if (colon == std::string::npos) {
      fail("not \"key: value\"");
    }
    const std::string key = line.substr(0, colon);
    std::string value;
    if (!unescape(std::string_view(line).substr(colon + 2), value)) {
      fail("a malformed escape");
    }
    if (key == "case") {
      // Status -1 marks "not given yet": set_field stores only 0 to 255, so the check after the
      // loop can tell a missing status from a real 0.
      cases.push_back({value, {}, {}, {}, -1});
      in_case = true;
      continue;
    }
    if (!in_case) {
      fail("\"" + key + "\" outside a case");
    }
    if (const std::optional<std::string_view> wrong = set_field(cases.back(), key, value)) {
      fail(std::string(*wrong) + ": \"" + line + "\"");
    }
  }
  for (const DialogueCase& read : cases) {
    if (read.status < 0) {
      throw std::runtime_error("case " + read.name + " has no status");
    }
  }
  return cases;
}

void write_dialogue_cases_json(const std::vector<DialogueCase>& cases, std::ostream& out) {
  out << "[";
  for (const DialogueCase& each : cases) {
    // The address comparison finds the first element, so it depends on `each` being a reference
    // and not a copy.
    out << (&each == cases.data() ? "\n" : ",\n") << R"({"name": )";
    write_json_string(each.name, out);
    for (const auto& [key, bytes] :
         {std::pair<const char*, const std::string&>{"in", each.input.once},
          {"repeat", each.input.repeated},
          {"out", each.out},
          {"err", each.err}}) {
      out << R"(, ")" << key << R"(": )";
      write_json_string(bytes, out);
    }
    out << R"(, "status": )" << each.status << "}";
  }
  out << "\n]\n";
}
