// The messages panel without the service: the feed's bubbles sized to their texts and stacked, a
// tall thread opening at its end in both builds, a message kept and marked when it cannot be sent,
// and a thread file that cannot be read set aside with a notice.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "game/Languages_Menu.h"
#include "game/MessageBubble.h"
#include "game/SupportThread.h"
#include "menu_fixture.h"
#include "platform/core/utf8.h"
#include "platform/doc/stored_document.h"

using nlohmann::ordered_json;

namespace {

ordered_json Thread(std::initializer_list<std::pair<const char*, std::string>> messages) {
  ordered_json data = ordered_json::array();
  for (auto& [sender, msg] : messages) data.push_back({{"sender", sender}, {"msg", msg}});
  return {{"data", data}};
}

// Texts measured as if every character were half the font size wide and every line 1.25 of it
// high, wrapped by characters: sizes the test can foresee.
class EvenMeasurer : public eng::TextMeasurer {
 public:
  float PreferredWidth(const eng::Text& t) override { return Chars(t) * t.fontSize * 0.5f; }
  float PreferredHeight(const eng::Text& t, float wrapWidth) override {
    const float width = PreferredWidth(t);
    const float lines = wrapWidth > 0 ? std::max(1.0f, std::ceil(width / wrapWidth)) : 1;
    return lines * t.fontSize * 1.25f;
  }
  static float Chars(const eng::Text& t) { return static_cast<float>(eng::utf8::CountCodePoints(t.text)); }
};

eng::RectTransform* Bubble(MenuManager* m, int i) { return m->ListOfMsg->transform().GetChild(i)->gameObject()->rectTransform(); }

// A later start of the menu of one build, its texts measured evenly, with this thread and the
// messages panel open.
struct OpenFeed {
  OpenFeed(bool portrait, const ordered_json& thread) : f(portrait) {
    f.g.e.Provide<eng::TextMeasurer>(&measurer);
    f.LaterStart();
    support_thread::Save(f.g.e, thread);
    m = f.Open();
    m->DisplayMsg();
    f.Settle();
  }
  EvenMeasurer measurer;  // outlives the engine that uses it
  MenuFixture f;
  MenuManager* m = nullptr;
};

TEST(MenuMessages, BubblesFitTheirTextsUpToTheWidestAndStackDownTheFeed) {
  for (bool portrait : {true, false}) {
    SCOPED_TRACE(portrait ? "portrait" : "landscape");
    const std::string longText =
        "A message long enough to need several lines in its bubble, whatever the build, and then a few more words.";
    OpenFeed feed(portrait, Thread({{"quorel", longText}, {"user", "ok"}, {"quorel", "/**RATE**/"}, {"user", "Thanks"}}));
    MenuManager* m = feed.m;
    ASSERT_EQ(m->ListOfMsg->transform().childCount(), 4);
    const float widest = static_cast<float>(m->max_width_msg) + 20;

    // "ok" as wide and high as its one line; the long text wrapped at the widest a bubble may be.
    const float font = static_cast<float>(m->ListOfMsg->transform().GetChild(1)->gameObject()
                                              ->GetComponent<MessageBubble>()->text->fontSize);
    const float lines = std::ceil(longText.size() * font * 0.5f / m->max_width_msg);
    EXPECT_EQ(Bubble(m, 1)->sizeDelta, (eng::Vec2{std::ceil(font) + 20, std::ceil(font * 1.25f) + 20}));
    EXPECT_EQ(Bubble(m, 0)->sizeDelta, (eng::Vec2{widest, std::ceil(lines * font * 1.25f) + 20}));
    EXPECT_GE(lines, 3);
    auto* rate = m->ListOfMsg->transform().GetChild(2)->gameObject();
    EXPECT_EQ(rate->GetComponent<MessageBubble>()->text->text, "Rate the app");
    ASSERT_TRUE(rate->GetComponent<MessageBubble>()->button);

    // Each bubble 30 below the one before, by its text's height and 20 around it; the rate button by 10.
    float y = -10;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Bubble(m, i)->anchoredPosition, (eng::Vec2{0, y})) << i;
      y -= (i == 2 ? 10 : Bubble(m, i)->sizeDelta.y - 20) + 30;
    }
    EXPECT_EQ(m->ListOfMsg->rectTransform()->sizeDelta, (eng::Vec2{static_cast<float>(m->width_ListOfMsg), -y}));
    // The player's bubbles hang on the right, the staff's on the left.
    EXPECT_EQ(Bubble(m, 1)->anchorMin.x, 1);
    EXPECT_EQ(Bubble(m, 0)->anchorMin.x, 0);
  }
}

