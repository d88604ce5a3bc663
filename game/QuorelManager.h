#pragma once
// The game's one bridge to the native services plugin: makes the plugin object, passes the four ad
// requests on, takes the plugin's callbacks, records the install date and owns the privacy consent
// screen with its texts and the links to the privacy policy and the terms. One per process, kept
// across scene loads.
#include <map>
#include <memory>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/native/native_bridge.h"
#include "platform/native/native_messages.h"

class QuorelManager : public eng::Behaviour, public eng::MessageReceiver {
 public:
  static inline QuorelManager* instance = nullptr;
  // The plugin's class on the native side.
  static constexpr const char* kPluginClass = "QuorelManager";
  // The consent texts are shown in this font for Greek, Bulgarian and Romanian: the text layer's own
  // font, which draws Greek and Cyrillic (and every accented Latin letter).
  static constexpr const char* kBuiltInFont = "sans";
  // Every copy of the consent screen carries this tag.
  static constexpr const char* kConsentTag = "GDPRcanvas";

  // ---- set in the scene
  eng::ObjectTemplate GDPRcanvasTemplate;

  // ---- state
  eng::GameObject* GDPRcanvas = nullptr;
  std::unique_ptr<eng::NativeObject> quorelManager;
  const std::string& country() const { return country_; }
  std::string GDPR_language = "EN";
  // The consent screen's five texts by language code ("EN", "FR", … "CR"), read when the bridge loads.
  std::map<std::string, std::string> welcome, tocontinueplaying, termsofservice, privacypolicy, accept;

  void Awake() override;
  void OnDestroy() override;

  // ---- the ads facade's calls
  void ShowInterstitial();
  void ShowBanner();
  void HideBanner();
  void ShowRewarded();

  // ---- the consent screen and the options panel
  void VisitPrivacyPolicy();
  void VisitEula();
  void AcceptGDPRConsent();

  // ---- the plugin's callbacks
  void CountryCallBack(const std::string& cc);
  void ShowGDPRConsent(const std::string& plugindata);
  bool ReceiveMessage(const std::string& method, const std::string& argument) override;

  // The consent code of a device language name ("Portuguese" → "PT"); "EN" for any other.
  static std::string ConsentLanguageOf(const std::string& deviceLanguage);

 private:
  void FillTexts();
  void SetInstallDate();
  void InitializeQuorelPlugin();
  void SetGDPRLanguage();
  void Call(const char* method);
  const std::string& TextFor(const std::map<std::string, std::string>& texts) const;

  std::string country_;
};
