// The menu's small animations: glides, the black cover's fade, the logo's zoom, the tutorial
// button's pulse and the hand that shows where to tap.
#include <algorithm>
#include <cmath>

#include "game/MenuManager.h"

using namespace eng;

namespace {
// Smooth step 3t² − 2t³, t clamped to 0..1.
float S(float t) {
  // Clamping lets callers overshoot: ZoomObj's last step passes t just above 1 and still gets 1.
  // For t = 0.25 the result is 0.1875 − 0.03125 = 0.15625.
  t = Clamp01(t);
  return 3 * t * t - 2 * t * t * t;
}
void SetAlpha(Image* img, float a) {
  if (img) img->color.a = a;
}
}  // namespace

// Each step covers a share of the gap that is left, so the glide slows as it nears and stops
// within half a unit, without snapping to the target. The rate must be positive, or the loop never
// ends.
Routine MenuManager::MoveObjectToPosition(GameObject* obj, float x, float y, float rate) {
  RectTransform* r = obj ? obj->rectTransform() : nullptr;
  if (!r) co_return;
  const Vec2 target{x, y};
  Vec2 p = r->anchoredPosition;
  while (Vec2::Distance(r->anchoredPosition, target) > 0.5f) {
    co_await NextFixedStep();
    // The cap at 1 keeps a high rate or a long step from overshooting.
    p += (target - p) * std::min(1.0f, rate * engine().time().fixedDeltaTime());
    r->anchoredPosition = p;
  }
}

Routine MenuManager::UnfadeBlackScreen(Image* cover) {
  if (!cover) co_return;
  // A cover that is already clear is only switched off; otherwise the loop below would first jump
  // it to 0.99.
  if (cover->color.a <= 0.03f) {
    cover->gameObject()->SetActive(false);
    co_return;
  }
  // One hundredth less at the end of every frame, from 0.99.
  for (int k = 99; k >= 0; --k) {
    co_await EndOfFrame();
    cover->color.a = k / 100.0f;
    // Reached at k = 3, after 97 frames, so the fade's length depends on the frame rate.
    if (cover->color.a <= 0.03f) break;
  }
  cover->gameObject()->SetActive(false);
}

Routine MenuManager::ZoomObj(GameObject* obj) {
  if (!obj) co_return;
  float s = 0.9f, t = 0;
  obj->transform().setLocalScale({s, s, 1});
  while (t <= 1) {
    co_await NextFixedStep();
    t += engine().time().fixedDeltaTime() / 20;
    // The gap to 1 shrinks by the factor 1 − S(t) at each step, so it compounds: at t = 0.5 every
    // step halves it. The size settles well before the 20 seconds are over.
    s = s + (1 - s) * S(t);
    obj->transform().setLocalScale({s, s, 1});
  }
}

Routine MenuManager::BtnAnimation(GameObject* obj) {
  if (!obj) co_return;
  // Three seconds up, three down; a new cycle only while the button is shown.
  while (obj->activeInHierarchy()) {
    for (float t = 0; t < 1;) {
      co_await NextFixedStep();
      // Capped at 1 so that the rise ends at exactly 1.1, where the fall begins.
      t = std::min(1.0f, t + engine().time().fixedDeltaTime() / 3);
      float k = 1 + 0.1f * S(t);
      obj->transform().setLocalScale({k, k, 1});
    }
    for (float t = 0; t < 1;) {
      co_await NextFixedStep();
      t = std::min(1.0f, t + engine().time().fixedDeltaTime() / 3);
      float k = 1.1f - 0.1f * S(t);
      obj->transform().setLocalScale({k, k, 1});
    }
  }
}

Routine MenuManager::HandHint(Image* hand, float x, float y, float wait) {
  RectTransform* r = hand ? hand->gameObject()->rectTransform() : nullptr;
  if (!r) co_return;
  co_await WaitSeconds(wait);
  Transform& t = hand->gameObject()->transform();
  Shadow* shadow = hand->gameObject()->GetComponent<Shadow>();
  // Runs alongside the glide below, as a coroutine of its own.
  StartCoroutine(FadeUnfadeHand(hand, true), "FadeUnfadeHand");
  const Vec2 target{x, y};
  r->anchoredPosition = {x, y - 100};
  t.setLocalEulerAngles({0, 0, 20});
  while (Vec2::Distance(r->anchoredPosition, target) > 0.5f) {
    co_await NextFixedStep();
    r->anchoredPosition += (target - r->anchoredPosition) * std::min(1.0f, 3 * engine().time().fixedDeltaTime());
  }
  // The press: the hand goes down onto its shadow and tilts.
  for (int i = 1; i <= 15; ++i) {
    co_await NextFixedStep();
    r->anchoredPosition.y -= 1;
    // The offset shrinks from -14 to 0 as the hand sinks 15 units, so the shadow itself stays in
    // place.
    if (shadow) shadow->effectDistance = {-4, static_cast<float>(i - 15)};
    t.setLocalEulerAngles({0, 0, 20 + 0.5f * i});
  }
  // The release.
  for (int i = 1; i <= 15; ++i) {
    co_await NextFixedStep();
    r->anchoredPosition.y += 1;
    if (shadow) shadow->effectDistance = {-4, static_cast<float>(-i)};
    t.setLocalEulerAngles({0, 0, 20 + 0.5f * (15 - i)});
  }
  co_await WaitSeconds(0.2);
  StartCoroutine(FadeUnfadeHand(hand, false), "FadeUnfadeHand");
}

void MenuManager::EndHandHints() {
  StopCoroutine("HandHint");
  // Stopping HandHint alone would leave a fade it had started running.
  StopCoroutine("FadeUnfadeHand");
  // A stopped fade never reaches its own hiding step, so both hands are hidden here.
  for (Image* hand : {handIntro, handMidIntro})
    if (hand) hand->gameObject()->SetActive(false);
}

Routine MenuManager::FadeUnfadeHand(Image* hand, bool fadeIn) {
  if (!hand) co_return;
  if (fadeIn) {
    hand->gameObject()->SetActive(true);
    // Cleared before the first wait, so the hand doesn't flash at its old alpha.
    SetAlpha(hand, 0);
  }
  for (int i = 1; i <= 25; ++i) {
    co_await NextFixedStep();
    SetAlpha(hand, fadeIn ? 0.04f * i : 1 - 0.04f * i);
  }
  if (!fadeIn) hand->gameObject()->SetActive(false);
}
