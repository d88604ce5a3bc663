// Messages from the native side: delivered between frames, in order, to the receivers of the named
// active object; a flood is cut off.
#include <gtest/gtest.h>

#include <thread>

#include "platform/native/native_messages.h"

namespace {

using eng::NativeMessage;

// Sends messages through eng::NativeMessages, where Post only queues and e.Frame delivers, or
// calls eng::DeliverMessage directly to see whether anyone took the message. The inbox records
// what it accepts as "method:argument" and refuses the method "Unknown", which lets a test tell a
// refusal from a missing receiver.
struct Inbox : eng::Component, eng::MessageReceiver {
  std::vector<std::string> got;
  bool ReceiveMessage(const std::string& method, const std::string& argument) override {
    if (method == "Unknown") return false;
    got.push_back(method + ":" + argument);
    return true;
  }
};

struct NativeMessagesTest : ::testing::Test {
  eng::Engine e;
  eng::NativeMessages messages{e};
  Inbox* Receiver(const std::string& name) { return e.CreateObject(name)->AddComponent<Inbox>(); }
};

TEST_F(NativeMessagesTest, PostedMessagesArriveAtTheNextFrameInOrderToEveryReceiverOfTheObject) {
  Inbox* a = Receiver("Bridge");
  // A second receiver on the same object: a delivery does not stop at the first one that accepts.
  Inbox* a2 = a->gameObject()->AddComponent<Inbox>();
  Inbox* other = Receiver("Ads");
  messages.Post({"Bridge", "CountryCallBack", "br"});
  messages.Post({"Bridge", "ShowGDPRConsent", ""});
  EXPECT_TRUE(a->got.empty());  // not inside the call that posted
  e.Frame(0.016);
  EXPECT_EQ(a->got, (std::vector<std::string>{"CountryCallBack:br", "ShowGDPRConsent:"}));
  EXPECT_EQ(a2->got, a->got);
  EXPECT_TRUE(other->got.empty());
  EXPECT_EQ(messages.waiting(), 0u);
}

TEST_F(NativeMessagesTest, NobodyTakesAMessageForAHiddenOrMissingObjectOrAnUnknownMethod) {
  Inbox* hidden = Receiver("Hidden");
  hidden->gameObject()->SetActive(false);
  Receiver("Bridge");
  EXPECT_FALSE(eng::DeliverMessage(e, {"Hidden", "Ping", ""}));
  EXPECT_FALSE(eng::DeliverMessage(e, {"Nobody", "Ping", ""}));
  // The object is active and has a receiver, but that receiver returns false, so the delivery
  // counts as not taken.
  EXPECT_FALSE(eng::DeliverMessage(e, {"Bridge", "Unknown", ""}));
  EXPECT_TRUE(eng::DeliverMessage(e, {"Bridge", "Ping", "1"}));
  EXPECT_TRUE(hidden->got.empty());
}

TEST_F(NativeMessagesTest, OtherThreadsMayPostAndAFloodIsCutOff) {
  Inbox* a = Receiver("Bridge");
  std::thread t([this] {
    // Posts 50 more than the queue holds. The join below comes before the count is read, so no
    // post is still under way.
    for (size_t i = 0; i < eng::NativeMessages::kQueueLimit + 50; ++i) messages.Post({"Bridge", "Ping", std::to_string(i)});
  });
  t.join();
  EXPECT_EQ(messages.waiting(), eng::NativeMessages::kQueueLimit);
  e.Frame(0.016);
  ASSERT_EQ(a->got.size(), eng::NativeMessages::kQueueLimit);
  // The newest messages are the ones dropped; losing the oldest would put "Ping:50" in front.
  EXPECT_EQ(a->got.front(), "Ping:0");
}

TEST_F(NativeMessagesTest, WhatAReceiverPostsWaitsForTheNextDelivery) {
  struct Echo : eng::Component, eng::MessageReceiver {
    eng::NativeMessages* queue = nullptr;
    int pings = 0;
    bool ReceiveMessage(const std::string&, const std::string&) override {
      ++pings;
      // Posts from inside a delivery. If the same pass also took this message, it would feed
      // itself and the frame would never end.
      queue->Post({"Echo", "Ping", ""});
      return true;
    }
  };
  auto* echo = e.CreateObject("Echo")->AddComponent<Echo>();
  // Must be set before the first frame, since ReceiveMessage uses the pointer unchecked.
  echo->queue = &messages;
  messages.Post({"Echo", "Ping", ""});
  e.Frame(0.016);
  EXPECT_EQ(echo->pings, 1);
  e.Frame(0.016);
  EXPECT_EQ(echo->pings, 2);
}

}  // namespace
