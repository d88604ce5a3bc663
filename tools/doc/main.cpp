// tesselane-doc: looks into and writes the game's stored documents.
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "tools/doc/commands.h"

int main(int argc, char** argv) {
  CLI::App app{"Converts the game's stored documents (player data, edited boards, message thread, list caches) "
               "to JSON text and back."};
  // Exactly one subcommand must be given, so one branch of the chain below runs.
  app.require_subcommand(1);

  std::string decode_file;
  auto* decode = app.add_subcommand("decode", "Print a stored document as JSON text");
  decode->add_option("FILE", decode_file, "Stored document to read ('-' for standard input)")->required();

  // Both positions share one list because the optional one comes first: a single argument is OUT,
  // two are FILE and OUT.
  std::vector<std::string> encode_args;
  auto* encode = app.add_subcommand("encode", "Write JSON text as a stored document (replaces OUT atomically)");
  encode->add_option("ARGS", encode_args, "[FILE|-] OUT: JSON text to read (standard input when left out), "
                                          "stored document to write")
      ->expected(1, 2)
      ->required();

  // Stays in place when no FILE is given, which selects standard input.
  std::string jsontext_input = "-";
  auto* jsontext = app.add_subcommand("jsontext", "Print JSON text in the board form sent to the server "
                                                  "(every value quoted)");
  jsontext->add_option("FILE", jsontext_input, "JSON text to read ('-' or left out: standard input)");

  std::string escape_text;
  auto* urlescape = app.add_subcommand("urlescape", "Print TEXT escaped for a web request address");
  urlescape->add_option("TEXT", escape_text, "Text to escape")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // This call prints the help or the error text. Asking for help counts as success, and the
    // library's various error codes are all reduced to 1.
    return app.exit(e) == 0 ? 0 : 1;
  }

  int status = 0;
  if (*decode) {
    status = doc_tool::Decode(decode_file, std::cout, std::cerr);
  } else if (*encode) {
    // The last argument is OUT in both cases, so only the input needs a choice.
    const std::string input = encode_args.size() == 2 ? encode_args[0] : "-";
    status = doc_tool::Encode(input, encode_args.back(), std::cerr);
  } else if (*jsontext) {
    status = doc_tool::JsonText(jsontext_input, std::cout, std::cerr);
  } else if (*urlescape) {
    status = doc_tool::UrlEscape(escape_text, std::cout);
  }
  // Buffered output may fail only when it is flushed, for example on a full disk, so the stream is
  // tested after this. An earlier failure keeps its own status.
  std::cout.flush();
  if (status == 0 && !std::cout) {
    std::cerr << "tesselane-doc: cannot write to standard output\n";
    return 1;
  }
  return status;
}
