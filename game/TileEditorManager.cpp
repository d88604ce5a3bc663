#include "game/TileEditorManager.h"

#include "platform/core/renderers.h"

// The tile's first picture is the tile itself; any other (a shadow) keeps its own colour.
void TileEditorManager::SetColor(eng::Color c) const {
  if (auto* r = tile ? tile->GetComponentInChildren<eng::SpriteRenderer>(true) : nullptr) r->color = c;
}

eng::Color TileEditorManager::color() const {
  auto* r = tile ? tile->GetComponentInChildren<eng::SpriteRenderer>(true) : nullptr;
  return r ? r->color : eng::Color::White();
}
