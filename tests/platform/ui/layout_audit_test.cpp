// The layout check on small screens of its own: each fault it knows, alone, and what it must leave
// alone (a text on a card over another text, anything behind a dimmed backdrop).
#include <functional>
#include <set>

#include "platform/text/sdl_text_system.h"
#include "platform/ui/content_frame.h"
#include "platform/ui/layout_audit.h"
#include "ui_test_support.h"

namespace eng::test {
namespace {

// Builds small canvases that each hold one known layout fault, or a harmless look-alike, and
// compares the kinds AuditLayout reports with those expected. A table drives most of the checks;
// the two tests after it look inside a finding, at its paths, text and detail. AuditLayout takes
// the whole engine rather than one canvas, so a test must leave active only what it means to
// check.
class LayoutAuditTest : public UiFixture {
 protected:
  // A multiset keeps repeats, so a fault reported twice fails the comparison just as a missing one
  // does, while the order of the findings does not matter.
  std::multiset<std::string> Kinds() {
    std::multiset<std::string> kinds;
    for (const LayoutFinding& f : AuditLayout(engine)) kinds.insert(f.kind);
    return kinds;
  }
};

// The box text system draws a character 0.6 em wide and a line 1.2 em high; a portrait canvas on
// the 360 × 640 screen is 1.28 pixels a unit and shows ±140 units across.
TEST_F(LayoutAuditTest, FindsEachFaultAloneAndLeavesLayersApart) {
  struct Case {
    const char* what;
    std::function<void(GameObject* canvas)> build;
    std::multiset<std::string> kinds;
  };
  const Case cases[] = {
      {"texts that fit, apart",
       [&](GameObject* c) {
         Label(c, "play", "Play", {0, 0}, {100, 30});
         Label(c, "quit", "Quit", {0, -60}, {100, 30});
       },
       {}},
      {"lines past the box's bottom",
       [&](GameObject* c) { Label(c, "long", "A sentence of forty characters in a box.", {0, 0}, {100, 20}); },
       {"overflow"}},
      {"an unwrapped line wider than its box",
       [&](GameObject* c) { Label(c, "wide", "A long unwrapped line", {0, 0}, {60, 20})->wrap = false; },
       {"overflow"}},
      {"two texts crossing",
       [&](GameObject* c) {
         Label(c, "a", "Overlap", {0, 0}, {100, 20});
         Label(c, "b", "Overlap", {10, 6}, {100, 20});
       },
       {"overlap"}},
      {"a text on a card over another text",
       [&](GameObject* c) {
         Label(c, "under", "Under", {0, 0}, {100, 20});
         // The card reaches 100 units sideways and 50 up and down, so it hides the lower text
         // whole: the two texts neither overlap nor count as partly covered.
         GameObject* card = Box(c, "card", {0, 0}, {200, 100});
         Label(card, "over", "Over", {0, 0}, {100, 20});
       },
       {}},
      {"a picture over half a text",
       [&](GameObject* c) {
         Label(c, "label", "Half hidden", {0, 0}, {100, 20});
         // Spans 10 to 50 across a label box of -50 to 50, so part of the text stays visible. That
         // remaining part is what sets this case apart from the card above.
         Box(c, "picture", {30, 0}, {40, 40});
       },
       {"covered"}},
      {"glyphs under 11 pixels",
       [&](GameObject* c) { Label(c, "tiny", "Tiny", {0, 0}, {100, 20})->fontSize = 8; },
       {"small"}},
      {"a text past the screen's edge",
       [&](GameObject* c) { Label(c, "edge", "Edge", {150, 0}, {100, 20}); },
       {"offscreen"}},
      {"a panel resting below the screen",
       [&](GameObject* c) { Label(c, "resting", "Resting", {0, -400}, {100, 20}); },
       {}},
      {"a button of the window shown, wholly past a narrow screen's edge",
       [&](GameObject* c) {
         GameObject* window = Element(c, "window", {0, 0}, {400, 500});
         window->AddComponent<RectMask>();
         // Spans 165 to 195: inside the window's mask, which ends at 200, but wholly past the
         // screen's edge at 140.625. Its window is on screen, so the arrow counts as lost, unlike
         // the panel resting below.
         Box(window, "arrow", {180, 0}, {30, 30});
       },
       {"offscreen"}},
      {"a text cut by a clipping parent",
       [&](GameObject* c) {
         GameObject* window = Element(c, "window", {0, 0}, {100, 40});
         window->AddComponent<RectMask>();
         // The box runs from -60 to 140 while the mask ends at 50. Nothing here scrolls, so the
         // cut part can never be brought into sight.
         Label(window, "cut", "Cut by its window", {40, 0}, {200, 20})->wrap = false;
       },
       {"clipped"}},
      {"a list scrolled in its view: cut by the view, as it is meant to be",
       [&](GameObject* c) {
         GameObject* card = Box(c, "card", {0, 0}, {200, 100});
         card->AddComponent<ContentFrame>()->inset = 10;
         GameObject* view = Element(card, "view", {0, 0}, {160, 60});
         view->AddComponent<RectMask>();
         GameObject* content = Element(view, "content", {0, 0}, {160, 200});
         view->AddComponent<ScrollRect>()->content = content->rectTransform();
         // Spans 25 to 55, which would cross the card's frame line at 50 - 10 = 40, but the view
         // cuts it at 30. What the view hides must not be held against the frame.
         Label(content, "entry", "Half shown", {0, 40}, {150, 30});
       },
       {}},
      {"an entry of a scrolling list partly scrolled out of its view",
       [&](GameObject* c) {
         GameObject* view = Element(c, "view", {0, 0}, {200, 100});
         GameObject* content = Element(view, "content", {0, 0}, {200, 300});
         // There is no RectMask here: a ScrollRect alone has to excuse the cut. The entry spans 35
         // to 55 and the view's top edge is at 50.
         view->AddComponent<ScrollRect>()->content = content->rectTransform();
         Label(content, "entry", "Scrolled", {0, 45}, {100, 20});
       },
       {}},
      {"a list in its window on a panel resting below the screen",
       [&](GameObject* c) {
         // Spans -900 to -500, wholly below the screen's bottom at -250, so the list inside it
         // must be reported neither as offscreen nor as clipped.
         GameObject* panel = Element(c, "panel", {0, -700}, {260, 400});
         GameObject* view = Element(panel, "view", {0, 0}, {200, 100});
         view->AddComponent<RectMask>();
         Label(view, "entry", "Entry", {0, 0}, {180, 20});
       },
       {}},
      {"a list's entries scrolled half out of its view, on a card",
       [&](GameObject* c) {
         GameObject* card = Box(c, "card", {0, 0}, {240, 200});
         card->AddComponent<ContentFrame>()->inset = 10;
         GameObject* view = Element(card, "view", {0, 0}, {200, 100});
         view->AddComponent<RectMask>();
         // The list sits 30 above the view's centre, so the entry at 20 within it lands at 50,
         // level with the view's top edge.
         GameObject* list = Element(view, "list", {0, 30}, {200, 300});
         view->AddComponent<ScrollRect>()->content = list->rectTransform();
         Label(list, "entry", "Entry", {0, 20}, {180, 20});  // across the view's top edge
         Label(list, "next", "Next", {0, -40}, {180, 40});
       },
       {}},
      {"a list's entry wider than its view",
       [&](GameObject* c) {
         GameObject* view = Element(c, "view", {0, 0}, {100, 100});
         view->AddComponent<RectMask>();
         GameObject* list = Element(view, "list", {0, 0}, {100, 300});
         view->AddComponent<ScrollRect>()->content = list->rectTransform();
         // Spans -50 to 150 in a view that ends at 50. The list is no wider than the view, so
         // scrolling it up or down never shows the rest: a sideways cut is a fault even here.
         Label(list, "wide", "A wide entry", {50, 0}, {200, 20});
       },
       {"clipped"}},
      {"a text over its card's frame line",
       [&](GameObject* c) {
         GameObject* card = Box(c, "card", {0, 0}, {200, 100});
         card->AddComponent<ContentFrame>()->inset = 10;
         // The frame line lies at 50 - 10 = 40, through the middle of this title's box, which
         // spans 30 to 50.
         Label(card, "title", "Title", {0, 40}, {100, 20});
       },
       {"frame"}},
      {"faults behind a dimmed backdrop",
       [&](GameObject* c) {
         Label(c, "a", "Overlap", {0, 0}, {100, 20});
         // At 8 × 1.28 = 10.24 pixels this text is too small as well as overlapping, so the
         // backdrop has two kinds of fault to silence.
         Label(c, "b", "Overlap", {10, 6}, {100, 20})->fontSize = 8;
         GameObject* dim = Box(c, "dim", {0, 0}, {0, 0}, {0, 0, 0, 0.6f});
         dim->rectTransform()->Stretch();
       },
       {}},
  };
  for (const Case& k : cases) {
    GameObject* canvas = MakeCanvas(k.what);
    k.build(canvas);
    EXPECT_EQ(Kinds(), k.kinds) << k.what;
    // The canvas stays in the engine; switching it off keeps its faults out of the next case's
    // findings.
    canvas->SetActive(false);
  }
}

TEST_F(LayoutAuditTest, AFindingNamesItsElementsAndText) {
  GameObject* canvas = MakeCanvas();
  GameObject* panel = Element(canvas, "panel", {0, 0}, {200, 200});
  Label(panel, "price", "5,000", {0, 0}, {100, 20});
  // Only 6 units above the price, less than a line's height, so the two cross. The finding names
  // the text made first as its element and this later one as the other.
  Label(panel, "name", "Wood", {0, 6}, {100, 20});
  auto found = AuditLayout(engine);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].element, "canvas/panel/price");
  EXPECT_EQ(found[0].other, "canvas/panel/name");
  EXPECT_EQ(found[0].text, "5,000");
  EXPECT_NE(Describe(found[0]).find("overlap canvas/panel/price with canvas/panel/name"), std::string::npos);
}

// A balance without spaces wraps only by cutting it between its digits: the real text system says so.
TEST_F(LayoutAuditTest, ANumberCutOntoTwoLinesIsAnOverflow) {
  SdlTextSystem real;
  if (!real.ready()) GTEST_SKIP() << "no fonts installed";
  // Replaces the box measurer, so the audit measures this number with real glyphs.
  engine.Provide<TextMeasurer>(&real);
  GameObject* canvas = MakeCanvas();
  // The box is tall enough for a second line at size 19, so the overflow has to come from the cut
  // number and not from the height.
  Text* t = Label(canvas, "balance", "10,000,000", {0, 0}, {60, 60});
  t->fontSize = 19;
  auto found = AuditLayout(engine);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].kind, "overflow");
  EXPECT_NE(found[0].detail.find("word cut"), std::string::npos) << found[0].detail;
  // At 130 units the number fits on one line; at 30 high a second line would no longer fit.
  t->gameObject()->rectTransform()->sizeDelta = {130, 30};
  EXPECT_TRUE(AuditLayout(engine).empty());
}

}  // namespace
}  // namespace eng::test
