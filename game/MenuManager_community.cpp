// The community panel: the category tabs, the list fetched once per menu visit and kept in its
// cache file, the entries with their play counts and the player's ratings, the thumbnails of the
// visible entries loaded as the list scrolls, and a board's download and start.
#include <cmath>
#include <utility>

#include "game/CommunityBoards.h"
#include "game/GameServices.h"
#include "game/Languages_Menu.h"
#include "game/LevelSelection.h"
#include "game/MenuManager.h"
#include "game/PlayerData.h"
#include "game/ServicePages.h"
#include "platform/doc/json_text.h"
#include "platform/doc/lenient.h"
#include "platform/doc/stored_document.h"
#include "platform/doc/url.h"
#include "platform/net/web_client.h"
#include "platform/res/picture_codec.h"

using namespace eng;
using nlohmann::ordered_json;

namespace {

const Color kBlack{0, 0, 0, 1};
const Color kWhite{1, 1, 1, 1};

// A thumbnail is a small picture; anything far larger is not one.
const PictureLimits kThumbnailLimits{1024, 1024, 4u << 20};

// A GET on the game's service, or null when there is no client or no usable address.
std::shared_ptr<net::WebRequest> ServiceGet(Engine& e, const std::string& pathAndQuery) {
  auto* web = e.service<net::WebClient>();
  std::string url = ServicePageUrl(e, pathAndQuery);
  if (!web || url.empty()) return nullptr;
  return web->Get(url);
}

bool Succeeded(const std::shared_ptr<net::WebRequest>& r) { return r && r->done() && r->error().empty(); }

}  // namespace

void MenuManager::SelectTab(const std::string& category) {
  CommunityTab* chosen = category == community::kMostPopular ? MostPopularBtn
                         : category == community::kLatest    ? LatestBtn
                                                             : FriendsBtn;
  for (CommunityTab* tab : {MostPopularBtn, LatestBtn, FriendsBtn}) {
    if (!tab) continue;
    const bool on = tab == chosen;
    if (tab->background) tab->background->gameObject()->SetActive(on);
    if (tab->label) tab->label->color = on ? kBlack : kWhite;
    if (tab->shadow) tab->shadow->effectColor = on ? kWhite : kBlack;
  }
}

void MenuManager::ChoseCommunityCat(const std::string& category) {
  if (loading_community_data) return;  // a second choice while a list loads is ignored
  loading_community_data = true;
  SelectTab(category);
  ListOfThumbnails.clear();
  community_entries.clear();
  ++load_community_iteration;  // a loader of the earlier build stops at its next step
  StartCoroutine(LoadCommunityData(category), "LoadCommunityData");
}

Routine MenuManager::LoadCommunityData(std::string category) {
  if (messageCom) {
    messageCom->text = lang ? lang->loading_str : "Loading...";
    messageCom->gameObject()->SetActive(true);
  }
  if (ListOfBoards)
    for (Transform* child : ListOfBoards->transform().children()) engine().Destroy(child->gameObject());

  const bool popular = category == community::kMostPopular, latest = category == community::kLatest;
  const std::string cache = community::CacheFile(category);
  bool connected = false;
  std::optional<ordered_json> fetched;
  if ((popular && !loaded_topmahjong) || (latest && !loaded_newmahjong)) {
    auto request = ServiceGet(engine(), doc::Query("/mahjong/getcommunityboards.php", {{"cat", category}}));
    if (request) co_await WaitFor(request);
    if (Succeeded(request)) fetched = community::ReadAnswer(request->text(), "response");
    if (fetched) {
      auto encoded = doc::EncodeStored(*fetched);
      if (encoded.ok()) DataDir(engine()).WriteAll(cache, encoded.bytes);
      connected = true;
      (popular ? loaded_topmahjong : loaded_newmahjong) = true;
    }
  }
  // An earlier fetch of this visit serves.
  if ((popular && loaded_topmahjong) || (latest && loaded_newmahjong)) connected = true;

  // The answer just fetched, else the cache file it was kept in (when the file could not be
  // written, the fetched answer still shows).
  std::optional<ordered_json> list = std::move(fetched);
  if (connected && !list && !cache.empty()) {
    auto stored = DataDir(engine()).ReadStored(cache);
    if (stored && stored->ok()) list = std::move(stored->value);
  }
  if (!connected || !list) {
    if (messageCom) messageCom->text = lang ? lang->appear_offline : "You appear to be offline. Please try again later...";
  } else if (doc::Size(doc::At(*list, "data")) > 0) {
    BuildCommunityList(*list);
  }
  loading_community_data = false;
}

