#pragma once
// Opening an address in the system: the browser for web pages, the handler of an app link.
#include <string>
#include <string_view>

namespace eng {

// Web pages (http://, https://) and the app links the game uses (whatsapp://, market://), with no
// spaces or control characters and of a sane length.
bool IsOpenableAddress(std::string_view url);

// Starts `opener` (found on PATH) with the address as its one argument, never through a shell.
// True when the address was accepted and the program started; whether a browser then shows the
// page is not known. The child is reaped in the background.
bool OpenAddress(const std::string& url, const std::string& opener = "xdg-open");

}  // namespace eng
