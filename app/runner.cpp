#include "app/runner.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/host.h"
#include "app/json_path.h"
#include "game/LevelSelection.h"
#include "platform/core/camera.h"
#include "platform/core/inspect.h"
#include "platform/core/physics.h"
#include "platform/doc/stored_document.h"
#include "platform/draw/screenshot.h"
#include "platform/store/data_folder.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_system.h"
#include "game/rules/dealt_board.h"
#include "game/rules/solver.h"

using nlohmann::ordered_json;

namespace app {

namespace {

struct Failure {
  int code;
  std::string message;
};

bool ParseBool(const std::string& v, bool* out) {
  if (v == "true" || v == "1") return *out = true, true;
  if (v == "false" || v == "0") return *out = false, true;
  return false;
}

bool ParseInt(const std::string& v, int* out) {
  try {
    size_t used = 0;
    long long n = std::stoll(v, &used);
    if (used != v.size() || n < INT32_MIN || n > INT32_MAX) return false;
    *out = static_cast<int>(n);
    return true;
  } catch (...) {
    return false;
  }
}

bool ParseFloat(const std::string& v, double* out) {
  try {
    size_t used = 0;
    *out = std::stod(v, &used);
    return used == v.size() && std::isfinite(*out);
  } catch (...) {
    return false;
  }
}

ordered_json LevelSelectionJson() {
  return {{"game_id", LevelSelection::game_id},
          {"level", LevelSelection::level},
          {"game_of_the_day", LevelSelection::game_of_the_day},
          {"is_mymahjong", LevelSelection::is_mymahjong},
          {"is_commahjong", LevelSelection::is_commahjong},
          {"mymahjong", LevelSelection::mymahjong},
          {"json_commahjong", LevelSelection::json_commahjong},
          {"center_menu_on_editor", LevelSelection::center_menu_on_editor},
          {"center_menu_on_community", LevelSelection::center_menu_on_community},
          {"reward_ad_is_playing", LevelSelection::reward_ad_is_playing},
          {"gameThisSession", LevelSelection::gameThisSession},
          {"menu_message", LevelSelection::menu_message}};
}

// Sets a hand-off record field from its text; false for an unknown name or a bad value.
bool SetLevelSelection(const std::string& name, const std::string& value) {
  auto setInt = [&](int& f) { return ParseInt(value, &f); };
  auto setBool = [&](bool& f) { return ParseBool(value, &f); };
  if (name == "game_id") return setInt(LevelSelection::game_id);
  if (name == "level") return setInt(LevelSelection::level);
  if (name == "mymahjong") return setInt(LevelSelection::mymahjong);
  if (name == "gameThisSession") return setInt(LevelSelection::gameThisSession);
  if (name == "game_of_the_day") return setBool(LevelSelection::game_of_the_day);
  if (name == "is_mymahjong") return setBool(LevelSelection::is_mymahjong);
  if (name == "is_commahjong") return setBool(LevelSelection::is_commahjong);
  if (name == "center_menu_on_editor") return setBool(LevelSelection::center_menu_on_editor);
  if (name == "center_menu_on_community") return setBool(LevelSelection::center_menu_on_community);
  if (name == "reward_ad_is_playing") return setBool(LevelSelection::reward_ad_is_playing);
  if (name == "json_commahjong") return LevelSelection::json_commahjong = value, true;
  if (name == "menu_message") return LevelSelection::menu_message = value, true;
  return false;
}

// The settings store's value of a key with its own type (the store answers the fallback for a
// key of another type, so two different fallbacks tell the type apart).
ordered_json PrefValue(store::SettingsStore& s, const std::string& key) {
  if (!s.HasKey(key)) return nullptr;
  if (s.GetInt(key, 1) == s.GetInt(key, 2)) return s.GetInt(key);
  if (s.GetFloat(key, 1.5f) == s.GetFloat(key, 2.5f)) return s.GetFloat(key);
  return s.GetString(key);
}

// A document file of the data folder as JSON (null when missing or unreadable).
ordered_json FileValue(const store::DataFolder& data, const std::string& name) {
  auto bytes = data.ReadAll(name);
  if (!bytes) return nullptr;
  auto decoded = doc::DecodeStored(*bytes);
  return decoded.ok() ? decoded.value : ordered_json(nullptr);
}

class Runner {
 public:
  Runner(GameHost& host, std::ostream& out, std::function<void(long)> advance)
      : host_(host), e_(host.engine()), out_(out), advance_(std::move(advance)) {}

  void Exec(const std::vector<std::string>& w, const std::string& rest);

