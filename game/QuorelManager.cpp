/*
 * Starts the native plugin, forwards the ad requests to it and shows the consent screen when the
 * plugin asks. Awake comes first: it loads the texts and picks the language that ShowGDPRConsent
 * later reads. The plugin's messages arrive by name through ReceiveMessage. Accepting stores the
 * consent key, and while that key exists ShowGDPRConsent makes no screen. Without a native bridge
 * the requests do nothing.
 */
#include "game/QuorelManager.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "game/GameServices.h"
#include "game/Language.h"
#include "game/ServicePages.h"
#include "game/SettingsKeys.h"
#include "platform/res/resources.h"
#include "platform/ui/widgets.h"

using namespace eng;

// A second copy, such as one from a scene loaded again, destroys itself before touching any state,
// so the first keeps its plugin object and texts.
void QuorelManager::Awake() {
  if (instance && instance != this) {
    engine().Destroy(gameObject());
    return;
  }
  instance = this;
  FillTexts();
  SetInstallDate();
  InitializeQuorelPlugin();
  // Needs InitializeQuorelPlugin to have run, since it tests the object made there.
  if (quorelManager)
    if (auto* bridge = engine().service<NativeBridge>()) bridge->CallStatic(kPluginClass, "getLocale");  // not used
  SetGDPRLanguage();
  engine().DontDestroyOnLoad(gameObject());
}

// The duplicate that Awake turned away also ends here; without the test it would clear the
// surviving object's instance pointer.
void QuorelManager::OnDestroy() {
  if (instance != this) return;
  instance = nullptr;
  quorelManager.reset();
}

// Turns the resource from language first to text first: {"FR":{"welcome":"Bienvenue"}} becomes
// welcome["FR"]. A missing resource is read as an empty object, and malformed JSON gives a
// discarded value instead of an exception, so either way the maps just stay empty.
void QuorelManager::FillTexts() {
  auto* res = engine().service<Resources>();
  auto text = res ? res->Text("consent/texts") : std::nullopt;
  auto doc = nlohmann::ordered_json::parse(text.value_or("{}"), nullptr, false);
  if (!doc.is_object()) return;
  for (auto& [code, texts] : doc.items()) {
    if (!texts.is_object()) continue;
    // Stores strings only. An entry left out here makes TextFor fall back to English for that one
    // text.
    auto read = [&](std::map<std::string, std::string>& into, const char* key) {
      if (texts.contains(key) && texts[key].is_string()) into[code] = texts[key].get<std::string>();
    };
    read(welcome, "welcome");
    read(tocontinueplaying, "tocontinueplaying");
    read(termsofservice, "termsofservice");
    read(privacypolicy, "privacypolicy");
    read(accept, "accept");
  }
}

// Written once: a key that is already there is kept, so later starts don't move the date.
void QuorelManager::SetInstallDate() {
  auto& prefs = Prefs(engine());
  if (setting::Has(prefs, setting::install_date)) return;
  CivilTime d = engine().clock().UtcNow();
  // The yyyy-mm-dd form takes ten characters and a terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  setting::Set(prefs, setting::install_date, text);
}

// Leaves quorelManager null when there is no bridge, which Call checks for.
void QuorelManager::InitializeQuorelPlugin() {
  auto* bridge = engine().service<NativeBridge>();
  quorelManager = bridge ? bridge->Create(kPluginClass) : nullptr;
}

// The comparison is exact, including case. English has no row because the final return covers it
// along with every unlisted name. The codes are the keys of the consent texts, so "SerboCroatian"
// must stay "CR" as long as the texts use it.
std::string QuorelManager::ConsentLanguageOf(const std::string& deviceLanguage) {
  static const std::pair<const char*, const char*> kCodes[] = {
      {"French", "FR"},  {"German", "DE"},    {"Spanish", "ES"},   {"Italian", "IT"}, {"Dutch", "NL"},
      {"Portuguese", "PT"}, {"Polish", "PL"}, {"Greek", "GR"},     {"Hungarian", "HU"}, {"Bulgarian", "BG"},
      {"Romanian", "RO"}, {"Czech", "CZ"},    {"SerboCroatian", "CR"}};
  for (auto& [name, code] : kCodes)
    if (deviceLanguage == name) return code;
  return "EN";
}

