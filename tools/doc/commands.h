#pragma once
// The subcommands of tesselane-doc. Each prints its result to `out`, a one-line message to `err` on failure,
// and returns the exit status (0 success, 1 bad input).
#include <ostream>
#include <string>

namespace doc_tool {

int Decode(const std::string& file, std::ostream& out, std::ostream& err);
int Encode(const std::string& input, const std::string& output, std::ostream& err);
int JsonText(const std::string& input, std::ostream& out, std::ostream& err);
int UrlEscape(const std::string& text, std::ostream& out);

}  // namespace doc_tool
