#pragma once
// Text into HTML. Everything that did not come from the page's own markup (a player's message, a device
// identifier, a staff name, a value typed into a form) goes through EscapeHtml, in element text and in
// quoted attribute values alike.
#include <string>
#include <string_view>

namespace server {

// & < > " ' as character references; everything else as it is.
std::string EscapeHtml(std::string_view text);

// The text cut to at most `maxBytes` bytes at a character boundary, with "…" when it was cut.
std::string ShortText(std::string_view text, size_t maxBytes);

}  // namespace server