void MenuManager::BuildCommunityList(const ordered_json& answer) {
  const auto entries = community::EntriesOf(answer);
  if (entries.empty()) return;  // nothing usable: the status text stays
  std::optional<ordered_json> player;
  if (player_data::Exists(engine())) player = player_data::Load(engine());
  const ordered_json& ratings = player ? doc::At(*player, "community") : doc::Null();

  if (messageCom) messageCom->gameObject()->SetActive(false);
  community_cursor = community::kFirstEntryY;
  for (const community::ListEntry& e : entries) {
    GameObject* entry = CommunityEntryTemplate && ListOfBoards
                            ? engine().Instantiate(CommunityEntryTemplate, &ListOfBoards->transform())
                            : nullptr;
    if (!entry) return;
    community_entries.push_back(entry);
    ListOfThumbnails.push_back(e.thumbnail);
    const std::string id = std::to_string(e.id);
    if (auto* parts = entry->GetComponent<CommunityEntry>()) {
      if (parts->playCount)
        parts->playCount->text = community::PlayCountText(lang ? lang->played : "Played", lang ? lang->times_ : "times",
                                                          e.played);
      if (parts->playLabel) parts->playLabel->text = lang ? lang->play : "Play";
      if (parts->play) {
        parts->play->SetListener([this, gameId = e.id] { PlayComMahjong(gameId); });
        parts->play->gameObject()->name = "PlayComMahjong_" + id;
      }
      if (parts->author) {
        parts->author->text = lang ? lang->user_not_logged_in : "User not logged in";
        // The Russian words are long; the portrait entry has little room beside the picture. The landscape
        // entry keeps its own size: 13 units there would draw under 11 pixels.
        if (lang && lang->language == "Russian" && portrait_mode) parts->author->fontSize = 13;
      }
      // Named after the board, so that tools can tell one entry's parts from another's.
      if (parts->thumbnail) parts->thumbnail->gameObject()->name = "ComThumbnail_" + id;
      if (parts->playCount) parts->playCount->gameObject()->name = "ComPlayed_" + id;
      if (parts->rating) parts->rating->gameObject()->name = "ComRating_" + id;
      if (parts->author) parts->author->gameObject()->name = "ComAuthor_" + id;
      if (parts->rating) {
        const int stars = doc::Has(ratings, id) ? doc::Int(ratings, id) : 0;
        if (stars == 3) parts->rating->sprite = stars3;
        if (stars == 2) parts->rating->sprite = stars2;
      }
    }
    entry->name = "CommunityEntry_" + id;
    if (auto* r = entry->rectTransform()) r->anchoredPosition = {0, community_cursor};
    community_cursor -= community::kEntryPitch;
  }
  if (auto* r = ListOfBoards ? ListOfBoards->rectTransform() : nullptr) {
    r->sizeDelta = {community_list_width, std::fabs(community_cursor)};
    r->anchoredPosition = {0, 0};
    // A glide left over from the list before does not carry the new one away from its top.
    if (Transform* view = ListOfBoards->transform().parent())
      if (auto* scroll = view->gameObject()->GetComponent<ScrollRect>()) scroll->velocity = {};
  }
  StartThumbnailLoader();
}

void MenuManager::StartThumbnailLoader() {
  StopCoroutine("LoadVisibleThumbnailsAndProfilePic");
  StartCoroutine(LoadVisibleThumbnailsAndProfilePic(load_community_iteration), "LoadVisibleThumbnailsAndProfilePic");
}

Routine MenuManager::LoadVisibleThumbnailsAndProfilePic(int iteration) {
  for (;;) {
    if (!facing_community() || iteration != load_community_iteration) co_return;
    const float scroll = ListOfBoards && ListOfBoards->rectTransform() ? ListOfBoards->rectTransform()->anchoredPosition.y : 0;
    const auto range = community::VisibleEntries(scroll, static_cast<int>(community_entries.size()));
    for (int i = range.from; i <= range.to; ++i) {
      if (iteration != load_community_iteration) co_return;
      if (i >= static_cast<int>(ListOfThumbnails.size()) || ListOfThumbnails[i].empty()) continue;
      // Requested once in a build, whatever comes of it. A picture address is only ever fetched
      // (http or https, certificates checked), never opened.
      const std::string address = std::exchange(ListOfThumbnails[i], std::string());
      auto* web = engine().service<net::WebClient>();
      auto request = web ? web->Get(address) : nullptr;
      if (request) co_await WaitFor(request);
      if (iteration != load_community_iteration) co_return;  // a late picture of an earlier list
      if (!Succeeded(request)) continue;
      auto picture = DecodePicture(request->bytes(), nullptr, kThumbnailLimits);
      auto* parts = community_entries[i] ? community_entries[i]->GetComponent<CommunityEntry>() : nullptr;
      if (!picture || !parts || !parts->thumbnail) continue;
      parts->thumbnail->sprite = Sprite::Of(picture, "community_thumbnail");
      parts->thumbnail->preserveAspect = true;
      parts->thumbnail->gameObject()->SetActive(true);
    }
    co_await WaitSeconds(0.3);
  }
}

void MenuManager::PlayComMahjong(int game_id) {
  if (!nav.Allows(MoveOf(MenuMoveId::CommunityDownload), shop.facing_purchase)) return;
  if (messageErrorCom) messageErrorCom->text = lang ? lang->downloading_board : "Downloading board...";
  if (AcceptErrorBtn) AcceptErrorBtn->SetActive(false);
  ShowCommunityDownload();
  StartCoroutine(DownloadAndLoadComMahjong(game_id), "DownloadAndLoadComMahjong");
}

Routine MenuManager::DownloadAndLoadComMahjong(int game_id) {
  auto request = ServiceGet(engine(), doc::Query("/mahjong/downloadmahjong.php", {{"id", std::to_string(game_id)}}));
  if (request) co_await WaitFor(request);
  auto board = Succeeded(request) ? community::BoardOf(request->text()) : std::nullopt;
  if (board) {
    LevelSelection::is_mymahjong = false;
    LevelSelection::is_commahjong = true;
    LevelSelection::game_of_the_day = false;
    LevelSelection::json_commahjong = doc::WriteJsonText(*board);
    LevelSelection::level = -1;
    LevelSelection::game_id = game_id;
    loading_ = true;
    engine().LoadScene(Build(engine()).gameScene());
    co_return;
  }
  if (messageErrorCom)
    messageErrorCom->text = lang ? lang->error_while_downloading
                                 : "There was an error while downloading the board. Please try again later...";
  if (AcceptErrorBtn) AcceptErrorBtn->SetActive(true);
}
