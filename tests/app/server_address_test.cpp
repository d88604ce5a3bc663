// Where the game finds its web service: the command line, then the settings store, then the default.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/host.h"
#include "game/ServicePages.h"
#include "game/SettingsKeys.h"

namespace {

// An empty string counts as not given, so the choice falls through to the next source. The second
// row also shows a trailing slash being dropped, which keeps a path such as "/privacy.php" from
// gaining a double slash.
TEST(ServerAddressTest, TheCommandLineWinsOverTheSettingWhichWinsOverTheDefault) {
  EXPECT_EQ(ChooseServiceAddress("https://a.example", "https://b.example"), "https://a.example");
  EXPECT_EQ(ChooseServiceAddress("", "https://b.example/"), "https://b.example");
  EXPECT_EQ(ChooseServiceAddress("", ""), kDefaultServiceAddress);
}

TEST(ServerAddressTest, TheHostReadsTheSettingOfTheDataFolder) {
  // The process id keeps runs at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("server-address-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  {
    // The block ends the store's life before a host opens the same folder.
    std::string message;
    auto prefs = store::SettingsStore::Open(dir / "settings.sqlite", &message);
    ASSERT_TRUE(prefs) << message;
    setting::Set(*prefs, setting::server_url, "http://10.1.2.3:9000");
  }
  // The empty option lets the stored address through; the given one beats it. Each row builds a
  // new host, as the option is set before Init.
  for (auto [given, expected] : {std::pair<std::string, std::string>{"", "http://10.1.2.3:9000"},
                                 {"http://127.0.0.1:5555", "http://127.0.0.1:5555"}}) {
    app::HostOptions options;
    options.dataDir = dir.string();
    options.server = given;
    app::GameHost host(options);
    std::string error;
    ASSERT_TRUE(host.Init(&error)) << error;
    EXPECT_EQ(ServicePageUrl(host.engine(), "/privacy.php"), expected + "/privacy.php");
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
