/*
 * Checks password hashing, the rules for new passwords, random tokens and the growing pause after
 * failed sign-ins. Everything goes through free functions, with the clock passed in as plain
 * numbers, so no test has to wait or leaves state for another. Hashes and tokens differ from run
 * to run, so those tests look at prefix, length, difference and matching instead of exact values.
 */
#include <gtest/gtest.h>

#include <set>

#include "server/sign_in_policy.h"
#include "server/staff_secrets.h"

namespace {

using namespace server;

TEST(StaffSecretsTest, PasswordsAreKeptAsSaltedArgon2idHashes) {
  const std::string password = "correct horse battery";
  const std::string hash = HashPassword(password), again = HashPassword(password);
  EXPECT_EQ(hash.rfind("$argon2id$", 0), 0u) << hash;
  EXPECT_EQ(hash.find(password), std::string::npos);
  EXPECT_NE(hash, again);  // a salt of its own each time
  EXPECT_TRUE(VerifyPassword(hash, password));
  EXPECT_TRUE(VerifyPassword(again, password));
  EXPECT_FALSE(HashNeedsRenewal(hash));
  // One character short, another case, nothing at all and a trailing space: the check must neither
  // trim nor fold the input.
  for (const char* wrong : {"correct horse batter", "Correct horse battery", "", "correct horse battery "})
    EXPECT_FALSE(VerifyPassword(hash, wrong)) << wrong;
  // Damaged or foreign hashes never let anyone in.
  for (const std::string& damaged : {std::string(), std::string("plain"), hash.substr(0, hash.size() - 4),
                                    "$argon2i$" + hash.substr(10), std::string(200, '$')})
    EXPECT_FALSE(VerifyPassword(damaged, password)) << damaged;
}

TEST(StaffSecretsTest, NewPasswordsNeedALengthAndCleanText) {
  struct Case {
    std::string password;
    bool ok;
  };
  // The bounds are inclusive, with 12 and 1024 accepted and 11 and 1025 refused. The last two are
  // long enough, so only the stray byte or the NUL can refuse them; the explicit length 12 keeps
  // the text after the NUL.
  for (const Case& c : std::vector<Case>{{"elevenchars", false},
                                         {"twelve chars", true},
                                         {"пароль-пароль", true},
                                         {std::string(1024, 'x'), true},
                                         {std::string(1025, 'x'), false},
                                         {"twelve chars\xff", false},
                                         {std::string("twelve\0chars", 12), false}})
    EXPECT_EQ(CheckNewPassword(c.password).empty(), c.ok) << c.password.size();
}

TEST(StaffSecretsTest, TokensAreRandomUrlSafeAndStoredOnlyAsDigests) {
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    std::string t = RandomToken();
    // 32 bytes in base64url without padding take 43 characters.
    ASSERT_EQ(t.size(), 43u);
    EXPECT_EQ(t.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"), std::string::npos);
    seen.insert(t);
  }
  EXPECT_EQ(seen.size(), 100u);
  // The set is sorted and holds no duplicates, so its first and last entries are two different
  // tokens.
  const std::string t = *seen.begin();
  EXPECT_EQ(TokenDigest(t), TokenDigest(t));
  EXPECT_NE(TokenDigest(t), TokenDigest(*seen.rbegin()));
  EXPECT_EQ(TokenDigest(t).size(), 64u);
  EXPECT_EQ(TokenDigest(t).find(t), std::string::npos);
  EXPECT_TRUE(SameSecret(t, std::string(t)));
  for (const std::string& other : {*seen.rbegin(), t.substr(1), t + "x", std::string()})
    EXPECT_FALSE(SameSecret(t, other));
  EXPECT_FALSE(SameSecret("", ""));  // no token is never a match
}

TEST(SignInPolicyTest, PausesGrowAfterTheFreeFailuresAndRunsAreForgotten) {
  // Five free failures, a first pause of 15 s, at most 900 s, forgotten after a day. The pause is
  // 15 * 2^(failures - 5), counted from the last failure: 8 failures give 15 * 8 = 120.
  const SignInPolicy p{5, 15, 900, 86400};
  struct Case {
    int failures;
    double lastAt, now, wait;
  };
  for (const Case& c : std::vector<Case>{
           {0, 0, 100, 0},
           {4, 100, 100, 0},            // the fifth attempt is still free
           {5, 100, 100, 15},           // then 15 s after the last failure
           {5, 100, 110, 5},
           {5, 100, 115, 0},
           {6, 100, 100, 30},           // doubled with every further failure
           {8, 100, 100, 120},
           {20, 100, 100, 900},         // up to the longest pause
           {5000, 100, 100, 900},       // however many there were
           {50, 100, 100 + 86400, 0},   // a day later the run is forgotten
           {5, 100, 50, 65},            // a clock that went back waits from the last failure
       })
    EXPECT_DOUBLE_EQ(SignInWait(p, c.failures, c.lastAt, c.now), c.wait) << c.failures << " " << c.now;
}

}  // namespace
