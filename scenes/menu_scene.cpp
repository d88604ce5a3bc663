// The menu scene of both builds: its controller and catalogue, the camera over the wide scrolling
// background, and the canvas with every panel at its rest position. The sideways panels move in a
// window ("stage") in the middle of the canvas that cuts off whatever lies outside it: 320 × 500 in
// portrait, the landscape canvas's own 888 × 500 in landscape, where the panels are laid out across
// the width.
#include "scenes/menu_scene.h"

#include "game/Languages_Menu.h"
#include "game/MenuManager.h"
#include "platform/audio/audio.h"
#include "platform/core/camera.h"
#include "platform/core/renderers.h"
#include "platform/ui/canvas_scaler.h"
#include "scenes/customize_panel.h"
#include "scenes/menu_background.h"
#include "scenes/menu_parts.h"
#include "scenes/sounds.h"

using namespace eng;

namespace scenes {

namespace {

// The customize panel's buttons call these for as long as the scene lives.
class CustomizeBindings : public Component {
 public:
  CustomizeHandlers handlers;
};

void BuildCameraAndBackground(Engine& e, MenuManager& m) {
  GameObject* camObj = e.CreateObject("MainCamera");
  camObj->tag = "MainCamera";
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographicSize = 5;  // the background plane is 10 units high: it fills the view
  cam->clearFlags = Camera::Clear::SolidColor;
  cam->backgroundColor = {0.05f, 0.2f, 0.14f, 1};
  m.mainCamera = cam;

  // A plane of 10 × 10 units at scale 1, stretched four times across, facing the camera; drawn in
  // strips, with a copy on either side (the picture's edges meet, so a background slid past its
  // end runs on).
  GameObject* bg = e.CreateObject("background");
  bg->transform().setLocalEulerAngles({-90, 0, 0});
  bg->transform().setLocalScale({4, 1, 1});
  bg->transform().setLocalPosition({0, 0, 10});
  constexpr int kStrips = 16;
  auto strips = MenuBackgroundStrips(*e.service<Resources>(), 2048, 512, kStrips);
  for (int copy = -1; copy <= 1; ++copy)
    for (int i = 0; i < static_cast<int>(strips.size()); ++i) {
      GameObject* piece = e.CreateObject(copy == 0 ? "backgroundStrip" : "backgroundTail", &bg->transform());
      piece->transform().setLocalPosition({10.0f * copy - 5 + (i + 0.5f) * 10 / kStrips, 0, 0});
      piece->transform().setLocalScale({1.0f / kStrips, 1, 1});
      auto material = std::make_shared<Material>();
      material->mainTexture = strips[i];
      piece->AddComponent<MeshRenderer>()->material = material;
    }
  m.background = bg;
}

void AdoptCustomizeTexts(MenuBuild& b, const CustomizePanel& panel) {
  for (const auto& [key, t] : panel.texts) b.lang.elements[key] = t;
}

}  // namespace

void BuildMenuScene(Engine& e, bool portrait) {
  UiKit kit(e);
  PanelKit panels(kit, portrait);

  GameObject* controller = e.CreateObject("MenuController");
  auto* lang = controller->AddComponent<Languages_Menu>();
  auto* m = controller->AddComponent<MenuManager>();
  controller->AddComponent<AudioSource>();
  m->lang = lang;
  m->portrait_mode = portrait;
  m->showNativeAds = false;
  m->level_str_txt_asset = portrait ? "Levels/level_structure" : "Levels_landscape/level_structure";
  m->store_page_url = portrait ? "market://details?id=com.tesselane.game" : "market://details?id=com.dunmere.game";
  m->btn_sound = LoadSound(e, "btn");
  m->cash_sound = LoadSound(e, "cash");
  lang->title = portrait ? "Tesselane" : "Dunmere";

  BuildCameraAndBackground(e, *m);

  GameObject* canvas = CreateCanvas(e, "canvas", portrait ? kPortraitCanvas : kLandscapeCanvas);
  m->canvas = canvas;
  MenuBuild b{panels, kit, panels.art(), *m, *lang, portrait, canvas, nullptr};
  GameObject* stage = kit.Node("stage", canvas, {0, 0}, b.stageSize());
  stage->AddComponent<RectMask>();
  b.stage = m->stage = stage;
  m->stage_size = b.stageSize();

  BuildLevelArrows(b);
  BuildIntro(b);
  BuildModeChoice(b);
  BuildBoardPanels(b);
  BuildCommunityPanel(b);
  BuildLevelTemplates(b);

  auto* bindings = controller->AddComponent<CustomizeBindings>();
  bindings->handlers = {[m](const std::string& s) { m->SelectStyle(s); }, [m] { m->HideCustomize(); },
                        [m](bool sound) { m->CloseBuyMenu(sound); }};
  // The balance line is placed in a bar of 250 units (Set_text_balance).
  CustomizePanel panel = BuildCustomizePanel(panels, canvas, m->shop, bindings->handlers, 250,
                                             [lang](const std::string& k) { return lang->EnglishText(k); });
  m->CustomizeContainer = panel.container;
  m->balance = panel.balance;
  m->balance->wrap = false;  // its box is fitted to the text, trailing spaces included
  m->userid = panel.userid;
  AdoptCustomizeTexts(b, panel);

  BuildOptionsPanel(b);
  BuildMessagesPanel(b);
  BuildRewardedPanel(b);
  BuildMenuCanvases(b);
}

}  // namespace scenes
