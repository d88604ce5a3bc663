// The tutorial of a new board: create a tile, drag it, delete one, then a last word; a check mark
// greets every step.
#include "game/Editor.h"
#include "platform/ui/widgets.h"

using namespace eng;

void Editor::ShowTutoStep(int step) {
  if (!Tuto) return;
  // The panel's texts, hidden ones counted, are the steps in order; only the current one shows.
  auto texts = Tuto->GetComponentsInChildren<Text>(true);
  for (size_t i = 0; i < texts.size(); ++i) texts[i]->gameObject()->SetActive(static_cast<int>(i) == step - 1);
}

void Editor::TutorialNextStep() {
  if (!tutorial) return;
  if (step_tuto == 4) {
    tutorial = false;
    if (Tuto) Tuto->SetActive(false);
    return;
  }
  StartCoroutine(CheckAnimation(), "CheckAnimation");
  ShowTutoStep(step_tuto + 1);
  if (step_tuto == 1 || step_tuto == 2) {
    step_tuto += 1;
  } else {
    // The touch that deleted the tile must not end the tutorial: the last step counts a second later.
    StartCoroutine(StupidlyWaitAndAddStepTuto(), "StupidlyWaitAndAddStepTuto");
  }
}

Routine Editor::StupidlyWaitAndAddStepTuto() {
  co_await WaitSeconds(1);
  step_tuto += 1;
}

Routine Editor::CheckAnimation() {
  if (check_animating || !Check) co_return;
  check_animating = true;
  Check->SetActive(true);
  auto* picture = Check->GetComponent<Image>();
  Color colour{1, 1, 1, 0.97f};
  float width = 15;
  // The mark grows while it fades out, over about 32 physics steps.
  for (;;) {
    if (picture) picture->color = colour;
    width += 4;
    if (auto* r = Check->rectTransform()) r->sizeDelta = {width, width};
    if (colour.a > 0.03f) {
      colour.a -= 0.03f;
      co_await NextFixedStep();
      continue;
    }
    Check->SetActive(false);
    check_animating = false;
    co_return;
  }
}
