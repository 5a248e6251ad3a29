// End-to-end tests of the dialogue: bytes in on standard input, the exact bytes
// out on standard output and standard error, and the exit status, through the
// real executable named on the command line.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "program_runner.hpp"

namespace {

std::vector<std::string> g_command;  // the program under test and any launcher before it
bool g_windows_console = false;      // CRLF line ends

constexpr std::array<const char*, 3> kPrompts = {
    "podaj moc przetwornicy:",
    "podaj przkroj rdzenia w cm kw:",
    "podaj napiecie na uzw. wtornym:",
};

std::string prompts(std::size_t count) {
  std::string shown;
  for (std::size_t i = 0; i < count; ++i) {
    shown += kPrompts[i];
  }
  return shown;
}

std::string results(const std::string& primary_thickness, const std::string& secondary_thickness,
                    const std::string& primary_turns, const std::string& secondary_turns) {
  return prompts(3) + "\ngrubosc drutu na uzw. pierwotnym: " + primary_thickness +
         "\ngrubosc drutu na uzw. wtornym: " + secondary_thickness +
         "\nliczba zwojow na uzw. pierwotnym: " + primary_turns +
         "\nliczba zwojow na uzw. wtornym: " + secondary_turns;
}

struct DialogueCase {
  std::string name;  // cppcheck-suppress unusedStructMember ; gtest names each case by it
  std::string input;
  std::string out;
  std::string err;
  int status = 0;
  std::string endless;  // repeated after `input` for as long as the program reads
};

DialogueCase completed(std::string name, std::string input, std::string out) {
  return {std::move(name), std::move(input), std::move(out), "", 0, ""};
}

std::vector<DialogueCase> completed_runs() {
  const std::string example = results("0.378475", "1.382", "5.3", "0.3975");
  return {
      completed("worked_example_100_10_12", "100\n10\n12\n", example),
      completed("worked_example_500_25_24", "500\n25\n24\n",
                results("0.846297", "2.18513", "2.12", "0.318")),
      completed("worked_example_1000_20_230", "1000\n20\n230\n",
                results("1.19684", "0.998237", "2.65", "3.80938")),
      completed("exponent_notation_in_results", "2000\n0.00001\n1\n",
                results("1.69259", "21.4098", "5.3e+06", "33125")),
      completed("primary_thickness_depends_on_power_alone", "100\n3\n7\n",
                results("0.378475", "1.80946", "17.6667", "0.772917")),
      completed("secondary_at_160_volts_equals_primary", "250\n8\n160\n",
                results("0.598422", "0.598422", "6.625", "6.625")),
      completed("three_answers_on_one_line", "100 10 12\n", example),
      completed("crlf_line_ends", "100\r\n10\r\n12\r\n", example),
      completed("tabs_and_blank_lines", "\n\t 100\t\n\n10 \v\f 12\n", example),
      completed("no_line_end_after_last_answer", "100 10 12", example),
      completed("rest_after_third_answer_is_never_read", "100 10 12 more\n", example),
      completed("signs_exponents_and_bare_points", "+1e2 1E1 12.\n", example),
      completed("leading_point_and_zeros", ".5e3 25.0 024\n",
                results("0.846297", "2.18513", "2.12", "0.318")),
      completed("longest_answer_accepted", "1." + std::string(254, '0') + " 10 12\n",
                results("0.0378475", "0.1382", "5.3", "0.3975")),
      completed("subnormal_power_accepted", "1e-40 10 12\n",
                results("3.78474e-22", "1.38199e-21", "5.3", "0.3975")),
      completed("underflow_rounds_to_zero", "1e-50 10 12\n", results("0", "0", "5.3", "0.3975")),
      completed("largest_float_power", "3.4028235e38 10 12\n",
                results("6.98164e+17", "2.54933e+18", "5.3", "0.3975")),
      completed("core_area_zero", "100 0 12\n", results("0.378475", "1.382", "inf", "inf")),
      completed("core_area_zero_negative_voltage", "100 0 -12\n",
                results("0.378475", "-nan", "inf", "-inf")),
      completed("core_area_and_voltage_zero", "100 0 0\n",
                results("0.378475", "inf", "inf", "-nan")),
      completed("negative_power", "-100 10 12\n", results("-nan", "-nan", "5.3", "0.3975")),
      completed("negative_secondary_voltage", "100 10 -12\n",
                results("0.378475", "-nan", "5.3", "-0.3975")),
      completed("secondary_voltage_zero", "100 10 0\n", results("0.378475", "inf", "5.3", "0")),
  };
}

constexpr std::array<const char*, 3> kAnswerNames = {
    "moc przetwornicy",
    "przekroj rdzenia",
    "napiecie na uzw. wtornym",
};
// Valid answers that stand before and after the one under test.
constexpr std::array<const char*, 3> kGoodAnswers = {"100", "10", "12"};

// The dialogue stops at answer `position` (from 1) with `complaint`.
DialogueCase stopped(std::string name, std::size_t position, std::string input,
                     const std::string& complaint, std::string endless = {}) {
  return {std::move(name),
          std::move(input),
          prompts(position) + "\n",
          std::string("blad: ") + kAnswerNames[position - 1] + ": " + complaint + "\n",
          1,
          std::move(endless)};
}

// The complaint about an answer over 256 bytes, whose first 40 bytes show as `shown`.
std::string too_long(const std::string& shown) {
  return "odpowiedz \"" + shown + "...\" jest za dluga (ponad 256 znakow)";
}

// Each kind of answer that is refused, at each of the three positions, with
// good answers after it that must never be asked for.
std::vector<DialogueCase> rejected_answers() {
  struct Refusal {
    std::string name;
    std::string typed;
    std::string complaint;
  };
  const std::string not_a_number = " nie jest liczba";
  const std::vector<Refusal> refusals = {
      {"decimal_comma", "12,5", "\"12,5\" nie jest liczba (uzyj kropki dziesietnej)"},
      {"trailing_letters", "12abc", "\"12abc\"" + not_a_number},
      {"exponent_without_digits", "1e", "\"1e\"" + not_a_number},
      {"exponent_sign_without_digits", "1e+", "\"1e+\"" + not_a_number},
      {"hexadecimal", "0x10", "\"0x10\"" + not_a_number},
      {"infinity", "inf", "\"inf\"" + not_a_number},
      {"not_a_number", "nan", "\"nan\"" + not_a_number},
      {"digit_separator", "1_000", "\"1_000\"" + not_a_number},
      {"lone_sign", "-", "\"-\"" + not_a_number},
      {"lone_point", ".", "\".\"" + not_a_number},
      {"point_and_exponent_only", "+.e1", "\"+.e1\"" + not_a_number},
      {"two_points", "1.2.3", "\"1.2.3\"" + not_a_number},
      {"too_large", "1e39", "\"1e39\" jest poza zakresem liczb"},
      {"too_large_negative", "-3.5e38", "\"-3.5e38\" jest poza zakresem liczb"},
      {"control_bytes_and_quotes",
       "\x01\x7f"
       "a\"b\\\xc3\xb3",
       R"("\x01\x7Fa\"b\\\xC3\xB3")" + not_a_number},
      {"long_garbage_is_shortened", std::string(50, 'a'),
       "\"" + std::string(40, 'a') + "...\"" + not_a_number},
      {"answer_too_long", "1." + std::string(255, '0'), too_long("1." + std::string(38, '0'))},
  };
  std::vector<DialogueCase> cases;
  for (std::size_t position = 1; position <= 3; ++position) {
    for (const Refusal& refusal : refusals) {
      std::string input;
      for (std::size_t i = 0; i < 3; ++i) {
        input += (i + 1 == position ? refusal.typed : kGoodAnswers[i]);
        input += "\n";
      }
      cases.push_back(stopped(refusal.name + "_at_" + std::to_string(position), position, input,
                              refusal.complaint));
    }
  }
  return cases;
}

std::vector<DialogueCase> ended_or_endless_inputs() {
  const std::string ended = "brak odpowiedzi, wejscie sie skonczylo";
  std::string shown_zeros;
  for (int i = 0; i < 40; ++i) {
    shown_zeros += "\\x00";
  }
  return {
      stopped("empty_input", 1, "", ended),
      stopped("only_white_space", 1, " \r\n\t\n", ended),
      stopped("input_ends_before_answer_2", 2, "100", ended),
      stopped("input_ends_before_answer_3", 3, "100\n10\n", ended),
      stopped("endless_zero_bytes", 1, "", too_long(shown_zeros), std::string(4096, '\0')),
      stopped("endless_digits", 2, "100\n", too_long(std::string(40, '1')), std::string(4096, '1')),
      stopped("endless_blank_lines", 3, "100 10", "brak odpowiedzi po 65536 pustych znakach",
              std::string(4096, '\n')),
  };
}

std::string normalized(std::string text) {
  if (!g_windows_console) {
    return text;
  }
  const auto replace_all = [&text](const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
      text.replace(at, from.size(), to);
      at += to.size();
    }
  };
  replace_all("\r\n", "\n");
  return text;
}

