// End-to-end tests of the dialogue: bytes in on standard input, the exact bytes
// out on standard output and standard error, and the exit status, through the
// real executable named on the command line. The table of cases is a file of
// its own, which the web page's tests read too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogue_cases.hpp"
#include "program_runner.hpp"

namespace {

std::vector<std::string> g_command;  // the program under test and any launcher before it
bool g_windows_console = false;      // CRLF line ends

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

std::vector<DialogueCase> g_cases;  // read before GoogleTest makes a test of each
std::string g_malformed_lines;      // the fixture beside the table

class Dialogue : public testing::TestWithParam<DialogueCase> {};

TEST_P(Dialogue, WritesExactBytesAndStatus) {
  const DialogueCase& expected = GetParam();
  const ProgramRun run = run_program(g_command, expected.input);
  EXPECT_EQ(normalized(run.out), expected.out);
  EXPECT_EQ(normalized(run.err), expected.err);
  EXPECT_EQ(run.status, expected.status);
}

std::string case_name(const testing::TestParamInfo<DialogueCase>& test) { return test.param.name; }

INSTANTIATE_TEST_SUITE_P(Table, Dialogue, testing::ValuesIn(g_cases), case_name);

const DialogueCase& table_case(std::string_view name) {
  const auto found = std::find_if(g_cases.begin(), g_cases.end(),
                                  [name](const DialogueCase& known) { return known.name == name; });
  if (found == g_cases.end()) {
    throw std::runtime_error("no case " + std::string(name) + " in the table");
  }
  return *found;
}

// Output to a pipe is not flushed on its own: the prompt must be written
// before the program waits, or a script waiting for it would hang. The worked
// example, each answer typed only once its prompt has arrived.
TEST(Prompts, EachPromptArrivesBeforeTheProgramWaits) {
  const DialogueCase& example = table_case("worked_example_100_10_12");
  const std::string prompts = example.out.substr(0, example.out.find('\n'));
  std::istringstream answers(example.input.once);
  std::vector<Turn> turns;
  for (std::size_t colon = prompts.find(':'); colon != std::string::npos;
       colon = prompts.find(':', colon + 1)) {
    std::string answer;
    std::getline(answers, answer);
    turns.push_back({prompts.substr(0, colon + 1), answer + "\n"});
  }
  ASSERT_EQ(turns.size(), 3U);
  const ProgramRun run = converse(g_command, turns);
  EXPECT_EQ(normalized(run.out), example.out);
  EXPECT_EQ(run.status, example.status);
}

// Megabytes of random bytes: whatever they hold, the run ends with one error line.
TEST(HostileInput, RandomBytesEndInOneErrorLine) {
  std::mt19937 bytes(20261215);
  std::string input(4 << 20, '\0');
  std::generate(input.begin(), input.end(),
                [&bytes] { return static_cast<char>(bytes() & 0xFFU); });
  const ProgramRun run = run_program(g_command, {input, {}});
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
  if (!std::filesystem::exists("/dev/full")) {
    GTEST_SKIP() << "no /dev/full on this system";
  }
  std::vector<std::string> to_full_disk = {"sh", "-c", "exec \"$@\" >/dev/full", "sh"};
  to_full_disk.insert(to_full_disk.end(), g_command.begin(), g_command.end());
  const ProgramRun run = run_program(to_full_disk, {"100 10 12\n", {}});
  EXPECT_EQ(run.err, "blad: nie udalo sie zapisac wynikow\n");
  EXPECT_EQ(run.status, 1);
}

// Every line of tests/malformed_table_lines.txt, in a case of its own, is
// refused with a message naming its line and saying what the fixture says
// is wrong with it.
TEST(Table, RefusesEachMalformedLineSayingWhy) {
  std::ifstream fixture(g_malformed_lines);
  ASSERT_TRUE(fixture) << g_malformed_lines;
  const std::string kReason = "refused as: ";
  std::string reason;
  int checked = 0;
  for (std::string line; std::getline(fixture, line);) {
    if (line.empty() || line[0] == '#') {
      continue;
    }
    if (line.rfind(kReason, 0) == 0) {
      reason = line.substr(kReason.size());
      continue;
    }
    std::istringstream table("case: malformed\nstatus: 0\n" + line + "\n");
    try {
      read_dialogue_cases(table);
      ADD_FAILURE() << "taken: " << line;
    } catch (const std::runtime_error& refused) {
      EXPECT_EQ(std::string(refused.what()).rfind("line 3: " + reason, 0), 0U)
          << line << " was refused as " << refused.what();
    }
    ++checked;
  }
  EXPECT_GT(checked, 0) << "no lines in " << g_malformed_lines;
}

}  // namespace

// Usage: dialogue_tests [gtest flags] [--windows-console] CASES PROGRAM [LAUNCHER ARGS...]
//        dialogue_tests --list-cases CASES (the cases as JSON, for other tests)
int main(int argc, char** argv) {
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).rfind("--gtest_", 0) != 0) {
      words.emplace_back(argv[i]);
    }
  }
  bool list_cases = false;
  if (!words.empty() && (words.front() == "--windows-console" || words.front() == "--list-cases")) {
    (words.front() == "--list-cases" ? list_cases : g_windows_console) = true;
    words.erase(words.begin());
  }
  if (words.size() < (list_cases ? 1U : 2U)) {
    std::cerr << "usage: dialogue_tests [--windows-console] CASES PROGRAM [ARGS...]\n"
                 "       dialogue_tests --list-cases CASES\n";
    return 2;
  }
  std::ifstream file(words.front());
  if (!file) {
    std::cerr << "cannot read " << words.front() << "\n";
    return 2;
  }
  try {
    g_cases = read_dialogue_cases(file);
  } catch (const std::exception& malformed) {
    std::cerr << words.front() << ": " << malformed.what() << "\n";
    return 2;
  }
  if (list_cases) {
    write_dialogue_cases_json(g_cases, std::cout);
    return std::cout.flush() ? 0 : 2;
  }
  g_malformed_lines =
      words.front().substr(0, words.front().find_last_of('/') + 1) + "malformed_table_lines.txt";
  g_command.assign(words.begin() + 1, words.end());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
