#pragma once
// The pieces of the menu scene, each built by its own function from one shared context. Each piece
// lays itself out for the build: the portrait panels in a 320 × 500 window, the landscape ones across
// the whole 888 × 500 canvas (its texts take more units there, see PanelStyles).
#include <functional>
#include <string>

#include "game/Languages_Menu.h"
#include "game/MenuManager.h"
#include "scenes/menu_art.h"
#include "scenes/panel_kit.h"
#include "scenes/ui_kit.h"

namespace scenes {

// The window the sideways panels move in; a panel slides by its width.
inline constexpr eng::Vec2 kPortraitStage{320, 500}, kLandscapeStage{888, 500};

struct MenuBuild {
  PanelKit& panels;
  UiKit& kit;
  MenuArt& art;
  MenuManager& m;
  Languages_Menu& lang;
  bool portrait;
  eng::GameObject* canvas = nullptr;  // the root canvas
  eng::GameObject* stage = nullptr;   // the window the sideways panels move in

  eng::Vec2 stageSize() const { return portrait ? kPortraitStage : kLandscapeStage; }
  const PanelStyles& styles() const { return panels.styles(); }
  // One of two numbers, for the build.
  float Pick(float portraitValue, float landscapeValue) const { return portrait ? portraitValue : landscapeValue; }
  eng::Vec2 Pick(eng::Vec2 portraitValue, eng::Vec2 landscapeValue) const {
    return portrait ? portraitValue : landscapeValue;
  }

  // A label showing its catalogue key's English text, known to the catalogue by that key.
  eng::Text* Key(const std::string& key, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size, TextStyle style,
                 Anchor a = Anchor::Center());
  // A card's title, known to the catalogue by its key.
  eng::Text* KeyTitle(const std::string& key, eng::GameObject* card);
  // A rounded button with a label shown in its catalogue key's English text.
  eng::Button* KeyButton(const std::string& name, const std::string& key, eng::GameObject* parent, eng::Vec2 pos,
                         eng::Vec2 size, eng::Color color, TextStyle style, std::function<void()> onClick);
  // An element of its own name holding a full-size button named after its handler, so that both
  // names can be found (RewardedBtn / ShowRewardedOption).
  eng::Button* Wrapped(const std::string& element, const std::string& handler, eng::GameObject* parent, eng::Vec2 pos,
                       eng::Vec2 size, const std::string& picture, eng::Color fallback, std::function<void()> onClick,
                       StandIn shape = StandIn::Disc);
  // A sideways panel resting one width to the right, holding a card with its title and close
  // button; returns the card.
  eng::GameObject* SidePanel(const std::string& name, const std::string& titleKey, const std::string& closeName,
                             std::function<void()> onClose, eng::Vec2 cardPos, eng::Vec2 cardSize,
                             eng::GameObject** panelOut);
  // A dimmed full-canvas layer resting below the screen with a card in its middle; returns the card.
  eng::GameObject* RisingPanel(const std::string& name, eng::Vec2 cardSize, eng::GameObject** panelOut);
  // The game's emblem (three tiles fanned out, emblemWidth wide) at the top of a box, and under it
  // the title in the player's language: gold letters with a dark rim and a shadow, their lines
  // hung from the top of the room the box has left.
  eng::Text* EmblemAndTitle(eng::GameObject* parent, const std::string& titleName, eng::Vec2 boxPos, eng::Vec2 boxSize,
                            float emblemWidth, int titleFont);
  // One mahjong tile (body and face) as UI pictures.
  eng::GameObject* Tile(eng::GameObject* parent, eng::Vec2 pos, float height, int face, float degrees = 0);
  static const eng::Color kTitleGold, kTitleRim;
  // A soft shadow under a label on the felt.
  static void Shade(eng::Text* t);

  MenuManager* mm() { return &m; }
};

void BuildIntro(MenuBuild& b);
void BuildModeChoice(MenuBuild& b);
void BuildLevelTemplates(MenuBuild& b);
void BuildLevelArrows(MenuBuild& b);
void BuildBoardPanels(MenuBuild& b);
void BuildOwnBoardsList(MenuBuild& b, eng::GameObject* card);  // menu_myboards.cpp
void BuildOptionsPanel(MenuBuild& b);
void BuildLanguageChooser(MenuBuild& b, eng::GameObject* card);  // over the options card
void BuildCommunityPanel(MenuBuild& b);  // menu_community.cpp
void BuildMessagesPanel(MenuBuild& b);   // menu_messages.cpp
void BuildRewardedPanel(MenuBuild& b);
void BuildMenuCanvases(MenuBuild& b);  // the welcome tutorial, the loading screen, the notice

}  // namespace scenes
