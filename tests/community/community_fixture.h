#pragma once
// The menu scene on the headless game fixture with the real web client, polled every frame, and
// helpers that wait the way the game does: simulated frames, with real time passing while a request
// is out so that a service on this machine can answer.
#include <memory>
#include <string>

#include "menu_fixture.h"
#include "platform/net/web_client.h"
#include "server_under_test.h"

class CommunityFixture {
 public:
  explicit CommunityFixture(bool portrait = true);
  ~CommunityFixture();

  MenuFixture f;
  net::WebClient web;

  // The game's service address: the server's, or a loopback port where nothing answers.
  void UseService(const ServerUnderTest& s) { f.g.service.url = s.url(); }
  void UseNoService() { f.g.service.url = "http://127.0.0.1:1"; }

  // Opens the menu (not a first start) and lets its entrance run.
  MenuManager* OpenMenu();
  // Frames until no request has been out for half a second of game time (at most `seconds` real).
  bool WaitWeb(double seconds = 20);
  // From the intro: Play, then Community Boards, the list loaded.
  void OpenCommunity();
  MenuManager* menu() const { return f.menu(); }

 private:
  struct Polling;
  std::unique_ptr<Polling> polling_;
};

// Saves a board through the service; its id.
int SaveBoard(const ServerUnderTest& s, const nlohmann::ordered_json& board);
