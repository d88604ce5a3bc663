#pragma once
// The engine: the objects of the loaded scene and the kept ones, scenes registered and loaded by
// name, the frame loop, step routines, time, input, the random source and the wall clock.
//
// One frame, in order: input is sampled; fixed steps run while the accumulator holds a step
// (each: FixedUpdate, then routines waiting for a physics step); pending Starts, Update, then
// routines waiting for a frame, for seconds or for a condition; drawing; routines waiting for
// the end of the frame; deferred destruction; then a requested scene load takes effect.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/input.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"

namespace eng {

class Engine;

// Engine-wide services that plug into the frame (drawing, UI events, web polling, audio).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnFrameStart(Engine&) {}     // before input is sampled (window events, web polling)
  virtual void OnInputSampled(Engine&) {}   // the UI takes its touches here
  virtual void OnLateUpdate(Engine&) {}     // after Update and its routines, before drawing
  virtual void OnDraw(Engine&) {}
  virtual void OnObjectDestroyed(Engine&, GameObject&) {}
  virtual void OnSceneLoaded(Engine&) {}
  virtual void OnPauseChanged(Engine&, bool /*paused*/) {}  // audio devices hold their sounds
};

// Why the game stands still: the window lost the focus, or something covers the whole screen (a
// full-screen promotion of the native services plugin).
enum class PauseReason : unsigned { WindowFocus = 1u, FullScreenCover = 2u };

using SceneBuilder = std::function<void(Engine&)>;
// An object template: builds a new object (and its children) under `parent` and returns it.
using ObjectTemplate = std::function<GameObject*(Engine&, Transform* parent)>;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- objects
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Runs a template; the new objects get Awake at once and Start before their first Update.
  GameObject* Instantiate(const ObjectTemplate& t, Transform* parent = nullptr);
  // A deep copy of an object and its children with every component that can be copied.
  GameObject* Clone(GameObject* original, Transform* parent = nullptr);
  // Deferred to the end of the frame; children go with their parent. The object gets no further
  // calls and its routines stop at once.
  void Destroy(GameObject* obj);
  // Keeps a root object across scene loads.
  void DontDestroyOnLoad(GameObject* obj);

  // Active objects only, as a game script expects.
  GameObject* Find(const std::string& name) const;
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  // Any object, hidden ones included (tools, the scenario runner).
  GameObject* FindAny(const std::string& name) const;
  template <class T>
  T* FindObjectOfType() const {
    for (auto& o : objects_)
      if (!o->destroyPending_ && o->activeInHierarchy())
        if (auto* c = o->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> roots() const;

  // --- scenes
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return scenes_.count(name) > 0; }
  // Takes effect at the end of the current frame.
  void LoadScene(const std::string& name);
  // Loads at once (start-up, the scenario runner): unloads, builds, Awake, Start.
  bool LoadSceneNow(const std::string& requested);
  const std::string& activeScene() const { return active_; }
  const std::string& pendingScene() const { return pending_; }
  // --- pausing. While any reason holds, a frame still runs the systems (events, input, the UI,
  // drawing) and destroys what was destroyed, but objects get no Start, Update or FixedUpdate,
  // routines wait, game time stands still and a requested scene load waits. Behaviours hear
  // OnApplicationPause(true) when the first reason comes and OnApplicationPause(false) when the last
  // one goes; systems hear OnPauseChanged.
  void SetPaused(PauseReason reason, bool on);
  bool paused() const { return pauseReasons_ != 0; }
  bool pausedFor(PauseReason reason) const { return (pauseReasons_ & static_cast<unsigned>(reason)) != 0; }

  // Set when the game asks to quit (the back key on the first menu panel).
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // --- the frame
  void Frame(double deltaSeconds);
  // Destroys every object, the kept ones too (OnDestroy runs); the engine is empty afterwards.
  // Programs call it before tearing down the services the objects use.
  void Shutdown();

  GameTime& time() { return time_; }
  const GameTime& time() const { return time_; }
  Input& input() { return input_; }
  RandomSource& random() { return random_; }
  WallClock& clock() { return clock_; }
  const WallClock& clock() const { return clock_; }

  // Screen size in pixels (the window's, or the headless screen's).
  int screenWidth() const { return screenW_; }
  int screenHeight() const { return screenH_; }
  void SetScreenSize(int w, int h) {
    screenW_ = w;
    screenH_ = h;
  }

  // --- services and systems
  template <class T>
  void Provide(T* service) {
    services_[std::type_index(typeid(T))] = service;
  }
  template <class T>
  T* service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }
  void AddSystem(EngineSystem* s) { systems_.push_back(s); }
  void RemoveSystem(EngineSystem* s);

  // --- routines (used by Behaviour)
  void StartRoutine(Behaviour* owner, Routine routine, std::string name);
  void StopRoutines(Behaviour* owner, const std::string* name);
  bool HasRoutine(const Behaviour* owner, const std::string& name) const;
  size_t liveRoutines() const;

  // Internal hooks from objects.
  void OnComponentAdded(GameObject* obj);
  void AwakeTree(GameObject* obj);
  void SuspendRoutine(detail::RoutineRecord* r, std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                      std::function<bool()> ready);

 private:
  void RunPhase(WaitKind kind);
  void CallStartedBehaviours(void (Behaviour::*step)());
  void Resume(detail::RoutineRecord* r);
  void KillRecord(detail::RoutineRecord* r);
  void CompactRoutines();
  void CallPendingStarts();
  void FlushDestroyed();
  void MarkDestroy(GameObject* obj);
  void UnloadScene();
  GameObject* CloneTree(GameObject* original, Transform* parent);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<detail::RoutineRecord>> routines_;
  std::map<std::string, SceneBuilder> scenes_;
  std::unordered_map<std::type_index, void*> services_;
  std::vector<EngineSystem*> systems_;
  std::string active_, pending_;
  int deferAwake_ = 0;  // inside a scene build, a template or a clone: Awake waits for the whole tree
  bool quitRequested_ = false;
  bool destroyPending_ = false;
  unsigned pauseReasons_ = 0;
  int screenW_ = 360, screenH_ = 640;
  double accumulator_ = 0;
  long long fixedPass_ = 0, updatePass_ = 0, endPass_ = 0;
  WaitKind phase_ = WaitKind::None;
  GameTime time_;
  Input input_;
  RandomSource random_;
  WallClock clock_;
};

}  // namespace eng
