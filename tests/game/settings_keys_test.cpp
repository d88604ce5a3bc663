// The settings store's keys read through their types: switches, markers and the values absence means.
#include "game/SettingsKeys.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(SettingsKeys, SwitchesAndMarkersReadAsTheirStoredTextsSay) {
  auto s = store::SettingsStore::OpenInMemory();
  struct Case {
    const char* stored;  // nullptr: absent
    bool setting, flag;  // read as a setting (on unless "no") and as a state flag (on only at "yes")
  } cases[] = {{nullptr, true, false}, {"no", false, false}, {"yes", true, true}, {"", true, false}};
  for (auto c : cases) {
    if (c.stored) s->SetString("sound", c.stored), s->SetString("awaiting_answer", c.stored);
    else s->DeleteKey("sound"), s->DeleteKey("awaiting_answer");
    EXPECT_EQ(setting::Get(*s, setting::sound), c.setting) << (c.stored ? c.stored : "absent");
    EXPECT_EQ(setting::Get(*s, setting::awaiting_answer), c.flag) << (c.stored ? c.stored : "absent");
  }
  setting::Set(*s, setting::autozoom, false);
  EXPECT_EQ(s->GetString("autozoom"), "no");

  EXPECT_FALSE(setting::Get(*s, setting::noads));
  setting::Set(*s, setting::noads);
  EXPECT_EQ(s->GetString("noads"), "yes");
  EXPECT_TRUE(setting::Get(*s, setting::noads));
}

TEST(SettingsKeys, AbsentNumbersReadAsWhatTheGameStartsFrom) {
  auto s = store::SettingsStore::OpenInMemory();
  EXPECT_EQ(setting::Get(*s, setting::seconds_per_tile), 4.0f);
  EXPECT_EQ(setting::Get(*s, setting::coins), 0);
  EXPECT_EQ(setting::Get(*s, setting::tile), "");
  setting::Set(*s, setting::seconds_per_tile, 2.4f);
  EXPECT_FLOAT_EQ(setting::Get(*s, setting::seconds_per_tile), 2.4f);
}

TEST(SettingsKeys, EveryKeyIsListedOnce) {
  std::set<std::string_view> names;
  for (const setting::KeyInfo& k : setting::AllKeys()) EXPECT_TRUE(names.insert(k.name).second) << k.name;
  EXPECT_TRUE(names.count("coins") && names.count("sound") && names.count("player_id"));
}

}  // namespace
