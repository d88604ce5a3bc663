#pragma once
// The service's pages for people: the privacy notice and the terms of use (opened from the game's options and
// consent screen), the page a shared link leads to, and a short front page.
#include <string>

namespace server {

const std::string& PrivacyPage();
const std::string& TermsPage();
const std::string& SharePage();
const std::string& FrontPage();

}  // namespace server
