// The three process-wide objects: the ads facade's requests and rewarded states, the native services
// bridge (plugin, install date, consent screen) and the music player's playlist and switch.
#include <gtest/gtest.h>

#include "game/AdManager.h"
#include "game/MusicManager.h"
#include "game/QuorelManager.h"
#include "game/Switches.h"
#include "game_fixture.h"
#include "platform/native/plugin_callbacks.h"
#include "scenes/kept_objects.h"

namespace {

using Calls = std::vector<std::string>;

// Nothing is loaded until a test calls Open, which leaves room to change preferences, device
// language or plugins first. The preferences live in the fixture, outside the engine's objects,
// and so outlast a Restart.
struct Services : ::testing::Test {
  GameFixture g;
  int pluginsMade = 0;
  Services() {
    // Wraps the silent plugin's create to count how often a plugin is made, while the plugin
    // itself behaves as usual.
    eng::PluginClass counted = eng::SilentPluginClass();
    counted.create = [this] {
      ++pluginsMade;
      return eng::SilentPluginClass().create();
    };
    g.plugins.Register("QuorelManager", counted);
    g.e.RegisterScene("kept", [](eng::Engine& e) { scenes::PlaceKeptObjects(e, true); });
  }
  void Open() {
    g.e.LoadSceneNow("kept");
    g.Frames(1);
  }
  // A new process on the same stored data: every object goes, kept ones too.
  void Restart() {
    g.e.Shutdown();
    Open();
  }
  // Reports arrive as the plugin would send them: posted as a message to a kept object and handled
  // in the next frame, hence the Frames call. The result of PluginCallback is dereferenced at
  // once, so the name must be one it can resolve.
  void Callback(const std::string& name, const std::string& text = {}) {
    g.messages.Post(*eng::PluginCallback(scenes::KeptObjectAddresses(), name, text));
    g.Frames(1);
  }
  Calls calls() const { return g.plugins.calls(); }
  // Valid after Open, which places the object that instance points to.
  AdManager& ads() { return *AdManager::instance; }
};

// ---------------------------------------------------------------- the ads facade

TEST_F(Services, BannerAndInterstitialRequestsReachThePluginOnlyWhileAdsAreOn) {
  // The order matters: the noads preference is set for the second case and not removed again, so
  // the case with ads on has to run first.
  struct Case {
    bool noads;
    Calls reached;
    bool availableAfterLoad;
  } cases[] = {{false, {"getLocale", "ShowBanner", "HideBanner", "ShowInterstitial", "ShowRewarded"}, true},
               {true, {"getLocale", "ShowRewarded"}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.noads ? "noads" : "ads on");
    if (c.noads) g.prefs->SetString("noads", "yes");
    // Kept objects survive a scene load, so they have to go here; otherwise the facade of the
    // previous case would carry its state into this one.
    g.e.Shutdown();
    g.plugins = eng::PluginBridge();  // a fresh log for this case
    // The new bridge knows no classes, so the plugin has to be registered again before Open
    // creates it.
    g.plugins.Register("QuorelManager", eng::SilentPluginClass());
    Open();
    ads().RequestBanner();
    ads().DestroyBanner();
    ads().ShowInterstitial();
    EXPECT_FALSE(ads().RewardedAvailable());
    Callback("OnRewardedLoaded");
    // With noads set, a loaded video is still reported as unavailable.
    EXPECT_EQ(ads().RewardedAvailable(), c.availableAfterLoad);
    ads().PlayRewarded();  // callers test RewardedAvailable first; the facade itself does not
    EXPECT_EQ(calls(), c.reached);
  }
}

TEST_F(Services, ARewardedVideoPlaysUntilItsFirstCloseOrCompletionReport) {
  Open();
  Callback("OnRewardedLoaded");
  ads().PlayRewarded();
  // Starting a video uses up the loaded one; the next needs a fresh load report.
  EXPECT_FALSE(ads().rewardedLoaded);
  EXPECT_TRUE(ads().RewardedIsPlaying());
  EXPECT_TRUE(LevelSelection::reward_ad_is_playing);
  Callback("OnRewardedCompleted");
  EXPECT_FALSE(ads().RewardedIsPlaying());
  EXPECT_FALSE(LevelSelection::reward_ad_is_playing);
  // The same video's close report after its completion changes nothing.
  LevelSelection::reward_ad_is_playing = true;
  // The flag was set by hand just above, so a second clearing by this late report would be seen.
  Callback("OnRewardedClosed");
  EXPECT_TRUE(LevelSelection::reward_ad_is_playing);
}

TEST_F(Services, BuyingNoAdsHidesTheBannerFirstThenSilencesTheFacade) {
  Open();
  ads().RequestBanner();
  // With noads on, DestroyBanner doesn't reach the plugin, so the banner has to be hidden before
  // the switch is set. The other order would leave it on the screen.
  ads().BoughtNoAds();
  ads().RequestBanner();
  ads().ShowInterstitial();
  EXPECT_EQ(calls(), (Calls{"getLocale", "ShowBanner", "HideBanner"}));
  EXPECT_TRUE(ads().noads);
}

// ---------------------------------------------------------------- one of each, kept

TEST_F(Services, EachSceneBringsCopiesButOneOfEachLivesAndThePluginIsMadeOnce) {
  Open();
  AdManager* a = AdManager::instance;
  QuorelManager* q = QuorelManager::instance;
  MusicManager* m = MusicManager::instance;
  // The second load places the three objects again. The pointers must stay the same, so it is the
  // newcomers that give way, not the ones already living.
  g.e.LoadSceneNow("kept");
  g.Frames(1);
  EXPECT_EQ(AdManager::instance, a);
  EXPECT_EQ(QuorelManager::instance, q);
  EXPECT_EQ(MusicManager::Instance(), m);
  EXPECT_EQ(MusicManager::Find(g.e), m);
  int copies = 0;
  // Destroyed objects may still be in the list, so they are left out of the count.
  for (auto& o : g.e.objects()) copies += !o->destroyed() && o->name == scenes::kAdsObject;
  EXPECT_EQ(copies, 1);
  // A surplus copy must go before it creates a plugin or asks for the locale, or both counts would
  // rise to two.
  EXPECT_EQ(pluginsMade, 1);
  EXPECT_EQ(calls(), (Calls{"getLocale"}));
}

TEST_F(Services, WithoutAPluginTheAdCallsAreSkipped) {
  g.plugins = eng::PluginBridge();  // no class of that name: its creation fails
  Open();
  EXPECT_EQ(QuorelManager::instance->quorelManager, nullptr);
  ads().RequestBanner();
  ads().ShowInterstitial();
  ads().PlayRewarded();
  EXPECT_TRUE(calls().empty());  // not even the locale is asked
  // The playing state is the facade's own and is set whether or not a plugin is there to receive
  // the call.
  EXPECT_TRUE(ads().RewardedIsPlaying());
}

// ---------------------------------------------------------------- the bridge

TEST_F(Services, TheInstallDateIsTheFirstRunsUniversalDateAndNeverChanges) {
  // Half an hour before midnight, so a date taken in a zone an hour or more to the east would
  // already be the 8th.
  g.e.clock().SetFixedStart(1772926200, &g.e.time());  // 2026-03-07 23:30 UTC
  Open();
  EXPECT_EQ(g.prefs->GetString("install_date"), "2026-03-07");
  // Forty days on is 16 April. The clock is moved before Restart, so the new run would store that
  // date if it didn't keep the one it finds.
  g.e.clock().SetFixedStart(1772926200 + 86400 * 40, &g.e.time());
  Restart();
  EXPECT_EQ(g.prefs->GetString("install_date"), "2026-03-07");
}

// The codes are the keys of the consent texts and don't always match the usual language codes:
// Greek is GR, Czech CZ, Serbo-Croatian CR. A language without texts, such as Swedish, falls back
// to EN.
TEST_F(Services, TheConsentLanguageFollowsTheSystemLanguage) {
  struct Case {
    const char* device;
    const char* code;
  } cases[] = {{"Portuguese", "PT"}, {"Swedish", "EN"},   {"Greek", "GR"},  {"SerboCroatian", "CR"},
               {"Bulgarian", "BG"},  {"Romanian", "RO"},  {"Czech", "CZ"},  {"Unknown", "EN"}, {"French", "FR"}};
  for (const Case& c : cases) EXPECT_EQ(QuorelManager::ConsentLanguageOf(c.device), c.code) << c.device;
  // Set before Open, because the manager works out its consent language when it starts.
  g.device.language = "Portuguese";
  Open();
  EXPECT_EQ(QuorelManager::instance->GDPR_language, "PT");
}

TEST_F(Services, EveryConsentLanguageHasItsFiveTexts) {
  Open();
  QuorelManager& q = *QuorelManager::instance;
  for (const char* code : {"EN", "FR", "DE", "ES", "IT", "NL", "PT", "PL", "GR", "HU", "BG", "RO", "CZ", "CR"}) {
    SCOPED_TRACE(code);
    for (auto* texts : {&q.welcome, &q.tocontinueplaying, &q.termsofservice, &q.privacypolicy, &q.accept})
      EXPECT_FALSE((*texts)[code].empty());
    // English is left out, since it would be compared with itself. For the others a difference
    // from the English sentence catches a text that was never translated.
    if (std::string(code) != "EN") {
      EXPECT_NE(q.tocontinueplaying[code], q.tocontinueplaying["EN"]);
    }
  }
  EXPECT_EQ(q.accept["BG"], "Приемане");
  EXPECT_EQ(q.welcome["ES"], "¡Bienvenido!");
}

struct Consent : Services {
  // Without a screen the list is empty, so the size checks in the tests fail cleanly before a text
  // is indexed.
  std::vector<eng::Text*> Texts() const {
    auto* screen = QuorelManager::instance->GDPRcanvas;
    return screen ? screen->GetComponentsInChildren<eng::Text>(true) : std::vector<eng::Text*>{};
  }
  // Buttons go by their order on the screen: 0 opens the terms, 1 the privacy policy, 2 accepts. A
  // screen must be up; an index past the last button throws.
  void Press(int index) { QuorelManager::instance->GDPRcanvas->GetComponentsInChildren<eng::Button>(true).at(index)->Click(); }
  // Counts by tag and not through GDPRcanvas, because several screens can be up at once and that
  // pointer holds one.
  int Screens() const { return static_cast<int>(g.e.FindGameObjectsWithTag(QuorelManager::kConsentTag).size()); }
};

TEST_F(Consent, AGreekDeviceGetsTheGreekTextsInTheBuiltInFont) {
  g.device.language = "Greek";
  Open();
  Callback("ShowGDPRConsent", "anything");
  auto texts = Texts();
  ASSERT_GE(texts.size(), 5u);
  // The texts come in a fixed order: welcome, the sentence on continuing, terms, privacy policy,
  // accept. A change in the screen's layout would shift these indexes.
  EXPECT_EQ(texts[0]->text, "Καλώς ορίσατε!");
  EXPECT_EQ(texts[2]->text, "Όροι χρήσης");
  EXPECT_EQ(texts[4]->text, "Αποδοχή");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(texts[i]->font, QuorelManager::kBuiltInFont) << i;
}

TEST_F(Consent, AnEnglishScreenKeepsItsOwnFonts) {
  Open();
  Callback("ShowGDPRConsent");
  auto texts = Texts();
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ(texts[0]->text, "Welcome!");
  // rfind with position 0 looks at the very start and nowhere else, so this tests for a prefix.
  EXPECT_EQ(texts[1]->text.rfind("To continue playing", 0), 0u);
  EXPECT_EQ(texts[0]->font, "serif");
}

TEST_F(Consent, ItsButtonsOpenTheTermsAndThePrivacyPolicyAndAcceptingEndsIt) {
  Open();
  Callback("ShowGDPRConsent");
  Press(0);
  Press(1);
  EXPECT_EQ(g.opened, (Calls{"https://service.test/eula.php", "https://service.test/privacy.php"}));
  // Reading the pages is not consent: the screen stays up until the third button.
  EXPECT_EQ(Screens(), 1);
  Press(2);
  g.Frames(1);
  EXPECT_EQ(Screens(), 0);
  // The stored mark is what makes the next request place no screen at all.
  EXPECT_EQ(g.prefs->GetInt("gdprconsent"), 1);
  Callback("ShowGDPRConsent");
  EXPECT_EQ(Screens(), 0);
}

TEST_F(Consent, EveryRequestWhileAbsentMakesACopyAndAcceptingRemovesThemAll) {
  Open();
  Callback("ShowGDPRConsent");
  Callback("ShowGDPRConsent");
  EXPECT_EQ(Screens(), 2);
  // It stays over whatever scene comes until the player accepts.
  g.e.LoadSceneNow("kept");
  g.Frames(1);
  EXPECT_EQ(Screens(), 2);
  // The click lands on one screen's button, yet both must go; a copy left behind would still cover
  // the game.
  Press(2);
  g.Frames(1);
  EXPECT_EQ(Screens(), 0);
}

TEST_F(Consent, TheCountryIsKeptUpperCased) {
  Open();
  EXPECT_EQ(QuorelManager::instance->country(), "");
  Callback("CountryCallBack", "br");
  EXPECT_EQ(QuorelManager::instance->country(), "BR");
}

TEST_F(Consent, PagesOpenOnlyOnAPlainWebAddressOfTheService) {
  Open();
  // Refused are other schemes, a query that would swallow the appended page name, a user name
  // before the host, and an empty address.
  for (const char* address : {"javascript:alert(1)", "https://evil.test/x?y=", "https://user@evil.test", "", "file:///etc"}) {
    g.service.url = address;
    // One manager meets a different address in each round, so the address has to be read and
    // checked at every visit, not once at the start.
    QuorelManager::instance->VisitPrivacyPolicy();
  }
  EXPECT_TRUE(g.opened.empty());
  // The trailing slash must not be doubled when the page name is added; plain http and a port are
  // accepted.
  g.service.url = "http://127.0.0.1:8780/";
  QuorelManager::instance->VisitEula();
  EXPECT_EQ(g.opened, (Calls{"http://127.0.0.1:8780/eula.php"}));
}

// ---------------------------------------------------------------- music

struct Music : Services {
  std::shared_ptr<eng::AudioClip> Clip(const std::string& name, float length) {
    auto c = std::make_shared<eng::AudioClip>();
    c->name = name;
    c->length = length;
    return c;
  }
  // A music player of its own with these clips.
  MusicManager* Player(std::vector<std::shared_ptr<eng::AudioClip>> clips) {
    // The clips are captured by value, because the scene function is kept and runs after the
    // parameter's scope could have ended.
    g.e.RegisterScene("music", [clips](eng::Engine& e) {
      eng::GameObject* o = e.CreateObject("Music");
      // The tests find the player's audio source through this tag.
      o->tag = "Music";
      o->AddComponent<eng::AudioSource>();
      o->AddComponent<MusicManager>()->musics = clips;
    });
    g.e.LoadSceneNow("music");
    return MusicManager::instance;
  }
  // When each clip started, since the player was placed.
  std::vector<std::pair<std::string, double>> Starts() const {
    std::vector<std::pair<std::string, double>> out;
    for (const auto& p : g.audio.silent->log()) out.push_back({p.clip, p.time});
    return out;
  }
};

TEST_F(Music, AOneClipPlaylistPlaysItAgainAndAgainTwoSecondsApart) {
  Player({Clip("only", 3)});
  g.Wait(10.5);
  auto starts = Starts();
  ASSERT_EQ(starts.size(), 3u);
  // Three seconds of clip and two of pause make five: starts at 0, 5 and 10 fit into the 10.5
  // seconds waited, and the fourth would come at 15.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(starts[i].first, "only");
    EXPECT_NEAR(starts[i].second - starts[0].second, 5.0 * i, 0.02);
  }
}

