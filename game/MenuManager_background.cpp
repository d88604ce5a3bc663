// The menu's background: a wide picture behind the panels, one step further along for each panel
// past the intro and for each level page, so that it moves with them. Its place follows from the
// panel shown and the page number alone, so it never drifts from them however the player moves
// (back to the intro resets the page; a jump to the current level's page may cross many). The
// picture repeats every width, so the place is taken within one width and the background, drawn
// with a copy on either side, always covers the screen.
#include <algorithm>
#include <cmath>

#include "game/MenuManager.h"

using namespace eng;

namespace {
// Steps past the intro's place: the mode choice one, the pages and the own boards and community
// panels two, the pages those two slide on to three.
int StepsOf(MenuPanel p) {
  switch (p) {
    case MenuPanel::ModeChoice: return 1;
    case MenuPanel::LevelPage:
    case MenuPanel::OwnBoards:
    case MenuPanel::Community: return 2;
    case MenuPanel::OwnBoardsNotice:
    case MenuPanel::CommunityDownload: return 3;
    default: return 0;
  }
}
}  // namespace

float MenuManager::BackgroundPlace() const {
  const float visible = mainCamera ? 2 * mainCamera->orthographicSize * mainCamera->aspect() : 0;
  const float first = width_background / 2 - visible / 2;  // the intro, on the first page
  const int page = PageOf(static_cast<int>(start_at_level));
  float x = first - step_container * static_cast<float>(page + StepsOf(nav.shown));
  // Within one width of the first place.
  if (width_background > 0) x += width_background * std::floor((first - x) / width_background);
  return x;
}

void MenuManager::PlaceBackground() {
  if (background) background->transform().setLocalPosition({BackgroundPlace(), 0, 10});
}

void MenuManager::MoveBackground(int) {
  if (!background || backgroundSliding_) return;  // a slide on its way reads the new place itself
  StartCoroutine(BackgroundSlide(), "MoveBackground");
}

Routine MenuManager::BackgroundSlide() {
  backgroundSliding_ = true;
  Transform& t = background->transform();
  for (;;) {
    co_await NextFixedStep();
    // Read at every step: a handler may change the page after it has started its slides.
    const float target = BackgroundPlace();
    Vec3 p = t.localPosition();
    // A place more than half a width away is the same picture one width nearer.
    if (width_background > 0 && std::fabs(target - p.x) > width_background / 2)
      p.x += width_background * std::round((target - p.x) / width_background);
    const Vec3 to{target, 0, 10};
    const float dt = engine().time().fixedDeltaTime();
    t.setLocalPosition(p + (to - p) * std::min(1.0f, speed * 0.5f * dt));
    if (Vec3::Distance(t.localPosition(), to) <= 0.05f) break;
  }
  t.setLocalPosition({BackgroundPlace(), 0, 10});
  backgroundSliding_ = false;
}
