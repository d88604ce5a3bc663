#pragma once
// The parts of a message bubble in the support feed, set by its template: the text it shows, and
// for the rate bubble the button that asks for a rating.
#include "platform/core/object.h"
#include "platform/ui/widgets.h"

class MessageBubble : public eng::Component {
 public:
  eng::Text* text = nullptr;
  eng::Button* button = nullptr;  // the rate bubble only
};
