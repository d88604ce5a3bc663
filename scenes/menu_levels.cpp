// The level pages' templates (page, level button, number label, rating picture) and the arrows
// that stand over the pages, underneath them. Portrait pages are four buttons across and five down;
// landscape ones five across and four down, larger.
#include "scenes/menu_parts.h"

using namespace eng;

namespace scenes {

namespace {

const Color kLocked{0.33f, 0.42f, 0.38f, 1};
const Color kOpen{0.99f, 0.94f, 0.8f, 1};

// One orientation's measurements for the level pages and their arrows. The two instances have
// static lifetime, which the templates below rely on.
struct GridLayout {
  MenuManager::LevelGrid grid;
  float button;  // side of a level button
  int numberFont;
  float numberY, numberHeight;
  Vec2 rating, ratingSize;  // the stars under the number
  float headingY;
  Vec2 headingSize;
  int headingFont;
  float arrow;  // side of an arrow
  Vec2 previous, home, jump, next;  // ArrowLeft, ArrowBegining, ArrowEnd, ArrowRight
};

// The grid is centred: columns run -105, -35, 35, 105 and rows 165 down to -115, so 60-unit
// buttons on a 70 step leave gaps of 10. The last row ends at -145 and the arrows' tops are at
// -179; a larger button or step eats into that space.
const GridLayout kPortraitGrid{{4, 5, {-105, 165}, {70, -70}}, 60, 22, 5, 34, {0, -19}, {42, 14},
                               222, {260, 30}, 19,
                               52, {-105, -205}, {-38, -205}, {38, -205}, {105, -205}};
// Within ±333 units, so a 4:3 tablet shows it whole too.
const GridLayout kLandscapeGrid{{5, 4, {-224, 140}, {112, -88}}, 80, 30, 7, 42, {0, -25}, {60, 20},
                                220, {420, 40}, 28,
                                60, {-280, -210}, {-190, -210}, {190, -210}, {280, -210}};

void SetPicture(Image* img, const std::shared_ptr<Sprite>& sprite, bool realPicture) {
  img->sprite = sprite;
  if (sprite && sprite->border[0] > 0) img->type = Image::Type::Sliced;
  img->preserveAspect = realPicture;
}

}  // namespace

// Stores factories on the manager rather than building objects: each call makes a new instance
// under the given parent, or with no parent when it is null. They can run after this function
// returns, so they capture sprites and flags by value and never touch the builder.
void BuildLevelTemplates(MenuBuild& b) {
  MenuManager* m = b.mm();
  MenuArt& art = b.art;
  const GridLayout& l = b.portrait ? kPortraitGrid : kLandscapeGrid;
  m->level_grid = l.grid;

  const Vec2 page = b.stageSize();
  // Capturing l by reference is sound only because it names one of the namespace-level constants;
  // a local copy of the layout would dangle here.
  m->LevelContainer = [page, &l](Engine& e, Transform* parent) {
    UiKit kit(e);
    GameObject* p = kit.Node("LevelContainer", parent ? parent->gameObject() : nullptr, {0, 0}, page);
    Text* heading = kit.Label("pageTitle", p, "", {0, l.headingY}, l.headingSize,
                              {l.headingFont, palette::kCream, FontStyle::Bold});
    MenuBuild::Shade(heading);
    return p;
  };

  // Looked up now, because the factory has no art object to ask when it runs.
  const bool lockedArt = art.Has("level_locked");
  auto locked = art.Get("level_locked", kLocked);
  m->LevelChoice = [locked, lockedArt, &l](Engine& e, Transform* parent) {
    UiKit kit(e);
    Image* img = kit.Box("LevelChoice", parent ? parent->gameObject() : nullptr, {0, 0}, {l.button, l.button},
                         Color::White());
    SetPicture(img, locked, lockedArt);
    // The button gets no click handler here, and it starts with the locked picture.
    img->gameObject()->AddComponent<Button>();
    return img->gameObject();
  };
  m->open_level = art.Get("level_open", kOpen);

  m->LevelText = [&l](Engine& e, Transform* parent) {
    UiKit kit(e);
    Text* t = kit.Label("LevelText", parent ? parent->gameObject() : nullptr, "", {0, l.numberY},
                        {l.button, l.numberHeight}, {l.numberFont, palette::kInk, FontStyle::Bold});
    t->wrap = false;
    return t->gameObject();
  };

  const bool ratingArt = art.Has("starrating");
  auto one = art.Get("starrating", palette::kGold, StandIn::Stars1);
  m->starrating = [one, ratingArt, &l](Engine& e, Transform* parent) {
    UiKit kit(e);
    Image* img = kit.Box("starrating", parent ? parent->gameObject() : nullptr, l.rating, l.ratingSize, Color::White());
    SetPicture(img, one, ratingArt);
    // Taps pass through the stars to whatever lies under them.
    img->raycastTarget = false;
    return img->gameObject();
  };
  // The one-star sprite is built into the template above; these two are only kept on the manager
  // as sprites.
  m->stars2 = art.Get("stars2", palette::kGold, StandIn::Stars2);
  m->stars3 = art.Get("stars3", palette::kGold, StandIn::Stars3);
}

void BuildLevelArrows(MenuBuild& b) {
  MenuManager* m = b.mm();
  const GridLayout& l = b.portrait ? kPortraitGrid : kLandscapeGrid;
  struct Arrow {
    const char* element;
    const char* handler;
    Vec2 at;
    const char* picture;
    const char* glyph;
    std::function<void()> onClick;
    // Address of the manager's member that receives the finished element, so one loop can fill all
    // four.
    GameObject** field;
  } arrows[] = {
      {"ArrowLeft", "Show_previous_levels", l.previous, "arrow_left", "<", [m] { m->Show_previous_levels(); },
       &m->ArrowLeft},
      // It leaves the pages for the intro: it shows a house, not a first-page arrow.
      {"ArrowBegining", "BackToIntro", l.home, "icon_home", "H", [m] { m->BackToIntro(); }, &m->ArrowBegining},
      {"ArrowEnd", "MoveToCurrentLevel", l.jump, "arrow_end", ">|", [m] { m->MoveToCurrentLevel(); }, &m->ArrowEnd},
      {"ArrowRight", "Show_next_levels", l.next, "arrow_right", ">", [m] { m->Show_next_levels(); }, &m->ArrowRight},
  };
  const Vec2 side{l.arrow, l.arrow};
  for (auto& a : arrows) {
    // The button sits inside a wrapper element. The manager's field gets that parent, not the
    // button, so hiding it hides both.
    Button* btn = b.Wrapped(a.element, a.handler, b.stage, a.at, side, a.picture, palette::kButton, a.onClick);
    if (!b.art.Has(a.picture)) {
      Text* t = b.kit.Label("glyph", btn->gameObject(), a.glyph, {0, 2}, side,
                            {b.styles().button.size, palette::kCream, FontStyle::Bold});
      t->wrap = false;
    }
    *a.field = btn->gameObject()->transform().parent()->gameObject();
    (*a.field)->SetActive(false);
  }
}

}  // namespace scenes