 private:
  eng::Inspectable* Controller() const {
    for (auto& o : e_.objects())
      if (!o->destroyed() && o->activeInHierarchy())
        for (auto& c : o->components())
          if (auto* i = dynamic_cast<eng::Inspectable*>(c.get())) return i;
    return nullptr;
  }
  ordered_json Dump() const {
    ordered_json j;
    j["scene"] = e_.activeScene();
    eng::Inspectable* c = Controller();
    j["controller"] = c ? c->Inspect() : ordered_json::object();
    j["LevelSelection"] = LevelSelectionJson();
    j["tiles"] = c ? c->InspectTiles() : ordered_json::array();
    return j;
  }
  // Screen pixels from the top-left corner, as in a screenshot.
  eng::Vec2 ToEngine(float x, float y) const { return {x, e_.screenHeight() - y}; }
  void Frames(long n) {
    if (advance_) return advance_(n);
    for (long i = 0; i < n; ++i) e_.Frame(GameHost::kHeadlessFrame);
  }
  void TapAt(eng::Vec2 enginePoint) {
    e_.input().FeedDown(0, enginePoint);
    Frames(1);
    e_.input().FeedUp(0, enginePoint);
    Frames(1);
  }
  eng::Camera* CameraFor(eng::GameObject* obj) const;
  std::optional<eng::Vec2> TileTapPoint(int f, int c, int r) const;
  ordered_json UiJson(eng::GameObject* o) const;

