#pragma once
// Everything a program of the game needs around the engine: the settings store, the data folder,
// shipped resources, web requests, text, UI, drawing and sound, and the game's scenes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace eng {
class RenderSystem;
class SdlPainter;
class UiSystem;
class Resources;
class TextSystem;
}  // namespace eng
namespace store {
class SettingsStore;
class DataFolder;
}  // namespace store
namespace net {
class WebClient;
}
namespace eng {
class AudioDevice;
class NativeMessages;
class PluginBridge;
class HousePromotions;
}  // namespace eng

namespace app {

struct HostOptions {
  bool landscape = false;
  bool headless = true;
  std::string dataDir;  // empty: the product's folder under $XDG_DATA_HOME
  std::optional<uint64_t> seed;
  std::optional<double> now;  // universal time, seconds since 1970
  std::string server;  // empty: the settings store's address, else the default (game/ServiceAddress.h)
  int screenW = 0, screenH = 0;  // 0: the build's reference screen
  // The native services plugin: the desktop's house promotions (a window's default), or one that
  // only takes calls and leaves the callbacks to a script (a headless run's default).
  bool housePromotions = false;
  // Addresses the game opens (the store, sharing, the privacy pages) go to the system's opener when
  // playing; otherwise (scripts, tests) they are only recorded, so no browser or messaging app starts.
  bool openAddresses = false;
};

class GameHost {
 public:
  explicit GameHost(HostOptions options);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  // Opens the store and the data folder and sets up the services; false with a message when the
  // game cannot run (no writable data folder, no drawing surface).
  bool Init(std::string* error);
  // For a window: the painter comes from the window's renderer instead of a headless surface.
  void AttachPainter(eng::SdlPainter* painter);

  eng::Engine& engine() { return *engine_; }
  eng::RenderSystem* render() { return render_.get(); }
  eng::UiSystem* ui() { return ui_.get(); }
  store::SettingsStore& prefs() { return *prefs_; }
  const store::DataFolder& data() const { return *data_; }
  const HostOptions& options() const { return options_; }
  // The native side: every plugin call is in plugins().calls(); messages() delivers callbacks.
  eng::PluginBridge& plugins();
  // Every address the game asked the system to open, in order.
  const std::vector<std::string>& openedAddresses() const;
  eng::NativeMessages& messages();
  eng::HousePromotions* promotions();  // when the house promotions are the plugin
  eng::AudioDevice& audio();
  // The settings store's notice from start-up (a damaged settings file set aside, and its new name), or
  // empty. The menu tells the player in its own words (LevelSelection::menu_message).
  const std::string& startupNotice() const { return notice_; }
  // The frame time of headless runs.
  static constexpr double kHeadlessFrame = 1.0 / 60.0;

 private:
  struct Services;
  HostOptions options_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<store::SettingsStore> prefs_;
  std::unique_ptr<store::DataFolder> data_;
  std::unique_ptr<eng::Resources> resources_;
  std::unique_ptr<net::WebClient> web_;
  std::unique_ptr<eng::SdlPainter> headlessPainter_;
  std::unique_ptr<eng::RenderSystem> render_;
  std::unique_ptr<eng::UiSystem> ui_;
  std::unique_ptr<Services> services_;
  std::string notice_;
};

}  // namespace app
