/*
 * Writes a document tree as text by a depth-first walk without recursion. Open writes a value
 * outright, or writes a container's opening and pushes it; the loop in WriteJsonText then feeds
 * the top container's children back to Open and closes it when they run out. The stack holds
 * iterators into the document, which must not change meanwhile.
 */
#include "platform/doc/json_text.h"

#include <vector>

#include "platform/doc/lenient.h"

namespace doc {
namespace {

void AppendQuoted(std::string& out, std::string_view text) {
  out.push_back('"');
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out.push_back(c); break;
    }
  }
  out.push_back('"');
}

void AppendValue(std::string& out, const ordered_json& value) {
  if (value.is_string()) {
    AppendQuoted(out, value.get_ref<const std::string&>());
  } else {
    // Text gives an empty string for null, which comes out as a pair of quotes.
    AppendQuoted(out, Text(value));
  }
}

// A container still being written; next is the first child not yet written.
struct OpenContainer {
  ordered_json::const_iterator next;
  ordered_json::const_iterator end;
  bool is_object;
  bool first;
};

// Writes the opening of a container and remembers it, or writes the whole node when it is a value.
void Open(std::string& out, const ordered_json& node, std::vector<OpenContainer>& stack) {
  if (node.is_object()) {
    out.push_back('{');
  } else if (node.is_array()) {
    out += "[ ";
  } else {
    AppendValue(out, node);
    return;
  }
  stack.push_back({node.cbegin(), node.cend(), node.is_object(), true});
}

}  // namespace

std::string WriteJsonText(const ordered_json& document) {
  std::string out;
  std::vector<OpenContainer> stack;
  // A document that is a single value pushes nothing, so the loop is skipped.
  Open(out, document, stack);
  while (!stack.empty()) {
    OpenContainer& top = stack.back();
    if (top.next == top.end) {
      out += top.is_object ? "}" : " ]";
      stack.pop_back();
      continue;
    }
    if (!top.first) out += ", ";
    top.first = false;
    if (top.is_object) {
      AppendQuoted(out, top.next.key());
      out.push_back(':');
    }
    // Refers to the document's node, not to the stack entry, so it stays valid when the stack
    // reallocates. The iterator must move on before Open, while top is still usable.
    const ordered_json& child = *top.next;
    ++top.next;
    Open(out, child, stack);  // may grow the stack: `top` is not used after this
  }
  return out;
}

}  // namespace doc
