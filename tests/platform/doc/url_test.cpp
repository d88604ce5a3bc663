/*
 * Checks how text becomes part of a web address: first the escaping of single bytes and short
 * texts, then whole addresses built from a path and a list of parameters. A parameter value takes
 * one of two routes. A plain string is fully escaped, while one wrapped as unescaped keeps more of
 * its characters but still cannot split the address.
 */
#include "platform/doc/url.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Taking the byte as unsigned keeps the shifted index within 0 to 15; a negative char would index
// before the table. The high digit comes first, in lowercase: '&' is 0x26 and gives %26.
std::string Percent(unsigned char byte) {
  static constexpr char kHex[] = "0123456789abcdef";
  return std::string{'%', kHex[byte >> 4], kHex[byte & 0xF]};
}

TEST(UrlEscape, EveryListedCharacterIsPercentEncoded) {
  for (const char c : std::string_view("@&;:<>=?\"'/\\!#%+$,{}|^[]`")) {
    EXPECT_EQ(doc::UrlEscape(std::string(1, c)), Percent(static_cast<unsigned char>(c))) << c;
  }
}

TEST(UrlEscape, EveryByte) {
  const std::string kept = "-_.~()*0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  int unchanged = 0;
  for (int byte = 0; byte < 256; ++byte) {
    const std::string one(1, static_cast<char>(byte));
    const std::string escaped = doc::UrlEscape(one);
    if (byte == ' ') {
      EXPECT_EQ(escaped, "+");
    } else if (kept.find(static_cast<char>(byte)) != std::string::npos) {
      EXPECT_EQ(escaped, one) << byte;
      ++unchanged;
    } else {
      EXPECT_EQ(escaped, Percent(static_cast<unsigned char>(byte))) << byte;
    }
  }
  // Each byte value is met once, so a character listed twice in kept would make the size exceed
  // the count.
  EXPECT_EQ(unchanged, static_cast<int>(kept.size()));
}

TEST(UrlEscape, Texts) {
  EXPECT_EQ(doc::UrlEscape(""), "");
  EXPECT_EQ(doc::UrlEscape("Hi there!"), "Hi+there%21");
  // Escaping works on UTF-8 bytes, not characters: two for é and three for 日, hence five escapes.
  EXPECT_EQ(doc::UrlEscape("é日"), "%c3%a9%e6%97%a5");
  EXPECT_EQ(doc::UrlEscape("line\nnext\x7f"), "line%0anext%7f");
  EXPECT_EQ(doc::UrlEscape(R"({"total":"2", "items":[ "2" ]})"),
            "%7b%22total%22%3a%222%22%2c+%22items%22%3a%5b+%222%22+%5d%7d");
}

TEST(Query, ValuesAreEscapedUnlessNamedUnescaped) {
  EXPECT_EQ(doc::Query("/mahjong/getcommunityboards.php", {{"cat", "latest"}}),
            "/mahjong/getcommunityboards.php?cat=latest");
  EXPECT_EQ(doc::Query("/msg/sendmessage.php", {{"device_id", doc::Unescaped("a1b2")}, {"msg", "Hi & bye"}}),
            "/msg/sendmessage.php?device_id=a1b2&msg=Hi+%26+bye");
  // No value can add a parameter or end the address.
  EXPECT_EQ(doc::Query("/p", {{"k", "a&b=c#d"}}), "/p?k=a%26b%3dc%23d");
  EXPECT_EQ(doc::Query("whatsapp://send", {{"text", "Play! http://x/s.php"}}),
            "whatsapp://send?text=Play%21+http%3a%2f%2fx%2fs.php");
  EXPECT_EQ(doc::Query("/p", {}), "/p");

  const std::vector<doc::QueryParam> params = {{"id", doc::Unescaped("17")}, {"x", ""}};
  EXPECT_EQ(doc::Query("/mahjong/downloadmahjong.php", params), "/mahjong/downloadmahjong.php?id=17&x=");
}

// An identifier goes as it is, as the service expects; only bytes that would end or split it are escaped.
TEST(Query, AnUnescapedIdentifierStaysOneValue) {
  struct Case {
    const char* id;
    const char* sent;
  };
  // A literal plus becomes %2b because a bare plus already stands for a space, and a percent sign
  // becomes %25 so that %41 is not decoded to A.
  const Case cases[] = {
      {"5f0c2a9e-77b1", "5f0c2a9e-77b1"},
      {"a/b:c@d,e", "a/b:c@d,e"},  // left as they are: they split nothing
      {"1&msg=spoof", "1%26msg=spoof"},
      {"1#frag", "1%23frag"},
      {"1 2+3%41", "1+2%2b3%2541"},
      {"1\r\nHost: x", "1%0d%0aHost:+x"},
      {"é", "%c3%a9"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(doc::Query("/msg/getanswer.php", {{"device_id", doc::Unescaped(c.id)}}),
              std::string("/msg/getanswer.php?device_id=") + c.sent)
        << c.id;
}

}  // namespace
