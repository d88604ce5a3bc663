/*
 * Builds the fixed HTML pages of the service: privacy notice, terms, invitation and front page.
 * Each page function wraps its own text in the shared frame from Page on the first call and
 * returns a reference to the same string from then on, so later calls copy nothing and the first
 * one is thread-safe. The style sits inside the page itself, so nothing further has to be loaded.
 * Links between the pages are paths without a host, which work at whatever address the service is
 * reached.
 */
#include "server/pages.h"

namespace server {

namespace {

// Title and body go into the markup as they are, without EscapeHtml, so both must be finished
// HTML: a literal & or < in them has to be written as a character reference. That suits the
// constant texts below; a value from outside would need escaping first.
std::string Page(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
         title +
         "</title>\n<style>body{font-family:sans-serif;max-width:40em;margin:2em auto;padding:0 1em;line-height:1.5;"
         "color:#222}h1{font-size:1.5em}h2{font-size:1.15em;margin-top:1.5em}</style>\n</head>\n<body>\n" +
         body + "\n</body>\n</html>\n";
}

}  // namespace

// The notice makes promises about data, so a change elsewhere can make it untrue: a new column
// about players, a network address in the access log or a cookie set for players would each need
// new wording. Its "about an hour" goes with the 3600 in GameApiConfig's rate limits.
const std::string& PrivacyPage() {
  // The raw string ends only at )html", so quotes and plain parentheses in the text need no
  // escapes.
  static const std::string page = Page("Privacy notice - Tesselane", R"html(<h1>Privacy notice</h1>
<p>This notice covers the online service of the Mahjong solitaire games Tesselane and Dunmere: the community
boards and the support messages. The game itself keeps your progress, coins and settings on your device only.</p>

<h2>What the service stores</h2>
<ul>
<li><strong>Boards you publish.</strong> When you leave the board editor, the layout of your board (where each
tile lies) is sent to the service and kept, with a picture drawn from it and the time it arrived. Published boards
are public: every player can see them in the community list, download and play them. No name or account is
attached to a board.</li>
<li><strong>Play counts.</strong> For every board the service counts how many times it was downloaded. The count
is a number per board; it does not record who downloaded it.</li>
<li><strong>Support messages.</strong> The messages you write in the game's messages panel, and the answers our
staff write to you, are kept so that we can read and answer them.</li>
<li><strong>The device identifier.</strong> Your messages carry an identifier the game makes once when it is
installed: ten random letters and digits and the time it was made. It is not taken from your phone, your accounts
or any advertising identifier, and it is only used to keep your messages together and deliver our answers to you.
Removing the game's data makes a new one.</li>
</ul>

<h2>What the service does not collect</h2>
<p>Nothing else. There are no accounts, no names, no e-mail addresses, no location, no contacts and no tracking
across apps or websites. The service sets no cookies for players.</p>
<p>To stop a flood of uploads or messages, the service counts recent uploads and messages per network address.
That count is not linked to your boards or messages, is not written to any log, and is deleted once it has run
down, about an hour after your last upload or message. The service's request log records the time, the page asked
for and the result, without your network address and without what you sent.</p>

<h2>Sharing and keeping</h2>
<p>We do not sell or share what the service stores. Boards are public by their nature; messages are read only by
our support staff. Messages and boards are kept as long as the service runs, unless you ask us to delete them.</p>

<h2>Your choices</h2>
<p>You can play without ever publishing a board or writing a message. To have your messages or a board deleted,
write to us in the game's messages panel and tell us what to delete.</p>
)html");
  return page;
}

// The text names what an answer may grant (coins, levels, an ad-free mode), matching the grants
// the answer command offers; a new kind of grant belongs here too. Its link relies on the service
// answering /privacy.php.
const std::string& TermsPage() {
  static const std::string page = Page("Terms of use - Tesselane", R"html(<h1>Terms of use</h1>
<p>These terms apply to the Mahjong solitaire games Tesselane and Dunmere and their online service. By using the
game you accept them.</p>

<h2>The game</h2>
<p>You may install and play the game for your own enjoyment. Coins, tile styles and backgrounds exist only inside
the game; they have no money value and cannot be exchanged or paid out.</p>

<h2>Boards you publish</h2>
<p>When you publish a board from the editor, you allow every player of the game to download and play it, and us to
keep it, draw its picture and show it in the community list. Only publish boards you made yourself. We may remove
any board from the list.</p>

<h2>Support messages</h2>
<p>Write to our staff politely and do not send messages meant to harm others. We answer as we can; an answer may
grant coins, levels or an ad-free mode at our discretion.</p>

<h2>Fair use of the service</h2>
<p>Do not try to overload the service, get around its limits, or reach data that is not offered to you. The service
limits how many boards and messages can be sent from one network address in a given time.</p>

<h2>No warranty</h2>
<p>The game and its service are offered as they are, without warranty of any kind. The service may be changed,
interrupted or ended at any time. As far as the law allows, we are not liable for any loss that comes from using
the game or the service.</p>

<h2>Privacy</h2>
<p>What the service stores is told in the <a href="/privacy.php">privacy notice</a>.</p>
)html");
  return page;
}

// The invitation mentions the app store only in words and links nowhere, so the same text serves
// players on any platform.
const std::string& SharePage() {
  static const std::string page = Page("Tesselane - Mahjong solitaire", R"html(<h1>Tesselane</h1>
<p>A friend invites you to play Tesselane, a free Mahjong solitaire: clear stacks of tiles on up to ten floors by
matching pairs of free tiles, earn stars and coins, build boards of your own and play the boards of other
players.</p>
<p>Look for <strong>Tesselane</strong> in your app store.</p>
)html");
  return page;
}

// Both links are paths the service has to answer; renaming one means changing it here, and for
// /privacy.php in TermsPage as well.
const std::string& FrontPage() {
  static const std::string page = Page("Tesselane service", R"html(<h1>Tesselane service</h1>
<p>This is the online service of the Mahjong solitaire games Tesselane and Dunmere: community boards and support
messages. It is used from inside the game.</p>
<p><a href="/privacy.php">Privacy notice</a> &middot; <a href="/eula.php">Terms of use</a></p>
)html");
  return page;
}

}  // namespace server
