/*
 * Turns the path and the expected text of a script check into a value and a verdict. ResolvePath
 * walks one segment at a time down the JSON tree and hands back a copy of the node it reaches, or
 * nothing as soon as a step does not fit. ValuesMatch then compares such a value with the words of
 * the script. Neither keeps any state.
 */
#include "app/json_path.h"

#include <cmath>

namespace app {

using nlohmann::ordered_json;

std::optional<ordered_json> ResolvePath(const ordered_json& root, const std::string& path) {
  std::string p = path;
  if (p.rfind("$.", 0) == 0) p = p.substr(2);
  else if (p == "$") p.clear();
  const ordered_json* node = &root;
  size_t i = 0;
  while (i < p.size()) {
    std::string seg;
    if (p[i] == '.') ++i;
    if (i < p.size() && p[i] == '[') {
      size_t close = p.find(']', i);
      if (close == std::string::npos) return std::nullopt;
      seg = p.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      size_t end = p.find_first_of(".[", i);
      seg = p.substr(i, end == std::string::npos ? std::string::npos : end - i);
      i = end == std::string::npos ? p.size() : end;
    }
    // Tested before keys and indexes, so on an object this gives the number of members; a text
    // gives its size in bytes.
    if (seg == "length" && (node->is_array() || node->is_string() || node->is_object())) {
      if (node->is_string()) return ordered_json(node->get<std::string>().size());
      return ordered_json(node->size());
    }
    if (node->is_array()) {
      // strtol must consume the whole segment: "3x" leaves a rest and "-1" is negative, so both
      // find nothing.
      char* end = nullptr;
      long idx = std::strtol(seg.c_str(), &end, 10);
      if (seg.empty() || *end || idx < 0 || static_cast<size_t>(idx) >= node->size()) return std::nullopt;
      node = &(*node)[static_cast<size_t>(idx)];
    } else if (node->is_object()) {
      auto it = node->find(seg);
      if (it == node->end()) return std::nullopt;
      node = &*it;
    } else {
      return std::nullopt;
    }
  }
  return *node;
}

bool ValuesMatch(const ordered_json& actual, const std::string& expected) {
  ordered_json want = ordered_json::parse(expected, nullptr, false);
  // Words that are not JSON, such as an unquoted name, are taken as plain text.
  if (want.is_discarded()) want = expected;
  // A text matches the expected words as written, quoted or not: `expect ui.count.text 14`.
  if (actual.is_string() && !want.is_string()) want = expected;
  if (actual.is_number() && want.is_number()) {
    // The tolerance grows with the expected number: 0.5 allows 0.0001 either way, 20000 allows 2.
    double a = actual.get<double>(), b = want.get<double>();
    return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(b));
  }
  if (actual.is_boolean() && want.is_boolean()) return actual == want;
  return actual == want;
}

}  // namespace app
