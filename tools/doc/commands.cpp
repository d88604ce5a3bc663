/*
 * Each command reads its input, converts it through the document library and writes the result
 * only when every earlier step succeeded. Failures are reported where they are found and turned
 * into exit status 1, so a caller that gets nothing from the JSON reader must return 1 without
 * printing again.
 */
#include "tools/doc/commands.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/doc/json_text.h"
#include "platform/doc/stored_document.h"
#include "platform/doc/url.h"
#include "tools/doc/file_io.h"

namespace doc_tool {
namespace {

using nlohmann::ordered_json;

// Returns the exit status so that a caller can report and leave in one statement.
int Failure(std::ostream& err, const std::string& message) {
  err << "tesselane-doc: " << message << '\n';
  return 1;
}

std::string InputName(const std::string& input) { return input == "-" ? "standard input" : input; }

// Reads and parses JSON text; reports the failure and gives nothing on bad input.
std::optional<ordered_json> ReadJsonText(const std::string& input, std::ostream& err) {
  const ReadResult read = ReadInput(input);
  if (!read.ok()) {
    Failure(err, read.error);
    return std::nullopt;
  }
  // Parsing is left to throw here because the exception text says where the input went wrong.
  try {
    return ordered_json::parse(read.bytes);
  } catch (const ordered_json::exception& e) {
    Failure(err, InputName(input) + " is not JSON text: " + e.what());
    return std::nullopt;
  }
}

}  // namespace

int Decode(const std::string& file, std::ostream& out, std::ostream& err) {
  doc::DecodeResult decoded;
  // Two failures are kept apart: the returned text means the file could not be read, while a
  // document that was read but not understood has its error in the result, checked next.
  if (const std::string error = ReadStoredInput(file, &decoded); !error.empty()) return Failure(err, error);
  if (!decoded.ok()) return Failure(err, InputName(file) + ": " + decoded.error);
  // Texts are stored as bytes; bytes that are not UTF-8 are shown as U+FFFD so that the output stays JSON.
  out << decoded.value.dump(2, ' ', false, ordered_json::error_handler_t::replace) << '\n';
  return 0;
}

// The output file is touched only after parsing and encoding succeed, so bad input leaves an
// existing file as it was.
int Encode(const std::string& input, const std::string& output, std::ostream& err) {
  const auto document = ReadJsonText(input, err);
  if (!document) return 1;
  const doc::EncodeResult encoded = doc::EncodeStored(*document);
  if (!encoded.ok()) return Failure(err, InputName(input) + ": " + encoded.error);
  if (auto error = WriteFileAtomically(output, encoded.bytes); !error.empty()) return Failure(err, error);
  return 0;
}

int JsonText(const std::string& input, std::ostream& out, std::ostream& err) {
  const auto document = ReadJsonText(input, err);
  if (!document) return 1;
  out << doc::WriteJsonText(*document) << '\n';
  return 0;
}

int UrlEscape(const std::string& text, std::ostream& out) {
  // The namespace must be written out, since the plain name would find this function itself.
  out << doc::UrlEscape(text) << '\n';
  return 0;
}

}  // namespace doc_tool
