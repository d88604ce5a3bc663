// Randomly built documents survive encoding and decoding with every value as its text.
#include <random>

#include <gtest/gtest.h>

#include "platform/doc/lenient.h"
#include "platform/doc/stored_document.h"

namespace {

using doc::ordered_json;

// Every draw comes from one generator, so a seed fixes the whole run of documents, and adding,
// dropping or moving a draw changes those that follow.
class RandomDocuments {
 public:
  explicit RandomDocuments(unsigned seed) : random_(seed) {}

  // with_json_values: also JSON numbers, booleans and null, which come back as texts.
  ordered_json Node(int depth, bool with_json_values) {
    // From depth 5 on only leaves are made, so the recursion ends and at most five containers
    // nest.
    const int kind = Pick(depth >= 5 ? 2 : 4);
    if (kind == 2) return Array(depth, with_json_values);
    if (kind == 3) return Object(depth, with_json_values);
    // The draw is skipped when the flag is false; otherwise about one leaf in three is a JSON
    // value.
    if (with_json_values && Pick(3) == 0) return JsonValue();
    return Text();
  }

 private:
  // n must be at least 1, because a range from 0 to -1 is not valid for the distribution.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  ordered_json Array(int depth, bool with_json_values) {
    ordered_json array = ordered_json::array();
    for (int i = Pick(6); i > 0; --i) array.push_back(Node(depth + 1, with_json_values));
    return array;
  }

  ordered_json Object(int depth, bool with_json_values) {
    ordered_json object = ordered_json::object();
    // A repeated key overwrites the earlier value, so the object may hold fewer members than were
    // drawn.
    for (int i = Pick(6); i > 0; --i) object[Text()] = Node(depth + 1, with_json_values);
    return object;
  }

  std::string Text() {
    // Several of these look like numbers or booleans but must keep their spelling, such as "007",
    // "1.0" and "True".
    static const char* const kSamples[] = {"", "0", "2000", "-5", "007", "-0", "2.5", "0.1", "3.14159265358979",
                                           "2147483648", "1e+10", "true", "false", "True", "ok", "é日", "1.0"};
    switch (Pick(4)) {
      case 0:
        return kSamples[Pick(static_cast<int>(std::size(kSamples)))];
      case 1:
        return std::to_string(std::uniform_int_distribution<std::int64_t>(-5000000000, 5000000000)(random_));
      case 2:
        // Six decimals are printed, as in 12.500000, so trailing zeros have to survive.
        return std::to_string(std::uniform_real_distribution<double>(-1000, 1000)(random_));
      default: {
        // Up to 199 bytes, so lengths over 127, which need a second prefix byte, can turn up too.
        std::string bytes(static_cast<std::size_t>(Pick(200)), '\0');
        for (char& b : bytes) b = static_cast<char>(Pick(256));  // any bytes, not only UTF-8
        return bytes;
      }
    }
  }

  ordered_json JsonValue() {
    switch (Pick(5)) {
      case 0: return std::uniform_int_distribution<std::int64_t>(-5000000000, 5000000000)(random_);
      case 1: return std::uniform_real_distribution<double>(-1e6, 1e6)(random_);
      case 2: return Pick(2) == 0;
      case 3: return nullptr;
      // Halves from 0 to 49.5; every second one is whole and gets a text without a fraction, 3.0
      // as "3".
      default: return 0.5 * Pick(100);
    }
  }

  std::mt19937 random_;
};

// What a document looks like after a trip through the file: the same tree with every value as its text.
ordered_json AsTexts(const ordered_json& node) {
  if (node.is_array() || node.is_object()) {
    ordered_json copy = node;
    for (auto it = copy.begin(); it != copy.end(); ++it) *it = AsTexts(*it);
    return copy;
  }
  return doc::Text(node);
}

TEST(StoredRoundTrip, TextDocumentsComeBackUnchanged) {
  RandomDocuments documents(7);
  for (int i = 0; i < 500; ++i) {
    const ordered_json document = documents.Node(0, false);
    const auto encoded = doc::EncodeStored(document);
    ASSERT_TRUE(encoded.ok()) << encoded.error;
    const auto decoded = doc::DecodeStored(encoded.bytes);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    ASSERT_EQ(decoded.value, document) << "document " << i;
    // A decoded document is written again byte for byte the same.
    ASSERT_EQ(doc::EncodeStored(decoded.value).bytes, encoded.bytes) << "document " << i;
  }
}

TEST(StoredRoundTrip, JsonNumbersBooleansAndNullComeBackAsTexts) {
  RandomDocuments documents(11);
  for (int i = 0; i < 500; ++i) {
    const ordered_json document = documents.Node(0, true);
    const auto decoded = doc::DecodeStored(doc::EncodeStored(document).bytes);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    // AsTexts spells values with doc::Text, so storing a number and reading it directly must give
    // the same text.
    ASSERT_EQ(decoded.value, AsTexts(document)) << "document " << i;
  }
}

}  // namespace
