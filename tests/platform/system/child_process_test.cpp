/*
 * Starts small POSIX programs through ChildProcess and checks what the parent gets back: output
 * lines, exit status, working folder or error text. Start comes first; the calls that follow each
 * carry a time limit, so a silent child shows up as a failed check.
 */
#include "platform/system/child_process.h"

#include <gtest/gtest.h>

#include <signal.h>

namespace {

using namespace std::chrono_literals;

const eng::ChildOptions kCapture{true, {}, {}};

TEST(ChildProcessTest, ReadsOutputLinesAndReportsTheExitStatus) {
  std::string error;
  auto child = eng::ChildProcess::Start({"sh", "-c", "echo first; printf 'second\\nthird'; exit 3"},
                                        kCapture, &error);
  ASSERT_TRUE(child) << error;
  EXPECT_EQ(child->ReadLine(5s), "first");
  EXPECT_EQ(child->ReadLine(5s), "second");
  EXPECT_EQ(child->ReadLine(5s), std::nullopt);  // "third" never ends its line
  EXPECT_EQ(child->WaitFor(5s), 3);
  EXPECT_FALSE(child->Running());
}

TEST(ChildProcessTest, ArgumentsReachTheProgramAsTheyAreWithoutAShell) {
  std::string error;
  // printf expands \n itself and reuses its format for each further argument, so two arguments
  // give two lines.
  auto child = eng::ChildProcess::Start({"printf", "%s\\n", "a b", "$HOME;`x`"}, kCapture, &error);
  ASSERT_TRUE(child) << error;
  EXPECT_EQ(child->ReadLine(5s), "a b");
  EXPECT_EQ(child->ReadLine(5s), "$HOME;`x`");
  EXPECT_EQ(child->WaitFor(5s), 0);
}

TEST(ChildProcessTest, StopEndsAProgramThatIgnoresNothingAndKillsOneThatIgnoresTerm) {
  std::string error;
  auto polite = eng::ChildProcess::Start({"sleep", "30"}, {}, &error);
  ASSERT_TRUE(polite) << error;
  // Death by a signal is reported as a shell would, 128 plus its number: 15 for SIGTERM gives 143.
  EXPECT_EQ(polite->Stop(5s), 128 + SIGTERM);

  auto stubborn = eng::ChildProcess::Start({"sh", "-c", "trap '' TERM; echo ready; sleep 30"}, kCapture,
                                           &error);
  ASSERT_TRUE(stubborn) << error;
  // Stopping before the trap is set could end the shell with SIGTERM, so wait for its word first.
  ASSERT_EQ(stubborn->ReadLine(5s), "ready");
  EXPECT_EQ(stubborn->Stop(200ms), 128 + SIGKILL);
}

TEST(ChildProcessTest, StartsInTheFolderAsked) {
  std::string error;
  auto child = eng::ChildProcess::Start({"pwd"}, {true, {}, "/tmp"}, &error);
  ASSERT_TRUE(child) << error;
  EXPECT_EQ(child->ReadLine(5s), "/tmp");
}

TEST(ChildProcessTest, AProgramThatDoesNotExistIsReported) {
  std::string error;
  EXPECT_FALSE(eng::ChildProcess::Start({"/nonexistent/program"}, {}, &error));
  EXPECT_NE(error.find("/nonexistent/program"), std::string::npos);
  EXPECT_FALSE(eng::ChildProcess::Start({}, {}, &error));
}

}  // namespace
