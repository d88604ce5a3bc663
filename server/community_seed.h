#pragma once
// The boards a new installation starts with, so that its community list is not empty. They ship as one JSON file
// (data/community_seed.json, written by tools/community_seed): {"boards": [{"name": ..., "board": {layout}}, ...]}.
#include <string>
#include <vector>

#include "server/storage.h"
#include "server/thumbnail.h"

namespace server {

// Each board checked as an upload is, with its picture drawn. Throws std::runtime_error naming the first board
// that fails, or when the file cannot be read.
std::vector<NewBoard> ReadSeedBoards(const std::string& path, const ThumbnailPainter& painter, std::int64_t now);

}  // namespace server