class Dialogue : public testing::TestWithParam<DialogueCase> {};

TEST_P(Dialogue, WritesExactBytesAndStatus) {
  const DialogueCase& expected = GetParam();
  const ProgramRun run = run_program(g_command, expected.input, expected.endless);
  EXPECT_EQ(normalized(run.out), normalized(expected.out));
  EXPECT_EQ(normalized(run.err), normalized(expected.err));
  EXPECT_EQ(run.status, expected.status);
}

std::string case_name(const testing::TestParamInfo<DialogueCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Completed, Dialogue, testing::ValuesIn(completed_runs()), case_name);
INSTANTIATE_TEST_SUITE_P(Rejected, Dialogue, testing::ValuesIn(rejected_answers()), case_name);
INSTANTIATE_TEST_SUITE_P(EndedOrEndless, Dialogue, testing::ValuesIn(ended_or_endless_inputs()),
                         case_name);

// Output to a pipe is not flushed on its own: the prompt must be written
// before the program waits, or a script waiting for it would hang.
TEST(Prompts, EachPromptArrivesBeforeTheProgramWaits) {
  const ProgramRun run =
      converse(g_command, {{prompts(1), "100\n"}, {prompts(2), "10\n"}, {prompts(3), "12\n"}});
  EXPECT_EQ(normalized(run.out), results("0.378475", "1.382", "5.3", "0.3975"));
  EXPECT_EQ(run.status, 0);
}

