#pragma once
// The privacy consent screen the native services bridge copies when the plugin asks for consent: a
// canvas in front of the game with five texts (welcome, the request, the two link labels, the accept
// label) and three buttons in this order: the terms, the privacy policy, accept.
#include "platform/core/engine.h"

namespace scenes {
eng::ObjectTemplate ConsentScreenTemplate(bool portrait);
}
