#pragma once
// One tile of the editor: where its origin lies on the grid. It has no behaviour of its own; the
// editor moves it, colours it and destroys it.
#include "platform/core/object.h"

class Editor;

class TileEditorManager : public eng::Component {
 public:
  Editor* editor = nullptr;
  eng::GameObject* tile = nullptr;  // the tile object this component sits on
  int _x = 0, _y = 0, _f = 0;
  float accuracy = 0.5f;

  // The colour of the tile's pictures: white, green (selected, or dragged over a good place), or a
  // faded red (dragged over a place where it cannot lie).
  void SetColor(eng::Color c) const;
  eng::Color color() const;
};
