// The community panel: a card with the two category tabs on a dark bar, the scrolling list of
// boards and the status text over it; one width further on, the download page with its message and
// acknowledge button. The template of a list entry: the board's thumbnail on the left (hidden until
// its picture comes), the author line, the play count, the player's rating and the play button.
#include "game/CommunityBoards.h"
#include "scenes/menu_parts.h"

using namespace eng;

namespace scenes {

namespace {

struct CommunityLayout {
  Vec2 card;
  float cardY;
  Vec2 bar, barSize;  // the tabs' bar
  float tabX;
  Vec2 tabSize;
  int tabFont;
  Vec2 view, viewSize;  // the list's view
  float listWidth;      // the list and its entries
  Vec2 message, messageSize;
  // an entry (130 units apart, 10 between two)
  Vec2 frame, frameAt;  // the thumbnail's frame
  float textX, textWidth;
  float authorY, countY, ratingY;
  Vec2 ratingSize;
  Vec2 play, playSize;
  // the download page
  Vec2 pageMessage, pageMessageSize, accept;
  float acceptSide;
};

const CommunityLayout kPortraitCommunity{
    {278, 450}, 10,  {0, 150}, {250, 52}, 62,         {122, 46}, 12,  {0, -45},  {250, 314}, 250,
    {0, -20},   {232, 120},  {96, 100},  {-69, 0},    52,        130, 36,        12,        -10, {56, 18},
    {54, -36},  {100, 36},   {0, 40},    {232, 160},  {0, -110}, 64};
const CommunityLayout kLandscapeCommunity{
    {640, 450}, 0,         {0, 130},   {600, 60},  148,        {290, 50}, 22,  {0, -58},  {560, 290}, 560,
    {0, -40},   {520, 160}, {130, 104}, {-205, 0}, -5,         250,       30,  0,         -32,        {84, 27},
    {190, 0},   {160, 56},  {0, 50},    {520, 190}, {0, -120}, 84};

const Color kBar{0.12f, 0.3f, 0.24f, 1};
const Color kEntry{0.93f, 0.88f, 0.78f, 1};
const Color kFrame{0.25f, 0.22f, 0.2f, 1};

// A category tab: a full-size button with the tab's background picture (shown on the chosen tab)
// and a label with its shadow.
CommunityTab* Tab(MenuBuild& b, GameObject* bar, const char* element, const std::string& category, const char* key,
                  Vec2 pos, const CommunityLayout& l) {
  MenuManager* m = b.mm();
  GameObject* holder = b.kit.Node(element, bar, pos, l.tabSize);
  auto* tab = holder->AddComponent<CommunityTab>();
  Button* btn = b.kit.Btn("ChoseCommunityCat_" + category, holder, {0, 0}, {0, 0}, {}, {0, 0, 0, 0.001f},
                          [m, category] { m->ChoseCommunityCat(category); }, Anchor::Stretch());
  tab->background = b.panels.RoundedBox(btn->gameObject(), "tabBackground", {0, 0}, l.tabSize, palette::kGold);
  tab->background->raycastTarget = false;
  tab->label = b.Key(key, btn->gameObject(), {0, 2}, l.tabSize - Vec2{8, 6}, {l.tabFont, palette::kCream, FontStyle::Bold});
  auto* shadow = tab->label->gameObject()->AddComponent<Shadow>();
  shadow->effectDistance = {1, -1};
  shadow->effectColor = {0, 0, 0, 1};
  tab->shadow = shadow;
  return tab;
}

}  // namespace

void BuildCommunityPanel(MenuBuild& b) {
  MenuManager* m = b.mm();
  const CommunityLayout& l = b.portrait ? kPortraitCommunity : kLandscapeCommunity;
  const PanelStyles& st = b.styles();

  GameObject* card = b.SidePanel("CommunityContainer", "community", "CloseCommunityMode",
                                 [m] { m->CloseCommunityMode(); }, {0, l.cardY}, l.card, &m->CommunityContainer);
  GameObject* bar = b.panels.RoundedBox(card, "communityTabs", l.bar, l.barSize, kBar)->gameObject();
  m->MostPopularBtn = Tab(b, bar, "MostPopularBtn", community::kMostPopular, "most_popular", {-l.tabX, 0}, l);
  m->LatestBtn = Tab(b, bar, "LatestBtn", community::kLatest, "latest", {l.tabX, 0}, l);
  b.lang.btnMostPopular = m->MostPopularBtn->gameObject();
  b.lang.btnLatest = m->LatestBtn->gameObject();

  // The view clips the list and takes the drags that scroll it.
  Image* view = b.kit.Box("CommunityView", card, l.view, l.viewSize, {0, 0, 0, 0.001f});
  view->gameObject()->AddComponent<RectMask>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  GameObject* content = b.kit.Node("ListOfBoards", view->gameObject(), {0, 0}, {l.listWidth, 0}, Anchor::Top());
  scroll->content = content->rectTransform();
  m->ListOfBoards = content;
  m->community_list_width = l.listWidth;
  m->messageCom = b.kit.Label("messageCom", card, "", l.message, l.messageSize, st.body);
  m->messageCom->gameObject()->SetActive(false);

  // The entry's rating starts as three empty stars: two and three stars replace it.
  const auto unrated = b.art.Get("stars0", palette::kGold, StandIn::Stars1);
  const bool portrait = b.portrait;
  m->CommunityEntryTemplate = [l, st, portrait, unrated](Engine& e, Transform* parent) {
    UiKit kit(e);
    PanelKit panels(kit, portrait);
    const Vec2 size{l.listWidth, community::kEntryPitch - 10};
    GameObject* entry = panels.RoundedBox(parent ? parent->gameObject() : nullptr, "CommunityEntry", {0, 0}, size,
                                          kEntry, "button", Anchor::Top())
                            ->gameObject();
    auto* parts = entry->AddComponent<CommunityEntry>();
    panels.RoundedBox(entry, "thumbnailFrame", l.frameAt, l.frame, kFrame, "button")->raycastTarget = false;
    parts->thumbnail = kit.Box("thumbnail", entry, l.frameAt, l.frame - Vec2{10, 10}, Color::White());
    parts->thumbnail->raycastTarget = false;
    parts->thumbnail->gameObject()->SetActive(false);
    TextStyle line = st.note;
    line.align = TextAnchor::MiddleLeft;
    // The author line may take two lines (a long translation).
    parts->author = kit.Label("author", entry, "", {l.textX, l.authorY}, {l.textWidth, line.size * 2.6f}, line);
    parts->playCount = kit.Label("played", entry, "", {l.textX, l.countY}, {l.textWidth, line.size * 1.5f}, line);
    parts->rating = kit.Box("rating", entry, {l.textX - (l.textWidth - l.ratingSize.x) / 2, l.ratingY}, l.ratingSize,
                            Color::White());
    parts->rating->sprite = unrated;
    parts->rating->preserveAspect = true;
    parts->rating->raycastTarget = false;
    parts->play = panels.TextButton(entry, "PlayComMahjong", "Play", l.play, l.playSize, {}, palette::kJade);
    parts->playLabel = PanelKit::LabelOf(parts->play);
    return entry;
  };

  // The download page, one width to the right of the list: the message and, after a failure, the
  // button that goes back to the list.
  GameObject* page = b.kit.Node("CommunityDownloadPage", m->CommunityContainer, {b.stageSize().x, 0}, b.stageSize());
  GameObject* pageCard = b.panels.CardBox(page, "CommunityDownloadCard", {0, l.cardY}, l.card);
  m->messageErrorCom = b.kit.Label("messageErrorCom", pageCard, "", l.pageMessage, l.pageMessageSize, st.body);
  Button* accept = b.Wrapped("AcceptErrorBtn", "AcceptCommunityError", pageCard, l.accept, {l.acceptSide, l.acceptSide},
                             "check", palette::kJade, [m] { m->AcceptCommunityError(); });
  m->AcceptErrorBtn = accept->gameObject()->transform().parent()->gameObject();
  m->AcceptErrorBtn->SetActive(false);
}

}  // namespace scenes
