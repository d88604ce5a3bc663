// The community list's rules without the service: which entries the thumbnail loader serves at a
// scroll position, and how the service's answers are read (leniently, and refused when they are not
// what the game can use).
#include "game/CommunityBoards.h"

#include <gtest/gtest.h>

using nlohmann::ordered_json;

namespace {

TEST(CommunityList, TheLoaderServesTheEntriesInViewAndTheOneComingIn) {
  struct Case {
    float scroll;
    int count, from, to;
  } cases[] = {
      {0, 12, 0, 2},       // the top: three entries
      {400, 12, 3, 6},     // 400 units down
      {130, 12, 1, 3},     // exactly one entry down
      {0, 2, 0, 1},        // a short list
      {1500, 12, 11, 11},  // past the last entry's top: the last one still
      {-60, 12, 0, 2},     // pulled down beyond the top
      {0, 0, 0, -1},       // nothing listed
  };
  for (const Case& c : cases) {
    auto r = community::VisibleEntries(c.scroll, c.count);
    EXPECT_EQ(r.from, c.from) << c.scroll << " of " << c.count;
    EXPECT_EQ(r.to, c.to) << c.scroll << " of " << c.count;
  }
}

TEST(CommunityList, OnlyTheTwoListedCategoriesHaveACacheFile) {
  EXPECT_EQ(community::CacheFile("most_popular"), "/cache_most_popular.json");
  EXPECT_EQ(community::CacheFile("latest"), "/cache_latest.json");
  for (const char* other : {"friends", "", "../player_data", "latest/../../x"}) EXPECT_EQ(community::CacheFile(other), "");
}

TEST(CommunityList, ListAnswersAreReadLenientlyAndBounded) {
  auto answer = community::ReadAnswer(
      R"({"response":"ok","data":[{"id":17,"thumbnail":"https://x/17.png","played":3},
          {"id":"18","thumbnail":"","played":"12"}, "not an entry", {"thumbnail":5}],"extra":1})",
      "response");
  ASSERT_TRUE(answer);
  auto entries = community::EntriesOf(*answer);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].id, 17);
  EXPECT_EQ(entries[0].thumbnail, "https://x/17.png");
  EXPECT_EQ(entries[0].played, 3);
  EXPECT_EQ(entries[1].id, 18);  // numbers as quoted texts
  EXPECT_EQ(entries[1].played, 12);
  EXPECT_EQ(entries[2].id, 0);  // absent members read as 0 and ""
  EXPECT_EQ(entries[2].thumbnail, "5");

  ordered_json many = {{"response", "ok"}, {"data", ordered_json::array()}};
  for (int i = 0; i < 5000; ++i) many["data"].push_back({{"id", i}});
  EXPECT_EQ(community::EntriesOf(many).size(), community::kMaxEntries);

  const std::string refused[] = {
      R"({"data":[]})",                                   // no "response"
      R"([{"response":"ok"}])",                           // not an object
      "{\"response\":",                                   // cut short
      "",                                                 // nothing
      "{\"response\":\"" + std::string(community::kMaxAnswerBytes, 'x') + "\"}",  // far too large
  };
  for (const std::string& body : refused) EXPECT_FALSE(community::ReadAnswer(body, "response")) << body.substr(0, 40);
}

TEST(CommunityList, ADownloadCountsOnlyWithABoardObject) {
  auto board = community::BoardOf(R"({"response":"ok","id":3,"board":{"width":4,"total":"2"}})");
  ASSERT_TRUE(board);
  EXPECT_EQ((*board)["total"], "2");
  for (const char* body : {R"({"response":"ok"})", R"({"board":{"width":4}})", R"({"response":"ok","board":"{}"})",
                           R"({"response":"ok","board":[1,2]})", R"({"error":"unknown board"})"})
    EXPECT_FALSE(community::BoardOf(body)) << body;
}

}  // namespace
