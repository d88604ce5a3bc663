#pragma once
// The base of every scripted component: load, start, per-frame and per-physics-step calls, and
// step routines it owns.
#include <string>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace eng {

class Behaviour : public Component {
 public:
  ~Behaviour() override;
  bool enabled = true;

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDestroy() {}
  // The app goes to the background (true) or comes back (false); see Engine::SetPaused.
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Runs the routine at once up to its first wait; `name` lets StopCoroutine find it.
  void StartCoroutine(Routine routine, std::string name = {});
  void StopCoroutine(const std::string& name);
  void StopAllCoroutines();
  bool IsCoroutineRunning(const std::string& name) const;

  bool isActiveAndEnabled() const { return enabled && gameObject()->activeInHierarchy(); }
  Transform& transform() const { return gameObject()->transform(); }

 private:
  friend class Engine;
  bool awoken_ = false;
  bool started_ = false;
};

}  // namespace eng