TEST_F(Music, MutingPausesTheClipAndUnmutingTenSecondsLaterStartsTheNextOne) {
  MusicManager* m = Player({Clip("a", 30), Clip("b", 30), Clip("c", 30)});
  // The opening clip is not assumed to be the first in the list, so the expected next one is
  // counted from here, modulo 3.
  const int first = m->current_clip;
  g.Wait(4);
  // The last argument is the present state and the result the new one, which is why it is handed
  // back in for the second flip.
  bool on = FlipSound(g.e, {}, true);
  EXPECT_FALSE(on);
  EXPECT_FALSE(g.e.FindWithTag("Music")->GetComponent<eng::AudioSource>()->isPlaying());
  g.Wait(10);
  FlipSound(g.e, {}, on);
  EXPECT_EQ(m->current_clip, (first + 1) % 3);
  auto* source = g.e.FindWithTag("Music")->GetComponent<eng::AudioSource>();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0);
  ASSERT_EQ(Starts().size(), 2u);
  // One chain: 32 seconds after the unmute the third clip follows, and only it.
  g.Wait(32.1);
  // The 32 seconds are 30 of clip and 2 of pause. The first clip began 14 seconds before the
  // unmute, so its old timer would run out 18 seconds after it; if muting hadn't ended that chain,
  // an extra start would be logged here.
  EXPECT_EQ(Starts().size(), 3u);
}

