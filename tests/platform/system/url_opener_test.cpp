/*
 * Checks which addresses may be opened and how an accepted one reaches the opener program.
 * IsOpenableAddress is tested alone with a table; OpenAddress is then run with harmless or missing
 * openers, and with a script that records its arguments.
 */
#include "platform/system/url_opener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace eng {
namespace {

TEST(UrlOpener, OnlyWebPagesAndTheGamesAppLinks) {
  struct Case {
    std::string url;
    bool ok;
  } cases[] = {
      {"https://example.org/privacy.php", true},
      {"http://127.0.0.1:8080/eula.php", true},
      {"HTTPS://EXAMPLE.ORG/", true},
      {"whatsapp://send?text=Download%20and%20play", true},
      {"market://details?id=com.example.game", true},
      {"", false},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-https://example.org", false},
      {"--help", false},
      {"ftp://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\nsecond", false},
      {"https://example.org/\x7f", false},
      {" https://example.org", false},
      {"https://example.org/" + std::string(9000, 'a'), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsOpenableAddress(c.url), c.ok) << c.url.substr(0, 60);
  EXPECT_FALSE(IsOpenableAddress(std::string_view("https://a\0b", 11)));
}

TEST(UrlOpener, RefusedAddressesStartNothing) {
  // The opener would succeed; the address is what is refused.
  EXPECT_FALSE(OpenAddress("file:///etc/passwd", "true"));
  // A good address still fails when there is no opener to run.
  EXPECT_FALSE(OpenAddress("https://example.org", ""));
}

TEST(UrlOpener, TheAddressIsOneArgumentAndNoShellSeesIt) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("tesselane-open-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path opener = dir / "record-args", out = dir / "args.txt";
  // The temporary stream closes at the end of this statement, so the script is complete before it
  // is run.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << "'\n";
  fs::permissions(opener, fs::perms::owner_all);
  const std::string url = "https://example.org/?q=$(touch%20x);rm&a='b'`c`|d";
  ASSERT_TRUE(OpenAddress(url, opener.string()));
  std::string count, arg;
  // The script may still be running when OpenAddress returns, so poll for up to 200 × 10 ms, two
  // seconds.
  for (int i = 0; i < 200 && count.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::getline(in, count);
    std::getline(in, arg);
  }
  EXPECT_EQ(count, "1");
  EXPECT_EQ(arg, url);
  fs::remove_all(dir);
}

TEST(UrlOpener, AMissingOpenerIsAFailure) {
  EXPECT_FALSE(OpenAddress("https://example.org", "/nonexistent/tesselane-opener"));
  EXPECT_FALSE(OpenAddress("https://example.org", "tesselane-no-such-opener-on-path"));
}

}  // namespace
}  // namespace eng