  GameHost& host_;
  eng::Engine& e_;
  std::ostream& out_;
  std::function<void(long)> advance_;
};

eng::Camera* Runner::CameraFor(eng::GameObject* obj) const {
  if (eng::Inspectable* c = Controller())
    if (eng::Camera* cam = c->BoardCamera()) return cam;
  eng::Camera* best = nullptr;
  for (auto& o : e_.objects())
    if (auto* cam = o->GetComponent<eng::Camera>(); cam && o->activeInHierarchy())
      if ((cam->cullingMask >> obj->layer) & 1u)
        if (!best || cam->depth > best->depth) best = cam;
  return best;
}

// A point of the tile's face that no other tile covers, so that the tap reaches this tile.
std::optional<eng::Vec2> Runner::TileTapPoint(int f, int c, int r) const {
  eng::Inspectable* ctl = Controller();
  eng::GameObject* tile = ctl ? ctl->TileObject(f, c, r) : nullptr;
  eng::Camera* cam = ctl ? ctl->BoardCamera() : nullptr;
  if (!tile || !cam) return std::nullopt;
  auto* box = tile->GetComponent<eng::BoxCollider>();
  eng::Vec3 half = box ? box->size * 0.5f : eng::Vec3{1, 1, 0};
  eng::Mat4 w = tile->transform().worldMatrix();
  // From the centre outwards, lower-left first: higher floors sit up and to the right.
  static const float steps[] = {0, -0.3f, 0.3f, -0.6f, 0.6f, -0.85f, 0.85f};
  for (float sy : steps)
    for (float sx : steps) {
      eng::Vec3 world = w.point({sx * half.x, sy * half.y, 0});
      eng::Vec3 screen = cam->WorldToScreenPoint(world);
      if (screen.x < 0 || screen.y < 0 || screen.x >= e_.screenWidth() || screen.y >= e_.screenHeight()) continue;
      auto hit = eng::Raycast(e_, cam->ScreenPointToRay(screen.xy()), 200);
      if (hit && hit->gameObject == tile && (!host_.ui() || !host_.ui()->ObjectAt(screen.xy()))) return screen.xy();
    }
  return std::nullopt;
}

ordered_json Runner::UiJson(eng::GameObject* o) const {
  ordered_json j;
  j["name"] = o->name;
  j["active"] = eng::UiSystem::IsShown(o);
  auto* t = o->GetComponent<eng::Text>();
  if (!t) t = o->GetComponentInChildren<eng::Text>(true);
  j["text"] = t ? ordered_json(t->text) : ordered_json(nullptr);
  // The picture it shows, by the sprite's name (a toggle's "sound", a rating's "ui/stars3.png").
  auto* img = o->GetComponent<eng::Image>();
  j["picture"] = img && img->sprite ? ordered_json(img->sprite->name) : ordered_json(nullptr);
  return j;
}

void Runner::Exec(const std::vector<std::string>& w, const std::string& rest) {
  const std::string& cmd = w[0];
  auto need = [&](size_t n) {
    if (w.size() < n + 1) throw Failure{2, "'" + cmd + "' needs " + std::to_string(n) + " argument(s)"};
  };
  auto num = [&](size_t i) {
    double v;
    if (!ParseFloat(w.at(i), &v)) throw Failure{2, "not a number: " + w.at(i)};
    return v;
  };
  if (cmd == "set") {
    need(2);
    if (!SetLevelSelection(w[1], w[1] == "json_commahjong" || w[1] == "menu_message" ? rest : w[2]))
      throw Failure{2, "cannot set " + w[1] + " to " + w[2]};
  } else if (cmd == "load") {
    need(1);
    if (!e_.HasScene(w[1])) throw Failure{2, "no scene named " + w[1]};
    e_.LoadSceneNow(w[1]);
  } else if (cmd == "frames") {
    need(1);
    Frames(static_cast<long>(num(1)));
  } else if (cmd == "wait") {
    need(1);
    Frames(static_cast<long>(std::ceil(num(1) / GameHost::kHeadlessFrame - 1e-6)));
  } else if (cmd == "touch") {
    need(3);
    eng::Vec2 p = ToEngine(static_cast<float>(num(2)), static_cast<float>(num(3)));
    int id = w.size() > 4 ? static_cast<int>(num(4)) : 0;
    if (w[1] == "down") e_.input().FeedDown(id, p);
    else if (w[1] == "move") e_.input().FeedMove(id, p);
    else if (w[1] == "up") e_.input().FeedUp(id, p);
    else throw Failure{2, "touch down, move or up"};
  } else if (cmd == "tap") {
    need(2);
    TapAt(ToEngine(static_cast<float>(num(1)), static_cast<float>(num(2))));
  } else if (cmd == "tap_object") {
    need(1);
    eng::GameObject* o = e_.Find(w[1]);
    if (!o || !eng::UiSystem::IsShown(o)) throw Failure{1, "no shown object named " + w[1]};
    std::optional<eng::Vec2> p;
    if (o->rectTransform() && host_.ui()) p = host_.ui()->ScreenPointOf(o);
    else if (eng::Camera* cam = CameraFor(o)) p = cam->WorldToScreenPoint(o->transform().position()).xy();
    if (!p) throw Failure{1, "cannot find where " + w[1] + " is on the screen"};
    TapAt(*p);
  } else if (cmd == "tap_tile") {
    need(3);
    auto p = TileTapPoint(static_cast<int>(num(1)), static_cast<int>(num(2)), static_cast<int>(num(3)));
    if (!p) throw Failure{1, "no tile to tap at " + w[1] + " " + w[2] + " " + w[3]};
    TapAt(*p);
  } else if (cmd == "back") {
    e_.input().FeedBack();
    Frames(1);
  } else if (cmd == "pref") {
    need(2);
    auto& prefs = host_.prefs();
    if (w[1] == "get") {
      out_ << ordered_json{{"key", w[2]}, {"value", PrefValue(prefs, w[2])}}.dump() << "\n";
    } else if (w[1] == "del") {
      prefs.DeleteKey(w[2]);
    } else if (w[1] == "set") {
      need(4);
      const std::string& type = w[3];
      std::string value = rest;
      if (type == "int") {
        int v;
        if (!ParseInt(w[4], &v)) throw Failure{2, "not an integer: " + w[4]};
        prefs.SetInt(w[2], v);
      } else if (type == "float") {
        prefs.SetFloat(w[2], static_cast<float>(num(4)));
      } else if (type == "text") {
        prefs.SetString(w[2], value);
      } else {
        throw Failure{2, "pref set KEY int|float|text VALUE"};
      }
    } else {
      throw Failure{2, "pref set, get or del"};
    }
  } else if (cmd == "tap_hint") {
    // The pair the move search found last, one tile after the other.
    ordered_json c = Dump()["controller"];
    for (int k = 1; k <= 2; ++k) {
      std::string n = std::to_string(k);
      int f = c.value("hint_f" + n, -1), x = c.value("hint_x" + n, -1), y = c.value("hint_y" + n, -1);
      auto p = TileTapPoint(f, x, y);
      if (!p) throw Failure{1, "no hint tile to tap at " + std::to_string(f) + " " + std::to_string(x) + " " + std::to_string(y)};
      TapAt(*p);
    }
  } else if (cmd == "tap_solution") {
    // The solver's winning order for the board as it lies now, pair by pair (all, or the first N).
    std::string why;
    auto board = ParseDealtBoard(Dump(), &why);
    if (!board) throw Failure{1, "no board to solve: " + why};
    auto solution = Solve(*board, 5'000'000);
    if (solution.verdict != Verdict::Solvable)
      throw Failure{1, std::string("the board cannot be cleared from here: ") + ToString(solution.verdict)};
    size_t pairs = w.size() > 1 ? static_cast<size_t>(num(1)) : solution.order.size();
    for (size_t i = 0; i < pairs && i < solution.order.size(); ++i)
      for (const GridPos& t : {solution.order[i].first, solution.order[i].second}) {
        auto p = TileTapPoint(t.f, t.c, t.r);
        if (!p) throw Failure{1, "no tile to tap at " + std::to_string(t.f) + " " + std::to_string(t.c) + " " + std::to_string(t.r)};
        TapAt(*p);
      }
  } else if (cmd == "repeat") {
    need(2);
    long n = static_cast<long>(num(1));
    std::vector<std::string> inner(w.begin() + 2, w.end());
    if (inner[0] == "repeat") throw Failure{2, "repeat cannot hold another repeat"};
    for (long i = 0; i < n; ++i) Exec(inner, rest);
  } else if (cmd == "file") {
    need(2);
    const auto& data = host_.data();
    if (w[1] == "put") {
      need(3);
      ordered_json doc = ordered_json::parse(rest, nullptr, false);
      if (doc.is_discarded()) throw Failure{2, "file put NAME JSON: the JSON does not parse"};
      auto enc = doc::EncodeStored(doc);
      if (!enc.ok() || !data.WriteAll(w[2], enc.bytes)) throw Failure{2, "cannot write " + w[2]};
    } else if (w[1] == "get") {
      out_ << FileValue(data, w[2]).dump() << "\n";
    } else if (w[1] == "del") {
      if (auto path = data.PathOf(w[2])) std::filesystem::remove(*path);
    } else if (w[1] == "bytes") {
      // Raw bytes for damaged-file cases: the rest of the line as it is.
      need(3);
      if (!data.WriteAll(w[2], rest)) throw Failure{2, "cannot write " + w[2]};
    } else {
      throw Failure{2, "file put, get, del or bytes"};
    }
  } else if (cmd == "dump") {
    out_ << Dump().dump() << "\n";
  } else if (cmd == "ui") {
    need(1);
    eng::GameObject* o = e_.FindAny(w[1]);
    if (!o) throw Failure{1, "no object named " + w[1]};
    out_ << UiJson(o).dump() << "\n";
  } else if (cmd == "screenshot") {
    need(1);
    std::string error;
    if (!host_.render() || !eng::SaveScreenshot(e_, *host_.render(), w[1], &error))
      throw Failure{1, "screenshot failed: " + error};
  } else if (cmd == "expect") {
    need(2);
    ordered_json doc = Dump();
    const std::string& path = w[1];
    std::optional<ordered_json> actual;
    if (path.rfind("file:", 0) == 0) {
      size_t colon = path.find(':', 5);
      std::string name = path.substr(5, colon == std::string::npos ? std::string::npos : colon - 5);
      actual = ResolvePath(FileValue(host_.data(), name), colon == std::string::npos ? "" : path.substr(colon + 1));
    } else if (path.rfind("pref.", 0) == 0) {
      actual = PrefValue(host_.prefs(), path.substr(5));
    } else if (path.rfind("ui.", 0) == 0) {
      size_t dot = path.find('.', 3);
      std::string name = path.substr(3, dot == std::string::npos ? std::string::npos : dot - 3);
      eng::GameObject* o = e_.FindAny(name);
      if (!o) throw Failure{1, "no object named " + name};
      actual = ResolvePath(UiJson(o), dot == std::string::npos ? "" : path.substr(dot + 1));
    } else {
      actual = ResolvePath(doc, path);
    }
    if (!actual) throw Failure{1, "expected " + path + " = " + rest + ", but there is no such value"};
    if (!ValuesMatch(*actual, rest))
      throw Failure{1, "expected " + path + " = " + rest + ", got " + actual->dump()};
  } else {
    throw Failure{2, "unknown command '" + cmd + "'"};
  }
}

}  // namespace

int RunScript(GameHost& host, std::istream& script, const std::string& name, std::ostream& out, std::ostream& err,
              std::function<void(long)> advance) {
  Runner runner(host, out, std::move(advance));
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    // A line starting with # is a comment; so is the end of a line after " #", except where the
    // command takes free text (hand-off texts, settings texts, files, expected values).
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    static const char* freeText[] = {"set ", "pref ", "file ", "expect "};
    bool keep = false;
    for (const char* p : freeText) keep |= line.compare(first, std::strlen(p), p) == 0;
    if (auto hash = line.find(" #"); !keep && hash != std::string::npos) line = line.substr(0, hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    // The rest of the line after the command's fixed words: texts may hold spaces.
    size_t fixed = w[0] == "expect" ? 2
                   : w[0] == "set" ? 2
                   : (w[0] == "pref" && w.size() > 1 && w[1] == "set") ? 4
                   : (w[0] == "file" && w.size() > 1 && (w[1] == "put" || w[1] == "bytes")) ? 3
                   : 0;
    std::string rest;
    if (fixed > 0 && w.size() > fixed) {
      size_t pos = 0;
      for (size_t i = 0; i < fixed && pos != std::string::npos; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
      }
      pos = pos == std::string::npos ? line.size() : line.find_first_not_of(" \t", pos);
      rest = pos == std::string::npos ? "" : line.substr(pos);
      while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
    }
    try {
      runner.Exec(w, rest);
    } catch (const Failure& f) {
      err << name << ":" << number << ": " << f.message << "\n";
      return f.code;
    }
  }
  return 0;
}

}  // namespace app
