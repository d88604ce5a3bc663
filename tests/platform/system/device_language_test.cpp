/*
 * Checks how a locale string becomes the game's language name and which environment variable
 * supplies that string. The table test passes strings straight to LanguageNameFromLocale. The
 * fixture's test clears the variables first, then sets them from the weakest to the strongest, so
 * each step shows the newer one winning or being passed over.
 */
#include "platform/system/device_language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace eng {
namespace {

// Letter case, encoding and modifier do not matter: "de_AT.UTF-8@euro" is decided by "de". Chinese
// also needs its script or region, and the script wins, so "zh-Hant-CN" is traditional despite CN,
// while plain "zh" and "zh_US" come out simplified. An empty string counts as the POSIX locale,
// but "_US", with no language part, is Unknown.
TEST(DeviceLanguage, LocaleTextToTheGamesLanguageName) {
  struct Case {
    const char* locale;
    const char* name;
  } cases[] = {
      {"en_US.UTF-8", "English"},     {"fr_FR.UTF-8", "French"},      {"de", "German"},
      {"de_AT.UTF-8@euro", "German"}, {"es_MX", "Spanish"},           {"it_IT", "Italian"},
      {"pt_BR.UTF-8", "Portuguese"},  {"pt_PT", "Portuguese"},        {"hu_HU", "Hungarian"},
      {"pl_PL", "Polish"},            {"bg_BG", "Bulgarian"},         {"ro_RO", "Romanian"},
      {"cs_CZ", "Czech"},             {"el_GR", "Greek"},             {"tr_TR", "Turkish"},
      {"id_ID", "Indonesian"},        {"in_ID", "Indonesian"},        {"ja_JP.eucJP", "Japanese"},
      {"ko_KR", "Korean"},            {"ru_RU.KOI8-R", "Russian"},    {"th_TH", "Thai"},
      {"ar_EG.UTF-8", "Arabic"},      {"ms_MY", "Unknown"},             {"nl_NL", "Dutch"},
      {"sv_SE", "Swedish"},           {"nb_NO", "Norwegian"},         {"uk_UA", "Ukrainian"},
      {"he_IL", "Hebrew"},            {"iw_IL", "Hebrew"},            {"vi_VN", "Vietnamese"},
      {"FR_fr.utf8", "French"},       {"fr-CA", "French"},            {"fr_FR:en_GB", "French"},
      {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_SG", "ChineseSimplified"}, {"zh-Hans", "ChineseSimplified"},
      {"zh_TW.Big5", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"},
      {"zh-Hant-CN", "ChineseTraditional"}, {"zh", "ChineseSimplified"}, {"zh.UTF-8", "ChineseSimplified"},
      {"zh_US", "ChineseSimplified"}, {"zh_MO", "ChineseTraditional"},
      {"sh", "SerboCroatian"},        {"hr_HR", "SerboCroatian"},     {"sr_RS@latin", "SerboCroatian"},
      {"bs_BA", "SerboCroatian"},     {"C", "English"},               {"C.UTF-8", "English"},
      {"POSIX", "English"},           {"", "English"},                {"xx_YY", "Unknown"},
      {"_US", "Unknown"},             {"@euro", "Unknown"},           {"english", "Unknown"},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageNameFromLocale(c.locale), c.name) << '"' << c.locale << '"';
}

// Sets or clears the three variables for one test and puts them back afterwards.
class LocaleEnvironment : public ::testing::Test {
 protected:
  static constexpr const char* kVars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      const char* v = std::getenv(kVars[i]);
      // Copy the text before unsetenv, since getenv's pointer need not stay valid once the
      // environment changes.
      saved_[i] = v ? std::optional<std::string>(v) : std::nullopt;
      ::unsetenv(kVars[i]);
    }
  }
  void TearDown() override {
    for (int i = 0; i < 3; ++i) {
      if (saved_[i]) ::setenv(kVars[i], saved_[i]->c_str(), 1);
      else ::unsetenv(kVars[i]);
    }
  }
  // Entry i belongs to kVars[i]. No value means the variable was unset, which TearDown must tell
  // apart from set but empty.
  std::optional<std::string> saved_[3];
};

TEST_F(LocaleEnvironment, LcAllThenLcMessagesThenLang) {
  EXPECT_EQ(DeviceLanguageName(), "English");  // no locale: the POSIX one
  ::setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(DeviceLanguageName(), "German");
  ::setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
  EXPECT_EQ(DeviceLanguageName(), "Japanese");
  ::setenv("LC_ALL", "", 1);  // set but empty: not a choice
  EXPECT_EQ(DeviceLanguageName(), "Japanese");
  ::setenv("LC_ALL", "C", 1);
  // "C" is a real choice, unlike the empty string, so it hides the Japanese LC_MESSAGES that is
  // still set.
  EXPECT_EQ(MessagesLocaleFromEnvironment(), "C");
  EXPECT_EQ(DeviceLanguageName(), "English");
}

}  // namespace
}  // namespace eng
