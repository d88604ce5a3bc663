// The order the game reads a panel's parts in (hidden ones included), finding them by name, and
// whether they are really on screen.
#include "ui_test_support.h"

namespace eng::test {
namespace {

class HierarchyTest : public UiFixture {
 protected:
  // A consent-like screen: five texts and three buttons, some hidden, one group nested.
  void SetUp() override {
    canvas = MakeCanvas("GDPRcanvas");
    panel = Element(canvas, "panel");
    Label(panel, "welcome", "");
    Label(panel, "body", "")->gameObject()->SetActive(false);
    GameObject* links = Element(panel, "links");
    links->SetActive(false);
    MakeButton(links, "eula", {}, {50, 20}, nullptr);
    Label(links->transform().Find("eula")->gameObject(), "termsofservice", "");
    MakeButton(links, "privacy", {}, {50, 20}, nullptr);
    Label(links->transform().Find("privacy")->gameObject(), "privacypolicy", "");
    MakeButton(panel, "accept", {}, {50, 20}, nullptr);
    Label(panel->transform().Find("accept")->gameObject(), "acceptText", "");
  }
  static std::vector<std::string> Names(const auto& components) {
    std::vector<std::string> out;
    for (auto* c : components) out.push_back(c->gameObject()->name);
    return out;
  }
  GameObject* canvas = nullptr;
  GameObject* panel = nullptr;
};

TEST_F(HierarchyTest, TextsAndButtonsComeInHierarchyOrderHiddenOnesIncluded) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Names(canvas->GetComponentsInChildren<Text>(true)),
            (V{"welcome", "body", "termsofservice", "privacypolicy", "acceptText"}));
  EXPECT_EQ(Names(canvas->GetComponentsInChildren<Button>(true)), (V{"eula", "privacy", "accept"}));
  // Without the hidden ones only what is shown is left.
  EXPECT_EQ(Names(canvas->GetComponentsInChildren<Text>(false)), (V{"welcome", "acceptText"}));
  // A child moved to the front of its parent is read first.
  panel->transform().Find("accept")->SetSiblingIndex(0);
  EXPECT_EQ(Names(canvas->GetComponentsInChildren<Button>(true)), (V{"accept", "eula", "privacy"}));
}

TEST_F(HierarchyTest, FindElementReachesHiddenOnesAndTheRootItself) {
  EXPECT_EQ(UiSystem::FindElement(canvas, "privacypolicy")->name, "privacypolicy");
  EXPECT_EQ(UiSystem::FindElement(canvas, "GDPRcanvas"), canvas);
  EXPECT_EQ(UiSystem::FindElement(canvas, "nothing"), nullptr);
  EXPECT_EQ(UiSystem::FindElement(nullptr, "panel"), nullptr);
}

TEST_F(HierarchyTest, ShownMeansActiveAndOnAnEnabledCanvas) {
  GameObject* welcome = UiSystem::FindElement(canvas, "welcome");
  GameObject* terms = UiSystem::FindElement(canvas, "termsofservice");
  EXPECT_TRUE(UiSystem::IsShown(welcome));
  EXPECT_FALSE(UiSystem::IsShown(terms));  // its group is hidden
  EXPECT_FALSE(UiSystem::IsShown(engine.CreateObject("not on a canvas")));
  GameObject* inner = Element(panel, "inner");
  inner->AddComponent<Canvas>()->enabled = false;  // a nested canvas switched off
  Label(inner, "innerText", "");
  EXPECT_FALSE(UiSystem::IsShown(UiSystem::FindElement(canvas, "innerText")));
  canvas->GetComponent<Canvas>()->enabled = false;
  EXPECT_FALSE(UiSystem::IsShown(welcome));
  canvas->GetComponent<Canvas>()->enabled = true;
  engine.Destroy(panel);
  EXPECT_FALSE(UiSystem::IsShown(welcome));  // on its way out already
}

}  // namespace
}  // namespace eng::test
