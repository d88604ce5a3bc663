// The level pages' templates (page, level button, number label, rating picture) and the arrows
// that stand under the pages.
#include "scenes/menu_parts.h"

using namespace eng;

namespace scenes {

namespace {

const Color kLocked{0.33f, 0.42f, 0.38f, 1};
const Color kOpen{0.99f, 0.94f, 0.8f, 1};

void SetPicture(Image* img, const std::shared_ptr<Sprite>& sprite, bool realPicture) {
  img->sprite = sprite;
  if (sprite && sprite->border[0] > 0) img->type = Image::Type::Sliced;
  img->preserveAspect = realPicture;
}

}  // namespace

void BuildLevelTemplates(MenuBuild& b) {
  MenuManager* m = b.mm();
  MenuArt& art = b.art;

  m->LevelContainer = [](Engine& e, Transform* parent) {
    UiKit kit(e);
    GameObject* page = kit.Node("LevelContainer", parent ? parent->gameObject() : nullptr, {0, 0},
                                {kStageWidth, kStageHeight});
    Text* heading = kit.Label("pageTitle", page, "", {0, 222}, {260, 30}, {19, palette::kCream, FontStyle::Bold});
    MenuBuild::Shade(heading);
    return page;
  };

  const bool lockedArt = art.Has("level_locked");
  auto locked = art.Get("level_locked", kLocked);
  m->LevelChoice = [locked, lockedArt](Engine& e, Transform* parent) {
    UiKit kit(e);
    Image* img = kit.Box("LevelChoice", parent ? parent->gameObject() : nullptr, {0, 0}, {60, 60}, Color::White());
    SetPicture(img, locked, lockedArt);
    img->gameObject()->AddComponent<Button>();
    return img->gameObject();
  };
  m->open_level = art.Get("level_open", kOpen);

  m->LevelText = [](Engine& e, Transform* parent) {
    UiKit kit(e);
    Text* t = kit.Label("LevelText", parent ? parent->gameObject() : nullptr, "", {0, 5}, {60, 34},
                        {22, palette::kInk, FontStyle::Bold});
    t->wrap = false;
    return t->gameObject();
  };

  const bool ratingArt = art.Has("starrating");
  auto one = art.Get("starrating", palette::kGold, StandIn::Stars1);
  m->starrating = [one, ratingArt](Engine& e, Transform* parent) {
    UiKit kit(e);
    Image* img = kit.Box("starrating", parent ? parent->gameObject() : nullptr, {0, -19}, {42, 14}, Color::White());
    SetPicture(img, one, ratingArt);
    img->raycastTarget = false;
    return img->gameObject();
  };
  m->stars2 = art.Get("stars2", palette::kGold, StandIn::Stars2);
  m->stars3 = art.Get("stars3", palette::kGold, StandIn::Stars3);
}

void BuildLevelArrows(MenuBuild& b) {
  MenuManager* m = b.mm();
  struct Arrow {
    const char* element;
    const char* handler;
    float x;
    const char* picture;
    const char* glyph;
    std::function<void()> onClick;
    GameObject** field;
  } arrows[] = {
      {"ArrowLeft", "Show_previous_levels", -105, "arrow_left", "<", [m] { m->Show_previous_levels(); }, &m->ArrowLeft},
      {"ArrowBegining", "BackToIntro", -38, "arrow_begin", "|<", [m] { m->BackToIntro(); }, &m->ArrowBegining},
      {"ArrowEnd", "MoveToCurrentLevel", 38, "arrow_end", ">|", [m] { m->MoveToCurrentLevel(); }, &m->ArrowEnd},
      {"ArrowRight", "Show_next_levels", 105, "arrow_right", ">", [m] { m->Show_next_levels(); }, &m->ArrowRight},
  };
  for (auto& a : arrows) {
    Button* btn = b.Wrapped(a.element, a.handler, b.stage, {a.x, -205}, {52, 52}, a.picture, palette::kButton, a.onClick);
    if (!b.art.Has(a.picture)) {
      Text* t = b.kit.Label("glyph", btn->gameObject(), a.glyph, {0, 2}, {52, 52}, {22, palette::kCream, FontStyle::Bold});
      t->wrap = false;
    }
    *a.field = btn->gameObject()->transform().parent()->gameObject();
    (*a.field)->SetActive(false);
  }
}

}  // namespace scenes