TEST(MenuMessages, ATallThreadOpensScrolledToItsLastMessage) {
  for (bool portrait : {true, false}) {
    SCOPED_TRACE(portrait ? "portrait" : "landscape");
    ordered_json thread = Thread({});
    for (int i = 0; i < 20; ++i)
      thread["data"].push_back({{"sender", i % 2 ? "user" : "quorel"}, {"msg", "Message number " + std::to_string(i)}});
    OpenFeed feed(portrait, thread);
    MenuManager* m = feed.m;
    const float height = m->ListOfMsg->rectTransform()->sizeDelta.y;
    EXPECT_EQ(height, -m->msg_cursor);
    ASSERT_GT(height, m->max_ListOfMsg);
    EXPECT_EQ(m->ListOfMsg->rectTransform()->anchoredPosition, (eng::Vec2{0, height - m->max_ListOfMsg + 10}));
    // The last bubble lies inside the view.
    auto* last = Bubble(m, 19);
    const float top = -last->anchoredPosition.y, bottom = top + last->sizeDelta.y;
    const float seenFrom = m->ListOfMsg->rectTransform()->anchoredPosition.y;
    EXPECT_GE(top, seenFrom);
    EXPECT_LE(bottom, seenFrom + m->max_ListOfMsg);
  }
}

TEST(MenuMessages, AMessageThatCannotBeSentIsKeptMarkedAndShown) {
  MenuFixture f;  // no web client: nothing can be sent
  f.LaterStart();
  MenuManager* m = f.Open();
  m->DisplayMsg();
  f.Settle();
  m->InputMsg->text = "";
  m->SendMsg();  // nothing typed: nothing happens
  m->InputMsg->text = "Where is my board?";
  m->SendMsg();
  f.Frames(2);
  EXPECT_EQ(m->InputMsg->text, "");
  auto data = (*support_thread::Load(f.g.e))["data"];
  ASSERT_EQ(data.size(), 2u);
  EXPECT_EQ(data[1], (ordered_json{{"sender", "user"}, {"msg", "Where is my board?"}, {"sent", "no"}}));
  EXPECT_EQ(f.g.prefs->GetInt("SendMessage"), 1);
  EXPECT_FALSE(f.g.prefs->HasKey("awaiting_answer"));
  EXPECT_EQ(m->ListOfMsg->transform().childCount(), 2);
}

TEST(MenuMessages, AThreadFileThatCannotBeReadIsSetAsideAndANewOneStarted) {
  MenuFixture f;
  f.LaterStart();
  f.g.data->WriteAll(support_thread::kFile, std::string("\x09garbage", 8));
  MenuManager* m = f.Open();
  auto thread = support_thread::Load(f.g.e);
  ASSERT_TRUE(thread);
  EXPECT_EQ(*thread, (ordered_json{{"data", ordered_json::array()}}));
  int asideFiles = 0;
  for (auto& entry : std::filesystem::directory_iterator(f.g.dir))
    if (entry.path().filename().string().rfind("messages.json.corrupt-", 0) == 0) {
      ++asideFiles;
      EXPECT_EQ(f.g.data->ReadAll("/" + entry.path().filename().string()), std::string("\x09garbage", 8));
    }
  EXPECT_EQ(asideFiles, 1);
  f.Frames(2);
  EXPECT_TRUE(m->menuMessageBanner->activeSelf());
  EXPECT_EQ(m->menuMessageText->text, m->lang->thread_unreadable);
  EXPECT_EQ(m->menuMessageText->text, "Your messages could not be read; they were set aside and a new thread started.");

  // The new thread takes messages as any other.
  m->DisplayMsg();
  f.Settle();
  m->InputMsg->text = "hello";
  m->SendMsg();
  EXPECT_EQ((*support_thread::Load(f.g.e))["data"].size(), 1u);
}

}  // namespace