TEST_F(Music, WithSoundOffAtStartNothingPlaysUntilTheSwitchTurnsItOn) {
  g.prefs->SetString("sound", "no");
  Player({Clip("a", 30), Clip("b", 30)});
  // Longer than a clip and its pause together, so a chain running on silently would have tried its
  // second clip by now.
  g.Wait(40);
  EXPECT_TRUE(Starts().empty());
  FlipSound(g.e, {}, false);
  // No time passes after the flip: the first clip starts within the call itself.
  EXPECT_EQ(Starts().size(), 1u);
}

TEST_F(Music, PlacingTheShippedPlaylistDrawsNothingFromTheGamesRandomSource) {
  // A copy of the generator's state. Any draw would change it and shift all later random results
  // of the game, so the playlist has to get its order elsewhere.
  const auto before = g.e.random().generator();
  Open();
  EXPECT_EQ(MusicManager::instance->musics.size(), 3u);
  EXPECT_EQ(g.e.random().generator(), before);
  EXPECT_EQ(Starts().size(), 1u);
  // The tracks are played from their files as they go: none is decoded before the first frame.
  for (const auto& track : MusicManager::instance->musics) {
    EXPECT_TRUE(track->streamed) << track->name;
    EXPECT_GT(track->length, 30) << track->name;
  }
}

}  // namespace

#include "menu_fixture.h"

namespace {

// Coming back from the background (the window's focus, a full-screen card gone) checks the gift
// again: a target that fell due meanwhile makes it available at once.
TEST(ComingBack, TheMenuChecksTheGiftAgainWhenTheGameGoesOnAfterAPause) {
  MenuFixture f;
  f.LaterStart();
  MenuManager* m = f.Open();
  f.Wait(31);  // long after the launch: no grace of a few seconds
  // The first gift is due 600 seconds after the first start, and just 31 have gone.
  EXPECT_FALSE(m->rewardedAvailable);
  f.g.e.SetPaused(eng::PauseReason::WindowFocus, true);
  f.g.prefs->SetString("rewarded_timetarget", "00:00:00 01/01/2000");
  f.Wait(1);
  // The new target is already stored, but a paused menu doesn't look at it.
  EXPECT_FALSE(m->rewardedAvailable);
  f.g.e.SetPaused(eng::PauseReason::WindowFocus, false);
  // No frame runs in between, so the check happens inside the call that lifts the pause.
  EXPECT_TRUE(m->rewardedAvailable);
}

}  // namespace
