#pragma once
// Marks an element whose picture draws a frame inside its edge (a card with a border line): what it
// holds is meant to stay `inset` canvas units inside its rectangle on every side. Layout checks use
// it; drawing ignores it.
#include "platform/core/object.h"

namespace eng {

class ContentFrame : public Copyable<ContentFrame> {
 public:
  float inset = 0;
};

}  // namespace eng
