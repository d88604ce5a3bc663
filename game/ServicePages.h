#pragma once
// Pages of the game's web service opened in the system browser (the privacy policy, the terms).
#include <string>

#include "game/ServiceAddress.h"
#include "platform/core/engine.h"

// The service address followed by the path ("/privacy.php"), or empty when there is no address or
// it is not a plain web address (http or https, a host, no path, query or credentials of its own).
std::string ServicePageUrl(eng::Engine& e, const std::string& path);
// Opens that page; false when there is no such page or nothing could open it.
bool OpenServicePage(eng::Engine& e, const std::string& path);
