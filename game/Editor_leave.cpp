// Leaving the editor: the board is saved, sent to the game's web service, whose answer names the
// board's thumbnail, and then the menu opens on the player's boards or the game screen on this board.
// Without the service the board is saved and played or listed all the same.
#include "game/Editor.h"
#include "game/GameServices.h"
#include "game/Languages_Editor.h"
#include "game/LevelSelection.h"
#include "game/ServicePages.h"
#include "platform/doc/json_text.h"
#include "platform/doc/lenient.h"
#include "platform/doc/stored_document.h"
#include "platform/doc/url.h"
#include "platform/net/web_client.h"
#include "platform/res/picture_codec.h"

using namespace eng;

void Editor::SaveAndQuit() { Leave(false); }
void Editor::PlayThisBoard() { Leave(true); }
void Editor::GoToHome() { Leave(false); }

void Editor::Leave(bool play_after) {
  if (leaving_) return;
  if (lifted_) PutSelectedBack();
  can_move = false;
  leaving_ = true;
  SaveResult saved = SaveGame();
  if (saved == SaveResult::Empty) return;  // on its way to the menu already
  ShowExitPage();
  if (saved == SaveResult::Failed) {
    // Nothing is lost: the grid is still here. The page says so and lets the player back to the pause page.
    if (message && lang) message->text = lang->save_failed;
    if (exitCloseBtn) exitCloseBtn->SetActive(true);
    leaving_ = false;
    return;
  }
  StartCoroutine(SendToQuorel(play_after), "SendToQuorel");
}

void Editor::ShowExitPage() {
  for (GameObject* o : {SaveBtn, homeBtn, Popup_pause, Popup_help, Popup_restart, exitCloseBtn})
    if (o) o->SetActive(false);
  if (Popup_exit) Popup_exit->SetActive(true);
  if (message) message->gameObject()->SetActive(true);
  SlidePopup(0);
}

void Editor::CloseExitPage() {
  if (leaving_) return;
  if (Popup_exit) Popup_exit->SetActive(false);
  if (Popup_pause) Popup_pause->SetActive(true);
}

Routine Editor::SendToQuorel(bool play_after) {
  const auto& data = DataDir(engine());
  std::string name = BoardFile(mymahjong);
  if (!data.Exists(name)) {
    QuitEditor();
    co_return;
  }
  auto decoded = doc::DecodeStored(data.ReadAll(name).value_or(""));
  auto* web = engine().service<net::WebClient>();
  std::shared_ptr<net::WebRequest> saved;
  if (web && decoded.ok()) {
    // The board's JSON text, URL-escaped by the query; no address, no request.
    std::string json = doc::WriteJsonText(decoded.value);
    std::string request = ServicePageUrl(engine(), doc::Query("/mahjong/save_mahjong.php", {{"json", json}}));
    if (!request.empty()) {
      saved = web->Get(request);
      co_await WaitFor(saved);
    }
  }
  if (!saved || !saved->error().empty()) {
    // No service: the board is played anyway, or listed.
    if (play_after) ShowFinalActionsBtn(true);
    else QuitEditor();
    co_return;
  }
  auto answer = nlohmann::ordered_json::parse(saved->text(), nullptr, false);
  if (answer.is_discarded() || !doc::Has(answer, "id")) {
    QuitEditor();
    co_return;
  }
  if (message && lang) message->text = lang->downloading_thumb;
  std::string url = doc::Text(answer, "url");
  if (!url.empty() && url[0] == '/') url = ServicePageUrl(engine(), url);  // an address on the service itself
  if (!url.empty()) {
    auto picture = web->Get(url);
    co_await WaitFor(picture);
    // A thumbnail that does not come, or does not decode, leaves the earlier one in place.
    if (picture->error().empty())
      if (auto decodedPicture = DecodePicture(picture->bytes()))
        if (auto png = EncodePng(*decodedPicture)) data.WriteAll(ThumbnailFile(mymahjong), *png);
  }
  ShowFinalActionsBtn(play_after);
}

void Editor::ShowFinalActionsBtn(bool play_after) {
  if (!play_after) {
    QuitEditor();
    return;
  }
  LevelSelection::ForEditedBoard(mymahjong);
  LoadNextScene(Build(engine()).gameScene());
}

void Editor::LoadNextScene(const std::string& scene) {
  if (sceneRequested_) return;
  sceneRequested_ = true;
  engine().LoadScene(scene);
}
