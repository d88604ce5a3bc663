#include "app/host.h"

#include <filesystem>

#include "game/GameServices.h"
#include "game/Language.h"
#include "game/SettingsKeys.h"
#include "game/LevelSelection.h"
#include "game/ServicePages.h"
#include "platform/audio/open_audio.h"
#include "platform/draw/render_system.h"
#include "platform/draw/sdl_painter.h"
#include "platform/native/house_promotions.h"
#include "platform/native/native_messages.h"
#include "platform/native/plugin_bridge.h"
#include "platform/net/web_client.h"
#include "platform/res/resources.h"
#include "platform/store/data_folder.h"
#include "platform/store/settings_store.h"
#include "platform/system/device_language.h"
#include "platform/system/url_opener.h"
#include "platform/text/sdl_text_system.h"
#include "platform/ui/ui_system.h"
#include "scenes/game_scenes.h"
#include "scenes/kept_objects.h"
#include "scenes/sounds.h"

namespace app {

// Polls the web client once per frame, before the routines that wait for answers resume.
class WebPolling : public eng::EngineSystem {
 public:
  explicit WebPolling(net::WebClient& web) : web_(web) {}
  void OnFrameStart(eng::Engine&) override { web_.Poll(); }

 private:
  net::WebClient& web_;
};

namespace {

// The house promotions' pictures of each build (drawn by tools/art/gen_promotions.py).
eng::PromotionArt PromotionArtOf(bool portrait) {
  eng::PromotionArt art;
  const std::string folder = std::string("promotions/") + (portrait ? "portrait" : "landscape") + "/";
  art.layout = portrait ? eng::kPortraitCanvas : eng::kLandscapeCanvas;
  for (int i = 1; i <= 3; ++i) art.cards.push_back(folder + "card_" + std::to_string(i) + ".png");
  art.banner = folder + "banner.png";
  art.close = "ui/icon_close.png";
  // A landscape canvas unit is fewer pixels: the controls take more units to stay as large.
  art.controls = portrait ? 1.0f : 1.6f;
  return art;
}

}  // namespace

struct GameHost::Services {
  BuildInfo build;
  DeviceInfo device;
  UrlOpener opener;
  std::vector<std::string> opened;
  scenes::ClipLoader clips;
  ServiceAddress server;
  eng::PluginBridge plugins;
  std::unique_ptr<eng::NativeMessages> messages;
  std::unique_ptr<eng::HousePromotions> promotions;
  std::unique_ptr<WebPolling> polling;
  std::unique_ptr<eng::SdlTextSystem> text;
  eng::OpenedAudio audio;
};

GameHost::GameHost(HostOptions options) : options_(std::move(options)), engine_(std::make_unique<eng::Engine>()) {}

GameHost::~GameHost() {
  // The objects go first: they use every service; the engine itself goes last (members are
  // destroyed in reverse order, and it is the first).
  engine_->Shutdown();
}

bool GameHost::Init(std::string* error) {
  eng::Engine& e = *engine_;
  const char* product = options_.landscape ? "dunmere" : "tesselane";
  std::filesystem::path root = options_.dataDir;
  if (root.empty()) {
    auto def = store::DefaultDataRoot(product);
    if (!def) return *error = "no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir", false;
    root = *def;
  }
  std::error_code ec;
  std::filesystem::create_directories(root, ec);
  std::string message;
  prefs_ = store::SettingsStore::Open(root / "settings.sqlite", &message);
  if (!prefs_) return *error = "cannot open the settings in " + root.string() + ": " + message, false;
  notice_ = message;
  // A damaged settings file was set aside: the menu says so, the way it tells of a damaged save.
  if (!notice_.empty())
    LevelSelection::AddMenuMessage(
        "Your settings could not be read; they were set aside and start again from their defaults.");
  data_ = std::make_unique<store::DataFolder>(root);
  // Writes cut off by a kill leave their temporary files; nothing else would ever remove them.
  data_->RemoveStaleTemporaries();
  resources_ = std::make_unique<eng::Resources>();
  resources_->DecodeWhenDrawn(true);  // a screen's hidden panels cost nothing until they are shown
  web_ = std::make_unique<net::WebClient>();
  services_ = std::make_unique<Services>();
  Services& s = *services_;

  if (options_.seed) e.random().Seed(*options_.seed);
  if (options_.now) e.clock().SetFixedStart(*options_.now, &e.time());
  int w = options_.screenW, h = options_.screenH;
  if (w <= 0 || h <= 0) {
    w = options_.landscape ? 640 : 360;
    h = options_.landscape ? 360 : 640;
  }
  e.SetScreenSize(w, h);

  s.build.portrait = !options_.landscape;
  s.device.language = eng::DeviceLanguageName();
  s.opener.open = [&s, open = options_.openAddresses](const std::string& url) {
    s.opened.push_back(url);
    return !open || eng::OpenAddress(url);
  };
  s.server.url = ChooseServiceAddress(options_.server, setting::Get(*prefs_, setting::server_url));
  s.clips.load = [&e](const std::string& path) { return eng::LoadClip(e, path); };
  e.Provide<store::SettingsStore>(prefs_.get());
  e.Provide<store::DataFolder>(data_.get());
  e.Provide<eng::Resources>(resources_.get());
  e.Provide<net::WebClient>(web_.get());
  e.Provide<BuildInfo>(&s.build);
  e.Provide<DeviceInfo>(&s.device);
  e.Provide<UrlOpener>(&s.opener);
  e.Provide<scenes::ClipLoader>(&s.clips);
  e.Provide<ServiceAddress>(&s.server);
  // The native services plugin, by the class name an Android build would find in Java.
  s.messages = std::make_unique<eng::NativeMessages>(e);
  if (options_.housePromotions) {
    s.promotions = std::make_unique<eng::HousePromotions>(e, *resources_, PromotionArtOf(!options_.landscape),
                                                          scenes::KeptObjectAddresses(),
                                                          eng::MessagesLocaleFromEnvironment());
    s.plugins.Register("QuorelManager", s.promotions->Class());
  } else {
    s.plugins.Register("QuorelManager", eng::SilentPluginClass());
  }
  e.Provide<eng::NativeBridge>(&s.plugins);
  s.polling = std::make_unique<WebPolling>(*web_);
  e.AddSystem(s.polling.get());

  s.text = std::make_unique<eng::SdlTextSystem>();
  e.Provide<eng::TextSystem>(s.text.get());
  e.Provide<eng::TextMeasurer>(s.text.get());
  s.audio = eng::OpenAudio(e, !options_.headless);

  if (options_.headless) {
    std::string why;
    headlessPainter_ = eng::SdlPainter::CreateHeadless(w, h, &why);
    if (!headlessPainter_) return *error = "cannot make a drawing surface: " + why, false;
    AttachPainter(headlessPainter_.get());
  }
  ui_ = std::make_unique<eng::UiSystem>(e);
  scenes::RegisterGameScenes(e, !options_.landscape);
  return true;
}

eng::PluginBridge& GameHost::plugins() { return services_->plugins; }
const std::vector<std::string>& GameHost::openedAddresses() const { return services_->opened; }
eng::NativeMessages& GameHost::messages() { return *services_->messages; }
eng::HousePromotions* GameHost::promotions() { return services_->promotions.get(); }
eng::AudioDevice& GameHost::audio() { return *services_->audio.device; }

void GameHost::AttachPainter(eng::SdlPainter* painter) {
  if (render_) engine_->RemoveSystem(render_.get());
  render_ = std::make_unique<eng::RenderSystem>(*engine_, *painter);
}

}  // namespace app
