/*
 * Owns the objects and the routine records and drives them through the frame. Changes that would
 * upset a walk in progress are put off: Destroy only marks, LoadScene only notes a name, and ended
 * routine records stay listed while a phase runs. Objects made inside a template, a clone or a
 * scene build get Awake once the outermost build is done. A waiting routine is stamped with a pass
 * number, and RunPhase wakes it when its kind of wait is met in a later pass.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/rect_transform.h"

namespace eng {

Engine::Engine() = default;

Engine::~Engine() {
  // Routines first: their frames may hold pointers into objects.
  for (auto& r : routines_) KillRecord(r.get());
  routines_.clear();
  for (auto& o : objects_)
    for (Behaviour* b : o->behaviours_) b->started_ = b->awoken_ = false;
  objects_.clear();
}

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(this, std::move(name)));
  GameObject* o = objects_.back().get();
  if (parent) o->transform().SetParent(parent);
  return o;
}

GameObject* Engine::Instantiate(const ObjectTemplate& t, Transform* parent) {
  if (!t) return nullptr;
  // A counter rather than a flag, because a template may instantiate others while it runs. Only
  // when the outermost build has brought it back to 0 is the tree woken, so an Awake finds the
  // children already built.
  ++deferAwake_;
  GameObject* o = t(*this, parent);
  --deferAwake_;
  if (o && parent && o->transform().parent() != parent) o->transform().SetParent(parent);
  if (o && deferAwake_ == 0 && o->activeInHierarchy()) AwakeTree(o);
  return o;
}

GameObject* Engine::CloneTree(GameObject* src, Transform* parent) {
  GameObject* o = CreateObject(src->name, parent);
  o->tag = src->tag;
  o->layer = src->layer;
  o->active_ = src->active_;
  o->transform_.position_ = src->transform_.position_;
  o->transform_.rotation_ = src->transform_.rotation_;
  o->transform_.scale_ = src->transform_.scale_;
  // A component whose Clone returns null is missing from the copy. Running routines are not
  // carried over either, since their records name the original behaviour as owner.
  for (auto& c : src->components_)
    if (auto copy = c->Clone()) o->Attach(std::move(copy), false);
  for (Transform* child : src->transform_.children_) CloneTree(child->owner_, &o->transform_);
  return o;
}

GameObject* Engine::Clone(GameObject* original, Transform* parent) {
  if (!original) return nullptr;
  ++deferAwake_;
  GameObject* o = CloneTree(original, parent);
  --deferAwake_;
  if (deferAwake_ == 0 && o->activeInHierarchy()) AwakeTree(o);
  return o;
}

void Engine::OnComponentAdded(GameObject* obj) {
  if (deferAwake_ == 0 && !obj->destroyPending_ && obj->activeInHierarchy()) AwakeTree(obj);
}

void Engine::AwakeTree(GameObject* root) {
  if (deferAwake_ > 0) return;
  // The tree is listed before the first call, because an Awake may add or move children and
  // disturb a walk in progress.
  std::vector<GameObject*> tree;
  root->Walk(false, [&](const GameObject& o) {
    tree.push_back(const_cast<GameObject*>(&o));
    return true;
  });
  for (GameObject* o : tree) {
    // Awake may add behaviours; index so that they are visited too.
    for (size_t i = 0; i < o->behaviours_.size(); ++i) {
      Behaviour* b = o->behaviours_[i];
      if (b->awoken_ || o->destroyPending_ || !o->activeInHierarchy()) continue;
      // Set before the call, so that a nested AwakeTree, as from OnComponentAdded, cannot run the
      // same Awake twice.
      b->awoken_ = true;
      b->Awake();
    }
  }
}

void Engine::MarkDestroy(GameObject* obj) {
  obj->Walk(true, [&](const GameObject& co) {
    auto& o = const_cast<GameObject&>(co);
    if (!o.destroyPending_) {
      o.destroyPending_ = true;
      // Done at marking time, not in FlushDestroyed, so that waiting routines do not wake again
      // this frame. One that is running now is only flagged and ends when it next suspends.
      for (Behaviour* b : o.behaviours_) StopRoutines(b, nullptr);
    }
    return true;
  });
  destroyPending_ = true;
}

void Engine::Destroy(GameObject* obj) {
  if (!obj || obj->destroyPending_) return;
  MarkDestroy(obj);
}

void Engine::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  // UnloadScene looks for the kept_ mark on roots alone, so the object has to be a root for the
  // mark to count.
  if (obj->transform().parent()) obj->transform().SetParent(nullptr, true);
  obj->kept_ = true;
}

void Engine::FlushDestroyed() {
  // Each turn takes the objects marked so far and calls OnDestroy on all of them before freeing
  // any, so a handler can still reach another object doomed with it.
  while (destroyPending_) {
    destroyPending_ = false;
    std::vector<GameObject*> doomed;
    for (auto& o : objects_)
      if (o->destroyPending_) doomed.push_back(o.get());
    for (GameObject* o : doomed) {
      for (Behaviour* b : o->behaviours_)
        if (b->awoken_) {
          b->awoken_ = false;  // OnDestroy once
          b->OnDestroy();
        }
      for (EngineSystem* s : systems_) s->OnObjectDestroyed(*this, *o);
    }
    // OnDestroy may have doomed more; they are collected on the next turn of the loop.
    std::vector<std::unique_ptr<GameObject>> dying;
    // Stable, because lookups return the first match and passes follow list order, so the
    // survivors must keep theirs. Membership in doomed decides, not the mark: an object marked
    // during this turn has not had its OnDestroy yet.
    auto keep = std::stable_partition(objects_.begin(), objects_.end(), [&](const std::unique_ptr<GameObject>& o) {
      return std::find(doomed.begin(), doomed.end(), o.get()) == doomed.end();
    });
    std::move(keep, objects_.end(), std::back_inserter(dying));
    objects_.erase(keep, objects_.end());
    for (auto& o : dying)
      for (Behaviour* b : o->behaviours_) StopRoutines(b, nullptr);
    CompactRoutines();
    // Destructors run only now, when the objects have left objects_, so a lookup made from one
    // cannot find an object half torn down.
    dying.clear();
  }
}

static bool Usable(const std::unique_ptr<GameObject>& o) { return !o->destroyed() && o->activeInHierarchy(); }

GameObject* Engine::Find(const std::string& name) const {
  for (auto& o : objects_)
    if (o->name == name && Usable(o)) return o.get();
  return nullptr;
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
  for (auto& o : objects_)
    if (o->tag == tag && Usable(o)) return o.get();
  return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o->tag == tag && Usable(o)) out.push_back(o.get());
  return out;
}

GameObject* Engine::FindAny(const std::string& name) const {
  for (auto& o : objects_)
    if (o->name == name && !o->destroyed()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Engine::roots() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->transform().parent()) out.push_back(o.get());
  return out;
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    std::fprintf(stderr, "engine: no scene named \"%s\"\n", name.c_str());
    return;
  }
  // A later request in the same frame replaces this one, while an unknown name leaves it in place.
  pending_ = name;
}

void Engine::UnloadScene() {
  // Testing roots is enough: MarkDestroy carries the mark down to the children, and a kept root
  // saves its whole subtree.
  for (auto& o : objects_)
    if (!o->kept_ && !o->transform().parent()) MarkDestroy(o.get());
  FlushDestroyed();
}

bool Engine::LoadSceneNow(const std::string& requested) {
  const std::string name = requested;  // may be pending_ itself, which is cleared below
  auto it = scenes_.find(name);
  // Cleared before unloading and building, so that a LoadScene called from an OnDestroy, the
  // builder, an Awake or a Start stays pending for the end of the next frame that is not paused.
  pending_.clear();
  if (it == scenes_.end()) {
    std::fprintf(stderr, "engine: no scene named \"%s\"\n", name.c_str());
    return false;
  }
  UnloadScene();
  active_ = name;
  ++deferAwake_;
  it->second(*this);
  --deferAwake_;
  for (GameObject* r : roots())
    if (!r->kept_ && r->activeInHierarchy()) AwakeTree(r);
  CallPendingStarts();
  for (EngineSystem* s : systems_) s->OnSceneLoaded(*this);
  return true;
}

void Engine::Shutdown() {
  for (auto& o : objects_)
    if (!o->transform().parent()) MarkDestroy(o.get());
  FlushDestroyed();
  active_.clear();
  pending_.clear();
}

void Engine::RemoveSystem(EngineSystem* s) { systems_.erase(std::remove(systems_.begin(), systems_.end(), s), systems_.end()); }

// ---------------------------------------------------------------- the frame

void Engine::CallPendingStarts() {
  // The size is read afresh on each turn, so objects created by a Start get their own Start in
  // this same pass.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    if (o->destroyPending_ || !o->activeInHierarchy()) continue;
    for (size_t j = 0; j < o->behaviours_.size(); ++j) {
      Behaviour* b = o->behaviours_[j];
      // A disabled behaviour keeps its Start for the first pass that finds it enabled.
      if (!b->awoken_ || b->started_ || !b->enabled) continue;
      b->started_ = true;
      b->Start();
    }
  }
}

void Engine::Frame(double dt) {
  if (dt < 0) dt = 0;
  // Counted in full, before the cap and the pause below, so this clock follows the real time
  // passed in while game time may lag behind it.
  time_.sinceLaunch_ += dt;
  dt = std::min(dt, GameTime::kMaxFrameTime);
  ++time_.frames_;
  // Game time stands still while the game is paused.
  if (paused()) dt = 0;
  time_.delta_ = dt;
  time_.time_ += dt;

  for (EngineSystem* s : systems_) s->OnFrameStart(*this);
  input_.Sample();
  for (EngineSystem* s : systems_) s->OnInputSampled(*this);

  // A system may have paused the game just now (a button that brings up a full-screen cover).
  if (!paused()) {
    accumulator_ += dt;
    // The 1e-9 lets a sum that rounding left just short of a step count as a whole one. The
    // remainder carries over: were the step 0.02 s, an empty accumulator and a 0.05 s frame would
    // run two steps and keep 0.01 s.
    while (accumulator_ + 1e-9 >= GameTime::kFixedStep) {
      accumulator_ -= GameTime::kFixedStep;
      time_.fixedTime_ += GameTime::kFixedStep;
      time_.inFixedStep_ = true;
      // Raised before the calls, so that a routine started by FixedUpdate that waits for a physics
      // step gets this pass's number and resumes in the next step, not in this one.
      ++fixedPass_;
      CallStartedBehaviours(&Behaviour::FixedUpdate);
      RunPhase(WaitKind::FixedStep);
      time_.inFixedStep_ = false;
    }

    CallPendingStarts();
    ++updatePass_;
    CallStartedBehaviours(&Behaviour::Update);
    RunPhase(WaitKind::Frame);
  }
  for (EngineSystem* s : systems_) s->OnLateUpdate(*this);
  for (EngineSystem* s : systems_) s->OnDraw(*this);
  if (!paused()) {
    ++endPass_;
    RunPhase(WaitKind::EndOfFrame);
  }
  FlushDestroyed();
  if (!pending_.empty() && !paused()) LoadSceneNow(pending_);
}

void Engine::SetPaused(PauseReason reason, bool on) {
  const bool was = paused();
  const auto bit = static_cast<unsigned>(reason);
  // Reasons are bits: focus lost (1) and a cover (2) together make 3. Clearing the focus bit
  // leaves 2, still paused, and the early return below then spares the handlers a call.
  pauseReasons_ = on ? pauseReasons_ | bit : pauseReasons_ & ~bit;
  if (paused() == was) return;
  for (EngineSystem* s : systems_) s->OnPauseChanged(*this, paused());
  // A handler may make or destroy objects: walk by index over the objects there are now.
  const size_t n = objects_.size();
  for (size_t i = 0; i < n; ++i) {
    GameObject* o = objects_[i].get();
    if (o->destroyPending_) continue;
    for (size_t j = 0; j < o->behaviours_.size(); ++j)
      if (Behaviour* b = o->behaviours_[j]; b->awoken_ && !o->destroyPending_) b->OnApplicationPause(paused());
  }
}

// ---------------------------------------------------------------- routines

void detail::Suspend(RoutineRecord* r, std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                     std::function<bool()> ready) {
  r->engine->SuspendRoutine(r, leaf, kind, seconds, std::move(ready));
}

void Engine::SuspendRoutine(detail::RoutineRecord* r, std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                            std::function<bool()> ready) {
  r->leaf = leaf;
  r->wait = kind;
  r->ready = std::move(ready);
  // Measured in game time, so a wait in seconds does not run down during a pause.
  r->until = time_.time() + seconds;
  // The stamp comes from the counter of the phase that will wake the routine. RunPhase asks for a
  // higher count, so even a wait of 0 seconds lasts until the next update pass.
  switch (kind) {
    case WaitKind::FixedStep: r->pass = fixedPass_; break;
    case WaitKind::EndOfFrame: r->pass = endPass_; break;
    default: r->pass = updatePass_; break;
  }
}

void Engine::StartRoutine(Behaviour* owner, Routine routine, std::string name) {
  if (!routine.valid() || !owner || owner->gameObject()->destroyed()) return;
  auto rec = std::make_unique<detail::RoutineRecord>();
  rec->engine = this;
  rec->owner = owner;
  rec->name = std::move(name);
  auto h = routine.release();
  h.promise().record = rec.get();
  rec->root = h;
  rec->leaf = h;
  detail::RoutineRecord* r = rec.get();
  routines_.push_back(std::move(rec));
  Resume(r);
}

void Engine::Resume(detail::RoutineRecord* r) {
  if (!r->root || r->stopped) return;
  r->wait = WaitKind::None;
  // While this is set, KillRecord will not destroy the frame, which is still on the call stack.
  r->running = true;
  r->leaf.resume();
  r->running = false;
  if (r->finished || r->stopped || r->error) {
    // Taken out before the record is killed, then passed on to whoever resumed the routine: the
    // StartRoutine caller or the frame.
    auto error = std::exchange(r->error, nullptr);
    KillRecord(r);
    if (error) std::rethrow_exception(error);
  }
}

void Engine::KillRecord(detail::RoutineRecord* r) {
  r->stopped = true;
  if (r->running) return;  // it stops itself: the frame goes when it suspends
  if (r->root) {
    // The handle is emptied before destroy(), because destructors of the frame's locals may lead
    // back here, and a second call must find nothing to destroy. The empty root also tells
    // CompactRoutines that the record can go.
    auto h = std::exchange(r->root, {});
    // The condition may refer to locals of the frame, so it is dropped before them.
    r->ready = nullptr;
    h.destroy();
  }
}

void Engine::StopRoutines(Behaviour* owner, const std::string* name) {
  for (size_t i = 0; i < routines_.size(); ++i) {
    auto* r = routines_[i].get();
    if (r->owner == owner && r->root && (!name || r->name == *name)) KillRecord(r);
  }
}

bool Engine::HasRoutine(const Behaviour* owner, const std::string& name) const {
  for (auto& r : routines_)
    if (r->owner == owner && r->root && !r->stopped && r->name == name) return true;
  return false;
}

size_t Engine::liveRoutines() const {
  size_t n = 0;
  for (auto& r : routines_) n += r->root && !r->stopped;
  return n;
}

// Calls `step` on every started, enabled behaviour of the live objects. Objects made during the pass
// wait for the next one (the count is taken first); one destroyed during it is skipped from then on.
void Engine::CallStartedBehaviours(void (Behaviour::*step)()) {
  const size_t n = objects_.size();
  for (size_t i = 0; i < n; ++i) {
    GameObject* o = objects_[i].get();
    if (o->destroyPending_ || !o->activeInHierarchy()) continue;
    for (size_t j = 0; j < o->behaviours_.size(); ++j) {
      Behaviour* b = o->behaviours_[j];
      if (b->started_ && b->enabled && !o->destroyPending_) (b->*step)();
    }
  }
}

void Engine::RunPhase(WaitKind phase) {
  // While this is set CompactRoutines leaves the list alone, so the indices and r hold even when a
  // routine ends or is stopped. Routines started meanwhile lie past n and are not looked at in
  // this phase.
  phase_ = phase;
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    detail::RoutineRecord* r = routines_[i].get();
    if (!r->root || r->stopped || r->running) continue;
    bool due = false;
    switch (phase) {
      case WaitKind::FixedStep: due = r->wait == WaitKind::FixedStep && r->pass < fixedPass_; break;
      case WaitKind::EndOfFrame: due = r->wait == WaitKind::EndOfFrame && r->pass < endPass_; break;
      case WaitKind::Frame:
        // Waits for a frame, for seconds and for a condition share this test, so a routine that
        // began its wait during this pass's Update is passed over. A condition is asked at most
        // once a pass, and an empty one counts as met.
        if (r->pass >= updatePass_) break;
        if (r->wait == WaitKind::Frame) due = true;
        else if (r->wait == WaitKind::Seconds) due = time_.time() + 1e-9 >= r->until;
        else if (r->wait == WaitKind::Until) due = !r->ready || r->ready();
        break;
      default: break;
    }
    if (due) Resume(r);
  }
  phase_ = WaitKind::None;
  CompactRoutines();
}

void Engine::CompactRoutines() {
  if (phase_ != WaitKind::None) return;
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const std::unique_ptr<detail::RoutineRecord>& r) { return !r->root && !r->running; }),
                  routines_.end());
}

// ---------------------------------------------------------------- Behaviour

Behaviour::~Behaviour() {
  // Records point to their owner without owning it, so they must not go on after it. Without an
  // object there is no engine to reach.
  if (gameObject()) gameObject()->engine().StopRoutines(this, nullptr);
}

void Behaviour::StartCoroutine(Routine routine, std::string name) {
  engine().StartRoutine(this, std::move(routine), std::move(name));
}
void Behaviour::StopCoroutine(const std::string& name) { engine().StopRoutines(this, &name); }
void Behaviour::StopAllCoroutines() { engine().StopRoutines(this, nullptr); }
bool Behaviour::IsCoroutineRunning(const std::string& name) const { return engine().HasRoutine(this, name); }

}  // namespace eng