void QuorelManager::SetGDPRLanguage() {
  // The system's language, not the game's: the consent is the device owner's.
  auto* device = engine().service<DeviceInfo>();
  GDPR_language = ConsentLanguageOf(device ? device->language : std::string());
}

void QuorelManager::Call(const char* method) {
  if (quorelManager) quorelManager->Call(method);
}

// The quoted names are what the plugin is asked for at run time, so renaming a method here does
// not rename it on the native side.
void QuorelManager::ShowInterstitial() { Call("ShowInterstitial"); }
void QuorelManager::ShowBanner() { Call("ShowBanner"); }
void QuorelManager::HideBanner() { Call("HideBanner"); }
void QuorelManager::ShowRewarded() { Call("ShowRewarded"); }

void QuorelManager::VisitPrivacyPolicy() { OpenServicePage(engine(), "/privacy.php"); }
void QuorelManager::VisitEula() { OpenServicePage(engine(), "/eula.php"); }

void QuorelManager::AcceptGDPRConsent() {
  // Every copy goes: a request that came while one was already shown made another, and a copy left
  // behind would hold the screen with nothing left to close it.
  for (GameObject* screen : engine().FindGameObjectsWithTag(kConsentTag)) engine().Destroy(screen);
  // The screen it pointed to has just been destroyed.
  GDPRcanvas = nullptr;
  setting::Set(Prefs(engine()), setting::gdprconsent, 1);
}

// Keeps the code in upper case, so "fr" becomes "FR". The cast to unsigned char is needed because
// toupper is undefined for negative char values.
void QuorelManager::CountryCallBack(const std::string& cc) {
  country_ = cc;
  for (char& c : country_) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Falls back from the device's language to "EN", then to an empty text. That empty text is static
// because the caller receives a reference that must outlive the call.
const std::string& QuorelManager::TextFor(const std::map<std::string, std::string>& texts) const {
  static const std::string none;
  auto it = texts.find(GDPR_language);
  if (it == texts.end()) it = texts.find("EN");
  return it == texts.end() ? none : it->second;
}

void QuorelManager::ShowGDPRConsent(const std::string&) {
  // The key's presence decides, not its value.
  if (setting::Has(Prefs(engine()), setting::gdprconsent) || !GDPRcanvasTemplate) return;
  GameObject* screen = engine().Instantiate(GDPRcanvasTemplate);
  if (!screen) return;
  GDPRcanvas = screen;
  screen->tag = kConsentTag;
  // It stays until the player accepts, whatever scene comes.
  engine().DontDestroyOnLoad(screen);
  const bool builtInFont = GDPR_language == "GR" || GDPR_language == "BG" || GDPR_language == "RO";
  // Labels and buttons are matched by position, so this order must follow the order of the Text
  // components in the template. Extra labels are left alone, and a template with fewer gets only
  // the first texts.
  const std::map<std::string, std::string>* texts[] = {&welcome, &tocontinueplaying, &termsofservice, &privacypolicy,
                                                       &accept};
  auto labels = screen->GetComponentsInChildren<Text>(true);
  for (size_t i = 0; i < labels.size() && i < 5; ++i) {
    labels[i]->text = TextFor(*texts[i]);
    if (builtInFont) labels[i]->font = kBuiltInFont;
    // A language's longer words ("Herzlich willkommen!") take a smaller size rather than a line the
    // box has no room for.
    ShrinkToFit(*labels[i], labels[i]->fontSize * 2 / 3);
  }
  // By position again: terms first, privacy policy second, accept third.
  auto buttons = screen->GetComponentsInChildren<Button>(true);
  if (buttons.size() > 0) buttons[0]->SetListener([this] { VisitEula(); });
  if (buttons.size() > 1) buttons[1]->SetListener([this] { VisitPrivacyPolicy(); });
  if (buttons.size() > 2) buttons[2]->SetListener([this] { AcceptGDPRConsent(); });
}

// Returns true for the two names handled here, whatever the handler did, and false for any other.
bool QuorelManager::ReceiveMessage(const std::string& method, const std::string& argument) {
  if (method == "CountryCallBack") return CountryCallBack(argument), true;
  if (method == "ShowGDPRConsent") return ShowGDPRConsent(argument), true;
  return false;
}