// Megabytes of random bytes: whatever they hold, the run ends with one error line.
TEST(HostileInput, RandomBytesEndInOneErrorLine) {
  std::mt19937 bytes(20261215);
  std::string input(4 << 20, '\0');
  std::generate(input.begin(), input.end(),
                [&bytes] { return static_cast<char>(bytes() & 0xFFU); });
  const ProgramRun run = run_program(g_command, input);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(normalized(run.out).find("grubosc"), std::string::npos);
  const std::string err = normalized(run.err);
  EXPECT_EQ(err.rfind("blad: moc przetwornicy: ", 0), 0U) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}

// Results that cannot be written are a failure, not a success.
TEST(Output, UnwritableResultsAreAnError) {
  if (g_windows_console) {
    GTEST_SKIP() << "no /dev/full for a Windows program";
  }
  std::vector<std::string> to_full_disk = {"sh", "-c", "exec \"$@\" >/dev/full", "sh"};
  to_full_disk.insert(to_full_disk.end(), g_command.begin(), g_command.end());
  const ProgramRun run = run_program(to_full_disk, "100 10 12\n");
  EXPECT_EQ(run.err, "blad: nie udalo sie zapisac wynikow\n");
  EXPECT_EQ(run.status, 1);
}

}  // namespace

// Usage: dialogue_tests [gtest flags] [--windows-console] PROGRAM [LAUNCHER ARGS...]
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  std::vector<std::string> words(argv + 1, argv + argc);
  if (!words.empty() && words.front() == "--windows-console") {
    g_windows_console = true;
    words.erase(words.begin());
  }
  if (words.empty()) {
    std::cerr << "usage: dialogue_tests [--windows-console] PROGRAM [ARGS...]\n";
    return 2;
  }
  g_command = std::move(words);
  return RUN_ALL_TESTS();
}
