/*
 * Turns a JSON seed file into board records ready to be stored, sending each entry through the
 * check used for uploaded boards and drawing its picture. It is all or nothing: one bad entry
 * throws and no list is returned. Saving is left to the caller.
 */
#include "server/community_seed.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/res/file_io.h"
#include "server/board_check.h"

namespace server {

std::vector<NewBoard> ReadSeedBoards(const std::string& path, const ThumbnailPainter& painter, std::int64_t now) {
  auto bytes = eng::ReadFileBytes(path, 16u << 20);
  if (!bytes) throw std::runtime_error("cannot read the seed boards " + path);
  auto doc = nlohmann::ordered_json::parse(*bytes, nullptr, false);
  if (doc.is_discarded() || !doc.contains("boards") || !doc["boards"].is_array())
    throw std::runtime_error(path + " is not a seed file: it needs a \"boards\" array");
  std::vector<NewBoard> out;
  for (size_t i = 0; i < doc["boards"].size(); ++i) {
    const auto& entry = doc["boards"][i];
    std::string why;
    // The check takes text, so the entry is dumped back to JSON. An entry without "board" leaves
    // why empty, which selects the fallback message below.
    auto board = entry.is_object() && entry.contains("board") ? CheckCommunityBoard(entry["board"].dump(), &why)
                                                              : std::nullopt;
    if (!board)
      throw std::runtime_error(path + ": board " + std::to_string(i + 1) + " cannot be played: " +
                               (why.empty() ? "it has no \"board\"" : why));
    NewBoard b;
    b.document = board->document;
    b.tiles = board->layout.total;
    b.thumbnailPng = painter.DrawPng(board->layout);
    b.origin = "seed";
    b.createdAt = now;
    out.push_back(std::move(b));
  }
  return out;
}

}  // namespace server
